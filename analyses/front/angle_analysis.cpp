/*
 * Measures the angles of a suspension corner's links from their points, in the static position and
 * in the solved one, and turns them into report lines and a side-view diagram. AnalyseAngles
 * drives the work: it takes the link list from AngleLinks, measures each link twice with
 * Calculate3DincludedAngle, and on the right side adds the arm-to-kingpin sections through
 * ArmToKingpin. Its tAngleReport is then the only geometry DrawAngleDiagram needs, so the analysis
 * must run before the drawing. A value of -99 marks an angle that could not be had, and travels
 * through both steps.
 */
#include "analyses/front/angle_analysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/fitted_texts.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "suspension/solved_values.h"

namespace {

// Cannot collide with a measured angle, since those computed here lie between 0 and 180 degrees.
// It is tested by exact equality, so it must be passed on untouched and kept out of arithmetic.
constexpr double kNoValue = -99.0;
constexpr double kDegrees = 180.0 / std::numbers::pi;

t3Dpoint At(const tPointTable& table, int n) {
  const tGeoPoint& p = table.at(static_cast<std::size_t>(n));
  return {p.X, p.Y, p.Z, 0};
}
// Second minus first, so static 85 and dynamic 88 give +3. Without the test a missing dynamic
// angle would print a plausible number, such as -99 - 85 = -184.
std::string Diff(double a, double b) { return a == kNoValue || b == kNoValue ? ResultText10(kNoValue) : R10(b - a); }

}  // namespace

// The angle at P between the directions to A and B, in degrees, from the three distances alone.
// With a = 3, b = 4, c = 5 the foot lies 1.8 from A; asin(0.6) + asin(0.8) = 36.87 + 53.13 = 90.
tIncludedAngle Calculate3DincludedAngle(const t3Dpoint& P, const t3Dpoint& A, const t3Dpoint& B) {
  tIncludedAngle r;
  const double a = GeoMath::PointDistance(P, A), b = GeoMath::PointDistance(P, B), c = GeoMath::PointDistance(B, A);
  r.PivotToBase = b, r.PivotToArm = a;
  // All three lengths are divisors below. The negated form also turns away a distance that is not
  // a number, which a plain "<= 0" test would let through.
  if (!(a > 0.0 && b > 0.0 && c > 0.0)) {
    r.Valid = false;
    r.Angle = kNoValue;
    return r;
  }
  // The foot of P on A-B splits the angle at P in two; a foot outside the segment makes
  // one part negative. The sines are held within +-1 for points in one line.
  const double foot = (c * c - b * b + a * a) / (2.0 * c);
  const auto asin = [](double s) { return std::asin(std::clamp(s, -1.0, 1.0)); };
  r.Angle = (asin(foot / a) + asin((c - foot) / b)) * kDegrees;
  return r;
}

// The point numbers returned are those of the right side for either value of left; the caller adds
// the 100. The side matters here only for choosing the tie-rod's base.
std::array<tAngleLink, 5> AngleLinks(const TSuspensionGeometryRecord& g, bool left) {
  const std::size_t o = left ? 100 : 0;
  const double meanBE = (g.Points.at(2 + o).Z + g.Points.at(5 + o).Z) / 2.0;
  // The tie-rod is measured against point 2 when the middle of points 2 and 5 is higher than point
  // 8, otherwise against point 5. Heights 6 and 18 give 12, so point 8 at 7 takes point 2, and at
  // 12 takes point 5. The static points decide, and the dynamic angle uses the same base, so the
  // difference compares like with like.
  const int steerBase = meanBE > g.Points.at(8 + o).Z ? 2 : 5;
  return {{{"A-B lower forward", "A-B lower forward    static", 1, 2, 5, "LOWER"},
           {"C-B lower rearward", "C-B lower rearward   static", 3, 2, 5, "LOWER"},
           {"D-E upper forward", "D-E upper forward    static", 4, 5, 2, "UPPER"},
           {"F-E upper rearward", "F-E upper rearward   static", 6, 5, 2, "UPPER"},
           {"S-T steering tie-rod", "S-T steering tie-rod static", 9, 8, steerBase, "STEER"}}};
}

