#include "views/sketch_vehicle.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "body/vehicle_assembly.h"
#include "core/color_of_number.h"
#include "core/point3d.h"
#include "core/view_plots.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/position_failure.h"
#include "suspension/solver_model.h"
#include "views/load_transfer_explanation.h"
#include "views/sketch_settings.h"
#include "views/surface_set_hooks.h"

namespace {

// The colour number of what did not close (red), and the points a corner carries with
// its upright (right numbers; the left ones are 100 more): the joints, the tie rod's
// outer end, the hub and the tire's contact, the spring and damper on its arm.
constexpr std::int32_t kFailureColour = 4;
constexpr int kCornerCarried[] = {2, 5, 7, 8, 10, 11, 12, 13, 28, 62};

// The line sketch of the part groups, through the assembly; a call with a point that is
// not a number is left out, so no wild pixel reaches the canvas.
class tPartSketch {
public:
  tPartSketch(const TSuspensionGeometryRecord& g, const t3Dbody& body, platform::Canvas& canvas)
      : g_(g), body_(body), canvas_(canvas), inch_(body.SketchInch()) {
    if (g.Model)
      for (const int side : {0, 1}) open_[side] = g.Model->Failure.CornerMember[static_cast<std::size_t>(side)] != nullptr;
  }

  // A member that a corner which did not close carries is drawn in the failure colour.
  std::int32_t Colour(std::int32_t colour, std::initializer_list<int> points) const {
    for (const int n : points) {
      const int side = n >= 100 && n < 200 ? 1 : 0;
      if (!open_[side]) continue;
      for (const int carried : kCornerCarried)
        if (n % 100 == carried) return kFailureColour;
    }
    return colour;
  }
  tSketchItem Item(const tSketchItem& item, std::initializer_list<int> points) const {
    tSketchItem tinted = item;
    tinted.Colour = Colour(item.Colour, points);
    return tinted;
  }

  t3Dpoint P(int n) const {
    const tGeoPoint& p = g_.CurrentPoints[static_cast<std::size_t>(n)];
    return {p.X, p.Y, p.Z, n};
  }
  static bool Ok(std::initializer_list<t3Dpoint> points) {
    for (const t3Dpoint& p : points)
      if (!IsFinitePoint(p)) return false;
    return true;
  }

