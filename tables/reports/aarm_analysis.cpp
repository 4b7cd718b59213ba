/*
 * Solves one A-arm as a plane triangle and draws it. Activate and Pick both end in
 * PerformAnalysis, which reads the design points, puts a virtual joint in B for an arm of two
 * links, measures the three sides and hands them to ComputePerpendicular. The flat arm is built in
 * a local and assigned to Flat as the last step, so an early return leaves the one before.
 * DrawAarmGraphic works from that flat arm without solving anything again, and tFlatPicture turns
 * its units into pixels.
 */
#include "tables/reports/aarm_analysis.h"

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/general_text.h"
#include "core/geometry_math.h"
#include "core/drawing_unit.h"
#include "geometry/point_names.h"
#include "platform/messages.h"
#include "tables/reports/link_lines.h"
#include "tables/reports/report_drawing.h"
#include "tables/reports/report_reading.h"

namespace {

// X, Y and Z in fields of ten, one blank apart.
std::string PointText(const t3Dpoint& p) { return ResultText10(p.X) + " " + ResultText10(p.Y) + " " + ResultText10(p.Z); }

double FlatDistance(const tFlatPoint& a, const tFlatPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

tFlatPoint Between(const tFlatPoint& from, const tFlatPoint& to, double fraction) {
  return {from.X + fraction * (to.X - from.X), from.Y + fraction * (to.Y - from.Y)};
}

}  // namespace

// The law of cosines gives the foot, then Pythagoras the height. Legs 13 and 15 on a base of 14
// give P = (169 - 225 + 196) / 28 = 5, Offset = 7 - 5 = 2, Amt = 169 - 25 = 144 and a
// perpendicular of 12. P is negative when the foot falls outside the axis, before the forward
// pivot: legs 13 and 20 on a base of 11 give P = -5 and Offset = 10.5.
bool ComputePerpendicular(double leg1, double leg2, double base, tAarmTriangle& t) {
  if (base == 0.0) {
    platform::ShowMessage("GeoAarm  ComputePerpendicular has Base=0");
    return false;
  }
  t.P = (leg1 * leg1 - leg2 * leg2 + base * base) / (2.0 * base);
  t.Offset = base / 2.0 - t.P;
  t.Amt = leg1 * leg1 - t.P * t.P;
  // Legs 3 and 4 on a base of 10 give P = 4.65 and Amt = 9 - 21.6225, whose root would be NaN. An
  // Amt of exactly 0 passes as a flat triangle without height.
  if (t.Amt < 0.0) {
    platform::ShowMessage(platform::Lines(
        {"Geo_Fix  ERROR in Compute Perpendicular ",
         "Leg1 is " + GeneralText(leg1) + "   Leg2 is " + GeneralText(leg2) + "   Base is " + GeneralText(base),
         "P = " + GeneralText(t.P) + "   Offset = " + GeneralText(t.Offset) + "   Amt = " + GeneralText(t.Amt)}));
    return false;
  }
  t.Perpendicular = std::sqrt(t.Amt);
  return true;
}

void tAarmAnalysis::Activate(const TSuspensionGeometryRecord& record) {
  record_ = record;
  picked_ = 0;
  // Cleared first because PerformAnalysis can return early: a refused file then shows no figures
  // of the file before.
  Texts = {};
  Flat = {};
  F = B = R = S = {};
  L1 = L2 = L3 = 0.0;
  PerformAnalysis();
}

int tAarmAnalysis::Pick(int item) {
  if (item >= 0 && item < static_cast<int>(kAarmPicks.size()) &&
      !(kAarmPicks[static_cast<std::size_t>(item)].Upper && record_.MacPherson_Type))
    picked_ = item;
  PerformAnalysis();
  return picked_;
}

void tAarmAnalysis::PerformAnalysis() {
  if (!Allowed()) {
    platform::ShowMessage(kAarmRefusal);
    return;
  }
  const tAarmPick& arm = kAarmPicks[static_cast<std::size_t>(picked_)];
  Texts.Title = arm.Title;
  Texts.ForewardName = GetPointDescription(arm.Forward);
  Texts.BallJointName = GetPointDescription(arm.Ball);
  Texts.RearwardName = GetPointDescription(arm.Rearward);
  // The design points as the file keeps them: a left arm stands mirrored on the right,
  // which changes none of its lengths.
  F = DesignPoint(record_, arm.Forward);
  B = DesignPoint(record_, arm.Ball);
  R = DesignPoint(record_, arm.Rearward);
  Texts.ForeValue = PointText(F);
  Texts.BallValue = PointText(B);
  Texts.RearValue = PointText(R);
  double forwardLink = 0.0, rearwardLink = 0.0;
  if (TwoJoints()) {
    S = DesignPoint(record_, arm.Second);
    Texts.SecondName = GetPointDescription(arm.Second);
    Texts.SecondValue = PointText(S);
    // The links are measured before B is overwritten with the virtual joint; L1 and L2 below then
    // run to that joint and are not the link lengths.
    forwardLink = GeoMath::PointDistance(F, B);
    rearwardLink = GeoMath::PointDistance(R, S);
    t3Dpoint P, Q;
    if (!ClosestPointsOfLinks(F, B, R, S, "GeoAarm", P, Q)) return;
    B = Midpoint(P, Q);
    Texts.VirtualValue = PointText(B);
  }
  L1 = GeoMath::PointDistance(F, B);
  L2 = GeoMath::PointDistance(R, B);
  L3 = GeoMath::PointDistance(F, R);
  Texts.ForewardLength = "Forward arm  " + ResultText10(L1);
  Texts.RearwardLength = "Rearward arm " + ResultText10(L2);
  Texts.CrossLength = "Cross-axis   " + ResultText10(L3);

  tAarmTriangle triangle;
  if (!ComputePerpendicular(L1, L2, L3, triangle)) return;
  Texts.PerpLength = "Perpendicular" + ResultText10(triangle.Perpendicular);

  tFlatArm flat;
  flat.Drawn = true;
  flat.Right = arm.Right;
  flat.Upper = arm.Upper;
  flat.TwoJoints = TwoJoints();
  flat.Triangle = triangle;
  flat.Base = L3;
  // Only places the arm in its plane: the check lengths do not depend on it, and the drawing takes
  // it out again by centring on X0 plus half the perpendicular.
  flat.X0 = record_.Track_Loaded / 6.0;
  flat.Foot = {flat.X0, 0.0};
  // The axis runs along Y with the foot at 0: P = 5 on a base of 14 puts FA at -5 and RA at 9, and
  // the axis' middle at 2, which is Offset.
  flat.FA = {flat.X0, -triangle.P};
  flat.BJ = {flat.X0 + triangle.Perpendicular, 0.0};
  flat.RA = {flat.X0, L3 - triangle.P};
  flat.CheckForward = FlatDistance(flat.FA, flat.BJ);
  flat.CheckRearward = FlatDistance(flat.RA, flat.BJ);
  flat.CheckCross = FlatDistance(flat.FA, flat.RA);
  // Each link covers its share of the leg to the virtual joint: a link of 12 on a leg of 15 ends
  // 0.8 of the way to BJ.
  if (flat.TwoJoints) {
    // The links end short of the virtual joint, where their own ball joints are.
    flat.ForwardLinkEnd = Between(flat.FA, flat.BJ, RatioOrMark(forwardLink, flat.CheckForward, 0.0));
    flat.RearwardLinkEnd = Between(flat.RA, flat.BJ, RatioOrMark(rearwardLink, flat.CheckRearward, 0.0));
  }
  Texts.CheckForeward = ResultText10(flat.CheckForward);
  Texts.CheckRearward = ResultText10(flat.CheckRearward);
  Texts.CheckCross = ResultText10(flat.CheckCross);
  Flat = flat;
}

namespace {

enum class tAcross { Outboard, Inboard, Centred };
enum class tUpDown { Above, Below };

// The flat arm's pixels and its labels.
class tFlatPicture {
public:
  tFlatPicture(bool right, double scale, int X0, int Y0, double xc, platform::Canvas& canvas)
      : s_(scale), X0_(X0), Y0_(Y0), xc_(xc), d_(right ? 1 : -1), canvas_(canvas) {}

