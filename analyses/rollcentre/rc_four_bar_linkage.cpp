// The A-arms as a four-bar linkage with its two poles, design against solved.

#include "analyses/rollcentre/rc_four_bar_linkage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analyses/rollcentre/rc_vector.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "suspension/solved_values.h"
#include "tables/reports/report_reading.h"

namespace {

constexpr double kR2D = 57.29577951308232;

// Where the line through p and q passes the plane X = 0; p's Y and Z when it runs along it.
t3Dpoint AtCentrePlane(const t3Dpoint& p, const t3Dpoint& q, bool& found) {
  double y = 0.0, z = 0.0, slopeY = 0.0, slopeZ = 0.0;
  found = GeoMath::LineIntersectPlane(p.X, p.Y, p.Z, q.X, q.Y, q.Z, 0.0, false, "4-Bar", y, z, slopeY, slopeZ);
  return {0.0, y, z, 0};
}

// The angle of (y, z) from +Z toward +Y, radians.
double FromUp(double y, double z) { return GeoMath::AngleOfVector(y, z); }

// Fills one whole linkage, design or solved, from the same point numbers, so the two can be
// compared item by item. The left corner's points stand 100 above the right's: 5 becomes 105.
void Load(tFourBarPoints& p, const TSuspensionGeometryRecord& g, bool design, bool right) {
  const int twin = right ? 0 : 100;
  const auto at = [&](int n) { return design ? TrueDesignPoint(g, n + twin) : SolvedPoint(g, n + twin); };
  bool a = false, d = false;
  p.A = AtCentrePlane(at(1), at(3), a);
  p.D = AtCentrePlane(at(4), at(6), d);
  p.B = at(2), p.E = at(5), p.S = at(8), p.T = at(g.DragLink_Type ? 55 : 9), p.N = at(13), p.RC = at(41);
  double y = 0.0, z = 0.0;
  // a && d comes first so that no line is crossed through a pivot axis that misses the plane. H is
  // the crossing of the two arms, A-B with D-E.
  p.HFound = a && d &&
             GeoMath::IntersectTwoLines(p.A.Y, p.A.Z, p.B.Y, p.B.Z, p.D.Y, p.D.Z, p.E.Y, p.E.Z, false,
                                        design ? "StaticH InsCen" : "DynamicH InsCen", y, z);
  p.H = p.HFound ? t3Dpoint{0.0, y, z, 0} : t3Dpoint{0.0, -99.0, -99.0, 0};
  // V crosses the other pair of bars, A-D with B-E. It can share y and z with the search for H
  // because they are read only after a success.
  p.VFound = a && d &&
             GeoMath::IntersectTwoLines(p.A.Y, p.A.Z, p.D.Y, p.D.Z, p.B.Y, p.B.Z, p.E.Y, p.E.Z, false,
                                        design ? "StaticV InsCen" : "DynamicV InsCen", y, z);
  p.V = p.VFound ? t3Dpoint{0.0, y, z, 0} : t3Dpoint{0.0, -99.0, -99.0, 0};
}

}  // namespace

// RightSide must be set before the call. The offsets and turn of an earlier Match or Aim stay in
// force and are applied to the new points by the closing ShiftAll.
void tFourBarLinkage::ComputeFourBar(const TSuspensionGeometryRecord& g) {
  Load(Design, g, true, RightSide);
  // A corner that did not close has no solved linkage: its points are the mark, N/A.
  const tSolvedPosition solved(g);
  // A record without computed values counts as closed here, so NotClosed stays empty for it.
  Closed = !solved.Computed() || solved.Closed(RightSide);
  NotClosed = Closed ? std::string() : solved.NotClosedLine(RightSide);
  if (Closed) {
    Load(Solved, g, false, RightSide);
  } else {
    const t3Dpoint mark{-99.0, -99.0, -99.0, 0};
    // The ten marks follow the order in which tFourBarPoints declares its points; the two false
    // flags keep the poles from being drawn.
    Solved = {mark, mark, mark, mark, mark, mark, mark, mark, mark, mark, false, false};
  }
  Diameter = RightSide ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
  RimWidth = RightSide ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  Computed = true;
  ShiftAll();
}

const t3Dpoint& tFourBarLinkage::Pick(const tFourBarPoints& p, int item) {
  const t3Dpoint* points[] = {&p.A, &p.B, &p.D, &p.E, &p.S, &p.T, &p.N, &p.H, &p.V};
  // Item 0 would clamp to A, so Match and Aim deal with None before they pick. The order must
  // match kFourBarItems, whose points start at 1.
  return *points[std::clamp(item, 1, 9) - 1];
}

