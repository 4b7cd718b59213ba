/*
 * Draws one side's half shaft, wheel and joint axes in plan, rear and side view, with the angles
 * as text in and around them. DrawHalfshaft paints the frame and captions first, then works out a
 * scale from the contact point and hands it to tThreeViews, which places each 3-D segment in three
 * quarters of the box. Without a scale the wheel, the ground line and the shaft are left out,
 * while the texts are still written. Nothing is measured here: the numbers come from the report.
 */
#include <cmath>
#include <numbers>

#include "analyses/parts/halfshaft_analysis.h"
#include "analyses/parts/part_display_common.h"
#include "body/attach_points.h"
#include "core/fitted_texts.h"

namespace halfshaft_drawing {

using namespace attach_points;
using namespace part_display;
using platform::CanvasPoint;

// The plan (top left), rear (bottom left) and side (bottom right) quarters of the box,
// about the drawing centre at `scale` pixels per length unit.
class tThreeViews {
public:
  tThreeViews(int width, int height, const t3Dpoint& centre, double scale)
      : cx_(width / 2), cy_(height / 2), centre_(centre), s_(scale) {}

  // Canvas rows grow downwards, so height is subtracted from the middle of the lower half. In a
  // box 400 high that middle is 300, and a point 10 units above the centre at scale 5 lands on row
  // 250.
  int Row(double z) const { return (3 * cy_) / 2 - Nearest((z - centre_.Z) * s_); }

  // DrawLine3Views: the segment in each of the three quarters with the current pen.
  void DrawLine3Views(platform::Canvas& c, const t3Dpoint& P1, const t3Dpoint& P2) const {
    for (int view = 0; view < 3; ++view) Segment(c, Place(view, P1), Place(view, P2));
  }

private:
  CanvasPoint Place(int view, const t3Dpoint& p) const {
    const int column = Nearest((p.Y - centre_.Y) * s_) + cx_ / 2;
    // Plan and rear share their columns and rear and side share their rows, so a point lines up
    // across the quarters. A larger X goes down in the plan and left in the side view, in keeping
    // with the Front and Rear captions.
    switch (view) {
      case 0: return {column, Nearest((p.X - centre_.X) * s_) + cy_ / 2};
      case 1: return {column, Row(p.Z)};
      default: return {(3 * cx_) / 2 - Nearest((p.X - centre_.X) * s_), Row(p.Z)};
    }
  }

  int cx_, cy_;
  t3Dpoint centre_;
  double s_;
};

std::string Degrees(double value) { return R10(value) + " degrees"; }

}  // namespace halfshaft_drawing

