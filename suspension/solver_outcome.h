#pragma once
// What the position's goal solvers share when they report: the row of one step for the
// iteration table, and whether a solution is made of numbers at all (design points or
// goals that are not numbers give errors that compare as small as any).

#include <string>

#include "core/difference_matrix.h"
#include "core/goal_solve.h"  // SolutionIsNumber

// Step count, the Values (each 15 wide and two blanks), then the step's error measure.
std::string SolverStepRow(const tDifferenceMatrix& solver);
