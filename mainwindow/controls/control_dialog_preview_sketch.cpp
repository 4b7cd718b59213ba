// The 2-D sketch of the picked part over the control dialog's preview: the part
// sketches of the main window's vehicle sketch, for the one part whose item is at
// "2-D sketch", drawn through the model's assembly in the preview's view.

#include <cmath>
#include <initializer_list>

#include "body/vehicle_assembly.h"
#include "core/view_plots.h"
#include "geometry/geometry_record.h"
#include "mainwindow/controls/control_dialog_preview.h"
#include "platform/messages.h"
#include "suspension/solver_model.h"

namespace {

using R = TGeoDisplayOptionsRecord;

constexpr int kSketch = 2, kSolid = 3;
// Turns a right-side number into its left twin: kH, 10, becomes 110. The Panhard and Watts points
// take no offset; the two Watts ends are separate numbers, 31 and 75.
constexpr int kLeftTwin = 100;
// Points by letter (right side; the left twin is n + 100).
constexpr int kA = 1, kB = 2, kE = 5, kS = 8, kH = 10, kK = 11, kN = 12, kU = 27, kV = 28, kWattsAxis = 29,
              kWattsRight = 31, kX = 33, kY = 34, kZ = 35, kR = 36, kThirdOnBar = 39, kThirdOnChassis = 40, kL = 41,
              kShockUpper = 61, kShockLower = 62, kPanhardAxle = 71, kPanhardChassis = 72, kWattsLeft = 75;

// Built for a single Run and owns nothing: the geometry, options, body and canvas must outlive it.
// The geometry and the body may be null, so drawing steps test them first; the options and the
// canvas are references and must exist.
class tSketcher {
public:
  tSketcher(const TSuspensionGeometryRecord* g, const R& w, const t3Dbody* body, bool right, bool left,
            platform::Canvas& canvas)
      : g_(g), w_(w), body_(body), right_(right), left_(left), canvas_(canvas) {}

  // Draws the pick's sketch; false when no row knows the pick.
  bool Run(int pick, std::string& caption);

private:
  bool At2(int R::*item) const { return w_.*item == kSketch; }
  int Colour(int R::*item) const { return w_.*item; }
  // Reads through g_, so callers need a geometry first. It adds no range check of its own; the
  // highest number asked for here is 162, the left twin of kShockLower. The number travels along
  // in the point's last field.
  t3Dpoint P(int n) const {
    const tGeoPoint& p = g_->CurrentPoints[static_cast<std::size_t>(n)];
    return {p.X, p.Y, p.Z, n};
  }
  // One point that is not finite rejects the whole group, so a shape is drawn complete or not at
  // all.
  static bool Ok(std::initializer_list<t3Dpoint> points) {
    for (const t3Dpoint& p : points)
      if (!IsFinitePoint(p)) return false;
    return true;
  }
  // Must stand before any P call in the same condition: the && stops there when the geometry is
  // null, and P would dereference it.
  bool CanDraw() const { return g_ != nullptr && body_ != nullptr; }
  // The callback receives an offset, not a flag: 0 for the right side and 100 for the left, ready
  // to be added to a point number. With both sides off nothing is drawn.
  void Sides(const auto& draw) const {
    if (right_) draw(0);
    if (left_) draw(kLeftTwin);
  }
  // The right wheel takes the Loaded dimensions and the left one the Unload ones, while both share
  // one aspect ratio. The points are not checked here, so each caller passes them through Ok
  // before drawing.
  tWheelSketch Wheel(int side) const {
    const bool right = side == 0;
    tWheelSketch w;
    w.HubCenter = P(side + kH), w.HubExtend = P(side + kK), w.Contact = P(side + kN);
    w.RimWidth = right ? g_->Rim_Width_Loaded : g_->Rim_Width_Unload;
    w.Aspect = g_->Tire_Aspect_Ratio;
    w.WheelOffset = right ? g_->Wheel_Offset_Loaded : g_->Wheel_Offset_Unload;
    w.WheelSpacer = right ? g_->Wheel_Spacer_Loaded : g_->Wheel_Spacer_Unload;
    return w;
  }
  void Member(int a, int b, double width, std::int32_t style, int colour, bool fill = false) const {
    if (CanDraw() && Ok({P(a), P(b)})) body_->SketchMember(P(a), P(b), width, style, colour, fill, canvas_);
  }
  void Rod(int a, int b, std::int32_t kind, int colour) const {
    if (CanDraw() && Ok({P(a), P(b)})) body_->SketchRod(P(a), P(b), kind, colour, canvas_);
  }
  // The rod goes down first and the coil over it, between the same two points. Both take the
  // spring's colour, also when the spring belongs to the anti-roll bar.
  void Spring(int a, int b, bool fill) const {
    Rod(a, b, 1, Colour(&R::SketchColor_Spring));
    Member(a, b, 4.0, kMemberCoilSpring, Colour(&R::SketchColor_Spring), fill);
  }
  void AntiRollBar() const;

