/*
 * Turns a rear axle's housing about its computed axle line until a rotation or a torque-arm length
 * change is met, and draws the outcome as lines or over the solid model. LoadAxleRotation comes
 * first and fills the one tAxleRotation that the other functions share. SolveAxleRotation hands
 * six placement values to a rigid part through Evaluate, gets six results back for the goal
 * solver, and replaces the moved J, K and V when the solve closes. The listing and both drawings
 * then read those moved points together with the chassis ends, which a solve leaves alone.
 */
#include "analyses/axles/axle_rotation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "analyses/axles/axle_box.h"
#include "analyses/axles/record_values.h"
#include "body/rigid_part.h"
#include "core/difference_matrix.h"
#include "core/geometry_math.h"
#include "core/goal_solve.h"
#include "geometry/geometry_unit.h"
#include "jigs/jig_drawing_style.h"
#include "views/solid_sketch.h"

namespace axles {
namespace {

using namespace jig_drawing;
using GeoMath::PointDistance;

// These index the record's Points and CurrentPoints. A left-hand twin stands kLeftTwin higher, so
// the left hub is read at 10 + 100 = 110.
constexpr int kDriveChassis = 37, kDriveAxle = 38, kPinion = 69, kArmChassis = 65, kArmAxle = 66;
constexpr int kHub = 10, kLeftTwin = 100;
constexpr int kCamberRight = 3, kCamberLeft = 4, kToeRight = 5, kToeLeft = 6;
// The housing part's local points.
constexpr int kPartHubRight = 0, kPartHubLeft = 1, kPartGround = 2, kPartK = 3, kPartJ = 4, kPartV = 5;
// Six unknowns meet six conditions. SolveAxleRotation also uses this number to count the part's
// local points, so a seventh point would need a count of its own.
constexpr int kVariables = 6;
constexpr double kAccuracy = 1e-7, kStep = 0.1;
constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr int kMarkRadius = 6;
constexpr platform::Color kYellow = platform::ColorFromValue(0x00FFFF);

// Reads the point where the part's latest MovePart left it, so the answer belongs to the current
// trial and not to the loaded position.
t3Dpoint At(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

// One trial placement of the housing: the five hub conditions and the mode's sixth;
// `rotation` takes the trial's axle rotation.
void Evaluate(const tAxleRotation& a, t3Dpart& part, tAxleSolveMode mode, std::array<double, 9>& values,
              std::array<double, 9>& results, double& rotation, bool initialise) {
  // The first call starts from a zero placement, and its results become the solver's goals. Later
  // calls must keep the values, because the solver has set them for the trial.
  if (initialise) values.fill(0.0);
  part.MovePart({values[0], values[1], values[2], values[3], values[4], values[5]});
  const t3Dpoint p0 = At(part, kPartHubRight), p1 = At(part, kPartHubLeft), p2 = At(part, kPartGround);
  const t3Dpoint v = At(part, kPartV);
  // Worked out in both modes, so that a solve for length can also report the rotation it led to.
  rotation = AxleRotationAngle(p0, p2);
  // The chassis end U stays at its computed place while V rides on the housing. With a static
  // length of 20.0 and a trial length of 20.5 the change is 0.5.
  const double lengthChange = PointDistance(v, a.DynU) - a.StaticUV;
  results[0] = p0.X - a.HubRight.X;
  results[1] = p0.Y - a.HubRight.Y;
  results[2] = p0.Z - a.HubRight.Z;
  // The left hub's Y has no condition: the part is rigid, so the distance between the hubs already
  // settles it, and the sixth condition is left free for the mode's target.
  results[3] = p1.X - a.HubLeft.X;
  results[4] = p1.Z - a.HubLeft.Z;
  results[5] = mode == tAxleSolveMode::Rotation ? rotation : lengthChange;
}

// Draws the circle as 24 chords of 15 degrees. The 25th point falls on the first and closes it; k
// = 6, for example, is 90 degrees and lies 6 pixels to the right of the centre.
void MarkCircle(platform::Canvas& c, int x, int y) {
  std::array<platform::CanvasPoint, 25> points{};
  for (int k = 0; k <= 24; ++k) {
    const double t = k * 15.0 / kDegrees;
    points[static_cast<std::size_t>(k)] = {static_cast<int>(std::lround(x + kMarkRadius * std::sin(t))),
                                           static_cast<int>(std::lround(y + kMarkRadius * std::cos(t)))};
  }
  c.Polyline(points);
}

}  // namespace

// Works in the X-Z plane alone, so a difference in Y has no effect. A hub 1.0 ahead of the ground
// point and 10.0 above it gives about 5.7 degrees.
double AxleRotationAngle(const t3Dpoint& hub, const t3Dpoint& ground) {
  return GeoMath::AngleOfVector(hub.X - ground.X, hub.Z - ground.Z) * kDegrees;
}

// The reset also puts View back to Side, Multiple to 100 and Solved to false, so a caller that
// wants to keep its view or zoom must set them again after loading.
void LoadAxleRotation(const TSuspensionGeometryRecord& r, tAxleRotation& a) {
  a = {};
  a.I = PointOf(r.Points[kDriveChassis]);
  a.J = PointOf(r.Points[kDriveAxle]);
  a.K = PointOf(r.Points[kPinion]);
  a.U = PointOf(r.Points[kArmChassis]);
  a.V = PointOf(r.Points[kArmAxle]);
  a.DynI = PointOf(r.CurrentPoints[kDriveChassis]);
  a.DynJ = PointOf(r.CurrentPoints[kDriveAxle]);
  a.DynK = PointOf(r.CurrentPoints[kPinion]);
  a.DynU = PointOf(r.CurrentPoints[kArmChassis]);
  a.DynV = PointOf(r.CurrentPoints[kArmAxle]);
  a.HubRight = PointOf(r.CurrentPoints[kHub]);
  a.HubLeft = PointOf(r.CurrentPoints[kHub + kLeftTwin]);
  // The listing and the drawings read the moved points without asking whether a solve has closed,
  // so these need a real position from the start.
  a.MovedJ = a.DynJ, a.MovedK = a.DynK, a.MovedV = a.DynV;
  a.Diameter = r.Tire_Diameter_Loaded;
  a.Rim = r.Rim_Width_Loaded;
  a.CamberRight = ResultOf(r, kCamberRight);
  a.CamberLeft = ResultOf(r, kCamberLeft);
  a.ToeRight = ResultOf(r, kToeRight);
  a.ToeLeft = ResultOf(r, kToeLeft);
  a.ContactRight = PointOf(r.RightContactPoint);
  a.ContactLeft = PointOf(r.LeftContactPoint);
  a.Description = r.Dynamic_Text;
  a.FileName = r.Suspension_File_Name;
  // Called for the foot F; the returned distance is not used. F needs no update after a solve,
  // since the housing turns about this same line and V's foot on it stays put.
  GeoMath::PointToLineDistance(a.HubLeft, a.HubRight, a.DynV, a.F);
  a.StaticIJ = PointDistance(a.I, a.J);
  a.StaticUV = PointDistance(a.U, a.V);
  a.StaticPinion = GeoMath::AngleAtVertex(a.J, a.I, a.K);

  // Starting from a real point keeps the origin out of the box unless the points themselves reach
  // it. The moved points are not added, so the scale stays the same from one solve to the next.
  a.BoxMin = a.BoxMax = a.ContactRight;
  for (const t3Dpoint& p : {a.U, a.V, a.ContactLeft, a.DynI, a.DynJ, a.DynK, a.DynU, a.DynV})
    WidenBox(a.BoxMin, a.BoxMax, p);
  // Comes last because it judges the finished spans. A box with every X at 10 would have no width
  // to scale by; it becomes 9.5 to 10.5.
  KeepBoxDrawable(a.BoxMin, a.BoxMax);
}

// Builds the part from the computed points each time, not from the last moved ones, so targets do
// not add up: solving for 2 and then for 3 degrees ends at 3, not 5.
bool SolveAxleRotation(tAxleRotation& a, tAxleSolveMode mode, double target) {
  tDifferenceMatrix solver;
  solver.Init(kVariables, false, kAccuracy, false, "Rear-axle Rotation");
  t3Dpart part;
  part.Init("Rearaxle", 1, 5);
  // Lies straight below the right hub at height zero, so the side-view tilt starts at 0 and the
  // solved tilt is the housing's own rotation.
  const t3Dpoint ground{a.HubRight.X, a.HubRight.Y, 0.0, 0};
  // The order must match the kPart constants, by which Evaluate and the read-out below find the
  // points: K is at 3, J at 4 and V at 5.
  const std::array<t3Dpoint, 6> local{a.HubRight, a.HubLeft, ground, a.DynK, a.DynJ, a.DynV};
  for (int n = 0; n < kVariables; ++n) part.Define3LocalPoint(n, local[static_cast<std::size_t>(n)], n);
  solver.StepSizes.fill(kStep);
  solver.ClearListing();
  double rotation = 0.0;
  Evaluate(a, part, mode, solver.Values, solver.Results, rotation, true);
  // Takes over the five hub results as they stand at the start, which holds the hubs where they
  // are. The sixth goal is then replaced by the target, so this order matters.
  solver.Goals = solver.Results;
  solver.Goals[5] = target;
  const tGoalSolveOutcome outcome =
      RunGoalSolve(solver, [&] { Evaluate(a, part, mode, solver.Values, solver.Results, rotation, false); });
  SayGoalSolve("GeoRearaxleRotationUnit Problem=True after pSolverRearAxle", outcome);
  // A housing the solver could not place is no answer: the last solved one stays.
  if (outcome.Solved) {
    // Read from the part as the last evaluation left it, and before the part is closed down below.
    a.MovedK = At(part, kPartK);
    a.MovedJ = At(part, kPartJ);
    a.MovedV = At(part, kPartV);
    a.LastRotation = rotation;
    a.Solved = true;
  }
  part.Done();
  solver.Done();
  return outcome.Solved;
}

// Measures from the computed chassis ends to the moved axle ends. An I-J length of 50.25 against a
// static 50.00 lists a change of 0.25.
tAxleListing ListAxleRotation(const tAxleRotation& a) {
  tAxleListing l;
  l.IJ = PointDistance(a.DynI, a.MovedJ);
  l.IJchange = l.IJ - a.StaticIJ;
  l.UV = PointDistance(a.DynU, a.MovedV);
  l.UVchange = l.UV - a.StaticUV;
  l.Pinion = GeoMath::AngleAtVertex(a.MovedJ, a.DynI, a.MovedK);
  return l;
}

namespace {

// Picks the two box spans that the view shows across and upwards. A box of 100 by 60 by 30 gives
// 100 by 30 from the side, 60 by 100 in plan, and 60 by 30 for the rear and three-view cases.
tViewLayout Layout(const tAxleRotation& a, int width, int height) {
  tViewLayout layout = BoxLayout(a.BoxMin, a.BoxMax, a.Multiple, width, height);
  const double dx = a.BoxMax.X - a.BoxMin.X, dy = a.BoxMax.Y - a.BoxMin.Y, dz = a.BoxMax.Z - a.BoxMin.Z;
  switch (a.View) {
    case tAxleView::Side: layout.SpanWidth = dx, layout.SpanHeight = dz; break;
    case tAxleView::Plan: layout.SpanWidth = dy, layout.SpanHeight = dx; break;
    default: layout.SpanWidth = dy, layout.SpanHeight = dz; break;
  }
  return layout;
}

// Uses the spans of the 2-D layout, so the solid view follows the same fit and the same box.
double FittingScale(const tAxleRotation& a, int width, int height) {
  const tViewLayout layout = Layout(a, width, height);
  return ScaleToSpanArea(width, height, layout.SpanWidth, layout.SpanHeight);
}

}  // namespace

void DrawAxleRotation(const tAxleRotation& a, tDrawingUnit& u, platform::Canvas& c, int width, int height) {
  SetPen(c, kBlack);
  // The scales must be set before anything is drawn in model coordinates, which is why the view is
  // switched on twice: first for the scales, then for the tires.
  tViewLayout layout = Layout(a, width, height);
  switch (a.View) {
    case tAxleView::Side: u.SetSideScales(layout, c); break;
    case tAxleView::Rear: u.SetRearScales(layout, c); break;
    case tAxleView::Plan: u.SetPlanScales(layout, c); break;
    case tAxleView::ThreeView:
      layout.LeftPercent = 40;
      u.DefineFourViews(layout, c);
      break;
  }
  const double d = a.Diameter;
  switch (a.View) {
    case tAxleView::Side:
      // The contact point is at the bottom of the tire, so the centre is half a diameter higher: a
      // diameter of 26 on Z = 0 puts it at 13.
      u.DrawSideTire(c, a.ContactRight.X, a.ContactRight.Y, a.ContactRight.Z + d / 2.0, d / 2.0);
      break;
    case tAxleView::Rear:
      u.DrawRearTire({a.ContactRight, DrawnAngle(a.CamberRight), d, a.Rim, false, true}, c);
      // The left camber is negated here, while the 3-D call below passes it unchanged together
      // with its side flag.
      u.DrawRearTire({a.ContactLeft, -DrawnAngle(a.CamberLeft), d, a.Rim, false, true}, c);
      break;
    case tAxleView::Plan:
      u.DrawPlanTire({a.ContactRight, DrawnAngle(a.ToeRight), d, a.Rim, false, true}, c);
      u.DrawPlanTire({a.ContactLeft, DrawnAngle(a.ToeLeft), d, a.Rim, true, true}, c);
      break;
    case tAxleView::ThreeView:
      u.DrawTire3D({a.ContactRight, true, DrawnAngle(a.CamberRight), DrawnAngle(a.ToeRight), d, a.Rim, true}, c);
      u.DrawTire3D({a.ContactLeft, false, DrawnAngle(a.CamberLeft), DrawnAngle(a.ToeLeft), d, a.Rim, true}, c);
      break;
  }
  const int captionEnd = u.DrawCaptionLeft(a.Description, c);
  u.DrawCaptionRight(a.FileName, width, c, captionEnd + c.TextWidth(" "));
  c.brush = {kWhite, platform::BrushStyle::Solid};
  const int h = c.TextHeight("X");
  // Draws one state of the linkage in the current pen, so the pen must be set before each call.
  // Both states end at the same F.
  const auto linkage = [&](const t3Dpoint& i, const t3Dpoint& j, const t3Dpoint& k, const t3Dpoint& uu,
                           const t3Dpoint& v) {
    u.DrawLine3D(i, j, c);
    u.DrawLine3D(j, k, c);
    u.DrawLine3D(uu, v, c);
    u.DrawLine3D(v, a.F, c);
    for (const t3Dpoint* p : {&i, &j, &k, &uu, &v, &a.F}) u.DrawPoint(c, p->X, p->Y, p->Z);
  };
  SetPen(c, kBlue);
  c.TextOut(2, h + 10, "Blue is static");
  linkage(a.I, a.J, a.K, a.U, a.V);
  SetPen(c, kRed, 3);
  c.TextOut(2, 2 * h + 14, "Red is dynamic");
  // Drawn after the static linkage, so red lies over blue where the two coincide.
  linkage(a.DynI, a.MovedJ, a.MovedK, a.DynU, a.MovedV);
  EndPens(c);
}

void DrawAxleRotationSolid(tAxleRotation& a, tGeometryUnit& file, platform::Canvas& c, int width, int height) {
  c.brush = {kWhite, platform::BrushStyle::Solid};
  SetPen(c, kWhite);
  c.Rectangle({0, 0, width, height});
  SetPen(c, kBlack);
  switch (a.View) {
    // The fixed views write their angles into the axle itself, so a later three-view drawing can
    // start from them; this is why the axle is not const here.
    case tAxleView::Side: a.Elevation = 0.0, a.Rotation = 90.0, a.Side = 1; break;
    case tAxleView::Rear: a.Elevation = 0.0, a.Rotation = 0.0, a.Side = 0; break;
    case tAxleView::Plan: a.Elevation = 90.0, a.Rotation = 0.0, a.Side = 0; break;
    case tAxleView::ThreeView: break;
  }
  tSolidSketchView view;
  view.Elevation = a.Elevation;
  view.Rotation = a.Rotation;
  view.Side = a.Side;
  view.Centre = BoxCentre(a.BoxMin, a.BoxMax);
  // Multiple is a percentage, hence the 100. At Multiple 100, a fitting scale of 8 and a width of
  // 800 the result is 0.01. A paint box without width gives 0 instead of a division by zero.
  view.Scale = width > 0 ? a.Multiple * FittingScale(a, width, height) / (width * 100.0) : 0.0;
  DrawFadedSolidModel(file, view, c);

  const int h = c.TextHeight("X");
  c.brush = {kYellow, platform::BrushStyle::Solid};
  c.FillRect({0, 0, c.TextWidth(a.Description) + 4, h + 4});
  c.TextOut(2, 2, a.Description);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  const auto polyline = [&](std::initializer_list<t3Dpoint> points) {
    std::vector<platform::CanvasPoint> pixels;
    for (const t3Dpoint& p : points) {
      int x = 0, y = 0;
      // One point without a pixel drops this whole polyline, so no link is drawn to a wrong place;
      // the other polylines are still tried.
      if (!SolidModelPixel(file, p, x, y)) return;
      pixels.push_back({x, y});
    }
    c.Polyline(pixels);
    for (const auto& p : pixels) MarkCircle(c, p.x, p.y);
  };
  SetPen(c, kBlue, 3);
  polyline({a.I, a.J, a.K});
  polyline({a.U, a.V, a.F});
  SetPen(c, kRed, 3);
  polyline({a.DynI, a.MovedJ, a.MovedK});
  polyline({a.DynU, a.MovedV, a.F});
  SetPen(c, kBlack);
  const auto words = [&](const char* view, const char* back, const char* front) {
    c.TextOut(2, h + 10, view);
    c.TextOut(2, 2 * h + 14, back);
    c.TextOut(width - c.TextWidth(front) - 4, h + 10, front);
  };
  if (a.View == tAxleView::Side) words("Right Side view", "Rear", "Front");
  if (a.View == tAxleView::Rear) words("Rear view", "Left", "Right");
  EndPens(c);
}

}  // namespace axles
