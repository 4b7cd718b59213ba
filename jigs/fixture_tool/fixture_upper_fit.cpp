// The upper A-arm fit: the perpendicular of the upper arm (from the ball joint E to the
// axis through the inboard pivots D and F) brought to a design length the way a car is
// shimmed, by moving both pivots laterally by the same amount. Left-side points are
// stored with the same lateral sign as the right side's, so one arithmetic serves both.

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/text_routines.h"
#include "jigs/fixture_tool/fixture_tool.h"
#include "platform/messages.h"

namespace {

std::string Trim10(double v) { return TrimValueText(RealToText10(v)); }

// The pivots D (4) and F (6) of the side in the geometry's own frame.
tGeoPoint& Pivot(TSuspensionGeometryRecord& g, int side, int n) {
  return g.Points[static_cast<std::size_t>(side == 2 ? n + 100 : n)];
}

}  // namespace

void tFixtureTool::StartUpperArmFit() {
  Mode = 7;
  PrepareGraphOptions();
  PrepareFixtureMenus();
  LoadUpperArm();
  EnableChanges = false;
  Labels["UpperAarmOrigLabel"] = Trim10(WorkArm.Perpendicular);
  UpperPerpText = Trim10(WorkArm.Perpendicular);
  UpperPerpColour = tEditColour::Input;
  UpperPivotStartY = {Pivot(Geometry, SideX, 4).Y, Pivot(Geometry, SideX, 6).Y};
  UpperPivotShims = {0.0, 0.0};
  Labels["UpperAarmForeValueLabel"] = Trim10(UpperPivotStartY[0]);
  Labels["UpperAarmRearValueLabel"] = Trim10(UpperPivotStartY[1]);
  Labels["UpperAarmForeShimLabel"] = Trim10(0.0);
  Labels["UpperAarmRearShimLabel"] = Trim10(0.0);
  EnableChanges = true;
}

void tFixtureTool::UpperPerpEditChange(const std::string& text) {
  if (!EnableChanges) return;
  UpperPerpText = text;
  double value = 0.0;
  UpperPerpColour = TextToReal(text, value) ? tEditColour::Input : tEditColour::Error;
}

void tFixtureTool::ImplementUpperArm(const std::string& text) {
  UpperPerpText = text;
  double design = 0.0;
  if (!TextToReal(text, design)) {
    UpperPerpColour = tEditColour::Error;
    return;
  }
  UpperPerpColour = tEditColour::Input;
  double forwardY = 0.0, rearwardY = 0.0;
  // A length the pivots cannot give has said so: the shims shown stay.
  if (!FitFixtureUpper(design, forwardY, rearwardY)) return;
  UpperPivotShims = {forwardY - UpperPivotStartY[0], rearwardY - UpperPivotStartY[1]};
  Labels["UpperAarmForeValueLabel"] = Trim10(forwardY);
  Labels["UpperAarmRearValueLabel"] = Trim10(rearwardY);
  Labels["UpperAarmForeShimLabel"] = Trim10(UpperPivotShims[0]);
  Labels["UpperAarmRearShimLabel"] = Trim10(UpperPivotShims[1]);
}

bool tFixtureTool::FitFixtureUpper(double design, double& forwardY, double& rearwardY) {
  tGeoPoint &D = Pivot(Geometry, SideX, 4), &F = Pivot(Geometry, SideX, 6);
  forwardY = D.Y;
  rearwardY = F.Y;
  // The ball joint in the geometry's frame: the tool holds the left side's lateral values negated.
  const t3Dpoint& E = CurrentSet.E;
  const double Ey = SideX == 2 ? -E.Y : E.Y;
  const t3Dpoint ball{E.X, Ey, E.Z, 0};
  const auto perpendicular = [&](double yForward, double yRearward, bool report, double& length) {
    double offset = 0.0, proportion = 0.0;
    return GeoMath::DetermineAarmLength(report, {D.X, yForward, D.Z, 0}, {F.X, yRearward, F.Z, 0}, ball, length, offset,
                                        proportion);
  };
  double lmin = 0.0, lmax = 0.0;
  perpendicular(Ey, Ey, true, lmin);
  perpendicular(0.0, 0.0, true, lmax);
  if (design < lmin || design > lmax) {
    platform::ShowMessage("The Design Length of" + RealToText10(design) + "\r\nIs outside the bounds of" +
                          RealToText10(lmin) + " to" + RealToText10(lmax) + "\r\nGeo_Dsgn  FitUpper");
    return false;
  }
  double length = WorkArm.Perpendicular;
  if (std::fabs(design - length) <= 1e-6) return true;
  int n = 0;
  double step = 0.0;
  bool failed = false;
  do {
    step = design - length;
    // A longer arm moves both pivots inboard; neither passes the ball joint's Y.
    forwardY = std::min(forwardY - step, Ey);
    rearwardY = std::min(rearwardY - step, Ey);
    failed = !perpendicular(forwardY, rearwardY, true, length) || n > 9;
    ++n;
  } while (!failed && std::fabs(design - length) >= 1e-6);
  if (failed) {
    platform::ShowMessage("GeoFixture  FitFixtureUpper  Has a problem\r\nDsgnLength" + RealToText10(design) +
                          "\r\nUpperArmLength" + RealToText10(WorkArm.Perpendicular) + "  p=" + RealToText10(step) +
                          "\r\nPerpendicular" + RealToText15(length) + "\r\nnIter=" + std::to_string(n));
    // Pivots that do not give the length are no answer: the car keeps its own.
    forwardY = D.Y;
    rearwardY = F.Y;
    return false;
  }
  D.Y = forwardY;
  F.Y = rearwardY;
  return true;
}
