/*
 * Designs a new position for one front upright and gives its ball joints and tie-rod as fixture
 * coordinates. PerformAnalysis takes one side out of the geometry record, measures it and fills
 * the targets and edits; SolveFixtureDesign then moves a rigid upright until its measures meet
 * those targets, and PostProcess reads the moved points into Designed and the labels. Implement
 * writes Designed back to the record, but not after a failed solve. Ready is false while the code
 * itself fills edits, and EditChange, SetSide and SetDesignMode ignore calls made then. Geometry
 * has to be filled before Activate, and PostProcess has to follow the solve directly, as it reads
 * wherever the upright was left.
 */
#include "jigs/new_fixture/new_fixture.h"

#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "core/text_routines.h"
#include "geometry/geo_point.h"
#include "geometry/point_names.h"
#include "jigs/fixture_tool/fixture_tool.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tNewFixtureState NewFixtureState;
// The constant is there for its initialiser, which registers the reset of NewFixtureState during
// static initialisation.
[[maybe_unused]] static const bool kNewFixtureStateRegistered =
    platform::RegisterProgramState([] { NewFixtureState.Reset(); });

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr int kNoPoint = -1;

// Indices into said_, which keeps a message from coming up again at each trial of a solve.
// SolveFixtureDesign clears the flags, and PostProcess goes on using them, so a vertical hub axis
// reported in the solve is not reported again afterwards.
enum : int { kRangeSaid, kHubAxisSaid, kLevelSaid };

// The order has to match the values of tNewFixtureTarget and the array `shown` in PerformAnalysis:
// both the edit names and Targets are indexed by the enum's number.
const char* const kTargetEdits[kNewFixtureTargetCount] = {
    "FixtureHubTrackEdit", "FixtureOffsetEdit", "FixtureSpacerEdit", "FixtureCamberEdit",
    "FixtureToeEdit",      "FixtureLbjEdit",    "FixtureCasterEdit"};
// Three points by three axes, found as 3 * point + axis: point 1, axis 2 gives index 5,
// "EditFixtureEdit2zEdit". DoFixture fills the points in the order E, B, S.
const char* const kFixturePointEdits[9] = {
    "EditFixtureEdit1xEdit", "EditFixtureEdit1yEdit", "EditFixtureEdit1zEdit",
    "EditFixtureEdit2xEdit", "EditFixtureEdit2yEdit", "EditFixtureEdit2zEdit",
    "EditFixtureEdit3xEdit", "EditFixtureEdit3yEdit", "EditFixtureEdit3zEdit"};

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

t3Dpoint Placed(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

// An angle of the hub axis from its rise over the existing |HK|: -99 where the axis has no
// length or the rise is beyond it (a sine beyond 1 is no angle).
double HubAngle(double rise, double length) {
  // Written as a negated "greater than" so that a length that is not a number also ends here; the
  // sine test below does the same.
  if (!(length > 1e-5)) return kNoValue;
  const double sine = rise / length;
  if (!(std::fabs(sine) <= 1.0)) return kNoValue;
  // The minus makes the angle positive when K lies below H (camber) or has the smaller X (toe). A
  // rise of -0.5 over a length of 10 is a sine of -0.05 and gives +2.87 degrees.
  // SolveFixtureDesign uses the reverse of this sign for its goals.
  return -std::asin(sine) * kDegrees;
}

// The side-view angle from the vertical of the line from p to q, degrees; 0 for a line
// level within 0.001 (said while the program's geometry messages are on, once per `said`).
double SideViewAngle(const t3Dpoint& p, const t3Dpoint& q, std::string_view caller, bool& said) {
  double groundX = 0.0, groundY = 0.0, angleX = 0.0, angleY = 0.0;
  const bool say = ProgramOptions.ShowMathMessages && !said;
  // Called only for its verdict on a level line; the four results are not used. `said` is set even
  // when messages are off, so later calls with the same flag stay silent.
  if (!GeoMath::LineIntersectPlane(p.Z, p.X, p.Y, q.Z, q.X, q.Y, 0.0, say, caller, groundX, groundY, angleX, angleY)) {
    said = true;
    return 0.0;
  }
  // The order of p and q does not matter, since both differences change sign together. A lower
  // point at X 0, Z 5 and an upper one at X 1, Z 15 give -1 / -10 = 0.1, or 5.71 degrees: positive
  // when the upper point has the larger X.
  return std::atan((p.X - q.X) / (p.Z - q.Z)) * kDegrees;
}

// A label's line: its title and the values as 10-character texts, built in one string
// (Redo writes some thirty of them).
std::string Line(std::string_view title, std::initializer_list<double> values) {
  std::string line;
  line.reserve(title.size() + 10 * values.size());
  line.append(title);
  for (const double v : values) line.append(RealToText10(v));
  return line;
}
std::string Line(std::string_view title, const t3Dpoint& p) { return Line(title, {p.X, p.Y, p.Z}); }

// The text of a value in an edit as the form fills it: a blank, then the trimmed number.
std::string EditText(double v) { return " " + TrimLeadingBlanks(RealToText10(v)); }

}  // namespace