  // Flat Y grows downward as pixels do, so FA, with the smaller Y, stands above RA. The sign d_ is
  // applied after rounding, so a left arm is the exact mirror image of a right one.
  platform::CanvasPoint Pixel(const tFlatPoint& p) const {
    return {X0_ + d_ * RoundPixel((p.X - xc_) * s_), Y0_ + RoundPixel(p.Y * s_)};
  }
  void Line(const tFlatPoint& a, const tFlatPoint& b) {
    const platform::CanvasPoint from = Pixel(a), to = Pixel(b);
    canvas_.MoveTo(from.x, from.y);
    canvas_.LineTo(to.x, to.y);
  }
  // The text 2 pixels off the point: above puts its bottom there, below its top; outboard
  // on the ball joint's side, inboard on the other. A text that would meet one written
  // before stands beside it (a zero offset puts its text on the perpendicular's line).
  void Text(const tFlatPoint& at, const std::string& text, tUpDown upDown, tAcross across) {
    const platform::CanvasPoint p = Pixel(at);
    const int w = canvas_.TextWidth(text), h = canvas_.TextHeight(text);
    int x = p.x - w / 2;
    if (across != tAcross::Centred) {
      // Outboard on a right arm and inboard on a left arm both go to the right: the two
      // comparisons are then equal (true and true, or false and false).
      const bool toTheRight = (across == tAcross::Outboard) == (d_ > 0);
      x = toTheRight ? p.x + 2 : p.x - 2 - w;
    }
    labels_.TextOut(canvas_, x, upDown == tUpDown::Above ? p.y - 2 - h : p.y + 2, text);
  }

private:
  double s_;
  int X0_, Y0_;
  double xc_;
  int d_;
  platform::Canvas& canvas_;
  platform::LabelPlaces labels_;
};

std::string Trimmed(double value) { return ResultTrimmedText10(value); }

tFlatPoint Middle(const tFlatPoint& a, const tFlatPoint& b) { return {(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0}; }

}  // namespace

void DrawAarmGraphic(const tFlatArm& arm, double trackLoaded, const std::string& fileName, platform::Canvas& canvas,
                     int W, int H) {
  canvas.brush = {platform::colors::White};
  canvas.pen = {};
  canvas.FillRect({0, 0, W, H});
  const int h = canvas.TextHeight("X");
  DrawFileNote(canvas, 0, 0, W, fileName, 2);
  if (!arm.Drawn) return;
  const tAarmTriangle& t = arm.Triangle;
  canvas.brush = {platform::colors::White};
  canvas.TextOut(2, h + 2, "Offset is " + ResultText10(t.Offset));
  canvas.TextOut(2, 2 * h + 4, "Propor is " + ResultText10(t.P));

  // The arm fills the width by the track, and its axis the height.
  double s = W / (trackLoaded * 0.625);
  // The axis' longer reach from the foot; P needs no absolute value, since a negative P makes Base
  // - P the larger. The smaller scale wins: a track of 60 on a width of 600 gives 600 / 37.5 = 16,
  // while M = 10 on a height of 400 with text 16 high gives 320 / 25 = 12.8 pixels per unit.
  const double M = std::max(t.P, std::fabs(arm.Base - t.P));
  if (M > 0.0) s = std::min(s, (H - 5.0 * h) / (2.5 * M));
  if (!(s > 0.0) || !std::isfinite(s)) return;  // no room to draw in
  tFlatPicture picture(arm.Right, s, W / 2, H / 2 + 2 * h, arm.X0 + t.Perpendicular / 2.0, canvas);

  canvas.pen = {platform::colors::Black, 1};
  picture.Line(arm.Foot, arm.BJ);
  picture.Line(arm.Foot, arm.FA);
  picture.Line(arm.Foot, arm.RA);
  // The picture draws with the canvas' current pen, so a width set here holds for the lines after
  // it: thick for real parts, thin for the legs on to the virtual joint.
  canvas.pen.width = 3;
  if (arm.TwoJoints) {
    picture.Line(arm.FA, arm.ForwardLinkEnd);
    picture.Line(arm.RA, arm.RearwardLinkEnd);
    picture.Line(arm.RA, arm.FA);
    canvas.pen.width = 1;
    picture.Line(arm.BJ, arm.FA);
    picture.Line(arm.BJ, arm.RA);
  } else {
    picture.Line(arm.BJ, arm.FA);
    picture.Line(arm.BJ, arm.RA);
    picture.Line(arm.RA, arm.FA);
  }
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Dot};
  const double cross = arm.Base / 10.0;
  for (const double y : {t.Offset, 0.0}) picture.Line({arm.X0 - cross, y}, {arm.X0 + cross, y});