// The angle at ball between the perpendicular to the line pivot1-pivot2 and the line to the other
// ball joint. It marks off the same length on both, which makes an isosceles triangle, and doubles
// its half angle. The working goes into Details as text.
tArmToKingpin ArmToKingpin(const t3Dpoint& ball, const t3Dpoint& pivot1, const t3Dpoint& pivot2,
                           const t3Dpoint& other, bool dynamic) {
  tArmToKingpin r;
  const double king = GeoMath::PointDistance(ball, other);
  t3Dpoint perp{};
  const double perpLength = GeoMath::PointToLineDistance(pivot1, pivot2, ball, perp);
  r.Details.push_back(std::string("  Kingpin Angle analysis: ") + (dynamic ? "Dynamic" : "Static"));
  r.Details.push_back("  KingLength  " + R10(king) + "  PerpLength " + R10(perpLength));
  r.Details.push_back("  Perp point  " + VectorToText10(perp) + "  Check dist" +
                      R10(GeoMath::PointDistance(ball, perp)));
  if (king < 1e-9) {  // coincident ball joints: no kingpin to measure against
    r.Details.push_back("  King point  " + ResultText10(kNoValue) + ResultText10(kNoValue) + ResultText10(kNoValue));
    r.Details.push_back("  Angle" + ResultText10(kNoValue) + " degrees");
    return r;
  }
  // The fraction of the kingpin that equals the perpendicular's length. It may exceed 1, putting
  // the point beyond the other ball joint; only the direction matters to the angle.
  const double k = perpLength / king;
  const t3Dpoint kingPoint{ball.X + (other.X - ball.X) * k, ball.Y + (other.Y - ball.Y) * k,
                           ball.Z + (other.Z - ball.Z) * k, 0};
  const t3Dpoint m{(perp.X + kingPoint.X) / 2, (perp.Y + kingPoint.Y) / 2, (perp.Z + kingPoint.Z) / 2, 0};
  const double base = GeoMath::PointDistance(ball, m), opp = GeoMath::PointDistance(perp, m);
  // Two lengths of 10 at right angles give opp = base = 7.071, atan(1) = 45 and so 90 degrees.
  // When the two directions are opposite the midpoint falls on the ball, base is 0 and the
  // quotient has no value, hence the fixed 180.
  r.Angle = base > 0.0 ? 2.0 * std::atan(opp / base) * kDegrees : 180.0;
  r.Details.push_back("  King point  " + VectorToText10(kingPoint) + "  Check dist" +
                      R10(GeoMath::PointDistance(ball, kingPoint)));
  r.Details.push_back("  Perp-to-King" + R10(GeoMath::PointDistance(perp, kingPoint)) + "  BaseDist" + R10(base) +
                      "  Opp dist  " + R10(opp) + "  Angle" + R10(r.Angle) + " degrees");
  return r;
}

bool AngleAnalysisApplies(const TSuspensionGeometryRecord& g) {
  return !(g.RearAxle_Type || g.FiveLink_Type || g.MacPherson_Type);
}

