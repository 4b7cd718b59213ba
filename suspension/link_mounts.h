#pragma once
// The lower end of a spring, shock or potentiometer that sits on a link of a solid axle
// the model has no part for: the mount rides on the straight line from the link's
// chassis point A to its axle point E and keeps its design offset from that line. And
// the message for a member attachment the solver does not handle.

#include <string>

#include "body/attach_points.h"

struct TSuspensionGeometryRecord;

// Where the mount sits along the link, and how much shorter the member is than the
// distance from its upper end to the mount's foot on the link (design points).
struct tLinkMount {
  double Fraction = 0.0;  // 0 at A, 1 at E
  double Offset = 0.0;
};

// u, v: the member's upper and lower design point; a, e: the link's chassis and axle
// point (numbers). A link whose ends coincide puts the mount at A.
tLinkMount ComputeLinkFraction(const TSuspensionGeometryRecord& Geo, int u, int v, int a, int e);

// The mount in the current position: the foot carried along the moved link from
// ChassisPoint (on the chassis part) towards AxlePoint, then brought back toward the
// member's upper end Slider by the offset. A foot on the upper end gives the upper end.
t3Dpoint ComputeLinkPosition(const tPartPoint& ChassisPoint, const tPartPoint& Slider, const tPartPoint& AxlePoint,
                             const tLinkMount& mount);

// "O_RIVUZE problem with Attach=<code> to <text>" and that the combination is not built.
void Attach_Problem(int code, const std::string& text);
