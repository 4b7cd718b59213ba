// Outline sketches of single members, in the rear-view or side-view plane: the hub
// flange, the solid axle housing, a link bracket on the axle, the Watt's link
// propeller, the upright and a rod with rounded ends.

#include <array>
#include <cmath>

#include "body/sketch_drawing.h"
#include "core/geometry_math.h"

namespace {

// A point of the plane X = 0.
t3Dpoint RearPoint(double y, double z) { return {0.0, y, z, 0}; }

// The hub face: the wheel offset and spacer measured from the hub centre towards its
// extension's side. dY, the lateral reach of the hub's spin axis over the outlines' hub
// length (the geometry's hub extension length, in inches), tells that side and sizes the
// outlines across the car: the extension point itself lies that many of the file's units
// from the hub centre, a few millimetres in a metric file.
struct tHubFace {
  double Y0, dY, Z0;
  tHubFace(const tWheelSketch& w, double inch) : Y0(0.0), dY(w.HubExtend.Y - w.HubCenter.Y), Z0(w.HubCenter.Z) {
    const double axis = std::hypot(w.HubExtend.X - w.HubCenter.X, dY, w.HubExtend.Z - w.HubCenter.Z);
    if (axis > 1e-9 && std::isfinite(axis)) dY *= GeoMath::HubExtensionLength * inch / axis;
    Y0 = dY >= 0.0 ? w.HubCenter.Y + w.WheelOffset - w.WheelSpacer : w.HubCenter.Y - w.WheelOffset + w.WheelSpacer;
  }
};

}  // namespace

void t3Dbody::SketchSideMarker(const tWheelSketch& wheel, std::int32_t colour, platform::Canvas& canvas) const {
  tSketchPainter(PlotFrame(), canvas).StartPen(colour);
  const double u = SketchInch();
  const tHubFace f(wheel, u);
  const std::array<t3Dpoint, 6> flange{
      RearPoint(f.Y0, f.Z0 - 1.8 * u),           RearPoint(f.Y0 - 0.2 * f.dY, f.Z0 - 1.8 * u),
      RearPoint(f.Y0 - 0.25 * f.dY, f.Z0 - 1.56 * u), RearPoint(f.Y0 - 0.25 * f.dY, f.Z0 + 1.56 * u),
      RearPoint(f.Y0 - 0.2 * f.dY, f.Z0 + 1.8 * u), RearPoint(f.Y0, f.Z0 + 1.8 * u)};
  SketchSpline(flange, 5, canvas);
}

void t3Dbody::SketchBoxes(const t3Dpoint& rightHub, const t3Dpoint& leftHub, double tubeSize, double centreWidth,
                          std::int32_t colour, platform::Canvas& canvas) const {
  tSketchPainter(PlotFrame(), canvas).StartPen(colour);
  const double h = tubeSize / 2.0, c = centreWidth;
  const double RY = rightHub.Y, RZ = rightHub.Z, LY = leftHub.Y, LZ = leftHub.Z;
  const std::array<t3Dpoint, 7> right{RearPoint(c, RZ - h),      RearPoint(RY - h, RZ - h), RearPoint(RY + h, RZ - h),
                                      RearPoint(RY + h, RZ),     RearPoint(RY + h, RZ + h), RearPoint(RY - h, RZ + h),
                                      RearPoint(c, RZ + h)};
  SketchSpline(right, 6, canvas);
  const std::array<t3Dpoint, 7> left{RearPoint(-c, LZ - h),     RearPoint(LY + h, LZ - h), RearPoint(LY - h, LZ - h),
                                     RearPoint(LY - h, LZ),     RearPoint(LY - h, LZ + h), RearPoint(LY + h, LZ + h),
                                     RearPoint(-c, LZ + h)};
  SketchSpline(left, 6, canvas);
  // The bells and the centre box stand at the left hub's height.
  for (const double side : {1.0, -1.0}) {
    const std::array<t3Dpoint, 4> bell{RearPoint(side * c / 2, LZ - 5 * c / 6), RearPoint(side * c, LZ - h),
                                       RearPoint(side * c, LZ + h), RearPoint(side * c / 2, LZ + 5 * c / 6)};
    SketchPolyline(bell, 3, canvas);
  }
  const std::array<t3Dpoint, 5> centre{RearPoint(c / 2, LZ - c), RearPoint(c / 2, LZ + c), RearPoint(-c / 2, LZ + c),
                                       RearPoint(-c / 2, LZ - c), RearPoint(c / 2, LZ - c)};
  SketchPolyline(centre, 4, canvas);
}

void t3Dbody::SketchAxleBracket(const t3Dpoint& lower, const t3Dpoint& upper, const t3Dpoint& centre, double size,
                                std::int32_t colour, platform::Canvas& canvas) const {
  if (upper.Z <= centre.Z || lower.Z > centre.Z) {
    SketchMember(upper, lower, 4.0, kMemberBar, colour, false, canvas);
    return;
  }
  tSketchPainter(PlotFrame(), canvas).StartPen(colour);
  const double x = size;
  // Offsets in the side-view plane (X, Z); Y from the point offset.
  const auto at = [&](const t3Dpoint& p, double dx, double dz) { return t3Dpoint{p.X + dx * x, p.Y, p.Z + dz * x, 0}; };
  const std::array<t3Dpoint, 13> bracket{
      at(upper, 0.87, 0.5),   at(upper, 0.5, 0.87),   at(upper, 0, 1),   at(upper, -0.5, 0.87),
      at(upper, -0.87, 0.5),  t3Dpoint{centre.X - 1.5 * x, upper.Y, centre.Z, 0},
      at(lower, -0.87, -0.5), at(lower, -0.5, -0.87), at(lower, 0, -1),  at(lower, 0.5, -0.87),
      at(lower, 0.87, -0.5),  t3Dpoint{centre.X + 1.5 * x, upper.Y, centre.Z, 0},
      at(upper, 0.87, 0.5)};
  SketchPolyline(bracket, 12, canvas);
}

