#pragma once
// The contents of the solver analysis dialog: the table of the values and errors of
// every step, the solver's listing, and the graph of the errors on a logarithmic scale
// (1.0E+4 at the top down to 1.0E-16 at the bottom).

#include <string>
#include <vector>

#include "core/solver_analysis.h"
#include "platform/canvas.h"

std::vector<std::string> SolverAnalysisValueTable(const tSolverAnalysisData& data);
std::vector<std::string> SolverAnalysisListing(const tSolverAnalysisData& data);
// Draws the graph on a canvas of width x height pixels.
void DrawSolverAnalysisGraph(platform::Canvas& canvas, const tSolverAnalysisData& data, int width, int height);
