#pragma once
// What the bearings of a solid axle's links take up between the design and the solved
// position: a rigid axle that rolls against the chassis on links that are not parallel
// would be twisted between its ends, unless each link's end bearings turn instead. For
// every link the angle its chassis bearing turns (the link against the chassis) and its
// axle bearing turns (the link against the axle), and the axle's own turn against the
// chassis. Reads a copy of the record; nothing is written back. No Qt.

#include <string>
#include <vector>

#include "geometry/geometry_record.h"

namespace axles {

// One link: its two ends' bearing angles in degrees; -99 where a frame or the link has
// no direction (points that coincide), or its side did not close.
struct tLinkBearings {
  const char* Name = "";
  double Length = -99.0, SolvedLength = -99.0;
  double ChassisEnd = -99.0, AxleEnd = -99.0;
};

struct tBearingTwist {
  std::vector<tLinkBearings> Links;  // lower and upper links of each side, then the lateral link
  double AxleTurn = -99.0;           // the axle's turn against the chassis, degrees
  std::vector<std::string> NotClosed;  // what is said of a side that did not close: its links are N/A
};

tBearingTwist AnalyseBearingTwist(const TSuspensionGeometryRecord& record);
// The report of the analysis, one line a link, -99 shown as N/A.
std::vector<std::string> BearingTwistLines(const TSuspensionGeometryRecord& record, const tBearingTwist& twist);

}  // namespace axles