const char* NewFixtureTargetEdit(tNewFixtureTarget target) { return kTargetEdits[static_cast<int>(target)]; }

// The record stores Y positive outboard on both sides. For the left side this takes the twin point
// and negates Y, which puts it in the vehicle frame; Implement undoes the same change. The ID is
// the twin's number, so labels describe the left point.
t3Dpoint tNewFixtureDesign::SidePoint(int n) const {
  const int k = Side == 1 ? LeftTwin(n) : n;
  const tGeoPoint& p = Geometry.Points[static_cast<std::size_t>(k)];
  return {p.X, Side == 1 ? -p.Y : p.Y, p.Z, k};
}

t3Dpoint tNewFixtureDesign::FixtureCoordinates(const t3Dpoint& p) const {
  // Both sides measure Y outboard, so a symmetric car's fixtures read alike.
  const double outboard = Side == 1 ? -1.0 : 1.0;
  // The origin comes from the existing hub centre, not the designed one, so it stays put while the
  // hub track changes. With H at Y 30, AdjustValue 1 and a point at Y 28, the result is 28 - 31 =
  // -3; the left side's -30 and -28 give the same -3.
  const double r = outboard * Existing.H.Y + AdjustValue;
  return {p.X, outboard * p.Y - r, p.Z - TireDiameter / 2.0, 0};
}

void tNewFixtureDesign::SetLabel(std::string_view name, std::string text) {
  if (const auto it = Labels.find(name); it != Labels.end()) it->second = std::move(text);
  else Labels.emplace(name, std::move(text));
}

// Changes just the text and clears the red mark. The number behind the edit is not touched, so a
// caller has to set the target or arm field itself.
void tNewFixtureDesign::ShowEdit(const std::string& edit, const std::string& text) {
  EditTexts[edit] = text;
  EditRed[edit] = false;
}

// ---------------------------------------------------------------- the form's handlers

void tNewFixtureDesign::Activate() {
  Ready = false;
  Accepted = false;
  Side = 0;
  DesignMode = 0;
  Deactivate();
  // Rebuild makes PerformAnalysis build the parts and refill edits and targets, instead of only
  // measuring and labelling.
  Rebuild = true;
  PerformAnalysis();
  Rebuild = false;
  Ready = true;
}

// The PartsPresent test lets this be called repeatedly: Activate calls it, and BuildParts calls it
// again before its Init calls.
void tNewFixtureDesign::Deactivate() {
  if (!PartsPresent) return;
  Chassis.Done();
  Upright.Done();
  PartsPresent = false;
}

// Switching sides discards the targets entered and the last design, since the rebuild starts again
// from the stored upright. The design mode is kept. Any value other than 0 means left.
void tNewFixtureDesign::SetSide(int side) {
  if (!Ready) return;
  Side = side == 0 ? 0 : 1;
  Ready = false;
  Rebuild = true;
  PerformAnalysis();
  Rebuild = false;
  Ready = true;
}

