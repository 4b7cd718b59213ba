#pragma once
// Small texts shared by the part, assembly and values reports and listings: the cut
// integers of the reports and the point descriptions behind point identifiers.

#include <cstdint>
#include <string>

// A plain integer cut to at most five characters, as the part reports write numbers.
std::string IntegerCut5(std::int32_t n);

// The geometry's description of a point identifier 0 to 200; empty for any other.
std::string PointDescriptionOf(std::int32_t id);
// The point's letter: the last character of its description; empty when it has none.
std::string PointLetter(std::int32_t id);
