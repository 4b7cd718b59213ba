#pragma once
// What loads each tire at a file's solved position: for each side the spring, the
// damper, the second spring, the anti-roll bar and the third spring, each with its
// displacement, force, motion ratio, rate, wheel rate and share of the tire load, the
// shares added into a total and the total checked against the loads the solver stored.
// Reads the record copy only; nothing is solved again and nothing is written back.
//
// Motion ratios are taken as spring travel per wheel travel: under the velocity-ratio
// convention the stored spring, damper, second-spring and bar ratios are inverted (the
// third spring's is used as stored). A member whose displacement or ratio was not
// computed (-99), or a velocity ratio of 0, gets the -99 mark for its force, rate and
// load and stays out of the total. A member's displacement is read from its solved
// length, whatever the display option shows. A corner that did not close (or a file not
// computed) has no report of its own: the side says so and its total is -99. The
// disagreements with the solver and the corners that did not close are said once per
// report, in one box.

#include <array>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"

struct tLoadAnalysis {
  std::vector<std::string> Lines;
  std::array<double, 2> Total{};  // right, left
  std::vector<std::string> Messages;  // the disagreements and open corners, each once
};

// The report; with `detail` the right spring's detail block. The disagreements are
// shown in one message when there are any.
tLoadAnalysis PerformLoadAnalysis(const TSuspensionGeometryRecord& g, bool detail);
