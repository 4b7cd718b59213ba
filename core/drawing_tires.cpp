// Tyres of the drawing unit: a tyre in three dimensions with simple hidden-line
// treatment, the outlines of a tyre in plan and rear, a side-view circle, and the
// three-point outline of an upright.

#include <array>
#include <cmath>

#include "core/color_of_number.h"
#include "core/drawing_unit.h"
#include "core/geometry_math.h"
#include "core/program_options.h"

using platform::CanvasPoint;
using tView = tDrawingUnit::tView;

namespace {

// Degrees per radian: multiplying by it turns radians into degrees, dividing turns degrees into
// radians.
constexpr double kDegrees = 180.0 / 3.14159265358979323846;
constexpr int kSilver = 11, kFuchsia = 13, kLime = 10;
constexpr int kCircleSteps = 72;  // 5 degrees each
// Compared with == in DrawTire3D, so a rounded or converted copy of the mark would be taken for a
// real angle.
constexpr double kNotComputed = -99.0;

// The weights need not add up to 1. With 1 - k and k it interpolates between two points; with 1
// and 1 or -1 it adds or subtracts Q as an offset.
t3Dpoint Blend(double a, const t3Dpoint& P, double b, const t3Dpoint& Q) {
  return {a * P.X + b * Q.X, a * P.Y + b * Q.Y, a * P.Z + b * Q.Z};
}

// The outline of a rectangle c1-c2 (one end), c3-c4 (the other end) with every corner cut.
std::array<t3Dpoint, 8> CutCorners(const t3Dpoint& c1, const t3Dpoint& c2, const t3Dpoint& c3, const t3Dpoint& c4) {
  // The eight points run once round the rectangle, so they can go to Polygon as they are; another
  // order would make the sides cross. On an outline 200 wide and 600 long each corner loses 30
  // along the width and 18 along the length.
  return {Blend(0.97, c1, 0.03, c3), Blend(0.85, c1, 0.15, c2), Blend(0.85, c2, 0.15, c1), Blend(0.97, c2, 0.03, c4),
          Blend(0.97, c4, 0.03, c2), Blend(0.85, c4, 0.15, c3), Blend(0.85, c3, 0.15, c4), Blend(0.97, c3, 0.03, c1)};
}

// Rounding can leave a ratio a hair above 1, for which asin would return not-a-number and spoil
// every rotated point.
double ClampedAsin(double value) { return std::asin(std::fmax(-1.0, std::fmin(1.0, value))); }

}  // namespace

// Needs WheelCentre, HubCentre and HubExtension filled in beforehand, all with the same height
// reference. RotateTirePoint reads the sines and cosines left here, so this must run again
// whenever one of the three points changes.
void tDrawingUnit::SetTireAngles() {
  const double* H = HubCentre;
  const double* K = HubExtension;
  const double* C = WheelCentre;
  const double L = std::sqrt((K[0] - H[0]) * (K[0] - H[0]) + (K[1] - H[1]) * (K[1] - H[1]) +
                             (K[2] - H[2]) * (K[2] - H[2]));
  // Coinciding hub points have no direction; a factor of 0 then makes the three inclinations 0
  // instead of dividing by zero.
  const double inverse = L > 1e-9 ? 1.0 / L : 0.0;
  TireAngles[0] = -ClampedAsin((K[2] - H[2]) * inverse) * kDegrees;
  TireAngles[1] = -ClampedAsin((K[0] - H[0]) * inverse) * kDegrees;
  TireAngles[2] = ClampedAsin((K[1] - H[1]) * inverse) * kDegrees;
  // b1 is the lean of the line from contact to hub centre in the X-Z plane, measured from the
  // vertical. b2 is its sideways lean, taken against the length of that line within the X-Z plane.
  // A hub straight above the contact gives 0 for both; one 300 higher and 30 to the side in Y
  // gives b2 of about 5.7 degrees.
  const double b1 = AngleOfVector(H[0] - C[0], H[2] - C[2]);
  const double b2 = AngleOfVector(H[1] - C[1], std::cos(b1) * (H[2] - C[2]) + std::sin(b1) * (H[0] - C[0]));
  TireAngles[3] = b1 * kDegrees;
  TireAngles[4] = b2 * kDegrees;
  TireSinCos[0] = std::sin(b1);
  TireSinCos[1] = std::cos(b1);
  TireSinCos[2] = std::sin(b2);
  TireSinCos[3] = std::cos(b2);
}