  const TSuspensionGeometryRecord* g_;
  const R& w_;
  const t3Dbody* body_;
  bool right_, left_;
  platform::Canvas& canvas_;
};

// Reached only through Run's swaybar row, which has already ruled out a null geometry. The U-bar
// and T-bar flags are tested separately, so a geometry with both gets both drawings.
void tSketcher::AntiRollBar() const {
  const int bar = Colour(&R::SketchColor_Bar);
  const int spring = w_.SketchOption_Spring;
  if (g_->Want_Ubar) {
    // Draws both halves whatever sides the preview shows, as the bar spans the car. For the left
    // half the three members run 133 to 134, 133 to 135 and 135 to 136.
    for (int side : {0, kLeftTwin})
      for (auto [a, b] : {std::pair{kX, kY}, {kX, kZ}, {kZ, kR}}) Member(side + a, side + b, 1.0, kMemberBar, bar);
    // With a U-bar the third spring has a twin on each side and is drawn only while the spring's
    // own style is 1 or 2; at 3 it is left out here.
    if (g_->Want_Third_Spring && (spring == 1 || spring == 2))
      for (int side : {0, kLeftTwin}) Spring(side + kThirdOnBar, side + kThirdOnChassis, false);
  }
  if (g_->Want_Tbar) {
    const bool solidSpring = spring == kSolid;
    const t3Dpoint z = P(kZ), zLeft = P(kZ + kLeftTwin);
    // The stem of the T ends halfway between the two kZ points: X values of 10 and 14 give 12. The
    // middle is no stored point, so its number is 0.
    const t3Dpoint mid{(z.X + zLeft.X) / 2, (z.Y + zLeft.Y) / 2, (z.Z + zLeft.Z) / 2, 0};
    if (CanDraw() && Ok({P(kY), mid})) body_->SketchMember(P(kY), mid, 1.0, kMemberBar, bar, solidSpring, canvas_);
    Member(kZ, kZ + kLeftTwin, 1.0, kMemberBar, bar, solidSpring);
    // With a T-bar there is a single third spring, without a left twin. Any style from 1 up draws
    // it, and style 3 also sets the fill flag, as it does for the bar's members.
    if (g_->Want_Third_Spring && spring >= 1) Spring(kThirdOnBar, kThirdOnChassis, solidSpring);
  }
}

bool tSketcher::Run(int pick, std::string& caption) {
  // A row whose item is at "2-D sketch": the vehicle condition, then the drawing.
  const auto row = [&](int R::*item, bool present, const char* absent, const char* drawn, const auto& draw) {
    if (!At2(item)) return true;
    if (!g_ || !present) {
      caption = absent;
      return true;
    }
    draw();
    caption = drawn;
    return true;
  };
  const auto nothing = [] {};
  // True implies a geometry, so conditions that begin with solidAxle may read g_ directly. False
  // can also mean that there is no geometry, which is why the A-arm rows test g_ as well.
  const bool solidAxle = g_ && g_->RearAxle_Type;
  static const char* const kTutorialCaptions[] = {
      "Camber 2-D",         "Toesteer 2-D",    "Scrub 2-D",          "Kingpin 2-D",        "Caster 2-D",
      "Ackermann 2-D",      "Instant Center 2-D", "Roll Center 2-D", "Tangent Center 2-D", "SVSA 2-D"};
  // Runs parallel to the captions above: entry n of one belongs to entry n of the other. A new
  // tutorial needs both entries and a matching pick range, because the index is the pick less
  // kFirstTutorialPick.
  static int R::*const kTutorialItems[] = {&R::SketchOption_Camber, &R::SketchOption_ToeSteer, &R::SketchOption_Scrub,
                                           &R::SketchOption_Kingpin, &R::SketchOption_Caster, &R::SketchOption_Ack,
                                           &R::SketchOption_IC,      &R::SketchOption_RC,     &R::SketchOption_TC,
                                           &R::SketchOption_SVSA};
  if (pick >= kFirstTutorialPick && pick <= kLastTutorialPick) {
    if (At2(kTutorialItems[pick - kFirstTutorialPick])) caption = kTutorialCaptions[pick - kFirstTutorialPick];
    return true;
  }
  switch (pick) {
    case 0:
    case 1:
    case 2: {
      int R::*const item = pick == 0 ? &R::SketchOption_Chassis : pick == 1 ? &R::SketchOption_Roof : &R::SketchOption_Helmet;
      const char* drawn = pick == 0 ? "Chassis 2-D" : pick == 1 ? "Body 2-D" : "Helmet 2-D";
      if (!At2(item)) return true;
      // Set before the test for a body, so the caption appears even when there is no model to
      // draw.
      caption = drawn;
      if (!CanDraw()) return true;
      tChassisSketch car;
      car.DrawType = w_.Vehicle;
      car.DrawHelmet = w_.SketchOption_Helmet != kSolid;
      car.Track = g_->Track_Loaded, car.TireDiameter = g_->Tire_Diameter_Loaded, car.RimWidth = g_->Rim_Width_Loaded;
      car.Ride = g_->Current_Ride, car.Roll = g_->Current_Roll;
      car.RoofColour = w_.SketchColor_Roof, car.HelmetColour = w_.SketchColor_Helmet;
      car.Metric = g_->Metric_Units;
      // A ride or roll that is not finite skips the drawing but keeps the caption.
      if (std::isfinite(car.Ride) && std::isfinite(car.Roll)) body_->SketchChassis(car, canvas_);
      return true;
    }
    case 23:
      if (At2(&R::SketchOption_StrWhl)) caption = "Steering Wheel 2-D";
      return true;
    case 3:
      if (At2(&R::SketchOption_Otires)) caption = "No Other Tires in 2-D";
      return true;
    case 4:
      return row(&R::SketchOption_Ground, true, "", "Ground 2-D", [&] {
        // The left side lies on -Y: the line reaches out by the left track there.
        if (CanDraw() && std::isfinite(g_->Track_Loaded) && std::isfinite(g_->Track_Unload))
          body_->SketchCenterLine(Colour(&R::SketchColor_Ground), canvas_, g_->Track_Unload, g_->Track_Loaded);
      });
    case 5:
      return row(&R::SketchOption_Tire, true, "", "Tire 2-D", [&] {
        Sides([&](int side) {
          // Wheel reads the geometry before CanDraw is asked; that holds because row has already
          // returned for a null geometry. CanDraw is still needed here for the body.
          const tWheelSketch w = Wheel(side);
          if (CanDraw() && Ok({w.HubCenter, w.HubExtend, w.Contact}))
            body_->SketchTire(w, Colour(&R::SketchColor_Tire), Colour(&R::SketchColor_Rim), false, canvas_);
        });
      });
    case 7:
      return row(&R::SketchOption_Upright, true, "", "Upright 2-D", [&] {
        Sides([&](int side) {
          const tWheelSketch w = Wheel(side);
          const t3Dpoint b = P(side + kB), e = P(side + kE), s = P(side + kS);
          // Leaves only this side's callback, so a bad point on the right does not stop the left
          // upright. The marker and the bracket are drawn together or not at all.
          if (!CanDraw() || !Ok({w.HubCenter, w.HubExtend, w.Contact, b, e, s})) return;
          body_->SketchSideMarker(w, Colour(&R::SketchColor_Upright), canvas_);
          body_->SketchBracket(w, b, e, s, Colour(&R::SketchColor_Upright), canvas_);
        });
      });
    case 8:
      return row(&R::SketchOption_Spring, g_ && g_->Want_Spring, "This vehicle does not have Springs.", "Spring 2-D",
                 [&] { Sides([&](int side) { Spring(side + kU, side + kV, false); }); });
    case 9:
      return row(&R::SketchOption_Shock, g_ && g_->Want_Shock, "This vehicle does not have Shocks.", "Shocks", [&] {
        Sides([&](int side) {
          const int colour = Colour(&R::SketchColor_Shock);
          Rod(side + kShockUpper, side + kShockLower, 2, colour);
          Member(side + kShockLower, side + kShockUpper, 0.75, kMemberDamper, colour);
        });
      });
    case 10:
      return row(&R::SketchOption_DataPot, g_ && g_->Want_Data_Pot, "This vehicle does not have Data Pots.",
                 "Data Pots", nothing);
    case 11:
      return row(&R::SketchOption_Bar, g_ && g_->Want_Swaybar, "This vehicle does not have a Swaybar.", "Swaybar",
                 [&] { AntiRollBar(); });
    case 12:
      return row(&R::SketchOption_Plunge, g_ && g_->Want_Halfshaft, "This vehicle does not have a Halfshaft.",
                 "Halfshaft", nothing);
    case 13:
      // The rack and the draglink rows test the same flag in opposite senses, so a geometry has
      // exactly one of the two.
      return row(&R::SketchOption_Steering, g_ && !g_->DragLink_Type, "This vehicle does not have a Steering Rack.",
                 "Steering", nothing);
    case 14:
      return row(&R::SketchOption_DragLink, g_ && g_->DragLink_Type, "This vehicle does not have a Draglink.",
                 "Draglink", nothing);
    case 15:
      return row(&R::SketchOption_Clear, g_ && g_->Want_Clearance, "This vehicle does not have Clearance.",
                 "Clearance 2-D", [&] {
                   Sides([&](int side) {
                     if (CanDraw() && Ok({P(side + kL)}))
                       body_->SketchPointToGround(P(side + kL), Colour(&R::SketchColor_Clear), canvas_);
                   });
                 });
    case 16:
      return row(&R::SketchOption_Links, g_ && g_->Want_Links, "This vehicle does not have Links.", "Links 2-D",
                 nothing);
    case 17:
      return row(&R::SketchOption_UppAarm, g_ && !solidAxle, "Solid rearaxle vehicles do not have A-arms.",
                 "Upper A-arm 2-D", nothing);
    case 18:
      return row(&R::SketchOption_LowAarm, g_ && !solidAxle, "Solid rearaxle vehicles do not have A-arms.",
                 "Lower A-arm 2-D", nothing);
    case 19:
      return row(&R::SketchOption_Pivot, g_ && g_->Want_Shock_Pivot, "This vehicle does not have a Pivot.",
                 "Pivot 2-D", nothing);
    case 20:
      return row(&R::SketchOption_Rearaxle, solidAxle, "This vehicle does not have a Rearaxle.", "Rearaxle 2-D", [&] {
        // The axle joins both hub centres, so it ignores the side switches and needs both points
        // finite. SketchInch is a call on the body and therefore has to come after CanDraw.
        if (CanDraw() && Ok({P(kH), P(kH + kLeftTwin)}))
          body_->SketchBoxes(P(kH), P(kH + kLeftTwin), 2.0 * body_->SketchInch(), 4.5 * body_->SketchInch(),
                             Colour(&R::SketchColor_Rearaxle), canvas_);
      });
    case 21:
      return row(&R::SketchOption_TruckArm, solidAxle && g_->Truckarm_Type, "This vehicle does not have Truck arms.",
                 "TruckArms 2-D", [&] {
                   for (int side : {0, kLeftTwin})
                     Member(side + kA, side + kE, 3.0, kMemberBox, Colour(&R::SketchColor_TruckArm));
                 });
    case 22:
      return row(&R::SketchOption_Panhard, solidAxle && !g_->NoLateral_Type, "This vehicle does not have a Panhard rod.",
                 "Panhard Rod 2-D", [&] {
                   const int colour = Colour(&R::SketchColor_Panhard);
                   Member(kPanhardChassis, kPanhardAxle, 4.0, kMemberBar, colour);
                   const t3Dpoint a = P(kWattsRight), b = P(kWattsLeft), c = P(kWattsAxis);
                   // The Watts link is an addition to the rod above, not a replacement: if one of
                   // its three points is not finite, the rod still stands.
                   if (g_->WattsPivot_Type && CanDraw() && Ok({a, b, c}))
                     body_->SketchWattsLink(a, b, c, 2.0 * body_->SketchInch(), colour, canvas_);
                 });
    // Reached by a pick outside the tutorial range that has no case; SketchVehicle turns this
    // false into its message.
    default: return false;
  }
}

}  // namespace

