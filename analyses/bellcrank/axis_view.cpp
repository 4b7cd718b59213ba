/*
 * Turns model points into view coordinates and pixels, and view coordinates back into model
 * points. Both directions take the sines and cosines from one helper, shift to Center, apply three
 * plane turns and shift back. The inverse applies the opposite turns in reverse order, so a change
 * to the turns of one method needs the matching change in the other.
 */
#include "analyses/bellcrank/axis_view.h"

#include <cmath>
#include <numbers>

namespace {

struct tTurn {
  double cE, sE, cR, sR, cS, sS;
};

tTurn TurnOf(double elevation, double rotation, double spin) {
  constexpr double k = std::numbers::pi / 180.0;
  return {std::cos(elevation * k), std::sin(elevation * k), std::cos(rotation * k),
          std::sin(rotation * k),  std::cos(spin * k),      std::sin(spin * k)};
}

}  // namespace

tViewPlace tAxisView::GetPixelLocation(const t3Dpoint& point) const {
  const tTurn t = TurnOf(Elevation, Rotation, Spin);
  const double dx = point.X - Center.X, dy = point.Y - Center.Y, dz = point.Z - Center.Z;
  double x = 0.0, y = 0.0, z = 0.0;
  if (!AlternateRotation) {
    const double x1 = t.cR * dx - t.sR * dy, y1 = t.cR * dy + t.sR * dx;
    x = t.cE * x1 - t.sE * dz;
    const double z2 = t.cE * dz + t.sE * x1;
    y = t.cS * y1 - t.sS * z2;
    z = t.cS * z2 + t.sS * y1;
  } else {
    const double a = t.cS * dy - t.sS * dz, b = t.cS * dz + t.sS * dy;
    const double c = t.cR * dx - t.sR * a;
    y = t.cR * a + t.sR * dx;
    x = t.cE * c - t.sE * b;
    z = t.cE * b + t.sE * c;
  }
  // Pixel rows grow downwards, so Z is subtracted in the main view. In a 1000 x 600 box Center
  // falls on column 500, main row 400 and upper row 200.
  const double k = PixelsPerUnit();
  return {x + Center.X, y + Center.Y, z + Center.Z, Cx() + ViewPixel(k * y), CyMain() - ViewPixel(k * z),
          CyUpper() + ViewPixel(k * x)};
}

t3Dpoint tAxisView::GetReversal(double viewX, double viewY, double viewZ) const {
  const tTurn t = TurnOf(Elevation, Rotation, Spin);
  const double x = viewX - Center.X, y = viewY - Center.Y, z = viewZ - Center.Z;
  double dx = 0.0, dy = 0.0, dz = 0.0;
  if (!AlternateRotation) {
    // Back about X by the spin, about Y by the elevation, about Z by the rotation.
    const double y1 = t.cS * y + t.sS * z, z2 = t.cS * z - t.sS * y;
    const double x1 = t.cE * x + t.sE * z2;
    dz = t.cE * z2 - t.sE * x;
    dx = t.cR * x1 + t.sR * y1;
    dy = t.cR * y1 - t.sR * x1;
  } else {
    // Undoes the elevation first, then the rotation, then the spin.
    const double c = t.cE * x + t.sE * z, b = t.cE * z - t.sE * x;
    dx = t.cR * c + t.sR * y;
    const double a = t.cR * y - t.sR * c;
    dy = t.cS * a + t.sS * b;
    dz = t.cS * b - t.sS * a;
  }
  return {dx + Center.X, dy + Center.Y, dz + Center.Z, 0};
}