// A mode outside 0 to 5 leaves the current one in force. The new mode takes effect at the next
// solve.
void tNewFixtureDesign::SetDesignMode(int mode) {
  if (Ready && mode >= 0 && mode <= 5) DesignMode = mode;
}

void tNewFixtureDesign::EditChange(const std::string& edit, const std::string& text) {
  if (!Ready) return;
  EditTexts[edit] = text;
  double value = 0.0;
  if (!TextToReal(text, value)) {
    // The text stays as typed and is marked red, while the number keeps its last readable value,
    // which the next Redo will use.
    EditRed[edit] = true;
    return;
  }
  EditRed[edit] = false;
  for (int t = 0; t < kNewFixtureTargetCount; ++t)
    if (edit == kTargetEdits[t]) {
      Targets[static_cast<std::size_t>(t)] = value;  // solved at the next Redo
      return;
    }
  for (std::size_t k = 0; k < 9; ++k)
    if (edit == kFixturePointEdits[k]) {
      FixturePoints[k] = value;
      return;
    }
  if (edit == "CrudEdit") HeightAdjustment = value;
  else if (edit == "AdjustEdit") AdjustValue = value;
  else if (edit == "AarmFrontEdit" || edit == "AarmRearEdit") {
    (edit == "AarmFrontEdit" ? Arm.Front : Arm.Rear) = value;
    // The two pairs of arm edits describe one triangle over the fixed base A to C, so a change in
    // either pair recomputes the other.
    ArmLengthsToPerpendicular();
  } else if (edit == "AarmPerpEdit" || edit == "AarmOffsetEdit") {
    (edit == "AarmPerpEdit" ? Arm.Perpendicular : Arm.Offset) = value;
    PerpendicularToArmLengths();
  }
}

void tNewFixtureDesign::StepTarget(tNewFixtureTarget target, bool up) {
  const bool track = target == tNewFixtureTarget::HubTrack;
  // The hub track moves by a fixed 0.1; the other targets move by Step, which a rebuild sets to
  // 0.1. Only the target and its text change here, and no solve is started.
  const double increment = track ? 0.1 : Step;
  double& value = Target(target);
  value += up ? increment : -increment;
  Ready = false;
  ShowEdit(NewFixtureTargetEdit(target), track ? FixedPointText(value, 8, 1).substr(0, 8) : BoxText(value));
  Ready = true;
}

void tNewFixtureDesign::Zero() {
  Ready = false;
  for (const tNewFixtureTarget t : {tNewFixtureTarget::Camber, tNewFixtureTarget::Toe, tNewFixtureTarget::Lbj}) {
    Target(t) = 0.0;
    ShowEdit(NewFixtureTargetEdit(t), " 0.000");
  }
  // The existing caster: the steering axis stays as it is at the next Redo.
  Target(tNewFixtureTarget::Caster) = Caster;
  ShowEdit(NewFixtureTargetEdit(tNewFixtureTarget::Caster), (" " + RealToText10(Caster)).substr(0, 11));
  HeightAdjustment = 0.0;
  ShowEdit("CrudEdit", " 0.000");
  Ready = true;
}

void tNewFixtureDesign::DoFixture() {
  Ready = false;
  // Before the first Redo, Designed equals Existing, so this gives the fixture points of the
  // upright as it is. Whatever was typed into the nine edits is overwritten.
  const t3Dpoint points[3] = {FixtureCoordinates(Designed.E), FixtureCoordinates(Designed.B),
                              FixtureCoordinates(Designed.S)};
  for (std::size_t k = 0; k < 3; ++k) {
    const double v[3] = {points[k].X, points[k].Y, points[k].Z};
    for (std::size_t a = 0; a < 3; ++a) {
      FixturePoints[3 * k + a] = v[a];
      ShowEdit(kFixturePointEdits[3 * k + a], RealToText10(v[a]));
    }
  }
  Ready = true;
}

