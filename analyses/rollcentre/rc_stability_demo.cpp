// The stability demonstration: the ride run, the rows the slider chooses and the picture.

#include "analyses/rollcentre/rc_stability_demo.h"

#include <algorithm>
#include <cmath>

#include "analyses/rollcentre/rc_vector.h"
#include "core/data_array.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/text_routines.h"
#include "platform/messages.h"

namespace {

// Element numbers within one results row, as Value() takes them. Ride, roll and steer are common
// to the row; camber and FAP come as right/left pairs, so code for one side must pick the matching
// number.
constexpr int kRide = 0, kRoll = 1, kSteer = 2, kCamberRight = 3, kCamberLeft = 4, kFapRight = 73, kFapLeft = 74;
// One tolerance does two jobs in FindRideRun: roll and steer within it count as none, and a ride
// within it marks the zero-ride row.
constexpr double kPure = 0.001;
using rc_colors::Aqua;
using rc_colors::Red;

// Negating Y for the left puts both sides on one lateral axis with right positive, which the track
// width and the line crossing rely on.
t3Dpoint Design(const TSuspensionGeometryRecord& g, int n, bool left) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  return {p.X, left ? -p.Y : p.Y, p.Z, 0};
}

// The picture holds the chassis still and moves the wheels, so a positive ride takes a wheel point
// down by that amount.
t3Dpoint Lowered(const t3Dpoint& p, double ride) { return {p.X, p.Y, p.Z - ride, p.ID}; }

}  // namespace

// Rows run up to and including Run.LastRow, so that field must be set before anything is read. A
// row outside it, or a record without results, reads as 0.0, which a caller cannot tell from a
// stored zero.
double tStabilityDemo::Value(int row, int element) const {
  if (Record == nullptr || !Record->tResults || row < 0 || row > Run.LastRow) return 0.0;
  return Record->tResults->GetVectorValue(row, element);
}

// Only the address of the record is kept and later slider moves read its results again, so the
// record must outlive the use of this object.
bool tStabilityDemo::FindRideRun(const TSuspensionGeometryRecord& g) {
  Record = &g;
  for (const bool left : {false, true}) {
    tCorner& c = Corner[left ? 1 : 0];
    const int twin = left ? 100 : 0;
    c.A = Design(g, 1 + twin, left), c.B = Design(g, 2 + twin, left);
    c.D = Design(g, 4 + twin, left), c.E = Design(g, 5 + twin, left);
    c.Contact = Design(g, 13 + twin, left);
    c.Diameter = left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded;
    c.RimWidth = left ? g.Rim_Width_Unload : g.Rim_Width_Loaded;
  }
  CG = Design(g, 199, false);
  Metric = g.Metric_Units;
  drawing_.Init(Metric);
  Run = {};
  // Without results this is -1, so the search below visits no row and Value() gives 0.0
  // throughout.
  Run.LastRow = g.tResults ? g.tResults->GetNumberPoints() : -1;
  // The default length of 3 would stop the search before its first pass.
  Run.Length = -1;
  // The run is searched back from the last row; up to five rows at the end (a keyboard
  // position after the sweep) may be passed over.
  for (int k = 0; k <= 5 && Run.Length < 3; ++k) {
    // Each try starts afresh but carries LastRow over, because the whole of Run is replaced below
    // and Value() checks against it.
    tRideRun r;
    r.LastRow = Run.LastRow;
    int counted = 0;
    bool walkFalling = false;
    for (int j = Run.LastRow - k; j >= 0; --j) {
      // Rows with roll or steer are passed over without ending the run, so they may lie between
      // its ends.
      if (std::fabs(Value(j, kRoll)) > kPure || std::fabs(Value(j, kSteer)) > kPure) continue;
      const double ride = Value(j, kRide);
      if (counted == 0) {
        r.MinimumRide = r.MaximumRide = ride;
        r.MinimumPoint = r.MaximumPoint = j;
      } else if (counted == 1) {
        // The second pure row fixes the direction of the walk. With rides -2, -1, 0, 1, 2 in rows
        // 0 to 4, row 4 gives 2 and row 3 gives 1, so the walk is falling and the minimum moves on
        // to row 0.
        walkFalling = ride < r.MinimumRide;
        (walkFalling ? r.MinimumRide : r.MaximumRide) = ride;
        (walkFalling ? r.MinimumPoint : r.MaximumPoint) = j;
      } else if (walkFalling ? ride < r.MinimumRide : ride > r.MaximumRide) {
        (walkFalling ? r.MinimumRide : r.MaximumRide) = ride;
        (walkFalling ? r.MinimumPoint : r.MaximumPoint) = j;
      } else {
        // A ride that repeats or turns back ends the run and is not counted. If a row 5 at ride 0
        // follows that sweep, the first try goes 0, 2 and stops at 1 with length 1; the next try
        // starts at row 4 and finds the whole sweep.
        break;
      }
      ++counted;
      // Where several rows are this near zero, the earliest stored one stands, as the walk goes
      // backwards. With none, ZeroPoint stays 0.
      if (std::fabs(ride) <= kPure) r.ZeroPoint = j;
    }
    // This is the distance between the end rows, not their count: rows 0 to 4 give 4, and a valid
    // run needs its ends at least three rows apart.
    r.Length = std::abs(r.MaximumPoint - r.MinimumPoint);
    Run = r;
  }
  Run.Valid = Run.Length >= 3;
  if (!Run.Valid) {
    // The slider keeps a span of 3 even without a run; Valid is what tells the two cases apart.
    Run.Length = 3;
    ShowRideRunMissing();
  }
  // FapAtZero must be filled before ComputeSides, which measures each side's change from it.
  const int rows[] = {Run.MinimumPoint, Run.ZeroPoint, Run.MaximumPoint};
  double* heights[] = {FapAtMinimum, FapAtZero, FapAtMaximum};
  for (int k = 0; k < 3; ++k) {
    heights[k][0] = Value(rows[k], kFapRight);
    heights[k][1] = Value(rows[k], kFapLeft);
  }
  RightPoint = LeftPoint = Run.ZeroPoint;
  ComputeSides();
  return Run.Valid;
}

