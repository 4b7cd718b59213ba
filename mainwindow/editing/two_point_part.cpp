/*
 * Holds the calculations behind editing a part by its two ends, and draws the result. Load copies
 * the ends out of the record as absolute coordinates; the editing methods move Point, set Changed
 * and call UpdateLength to bring length and angles back in step; Accept turns the changed ends
 * back into stored coordinates. Start, StartLength and StartAngles keep the values as loaded, and
 * the drawing compares them with the current ones. Ends are indexed 0 and 1, so 1 - end is always
 * the opposite one.
 */
#include "mainwindow/editing/two_point_part.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include <algorithm>

#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geo_point.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "platform/label_places.h"
#include "platform/messages.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

bool InRange(int n) { return n >= 1 && n <= 99; }

t3Dpoint Plus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }

}  // namespace

// The arctangent of y / x covers only -90 to 90, so directions with negative x are turned by 180:
// (1, -1) gives -45, (-1, 1) gives -45 + 180 = 135, and (-1, -1) gives 225. A zero x is handled
// apart to avoid the division, and a direction of no length gives 0.
double DirectionAngle(double x, double y) {
  if (x > 0.0) return std::atan(y / x) * kDegrees;
  if (x < 0.0) return std::atan(y / x) * kDegrees + 180.0;
  if (y > 0.0) return 90.0;
  if (y < 0.0) return 270.0;
  return 0.0;
}

// The results are in the order Plan, Rear, Side. Each view uses two of the three differences, with
// Y and Z taken from a to b reversed: from (0, 0, 10) to (10, 0, 0) the plan is 0, the rear 0 and
// the side 45 degrees.
tPartAngles PartAngles(const t3Dpoint& a, const t3Dpoint& b) {
  return {DirectionAngle(b.X - a.X, a.Y - b.Y), DirectionAngle(a.Z - b.Z, a.Y - b.Y),
          DirectionAngle(a.Z - b.Z, b.X - a.X)};
}

// Number stays in right-side numbering whatever the side; the left twin is worked out only here,
// when points are read or written.
int tTwoPointPart::SideNumber(int end) const {
  const int n = Ends[static_cast<std::size_t>(end)].Number;
  return Sides == 2 ? LeftTwin(n) : n;
}

std::string tTwoPointPart::SideText(int sides) {
  return sides == 1 ? "Right side" : sides == 2 ? "Left side" : "Both sides";
}

void tTwoPointPart::Load(const TSuspensionGeometryRecord& g, int first, int second, int sides) {
  Sides = sides;
  const tGeoPoint& o = g.Points[0];
  // Point 0 is the origin that the other points are stored relative to. It is kept so that Accept
  // can subtract exactly what was added here.
  origin_ = {o.X, o.Y, o.Z};
  Ends[0].Number = first;
  Ends[1].Number = second;
  for (int e = 0; e < 2; ++e) {
    tTwoPointEnd& end = Ends[static_cast<std::size_t>(e)];
    end.Problem = tEndProblem::None;
    end.Changed = false;
    // An end outside 1 to 99 is not read, and its coordinates stay as they were in this object.
    if (!InRange(end.Number)) continue;
    const tGeoPoint& p = g.Points[static_cast<std::size_t>(SideNumber(e))];
    end.Point = end.Start = end.Special = Plus({p.X, p.Y, p.Z}, origin_);
    end.Move = {};
  }
  Length = StartLength = GeoMath::PointDistance(Ends[0].Point, Ends[1].Point);
  Angles = StartAngles = Length > 0.0 ? PartAngles(Ends[0].Point, Ends[1].Point) : tPartAngles{};
}

void tTwoPointPart::UpdateLength() {
  Length = GeoMath::PointDistance(Ends[0].Point, Ends[1].Point);
  // When the ends coincide there is no direction, so the angles keep their last values while
  // Length becomes 0.
  if (Length > 0.0) Angles = PartAngles(Ends[0].Point, Ends[1].Point);
}

void tTwoPointPart::SetPoint(int end, const t3Dpoint& point) {
  tTwoPointEnd& e = Ends[static_cast<std::size_t>(end)];
  e.Point = point;
  e.Changed = true;
  UpdateLength();
}

void tTwoPointPart::MoveEnd(int end) {
  tTwoPointEnd& e = Ends[static_cast<std::size_t>(end)];
  // Move is not cleared, so each further call shifts the end by the same vector again.
  SetPoint(end, Plus(e.Point, e.Move));
}