bool tNewFixtureDesign::Redo() {
  // A design the solve did not close shows nothing of its trials: the listing stays that
  // of the last design (the existing upright before the first).
  if (!SolveFixtureDesign()) return false;
  // Has to come before anything else moves Upright, because the designed points are read from its
  // present placement.
  PostProcess();
  return true;
}

bool tNewFixtureDesign::Implement() {
  // SolveFailed stays set until a later solve succeeds or the analysis is rebuilt, so targets
  // changed without a Redo do not lift this refusal.
  if (SolveFailed) {
    platform::ShowMessage(
        "The last design of the upright did not solve: nothing was written into the car.\r\n"
        "Change the targets and use Redo first.");
    return false;
  }
  TSuspensionGeometryRecord& g = Geometry;
  const bool left = Side == 1;
  // Reverse of SidePoint: the left side goes to the twin's number with Y turned positive outboard
  // again. Only points carried by the upright are written; the chassis pivots keep their places.
  const auto write = [&](int n, const t3Dpoint& p) {
    g.Points[static_cast<std::size_t>(left ? LeftTwin(n) : n)] = {p.X, left ? -p.Y : p.Y, p.Z};
  };
  const tNewFixturePoints& d = Designed;
  write(2, d.B);
  write(5, d.E);
  write(8, d.S);
  write(12, d.N);
  write(10, d.H);
  write(11, d.K);
  write(38, d.J);
  // The stored settings are the targets asked for, not angles measured on the designed upright.
  const double camber = Target(tNewFixtureTarget::Camber), toe = Target(tNewFixtureTarget::Toe);
  if (left) {
    // Left contact points have negative Y in the vehicle frame, so -30 becomes a track of 60.
    g.Track_Unload = -2.0 * d.Contact.Y;
    g.Camber_Setting_Unload = camber;
    g.Toe_Setting_Unload = toe;
  } else {
    g.Track_Loaded = 2.0 * d.Contact.Y;
    g.Camber_Setting_Loaded = camber;
    g.Toe_Setting_Loaded = toe;
    platform::ShowMessage("GeoSolveFix Implement Track is " + RealToText10(g.Track_Loaded) +
                          "  Camber=" + RealToText10(camber));
  }
  g.GeometryChanged = true;
  return true;
}

// ---------------------------------------------------------------- the lower A-arm design

void tNewFixtureDesign::ArmLengthsToPerpendicular() {
  // Results go into locals first, so a failed triangle cannot leave Arm half changed.
  double offset = 0.0, perpendicular = 0.0;
  // A triangle that does not close keeps the edits as they were.
  if (Arm.Base == 0.0 || !TriangleFromSides(Arm.Front, Arm.Rear, Arm.Base, offset, perpendicular)) return;
  Arm.Perpendicular = perpendicular;
  Arm.Offset = offset;
  const bool ready = Ready;
  Ready = false;
  ShowEdit("AarmPerpEdit", RealToText10(perpendicular));
  ShowEdit("AarmOffsetEdit", RealToText10(offset));
  Ready = ready;
}

void tNewFixtureDesign::PerpendicularToArmLengths() {
  // Any offset and height over the base form a triangle, so unlike the other direction there is no
  // failure to handle.
  SidesFromTriangle(Arm.Offset, Arm.Perpendicular, Arm.Base, Arm.Front, Arm.Rear);
  const bool ready = Ready;
  Ready = false;
  ShowEdit("AarmFrontEdit", RealToText10(Arm.Front));
  ShowEdit("AarmRearEdit", RealToText10(Arm.Rear));
  Ready = ready;
}

void tNewFixtureDesign::ShowArmDesign() {
  // PerformAnalysis calls this while Ready is already false. Restoring the earlier value, rather
  // than setting true, keeps edits ignored until the whole analysis is done.
  const bool ready = Ready;
  Ready = false;
  ShowEdit("AarmFrontEdit", RealToText10(Arm.Front));
  ShowEdit("AarmRearEdit", RealToText10(Arm.Rear));
  ShowEdit("AarmPerpEdit", RealToText10(Arm.Perpendicular));
  ShowEdit("AarmOffsetEdit", RealToText10(Arm.Offset));
  Ready = ready;
}

