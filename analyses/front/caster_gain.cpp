/*
 * Turns the stored design points into a table of caster and kingpin angles, one entry per whole
 * degree of lower-arm angle, and draws the linkage and the curves from it. Load sets up the
 * points, both jigs and the design distance, so it comes before the other calls. A new lower angle
 * then goes through ProcessLower and on to Evaluate, which finds the matching upper angle and
 * calls ProcessUpper. Sweep sends its steps through the same members that hold the current
 * position and therefore has to put that position back. The drawing methods only read the members
 * and the table.
 */
#include "analyses/front/caster_gain.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_rotations.h"
#include "platform/canvas.h"
#include "platform/label_places.h"
#include "platform/messages.h"
#include "views/graph_axes.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// The left side's points lie 100 entries above the right side's, so point 3 is entry 3 on the
// right and entry 103 on the left. The at() call throws if the record holds too few points.
t3Dpoint DesignPoint(const TSuspensionGeometryRecord& g, int n, bool left) {
  const tGeoPoint& p = g.Points.at(static_cast<std::size_t>(n + (left ? 100 : 0)));
  return {p.X, p.Y, p.Z, 0};
}
// Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and -89.5 gives
// -90.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// A row of the solved values at the plot's top right, below the legend's row: the axis
// values stand at the left edge, and the grid gives way to the row.
void ValueRow(platform::Canvas& canvas, int row, const std::string& text) {
  const int pitch = canvas.TextHeight("Ag") + 4;
  // The text is set flush right with a 4 pixel margin, but never starts left of pixel 2, so a text
  // wider than the canvas loses its end and not its beginning.
  platform::TextOnGround(canvas, std::max(2, canvas.Width() - canvas.TextWidth(text) - 4), 2 + row * pitch, text,
                         platform::colors::White);
}

}  // namespace

// atan alone covers only -90 to 90, so a line pointing down (dz below 0) gets 180 added. With dx 1
// and dz 10 the result is about 5.71; with dx -1 and dz -1 it is 45 + 180 = 225. A level line is
// handled first because the division would fail, and two coinciding points give 0.
double GainAngle(double dx, double dz) {
  if (dz == 0.0) return dx == 0.0 ? 0.0 : dx > 0.0 ? 90.0 : 270.0;
  return std::atan(dx / dz) * kDegrees + (dz < 0.0 ? 180.0 : 0.0);
}

// The clamp keeps both ends inside the table, whose index is the angle minus kFirst.
int tCasterGain::SweepFirst() const { return std::clamp(RoundHalfEven(Minimum), kFirst, kLast); }
int tCasterGain::SweepLast() const { return std::clamp(RoundHalfEven(Maximum), kFirst, kLast); }

void tCasterGain::Load(const TSuspensionGeometryRecord& g, bool left) {
  A = DesignPoint(g, 1, left), B = DesignPoint(g, 2, left), C = DesignPoint(g, 3, left);
  D = DesignPoint(g, 4, left), E = DesignPoint(g, 5, left), F = DesignPoint(g, 6, left);
  S = DesignPoint(g, 8, left), T = DesignPoint(g, 9, left), H = DesignPoint(g, 10, left);
  K = DesignPoint(g, 11, left), N = DesignPoint(g, 12, left);
  TireDiameter = left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded;
  TireWidth = left ? g.Rim_Width_Unload : g.Rim_Width_Loaded;
  Camber = left ? g.Camber_Setting_Unload : g.Camber_Setting_Loaded;
  Init(lowerJig_, "JigLower");
  // The jig takes the two pivot points A and C first and the ball joint B last; the upper arm
  // follows the same order with D, F and E.
  RotateToJig(lowerJig_, {A, C, B});
  Lower = 0.0, Minimum = -30.0, Maximum = 30.0;
  Upper = 0.0, UpperStart = -80.0, UpperEnd = 80.0;
  Init(upperJig_, "UpperJig");
  RotateToJig(upperJig_, {D, F, E});
  // Both arms stand at angle 0 here, so the distance taken next is that of the design position. It
  // must be known before Sweep, because Evaluate solves for it.
  ProcessUpper();
  ProcessLower();
  DesignDistance = GeoMath::PointDistance(LowerBJ, UpperBJ);
  // Sweep writes the extremes only from valid steps. Zeroing them first keeps the previous
  // geometry's values out of the plot when no step is valid.
  CasterMin = CasterMax = KingpinMin = KingpinMax = 0.0;
  Sweep();
}

