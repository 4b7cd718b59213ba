#pragma once
// Utility > "Memory usage check": what the program holds now, as listing lines: the
// path (track maps are not kept yet), the solver's counts of computations, models made
// and released, and for each open front file its listings, its results store and its
// solvers' and corners' listings. Reads only.

#include <string>
#include <vector>

std::vector<std::string> MemoryUsageLines();