t3Dpoint tFourBarLinkage::ShiftSolved(const t3Dpoint& P) const {
  t3Dpoint q{P.X, P.Y - Ydyn, P.Z - Zdyn, P.ID};
  if (!Rotate) return q;
  const double dy = q.Y - CentreY, dz = q.Z - CentreZ;
  // Angles count from +Z toward +Y, hence the sine for Y and the cosine for Z: a point 10 above
  // the centre turned by 90 degrees ends 10 to the +Y side, at the centre's height.
  const double r = std::hypot(dy, dz), a = FromUp(dy, dz) + Angle / kR2D;
  q.Y = CentreY + r * std::sin(a);
  q.Z = CentreZ + r * std::cos(a);
  return q;
}

void tFourBarLinkage::ShiftAll() {
  const tFourBarPoints& s = Solved;
  tFourBarPoints& t = Shifted;
  // Starting again from the solved points keeps repeated calls from adding one shift to the next.
  t = s;
  if (!Closed) {
    Tproject = RollCen = -99.0;
    return;
  }
  for (t3Dpoint* p : {&t.A, &t.B, &t.D, &t.E, &t.S, &t.T, &t.N, &t.RC}) *p = ShiftSolved(*p);
  // An unfound pole keeps its -99; shifted, it would no longer read as the mark.
  if (t.HFound) t.H = ShiftSolved(t.H);
  if (t.VFound) t.V = ShiftSolved(t.V);
  // Both are taken from the unshifted points, so Match and Aim do not change them. With H at Y
  // -60, Z 4 and N at Y 30, Z 0, the line stands at 4 * 30 / 90 = 1.33 on the centre line.
  Tproject = s.HFound ? GeoMath::InterpolateLinear(s.H.Y, s.H.Z, s.S.Y, s.S.Z, s.T.Y) : -99.0;
  RollCen = s.HFound ? GeoMath::InterpolateLinear(s.H.Y, s.H.Z, s.N.Y, s.N.Z, 0.0) : -99.0;
}

void tFourBarLinkage::Match(int item) {
  if (item <= 0) {
    Ydyn = Zdyn = CentreY = CentreZ = 0.0;
  } else {
    const t3Dpoint &d = Pick(Design, item), &s = Pick(Solved, item);
    // Solved less design: 29.5 against 30 gives -0.5, and ShiftSolved subtracts it to land on 30.
    // The matched point then sits on the centre, so a turn leaves it in place.
    Ydyn = s.Y - d.Y, Zdyn = s.Z - d.Z;
    CentreY = d.Y, CentreZ = d.Z;
  }
  ShiftAll();
}

double tFourBarLinkage::AimAngle(const t3Dpoint& design, const t3Dpoint& shifted) const {
  const double sy = shifted.Y - CentreY, sz = shifted.Z - CentreZ;
  if (sy == 0.0 && sz == 0.0) return 0.0;
  // The turn that carries the shifted point's direction onto the design point's.
  return (FromUp(design.Y - CentreY, design.Z - CentreZ) - FromUp(sy, sz)) * kR2D;
}

void tFourBarLinkage::Aim(int item) {
  // The old turn is taken out and the copies rebuilt first, because the angle must be measured
  // from points that are shifted only. The centre used is the one Match set.
  Angle = 0.0;
  Rotate = false;
  ShiftAll();
  if (item <= 0) return;
  Angle = AimAngle(Pick(Design, item), Pick(Shifted, item));
  Rotate = true;
  ShiftAll();
}