void tStabilityDemo::ShowRideRunMissing() const {
  platform::ShowMessage(
      platform::Lines({"To properly use this form you must make a Ride Iteration run before",
                       "going to this form. This has not been done and you can not use the slider.",
                       "Minimum value " + std::to_string(Run.MinimumPoint) + ResultText10(Run.MinimumRide),
                       "Maximum value " + std::to_string(Run.MaximumPoint) + ResultText10(Run.MaximumRide)}));
}

std::string tStabilityDemo::MinimumText() const {
  return "Minimum at " + std::to_string(Run.MinimumPoint) + ResultText10(Run.MinimumRide);
}
std::string tStabilityDemo::MaximumText() const {
  return "Maximum at " + std::to_string(Run.MaximumPoint) + ResultText10(Run.MaximumRide);
}
// The first column is the stored FAP height, the second the same height with the ride taken off:
// 3.2 at ride 1.5 gives 3.2 and 1.7. The zero-ride row shows its FAP twice, so a tiny leftover
// ride does not appear.
std::string tStabilityDemo::FapText(bool right, int row) const {
  const double fap = Value(row, right ? kFapRight : kFapLeft);
  return ResultText10(fap) + ResultText10(row == Run.ZeroPoint ? fap : fap - Value(row, kRide));
}

void tStabilityDemo::ChoosePoints(int position) {
  // The slider runs down the run from its last row, whichever way the run was stored.
  const int moving = Run.LastRunRow() - position, zero = Run.ZeroPoint;
  switch (Option) {
    case tStabilityOption::Ride: RightPoint = LeftPoint = moving; break;
    case tStabilityOption::Right: RightPoint = moving, LeftPoint = zero; break;
    case tStabilityOption::Left: RightPoint = zero, LeftPoint = moving; break;
    case tStabilityOption::Roll:
      RightPoint = moving;
      // Roll mirrors the moving row about the zero row, counting rows and not ride: with zero at
      // 2, a right row of 3 gives a left row of 1. On an uneven run the mirror can fall outside,
      // so with rows 0 to 6 a right row of 6 would give -2 and is held at 0.
      LeftPoint = std::clamp(zero - (moving - zero), Run.FirstRow(), Run.LastRunRow());
      break;
  }
  ComputeSides();
}

