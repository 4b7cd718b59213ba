#pragma once
// The goal-solver loop of the bell-crank and monoshock attachments: a run that fails
// is restarted from where it stopped with finer difference steps, at most seven runs
// in all. A run ends on the solver's own limits, so the loop always ends; after it the
// solver tells whether the last run failed and why (ResultMessage).

#include "core/difference_matrix.h"

inline constexpr int kMaximumSolverRuns = 7;
inline constexpr double kFirstSolverStep = 0.2;
inline constexpr double kRepeatSolverStep = 0.02;

struct tSolveLoopCount {
  int Runs = 0;
  int Evaluations = 0;  // over all runs
};

// Runs the loop. evaluate(values, results) computes the results of the trial values.
// askToAccept false switches the solver's acceptance question off at every reset.
template <class Evaluate>
tSolveLoopCount RunSolveLoop(tDifferenceMatrix& solver, bool askToAccept, Evaluate&& evaluate) {
  tSolveLoopCount count;
  for (;;) {
    solver.Reset();
    if (!askToAccept) solver.SetAskToAccept(false);
    do {
      solver.Process();
      evaluate(solver.Values, solver.Results);
      ++count.Evaluations;
    } while (!solver.Completion());
    ++count.Runs;
    if (!solver.Failed() || count.Runs == kMaximumSolverRuns) return count;
    for (int i = 0; i < solver.NumberOfVariables(); ++i) solver.StepSizes[i] = kRepeatSolverStep;
    solver.Restart();
  }
}

// "O_3body  AttachBellCrank had to repeat Solver loop ..." when more than one run was needed.
void ShowRepeatedSolverLoop(const tSolveLoopCount& count, const tDifferenceMatrix& solver);
