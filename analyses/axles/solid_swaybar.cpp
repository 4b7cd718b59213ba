/*
 * Compares a solid axle's anti-roll bar in its design place with its computed place. LoadBarPoints
 * must run first: it fills the four sides, the mid-points and the box that the other functions
 * read from the same tSolidSwaybar. SolveBar then turns the bar once from each side and words the
 * results, while ShowJigOption places chosen points on two jigs and derives the blade's angle from
 * them; these two do not depend on each other. DrawBarView reads the loaded points and the box and
 * changes nothing in the bar.
 */
#include "analyses/axles/solid_swaybar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/axles/axle_box.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_drawing_style.h"
#include "platform/messages.h"

namespace axles {
namespace {

using GeoMath::PointDistance;
using namespace jig_drawing;

constexpr int kBarAxis = 33, kBlade = 35, kAttach = 36;
constexpr platform::Color kNavy = platform::ColorFromValue(0x800000);

t3Dpoint Of(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }
// Takes r before z, while Side takes z before r; swapped, they would give X + Z - R. With X = (0,
// 20, 10), Z = (12, 20, 10) and R = (12, 22, 4) the result is (0, 22, 4).
t3Dpoint Shadow(const t3Dpoint& x, const t3Dpoint& r, const t3Dpoint& z) {
  return {x.X + r.X - z.X, x.Y + r.Y - z.Y, x.Z + r.Z - z.Z, 0};
}
tBarSide Side(const t3Dpoint& x, const t3Dpoint& z, const t3Dpoint& r) { return {x, z, r, Shadow(x, r, z)}; }
t3Dpoint Middle(const t3Dpoint& a, const t3Dpoint& b) {
  return {(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0, (a.Z + b.Z) / 2.0, 0};
}
std::string V10(const t3Dpoint& p) { return VectorToText10(p); }

// One solve, from the side whose attach point is P and whose shadow point is M.
tBarSolve Solve(const tBarSide& ownStatic, const tBarSide& otherStatic, const tBarSide& ownDynamic,
                const tBarSide& otherDynamic) {
  // Filled by position, so the order must follow tLinkagePoints: static points of both sides
  // first, then the solved ones. The other side's solved shadow point is left out on purpose of
  // the check below: Dist measures how far the solver's N lands from it.
  const tLinkagePoints points{ownStatic.R,  otherStatic.R,  ownStatic.Shadow, ownStatic.X,
                              otherStatic.Shadow, otherStatic.X, ownDynamic.R, otherDynamic.R,
                              ownDynamic.X, otherDynamic.X, ownDynamic.Shadow};
  tRotationResult out;
  SolveRotation(points, nullptr, out);
  tBarSolve s;
  s.M = out.Mdyn;
  s.N = out.Ndyn;
  // The no-value mark passes through unfolded, so callers can still test for it by equality.
  s.Angle = out.RotationAngle == kNoValue ? kNoValue : NormalizeAngle180(out.RotationAngle);
  s.Error = out.MaxError;
  s.Dist = PointDistance(out.Ndyn, otherDynamic.Shadow);
  return s;
}

}  // namespace

// Shifts by one turn at most, so the input must lie above -540 and not above 540. 190 becomes
// -170, and -180 becomes 180 because the lower bound is excluded.
double NormalizeAngle180(double angle) {
  if (angle > 180.0) return angle - 360.0;
  if (angle <= -180.0) return angle + 360.0;
  return angle;
}

void LoadBarPoints(const TSuspensionGeometryRecord& r, tSolidSwaybar& bar) {
  const auto design = [&](int n) { return Of(r.Points[n]); };
  // Left design points are mirrored across to their true side after the twin's number is looked
  // up. The solved left points below are taken as they stand; mirroring them too would put both
  // sides on the right.
  const auto designLeft = [&](int n) { return MirrorPoint(Of(r.Points[LeftTwin(n)])); };
  const auto solved = [&](int n) { return Of(r.CurrentPoints[n]); };
  bar.RightStatic = Side(design(kBarAxis), design(kBlade), design(kAttach));
  bar.LeftStatic = Side(designLeft(kBarAxis), designLeft(kBlade), designLeft(kAttach));
  bar.RightDynamic = Side(solved(kBarAxis), solved(kBlade), solved(kAttach));
  bar.LeftDynamic = Side(solved(LeftTwin(kBarAxis)), solved(LeftTwin(kBlade)), solved(LeftTwin(kAttach)));
  bar.MidStatic = Middle(bar.LeftStatic.X, bar.RightStatic.X);
  bar.MidDynamic = Middle(bar.LeftDynamic.X, bar.RightDynamic.X);
  bar.BarAngleRight = r.Measured.BarSway[0];
  bar.BarAngleLeft = r.Measured.BarSway[1];
  // Starting from a bar point keeps the origin out of the box. The sixteen side points are enough:
  // each mid-point lies between two of them and cannot fall outside.
  bar.BoxMin = bar.BoxMax = bar.RightStatic.X;
  for (const tBarSide* s : {&bar.RightStatic, &bar.RightDynamic, &bar.LeftStatic, &bar.LeftDynamic}) {
    for (const t3Dpoint* p : {&s->X, &s->Z, &s->R, &s->Shadow}) {
      bar.BoxMin = {std::min(bar.BoxMin.X, p->X), std::min(bar.BoxMin.Y, p->Y), std::min(bar.BoxMin.Z, p->Z), 0};
      bar.BoxMax = {std::max(bar.BoxMax.X, p->X), std::max(bar.BoxMax.Y, p->Y), std::max(bar.BoxMax.Z, p->Z), 0};
    }
  }
}

std::array<std::string, 3> SolveBar(tSolidSwaybar& bar) {
  // The same solve with the sides exchanged. Each result is stored in the bar before the texts
  // below read it.
  bar.Right = Solve(bar.RightStatic, bar.LeftStatic, bar.RightDynamic, bar.LeftDynamic);
  bar.Left = Solve(bar.LeftStatic, bar.RightStatic, bar.LeftDynamic, bar.RightDynamic);
  const auto& rs = bar.RightStatic.Shadow;
  const auto& rd = bar.RightDynamic.Shadow;
  const auto& ls = bar.LeftStatic.Shadow;
  const auto& ld = bar.LeftDynamic.Shadow;
  // The third text repeats both solves side by side. Its sum of angles shows the no-value mark
  // when either angle is missing, since adding the mark to a real angle would give a plausible but
  // meaningless number.
  return {platform::Lines({"SolveRotation Result points: RIGHT", "R Static  " + V10(rs), "R Dynamic " + V10(rd),
                           "R Dynamic2" + V10(bar.Right.M), "N dynamic " + V10(bar.Right.N), "L Static " + V10(ls),
                           "L Dynamic" + V10(ld),
                           "Angle, Error" + ResultText10(bar.Right.Angle) + ResultText10(bar.Right.Error),
                           "DistR" + ResultText(bar.Right.Dist, 15, 6)}),
          platform::Lines({"SolveRotation Result points: LEFT", "L Static  " + V10(ls), "L Dynamic " + V10(ld),
                           "L Dynamic2" + V10(bar.Left.M), "N dynamic " + V10(bar.Left.N), "R Static " + V10(rs),
                           "R Dynamic" + V10(rd),
                           "Angle, Error" + ResultText10(bar.Left.Angle) + ResultText10(bar.Left.Error),
                           "DistL" + ResultText(bar.Left.Dist, 15, 6)}),
          platform::Lines({"Shadow points", "R Static  " + V10(rs), "R Dynamic " + V10(rd),
                           "R Dynamic2" + V10(bar.Right.M), "L Static  " + V10(ls), "L Dynamic " + V10(ld),
                           "L Dynamic2" + V10(bar.Left.M), "DistR, L  " + ResultText(bar.Right.Dist, 15, 6) + ResultText(bar.Left.Dist, 15, 6),
                           "Sum angles" + (bar.Right.Angle == kNoValue || bar.Left.Angle == kNoValue
                                               ? ResultText(kNoValue, 15, 6)
                                               : R15(bar.Right.Angle + bar.Left.Angle))})};
}

bool ShowJigOption(tSolidSwaybar& bar, int option, bool metric, tJigAarmData& staticJig, tJigAarmData& dynamicJig) {
  // Checked before the cast and before either jig is touched. It also means that the default
  // branch below is reached by option 3 alone.
  if (option < 0 || option > 3) {
    platform::ShowMessage("Case nOption " + std::to_string(option) + " undefined");
    return false;
  }
  // Per option: the arm's A, B and C and the fourth point, from either state's sides.
  const auto pick = [option](const tBarSide& right, const tBarSide& left) -> std::array<t3Dpoint, 4> {
    switch (static_cast<tBarJigOption>(option)) {
      case tBarJigOption::Left: return {left.X, left.Z, right.X, right.Z};
      case tBarJigOption::Right: return {right.X, right.Z, left.X, left.Z};
      case tBarJigOption::LeftX: return {left.R, left.Shadow, right.R, right.Shadow};
      default: return {right.R, right.Shadow, left.R, left.Shadow};
    }
  };
  const auto place = [metric](tJigAarmData& jig, const char* name, const std::array<t3Dpoint, 4>& p) {
    Init(jig, name, metric, false);
    SetAarmPoints(jig, {p[0], p[1], p[2]}, {0, 1}, 2, tInitial::Set);
    // The fourth point fills all three slots, but just the last flag is on. The points are read
    // back after both setters, in the order that JigStatic and JigDynamic promise.
    SetExtraPoints(jig, {p[3], p[3], p[3], false, false, true}, tInitial::Set);
    return std::array<t3Dpoint, 4>{Of(AarmJigPoint(jig, tAarmPoint::A)), Of(AarmJigPoint(jig, tAarmPoint::B)),
                                   Of(AarmJigPoint(jig, tAarmPoint::C)), Of(AarmJigPoint(jig, tAarmPoint::Q))};
  };
  // Both states use the same option, so equal indices in the two arrays name the same bar point
  // and can be subtracted below.
  bar.JigStatic = place(staticJig, "Static", pick(bar.RightStatic, bar.LeftStatic));
  bar.JigDynamic = place(dynamicJig, "Dynamic", pick(bar.RightDynamic, bar.LeftDynamic));
  // The blade's turn on the jig: its fore-aft shift against its distance from bar two.
  const double a = PointDistance(bar.JigDynamic[2], bar.JigDynamic[3]);
  const double b = bar.JigDynamic[3].X - bar.JigStatic[3].X;
  // Half the shift against the distance gives half the turn, which is then doubled. With a = 200
  // and b = 20 the half is 10 in 200, about 2.86 degrees, so the turn is about 5.73.
  const double angle = 2.0 * GeoMath::AngleOfVector(b / 2.0, a) * 180.0 / std::numbers::pi;
  bar.JigAngle = angle;
  // Cut to 46 characters for display; JigAngle keeps the full value.
  bar.JigResult = ("Jig " + ResultTrimmedText10(a) + "  " + ResultTrimmedText10(b) + "  " +
                   ResultTrimmedText10(angle) + " degrees")
                      .substr(0, 46);
  return true;
}

void DrawBarView(const tSolidSwaybar& bar, tBarView view, tDrawingUnit& u, platform::Canvas& c, int width,
                 int height) {
  SetPen(c, kBlack);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  // The filled rectangle wipes the previous picture, so it has to come before any line.
  c.Rectangle({0, 0, width, height});
  tViewLayout layout = BoxLayout(bar.BoxMin, bar.BoxMax, bar.Scale, width, height);
  const double dx = bar.BoxMax.X - bar.BoxMin.X, dy = bar.BoxMax.Y - bar.BoxMin.Y, dz = bar.BoxMax.Z - bar.BoxMin.Z;
  // Spans must match the axes of the chosen view, and the scales must be set before the first
  // DrawLine3D.
  switch (view) {
    case tBarView::Plan:
      layout.Caption = "Plan";
      layout.SpanWidth = dy, layout.SpanHeight = dx;
      u.SetPlanScales(layout, c);
      break;
    case tBarView::Rear:
      layout.Caption = "Rear";
      layout.SpanWidth = dy, layout.SpanHeight = dz;
      u.SetRearScales(layout, c);
      break;
    case tBarView::Side:
      layout.Caption = "Side";
      layout.SpanWidth = dx, layout.SpanHeight = dz;
      u.SetSideScales(layout, c);
      break;
  }
  // Each side draws its half of the bar, from the mid-point to X, and the blade X to Z in a heavy
  // pen, then Z to the attach point in a thin one. Solved sides are drawn last and lie over the
  // design ones.
  const auto side = [&](const tBarSide& s, const t3Dpoint& mid, platform::Color color) {
    SetPen(c, color, 3);
    u.DrawLine3D(s.X, mid, c);
    u.DrawLine3D(s.X, s.Z, c);
    SetPen(c, color, 1);
    u.DrawLine3D(s.Z, s.R, c);
  };
  side(bar.LeftStatic, bar.MidStatic, kNavy);
  side(bar.RightStatic, bar.MidStatic, kBlue);
  side(bar.LeftDynamic, bar.MidDynamic, kMaroon);
  side(bar.RightDynamic, bar.MidDynamic, kRed);
  EndPens(c);
}

}  // namespace axles