void tStabilityDemo::ComputeSides() {
  const auto inRun = [this](int row) { return row >= Run.FirstRow() && row <= Run.LastRunRow(); };
  // Both rows must lie in a valid run; one outside leaves both sides at zero, as the loop resets
  // each side before it checks.
  PointsValid = Run.Valid && inRun(RightPoint) && inRun(LeftPoint);
  for (const bool right : {true, false}) {
    tStabilitySide& s = Side[right ? 0 : 1];
    s = {};
    if (!PointsValid) continue;
    const int row = right ? RightPoint : LeftPoint;
    s.Ride = Value(row, kRide);
    s.Camber = Value(row, right ? kCamberRight : kCamberLeft);
    s.Fap = Value(row, right ? kFapRight : kFapLeft);
    // Ride lifts the CG while the stored FAP height already belongs to that ride. With CG 12, ride
    // 1 and FAP 3 the arm is 10.
    s.MomentArm = CG.Z + s.Ride - s.Fap;
    // The CG height cancels out of the difference. If the FAP at zero ride was 2.5, the arm there
    // was 9.5, and 1 + 2.5 - 3 gives the change of 0.5.
    s.Change = s.Ride + FapAtZero[right ? 0 : 1] - s.Fap;
    s.ChangeText = (s.Change >= 0.0 ? "+" : "") + RealToTrimmedText10(s.Change);
  }
  // Each lowered contact through its FAP on the centreline: where they cross.
  const auto line = [this](int k) {
    const t3Dpoint c = Lowered(Corner[k].Contact, Side[k].Ride);
    // The FAP has the ride taken off to match the lowered contact; otherwise the two ends of the
    // line would be in different frames.
    return std::pair{c, t3Dpoint{CG.X, CG.Y, Side[k].Fap - Side[k].Ride, 0}};
  };
  const auto [cr, fr] = line(0);
  const auto [cl, fl] = line(1);
  // With invalid points the intersection is not tried and KinematicY and KinematicZ keep their
  // earlier values, so read them only when KinematicFound is true.
  KinematicFound = PointsValid && GeoMath::IntersectTwoLines(cr.Y, cr.Z, fr.Y, fr.Z, cl.Y, cl.Z, fl.Y, fl.Z, false, "",
                                                             KinematicY, KinematicZ);
}