// The two limit positions are recomputed along with the current one, so a changed Minimum or
// Maximum shows after the next call. They use the exact bounds, while the sweep uses the rounded
// ones.
void tCasterGain::ProcessLower() {
  LowerBJMin = RotateTarget(lowerJig_, Minimum);
  LowerBJMax = RotateTarget(lowerJig_, Maximum);
  LowerBJ = RotateTarget(lowerJig_, Lower);
}

void tCasterGain::ProcessUpper() {
  UpperBJStart = RotateTarget(upperJig_, UpperStart);
  UpperBJEnd = RotateTarget(upperJig_, UpperEnd);
  UpperBJ = RotateTarget(upperJig_, Upper);
}

// Solved means that the search found an upper angle; Valid also asks that the ball joints are
// within 0.001 of the design distance and that the upper one is above the lower. When the search
// fails, Upper, Caster and Kingpin keep their earlier values, so callers must look at the flags
// before using them.
bool tCasterGain::Evaluate() {
  // Quiet: a sweep gathers the angles it could not solve into one message.
  const tJigPointSolution s = RotateJigToPoint(upperJig_, LowerBJ, tJigBody::Static, DesignDistance, tJigShow::Quiet);
  Solved = s.Success;
  if (!Solved) {
    Valid = false;
    return false;
  }
  Upper = s.Angle;
  ProcessUpper();
  const double dx = UpperBJ.X - LowerBJ.X, dy = UpperBJ.Y - LowerBJ.Y, dz = UpperBJ.Z - LowerBJ.Z;
  Caster = GainAngle(dx, dz);
  // The sign is turned so that an upper ball joint lying toward smaller Y gives a positive angle:
  // dy -1 and dz 10 give about 5.71.
  Kingpin = -GainAngle(dy, dz);
  Valid = std::fabs(GeoMath::PointDistance(LowerBJ, UpperBJ) - DesignDistance) < 0.001 && UpperBJ.Z > LowerBJ.Z;
  return true;
}

void tCasterGain::SetLower(double angle) {
  Lower = angle;
  ProcessLower();
  Evaluate();
}

bool tCasterGain::SetMinimum(double value) {
  // Written as a negated range test so that a NaN is refused too. A refused value leaves the bound
  // and the table as they were.
  if (!(value > -90.0 && value <= 0.0)) return false;
  Minimum = value;
  Sweep();
  return true;
}

bool tCasterGain::SetMaximum(double value) {
  if (!(value >= 0.0 && value <= 90.0)) return false;
  Maximum = value;
  Sweep();
  return true;
}

void tCasterGain::Sweep() {
  // The loop below overwrites Lower, so the current angle is kept here for the end.
  const double current = Lower;
  bool first = true;
  std::vector<int> failed;
  // Clearing the table makes angles outside a narrowed range read as not valid instead of keeping
  // steps from the wider sweep.
  steps_.fill({});
  for (int i = SweepFirst(); i <= SweepLast(); ++i) {
    Lower = i;
    ProcessLower();
    const bool solved = Evaluate();
    if (!solved) failed.push_back(i);
    tStep& step = steps_.at(static_cast<std::size_t>(i - kFirst));
    step = {Valid, Caster, Kingpin, LowerBJ, UpperBJ};
    // A step that was solved but failed the checks in Evaluate is left out of the extremes,
    // without entering the list for the message.
    if (!Valid) continue;
    if (first) {
      CasterMin = CasterMax = Caster, KingpinMin = KingpinMax = Kingpin;
      // The upper arm's limits are its angles at the first and the last valid step. With a single
      // valid step UpperEnd stays as it was.
      UpperStart = Upper;
      first = false;
    } else {
      CasterMin = std::min(CasterMin, Caster), CasterMax = std::max(CasterMax, Caster);
      KingpinMin = std::min(KingpinMin, Kingpin), KingpinMax = std::max(KingpinMax, Kingpin);
      UpperEnd = Upper;
    }
  }
  if (!failed.empty()) {
    std::string angles;
    for (int a : failed) angles += (angles.empty() ? "" : ", ") + std::to_string(a);
    platform::ShowMessage("The upper A-arm cannot reach the lower ball joint's design distance at lower A-arm angles " +
                          angles + ".");
  }
  // Solving the current angle again restores the current position. When it succeeds, it also
  // recomputes the upper limit positions, since UpperStart and UpperEnd changed after the
  // ProcessUpper calls that went before.
  Lower = current;
  ProcessLower();
  Evaluate();
}

