/*
 * Turns model points about a view centre and hands them to the embedded drawing unit, so that
 * lines, labels and a wheel can be seen from any direction. SetView stores the turn in the jig as
 * a fixed and a moved frame and sets Identity. TransformPoint reads both, and the line and label
 * methods pass their points through it. Init comes first, as it prepares the jig and the drawing
 * unit and then sets an unturned view.
 */
#include "views/rotated_view.h"

#include <cmath>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_dynamic.h"

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;
constexpr double kIdentityAngle = 0.001;
constexpr int kCircleSteps = 72;  // 5 degrees each

t3Dpoint Plus(const t3Dpoint& P, const t3Dpoint& Q) { return {P.X + Q.X, P.Y + Q.Y, P.Z + Q.Z}; }

// The view rotation: about Y by the elevation, about Z by the rotation, about X by the spin.
t3Dpoint Rotate(const t3Dpoint& v, double elev, double rotate, double spin) {
  const double sE = std::sin(elev / kDegrees), cE = std::cos(elev / kDegrees);
  const double sR = std::sin(rotate / kDegrees), cR = std::cos(rotate / kDegrees);
  const double sS = std::sin(spin / kDegrees), cS = std::cos(spin / kDegrees);
  // The order matters, since turns about different axes do not commute. With elevation 90 alone,
  // (0,0,1) becomes (1,0,0) and (1,0,0) becomes (0,0,-1).
  const double x1 = cE * v.X + sE * v.Z, z1 = cE * v.Z - sE * v.X;
  const double X = cR * x1 + sR * v.Y, y2 = cR * v.Y - sR * x1;
  return {X, cS * y2 + sS * z1, cS * z1 - sS * y2};
}

// Joins the points of a closed curve with lines of the view.
template <class PointAt>
void DrawCurve(const tViewingUnit& view, PointAt pointAt, platform::Canvas& canvas) {
  t3Dpoint previous = pointAt(0.0);
  for (int i = 1; i <= kCircleSteps; ++i) {
    // Step 72 reaches 360 degrees, where the curve closes on its first point; the division gives
    // radians.
    const t3Dpoint next = pointAt(5.0 * i / kDegrees);
    view.DrawLine(previous, next, canvas);
    previous = next;
  }
}

}  // namespace

void tViewingUnit::Init(bool flag) {
  ::Init(Jig, "Viewing");
  Drawing.Init(flag);
  SetView({0.0, 0.0, 0.0}, 0.0, 0.0, 0.0);
}

void tViewingUnit::Done() {
  ::Done(Jig);
  Drawing.Done();
}

void tViewingUnit::SetView(const t3Dpoint& Centre, double Elev, double Rotate, double Spin) {
  SetTitle(Jig, "Elev" + RealToText10(Elev) + "  Rotate" + RealToText10(Rotate));
  const t3Dpoint C{Centre.X, Centre.Y, Centre.Z};
  // The same three points are given unturned and then turned. Both sets start at C, so the centre
  // keeps its place.
  RotateToJig(Jig, {C, Plus(C, {1.0, 0.0, 0.0}), Plus(C, {0.0, 1.0, 0.0})}, {1, 2}, 0);
  AlignBaseToDynamic(Jig, {C, Plus(C, ::Rotate({1.0, 0.0, 0.0}, Elev, Rotate, Spin)),
                           Plus(C, ::Rotate({0.0, 1.0, 0.0}, Elev, Rotate, Spin))});
  Identity = std::fabs(Elev) < kIdentityAngle && std::fabs(Rotate) < kIdentityAngle && std::fabs(Spin) < kIdentityAngle;
}

t3Dpoint tViewingUnit::TransformPoint(const t3Dpoint& P) const {
  // A point that is not a number is passed on unchanged rather than sent through the jig.
  if (Identity || !IsNumberPoint(P)) return P;
  return MountOnDynamicBody(Jig, PointOnJig(Jig, P));
}

void tViewingUnit::DrawLine(const t3Dpoint& P1, const t3Dpoint& P2, platform::Canvas& canvas) const {
  Drawing.DrawLine3D(TransformPoint(P1), TransformPoint(P2), canvas);
}

