#pragma once
// The answers a thread keeps to the goal solvers' questions (tKeepSolverAnswers,
// difference_matrix.h). Each thread keeps its own; threads that keep one answers object
// (the workers of a sweep keep their run's) ask each question once between them, the
// first to meet it asking while the others wait for its answer.

#include "core/difference_matrix.h"

// The answers this thread keeps now (none outside every tKeepSolverAnswers).
tSolverAnswers* KeptSolverAnswers();