void tFourBarLinkage::DrawFourBar(platform::Canvas& canvas, int width, int height) {
  canvas.pen = {};
  canvas.brush = {rc_colors::White};
  canvas.Rectangle({0, 0, width, height});
  if (!Computed) return;
  // Takes up offsets or an angle set directly in the fields since the last call.
  ShiftAll();
  tViewLayout layout;
  layout.Caption = "Static";
  layout.ScalePercent = Scale;
  layout.Y0 = Ydraw, layout.Z0 = Zdraw;
  // Fitted across only: 0.9 of the box width holds the span.
  layout.SpanWidth = Span, layout.SpanHeight = 0.0;
  layout.CentreLine = true;
  layout.Area = {0, 0, width, height};
  Drawing.SetRearScales(layout, canvas);
  canvas.pen = {};
  Drawing.DrawRearTire({Design.N, 0.0, Diameter, RimWidth, false, true}, canvas);
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { Drawing.DrawLine3D(a, b, canvas); };
  const auto linkage = [&](const tFourBarPoints& p, platform::Color colour) {
    canvas.pen = {colour, 3};
    line(p.A, p.B), line(p.A, p.D), line(p.B, p.E), line(p.D, p.E), line(p.S, p.T), line(p.N, p.RC);
    canvas.pen = {colour, 2};
    if (p.HFound) line(p.A, p.H), line(p.D, p.H);
    if (p.VFound) line(p.A, p.V), line(p.B, p.V);
    canvas.pen = {colour, 1};
    if (p.HFound) line(p.N, p.H);
    if (p.VFound) line(p.N, p.V);
  };
  linkage(Design, rc_colors::Black);
  if (Closed) linkage(Shifted, rc_colors::Red);
  const t3Dpoint &n = Shifted.N, &rc = Shifted.RC;
  canvas.pen = {rc_colors::Green, 1, platform::PenStyle::Dot};
  // Runs from the contact point through the roll centre and on for four times that distance: from
  // Y 30 through 0 to -120.
  if (Closed) line(n, {rc.X, rc.Y - 4.0 * (n.Y - rc.Y), rc.Z - 4.0 * (n.Z - rc.Z), 0});
  canvas.pen = {};

  // The listing: the two roll centres, then each linkage's points and poles, then the two
  // heights; one group under the other, a blank line between, as far as the box goes down
  // and then in the next column.
  std::vector<std::vector<std::string>> groups;
  groups.push_back({"StaticRC " + ResultText10(Design.RC.Y) + ResultText10(Design.RC.Z) + " (Clearnace1)",
                    Closed ? "DynamicRC" + ResultText10(Solved.RC.Y) + ResultText10(Solved.RC.Z) : NotClosed});
  const auto text = [](const char* label, const t3Dpoint& p, bool found = true) {
    const double mark = -99.0;
    return std::string(label) + ResultText10(found ? p.X : mark) + ResultText10(found ? p.Y : mark) +
           ResultText10(found ? p.Z : mark);
  };
  const auto rows = [&](const tFourBarPoints& p, const char* const names[10]) {
    const t3Dpoint* points[] = {&p.A, &p.B, &p.D, &p.E, &p.S, &p.T, &p.N, &p.RC};
    std::vector<std::string> points8;
    for (int k = 0; k < 8; ++k) points8.push_back(text(names[k], *points[k]));
    groups.push_back(std::move(points8));
    groups.push_back({text(names[8], p.H, p.HFound), text(names[9], p.V, p.VFound)});
  };
  const char* const staticNames[] = {"StaticA ", "StaticB ", "StaticD ", "StaticE ", "StaticS ",
                                     "StaticT ", "StaticN ", "Stat-RC ", "St-H IC ", "St-V IC "};
  const char* const solvedNames[] = {"DynMoveA", "DynMoveB", "DynMoveD", "DynMoveE", "DynMoveS",
                                     "DynMoveT", "DynMoveN", "DynMo-RC", "D-M-H IC", "D-M-V IC"};
  rows(Design, staticNames);
  rows(Shifted, solvedNames);
  groups.push_back({"Tproject" + ResultText10(Tproject), "Roll Cen" + ResultText10(RollCen)});
  DrawListing(canvas, groups, width, height);
}

void tFourBarLinkage::DrawListing(platform::Canvas& canvas, const std::vector<std::vector<std::string>>& groups,
                                  int width, int height) {
  const int lineHeight = canvas.TextHeight("Ag"), step = lineHeight + 2, margin = 2;
  // The first line stands under the view's caption.
  const int top = margin + lineHeight + 4;
  const int gap = canvas.TextWidth("    ");
  struct tPlaced {
    int x, y;
    const std::string* text;
  };
  // The lines laid down the box and on in the next column, a blank line between groups
  // where asked; what finds no room is left out.
  const auto lay = [&](bool blankLines, std::vector<tPlaced>& placed) {
    placed.clear();
    int x = margin, y = top, columnWidth = 0;
    for (const std::vector<std::string>& group : groups) {
      if (blankLines && y > top) y += step;
      for (const std::string& line : group) {
        if (y + lineHeight > height && y > top) {
          x += columnWidth + gap;
          y = top;
          columnWidth = 0;
        }
        const int wide = canvas.TextWidth(line);
        // Ends the pass at the first line without room. The lines already placed stay in the list,
        // so after a failed second pass they are still drawn.
        if (x + wide > width - margin || y + lineHeight > height) return false;
        placed.push_back({x, y, &line});
        columnWidth = std::max(columnWidth, wide);
        y += step;
      }
    }
    return true;
  };
  std::vector<tPlaced> placed;
  // The blank lines are given up only when the listing does not fit with them.
  if (!lay(true, placed)) lay(false, placed);
  for (const tPlaced& line : placed) canvas.TextOut(line.x, line.y, *line.text);
}