void tCasterGain::DrawArms(tGainView view, double multiple, bool metric, platform::Canvas& canvas) const {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.pen = {platform::colors::Black, 1};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, w, h});
  const bool rear = view == tGainView::Kingpin;
  // The box of all these points sets the centre and spans of the view. It takes in the limit
  // positions and the tire as well as the current arms, so the picture does not change scale as
  // the lower arm moves between its limits.
  t3Dpoint lo = A, hi = A;
  std::vector<t3Dpoint> box{C, D, F, N, LowerBJ, LowerBJMin, LowerBJMax, UpperBJ, UpperBJStart, UpperBJEnd,
                            {N.X, N.Y, N.Z + TireDiameter, 0}, {N.X + TireDiameter / 2, N.Y, N.Z, 0},
                            {N.X - TireDiameter / 2, N.Y, N.Z, 0}};
  if (rear) box.push_back({N.X, N.Y + TireWidth * 2.0 / 3.0, N.Z, 0});
  for (const t3Dpoint& p : box) {
    lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z), 0};
    hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z), 0};
  }
  tDrawingUnit d;
  d.Init(metric);
  d.TextHeight = canvas.TextHeight("X");
  tViewLayout layout;
  layout.X0 = (lo.X + hi.X) / 2, layout.Y0 = (lo.Y + hi.Y) / 2, layout.Z0 = (lo.Z + hi.Z) / 2;
  layout.ScalePercent = multiple;
  layout.Area = {0, 0, w, h};
  if (rear) {
    layout.Caption = "Rear View", layout.SpanWidth = hi.Y - lo.Y, layout.SpanHeight = hi.Z - lo.Z;
    d.SetRearScales(layout, canvas);
    tTireOutline tire;
    tire.Contact = N, tire.Diameter = TireDiameter, tire.Width = TireWidth, tire.Angle = Camber;
    d.DrawRearTire(tire, canvas);
  } else {
    layout.Caption = "Side View", layout.SpanWidth = hi.X - lo.X, layout.SpanHeight = hi.Z - lo.Z;
    d.SetSideScales(layout, canvas);
    d.DrawSideTire(canvas, H.X, H.Y, H.Z, TireDiameter / 2.0);
  }
  const platform::Color red{255, 0, 0}, blue{0, 0, 255}, fuchsia{255, 0, 255}, navy{0, 0, 128};
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b, platform::Color colour, int width,
                        platform::PenStyle style = platform::PenStyle::Solid) {
    canvas.pen = {colour, width, style};
    d.DrawLine3D(a, b, canvas);
  };
  line(A, B, red, 1), line(C, B, blue, 1), line(D, E, red, 1), line(F, E, blue, 1);
  for (const t3Dpoint& bj : {LowerBJMin, LowerBJMax}) line(A, bj, red, 1, platform::PenStyle::Dot), line(C, bj, blue, 1, platform::PenStyle::Dot);
  for (const t3Dpoint& bj : {UpperBJStart, UpperBJEnd}) line(D, bj, red, 1, platform::PenStyle::Dot), line(F, bj, blue, 1, platform::PenStyle::Dot);
  line(A, LowerBJ, red, 3), line(C, LowerBJ, blue, 3), line(D, UpperBJ, red, 3), line(F, UpperBJ, blue, 3);
  line(LowerBJ, UpperBJ, fuchsia, 3);
  // Stops one short of the last step because each segment also reads step i + 1. When both bounds
  // round to the same angle no path is drawn.
  for (int i = SweepFirst(); i < SweepLast(); ++i) {
    line(Step(i).Lower, Step(i + 1).Lower, navy, 1);
    line(Step(i).Upper, Step(i + 1).Upper, navy, 1);
  }
  canvas.pen = {platform::colors::Black, 1};
}

