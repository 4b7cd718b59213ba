// The wheel in section under an upright in its fixture: tire, rim, centre disc, spacer,
// hub, axle end and spindle, the upright's two arms, and the outlines.

#include <array>
#include <cmath>
#include <vector>

#include "jigs/jig_drawing_fixture_frame.h"
#include "jigs/jig_drawing_style.h"

namespace jig_drawing {
namespace {

// Draws the wheel as filled polygons given in the wheel's own across and height values. A tPass
// turns them about the ground point and maps them to pixels, once for the front view with the
// camber and once more for the plan copy with its own angle. Later shapes cover earlier ones, so
// the order matters: tire and rim parts, then the upright's arms, then outlines and centre lines.
// The factor converts radians to degrees, and dividing by it converts back.
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

struct tAcross {
  double y, h;  // across from the centre plane, height from the wheel centre
};

// One pass of the wheel: the front view turned by the camber, or the plan copy.
struct tPass {
  const tFixtureFrame& frame;
  const tWheelSection& wheel;
  double angle;  // degrees
  bool plan;

  // The turn is about the ground point and not the wheel centre, hence h + R, the height above
  // ground. With a 24 tire at 5 degrees the centre moves 12 * sin 5, about 1.05, sideways.
  tGeoPoint Turned(tAcross p) const {
    const double t = angle / kDegrees, R = wheel.D / 2;
    return {wheel.Sw.X, wheel.Sw.Y + p.y * std::cos(t) + (p.h + R) * std::sin(t),
            wheel.Sw.Z + (p.h + R) * std::cos(t) - p.y * std::sin(t)};
  }
  platform::CanvasPoint Pixel(const tGeoPoint& q) const {
    platform::CanvasPoint px = frame.Rear(q);
    // Moves the copy from the front view's centre at cx to the plan's at 3 cx.
    if (plan) px.x += 2 * frame.cx;
    return px;
  }
  platform::CanvasPoint At(tAcross p) const { return Pixel(Turned(p)); }