// Turns P about the contact point in two steps: by angle (degrees) about the vertical, then by the
// lean b1 and b2 from SetTireAngles. A point straight above the contact, at the hub's distance
// from it, therefore lands exactly on the hub centre. Distances from the contact do not change.
t3Dpoint tDrawingUnit::RotateTirePoint(const t3Dpoint& P, double angle) const {
  const double* C = WheelCentre;
  const double dx = P.X - C[0], dy = P.Y - C[1], dz = P.Z - C[2];
  const double sa = std::sin(angle / kDegrees), ca = std::cos(angle / kDegrees);
  const double sinB1 = TireSinCos[0], cosB1 = TireSinCos[1], sinB2 = TireSinCos[2], cosB2 = TireSinCos[3];
  const double u = ca * dx - sa * dy;
  const double w = ca * dy + sa * dx;
  const double t = dz * cosB2 - w * sinB2;
  return {C[0] + cosB1 * u + sinB1 * t, C[1] + cosB2 * w + dz * sinB2, C[2] + cosB1 * t - sinB1 * u};
}

// Not const because it overwrites the unit's working arrays: the contact goes in first, then the
// hub points, then the angles derived from both. Each rim point is computed on an upright wheel
// and moved into place by RotateTirePoint.
void tDrawingUnit::DrawTire3D(const tTire3D& tire, platform::Canvas& canvas) {
  const t3Dpoint& C = tire.Contact;
  // A wheel whose camber or toe was not computed (the mark) stands at no known angle.
  if (!IsNumberPoint(C) || std::isnan(tire.Camber) || std::isnan(tire.Toe) || std::isnan(tire.Diameter) ||
      std::isnan(tire.Width) || tire.Camber == kNotComputed || tire.Toe == kNotComputed)
    return;
  WheelCentre[0] = C.X;
  WheelCentre[1] = C.Y;
  WheelCentre[2] = C.Z;
  const double side = tire.RightSide ? 1.0 : -1.0;
  GeoMath::DetermineHubPoints(GeoMath::kJig, ProgramOptions.UseNewSteer, 2 * C.Y, tire.Diameter, side * tire.Camber,
                              side * tire.Toe, C.X, HubCentre[0], HubCentre[1], HubCentre[2], HubExtension[0],
                              HubExtension[1], HubExtension[2]);
  // The contact height is not among the arguments of the call above, so it is added here. This has
  // to come before SetTireAngles, which subtracts WheelCentre with its own C.Z from these points.
  HubCentre[2] += C.Z;
  HubExtension[2] += C.Z;
  SetTireAngles();

  if (tire.GroundLines) {
    for (tView view : {tView::Rear, tView::Side}) {
      if (!IsOn(view)) continue;
      const tViewBox& box = Box(view);
      // The line marks model height 0, not the height of the contact point. It is drawn straight
      // onto the canvas across the whole box, so a row above or below the box must be skipped.
      const int row = MapPoint(view, {C.X, C.Y, 0.0}).Pixel.y;
      if (row < box.Top || row > box.Top + box.Height) continue;
      canvas.MoveTo(box.Left, row);
      canvas.LineTo(box.Left + box.Width, row);
    }
  }
  canvas.pen = {};
  canvas.brush = {};

  // The radius is the distance from contact to hub centre rather than half of tire.Diameter, so
  // that the rotated circle passes through the contact and has its centre on the hub.
  const double R = GeoMath::PointDistance(C, {HubCentre[0], HubCentre[1], HubCentre[2]});
  const double halfWidth = tire.Width / 2;
  const double toe = TireAngles[1], inclination = TireAngles[0];
  const double hubHeight = HubCentre[2];
  // The tolerance of 0.01 keeps rim points level with the hub in the upper half when rounding puts
  // them slightly below it.
  const auto upper = [hubHeight](const t3Dpoint& P) { return P.Z >= hubHeight - 0.01; };
  const platform::Color silver = ColorOfNumber(kSilver);

  // The first pass shades the hidden halves, the second draws tread lines and faces over them.
  for (int pass = 1; pass <= 2; ++pass) {
    t3Dpoint previousOuter, previousInner;
    // Step 0 only provides the previous points, and step 72 returns to the top to close the
    // circle.
    for (int j = 0; j <= kCircleSteps; ++j) {
      const double angle = 5.0 * j / kDegrees;
      // Angle 0 is the top of the wheel, and X grows first: with R 300 and C.Z 0, step 0 has z
      // 600, step 18 lies 300 further rearward at z 300, and step 36 is on the ground.
      const double x = C.X + R * std::sin(angle), z = C.Z + R + R * std::cos(angle);
      const t3Dpoint outer = RotateTirePoint({x, C.Y + halfWidth, z}, toe);
      const t3Dpoint inner = RotateTirePoint({x, C.Y - halfWidth, z}, toe);
      // Steps 0 to 36 cover the half with the larger X, which is the rearward one and so the half
      // that faces the rear view.
      const bool frontHalf = j < 37;
      // The sign of the toe angle decides which half of the tread shows in the side view; the
      // other half is shaded in the first pass.
      const bool sideTreadHalf = toe >= 0 ? frontHalf : !frontHalf;
      if (pass == 1 && j >= 1) {
        // The shade runs from 40 percent darker at the top, through plain silver at hub height, to
        // 40 percent lighter at the ground.
        const platform::Color shade = ShadeColor(silver, RoundPixel(std::cos(angle) * -40));
        // The corners go out along one rim and back along the other, so the quadrilateral does not
        // cross itself.
        if (PlanOn && !upper(outer)) FillPlanQuad(shade, canvas, previousOuter, outer, inner, previousInner);
        if (RearOn && !frontHalf) FillRearQuad(shade, canvas, previousOuter, outer, inner, previousInner);
        if (SideOn && !sideTreadHalf) FillSideQuad(shade, canvas, previousOuter, outer, inner, previousInner);
      }
      // Every third step gives a tread line each 15 degrees.
      if (pass == 2 && j % 3 == 0) {
        if (PlanOn && upper(outer)) DrawViewLine(tView::Plan, outer, inner, canvas);
        if (RearOn && frontHalf) DrawViewLine(tView::Rear, outer, inner, canvas);
        if (SideOn && sideTreadHalf) DrawViewLine(tView::Side, outer, inner, canvas);
      }
      if (pass == 2 && j >= 1) {
        // The lower half of a rim shows in plan only on the side the inclination turns upward; at
        // exactly 0 both rims are drawn in full.
        if (PlanOn && (upper(outer) || inclination <= 0)) DrawViewLine(tView::Plan, previousOuter, outer, canvas);
        if (PlanOn && (upper(inner) || inclination >= 0)) DrawViewLine(tView::Plan, previousInner, inner, canvas);
        // On the far half a rim is drawn only where it reaches past the side plane of an unturned
        // tyre, half a width from the contact in Y.
        if (RearOn && (frontHalf || outer.Y >= C.Y + halfWidth)) DrawViewLine(tView::Rear, previousOuter, outer, canvas);
        if (RearOn && (frontHalf || inner.Y <= C.Y - halfWidth)) DrawViewLine(tView::Rear, previousInner, inner, canvas);
        if (SideOn) DrawViewLine(tView::Side, previousOuter, outer, canvas);
        if (SideOn && sideTreadHalf) DrawViewLine(tView::Side, previousInner, inner, canvas);
      }
      // Must be updated at every step, including those that draw nothing, or the next line or
      // quadrilateral would span several steps.
      previousOuter = outer;
      previousInner = inner;
    }
  }
  canvas.brush.color = platform::colors::White;
}