// ---------------------------------------------------------------- the computations

void tNewFixtureDesign::BuildParts() {
  Deactivate();
  const tNewFixturePoints& p = Existing;
  Chassis.Init("Chassis", 0, 6);
  Upright.Init("Upright", 0, 17);
  PartsPresent = true;
  // The left side's points are already in the vehicle frame.
  Chassis.Define3LocalPoint(0, p.A, p.A.ID);
  Chassis.Define3LocalPoint(1, p.C, p.C.ID);
  Chassis.Define3LocalPoint(2, p.D, p.D.ID);
  Chassis.Define3LocalPoint(3, p.F, p.F.ID);
  Chassis.Define3LocalPoint(4, p.T, p.T.ID);
  // A helper point 5 further outboard than T. On the left outboard is negative Y, so T at -20 puts
  // it at -25.
  Chassis.DefineLocalPointID(5, kNoPoint, p.T.X, p.T.Y + (Side == 1 ? -5.0 : 5.0), p.T.Z);
  // The slot numbers are a contract: EvalAArack and PostProcess read B at 0, E at 2, S at 4, N at
  // 5, H at 6, K at 7 and J at 9. B and E fill two slots each, so removing a duplicate would shift
  // everything after it.
  const t3Dpoint upright[] = {p.B, p.B, p.E, p.E, p.S, p.N, p.H, p.K};
  for (int i = 0; i < 8; ++i) Upright.Define3LocalPoint(i, upright[i], upright[i].ID);
  Upright.PrepareCheckSums();
  Upright.DefineLocalPointID(8, kNoPoint, 0.0, 0.0, 0.0);
  Upright.Define3LocalPoint(9, p.J, p.J.ID);
  Upright.SetRotationPoint(0);
  Upright.SetOrderFreeLimit(17);
}