void DrawHalfshaft(const TSuspensionGeometryRecord& g, const tHalfshaftReport& report, bool rightSide,
                   double multiple, platform::Canvas& c) {
  using namespace halfshaft_drawing;
  const int W = c.Width(), H = c.Height();
  SetPen(c, kBlack, 1);
  c.brush = {kWhite};
  c.Rectangle({0, 0, W, H});
  const int lh = c.TextHeight("X");
  c.brush = {kYellow};
  const std::string name = FileNameThatFits(c, g.Suspension_File_Name, W, 4);
  if (!name.empty()) {
    c.Rectangle({0, 0, c.TextWidth(name) + 8, lh + 8});
    c.TextOut(4, 4, name);
  }
  c.brush = {kWhite};
  const int cx = W / 2, cy = H / 2;
  Segment(c, {0, cy}, {W, cy});
  Segment(c, {cx, 0}, {cx, H});
  // x2 is twice the wanted centre. In a box 600 wide cx is 300, so passing cx centres the text on
  // 150 and passing 3 * cx centres it on 450, the middles of the two halves.
  const auto centred = [&](const std::string& text, int x2, int y) { c.TextOut((x2 - c.TextWidth(text)) / 2, y, text); };
  centred("Plan View", cx, lh + 12);
  c.TextOut(4, lh + 12, "Front");
  c.TextOut(4, cy - lh - 4, "Rear");
  centred("Rear View", cx, cy + 4);
  centred("Side View", 3 * cx, cy + 4);
  c.TextOut(cx + 4, H - lh - 4, "Rear");
  c.TextOut(W - c.TextWidth("Front") - 4, H - lh - 4, "Front");
  c.TextOut(cx + 4, lh + 2, g.Dynamic_Text);

  const tHalfshaftSide& s = rightSide ? report.Right : report.Left;
  const t3Dpoint &N = s.ContactPoint, &Hub = s.HubCentre, &K = s.HubExtension, &I = s.InnerJoint,
                 &J = s.OuterJoint;
  // The half track sets the scale; a contact point on the centre plane leaves no scale
  // and the sketch its frame and texts only.
  const bool scaled = g.Want_Halfshaft && report.Computed && std::fabs(N.Y) > 0.0;
  // In a box 600 high with the contact point at Y = 30, a multiple of 100 gives 600 / 90 = 6.67
  // pixels per unit, so the half track spans 200 pixels. The test in scaled keeps a zero Y out of
  // the divisor.
  const double scale = scaled ? multiple * 0.01 * H / (3.0 * std::fabs(N.Y)) : 0.0;
  // Half the contact point's Y centres the drawn side in its quarter, and the hub's height sets
  // the middle row.
  const tThreeViews views(W, H, {0.0, N.Y / 2.0, Hub.Z, 0}, scale);
  // The camber texts hang below this row, so it needs a value even when no ground line is drawn.
  const int groundY = scaled ? views.Row(0.0) : (3 * cy) / 2;
  if (scaled) {
    Segment(c, {0, groundY}, {W, groundY});
    const double rho = Hub.Z - N.Z, w = rightSide ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
    t3Dpoint lastP, lastQ;
    // 24 steps of 15 degrees need 25 points, the last one closing the circle; the first has no
    // predecessor to join to.
    for (int i = 0; i <= 24; ++i) {
      const double a = 15.0 * i * std::numbers::pi / 180.0;
      // The cosine term leans the wheel so that its middle plane passes through hub and contact
      // point. With the hub at Y = 29 and the contact at 30, the bottom (180 degrees) is at 30 and
      // the top at 28, before half the rim width is added.
      const t3Dpoint P{Hub.X + rho * std::sin(a), Hub.Y + std::cos(a) * (Hub.Y - N.Y) + w / 2.0,
                       Hub.Z + rho * std::cos(a), 0};
      const t3Dpoint Q{P.X, P.Y - w, P.Z, 0};
      views.DrawLine3Views(c, P, Q);
      if (i > 0) views.DrawLine3Views(c, P, lastP), views.DrawLine3Views(c, Q, lastQ);
      lastP = P, lastQ = Q;
    }
  }
  // These texts do not depend on scaled: a side that was not measured shows its default zeros.
  centred(rightSide ? "Right Halfshaft" : "Left Halfshaft", 3 * cx, 4);
  c.TextOut(cx + 4, 2 * lh + 4, "Three-dimensional angles:");
  c.TextOut(cx + 4, 3 * lh + 6, "Body roll angle" + Degrees(g.Current_Roll));
  c.TextOut(cx + 4, 4 * lh + 8, "Inner angle is " + Degrees(s.InnerAngle));
  c.TextOut(cx + 4, 5 * lh + 10, "Outer angle is " + Degrees(s.OuterAngle));
  c.TextOut(4, 3 * lh + 4, "Fore-aft inclination " + Degrees(s.ForeAftInclination));
  c.TextOut(4, cy + 2 * lh + 4, "Vertical inclination " + Degrees(s.VerticalInclination));
  c.TextOut(4, cy + 3 * lh + 6, "Inner vertical angle " + Degrees(s.InnerVerticalAngle));
  c.TextOut(4, groundY + lh + 2, "Camber angle is      " + Degrees(s.Camber));
  c.TextOut(4, groundY + 2 * lh + 4, "Outer vertical angle " + Degrees(s.OuterVerticalAngle));
  if (scaled) {
    const t3Dpoint& otherI = rightSide ? report.Left.InnerJoint : report.Right.InnerJoint;
    SetPen(c, kRed, 3);
    views.DrawLine3Views(c, I, J);
    SetPen(c, kGreen, 3);
    // Runs halfway to the opposite inner joint; scaled implies Computed, so both inner joints were
    // measured.
    views.DrawLine3Views(c, I, 0.5 * (I + otherI));
    // The hub's direction is moved to start at the outer joint, where it can be compared with the
    // shaft.
    views.DrawLine3Views(c, J, J + (K - Hub));
    SetPen(c, kBlack, 1);
    views.DrawLine3Views(c, I, s.InnerAxisPoint);
    views.DrawLine3Views(c, J, s.OuterAxisPoint);
  }
  SetPen(c, kBlack, 1);
}