void tDrawingUnit::DrawPlanTire(const tTireOutline& tire, platform::Canvas& canvas) const {
  DrawPlanOrRearTire(tView::Plan, tire, canvas);
}

void tDrawingUnit::DrawRearTire(const tTireOutline& tire, platform::Canvas& canvas) const {
  DrawPlanOrRearTire(tView::Rear, tire, canvas);
}

void tDrawingUnit::DrawPlanOrRearTire(tView view, const tTireOutline& tire, platform::Canvas& canvas) const {
  const t3Dpoint& P = tire.Contact;
  if (!IsNumberPoint(P)) return;
  const bool plan = view == tView::Plan;
  double s = std::sin(tire.Angle / kDegrees);
  const double c = std::cos(tire.Angle / kDegrees);
  // Mirror has no effect in the rear view, where the sign of Angle alone sets the direction of the
  // lean.
  if (plan && tire.Mirror) s = -s;
  // One end and the other end of the footprint (plan) or of the tyre standing on the contact (rear).
  t3Dpoint near, far, half;
  if (plan) {
    // In plan the contact is the middle of the outline, in the rear view its lower end. The vector
    // half is perpendicular to the line from near to far: at Angle 0 a plan tyre of diameter 600
    // and width 200 runs from X -300 to 300 about the contact, with its corners 100 to either side
    // in Y.
    near = {P.X - c * tire.Diameter / 2, P.Y - s * tire.Diameter / 2, 0.0};
    far = {P.X + c * tire.Diameter / 2, P.Y + s * tire.Diameter / 2, 0.0};
    half = {s * tire.Width / 2, -c * tire.Width / 2, 0.0};
  } else {
    near = P;
    far = {P.X, P.Y + s * tire.Diameter, P.Z + c * tire.Diameter};
    half = {0.0, c * tire.Width / 2, -s * tire.Width / 2};
  }
  const t3Dpoint c1 = Blend(1, near, 1, half), c2 = Blend(1, near, -1, half);
  const t3Dpoint c3 = Blend(1, far, 1, half), c4 = Blend(1, far, -1, half);
  const std::array<t3Dpoint, 8> outline = CutCorners(c1, c2, c3, c4);

  std::array<CanvasPoint, 8> pixels{};
  bool allInside = true, anyInside = false;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const tBoxPixel mapped = MapPoint(view, outline[i]);
    pixels[i] = mapped.Pixel;
    allInside = allInside && mapped.Inside;
    anyInside = anyInside || mapped.Inside;
  }
  // A fill reaching out of the box would paint over the neighbouring view.
  if (tire.Fill && allInside) {
    const platform::Color silver = ColorOfNumber(kSilver);
    canvas.pen.color = silver;
    canvas.brush.color = silver;
    canvas.Polygon(pixels);
    canvas.pen.color = platform::colors::Black;
    canvas.brush.color = platform::colors::White;
  }

  const platform::PenStyle style = canvas.pen.style;
  canvas.pen.style = platform::PenStyle::Dot;
  if (plan) DrawViewLine(view, {P.X, P.Y, P.Z}, {near.X, near.Y, P.Z}, canvas);
  DrawViewLine(view, P, plan ? t3Dpoint{far.X, far.Y, P.Z} : far, canvas);
  // The centre line above is dotted; the caller's style applies to the edges only, and the pen's
  // former style comes back at the end.
  canvas.pen.style = tire.PenStyle;
  const std::array<std::array<const t3Dpoint*, 2>, 4> edges{{{&c1, &c2}, {&c3, &c4}, {&c1, &c3}, {&c2, &c4}}};
  if (plan && !tire.Fill && anyInside) {
    // The edges use the full corners; the cut ones serve only the fill and the inside tests.
    // DrawLine3D puts a plan outline into every active main view, while a rear outline stays in
    // its own view and also stands in for a fill that did not fit the box.
    for (const auto& edge : edges) DrawLine3D(*edge[0], *edge[1], canvas);
  } else if (!plan && !(tire.Fill && allInside)) {
    for (const auto& edge : edges) DrawViewLine(view, *edge[0], *edge[1], canvas);
  }
  canvas.pen.style = style;
}

