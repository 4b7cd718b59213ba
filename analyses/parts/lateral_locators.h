#pragma once
// How a live rear axle's lateral locator sits: the Watt's linkage (its lever turning about
// the pivot axis P-Q, the arm ends M right and M left, the links to W right and W left)
// with how far the line through both arm ends passes from the pivot axis, and where a
// straight lever would put the left arm end; or the Panhard rod from its chassis end I to
// its axle end J with its rear-view angle. Static and solved positions come from the
// record copy; nothing is written back. Drawings go on a platform canvas: static in
// black, solved in red, with both wheels.

#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

struct tWattsPoints {
  t3Dpoint P, Q, MRight, WRight, MLeft, WLeft;
};

struct tWattsLinkDisplay {
  std::string Type;  // "Watts on Axle" or "Watts on Chassis"
  tWattsPoints Static, Current;
  // The closest points of the pivot axis (C) and the arm line (D), static and solved.
  t3Dpoint StaticC, StaticD, CurrentC, CurrentD;
  double StaticDistance = 0.0, MinimumDistance = 0.0;
  // Static arm and link lengths: |P - M right|, |W right - M right|, |P - M left|,
  // |W left - M left|.
  double RightArm = 0.0, RightLink = 0.0, LeftArm = 0.0, LeftLink = 0.0;
  // Whether the axle closed at the position: one that did not has no solved linkage, its
  // solved figures are -99 and only the static one is drawn.
  bool Solved = true;
  std::string NotClosed;  // what says so, once
};

tWattsLinkDisplay WattsLinkDisplay(const TSuspensionGeometryRecord& g);

// A label's number: right-aligned in 8 characters with three decimals, cut to 8.
std::string LocatorLabelText(double value);

struct tWattsEstimate {
  bool Defined = false;
  double Fraction = 0.0;           // where C lies between Q (0) and P (1)
  t3Dpoint Reflect, Opposite;      // C on the moved axis; the estimated left arm end
  t3Dpoint Difference;             // solved left arm end less the estimate
  std::vector<std::string> Messages;
};

// The left arm end a straight lever through the pivot axis would give at the solved
// position, with its two messages (or, for an axis without length in X and Z or a right
// arm end on the axis, one message that the estimate is not defined). Says nothing itself.
tWattsEstimate WattsEstimate(const tWattsLinkDisplay& d);

// The linkage and both wheels in the rear view (or, with planView, the plan view).
// Without a rim width plus contact Y or a tire diameter to scale by: the frame and title.
void DrawWattsLink(const TSuspensionGeometryRecord& g, const tWattsLinkDisplay& d, bool planView,
                   platform::Canvas& canvas);

struct tPanhardDisplay {
  t3Dpoint StaticI, StaticJ, CurrentI, CurrentJ;
  // Rear-view angles of J -> I in degrees, -90 to 270: past 90 with the axle end to the
  // right of the chassis end.
  double StaticAngle = 0.0, DynamicAngle = 0.0;
  bool Solved = true;  // as the Watt's linkage's
  std::string NotClosed;
};

tPanhardDisplay PanhardDisplay(const TSuspensionGeometryRecord& g);

void DrawPanhard(const TSuspensionGeometryRecord& g, const tPanhardDisplay& d, platform::Canvas& canvas);
