#pragma once
// The stable roll-centre calculator: given the static roll centre (width W0, height H0)
// the design should keep, the right side at its solved position is asked where its
// instant centre would have to be for the roll centre to stand at H0 raised by the
// current ride, and which upper-arm slope and length would put it there. The answer is a
// text listing: an 18-character caption and one to three fixed-width values a line.
// A value that cannot be formed (a zero divisor) reads -99 and the listing goes on.

#include <string>
#include <vector>

#include "geometry/geometry_record.h"

std::vector<std::string> ListStableRC(const TSuspensionGeometryRecord& g, double staticWidth, double staticHeight);