void tViewingUnit::DrawLineWidth(const t3Dpoint& P1, const t3Dpoint& P2, double Length, int Width,
                                 platform::Color FarColor, platform::Color OverColor, platform::Canvas& canvas) const {
  Drawing.DrawLineWidth(TransformPoint(P1), TransformPoint(P2), Length, Width, FarColor, OverColor, canvas);
}

void tViewingUnit::DrawText(const t3Dpoint& P, int Size, const std::string& Text, platform::Canvas& canvas) const {
  Drawing.DrawPointLabel(TransformPoint(P), Size, Text, canvas);
}

bool tViewingUnit::PixelOf(const t3Dpoint& P, int& H, int& V) const {
  const t3Dpoint Q = TransformPoint(P);
  return Drawing.PixelOfPoint(H, V, Q.X, Q.Y, Q.Z);
}

void tViewingUnit::DrawTire(const tViewTire& tire, platform::Canvas& canvas) const {
  const t3Dpoint &A = tire.A, &B = tire.B, &C = tire.Centre;
  if (!IsNumberPoint(A) || !IsNumberPoint(B) || !IsNumberPoint(C)) return;
  const double dx = B.X - A.X, dy = B.Y - A.Y, dz = B.Z - A.Z;
  if (Identity) {
    // The outlines are drawn with a pen of width 1; the caller's width is put back before the
    // lines below.
    const int penWidth = canvas.pen.width;
    canvas.pen.width = 1;
    // The outlines stand square to the axis: leaning with it in the rear view, turned
    // with it in plan, on whichever side of the car the axis points.
    const double lateral = std::fabs(dy), side = dy < 0 ? -1.0 : 1.0;
    if (tire.RearDudi) {
      // The lateral part is never negative, so the lean stays within 90 degrees either way. With
      // dz = 1, dy = -10 gives about +5.7 degrees and dy = 10 about -5.7.
      const double lean = std::atan2(-side * dz, lateral) * kDegrees;
      Drawing.DrawRearTire({.Contact = C, .Angle = lean, .Diameter = tire.Diameter, .Width = tire.Width,
                            .Fill = tire.Fill},
                           canvas);
    }
    if (tire.PlanDudi) {
      const double heading = std::atan2(-side * dx, lateral) * kDegrees;
      Drawing.DrawPlanTire({.Contact = C, .Angle = tire.Mirror ? -heading : heading, .Diameter = tire.Diameter,
                            .Width = tire.Width, .Mirror = tire.Mirror, .Fill = tire.Fill},
                           canvas);
    }
    canvas.pen.width = penWidth;
  }

  const double h = tire.Width / 2;
  const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  // The axis line runs half a tyre width to each side of A, whatever the distance to B. An axis
  // too short to give a direction is drawn from A to B as it is, which avoids dividing by zero.
  if (length > 0.001) {
    const t3Dpoint u{dx / length * h, dy / length * h, dz / length * h};
    DrawLine({A.X - u.X, A.Y - u.Y, A.Z - u.Z}, Plus(A, u), canvas);
  } else {
    DrawLine(A, B, canvas);
  }
  DrawLine(C, A, canvas);
  // A cross and a circle of half the tyre width mark Centre in a plane of constant Z, so they turn
  // with the view.
  DrawLine({C.X - h, C.Y, C.Z}, {C.X + h, C.Y, C.Z}, canvas);
  DrawLine({C.X, C.Y - h, C.Z}, {C.X, C.Y + h, C.Z}, canvas);
  DrawCurve(*this, [&](double t) { return t3Dpoint{C.X + h * std::sin(t), C.Y + h * std::cos(t), C.Z}; }, canvas);

  // The wheel in its own plane: a frame with Y along the axis and the centre toward jig Z.
  tJigPart wheel;
  ::Init(wheel, "ViewTire");
  // Without a frame the wheel circle is left out; the lines above are already drawn.
  if (!RotateToJig(wheel, {A, B, C}, {2, 3}, 0)) return;
  const double r = tire.Diameter / 2;
  // Y stays zero in the wheel's frame, which keeps the circle square to the axis.
  DrawCurve(*this, [&](double t) { return MountOnBody(wheel, {r * std::sin(t), 0.0, r * std::cos(t)}); }, canvas);
}