tAngleReport AnalyseAngles(const TSuspensionGeometryRecord& g, bool left) {
  tAngleReport r;
  if (!AngleAnalysisApplies(g)) {
    r.Refused = true;
    return r;
  }
  auto& out = r.Lines;
  out.push_back("Angle Analysis of " + g.Suspension_File_Name);
  out.push_back(g.Dynamic_Text);
  out.push_back("Ride height       " + R10(g.Current_Ride));
  out.push_back("Roll angle        " + R10(g.Current_Roll));
  out.push_back("Pitch angle       " + R10(g.Current_Pitch));
  out.push_back("Steer input       " + R10(g.SteerInput));
  out.push_back("");
  out.push_back(left ? "Left side:" : "Right side:");
  const int o = left ? 100 : 0;
  const double f = left ? -1.0 : 1.0;
  // A corner that did not close has no dynamic angles: N/A, said once.
  const tSolvedPosition solved(g);
  const bool closed = solved.Closed(!left);
  if (solved.Computed() && !closed) out.push_back(solved.NotClosedLine(!left));
  const tIncludedAngle notClosed{kNoValue, 0.0, 0.0, false};
  const auto dynamic = [&](int pivot, int arm, int base) {
    // The solved points are dereferenced only for a closed corner; keep that test first.
    return closed ? Calculate3DincludedAngle(*solved.Point(pivot), *solved.Point(arm), *solved.Point(base)) : notClosed;
  };
  const auto links = AngleLinks(g, left);
  for (std::size_t k = 0; k < links.size(); ++k) {
    const tAngleLink& l = links[k];
    const t3Dpoint As = At(g.Points, l.Arm + o), Ps = At(g.Points, l.Pivot + o), Bs = At(g.Points, l.Base + o);
    const tIncludedAngle st = Calculate3DincludedAngle(Ps, As, Bs), dy = dynamic(l.Pivot + o, l.Arm + o, l.Base + o);
    r.Static[k] = st.Angle, r.Dynamic[k] = dy.Angle;
    // An unclosed corner is already reported above, so it does not list its links as problems as
    // well; a static failure counts either way.
    if (!st.Valid || (closed && !dy.Valid)) r.Problems.push_back(l.Caption);
    out.push_back(std::string(l.Label) + ResultText10(st.Angle) + "  dynamic" + ResultText10(dy.Angle) + "  diff" +
                  Diff(st.Angle, dy.Angle));
    // The diagram: the kingpin line vertical at the pivot, toward the base point's side; the
    // arms at their angles from it, with the dynamic lengths.
    tAngleRecord e;
    e.LinkCaption = l.Caption;
    e.Valid = st.Valid && dy.Valid;
    e.PivotY = f * Ps.Y, e.PivotZ = Ps.Z;
    e.BaseY = e.PivotY;
    const double up = Bs.Z >= e.PivotZ ? 1.0 : -1.0;
    e.BaseZ = e.PivotZ + up * dy.PivotToBase;
    const double out_ = f * As.Y >= e.PivotY ? 1.0 : -1.0;
    // Both arms get the dynamic length, so the thick and thin lines differ by angle alone.
    const double length = dy.PivotToArm;
    const auto arm = [&](double angle, double& y, double& z) {
      // An invalid link gets angle 0 so that -99 is never taken for degrees. Its record is still
      // stored, which keeps the diagram's index in step with the link's colour and caption row.
      const double a = e.Valid ? angle / kDegrees : 0.0;
      y = e.PivotY + out_ * std::sin(a) * length;
      z = e.PivotZ + up * std::cos(a) * length;
    };
    arm(st.Angle, e.StaticArmY, e.StaticArmZ);
    arm(dy.Angle, e.DynamicArmY, e.DynamicArmZ);
    r.Diagram.push_back(e);
  }
  if (!left) {
    // Writes one arm's static and dynamic working, then the summary line, and hands the two angles
    // back through s and d. The point numbers carry no side offset, which is why this runs for the
    // right side only.
    const auto section = [&](const char* name, int ball, int p1, int p2, int other, double& s, double& d) {
      const tArmToKingpin st = ArmToKingpin(At(g.Points, ball), At(g.Points, p1), At(g.Points, p2),
                                            At(g.Points, other), false);
      out.insert(out.end(), st.Details.begin(), st.Details.end());
      s = st.Angle, d = kNoValue;
      if (closed) {
        const tArmToKingpin dy = ArmToKingpin(*solved.Point(ball), *solved.Point(p1), *solved.Point(p2),
                                              *solved.Point(other), true);
        out.insert(out.end(), dy.Details.begin(), dy.Details.end());
        d = dy.Angle;
      }
      out.push_back(std::string(name) + " to Kingpin axis: static" + ResultText10(s) + "  dynamic" + ResultText10(d) +
                    "  diff" + Diff(s, d));
    };
    out.push_back("");
    out.push_back("Kingpin Axis angle analysis:");
    section("Lower A-arm", 2, 1, 3, 5, r.LowerStatic, r.LowerDynamic);
    out.push_back("");
    section("Upper A-arm", 5, 4, 6, 2, r.UpperStatic, r.UpperDynamic);
  }
  return r;
}