  void Member(int a, int b, double width, std::int32_t style, const tSketchItem& item) const {
    const t3Dpoint pa = P(a), pb = P(b);
    if (Ok({pa, pb})) body_.SketchMember(pa, pb, width, style, Colour(item.Colour, {a, b}), item.Solid(), canvas_);
  }
  void Quad(int a, int b, int c, int d, std::int32_t colour) const {
    const t3Dpoint p1 = P(a), p2 = P(b), p3 = P(c), p4 = P(d);
    if (Ok({p1, p2, p3, p4})) body_.SketchQuad(p1, p2, p3, p4, colour, canvas_);
  }
  void Rod(int a, int b, std::int32_t kind, std::int32_t colour) const {
    const t3Dpoint pa = P(a), pb = P(b);
    if (Ok({pa, pb})) body_.SketchRod(pa, pb, kind, Colour(colour, {a, b}), canvas_);
  }
  void ToGround(int a, std::int32_t colour) const {
    if (Ok({P(a)})) body_.SketchPointToGround(P(a), colour, canvas_);
  }
  // The wheel at hub centre h (hub extension h + 1, contact h + 2) with one side's values.
  tWheelSketch Wheel(int h) const {
    const bool right = h < 100;
    tWheelSketch w;
    w.HubCenter = P(h), w.HubExtend = P(h + 1), w.Contact = P(h + 2);
    w.RimWidth = right ? g_.Rim_Width_Loaded : g_.Rim_Width_Unload;
    w.Aspect = g_.Tire_Aspect_Ratio;
    w.WheelOffset = right ? g_.Wheel_Offset_Loaded : g_.Wheel_Offset_Unload;
    w.WheelSpacer = right ? g_.Wheel_Spacer_Loaded : g_.Wheel_Spacer_Unload;
    return w;
  }
  static bool Ok(const tWheelSketch& w) { return Ok({w.HubCenter, w.HubExtend, w.Contact}); }
  void Tire(int h, const tSketchItem& tire, const tSketchItem& rim) const {
    const tWheelSketch w = Wheel(h);
    if (Ok(w)) body_.SketchTire(w, Colour(tire.Colour, {h}), Colour(rim.Colour, {h}), tire.Solid(), canvas_);
  }
  void SideMarker(int h, std::int32_t colour) const {
    const tWheelSketch w = Wheel(h);
    if (Ok(w)) body_.SketchSideMarker(w, Colour(colour, {h}), canvas_);
  }
  void Bracket(int h, const t3Dpoint& lower, const t3Dpoint& upper, const t3Dpoint& arm, std::int32_t colour) const {
    const tWheelSketch w = Wheel(h);
    if (Ok(w) && Ok({lower, upper, arm})) body_.SketchBracket(w, lower, upper, arm, Colour(colour, {h}), canvas_);
  }
  // The sizes of the outlines below are inches, given in the file's units.
  void BentLink(int a, int b, int reference, double size, std::int32_t colour) const {
    const t3Dpoint pa = P(a), pb = P(b), pc = P(reference);
    if (Ok({pa, pb, pc})) body_.SketchAxleBracket(pa, pb, pc, size * inch_, colour, canvas_);
  }
  void Watts(int a, int b, int pivot, double size, std::int32_t colour) const {
    const t3Dpoint pa = P(a), pb = P(b), pc = P(pivot);
    if (Ok({pa, pb, pc})) body_.SketchWattsLink(pa, pb, pc, size * inch_, colour, canvas_);
  }
  void Boxes(int a, int b, double tube, double centre, std::int32_t colour) const {
    const t3Dpoint pa = P(a), pb = P(b);
    if (Ok({pa, pb})) body_.SketchBoxes(pa, pb, tube * inch_, centre * inch_, colour, canvas_);
  }