  void Fill(std::initializer_list<tAcross> corners, platform::Color color, platform::Canvas& canvas) const {
    std::vector<platform::CanvasPoint> pixels;
    for (tAcross c : corners) pixels.push_back(At(c));
    canvas.pen = {kBlack, 1, platform::PenStyle::Solid};
    canvas.brush = {color, platform::BrushStyle::Solid};
    canvas.Polygon(pixels);
  }
  // A four-cornered piece between two across positions, symmetric about the wheel's axis;
  // different halves make it taper.
  void Band(double y1, double y2, double half1, double half2, platform::Color color, platform::Canvas& canvas) const {
    Fill({{y1, -half1}, {y2, -half2}, {y2, half2}, {y1, half1}}, color, canvas);
  }
  void Line(tAcross p1, tAcross p2, platform::Canvas& canvas) const {
    const platform::CanvasPoint a = At(p1), b = At(p2);
    canvas.MoveTo(a.x, a.y);
    canvas.LineTo(b.x, b.y);
  }
  // A ground corner of the tire, never below the ground point.
  tAcross GroundCorner(double y) const {
    tGeoPoint q = Turned({y, -wheel.D / 2});
    // A corner at or above the ground stays where it is; only the side that the turn pushes under
    // is lifted.
    if (q.Z >= wheel.Sw.Z) return {y, -wheel.D / 2};
    // Lift the corner to the ground along the tire's side.
    const double t = angle / kDegrees, R = wheel.D / 2;
    // Solves Turned for a height equal to the ground, which gives h = y * tan t - R. For y = 4, 5
    // degrees and R = 12 that is about -11.65. Near a right angle the tangent has no use, so the
    // corner keeps -R.
    const double h = std::fabs(std::cos(t)) > 1e-9 ? y * std::sin(t) / std::cos(t) - R : -R;
    return {y, h};
  }
};

void FilledParts(const tPass& pass, platform::Canvas& canvas, platform::Color spacerColor) {
  const tWheelSection& w = pass.wheel;
  // Half heights inside one and two tire sections: D = 24 and a = 4 give 8 and 4.
  const double R = w.D / 2, bead = (w.D - 2 * w.a) / 2, inner = (w.D - 4 * w.a) / 2;
  // The tire: the tread band over the rim and the two halves standing on the ground.
  pass.Fill({{-w.W / 2, R - w.a}, {w.W / 2, R - w.a}, {w.W / 2, R}, {-w.W / 2, R}}, kDarkGrey, canvas);
  // Both halves meet at the ground point, so a cambered tire still stands on the ground.
  for (double side : {-1.0, 1.0})
    pass.Fill({pass.GroundCorner(side * w.W / 2), {0.0, -R}, {0.0, -R + w.a}, {side * w.W / 2, -R + w.a}}, kDarkGrey,
              canvas);
  pass.Band(-w.W / 2, w.W / 2, bead, bead, kSilver, canvas);
  pass.Band(w.Offset, w.Offset + 0.05 * w.W, bead, bead, kBlack, canvas);
  // The spacer fills the gap between the hub face and the disc, which begins at the offset.
  pass.Band(w.Offset - w.Spacer, w.Offset, inner, inner, spacerColor, canvas);
  const double hubFace = w.Offset - w.Spacer;
  pass.Band(hubFace - w.HubDepth, hubFace, 0.8 * inner, inner, kTeal, canvas);
  pass.Band(w.Offset, w.W / 3, inner / 8, inner / 8, kTeal, canvas);
  // The spindle in five steps, tapering towards its outer end.
  const double from = hubFace - w.HubDepth - 0.1 * w.W, to = w.W / 3 + 0.05 * w.W, step = (to - from) / 5;
  // Fractions of twice inner at the six edges of the five steps; neighbouring steps share an edge,
  // so the outline has no jumps.
  const std::array<double, 6> halves{0.1, 0.1, 0.1, 1.0 / 15, 1.0 / 15, 1.0 / 24};
  for (std::size_t i = 0; i < 5; ++i)
    pass.Band(from + i * step, from + (i + 1) * step, halves[i] * 2 * inner, halves[i + 1] * 2 * inner, kBlue, canvas);
}

// One arm of the upright towards its joint (d +1 the upper arm towards E, -1 the lower
// towards B), as twenty corners across and up.
std::array<tAcross, 20> UprightArm(const tWheelSection& w, const tGeoPoint& joint, const tGeoPoint& hub, double d,
                                   double Yf, double zf, double Yc, double Ym) {
  constexpr double k = 0.75, q = k / 4;
  // Joints are measured from the hub, so offset minus spacer shifts them to the wheel's centre
  // plane. The factor d flips the vertical offsets, which lets one corner list serve both arms.
  const double Yj = joint.Y + w.Offset - w.Spacer, Zj = joint.Z - d * k / 2, Zh = hub.Z;
  const double m = (Yf + Yj) / 2;
  // The slanted edge is found by proportion of heights; a joint end level with the hub would
  // divide by zero, so the plain middle is used.
  const double n = std::fabs(Zj - Zh) > 1e-9 ? m + k / 2 - (m - Ym) * (Zj - zf) / (Zj - Zh) : m + k / 2;
  return {{{Yf, zf},
           {n + k, zf},
           {n + k / 2 + 0.3 * q, zf + 0.3 * q * d},
           {n + k / 2, zf + q * d},
           {m + k / 2, Zj - q * d},
           {m + k / 2 - 0.7 * q, Zj - 0.3 * q * d},
           {m, Zj},
           {Yj - k / 2, Zj},
           {Yj - k / 2 - 0.7 * q, Zj - 0.35 * k * d},
           {Yj - k / 2 - q, Zj - q * d},
           {Yj - k / 2 - q, Zj - (k - q) * d},
           {Yj - k + 0.7 * q, Zj - (k - 0.7 * q) * d},
           {Yj - k / 2, Zj - k * d},
           {m - k / 2 - q, Zj - k * d},
           {m - k / 2 - 0.7 * q, Zj - (k + 0.3 * q) * d},
           {m - k / 2, Zj - (k + q) * d},
           {Ym, Zh + q * d},
           {Ym - k / 2 + 0.3 * q, Zh + 0.3 * q * d},
           {Ym - k / 2 + q, Zh},
           {Yc, Zh}}};
}

void UprightBody(const tPass& pass, const tJigUprightPlotRecord& record, platform::Canvas& canvas) {
  const tWheelSection& w = pass.wheel;
  const tGeoPoint& hub = record.P;
  // The full height here, where FilledParts keeps half of it under the same name.
  const double inner = w.D - 4 * w.a, t = w.Camber / kDegrees;
  struct tArm {
    const tGeoPoint* joint;
    double d, Yf, zf;
  };
  std::array<tArm, 2> arms{{{&record.E, 1.0, 0, 0}, {&record.B, -1.0, 0, 0}}};
  double Yc = 0.0;
  if (!w.BodyKind) {
    const double spindleFrom = w.Offset - w.Spacer - w.HubDepth - 0.1 * w.W;
    const double spindleTo = w.W / 3 + 0.05 * w.W;
    Yc = spindleFrom + (spindleTo - spindleFrom) / 5;
    // Both arms start at the end of the spindle's first step, at twice its half thickness above
    // and below the axis.
    for (tArm& arm : arms) arm.Yf = Yc, arm.zf = 0.2 * arm.d * inner;
  } else {
    for (tArm& arm : arms) {
      arm.zf = hub.Z + 4 * arm.d;
      arm.Yf = hub.Y - 2 + arm.zf * std::sin(t);
    }
    Yc = (arms[0].Yf + arms[1].Yf) / 2;
  }
  // The mean across position of both arm roots and both shifted joints, passed to both arms so
  // that they share it at the hub.
  const double Ym = (arms[0].Yf + record.E.Y + w.Offset - w.Spacer + arms[1].Yf + record.B.Y + w.Offset - w.Spacer) / 4;
  for (const tArm& arm : arms) {
    const auto corners = UprightArm(w, *arm.joint, hub, arm.d, arm.Yf, arm.zf, Yc, Ym);
    std::vector<platform::CanvasPoint> pixels;
    for (const tAcross& c : corners)
      pixels.push_back(Yc > 0 ? pass.frame.Rear({0.0, c.y, c.h}) : pass.At(c));
    canvas.pen = {kBlack, 1, platform::PenStyle::Solid};
    canvas.brush = {kLime, platform::BrushStyle::Solid};
    canvas.Polygon(pixels);
  }
}

// Repeats the tire's edges without fill, since the upright may have covered them.
void Outlines(const tPass& pass, platform::Canvas& canvas) {
  const tWheelSection& w = pass.wheel;
  const double R = w.D / 2;
  SetPen(canvas, kBlack);
  for (double side : {-1.0, 1.0}) {
    pass.Line({side * w.W / 2, -R}, {side * w.W / 2, R}, canvas);
    pass.Line(pass.GroundCorner(side * w.W / 2), {0.0, -R}, canvas);
  }
  pass.Line({-w.W / 2, R}, {w.W / 2, R}, canvas);
}

// Takes two passes because the centre line and the mounting face may be turned by different
// angles.
void CentreAndFace(const tPass& centre, const tPass& face, platform::Canvas& canvas) {
  const tWheelSection& w = centre.wheel;
  const double R = w.D / 2, bead = (w.D - 2 * w.a) / 2;
  SetPen(canvas, kBlack, 1, platform::PenStyle::Dot);
  centre.Line({0.0, -R}, {0.0, R}, canvas);
  SetPen(canvas, kGreen, 2);
  face.Line({w.Offset, -bead}, {w.Offset, bead}, canvas);
}

}  // namespace

void DrawWheelSection(const tFixtureFrame& frame, const tWheelSection& wheel, const tJigUprightPlotRecord& record,
                      platform::Canvas& canvas) {
  const tPass front{frame, wheel, wheel.Camber, false};
  const tPass plan{frame, wheel, wheel.PlanAngle, true};
  // The spacer's colour depends on whether there are one or two views.
  const platform::Color spacer = wheel.TwoViews ? kFuchsia : kAqua;
  FilledParts(front, canvas, spacer);
  if (wheel.TwoViews) FilledParts(plan, canvas, spacer);
  UprightBody(front, record, canvas);
  Outlines(front, canvas);
  // The mounting face follows the last pass of the filled parts.
  const tPass& last = wheel.TwoViews ? plan : front;
  // Keeps the front view's position but takes the last pass's angle for the face.
  CentreAndFace(front, tPass{frame, wheel, last.angle, false}, canvas);
  if (wheel.TwoViews) CentreAndFace(plan, plan, canvas);
  EndPens(canvas);
}

}  // namespace jig_drawing