void DrawAngleDiagram(const tAngleReport& report, const std::string& fileName, const std::string& position,
                      platform::Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.pen = {platform::colors::Black, 1};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, w, h});
  if (report.Refused || report.Diagram.empty()) return;
  // Inverted limits: the first valid link replaces them, and if there is none y0 stays above y1,
  // which ends the drawing after the two boxes.
  double y0 = 1e300, y1 = -1e300, z0 = 1e300, z1 = -1e300;
  for (const tAngleRecord& e : report.Diagram) {
    if (!e.Valid) continue;  // a link whose points coincide is left out
    for (const auto& [y, z] : {std::pair{e.PivotY, e.PivotZ}, {e.BaseY, e.BaseZ}, {e.StaticArmY, e.StaticArmZ},
                               {e.DynamicArmY, e.DynamicArmZ}}) {
      y0 = std::min(y0, y), y1 = std::max(y1, y), z0 = std::min(z0, z), z1 = std::max(z1, z);
    }
  }
  const int th = canvas.TextHeight("Ag");
  const auto boxed = [&](int x, const std::string& text) {
    canvas.brush = {platform::Color{255, 255, 0}, platform::BrushStyle::Solid};
    canvas.pen = {platform::colors::Black, 1};
    canvas.Rectangle({x, 2, x + canvas.TextWidth(text) + 8, 2 + th + 8});
    canvas.TextOut(x + 4, 6, text);
    canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  };
  const std::string thinLines = "Thin Lines: " + position;
  const int room = w - 12 - canvas.TextWidth(thinLines) - canvas.TextWidth(" ");
  const std::string name = FileNameThatFits(canvas, fileName, room, 4);
  if (!name.empty()) boxed(w - canvas.TextWidth(name) - 12, name);
  boxed(2, thinLines);
  if (y0 > y1) return;  // no link could be formed
  const double cy = (y0 + y1) / 2, cz = (z0 + z1) / 2;
  const double sh = y1 - y0 > 0.001 ? w / (y1 - y0) : w * 0.01;
  const double sv = z1 - z0 > 0.0 ? h / (z1 - z0) : h * 0.01;
  // One scale for both directions keeps the angles true. A 600 by 400 canvas and a spread of 12 by
  // 10 give 50 and 40, so 0.9 * 40 = 36 pixels per unit, leaving a margin.
  const double scale = 0.9 * std::min(sh, sv);
  const auto pixel = [&](double y, double z) {
    return platform::CanvasPoint{w / 2 + static_cast<int>(std::lround((y - cy) * scale)),
                                 h / 2 - static_cast<int>(std::lround((z - cz) * scale))};
  };
  static constexpr platform::Color kColours[] = {{0, 0, 255}, {255, 0, 0}, {0, 128, 0}, {255, 0, 255}, {0, 0, 0}};
  const platform::Color text = canvas.font.color;
  for (std::size_t i = 0; i < report.Diagram.size(); ++i) {
    const tAngleRecord& e = report.Diagram[i];
    if (!e.Valid) continue;
    const platform::Color colour = kColours[std::min<std::size_t>(i, 4)];
    canvas.font.color = colour;
    // The first row starts at th + 10, exactly where the boxes at the top end.
    canvas.TextOut(2, static_cast<int>(i + 1) * (th + 4) + 6, e.LinkCaption);
    const platform::CanvasPoint p = pixel(e.PivotY, e.PivotZ);
    const auto join = [&](double y, double z, int width) {
      canvas.pen = {colour, width};
      const platform::CanvasPoint q = pixel(y, z);
      canvas.MoveTo(p.x, p.y);
      canvas.LineTo(q.x, q.y);
    };
    join(e.BaseY, e.BaseZ, 3);
    join(e.StaticArmY, e.StaticArmZ, 3);
    join(e.DynamicArmY, e.DynamicArmZ, 1);
  }
  // The caller's font colour is put back, as the captions changed it.
  canvas.font.color = text;
  canvas.pen = {platform::colors::Black, 1};
}