bool tTwoPointPart::ExtendEnd(int end) {
  tTwoPointEnd& e = Ends[static_cast<std::size_t>(end)];
  const t3Dpoint& other = Ends[static_cast<std::size_t>(1 - end)].Point;
  const double distance = GeoMath::PointDistance(e.Point, other);
  // Two coincident ends give no direction to slide along and would mean dividing by zero below.
  if (!(distance > 0.0)) {
    platform::ShowMessage("Can not extend two identical points");
    return false;
  }
  // Length holds the wanted value on entry, set by the caller, while distance is the present one.
  // With the other end at (0, 0, 0), this end at (3, 4, 0) and Length 10, the distance is 5, f is
  // 2 and the end goes to (6, 8, 0).
  const double f = Length / distance;
  e.Point = {other.X + (e.Point.X - other.X) * f, other.Y + (e.Point.Y - other.Y) * f,
             other.Z + (e.Point.Z - other.Z) * f};
  e.Changed = true;
  UpdateLength();
  return true;
}

bool tTwoPointPart::SolveEnd(int end) {
  tTwoPointEnd& e = Ends[static_cast<std::size_t>(end)];
  const t3Dpoint& F = Ends[static_cast<std::size_t>(1 - end)].Point;
  t3Dpoint& P = e.Point;
  const t3Dpoint& s = e.Special;
  // The enum's numbers are used as such: 1 to 3 select a plane and 11 to 13 a coordinate, so
  // renumbering tEndProblem would break the indexing below.
  const int problem = static_cast<int>(e.Problem);
  if (problem == 0) {
    platform::ShowMessage(platform::Lines({"There is no problem defined.", "Use the Point " + std::to_string(end + 1) +
                                                                             " menu to define a problem."}));
    return false;
  }
  if (problem <= 3) {
    // The plane's axis first, then the other two in X, Y, Z order.
    double* axes[3][3] = {{&P.X, &P.Y, &P.Z}, {&P.Y, &P.X, &P.Z}, {&P.Z, &P.X, &P.Y}};
    const double fixed[3][3] = {{F.X, F.Y, F.Z}, {F.Y, F.X, F.Z}, {F.Z, F.X, F.Y}};
    const double planes[3] = {s.X, s.Y, s.Z};
    // With the plane's axis in front one call serves all three cases. For plane Y the order is Y,
    // X, Z, so b comes back as X and c as Z. A line from (0, 0, 0) through (2, 4, 6) meets X = 1
    // at (1, 2, 3).
    double* const* a = axes[problem - 1];
    const double* f = fixed[problem - 1];
    const double plane = planes[problem - 1];
    double b = 0.0, c = 0.0;
    // A part parallel to the plane never meets it: the end stays, and nothing is said.
    if (!GeoMath::LineCrossPlane(f[0], f[1], f[2], *a[0], *a[1], *a[2], plane, false, "", b, c)) return false;
    *a[0] = plane;
    *a[1] = b;
    *a[2] = c;
  } else {
    // One coordinate from the length: the two given ones fix the rest of the diagonal.
    const int k = problem - 11;  // 0 X, 1 Y, 2 Z
    const double given[3] = {s.X - F.X, s.Y - F.Y, s.Z - F.Z};
    const char* names[3] = {"X-distance", "Y-distance", "Z-distance"};
    // Pythagoras with the unknown side left over: Length 13 with given distances 3 and 4 leaves
    // 169 - 9 - 16 = 144, so the third distance is 12. The lines are gathered along the way for
    // the message in case it fails.
    double d = Length * Length;
    std::vector<std::string> lines{"There is no solution to this problem"};
    for (int i = 0; i < 3; ++i) {
      if (i == k) continue;
      d -= given[i] * given[i];
      lines.push_back(names[i] + RealToText10(given[i]));
    }
    // The two given distances alone are already longer than the part. Zero is still a solution,
    // with the sought coordinate equal to the fixed end's.
    if (d < 0.0) {
      lines.push_back("Diagonal  " + RealToText10(Length));
      platform::ShowMessage(platform::Lines(lines));
      return false;
    }
    double* p[3] = {&P.X, &P.Y, &P.Z};
    const double fixedAt[3] = {F.X, F.Y, F.Z};
    // The end is written only from here on, after the check, so a refused problem leaves it where
    // it was.
    for (int i = 0; i < 3; ++i)
      if (i != k) *p[i] = fixedAt[i] + given[i];
    // The end stays on its side of the fixed end.
    *p[k] = *p[k] >= fixedAt[k] ? fixedAt[k] + std::sqrt(d) : fixedAt[k] - std::sqrt(d);
  }
  e.Changed = true;
  UpdateLength();
  return true;
}