void tNewFixtureDesign::PerformAnalysis() {
  const bool right = Side == 0;
  const TSuspensionGeometryRecord& g = Geometry;
  SetLabel("SideLabel", right ? "Right side" : "Left side");
  TireDiameter = right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
  WheelOffset = right ? g.Wheel_Offset_Loaded : g.Wheel_Offset_Unload;
  WheelSpacer = right ? g.Wheel_Spacer_Loaded : g.Wheel_Spacer_Unload;
  AdjustValue = WheelOffset - WheelSpacer;
  Target(tNewFixtureTarget::Offset) = WheelOffset;
  Target(tNewFixtureTarget::Spacer) = WheelSpacer;

  tNewFixturePoints& p = Existing;
  // Filled by position, so this order has to follow the declaration of tNewFixturePoints.
  // BuildParts copies these points, so they have to be set before it runs.
  p = {SidePoint(1),  SidePoint(2),  SidePoint(3),  SidePoint(4),  SidePoint(5),  SidePoint(6), SidePoint(8),
       SidePoint(9),  SidePoint(10), SidePoint(11), SidePoint(12), SidePoint(38), SidePoint(13)};
  const struct {
    const char* label;
    const t3Dpoint& point;
  } listed[] = {{"LowerForewardLabel", p.A}, {"LowerBallJointLabel", p.B}, {"LowerRearwardLabel", p.C},
                {"UpperForewardLabel", p.D}, {"UpperBallJointLabel", p.E}, {"UpperRearwardLabel", p.F},
                {"HubCenterLabel", p.H},     {"HubExtendLabel", p.K},      {"ContactLabel", p.Contact}};
  for (const auto& l : listed) SetLabel(l.label, Line(GetPointDescription(l.point.ID), l.point));

  if (Rebuild) BuildParts();

  const double front = Distance(p.A, p.B), rear = Distance(p.C, p.B), base = Distance(p.A, p.C);
  SetLabel("LowerLengthLabel", Line("Arm lengths  ", {front, rear, base}));
  double perpendicular = 0.0, offset = 0.0, proportion = 0.0;
  // If the arm has no valid triangle, Arm and its edits keep their earlier values.
  if (GeoMath::DetermineAarmLength(true, p.A, p.C, p.B, perpendicular, offset, proportion)) {
    SetLabel("LowerSizeLabel", Line("Perpendicular", {perpendicular, offset}));
    Arm = {front, rear, perpendicular, offset, base};
    ShowArmDesign();
  }
  SetLabel("UpperLengthLabel", Line("Arm lengths  ", {Distance(p.D, p.E), Distance(p.F, p.E), Distance(p.D, p.F)}));
  if (GeoMath::DetermineAarmLength(true, p.D, p.F, p.E, perpendicular, offset, proportion))
    SetLabel("UpperSizeLabel", Line("Perpendicular", {perpendicular, offset}));

  // Kept for the solve and for PostProcess: the upright is rigid, so the length from H to K is the
  // same wherever it is placed.
  HubAxisLength = Distance(p.H, p.K);
  Camber = HubAngle(p.K.Z - p.H.Z, HubAxisLength);
  Toe = HubAngle(p.K.X - p.H.X, HubAxisLength);
  // One flag for both angles, so two level lines give at most one message.
  bool said = false;
  LbjAngle = SideViewAngle(p.B, p.H, "GeoSolveFix: PerformAnalysis", said);
  Caster = SideViewAngle(p.B, p.E, "GeoSolveFixL PerformAnalysis", said);
  SetLabel("SettingLabel", Line("Camber, Toe, Caster ", {Camber, Toe, Caster, p.H.Z - TireDiameter / 2.0}));

  if (!Rebuild) return;
  const double track = right ? p.H.Y : -p.H.Y;  // as stored: outboard positive
  // This is the hub centre's own distance from the car's centreline, not the full track between
  // tire contacts that Implement stores.
  const double shown[kNewFixtureTargetCount] = {track, WheelOffset, WheelSpacer, Camber, Toe, LbjAngle, Caster};
  for (int t = 0; t < kNewFixtureTargetCount; ++t) ShowEdit(kTargetEdits[t], EditText(shown[t]));
  HeightAdjustment = 0.0;
  ShowEdit("CrudEdit", " 0.000");
  ShowEdit("AdjustEdit", EditText(AdjustValue));
  Step = 0.1;
  Target(tNewFixtureTarget::Camber) = Camber;
  Target(tNewFixtureTarget::Toe) = Toe;
  Target(tNewFixtureTarget::Lbj) = LbjAngle;
  Target(tNewFixtureTarget::Caster) = Caster;
  Target(tNewFixtureTarget::HubTrack) = track;
  // Reference for DistanceCheckLabel in PostProcess: the same three distances on the moved upright
  // should agree with these apart from rounding.
  SetLabel("OriginalCheckLabel", Line("", {Distance(p.B, p.H), Distance(p.E, p.H), Distance(p.S, p.H)}));
  // Until a Redo places another, the design is the upright as it is.
  Designed = Existing;
  // Allows Implement before any Redo; it then writes back the points just read.
  SolveFailed = false;
}