void tPartPreview::SketchVehicle(const tPreviewSources& sources, platform::Canvas& canvas, int width, int height) {
  canvas.TextOut(2, 22, "2-D");
  // Leaves before the box or the view is borrowed, so there is nothing to put back. The "2-D" mark
  // is already on the canvas.
  if (!sources.Working) return;
  // The edit value is a percentage: 80 gives 0.8. Results below 0.001, which include zero and
  // negative scales, become 0.008; an edit value of 0.05 gives 0.0005 and so ends there.
  double s = 0.01 * EditScale;
  if (s < 0.001) s = 0.008;
  // The sketch borrows box 1 and the assembly's view; the main window's drawings keep
  // theirs.
  tPlotBox& box = *ViewPlots.Box(1);
  // A full copy, taken before the reference is written through. The box is then reset, so no
  // setting of the main window's drawing leaks into the sketch; a 300 by 200 preview gets right
  // 300 and bottom 200.
  const tPlotBox mainBox = box;
  box = tPlotBox{};
  box.LeftX = box.InnerLeft = 0, box.TopY = box.InnerTop = 0;
  box.RightX = box.InnerRight = width, box.BottomY = box.InnerBottom = height;
  box.InUse = true;
  const TSuspensionGeometryRecord* g = sources.Geometry;
  // Null when the geometry, its model or the model's vehicle is missing. The pointer is borrowed;
  // the model keeps ownership.
  t3Dbody* body = g && g->Model ? g->Model->pVehicle.get() : nullptr;
  t3DviewPlotSettings mainView;
  if (body) {
    body->SketchMillimetres = g->Metric_Units;
    // Must be read before the preview's view is set below, or the main window's own view would be
    // lost.
    mainView = body->View;
    t3DviewPlotSettings view;
    view.PartColor = 1, view.SecondColor = 0;
    view.ViewCenterX = EditCenterX, view.ViewCenterY = EditCenterY, view.ViewCenterZ = EditCenterZ;
    view.RotPass = EditRotation, view.ElevPass = EditElevation, view.SpinPass = EditSpin;
    view.ViewScale = s;
    view.LabelColor = 0, view.LineStyle = 0;
    view.UsePartColor = false, view.ShowGlobalNames = false;
    view.PassNplot = 1;
    body->Set3DviewPlot(view);
  }
  // Made even without a body: Run then draws no parts but still sets the caption and reports
  // whether the pick is known.
  tSketcher sketcher(g, *sources.Working, body, PreviewRight, PreviewLeft, canvas);
  const bool handled = sketcher.Run(MasterEditPick, EditCaption);
  // The view and the box go back before the message below, so a repaint while it is open would
  // find the main window's values.
  if (body) body->Set3DviewPlot(mainView);
  box = mainBox;
  // A negative pick stays silent. The flag limits the message to one per preview object, as this
  // function would otherwise repeat it at each drawing.
  if (MasterEditPick >= 0 && !handled && !sketchPickReported_) {
    sketchPickReported_ = true;
    platform::ShowMessage("Geo2dialog  SketchVehicle  has inknown  MasterEditPick=" + std::to_string(MasterEditPick));
  }
}