void t3Dbody::SketchWattsLink(const t3Dpoint& end1, const t3Dpoint& end2, const t3Dpoint& pivot, double size,
                              std::int32_t colour, platform::Canvas& canvas) const {
  tSketchPainter(PlotFrame(), canvas).StartPen(colour);
  const double dX = end2.X - end1.X, dZ = end2.Z - end1.Z, length = std::hypot(dX, dZ);
  const bool direction = length > 1e-9 && std::isfinite(length);
  const double c = direction ? dX / length : 1.0, s = direction ? dZ / length : 0.0, x = size;
  // a along the propeller in the side-view plane, b across it in Y.
  const auto at = [&](const t3Dpoint& p, double a, double b) {
    return t3Dpoint{p.X + a * c * x, p.Y + b * x, p.Z + a * s * x, 0};
  };
  const std::array<t3Dpoint, 13> propeller{
      at(end2, 0.5, 0.87),   at(end2, 0.87, 0.5),   at(end2, 1, 0),   at(end2, 0.87, -0.5),
      at(end2, 0.5, -0.87),  t3Dpoint{pivot.X, pivot.Y - 1.5 * x, pivot.Z, 0},
      at(end1, -0.5, -0.87), at(end1, -0.87, -0.5), at(end1, -1, 0),  at(end1, -0.87, 0.5),
      at(end1, -0.5, 0.87),  t3Dpoint{pivot.X, pivot.Y + 1.5 * x, pivot.Z, 0},
      at(end2, 0.5, 0.87)};
  SketchPolyline(propeller, 12, canvas);
}

void t3Dbody::SketchBracket(const tWheelSketch& wheel, const t3Dpoint& lowerJoint, const t3Dpoint& upperJoint,
                            const t3Dpoint& armPoint, std::int32_t colour, platform::Canvas& canvas) const {
  tSketchPainter(PlotFrame(), canvas).StartPen(colour);
  const double u = SketchInch();
  const tHubFace f(wheel, u);
  const double k = wheel.HubCenter.Y >= 0.0 ? 0.5 : -0.5;
  const double Y0 = f.Y0, dY = f.dY, Z0 = f.Z0;
  // Lobe points keep the X of their joint; their offsets, and the heights about the hub,
  // are inches.
  const auto lobe = [u](const t3Dpoint& joint, double dy, double dz) {
    return t3Dpoint{joint.X, joint.Y + dy * u, joint.Z + dz * u, 0};
  };
  const auto base = [&](double share, double dz) { return RearPoint(Y0 - share * dY, Z0 + dz * u); };
  const std::array<t3Dpoint, 18> body{
      base(0.2, -0.75),           base(0.4, -0.75),           base(0.45, -1),
      lobe(lowerJoint, k, -0.5),  lobe(lowerJoint, 0, -1),    lobe(lowerJoint, -2 * k, 0),
      lobe(lowerJoint, -k, 0.5),  base(0.9, -1),              base(0.8, -0.5),
      base(0.8, 0.5),             base(0.9, 1),               lobe(upperJoint, -k, -0.5),
      lobe(upperJoint, -2 * k, 0), lobe(upperJoint, 0, 1),    lobe(upperJoint, k, 0.5),
      base(0.45, 1),              base(0.4, 0.75),            base(0.2, 0.75)};
  SketchSpline(body, 17, canvas);
  const std::array<t3Dpoint, 10> arm{body[0],
                                     body[1],
                                     body[2],
                                     lobe(armPoint, k, -0.5),
                                     lobe(armPoint, 0, -1),
                                     lobe(armPoint, -2 * k, 0),
                                     lobe(armPoint, -k, 0.5),
                                     base(0.45, 1),
                                     base(0.4, 0.75),
                                     base(0.2, 0.75)};
  SketchSpline(arm, 9, canvas);
}

void t3Dbody::SketchRod(const t3Dpoint& p, const t3Dpoint& q, std::int32_t /*kind*/, std::int32_t colour,
                        platform::Canvas& canvas) const {
  tSketchPainter(PlotFrame(), canvas).StartPen(colour);
  const double u = SketchInch();
  const double c = p.Y >= 0.0 ? u : -u;
  const std::array<t3Dpoint, 7> rod{t3Dpoint{p.X, p.Y + c, p.Z, 0}, t3Dpoint{p.X, p.Y, p.Z + u, 0},
                                    t3Dpoint{p.X, p.Y - c, p.Z, 0}, t3Dpoint{q.X, q.Y - c, q.Z, 0},
                                    t3Dpoint{q.X, q.Y, q.Z - u, 0}, t3Dpoint{q.X, q.Y + c, q.Z, 0},
                                    t3Dpoint{p.X, p.Y + c, p.Z, 0}};
  SketchSpline(rod, 6, canvas);
}