bool tTwoPointPart::Accept(TSuspensionGeometryRecord& g) const {
  bool any = false;
  for (int end = 0; end < 2; ++end) {
    const tTwoPointEnd& e = Ends[static_cast<std::size_t>(end)];
    // Unchanged ends are skipped, so their stored values are not passed through the origin's
    // addition and subtraction.
    if (!e.Changed || !InRange(e.Number)) continue;
    const tGeoPoint stored{e.Point.X - origin_.X, e.Point.Y - origin_.Y, e.Point.Z - origin_.Z};
    g.Points[static_cast<std::size_t>(SideNumber(end))] = stored;
    // The left twin is stored in the right side's form: both sides take the same values.
    if (Sides == 0) g.Points[static_cast<std::size_t>(LeftTwin(e.Number))] = stored;
    any = true;
  }
  return any;
}

void DrawTwoPointPart(const tTwoPointPart& part, double multiplePercent, platform::Canvas& canvas) {
  const platform::Color kBlack = platform::colors::Black, kRed{255, 0, 0};
  // Both the old and the new position count towards the box, so neither falls outside the fitted
  // views.
  const t3Dpoint corners[] = {part.Ends[0].Start, part.Ends[1].Start, part.Ends[0].Point, part.Ends[1].Point};
  t3Dpoint low = corners[0], high = corners[0];
  for (const t3Dpoint& p : corners) {
    low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
    high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
  }
  // Coincident ends still get a view a unit wide around them.
  const double span = std::max({high.X - low.X, high.Y - low.Y, high.Z - low.Z, 1.0});
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {kBlack, 1};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});

  tDrawingUnit unit;
  unit.Init(true);
  tViewLayout layout;
  layout.Caption = tTwoPointPart::SideText(part.Sides);
  layout.X0 = (low.X + high.X) / 2.0;
  layout.Y0 = (low.Y + high.Y) / 2.0;
  layout.Z0 = (low.Z + high.Z) / 2.0;
  // The largest of the three extents is used for width and height alike, because each view shows a
  // different pair of axes.
  layout.SpanWidth = layout.SpanHeight = span;
  layout.ScalePercent = multiplePercent;
  layout.LeftPercent = 50;
  layout.Area = {0, 0, canvas.Width(), canvas.Height()};
  unit.DefineFourViews(layout, canvas);
  unit.DrawGrids(unit.MagOn, canvas);

  const int h = canvas.TextHeight("X");
  // The texts over the views, on the views' own ground: the grid gives way to them.
  const auto write = [&](platform::Color color, int x, int y, const std::string& text) {
    canvas.font.color = color;
    platform::TextOnGround(canvas, x, y, text, platform::colors::White);
  };
  const tViewBox& plan = unit.PlanBox;
  const tViewBox& rear = unit.RearBox;
  const tViewBox& side = unit.SideBox;
  // Each view's angles stand at its top right: the grid writes its values down the left.
  const auto angles = [&](const tPartAngles& a, platform::Color color, int line) {
    const int dy = line * (h + 2);
    const std::pair<const tViewBox*, double> views[] = {{&plan, a.Plan}, {&rear, a.Rear}, {&side, a.Side}};
    for (const auto& [box, angle] : views) {
      const std::string text = "Angle " + RealToText10(angle);
      write(color, box->Left + box->Width - canvas.TextWidth(text) - 2, box->Top + 2 * h + 2 + dy, text);
    }
  };
  // Coincident ends have no direction, so no angle is written for them.
  if (part.StartLength > 0.0) angles(part.StartAngles, kBlack, 0);
  if (part.Length > 0.0) angles(part.Angles, kRed, 1);
  int left = 0, top = 0, width = 0, height = 0;
  unit.GetMagBox(left, top, width, height);
  write(kBlack, left + 2, top + 2 * h + 2, "Dist " + RealToTrimmedText10(part.StartLength) + " Original is black");
  write(kRed, left + 2, top + 3 * h + 4, "Dist " + RealToTrimmedText10(part.Length) + " Revised is RED");
  canvas.font.color = kBlack;

  // The thick black line is drawn first and the thinner red one over it, so where the part has not
  // moved the black still shows along both edges.
  canvas.pen = {kBlack, 6};
  unit.DrawLine3D(part.Ends[0].Start, part.Ends[1].Start, canvas);
  canvas.pen = {kRed, 3};
  unit.DrawLine3D(part.Ends[0].Point, part.Ends[1].Point, canvas);
  canvas.pen = {kBlack, 1};
}