  canvas.pen = {platform::colors::Black, 1};
  const tFlatPoint axisMiddle{arm.X0, t.Offset};
  // A positive offset puts the axis' middle below the foot, so this choice keeps the text on the
  // side toward the foot. Labels written first keep their places and later ones move.
  picture.Text(axisMiddle, "Offset " + Trimmed(t.Offset), t.Offset >= 0.0 ? tUpDown::Above : tUpDown::Below,
               tAcross::Inboard);
  picture.Text(arm.BJ, arm.Upper ? "E Ball joint" : "B Ball joint", tUpDown::Below, tAcross::Outboard);
  picture.Text(arm.FA, arm.Upper ? "D forward" : "A forward", tUpDown::Above, tAcross::Inboard);
  picture.Text(arm.RA, arm.Upper ? "F rearward" : "C rearward", tUpDown::Below, tAcross::Inboard);
  picture.Text(Middle(arm.Foot, arm.BJ), "Perpendicular " + Trimmed(t.Perpendicular), tUpDown::Above,
               tAcross::Centred);
  picture.Text(Middle(arm.FA, arm.BJ), "Forward arm " + Trimmed(arm.CheckForward), tUpDown::Above, tAcross::Outboard);
  picture.Text(Middle(arm.RA, arm.BJ), "Rearward arm " + Trimmed(arm.CheckRearward), tUpDown::Below,
               tAcross::Outboard);
  picture.Text(Middle(arm.FA, arm.Foot), Trimmed(t.P), tUpDown::Above, tAcross::Inboard);
  picture.Text(Middle(arm.RA, arm.Foot), Trimmed(arm.Base - t.P), tUpDown::Below, tAcross::Inboard);
}
