// Model points to pixels of the view boxes, and the validity of model points.

#include <cmath>
#include <string>

#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "platform/messages.h"

using tView = tDrawingUnit::tView;

namespace {

constexpr double kValidLimit = 1e10;

// An offset from a box's centre, held within the far-pixel bound, so that box corner plus
// offset, and a drawing's own sizes added to that, stay integers; such a pixel lies far
// outside every box anyway.
int Offset(double value) { return RoundPixel(value); }

// h and v relative to the box; sign -1 runs an axis against the pixel direction.
tBoxPixel Place(const tViewBox& box, double across, int hSign, double down, int vSign) {
  const int h = box.CentreH + hSign * Offset((across - box.OriginH) * box.ScaleH);
  const int v = box.CentreV + vSign * Offset((down - box.OriginV) * box.ScaleV);
  return {{box.Left + h, box.Top + v}, h >= 0 && h <= box.Width && v >= 0 && v <= box.Height};
}

}  // namespace

bool VerifyValidPoint(double X, double Y, double Z) {
  if (std::isnan(X) || std::isnan(Y) || std::isnan(Z)) return false;
  if (std::fabs(X) <= kValidLimit && std::fabs(Y) <= kValidLimit && std::fabs(Z) <= kValidLimit) return true;
  std::string values;
  const auto add = [&values](const char* name, double value) {
    if (std::fabs(value) < kValidLimit) values += name + RealToText10(value);
  };
  add("  Ax=", X);
  add("  Ay=", Y);
  add("  Az=", Z);
  platform::ShowMessage(platform::Lines({"Point is NOT valid", values, "OOP_Draw  VerifyValidPoint"}),
                        platform::MessageKind::Error);
  return false;
}

tBoxPixel tDrawingUnit::GetPlanPoints(double X, double Y, double Z) const { return MapPoint(tView::Plan, {X, Y, Z}); }
tBoxPixel tDrawingUnit::GetRearPoints(double X, double Y, double Z) const { return MapPoint(tView::Rear, {X, Y, Z}); }
tBoxPixel tDrawingUnit::GetSidePoints(double X, double Y, double Z) const { return MapPoint(tView::Side, {X, Y, Z}); }
tBoxPixel tDrawingUnit::GetMagPoints(double X, double Y, double Z) const { return MapPoint(tView::Mag, {X, Y, Z}); }

tBoxPixel tDrawingUnit::MapPoint(tView view, const t3Dpoint& P) const {
  if (!IsNumberPoint(P)) return {};
  const int across = ReverseH ? -1 : 1;
  switch (view) {
    case tView::Plan: return Place(PlanBox, P.Y, across, P.X, PlanFlip ? -1 : 1);
    case tView::Rear: return Place(RearBox, P.Y, across, P.Z, -1);
    case tView::Side: return Place(SideBox, P.X, -1, P.Z, -1);
    case tView::Mag: break;
  }
  if (MagView == 0) return Place(MagBox, P.Y, across, P.X, MagFlip ? -1 : 1);
  if (MagView == 1) return Place(MagBox, P.Y, across, P.Z, 1);
  platform::ShowMessage("OOP_Draw  GetMagPoints has undefined MagView = " + std::to_string(MagView),
                        platform::MessageKind::Error);
  return {};
}

bool tDrawingUnit::PixelOfPoint(int& H, int& V, double X, double Y, double Z) const {
  tBoxPixel mapped;
  if (VerifyValidPoint(X, Y, Z))
    for (tView view : kMainViews)
      if (IsOn(view)) mapped = MapPoint(view, {X, Y, Z});
  H = mapped.Pixel.x;
  V = mapped.Pixel.y;
  return mapped.Inside;
}

bool tDrawingUnit::FirstViewPixel(int& H, int& V, double X, double Y, double Z) const {
  for (tView view : kMainViews) {
    if (!IsOn(view)) continue;
    const tBoxPixel mapped = MapPoint(view, {X, Y, Z});
    H = mapped.Inside ? mapped.Pixel.x : -1;
    V = mapped.Inside ? mapped.Pixel.y : -1;
    return mapped.Inside;
  }
  H = -1;
  V = -1;
  return false;
}
