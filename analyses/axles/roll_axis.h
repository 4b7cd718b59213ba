#pragma once
// The roll axis of a live rear axle in its computed position: from the lower links'
// plan-view instant centre (or the mid-point of their chassis ends, or the crossing of
// the lines from their chassis ends to the contact points) to the lateral locator's
// point (the upper links' instant centre, the Watt's link pivot, or where the Panhard
// rod crosses the centre plane); its slope and its height over the contact points. No
// Qt: the views are drawn on a platform::Canvas.

#include <array>
#include <string>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

namespace axles {

enum class tLateralLocator { UpperLinks, Watts, Panhard };

struct tRollAxis {
  tLateralLocator Locator = tLateralLocator::Panhard;
  // Each link from its chassis end to its axle end: lower left (101, 105), lower right
  // (A, E), upper left (109, 108), upper right (T, S).
  std::array<t3Dpoint, 2> LowerLeft{}, LowerRight{}, UpperLeft{}, UpperRight{};
  std::array<t3Dpoint, 2> LocatorLink{};  // P and Q, or J and I
  t3Dpoint ContactLeft, ContactRight, ContactMid;
  double DiameterLeft = 0, DiameterRight = 0, RimWidthRight = 0, TrackRight = 0, ModelContactRightY = 0;
  bool IcOption = false, DudiBrevon = false;
  double Multiple = 100;
  // A point that could not be found keeps its last place and is not valid.
  t3Dpoint Lower, Upper, RollCentre;
  bool LowerValid = false, UpperValid = false, AxisValid = false;
  double Slope = -99, Percent = -99, Height = -99;
  // Whether the axle closed at the position: one that did not has no solved links (every
  // point -99, nothing found) and NotClosed says so.
  bool Solved = true;
  std::string NotClosed;
};

tLateralLocator LocatorOf(const TSuspensionGeometryRecord& record);
// The solved points and sizes; the options are left as they are.
void LoadRollAxis(const TSuspensionGeometryRecord& record, tRollAxis& axis);
void ComputeRollAxis(tRollAxis& axis);
// "Slope " with the slope, the percent with " %", the height "... height at tire contact
// point"; "Slope N/A", "N/A", "N/A" without an axis.
std::array<std::string, 3> RollAxisTexts(const tRollAxis& axis);

enum class tRollAxisView { Plan, Side };
// Both views take their scale and centre from a box of the given size.
void DrawRollAxisView(const tRollAxis& axis, tRollAxisView view, platform::Canvas& canvas, int width, int height);

}  // namespace axles