// Places the upright at one trial and returns six measures in the order of the goals. The move is
// a lasting side effect on Upright. With `first` set, the values passed in are ignored and six
// zeros are used.
tSixValues tNewFixtureDesign::EvalAArack(const tSixValues& values, bool first, double h) {
  const tSixValues trial = first ? tSixValues{} : values;
  // The part's own report of a point out of range comes once per solve too.
  if (!said_[kRangeSaid] && Upright.RangeCheck("O_RivUze  pUpright  EvalAArack about to Transform  pointRRR")) {
    platform::ShowMessage(PlacementRangeText("O_RivUze", "before", trial));
    said_[kRangeSaid] = true;
  }
  Upright.MovePart(PlacementOf(trial));
  if (!said_[kRangeSaid] && Upright.RangeCheck("O_RivUze  pUpright  EvalAArack finished Transform  pointSSS")) {
    platform::ShowMessage(PlacementRangeText("O_RivUze", "after", trial));
    said_[kRangeSaid] = true;
  }
  const tFixtureUprightPoints points{Placed(Chassis, 0), Placed(Chassis, 1), Placed(Upright, 0),
                              Placed(Upright, 2), Placed(Upright, 6), Placed(Upright, 7)};
  const tUprightMeasureSettings settings{DesignMode, false, TireDiameter, 0.0, HubAxisLength};
  const tUprightMeasure m = MeasureUpright(points, settings);
  if (m.HubAxisVertical && !said_[kHubAxisSaid]) {
    platform::ShowMessage(HubAxisText(m.PlanLength, points.H, points.K));
    said_[kHubAxisSaid] = true;
  }
  tSixValues measures = m.Measures;
  // The tire's bottom under the hub, raised by h: the contact's height less h times the
  // axis' cosine.
  const GeoMath::tWheelOnAxis wheel = GeoMath::WheelOnAxis(points.H, points.K, TireDiameter / 2.0);
  // Example: H at height 12.5, tire diameter 25, an upright wheel (cosine 1) and h = 0.5 give 12.5
  // - 13 = -0.5. The goal, measured with h = 0, is 0, so the solver has to raise the hub to 13.
  measures[5] = points.H.Z - (h + TireDiameter / 2.0) * wheel.InclineCos;
  return measures;
}

bool tNewFixtureDesign::SolveFixtureDesign() {
  if (!PartsPresent) return false;
  if (!(HubAxisLength > 1e-5)) {
    platform::ShowMessage("The hub centre H and the hub extension K are at one place: the upright's camber and toe "
                          "cannot be designed.");
    return false;
  }
  for (bool& s : said_) s = false;
  // Measuring at six zeros gives each goal a starting value; those not replaced below keep it. The
  // last one is never replaced, and as it is taken with h = 0, the height adjustment appears as a
  // difference for the solver to remove.
  tSixValues goals = EvalAArack(tSixValues{}, true, 0.0);
  if (HubTrackOption(DesignMode)) {
    const double track = Target(tNewFixtureTarget::HubTrack);
    // The target is positive outboard but the measure is in the vehicle frame: a left track of 30
    // becomes -30.
    goals[0] = Side == 1 ? -track : track;
    goals[1] = 0.0;
  } else if (DesignMode >= 4) {
    goals[0] = Arm.Front;
    goals[1] = Arm.Rear;
  }
  // Goals are the sines and tangents themselves, not degrees, with the signs of HubAngle and
  // SideViewAngle: camber 2.87 becomes -0.05 and caster 5.71 becomes 0.1.
  goals[2] = -std::sin(Target(tNewFixtureTarget::Camber) * kRadians);
  // One goal serves both angles, so either the caster (B to E) or the lower ball joint angle (B to
  // H) is held, as the mode decides; the other target has no effect.
  goals[3] = std::tan(Target(CasterOption(DesignMode) ? tNewFixtureTarget::Caster : tNewFixtureTarget::Lbj) * kRadians);
  goals[4] = -std::sin(Target(tNewFixtureTarget::Toe) * kRadians);
  const double h = HeightAdjustment;
  const tGoalSolveOutcome outcome =
      SolveSixPlacement("Double A-arm", goals, [&](const tSixValues& v) { return EvalAArack(v, false, h); });
  SolveFailed = !outcome.Solved;
  SayGoalSolve("O_RIVUZE Problem=True after pSolverRight", outcome);
  return outcome.Solved;
}

