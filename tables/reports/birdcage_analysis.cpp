/*
 * Works out how an axle end held by two links a side steers and turns as it rides and rolls, and
 * draws each side. ComputeBirdcage finds every side's instant centre twice, from the design points
 * and from the solved ones, and BirdcagePosition turns each centre into the same set of values;
 * BirdcageRollSteer then joins left and right. The dynamic results are filled only when both
 * corners closed, so BirdcageTexts and DrawSide test DynamicClosed before they use them.
 * DrawBirdcageSide sets the view's scales before DrawSide draws with them.
 */
#include "tables/reports/birdcage_analysis.h"

#include <cmath>
#include <numbers>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "suspension/solved_values.h"
#include "tables/reports/paint_messages.h"
#include "tables/reports/report_reading.h"
#include "tables/reports/svsa_analysis.h"

namespace {

// Half the track turns into the wheel's vertical travel per degree of roll.
constexpr double kHalfTrackPerDegree = std::numbers::pi / 360.0;

// The link points of a side: A and E the lower link, S and T the upper, H the hub centre.
struct tSidePoints {
  t3Dpoint A, E, S, T, H;
};
// Point numbers of the right side; Links turns them into the left side's through LeftTwin.
enum tLinkPoint { kA = 1, kE = 5, kS = 8, kT = 9, kH = 10 };

tSidePoints Links(const TSuspensionGeometryRecord& g, bool right, bool solved) {
  const auto point = [&](int n) {
    const int number = right ? n : LeftTwin(n);
    return solved ? SolvedPoint(g, number) : DesignPoint(g, number);
  };
  return {point(kA), point(kE), point(kS), point(kT), point(kH)};
}

tBirdcagePosition StaticPosition(const TSuspensionGeometryRecord& g, bool right, double track) {
  const tSidePoints p = Links(g, right, false);
  double x = 0.0, z = 0.0;
  // Parallel links leave the point the intersection gives back, which the values follow.
  GeoMath::IntersectTwoLines(p.A.X, p.A.Z, p.E.X, p.E.Z, p.S.X, p.S.Z, p.T.X, p.T.Z, false, "Birdcage", x, z);
  return BirdcagePosition(x, z, p.H.X, p.H.Z, track, right);
}

tBirdcagePosition DynamicPosition(const TSuspensionGeometryRecord& g, bool right, double track) {
  const auto corner = tSolvedPosition(g).Corner(right);
  const auto centre = corner ? corner->SideViewCentre() : std::nullopt;
  // Links parallel in the side view have no centre to turn about: every value is N/A.
  if (!centre) {
    // Returned without calling BirdcagePosition, which would compute with the mark as if it were a
    // coordinate.
    constexpr double m = kNoReportValue;
    return {m, m, m, m, m, m, m, m};
  }
  const tSidePoints p = Links(g, right, true);
  return BirdcagePosition(centre->X, centre->Z, p.H.X, p.H.Z, track, right);
}

std::string Cell(double value) { return ResultText10(value); }

void DrawSide(const TSuspensionGeometryRecord& g, const tBirdcagePosition& staticPosition,
              const tBirdcagePosition& dynamicPosition, const tBirdcageResults& results, bool right,
              const tDrawingUnit& unit, platform::Canvas& canvas) {
  const int LH = canvas.TextHeight("X") + 2;
  const double radius = (right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload) / 2.0;
  // Serves both positions: colour is set outside and only widths here, so the static links come
  // out black and the dynamic ones red on top of them.
  const auto links = [&](const tSidePoints& p, const tBirdcagePosition& at) {
    canvas.pen.width = 1;
    unit.DrawSideTire(canvas, p.H.X, p.H.Y, p.H.Z, radius);
    canvas.pen.width = 3;
    unit.DrawLine3D(p.A, p.E, canvas);
    unit.DrawLine3D(p.S, p.T, canvas);
    canvas.pen.width = 1;
    if (IsNoValue(at.CentreX)) return;  // no centre to draw the lines to
    // Both ends keep the starting point's Y, because the centre is known only in X and Z; each
    // line stays in its own side-view plane.
    for (const t3Dpoint* from : {&p.E, &p.S, &p.H})
      unit.DrawLineXYZ(canvas, from->X, from->Y, from->Z, at.CentreX, from->Y, at.CentreZ);
  };
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  canvas.font.color = platform::colors::Black;
  canvas.TextOut(2, 2, right ? "Right side" : "Left side");
  canvas.TextOut(2, LH + 4, "Static  " + ResultTrimmedText10(staticPosition.DriveAngle) + " degrees");
  links(Links(g, right, false), staticPosition);
  const platform::Color red = ColorOfNumber(4);
  canvas.pen.color = canvas.font.color = red;
  if (results.DynamicClosed) {
    canvas.TextOut(2, 2 * LH + 6, "Dynamic " + ResultTrimmedText10(dynamicPosition.DriveAngle) + " degrees");
    links(Links(g, right, true), dynamicPosition);
  } else {
    // The axle stands on the solver's last trial: its links are not drawn. The left panel,
    // drawn first, says where.
    canvas.TextOut(2, 2 * LH + 6, right ? "Dynamic N/A" : "Dynamic N/A  " + results.NotClosed);
  }
  canvas.pen.color = canvas.font.color = platform::colors::Black;
}

}  // namespace