void tCasterGain::DrawPlot(tGainView view, bool metric, platform::Canvas& canvas) const {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.pen = {platform::colors::Black, 1};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, w, h});
  const bool caster = view == tGainView::Caster;
  const int first = SweepFirst(), last = SweepLast();
  // The horizontal axis is the negated lower angle.
  const double left = -(last + 2.0), right = -(first + 2.0);
  // The axis is as long as last minus first: the starting range of -30 to 30 spans 60 and gets a
  // step of 10, a range above 70 gets 20.
  const double xStep = right - left > 70.0 ? 20.0 : 10.0;
  // The tick limits are rounded to a whole step and pushed one step further out. With left at -32
  // and a step of 10, -3.2 rounds to -3 and the ticks begin at -40.
  tDataAxis x{left, right, (RoundHalfEven(left / xStep) - 1) * xStep, (RoundHalfEven(right / xStep) + 1) * xStep, xStep};
  const double mn = caster ? CasterMin : KingpinMin, mx = caster ? CasterMax : KingpinMax;
  double bottom = mn - 1.0, top = mx + 1.0;
  if (bottom < -45.0) bottom = mn - 5.0;
  if (top > 45.0) top = mx + 5.0;
  const double span = top - bottom;
  // Extremes of 2 and 6 degrees give an axis from 1 to 7, a span of 6 and so a step of 1.
  const double yStep = span > 350.0 ? 100.0 : span > 70.0 ? 20.0 : span > 35.0 ? 10.0 : span > 7.0 ? 2.0 : 1.0;
  tDataAxis y{bottom, top, (RoundHalfEven(bottom / yStep) - 1) * yStep, (RoundHalfEven(top / yStep) + 1) * yStep, yStep};
  tDrawingUnit d;
  d.Init(metric);
  d.TextHeight = canvas.TextHeight("X");
  d.SetDataScales(1, caster ? "Caster angle" : "Kingpin angle", TicksInsideBox(x, w, canvas), y, y, "Plot2", y, "Plot3", 1,
                  caster ? "Csater angle" : "Kingpin angle", w, h, canvas);
  canvas.pen = {platform::colors::Black, 3};
  for (int i = first; i < last; ++i) {
    const tStep &a = Step(i), &b = Step(i + 1);
    // A segment needs both ends valid, so the curve breaks at angles without a valid step instead
    // of bridging them.
    if (a.Valid && b.Valid) d.DrawPanelLine(1, canvas, -i, caster ? a.Caster : a.Kingpin, -(i + 1), caster ? b.Caster : b.Kingpin);
  }
  canvas.pen = {platform::colors::Black, 1};
  // Without a solution Caster and Kingpin still hold an earlier position's values, so neither the
  // marker nor the numbers are shown.
  if (Solved) {
    canvas.pen = {platform::Color{255, 0, 0}, 1};
    d.DrawPanelMarker(1, canvas, -Lower, caster ? Caster : Kingpin);
    canvas.pen = {platform::colors::Black, 1};
    ValueRow(canvas, 1, "Lower  " + RealToTrimmedText10(Lower));
    ValueRow(canvas, 2, (caster ? "Caster " : "Kingpin ") + RealToTrimmedText10(caster ? Caster : Kingpin));
  } else {
    ValueRow(canvas, 1, "No soultion");
  }
}
