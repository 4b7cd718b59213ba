/*
 * Draws a setup session on a canvas split into four panels: plan view top left, rear view bottom
 * left, side view bottom right and in-plane arm dimensions top right. Draw first has
 * SetupPlotScale fill the session's plot box, since the line helpers divide by that scale. It then
 * paints labels, original arms, move arrows, arcs and the solved corner in turn, later strokes
 * lying over earlier ones. Line maps one segment into three panels at once, and SolvedLine mirrors
 * side 2 before calling it. Pen and font settings are shared state on the canvas, so the methods
 * set and restore them as they go.
 */
#include "analyses/setup/setup_plots.h"

#include <algorithm>
#include <cmath>

#include "analyses/setup/setup_session.h"
#include "core/fitted_texts.h"
#include "core/formatting.h"

namespace {

using platform::Canvas;
using platform::Color;

constexpr Color kTeal{0, 128, 128}, kGreen{0, 128, 0}, kPurple{128, 0, 128}, kRed{255, 0, 0};
constexpr Color kMaroon{128, 0, 0}, kYellow{255, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3, and mirrored offsets land
// symmetrically about a panel's centre.
int Round(double v) { return static_cast<int>(std::lround(v)); }

// One drawing of the session on one canvas: its size, scale and side sign.
class tSetupPlotter {
public:
  tSetupPlotter(tSetupSession& session, Canvas& canvas)
      : s_(session), c_(canvas), W_(canvas.Width()), H_(canvas.Height()), w2_(W_ / 2), h2_(H_ / 2),
        sign_(session.Side == 2 ? -1.0 : 1.0) {}

  void Draw();

private:
  // The three main views of a segment, in the current pen.
  void Line(const t3Dpoint& p1, const t3Dpoint& p2, Color color);
  // The points are taken by value, so flipping Y leaves the caller's points alone.
  void MirroredLine(t3Dpoint p1, t3Dpoint p2, Color color) {
    p1.Y = -p1.Y, p2.Y = -p2.Y;
    Line(p1, p2, color);
  }
  // Solved points are in vehicle axes: the left side is drawn in its stored mirror frame.
  void SolvedLine(const t3Dpoint& p1, const t3Dpoint& p2, Color color) {
    if (s_.Side == 2)
      MirroredLine(p1, p2, color);
    else
      Line(p1, p2, color);
  }
  void InPlaneLine(const t3Dpoint& p1, const t3Dpoint& p2, int offset);
  void Triangle(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c, Color color) {
    Line(a, b, color), Line(b, c, color), Line(c, a, color);
  }
  void DeltaArrow(const t3Dpoint& p, const t3Dpoint& d, Color color);
  void StrutCross(const t3Dpoint& e);
  void InPlaneDimensions(const t3Dpoint& j, const t3Dpoint& m1, const t3Dpoint& m2, int row, Color color, bool upper);
  void BallJointArc(bool upper, bool solved);
  void TireCircles();
  void Labels(int th);
  void Arms(int th);
  void Deltas();
  void SolvedArms();
  // The solve supplies only Y and Z for an instant centre; X is taken from the tire contact so
  // that the point can be drawn in all three views.
  t3Dpoint InstantCentre(double y, double z) const { return {s_.ContactX, y, z, 0}; }

  tSetupSession& s_;
  Canvas& c_;
  int W_, H_, w2_, h2_;
  double sign_;
  // File units per pixel. Draw sets it before any helper divides by it.
  double scale_ = 1.0;
};

// Maps the middle of the plot box to the centre of each panel. On an 800 x 600 canvas that is
// (200,150) in plan, (200,450) in the rear view and (600,450) in the side view. At scale 0.1 a
// point 5 units beyond Yc lies 50 pixels to the right, or to the left for side 2. The colour stays
// in the pen afterwards.
void tSetupPlotter::Line(const t3Dpoint& p1, const t3Dpoint& p2, Color color) {
  const tSetupPlotBox& b = s_.PlotBox;
  c_.pen.color = color;
  const auto col = [&](const t3Dpoint& p) { return Round((p.Y - b.Yc) * sign_ / scale_) + w2_ / 2; };
  const auto planRow = [&](const t3Dpoint& p) { return Round((p.X - b.Xc) / scale_) + h2_ / 2; };
  // Pixel rows grow downward while Z grows upward, hence the minus.
  const auto rearRow = [&](const t3Dpoint& p) { return Round(-(p.Z - b.Zc) / scale_) + (3 * h2_) / 2; };
  // X grows rearward, so the minus puts the front of the car on the right; sign_ turns that round
  // for side 2, and Labels swaps its captions to match.
  const auto sideCol = [&](const t3Dpoint& p) { return Round(-(p.X - b.Xc) * sign_ / scale_) + (3 * w2_) / 2; };
  c_.MoveTo(col(p1), planRow(p1)), c_.LineTo(col(p2), planRow(p2));
  c_.MoveTo(col(p1), rearRow(p1)), c_.LineTo(col(p2), rearRow(p2));
  c_.MoveTo(sideCol(p1), rearRow(p1)), c_.LineTo(sideCol(p2), rearRow(p2));
}

// Draws in the top right panel alone, with the pen colour the caller has set. The offset in pixels
// places the lower arm left of the panel's centre and the upper arm right of it.
void tSetupPlotter::InPlaneLine(const t3Dpoint& p1, const t3Dpoint& p2, int offset) {
  const tSetupPlotBox& b = s_.PlotBox;
  const auto col = [&](const t3Dpoint& p) { return Round((p.Y - b.Yc) * sign_ / scale_) + (3 * w2_) / 2 + offset; };
  const auto row = [&](const t3Dpoint& p) { return Round(p.X / scale_) + h2_ / 2; };
  c_.MoveTo(col(p1), row(p1)), c_.LineTo(col(p2), row(p2));
}

void tSetupPlotter::DeltaArrow(const t3Dpoint& p, const t3Dpoint& d, Color color) {
  // A mount is skipped only when all three changes are within 0.001; one larger axis is enough for
  // an arrow.
  if (std::fabs(d.X) <= 0.001 && std::fabs(d.Y) <= 0.001 && std::fabs(d.Z) <= 0.001) return;
  // The thick stroke shows the move at true size, the thin one at ten times that. At scale 0.1 a
  // shim of 0.1 is 1 pixel long thick and 10 pixels thin, so small moves can still be seen.
  c_.pen.width = 3;
  Line(p, {p.X + d.X, p.Y + d.Y, p.Z + d.Z, 0}, color);
  c_.pen.width = 1;
  Line(p, {p.X + 10 * d.X, p.Y + 10 * d.Y, p.Z + 10 * d.Z, 0}, color);
}

void tSetupPlotter::StrutCross(const t3Dpoint& e) {
  // Half the cross's size in file units, so it depends on the file's unit system and grows with
  // the magnification.
  const double a = s_.Record.Metric_Units ? 25.0 : 1.0;
  Line({e.X - a, e.Y, e.Z, 0}, {e.X + a, e.Y, e.Z, 0}, kPurple);
  Line({e.X, e.Y - a, e.Z, 0}, {e.X, e.Y + a, e.Z, 0}, kPurple);
}

void tSetupPlotter::InPlaneDimensions(const t3Dpoint& j, const t3Dpoint& m1, const t3Dpoint& m2, int row, Color color,
                                      bool upper) {
  // Drops a perpendicular from the ball joint j onto the line through the mounts; t is the foot's
  // share of the way from m2 to m1. For m1 (0,0,0), m2 (10,0,0) and j (4,12,0), t is 60 / 100 =
  // 0.6 and the foot (4,0,0), which gives perp 12, fore 4 and rear 6. Coincident mounts give t =
  // 0, so the foot is m2 and rear is 0.
  const t3Dpoint base{m1.X - m2.X, m1.Y - m2.Y, m1.Z - m2.Z, 0};
  const double square = base.X * base.X + base.Y * base.Y + base.Z * base.Z;
  const double t =
      square <= 0.001 ? 0.0 : (base.X * (j.X - m2.X) + base.Y * (j.Y - m2.Y) + base.Z * (j.Z - m2.Z)) / square;
  const t3Dpoint foot{t * m1.X + (1 - t) * m2.X, t * m1.Y + (1 - t) * m2.Y, t * m1.Z + (1 - t) * m2.Z, 0};
  const auto length = [](const t3Dpoint& a, const t3Dpoint& b) {
    return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
  };
  const double perp = length(j, foot), fore = length(m1, foot), rear = length(m2, foot);
  const int th = c_.TextHeight("X");
  // The upper arm's figures start far enough from the right edge for the sample text to fit; the
  // lower arm's begin at the panel's left edge.
  const int column = upper ? w2_ + 2 + (w2_ - c_.TextWidth("Name__0123456789") - 4) : w2_ + 2;
  c_.font.color = color;
  c_.TextOut(column, row, RealToText10(perp) + " perp");
  c_.TextOut(column, row + th, RealToText10(fore) + " fore");
  c_.TextOut(column, row + 2 * th, RealToText10(rear) + " rear");
  c_.font.color = kBlack;
  c_.pen.color = color;
  const int offset = upper ? w2_ / 4 : -(w2_ / 4);
  // Lays the arm flat: the base runs parallel to X at distance perp from the joint, with fore and
  // rear measured off on either side of the foot. The triangle thus shows lengths in the arm's own
  // plane, not the arm's position in the car.
  const t3Dpoint q1{j.X, j.Y - perp, j.Z, 0}, q2{j.X - fore, j.Y - perp, j.Z, 0}, q3{j.X + rear, j.Y - perp, j.Z, 0};
  InPlaneLine(j, q1, offset), InPlaneLine(j, q2, offset), InPlaneLine(j, q3, offset), InPlaneLine(q2, q3, offset);
  // Unlike the flat triangle, this puts the real perpendicular into the three main views.
  Line(j, foot, kMaroon);
}

// Samples the arc at 0, 0.5 and so on up to 5, then again from 0 down to -5. Both halves start at
// zero, so they join there. SolveForArc leaves its result in Solve.ArcPoint, which the next call
// overwrites, so each point is copied before going on.
void tSetupPlotter::BallJointArc(bool upper, bool solved) {
  for (double direction : {0.5, -0.5}) {
    bool first = true;
    t3Dpoint previous;
    for (int k = 0; k <= 10; ++k) {
      s_.Solve.SolveForArc(upper, solved, false, direction * k);
      const t3Dpoint p = s_.Solve.ArcPoint;
      if (!first) SolvedLine(previous, p, kPurple);
      previous = p;
      first = false;
    }
  }
}

void tSetupPlotter::TireCircles() {
  // The tire part is touched only once the parts are built and the solve has succeeded.
  if (!s_.Solve.PartsBuilt() || !s_.Solve.Solved) return;
  const t3Dpart& tire = s_.Solve.TirePart();
  const auto point = [&](int n) {
    t3Dpoint p;
    tire.GetPointLocation3(n, p);
    return p;
  };
  // Joins consecutive points, one segment fewer than there are points, and adds no closing segment
  // of its own.
  const auto circle = [&](int first, Color color) {
    for (int k = 0; k < tSetupSolve::kTireCirclePoints - 1; ++k) Line(point(first + k), point(first + k + 1), color);
  };
  circle(3, kBlue);
  circle(28, kGreen);
  circle(53, kGreen);
  circle(78, kPurple);
  // The two green circles start 25 points apart, so k and k + 25 are matching points on them; four
  // such pairs are joined across the tire.
  for (int k : {28, 34, 40, 46}) Line(point(k), point(k + 25), kPurple);
}

void tSetupPlotter::Labels(int th) {
  const std::string name = FileNameThatFits(c_, s_.Record.Suspension_File_Name, W_, 2);
  c_.brush = {kYellow, platform::BrushStyle::Solid};
  if (!name.empty()) {
    c_.FillRect({0, 0, c_.TextWidth(name) + 4, th + 2});
    c_.TextOut(2, 2, name);
  }
  c_.brush = {platform::colors::White, platform::BrushStyle::Solid};
  c_.TextOut(2, th + 2, "Plan View: Front");
  c_.TextOut(2, h2_ - th - 2, "Rear");
  c_.TextOut(2, h2_ + 2, "Rear view: Left");
  c_.TextOut(2, H_ - th - 2, "Bottom");
  c_.TextOut(w2_ - c_.TextWidth("Right") - 2, H_ - th - 2, "Right");
  c_.TextOut(w2_ + 2, h2_ + 2, "Side View");
  // Follows the mirroring in Line: for side 2 the side view has the front at its left edge.
  const std::string left = s_.Side == 2 ? "Front" : "Rear", right = s_.Side == 2 ? "Rear" : "Front";
  c_.TextOut(w2_ + 2, H_ - th - 2, left);
  c_.TextOut(W_ - c_.TextWidth(right) - 2, H_ - th - 2, right);
  const int centre = (3 * w2_) / 2;
  if (s_.FiveLink()) {
    c_.TextOut(centre - c_.TextWidth("Five-Link suspension") / 2, 2, "Five-Link suspension");
  } else {
    c_.TextOut(w2_ + 2, 2, "Front");
    c_.TextOut(centre - c_.TextWidth("In-plane dimensions") / 2, 2, "In-plane dimensions");
    c_.TextOut(w2_ + 2, h2_ - th - 2, "Rear");
  }
}

void tSetupPlotter::Arms(int th) {
  const tSetupSession& s = s_;
  const bool left = s.Side == 2;
  // Side 2 is drawn with triangular arms even when the session is five-link.
  const bool fiveLink = s.FiveLink() && !left;
  c_.pen.width = 3;
  if (fiveLink)
    Line(s.A, s.B, kTeal), Line(s.P, s.C, kTeal);
  else
    Triangle(s.A, s.B, s.C, kTeal);
  Line(s.T, s.S, kGreen);
  if (!fiveLink) {
    c_.font.color = kTeal;
    c_.TextOut(w2_ + 2, 2 * th, "Lower A-arm");
    c_.font.color = kBlack;
    InPlaneDimensions(s.B, s.A, s.C, 3 * th, kTeal, false);
  }
  c_.pen.width = 3;
  // Tested before the five-link case, so a strut file gets the cross at E and no upper arm or
  // upper dimensions.
  if (s.Record.MacPherson_Type) {
    StrutCross(s.E);
  } else if (fiveLink) {
    Line(s.D, s.E, kPurple), Line(s.Q, s.F, kPurple);
  } else {
    Triangle(s.D, s.E, s.F, kPurple);
    c_.font.color = kPurple;
    c_.TextOut(2 * w2_ - c_.TextWidth("_01234567890") - 2, 2 * th, "Upper A-arm");
    c_.font.color = kBlack;
    InPlaneDimensions(s.E, s.D, s.F, 3 * th, kPurple, true);
  }
}

// The arrows start at the original mounts because the deltas are relative to them. The record's
// address picks the colour: red for the deltas, green for the move indicator.
void tSetupPlotter::Deltas() {
  const tSetupSession& s = s_;
  for (const TSetupDeltaRecord* record : {&s.Deltas, &s.MoveIndicator})
    for (tSetupMount mount : {tSetupMount::A, tSetupMount::C, tSetupMount::D, tSetupMount::F, tSetupMount::T})
      DeltaArrow(s.OriginalMount(mount), MountDelta(*record, mount), record == &s.Deltas ? kRed : kGreen);
}

// With five links the outline is the four-sided A-B-P-C and D-E-Q-F in place of a triangle.
void tSetupPlotter::SolvedArms() {
  const tSetupDynamicPoints& d = s_.Solve.Dynamic;
  const bool fiveLink = s_.FiveLink() && s_.Side != 2;
  SolvedLine(d.A, d.B, kBlack);
  if (fiveLink)
    SolvedLine(d.C, d.P, kBlack), SolvedLine(d.B, d.P, kBlack);
  else
    SolvedLine(d.B, d.C, kBlack);
  SolvedLine(d.C, d.A, kBlack);
  SolvedLine(d.D, d.E, kBlack);
  if (fiveLink)
    SolvedLine(d.F, d.Q, kBlack), SolvedLine(d.E, d.Q, kBlack);
  else
    SolvedLine(d.E, d.F, kBlack);
  SolvedLine(d.F, d.D, kBlack);
  SolvedLine(d.S, d.T, kBlack);
  c_.pen.style = platform::PenStyle::Dot;
  // The test is for exactly -99.0; only that value of StaticIcY holds the line back. The dotted
  // pen set above also serves the arcs below and is put back to solid for the tire circles.
  if (!s_.FiveLink() && s_.Solve.StaticIcY != -99.0)
    SolvedLine(d.E, InstantCentre(s_.Solve.StaticIcY, s_.Solve.StaticIcZ), kGreen);
  if (s_.Side != 2 && s_.DrawArc && !s_.FiveLink()) BallJointArc(false, true), BallJointArc(true, true);
  c_.pen.style = platform::PenStyle::Solid;
}

void tSetupPlotter::Draw() {
  // Has to come first: it refreshes the plot box that the line helpers read.
  scale_ = SetupPlotScale(s_, W_, H_);
  c_.brush = {platform::colors::White, platform::BrushStyle::Solid};
  c_.pen = {kBlack, 1, platform::PenStyle::Solid};
  c_.Rectangle({0, 0, W_, H_});
  c_.MoveTo(0, h2_), c_.LineTo(W_, h2_);
  c_.MoveTo(w2_, 0), c_.LineTo(w2_, H_);
  const int th = c_.TextHeight("X");
  Labels(th);
  Arms(th);
  Deltas();
  // Arms leaves the pen 3 wide, and Deltas resets it only if it drew an arrow.
  c_.pen.width = 1;
  const bool fiveLink = s_.FiveLink();
  if (!(fiveLink && s_.Side != 2) && s_.Solve.OriginalIcY != -99.0) {
    t3Dpoint ic = InstantCentre(s_.Solve.OriginalIcY, s_.Solve.OriginalIcZ);
    // Line expects side 2 in its stored mirror frame, so the centre's Y is flipped to match E; a Y
    // of 10 becomes -10.
    if (s_.Side == 2) ic.Y = -ic.Y;
    Line(s_.E, ic, kGreen);
  }
  if (s_.DrawArc && !fiveLink) BallJointArc(false, false), BallJointArc(true, false);
  if (s_.Solve.Solved) SolvedArms();
  TireCircles();
}

}  // namespace

double SetupPlotScale(tSetupSession& session, int width, int height) {
  tSetupPlotBox& b = session.PlotBox;
  // A canvas under two pixels wide or high would give a half size of 0; 1 keeps the divisions
  // below valid.
  const double w2 = std::max(1, width / 2), h2 = std::max(1, height / 2);
  b.ScaleXh = (b.MaxX - b.MinX) / w2;
  b.ScaleXv = (b.MaxX - b.MinX) / h2;
  b.ScaleY = (b.MaxY - b.MinY) / w2;
  b.ScaleZ = (b.MaxZ - b.MinZ) / h2;
  // The axis that needs the most room decides, and 1.8 leaves a margin: it fills 1 / 1.8, about 56
  // percent, of its panel. With panels of 400 x 300 and extents X 20, Y 30 and Z 25, Z is largest
  // at 0.0833, so the raw scale is 0.15 and Z covers 167 of 300 pixels.
  b.RawScale = std::max({b.ScaleXh, b.ScaleXv, b.ScaleY, b.ScaleZ}) * 1.8;
  b.Scale = b.RawScale;
  // Magnification 2 halves the units per pixel and so doubles the drawing; one near zero is
  // ignored. A negative one makes the scale negative, which the check below turns into 1.
  if (std::fabs(session.PlotMagnification) > 0.001) b.Scale /= session.PlotMagnification;
  // A corner of no extent still maps to the canvas.
  if (!(b.Scale > 0.0)) b.Scale = 1.0;
  return b.Scale;
}

// The session is not const because drawing updates its plot box and runs arc solves on it.
void DrawSetupPlots(tSetupSession& session, platform::Canvas& canvas) { tSetupPlotter(session, canvas).Draw(); }

// Reports the figures the last SetupPlotScale call left in the plot box and computes nothing, so
// after a resize it is current only once the plots are redrawn.
std::string SetupScaleText(const tSetupSession& session) {
  const tSetupPlotBox& b = session.PlotBox;
  return "Scale is " + RealToText10(b.Scale) + "  RawScale is " + RealToText10(b.RawScale) + "\n" + "ScaleXh =" +
         RealToText10(b.ScaleXh) + "  ScaleXv =" + RealToText10(b.ScaleXv) + "\n" + "ScaleY  =" +
         RealToText10(b.ScaleY) + "  ScaleZ  =" + RealToText10(b.ScaleZ) + "\n" + "MinX=" + RealToText10(b.MinX) +
         "  MaxX=" + RealToText10(b.MaxX);
}