void tDrawingUnit::DrawSideTire(platform::Canvas& canvas, double Xc, double Yc, double Zc, double Radius) const {
  // Starts at the top, and step 72 comes back to it, so 72 chords close the circle. Each chord is
  // clipped on its own, which leaves a partly visible tyre as an arc.
  t3Dpoint previous{Xc, Yc, Zc + Radius};
  for (int i = 1; i <= kCircleSteps; ++i) {
    const double angle = 5.0 * i / kDegrees;
    const t3Dpoint next{Xc + Radius * std::sin(angle), Yc, Zc + Radius * std::cos(angle)};
    DrawViewLine(tView::Side, previous, next, canvas);
    previous = next;
  }
}

void tDrawingUnit::DrawThreePointOutline(const tThreePointOutline& outline, platform::Canvas& canvas) const {
  const t3Dpoint &A = outline.A, &B = outline.B, &C = outline.C;
  const double c = std::cos(outline.Angle / kDegrees);
  double s = std::sin(outline.Angle / kDegrees), m = 1.0;
  if (outline.Mirror) {
    // With both signs turned, s * m keeps its value while c * m and s alone change sign, so the
    // fingers and the joint offsets move to the other side in Y.
    s = -s;
    m = -1.0;
  }
  const double bc = GeoMath::PointDistance(B, C);
  // The share of the line from B to C that equals Step: with Step 20 and joints 200 apart k is
  // 0.1, and Bp and Cp each move a tenth of the way toward the other joint. Coinciding joints give
  // 0 instead of a division by zero.
  const double k = bc > 0.0 ? outline.Step / bc : 0.0;
  const double length = outline.Length, size = outline.Size, step = outline.Step;
  const t3Dpoint Hc{A.X, A.Y + size * s * m / 2, A.Z + size * c / 2};
  // Mid and T1 lie a quarter of Length to either side of Hc, and T2 and T3 a sixth from Mid,
  // parallel to the arm. With Length 120 the cross bar is 60 long and the fingers 20 each.
  const t3Dpoint Mid{A.X, Hc.Y - length * c * m / 4, Hc.Z + length * s / 4};
  const t3Dpoint T1{A.X, Hc.Y + length * c * m / 4, Hc.Z - length * s / 4};
  const t3Dpoint T2{A.X, Mid.Y + length * s * m / 6, Mid.Z + length * c / 6};
  const t3Dpoint T3{A.X, Mid.Y - length * s * m / 6, Mid.Z - length * c / 6};
  // Perpendicular to the arm from A to Hc and twice Step long; it gives Bq and Cq, where the links
  // from the joints turn toward the fingers.
  const t3Dpoint offset{0.0, 2 * step * c * m, -2 * step * s};
  t3Dpoint Bp = Blend(1 - k, B, k, C), Cp = Blend(1 - k, C, k, B);
  // The blend also moved X toward the other joint; restoring it keeps each link end in the X plane
  // of its own joint.
  Bp.X = B.X;
  Cp.X = C.X;
  const t3Dpoint Bq = Blend(1, Bp, 1, offset), Cq = Blend(1, Cp, 1, offset);

  const std::array<std::array<const t3Dpoint*, 2>, 7> links{
      {{&T1, &Mid}, {&T2, &Mid}, {&T3, &Mid}, {&Bq, &Bp}, {&T2, &Bq}, {&Cq, &Cp}, {&T3, &Cq}}};
  if (!outline.Thick) {
    DrawLine3D(A, Hc, canvas);
    for (const auto& link : links) DrawLine3D(*link[0], *link[1], canvas);
    return;
  }
  canvas.pen.color = platform::colors::Black;
  canvas.brush.color = ColorOfNumber(kFuchsia);
  // The joints come before the links, so the lime bars are painted over the fuchsia circles.
  DrawPointCircle(B, ' ', step / 2, canvas);
  DrawPointCircle(C, ' ', step / 2, canvas);
  canvas.pen.color = ColorOfNumber(kLime);
  canvas.brush.color = ColorOfNumber(kLime);
  for (const auto& link : links) DrawWideLine({true, true}, *link[0], *link[1], step / 2, canvas);
  // Black pen and white brush are left behind here, not the colours the caller had set; the thin
  // variant returns earlier without changing either.
  canvas.pen.color = platform::colors::Black;
  canvas.brush.color = platform::colors::White;
}
