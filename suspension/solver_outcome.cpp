/*
 * Formats one solver step as a text row, reading just the first NumberOfVariables() entries of
 * Values, from index 0.
 */
#include "suspension/solver_outcome.h"

#include "core/formatting.h"
#include "core/numeric_text.h"

std::string SolverStepRow(const tDifferenceMatrix& solver) {
  std::string row = std::to_string(solver.IterationCount) + "  ";
  for (int i = 0; i < solver.NumberOfVariables(); ++i) row += RealToText15(solver.Values[i]) + "  ";
  return row + "  " + GeneralRealText(solver.LastSumSq, 15);
}