void tNewFixtureDesign::PostProcess() {
  if (!PartsPresent) return;
  tNewFixturePoints& d = Designed;
  d.B = Placed(Upright, 0);
  d.E = Placed(Upright, 2);
  d.S = Placed(Upright, 4);
  d.N = Placed(Upright, 5);
  d.H = Placed(Upright, 6);
  d.K = Placed(Upright, 7);
  d.J = Placed(Upright, 9);
  const double camber = HubAngle(d.K.Z - d.H.Z, HubAxisLength), toe = HubAngle(d.K.X - d.H.X, HubAxisLength);
  bool& levelSaid = said_[kLevelSaid];
  SetLabel("LbjCheckLabel", Line("", {SideViewAngle(d.B, d.H, "GeoSolveFix: PostProcess", levelSaid)}));
  // SideViewAngle returns 0 for a level line, which looks like a true zero caster. The second
  // value shows kNoValue in that case, so the two can be told apart.
  const bool kingpinLevel = std::fabs(d.B.Z - d.E.Z) <= 0.001;
  const double caster = SideViewAngle(d.B, d.E, "GeoSolveFix: PostProcess", levelSaid);
  const double secondCaster = kingpinLevel ? kNoValue : caster;

  const GeoMath::tWheelOnAxis wheel = GeoMath::WheelOnAxis(d.H, d.K, TireDiameter / 2.0);
  if (!wheel.PlanDefined && !said_[kHubAxisSaid]) {
    platform::ShowMessage(HubAxisText(wheel.PlanLength, d.H, d.K));
    said_[kHubAxisSaid] = true;
  }
  // Taken at half the tire diameter without the height adjustment; Implement derives the track
  // from this point.
  d.Contact = wheel.Contact;

  SetLabel("HubCenterLabel", Line("Hub center          H", d.H));
  SetLabel("HubExtendLabel", Line("Hub extension       K", d.K));
  SetLabel("ContactLabel", Line("Tire Contact point   ", d.Contact));
  SetLabel("LockLabel", Line("Locked wheel point  N", d.N));
  SetLabel("LbjLabel", Line("Lower Ball Joint     ", d.B));
  SetLabel("UpperResultLabel", Line("Upper Ball Joint     ", d.E));
  SetLabel("LowerResultLabel", Line("Lower Ball Joint     ", d.B));
  SetLabel("SteerResultLabel", Line("Steering Tie-rod     ", d.S));
  SetLabel("SettingLabel", Line("Camber, Toe, Caster ", {camber, toe, caster, secondCaster}));
  const t3Dpoint &A = Existing.A, &C = Existing.C;
  // A and C belong to the chassis and have not moved, so only the two lengths to B can differ from
  // the existing arm.
  SetLabel("LowerLabel", Line("Lower A-arm lengths ", {Distance(A, d.B), Distance(C, d.B), Distance(A, C)}));
  double perpendicular = 0.0, offset = 0.0, proportion = 0.0;
  if (GeoMath::DetermineAarmLength(true, A, C, d.B, perpendicular, offset, proportion))
    SetLabel("LowerPerpLabel", Line("Lower Perp / Offset ", {perpendicular, offset}));

  const t3Dpoint e = FixtureCoordinates(d.E), b = FixtureCoordinates(d.B), s = FixtureCoordinates(d.S);
  SetLabel("UpperFixtureLabel", Line("Upper Fixture points ", e));
  SetLabel("LowerFixtureLabel", Line("Lower Fixture points ", b));
  SetLabel("SteerFixtureLabel", Line("Steer Fixture points ", s));
  const t3Dpoint origin{0.0, 0.0, 0.0, 0};
  SetLabel("Check1Label", Line("E**2 ", {Distance(e, origin)}));
  SetLabel("Check2Label", Line("B**2 ", {Distance(b, origin)}));
  SetLabel("Check3Label", Line("S**2 ", {Distance(s, origin)}));
  // These three distances are between points of the rigid upright, so a new placement should leave
  // them unchanged.
  SetLabel("Check4Label", Line("E-B  ", {Distance(d.E, d.B)}));
  SetLabel("Check5Label", Line("E-S  ", {Distance(d.E, d.S)}));
  SetLabel("Check6Label", Line("B-S  ", {Distance(d.B, d.S)}));
  SetLabel("DistanceCheckLabel", Line("", {Distance(d.B, d.H), Distance(d.E, d.H), Distance(d.S, d.H)}));
}
