#pragma once
// What the goal solvers have done since the tally was last reset, summed over every
// thread: how many attempts they ended, the steps and derivative passes those took, and
// how many ran into their iteration limit. A benchmark or a test reads it around a
// computation to see the work its solutions cost; counting costs a solver a few plain
// stores into its own thread's counters (no lock, no shared cache line).

#include <cstdint>

struct tSolverWork {
  std::int64_t Attempts = 0;          // ended: solved, cut off at the limit, or stopped on a fatal condition
  std::int64_t Iterations = 0;        // solution steps, one evaluation each
  std::int64_t DerivativePasses = 0;  // n + 1 evaluations each
  std::int64_t Cutoffs = 0;           // attempts that reached their iteration limit without solving
};

class tSolverWorkTally {
public:
  // The work counted on every thread since the last Reset.
  tSolverWork Total() const;
  // Counts from zero again (a thread counting meanwhile may keep its last few counts).
  void Reset();

  // The solvers' side: adds to this thread's counters.
  static void CountAttempt(bool cutoff);
  static void CountIteration();
  static void CountDerivativePass();
};
extern tSolverWorkTally SolverWorkTally;
