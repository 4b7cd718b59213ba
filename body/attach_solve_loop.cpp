/*
 * Shows one message with the run count, evaluation total and solver's maximum error when a solve
 * was repeated.
 */
#include "body/attach_solve_loop.h"

#include <string>

#include "core/numeric_text.h"
#include "platform/messages.h"

void ShowRepeatedSolverLoop(const tSolveLoopCount& count, const tDifferenceMatrix& solver) {
  // Runs of 0 or 1 means nothing was repeated, so no message appears.
  if (count.Runs <= 1) return;
  platform::ShowMessage(platform::Lines(
      {"O_3body  AttachBellCrank had to repeat Solver loop " + std::to_string(count.Runs) + " times.",
       "TotalCount is " + std::to_string(count.Evaluations),
       "Final result has accuracy of " + CutText(FormatRealWithExponent(12, 7, solver.MaximumError()), 12)}));
}