  const TSuspensionGeometryRecord& g_;
  const t3Dbody& body_;
  platform::Canvas& canvas_;
  double inch_;
  bool open_[2] = {false, false};
};

// What did not close in the last solution, above the picture: one plain line for each
// corner that did not close ("Left tie rod cannot reach at steer 5.000"), the solver's
// error text for anything else.
void DrawErrorTexts(const TSuspensionGeometryRecord& g, const tPlotBox& box, platform::Canvas& canvas) {
  std::vector<std::string> lines;
  const tPositionFailure* failure = g.Model ? &g.Model->Failure : nullptr;
  const auto corner = [&](int side) { return failure && failure->CornerMember[static_cast<std::size_t>(side)]; };
  const bool right = g.ErrorCodeRight > 0, left = g.ErrorCodeLeft > 0;
  if (right)
    lines.push_back(corner(0) ? g.ErrorMessageRight
                              : "ERROR " + std::to_string(g.ErrorCodeRight) + " Right: " + g.ErrorMessageRight);
  if (left) {
    if (corner(1)) lines.push_back(g.ErrorMessageLeft);
    else if (right) lines.push_back("ERROR " + std::to_string(g.ErrorCodeLeft) + " Left:  " + g.ErrorMessageLeft);
    else lines.push_back("ERROR Left " + std::to_string(g.ErrorCodeLeft) + "  " + g.ErrorMessageLeft);
  }
  if (lines.empty() && failure && failure->Other) lines.push_back(FailureSentence(*failure));
  if (lines.empty()) return;
  const int x = (box.LeftX + box.RightX) / 2 - canvas.TextWidth("Error X");
  canvas.brush.color = ColorOfNumber(14);
  for (std::size_t i = 0; i < lines.size(); ++i)
    canvas.TextOut(x, i == 0 ? 2 : canvas.TextHeight("X") + 4, lines[i]);
  canvas.brush.color = platform::colors::White;
}

// The grid under the sets, then the sets in one depth order: the body hides the members
// behind it and the members the body behind them. With the strip pattern on, the eye
// candy is painted first and thinned, so that the members show through it.
void DrawSurfaceSets(const TSuspensionGeometryRecord& g, const tPlotBox& box, platform::Canvas& canvas) {
  const tSurfaceSetHooks& hooks = SurfaceSetHooks;
  const tSketchSettings& s = SketchSettings;
  const auto made = [&](tSurfaceSet set) { return hooks.IsMade != nullptr && hooks.IsMade(g, set); };
  const tSurfaceView view{box.LeftX, box.TopY, box.RightX, box.BottomY, g.View3D_Values[7] * 100.0};
  const double a1 = g.View3D_Values[1], a2 = g.View3D_Values[2], a3 = g.View3D_Values[3];
  const bool candy = made(tSurfaceSet::Candy), prime = made(tSurfaceSet::Prime);
  const bool flat = std::fabs(a1) < 0.001 && std::fabs(a2) < 0.001 && std::fabs(a3) < 0.001;
  if (s.Grid && hooks.DrawGrid != nullptr) {
    if (candy && IsRightAngleView(a1, a2, a3)) hooks.DrawGrid(g, tSurfaceSet::Candy, view, s.GridSize, canvas);
    else if (!candy && prime && flat) hooks.DrawGrid(g, tSurfaceSet::Prime, view, s.GridSize, canvas);
  }
  if (hooks.RenderYZ == nullptr) return;
  const bool thinned = candy && s.StripPixels && hooks.StripPixels != nullptr;
  std::array<tSurfaceSet, 3> sets{};
  std::size_t count = 0;
  if (candy && !thinned) sets[count++] = tSurfaceSet::Candy;
  if (prime) sets[count++] = tSurfaceSet::Prime;
  if (made(tSurfaceSet::Tutor)) sets[count++] = tSurfaceSet::Tutor;
  if (thinned) {
    const tSurfaceSet candySet = tSurfaceSet::Candy;
    hooks.RenderYZ(g, {&candySet, 1}, view, canvas);
    hooks.StripPixels(2, box.RightX - box.LeftX, box.BottomY - box.TopY, canvas);
  }
  if (count > 0) hooks.RenderYZ(g, std::span(sets.data(), count), view, canvas);
}

// The drag link and its arms, drawn by the drag-link row and again with the uprights.
void SketchDragLink(const tPartSketch& k, const tSketchItem& item) {
  k.Quad(51, 52, 53, 51, item.Colour);
  k.Quad(151, 152, 154, 153, item.Colour);
  k.Quad(53, 154, 153, 53, item.Colour);
  for (auto [a, b] : {std::pair{53, 55}, {153, 155}, {55, 8}, {155, 108}}) k.Member(a, b, 2, kMemberBar, item);
}

void SketchUprights(const TSuspensionGeometryRecord& g, const tPartSketch& k, const tSketchSettings& s) {
  const std::int32_t c = s.Upright.Colour;
  k.SideMarker(10, c);
  k.SideMarker(110, c);
  if (g.DragLink_Type) SketchDragLink(k, s.Upright);
  if (g.RearAxle_Type) {
    if (!g.SolidAxle_Steer) k.Boxes(10, 110, 2, 4.5, c);
    return;
  }
  for (int side : {0, 100}) {
    const t3Dpoint lower = k.P(side + 2), top = k.P(side + 5);
    const t3Dpoint upper = g.MacPherson_Type ? t3Dpoint{(3 * lower.X + top.X) / 4, (3 * lower.Y + top.Y) / 4,
                                                        (3 * lower.Z + top.Z) / 4, 0}
                                             : top;
    k.Bracket(side + 10, lower, upper, k.P(side + 8), c);
  }
}

void SketchAxleGroups(const TSuspensionGeometryRecord& g, const tPartSketch& k, const tSketchSettings& s) {
  if (!g.RearAxle_Type) return;
  if (s.RearAxle.Lines()) {
    if (g.SolidAxle_Steer) k.Member(15, 115, 4, kMemberBar, s.RearAxle);
    else k.Member(10, 110, 4, kMemberBar, s.RearAxle);
  }
  if (s.TruckArm.Lines()) {
    if (g.Truckarm_Type) {
      k.Member(1, 5, 3, kMemberBox, s.TruckArm);
      k.Member(101, 105, 3, kMemberBox, s.TruckArm);
    } else {
      k.Member(1, 5, 4, kMemberBar, s.TruckArm);
      k.Member(101, 105, 4, kMemberBar, s.TruckArm);
      k.Member(109, 108, 4, kMemberBar, s.TruckArm);
      if (g.TwistAxle_Type) {
        k.Member(9, 8, 4, kMemberBar, s.TruckArm);
        k.BentLink(5, 8, 10, 2, s.TruckArm.Colour);
        k.BentLink(105, 108, 110, 2, s.TruckArm.Colour);
      } else {
        k.Member(9, 8, 4, kMemberDotted, s.Panhard);
      }
      if (g.WattsPivot_Type) k.Watts(31, 75, 29, 2, s.Panhard.Colour);
    }
  }
  if (s.Panhard.Lines() && HasPanhardRod(g)) {
    k.Member(72, 71, 4, kMemberBar, s.Panhard);
    if (g.BendAxle_Type) k.Member(172, 171, 4, kMemberBar, s.Panhard);
    else k.Member(71, g.Points[71].Y > 0 ? 5 : 105, 4, kMemberBar, s.Panhard);
  }
}

void SketchSprungGroups(const TSuspensionGeometryRecord& g, const tPartSketch& k, const tSketchSettings& s) {
  if (s.Spring.Lines() && g.Want_Spring) {
    k.Rod(27, 28, 1, s.Spring.Colour);
    k.Rod(127, 128, 1, s.Spring.Colour);
    k.Member(27, 28, 4, kMemberCoilSpring, s.Spring);
    k.Member(127, 128, 4, kMemberCoilSpring, s.Spring);
  }
  // The draw flags model preparation sets: shocks as asked, a third spring only beside
  // an anti-roll bar or a monoshock.
  const bool drawShock = g.Want_Shock;
  const bool drawThird = g.Want_Third_Spring && (g.Want_Swaybar || g.Want_Monoshock);
  if (s.Shock.Lines() && drawShock) {
    k.Rod(61, 62, 2, s.Shock.Colour);
    k.Rod(161, 162, 2, s.Shock.Colour);
    k.Member(62, 61, 0.75, kMemberDamper, s.Shock);
    k.Member(162, 161, 0.75, kMemberDamper, s.Shock);
  }
  if (s.Bar.Lines() && g.Want_Swaybar) {
    if (g.Want_Ubar) {
      for (auto [a, b] : {std::pair{33, 34}, {33, 35}, {35, 36}, {133, 134}, {133, 135}, {135, 136}})
        k.Member(a, b, 1, kMemberBar, s.Bar);
      if (drawThird && s.Spring.Lines()) {
        for (auto [a, b] : {std::pair{39, 40}, {139, 140}}) {
          k.Rod(a, b, 1, s.Spring.Colour);
          k.Member(a, b, 4, kMemberCoilSpring, s.Spring);
        }
      }
    }
    if (g.Want_Tbar && drawThird && s.Spring.Level >= 1) {
      k.Rod(39, 40, 1, s.Spring.Colour);
      k.Member(39, 40, 4, kMemberCoilSpring, s.Spring);
    }
  }
  if (s.Plunge.Lines() && g.Want_Halfshaft) {
    k.Member(37, 38, 1, kMemberBar, s.Plunge);
    if (!g.RearAxle_Type) k.Member(137, 138, 1, kMemberBar, s.Plunge);
  }
}

// A roof at the lines or 2-D sketch level is the body's outline, drawn at every paint.
// The paint changes no setting and says nothing: the level stays the user's choice, and
// a paint that lowered it (with a box) would do so again at every paint of a restored
// copy and at every start.
void SketchRoof(const TSuspensionGeometryRecord& g, const t3Dbody& body, const tSketchSettings& s,
                platform::Canvas& canvas) {
  if (!s.Roof.Lines()) return;
  tChassisSketch car;
  car.DrawType = s.VehicleType;
  car.DrawHelmet = s.Helmet.Level != 3;
  car.Track = g.Track_Loaded, car.TireDiameter = g.Tire_Diameter_Loaded, car.RimWidth = g.Rim_Width_Loaded;
  car.Ride = g.Current_Ride, car.Roll = g.Current_Roll;
  car.RoofColour = s.Roof.Colour, car.HelmetColour = s.Helmet.Colour;
  car.Metric = g.Metric_Units;
  if (std::isfinite(car.Ride) && std::isfinite(car.Roll)) body.SketchChassis(car, canvas);
}

void SketchParts(const TSuspensionGeometryRecord& g, const t3Dbody& body, platform::Canvas& canvas) {
  const tSketchSettings& s = SketchSettings;
  const tPartSketch k(g, body, canvas);
  // The ground line reaches three quarters of each side's track: the line takes the tracks.
  if (s.Ground.Lines() && std::isfinite(g.Track_Loaded) && std::isfinite(g.Track_Unload))
    body.SketchCenterLine(s.Ground.Colour, canvas, g.Track_Unload, g.Track_Loaded);
  if (s.Tire.Lines() && !g.SolidAxle_Steer) {
    k.Tire(10, s.Tire, s.Rim);
    k.Tire(110, s.Tire, s.Rim);
  }
  if (s.Clear.Lines() && g.Want_Clearance) {
    k.ToGround(41, s.Clear.Colour);
    k.ToGround(141, s.Clear.Colour);
  }
  if (s.Upright.Lines()) SketchUprights(g, k, s);
  if (s.DragLink.Lines() && g.DragLink_Type) SketchDragLink(k, s.DragLink);
  SketchAxleGroups(g, k, s);
  SketchSprungGroups(g, k, s);
  if (s.Candy >= 1) SketchRoof(g, body, s, canvas);
  if (s.Chassis.Lines() && s.Candy >= 1 && !g.RearAxle_Type) {
    k.Quad(1, 3, 103, 101, s.Chassis.Colour);
    k.Quad(4, 6, 106, 104, s.Chassis.Colour);
    k.Quad(1, 3, 6, 4, s.Chassis.Colour);
    k.Quad(101, 103, 106, 104, s.Chassis.Colour);
  }
}

void SketchRollCentreMark(const TSuspensionGeometryRecord& g, const tRollCentreMark& mark, const t3Dbody& body,
                          platform::Canvas& canvas) {
  if (!mark.Set) return;
  const double z = SketchSettings.Frame ? mark.Z - (mark.RideAtMark - g.Current_Ride) : mark.Z;
  if (!std::isfinite(mark.Y) || !std::isfinite(z)) return;
  const double half = body.SketchInch();  // an inch each way
  body.SketchSquare(4, canvas, 0.0, mark.Y, z, half);
  if (mark.PointMark) body.SketchSquare(4, canvas, 0.0, mark.Y, z, half);
}

}  // namespace