// With the centre at X = 40, Z = 12, the hub at X = 0, Z = 14 and a track of 60: SwingArm = 40 and
// SteerPerRide = (12 - 14) / 40 = -0.05. A degree of roll moves the wheel 60 * pi / 360 = 0.5236,
// so SteerPerRoll is about 0.0262 on the right and -0.0262 on the left.
tBirdcagePosition BirdcagePosition(double centreX, double centreZ, double hubX, double hubZ, double track, bool right) {
  tBirdcagePosition p;
  p.CentreX = centreX, p.CentreZ = centreZ;
  p.SwingArm = centreX - hubX;
  p.DriveAngle = AngleOfDegrees(p.SwingArm, hubZ - centreZ);
  // An instant centre at the hub's X turns the axle end about no arm: no fore-aft steer.
  p.SteerPerRide = RatioOrMark(centreZ - hubZ, p.SwingArm);
  // Roll lifts one wheel and lowers the other, so the same effect per ride has opposite signs per
  // roll on the two sides.
  const double sense = right ? -1.0 : 1.0;
  // Scaling the mark would turn it into an ordinary number that IsNoValue no longer recognises.
  p.SteerPerRoll = IsNoValue(p.SteerPerRide) ? kNoReportValue : sense * p.SteerPerRide * track * kHalfTrackPerDegree;
  p.IndexPerRide = -AngleOfDegrees(p.SwingArm, 1.0);
  p.IndexPerRoll = sense * p.IndexPerRide * track * kHalfTrackPerDegree;
  return p;
}

// The sides carry opposite signs, so the difference adds their effects: -0.0262 on the left and
// 0.0262 on the right give about -0.0524 over the mean track. A mark on either side makes both
// results marks.
void BirdcageRollSteer(const tBirdcagePosition& left, const tBirdcagePosition& right, double meanTrack,
                       double& rollSteer, double& angle) {
  const bool known = !IsNoValue(left.SteerPerRoll) && !IsNoValue(right.SteerPerRoll);
  rollSteer = known ? left.SteerPerRoll - right.SteerPerRoll : kNoReportValue;
  angle = known ? AngleOfDegrees(meanTrack, rollSteer) : kNoReportValue;
}

tBirdcageResults ComputeBirdcage(const TSuspensionGeometryRecord& g) {
  tBirdcageResults r;
  r.LeftStatic = StaticPosition(g, false, g.Track_Unload);
  r.RightStatic = StaticPosition(g, true, g.Track_Loaded);
  const double meanTrack = (g.Track_Unload + g.Track_Loaded) / 2.0;
  BirdcageRollSteer(r.LeftStatic, r.RightStatic, meanTrack, r.RollSteerStatic, r.RollSteerStaticAngle);
  // One open corner is enough to drop the dynamic values of both sides, since the roll steer needs
  // the two together.
  r.DynamicClosed = CornerClosed(g, true) && CornerClosed(g, false);
  if (!r.DynamicClosed) {
    // Names the right corner when that one did not close, also when both failed, and otherwise the
    // left.
    r.NotClosed = NotClosedLine(g, !CornerClosed(g, true));
    return r;
  }
  r.LeftDynamic = DynamicPosition(g, false, g.Track_Unload);
  r.RightDynamic = DynamicPosition(g, true, g.Track_Loaded);
  BirdcageRollSteer(r.LeftDynamic, r.RightDynamic, meanTrack, r.RollSteerDynamic, r.RollSteerDynamicAngle);
  return r;
}

tBirdcageTexts BirdcageTexts(const tBirdcageResults& r) {
  tBirdcageTexts t;
  // Static and dynamic alternate, so an odd index below means a dynamic row; the order here and
  // that test must change together.
  const tBirdcagePosition* rows[] = {&r.LeftStatic, &r.LeftDynamic, &r.RightStatic, &r.RightDynamic};
  for (std::size_t i = 0; i < 4; ++i) {
    const tBirdcagePosition& p = *rows[i];
    const bool shown = i % 2 == 0 || r.DynamicClosed;  // the dynamic rows need the axle closed
    // Turns a mark into N/A in the table as well, so a parallel pair of links does not show a
    // number.
    const auto cell = [shown](double v) { return ResultText10(v, shown && !IsNoValue(v)); };
    t.Cells[i] = {cell(p.DriveAngle), cell(p.SteerPerRide), cell(p.SteerPerRoll),
                  cell(p.SwingArm),   cell(p.IndexPerRide), cell(p.IndexPerRoll)};
  }
  t.RollStaSteer = Cell(r.RollSteerStatic);
  t.RollStaSteerDeg = Cell(r.RollSteerStaticAngle) + " degrees";
  t.RollDynSteer = ResultText10(r.RollSteerDynamic, r.DynamicClosed);
  t.RollDynSteerDeg = ResultText10(r.RollSteerDynamicAngle, r.DynamicClosed) + " degrees";
  return t;
}

void DrawBirdcageSide(const TSuspensionGeometryRecord& g, const tBirdcageResults& results, bool right,
                      tDrawingUnit& unit, platform::Canvas& canvas) {
  tPaintMessages quiet;
  const int width = canvas.Width(), height = canvas.Height();
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, width, height});
  // Both panels take this design hub and the loaded tire's diameter for the view, also the left
  // one, so canvases of equal size show the two sides at the same scale.
  const tGeoPoint& hub = g.Points[kH];
  tViewLayout layout;
  layout.X0 = hub.X, layout.Y0 = hub.Y, layout.Z0 = hub.Z;
  layout.SpanWidth = layout.SpanHeight = g.Tire_Diameter_Loaded;
  layout.Area = {0, 0, width, height};
  unit.SetSideScales(layout, canvas);
  if (right) DrawSide(g, results.RightStatic, results.RightDynamic, results, true, unit, canvas);
  else DrawSide(g, results.LeftStatic, results.LeftDynamic, results, false, unit, canvas);
}