// Draws what ComputeSides last left in Side and the kinematic fields and computes none of it
// again, so the rows must be chosen first.
void tStabilityDemo::DrawStabilityPlot(platform::Canvas& canvas, int width, int height) {
  canvas.pen = {};
  canvas.brush = {};
  canvas.Rectangle({0, 0, width, height});
  const int h = canvas.TextHeight("X") + 4, w = canvas.TextWidth("Right Wheel");
  const tCorner &R = Corner[0], &L = Corner[1];
  tViewLayout layout;
  layout.Caption = "RC Stability";
  layout.ScalePercent = Scale;
  layout.X0 = CG.X, layout.Y0 = CG.Y;
  layout.Z0 = R.Diameter / 2.0;
  layout.SpanHeight = (R.Diameter + L.Diameter) / 2.0;
  // The left contact's Y is negative, so the difference is the full track; the rim widths add room
  // for the tyres. Contacts at 30 and -30 with rims of 8 span 76.
  layout.SpanWidth = R.Contact.Y - L.Contact.Y + R.RimWidth + L.RimWidth;
  layout.Area = {0, 0, width, height};
  // The scales must be set before the first tyre or pixel conversion, since every later position
  // goes through drawing_.
  drawing_.SetRearScales(layout, canvas);
  const tStabilitySide &sr = Side[0], &sl = Side[1];
  drawing_.DrawRearTire({Lowered(R.Contact, sr.Ride), sr.Camber, R.Diameter, R.RimWidth}, canvas);
  drawing_.DrawRearTire({Lowered(L.Contact, sl.Ride), -sl.Camber, L.Diameter, L.RimWidth}, canvas);
  const auto pixel = [this](const t3Dpoint& p) { return drawing_.GetRearPoints(p.X, p.Y, p.Z).Pixel; };
  // The chassis and the arms, the outer joints lowered by each side's ride.
  canvas.brush = {Aqua};
  // The corners go round the outline, down one side's order and back up the other's; listing D, A,
  // D, A would make the edges cross.
  const platform::CanvasPoint chassis[] = {pixel(R.D), pixel(R.A), pixel(L.A), pixel(L.D)};
  canvas.Polygon(chassis);
  canvas.brush = {};
  canvas.pen = {platform::colors::Black, 3};
  const auto segment = [&canvas, &pixel](const t3Dpoint& a, const t3Dpoint& b) {
    const platform::CanvasPoint p = pixel(a), q = pixel(b);
    canvas.MoveTo(p.x, p.y);
    canvas.LineTo(q.x, q.y);
  };
  for (int k = 0; k < 2; ++k) {
    segment(Corner[k].D, Lowered(Corner[k].E, Side[k].Ride));
    segment(Corner[k].A, Lowered(Corner[k].B, Side[k].Ride));
  }
  canvas.pen = {};
  drawing_.DrawPoint(canvas, CG.X, CG.Y, CG.Z);
  // These marks stay put as the slider moves, showing where each FAP began; at zero ride there is
  // no ride to take off.
  for (int k = 0; k < 2; ++k) drawing_.DrawPoint(canvas, CG.X, CG.Y, FapAtZero[k]);
  // The ground, each contact-to-FAP line and the kinematic roll centre where they cross.
  canvas.pen = {platform::colors::Black, 2};
  const t3Dpoint cr = Lowered(R.Contact, sr.Ride), cl = Lowered(L.Contact, sl.Ride);
  const t3Dpoint fr{CG.X, CG.Y, sr.Fap - sr.Ride, 0}, fl{CG.X, CG.Y, sl.Fap - sl.Ride, 0};
  segment(cr, cl);
  segment(cr, fr);
  segment(cl, fl);
  if (KinematicFound) {
    const t3Dpoint rc{CG.X, KinematicY, KinematicZ, 0};
    canvas.pen = {};
    segment(cr, rc);
    segment(cl, rc);
    canvas.pen = {platform::colors::Black, 3};
    drawing_.DrawPoint(canvas, rc.X, rc.Y, rc.Z);
  }
  // The FAPs boxed in red, with the CG's lever above them.
  const double s = Metric ? 25.0 : 1.0;
  canvas.pen = {Red, 1};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Clear};
  // Takes corners in model units. Sorting the pixels makes the result independent of which way the
  // axes run on screen, and the added 1 keeps a tiny box from vanishing.
  const auto box = [&](double y0, double z0, double y1, double z1) {
    const platform::CanvasPoint a = pixel({CG.X, y0, z0, 0}), b = pixel({CG.X, y1, z1, 0});
    canvas.Rectangle({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1});
  };
  for (const double fap : {fr.Z, fl.Z}) box(CG.Y - s / 3.0, fap - s / 3.0, CG.Y + s / 3.0, fap + s / 3.0);
  // The outer box reaches one mark size beyond the higher and the lower FAP, and the lever's
  // uprights start from its top.
  const double top = std::max(fr.Z, fl.Z) + s, bottom = std::min(fr.Z, fl.Z) - s;
  box(CG.Y - s, bottom, CG.Y + s, top);
  segment({CG.X, CG.Y + s / 2.0, top, 0}, {CG.X, CG.Y + s / 2.0, CG.Z, 0});
  segment({CG.X, CG.Y - s / 2.0, top, 0}, {CG.X, CG.Y - s / 2.0, CG.Z, 0});
  segment({CG.X, CG.Y + s / 2.0, CG.Z, 0}, {CG.X, CG.Y - s / 2.0, CG.Z, 0});
  // The change in moment arm as bars.
  canvas.brush = {};
  const int y0 = height / 4;
  // The 60 is in pixels, so this offset from the lever does not change with the drawing scale.
  const int x1 = pixel({CG.X, CG.Y + s / 2.0, CG.Z, 0}).x + 60, x2 = pixel({CG.X, CG.Y - s / 2.0, CG.Z, 0}).x - 60;
  canvas.pen = {platform::colors::Black, 3};
  canvas.MoveTo(std::min(x1, x2), y0);
  canvas.LineTo(std::max(x1, x2), y0);
  const double range = Run.MaximumRide - Run.MinimumRide;
  // The whole ride range maps to BarScale times the baseline's depth. At height 400 the baseline
  // is at 100, so a range of 6 and a BarScale of 3 give 50 pixels per unit, and a change of 0.5 is
  // a bar of 25. A zero range skips the division.
  const double factor = range > 0.0 ? y0 * BarScale / range : y0 * BarScale;
  canvas.pen = {Red, 1};
  canvas.brush = {Red};
  const int barWidth = 50;
  int highest = y0 - h;  // the top of the bars and their values
  for (int k = 0; k < 2; ++k) {
    // Pixel rows grow downwards, so a positive change is subtracted to make the bar rise.
    const int end = y0 - RoundPixel(factor * Side[k].Change);
    const int from = k == 0 ? std::min(x1, x2) : std::max(x1, x2) - barWidth;
    canvas.Rectangle({from, std::min(y0, end), from + barWidth, std::max(y0, end) + 1});
    // The value sits beyond the bar's free end: above a rising bar, below a falling one.
    const int valueRow = Side[k].Change >= 0.0 ? end - h : end + 2;
    canvas.TextOut(from, valueRow, Side[k].ChangeText);
    highest = std::min({highest, valueRow, end});
  }
  // The caption between the bars, on the line, where it fits between them and their
  // values; above them otherwise.
  const std::string caption[] = {"Change in", "Moment Arm"};
  const int captionWidth = std::max(canvas.TextWidth(caption[0]), canvas.TextWidth(caption[1]));
  const int gap = canvas.TextWidth(" ");
  int barValuesWidth = 0;
  for (const tStabilitySide& side : Side) barValuesWidth = std::max(barValuesWidth, canvas.TextWidth(side.ChangeText));
  // A value text wider than its bar pushes the caption's left limit further in.
  const int betweenLeft = std::min(x1, x2) + std::max(barWidth, barValuesWidth) + gap,
            betweenRight = std::max(x1, x2) - barWidth - gap;
  canvas.brush = {};
  if (betweenRight - betweenLeft >= captionWidth) {
    // The caption prefers 70 pixels in from the line's left end, moves back if it would reach the
    // right bar, and never starts before the left limit.
    const int x = std::max(betweenLeft, std::min(std::min(x1, x2) + 70, betweenRight - captionWidth));
    canvas.TextOut(x, y0 - h, caption[0]);
    canvas.TextOut(x, y0, caption[1]);
  } else {
    // Two text rows above the highest bar or value, but held at the top edge when the bars reach
    // that far.
    const int x = (x1 + x2 - captionWidth) / 2, y = std::max(0, highest - 2 * h);
    canvas.TextOut(x, y, caption[0]);
    canvas.TextOut(x, y + h, caption[1]);
  }
  // The texts.
  canvas.brush = {platform::colors::White, platform::BrushStyle::Clear};
  // Travel within 0.01 of zero shows a blank instead of an arrow.
  const auto arrow = [](double ride) { return ride > 0.01 ? "\u2191" : ride < -0.01 ? "\u2193" : " "; };
  const auto wheel = [&](int x, const char* name, const tStabilitySide& side) {
    canvas.TextOut(x, 2 * h, name);
    canvas.TextOut(x, 3 * h, "Travel");
    canvas.TextOut(x, 4 * h, RealToTrimmedText10(side.Ride) + arrow(side.Ride));
  };
  wheel(w / 2, "Left Wheel", sl);
  // Starting one and a half label widths from the edge leaves half a width free on the right,
  // matching the left margin.
  wheel(width - 3 * w / 2, "Right Wheel", sr);
  const int yText = height - 3 * h;
  canvas.TextOut(w / 2, yText, "Left FAP");
  canvas.TextOut(w / 2, yText + h, RealToTrimmedText10(sl.Fap));
  canvas.TextOut(2 * w, yText, "Left Moment");
  canvas.TextOut(2 * w, yText + h, RealToTrimmedText10(sl.MomentArm) + "  " + sl.ChangeText);
  canvas.TextOut(width - 3 * w / 2, yText, "Right FAP");
  canvas.TextOut(width - 3 * w / 2, yText + h, RealToTrimmedText10(sr.Fap));
  canvas.TextOut(width - 3 * w, yText, "Right Moment");
  canvas.TextOut(width - 3 * w, yText + h, RealToTrimmedText10(sr.MomentArm) + "  " + sr.ChangeText);
  if (KinematicFound) {
    // An offset that would round to zero at three decimals names no side.
    const std::string side = KinematicY >= 0.0005 ? " right" : KinematicY <= -0.0005 ? " left" : "";
    const std::string lines[] = {"Kinematic", "Roll Center", RealToTrimmedText10(KinematicY) + side};
    for (int k = 0; k < 3; ++k) canvas.TextOut((width - canvas.TextWidth(lines[k])) / 2, yText + (k - 1) * h, lines[k]);
  }
  // Shown only when a run exists but a chosen row lies outside it; a missing run has already been
  // reported by FindRideRun.
  if (Run.Valid && !PointsValid) {
    const std::string lines[] = {
        "Valid_Point is FALSE", "nCurrentR " + std::to_string(RightPoint), "nCurrentL " + std::to_string(LeftPoint),
        "nMinimum  " + std::to_string(Run.MinimumPoint), "nMaximum  " + std::to_string(Run.MaximumPoint)};
    for (int k = 0; k < 5; ++k) canvas.TextOut(w / 2, 6 * h + k * h, lines[k]);
  }
}