void SketchVehicle(tSketchInput& input, std::int32_t n, platform::Canvas& canvas) {
  if (SketchSettings.Mode < 1) return;
  const tPlotBox* box = ViewPlots.Box(n);
  if (box == nullptr) return;
  TSuspensionGeometryRecord& g = input.Record;
  DrawSurfaceSets(g, *box, canvas);
  // Shown whether or not the member surfaces are made: a failed solution must be seen.
  DrawErrorTexts(g, *box, canvas);
  if (SketchSettings.Mode < 1 || !g.Model || !g.Model->pVehicle) return;
  t3Dbody& body = *g.Model->pVehicle;
  body.SketchMillimetres = g.Metric_Units;
  SketchParts(g, body, canvas);
  SketchRollCentreMark(g, input.Mark, body, canvas);
  DrawLoadTransferExplanation({g, input.Solved, g.Model->pValues.get()}, body, canvas);
}

bool HasPanhardRod(const TSuspensionGeometryRecord& g) {
  return g.RearAxle_Type && !g.NoLateral_Type && !g.WattsPivot_Type;
}

void SketchVehicleParts(const TSuspensionGeometryRecord& g, platform::Canvas& canvas) {
  if (!g.Model || !g.Model->pVehicle) return;
  g.Model->pVehicle->SketchMillimetres = g.Metric_Units;
  SketchParts(g, *g.Model->pVehicle, canvas);
}
