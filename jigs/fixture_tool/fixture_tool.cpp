/*
 * Solves a suspension upright in its fixture and writes the result back into the car. The design
 * points of one side fill Chassis and Upright; a first solve places Upright without camber or toe,
 * and its ball joints and tie-rod become the fixture coordinates in Geometry.FIXcoords. A second
 * upright, Dynamic, is built from those coordinates and solved with the angles in Parameters.
 * VerifySolution then copies its placement into CurrentSet, which the tire, the listing and the
 * write-back read, so it belongs after a solve of Dynamic. Left-side work is done with negative Y
 * and turned positive when stored.
 */
#include "jigs/fixture_tool/fixture_tool.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/filename_history.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/open_file_kind.h"
#include "geometry/geo_point.h"
#include "jigs/fixture_data.h"
#include "jigs/fixture_tool/fixture_upright_solve.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tFixtureToolState FixtureToolState;
// The variable exists for its initialiser, which registers the reset of FixtureToolState while the
// program's statics are set up.
[[maybe_unused]] static const bool kFixtureToolStateRegistered =
    platform::RegisterProgramState([] { FixtureToolState.Reset(); });

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
constexpr double kDegrees = 180.0 / std::numbers::pi;
// The ID given to part points that stand for no numbered point of the car.
constexpr int kNoPoint = -1;

// A wheel offset or spacer within 0.1 of -99 (or of -99 inches in millimetres) was never given.
double GivenOrZero(double v) { return std::fabs(v + 99.0) <= 0.1 || std::fabs(v + 2514.6) <= 0.1 ? 0.0 : v; }

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

t3Dpoint Placed(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

// The text loses at most two leading blanks, so a short number keeps some of its padding and the
// listed columns stay roughly in place.
std::string Trimmed(double v) { return TrimValueText(RealToText10(v)); }

// A side-view angle from the vertical of the line from p to q, degrees; 0 for a level line
// (GeoMath reports that one).
double SideViewAngle(const t3Dpoint& p, const t3Dpoint& q, std::string_view name, double& groundX,
                     double& groundY) {
  // The ground point starts as p's own X and Y, so it has a value before GeoMath is asked for the
  // crossing.
  double angleX = 0.0, angleY = 0.0;
  groundX = p.X;
  groundY = p.Y;
  // The coordinates go in as Z, X, Y, so the plane at 0.0 is the ground and the crossing comes
  // back as its X and Y.
  if (!GeoMath::LineIntersectPlane(p.Z, p.X, p.Y, q.Z, q.X, q.Y, 0.0, true, name, groundX, groundY, angleX, angleY))
    return 0.0;
  // Positive when the higher point has the greater X: p at X 0, Z 5 and q at X 1, Z 15 give
  // atan(-1 / -10), about 5.7 degrees.
  return std::atan((p.X - q.X) / (p.Z - q.Z)) * kDegrees;
}

std::string SideText(int side) {
  switch (side) {
    case 0: return "Both sides";
    case 1: return "Right side";
    case 2: return "Left side";
    default: return "Unknown SideX=" + std::to_string(side);
  }
}

struct tOptionTexts {
  const char* calc;
  const char* option;
};
// Indexed directly by FixtureCalcOption, so the rows must stay in the order of the option numbers
// 0 to 5.
constexpr tOptionTexts kOptionTexts[] = {
    {"Solve 0 Rot Hub/LBJ", "Calc 0 Rotate Hub by LBJ"},    {"Solve 1 Rot Hub/Cas", "Calc 1 Rotate Hub by Caster"},
    {"Solve 2 Rot LBJ/LBJ", "Calc 2 Rotate LBJ by LBJ"},    {"Solve 3 Rot LBJ/Cas", "Calc 3 Rotate LBJ by Caster"},
    {"Solve 4 Dsgn LBJ/LBJ", "Calc 4 Design LBJ by LBJ"}, {"Solve 5 Dsgn LBJ/Cas", "Calc 5 Design LBJ by Caster"},
};

}  // namespace

// Removes no more than two leading blanks: three blanks before "1.5" leave one. Empty text comes
// back empty.
std::string TrimValueText(std::string text) {
  for (int i = 0; i < 2 && !text.empty() && text.front() == ' '; ++i) text.erase(0, 1);
  return text;
}

// Finds the foot of the perpendicular from the arm's apex to its base by the law of cosines. Sides
// 13 and 15 on a base of 14 give m = (169 + 196 - 225) / 28 = 5, so the perpendicular is 12 and
// the offset from the base's middle is 7 - 5 = 2, positive towards the forward end. A base of
// 0.001 or less, or sides that cannot meet, return false and leave both results as they were.
bool TriangleFromSides(double forward, double rearward, double base, double& offset, double& perpendicular) {
  if (base <= 0.001) return false;
  const double m = (forward * forward + base * base - rearward * rearward) / (2.0 * base);
  const double h2 = forward * forward - m * m;
  if (h2 < 0.0) return false;
  perpendicular = std::sqrt(h2);
  offset = base / 2.0 - m;
  return true;
}

// The inverse of TriangleFromSides: offset 2, perpendicular 12 and base 14 give back sqrt(144 +
// 25) = 13 forward and sqrt(144 + 81) = 15 rearward. The offset must carry the same sign, positive
// towards the forward end, or the two sides change places.
void SidesFromTriangle(double offset, double perpendicular, double base, double& forward, double& rearward) {
  forward = std::sqrt(perpendicular * perpendicular + (base / 2.0 - offset) * (base / 2.0 - offset));
  rearward = std::sqrt(perpendicular * perpendicular + (base / 2.0 + offset) * (base / 2.0 + offset));
}

// ---------------------------------------------------------------- activation

void tFixtureTool::Activate() {
  EnableChanges = false;
  // SidePoint multiplies a left point's Y by this, so it has to be set before FirstComputation
  // reads the points.
  MirrorY = -1.0;
  Mode = -1;
  FixtureCalcOption = 0;
  MemoParms.clear();
  MemoNotes.clear();
  // A request for both sides (0) is worked as the right side; ImplementDynamicPart later derives
  // the left from that one solution. SideX is therefore 1 or 2, while SideRequest keeps what was
  // asked.
  SideX = SideRequest == 2 ? 2 : 1;
  // The open fixture file belongs to one side, and its data is compared with the side being
  // processed, so a file for the other side is offered for closing before anything is computed.
  if (FixtureFile.FixtureOpen && FixtureFile.FixtureData.GetFixtureSideX() != SideX) {
    platform::ShowMessage("The current Fixture file " + FixtureFile.FixtureData.GetFileName() + "\r\nIs for the " +
                          SideText(FixtureFile.FixtureData.GetFixtureSideX()) + "\r\nYou are processing the " +
                          SideText(SideX) + "\r\nThe Fixture file will be closed.");
    CloseFixture();
  }
  // In the geometry record the Loaded fields carry the right side's values and the Unload fields
  // the left's.
  ShowValue(tFixtureEdit::TireDiameter, SideX == 2 ? Geometry.Tire_Diameter_Unload : Geometry.Tire_Diameter_Loaded);
  ShowValue(tFixtureEdit::AspectRatio, 0.0);
  Drawing.PlotRange = Geometry.Metric_Units ? 1000.0 : 40.0;
  // The parts count as missing until GetSuspensionPoints has initialised them for the new side;
  // DefineTirePart and BuildDynamicPart stop early while this is false.
  PartsCreated = false;
  ReleaseSolidModel();
  SolidModelShown = false;
  SetRedoDudi(false);
  SetCheckDudi(false);
  FirstComputation();
  EnableChanges = true;
}

// Returns true when no fixture file is open afterwards, also when none was open before, and false
// when MayClose refuses, in which case the file stays open.
bool tFixtureTool::CloseFixture() {
  if (!FixtureFile.FixtureOpen) return true;
  if (!MayClose(FixtureFileKind(), 1)) return false;
  // The name is taken before Done ends the use of the file data, because the history entry is
  // unmarked by it afterwards.
  const std::string name = FixtureFile.FixtureData.GetFileName();
  FixtureFile.FixtureData.Done();
  FixtureFile.FixtureOpen = false;
  if (FixtureHistory != nullptr) FixtureHistory->UnmarkFilename(name);
  return true;
}

// Runs the whole chain once for the chosen side: read the points, solve Upright, turn it into
// fixture coordinates, rebuild it as Dynamic, solve that and compare it with the design. Each step
// reads what an earlier one stored, so the order matters. A failed solve ends the chain and leaves
// the later displays unfilled.
void tFixtureTool::FirstComputation() {
  GetSuspensionPoints();
  ShowParameters();
  // The lengths just measured are kept as the car's own. DesignArmLengths may change later, while
  // the options up to 3 go on using these.
  OriginalArmLengths = DesignArmLengths;
  Labels["OriginalForeLabel"] = RealToText10(OriginalArmLengths[0]) + " Forward";
  Labels["OriginalRearLabel"] = RealToText10(OriginalArmLengths[1]) + " Rearward";
  FixtureCalcOption = 0;
  // An upright that cannot be placed in its fixture has said so: there is nothing to show.
  if (!WheelUsable || !SolveUpright(true)) return;
  // Fills Geometry.FIXcoords from the placed Upright; ShowFixtureValues and BuildDynamicPart both
  // read it.
  ProcessSolution(true);
  ShowFixtureValues();
  ShowBackDistance();
  DefineTirePart();
  BuildDynamicPart();
  if (!SolveUpright(false)) return;
  // Beyond checking, this call sets CurrentSet, which the comparison labels and SolveTire need.
  // With report false it speaks up just when the rebuilt upright misses the design by more than
  // 0.001.
  VerifySolution("FormActivate", false);
  ShowCompareOriginal();
  SolveTire();
  ComputeFixtureParms();
  UpdateCheckPanel();
}

// ---------------------------------------------------------------- points and parameters

t3Dpoint tFixtureTool::SidePoint(int n) const {
  // Takes the right side's number n for either side. On the left it reads the twin point and turns
  // its stored, outboard-positive Y negative, so a stored 24 becomes -24; the ID is the twin's
  // number, so the point can still be traced to the car.
  const tGeoPoint& p = Geometry.Points[static_cast<std::size_t>(SideX == 2 ? LeftTwin(n) : n)];
  return {p.X, SideX == 2 ? p.Y * MirrorY : p.Y, p.Z, SideX == 2 ? LeftTwin(n) : n};
}

// Reads the working side from the geometry record, rebuilds the parts and derives the starting
// parameters from the design points. The result is also saved as the original that later solutions
// are measured against. A wheel without a diameter or a hub axis makes WheelUsable false, which
// stops FirstComputation and the write-back.
void tFixtureTool::GetSuspensionPoints() {
  const bool right = SideX != 2;
  const TSuspensionGeometryRecord& g = Geometry;
  TireDiameter = right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
  ContactHeight = 0.0;
  RimWidth = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  AspectRatio = g.Tire_Aspect_Ratio;
  Track = right ? g.Track_Loaded : g.Track_Unload;
  Offset = GivenOrZero(right ? g.Wheel_Offset_Loaded : g.Wheel_Offset_Unload);
  Spacer = GivenOrZero(right ? g.Wheel_Spacer_Loaded : g.Wheel_Spacer_Unload);
  WheelbaseValue = right ? g.Wheelbase_Loaded : g.Wheelbase_Offset;

  tFixtureSuspensionPoints& p = SuspensionPoints;
  // The initialisers are positional, so these numbers must follow the order in which
  // tFixtureSuspensionPoints declares its points. The last one is point 55 on a car with a drag
  // link and point 9 otherwise.
  p = {SidePoint(1), SidePoint(2),  SidePoint(3),  SidePoint(4),  SidePoint(5), SidePoint(6),
       SidePoint(10), SidePoint(11), SidePoint(12), SidePoint(13), SidePoint(8), SidePoint(g.DragLink_Type ? 55 : 9)};

  // The parts, built anew from the side's points at every reading.
  Tire.Init("Tire", 0, 102);
  Chassis.Init("Chassis", 0, 6);
  Upright.Init("Upright", 0, 17);
  Dynamic.Init("Dynamic", 0, 17);
  PartsCreated = true;
  Chassis.Define3LocalPoint(0, p.A, p.A.ID);
  Chassis.Define3LocalPoint(1, p.C, p.C.ID);
  Chassis.Define3LocalPoint(2, p.D, p.D.ID);
  Chassis.Define3LocalPoint(3, p.F, p.F.ID);
  Chassis.Define3LocalPoint(4, p.T, p.T.ID);
  Chassis.DefineLocalPointID(5, kNoPoint, p.T.X, p.T.Y + 5.0, p.T.Z);
  // Slots 0 and 1 both hold B and slots 2 and 3 both hold E; then come S, N, H and K in 4 to 7.
  // BuildDynamicPart fills Dynamic in the same layout, and ProcessSolution and VerifySolution read
  // points back by these slot numbers, so a change here must be made in all four places.
  const t3Dpoint uprightPoints[] = {p.B, p.B, p.E, p.E, p.S, p.N, p.H, p.K};
  for (int i = 0; i < 8; ++i) Upright.Define3LocalPoint(i, uprightPoints[i], uprightPoints[i].ID);
  Upright.PrepareCheckSums();
  Upright.DefineLocalPointID(8, kNoPoint, WheelbaseValue, 0.0, 0.0);
  const t3Dpoint J = SidePoint(38);
  Upright.Define3LocalPoint(9, J, J.ID);
  // Slot 0 is the lower ball joint B, and Dynamic uses the same slot for its rotation point.
  Upright.SetRotationPoint(0);
  Upright.SetOrderFreeLimit(17);

  Labels["HalfTrackLabel"] = Trimmed(Track);
  Labels["WheelbaseLabel"] = Trimmed(WheelbaseValue);
  ComputeRimDiameter();

  // The fore leg runs from pivot A to the ball joint and the rear leg from pivot C. The design
  // lengths start out equal to them, so options 4 and 5 first solve with the car's own arm.
  LowerArmFore = Distance(p.A, p.B);
  LowerArmRear = Distance(p.C, p.B);
  DesignArmLengths = {LowerArmFore, LowerArmRear};
  LowerArmBase = Distance(p.A, p.C);
  double proportion = 0.0;
  GeoMath::DetermineAarmLength(true, p.A, p.C, p.B, LowerArmPerp, LowerArmOffset, proportion);
  // A strut has no upper arm to measure.
  if (!g.MacPherson_Type) {
    double perp = 0.0, offset = 0.0;
    GeoMath::DetermineAarmLength(true, p.D, p.F, p.E, perp, offset, proportion);
  }

  HubAxisLength = Distance(p.H, p.K);
  // The hub axis as seen from above, the length that toe is measured against when UseNewSteer is
  // set.
  HubAxisLengthXY = std::hypot(p.K.X - p.H.X, p.K.Y - p.H.Y);
  // Camber and toe divide by the hub axis length, so H and K at one place must be caught here,
  // before the angles are computed.
  WheelUsable = TireDiameter > 0.0 && HubAxisLength > 0.00001;
  if (!WheelUsable) {
    platform::ShowMessage(TireDiameter > 0.0
                              ? "The hub centre and the hub extension of the " + SideText(SideX) +
                                    " are at one place: the fixture cannot be computed."
                              : "The tire diameter of the " + SideText(SideX) +
                                    " is zero or less: the fixture cannot be computed.");
    // -99 marks every parameter as not computed. Clearing OriginalDataValid keeps VerifySolution
    // from comparing against a design that was not read, unless a report is asked for.
    Parameters = {-99.0, -99.0, -99.0, -99.0, -99.0};
    OriginalParameters = Parameters;
    OriginalDataValid = false;
    return;
  }
  Parameters.HubTrack = p.H.Y;
  // K higher than H gives negative camber: a rise of 0.5 over an axis of 10 gives -atan(0.05),
  // about -2.9 degrees. Toe has the same sign rule along X, negative when K has the greater X.
  Parameters.Camber = -std::atan((p.K.Z - p.H.Z) / HubAxisLength) * kDegrees;
  Parameters.ToeSteer = -std::atan((p.K.X - p.H.X) / (UseNewSteer ? HubAxisLengthXY : HubAxisLength)) * kDegrees;
  double groundX = 0.0, groundY = 0.0;
  Parameters.LBJangle = SideViewAngle(p.B, p.H, "GetSuspensionPoints: #1", groundX, groundY);
  // The line through both ball joints gives the caster, and the same call stores where that line
  // meets the ground. Trail and scrub below are measured from there, so this must come first. The
  // call for the LBJ angle drops its ground point into locals.
  Parameters.Caster = SideViewAngle(p.B, p.E, "GetSuspensionPoints: #2", KingpinGroundX, KingpinGroundY);
  CasterTrail = p.Contact.X - KingpinGroundX;
  ScrubRadius = p.Contact.Y - KingpinGroundY;

  OriginalParameters = Parameters;
  OriginalDataValid = true;
  Labels["OriginalValuesLabel"] = "orig";
  // Later solves change CurrentSet and leave this set alone; it is the reference for
  // VerifySolution's differences.
  OriginalSet = {p.B, p.E, p.S, p.N, p.H, p.K};
}

// Works out the parameters again from the solved points in CurrentSet, with the formulas
// GetSuspensionPoints used on the design points. HubAxisLength is still the design's, since the
// solve moves the upright as a rigid part. Trail and scrub use the solved contact point instead of
// the stored one.
void tFixtureTool::DetermineSuspensionParameters() {
  const tFixtureUprightSet& c = CurrentSet;
  Parameters.HubTrack = c.H.Y;
  Parameters.Camber = -std::atan((c.K.Z - c.H.Z) / HubAxisLength) * kDegrees;
  const double toeLength = UseNewSteer ? std::hypot(c.K.X - c.H.X, c.K.Y - c.H.Y) : HubAxisLength;
  Parameters.ToeSteer = -std::atan((c.K.X - c.H.X) / toeLength) * kDegrees;
  double groundX = 0.0, groundY = 0.0;
  Parameters.LBJangle = SideViewAngle(c.B, c.H, "DetermineSuspensionParameters", groundX, groundY);
  Parameters.Caster = SideViewAngle(c.B, c.E, "DetermineSuspensionParameters", KingpinGroundX, KingpinGroundY);
  CasterTrail = ComputedContact.X - KingpinGroundX;
  // The left side's scrub radius in its own (outboard negative) frame, positive as on the right.
  ScrubRadius = SideX == 2 ? KingpinGroundY - ComputedContact.Y : ComputedContact.Y - KingpinGroundY;
  const bool enabled = EnableChanges;
  EnableChanges = false;
  // The fields that serve as goals of the current option keep what the user typed; the quantities
  // that came out of the solve are refreshed. With caster as the goal the LBJ angle is a result,
  // and otherwise the other way round.
  if (!HubTrackOption(FixtureCalcOption)) ShowValue(tFixtureEdit::HubTrack, Parameters.HubTrack);
  if (CasterOption(FixtureCalcOption))
    ShowValue(tFixtureEdit::LBJangle, Parameters.LBJangle);
  else
    ShowValue(tFixtureEdit::Caster, Parameters.Caster);
  EnableChanges = enabled || true;
}

// Defines the tire's local points for the present diameter, track and rim; SolveTire then moves
// them onto the hub. It has to run again before SolveTire whenever one of those values changes.
void tFixtureTool::DefineTirePart() {
  if (!PartsCreated) {
    platform::ShowMessage("Geo_FixS  pTire has not been created.");
    return;
  }
  Tire.ClearPart();
  const double D = TireDiameter, half = Track / 2.0;
  const double sign = SideX == 2 ? -1.0 : 1.0;  // the left side is stored mirrored
  const auto define = [&](int n, double x, double y, double z) { Tire.DefineLocalPointID(n, kNoPoint, x, sign * y, z); };
  // Points 0, 1 and 2 are the wheel centre, a point on its axis and the ground point, which
  // SolveTire reads as Ht, Kt and Nt. Point 1 lies 5 towards positive Y on both sides: with a half
  // track of 30, the right has Y 30 and 35 and the left -30 and -25.
  define(0, 0.0, half, D / 2.0);
  define(1, 0.0, SideX == 2 ? half - 5.0 : half + 5.0, D / 2.0);
  define(2, 0.0, half, 0.0);
  // After the sign is applied, the rim is moved by offset minus spacer towards positive Y on both
  // sides. A half track of 30, offset 2 and spacer 0.5 give 31.5 on the right and -28.5 on the
  // left.
  const double rimY = SideX == 2 ? half + Spacer - Offset : half + Offset - Spacer;
  // Four rings of 25 points: the tire's centre plane, its outer and inner sides, the rim.
  // The left tire is placed across on the right side's frame (as the hub extension K
  // is), so its outer side is defined where the placement carries it outward.
  const double outer = SideX == 2 ? -1.0 : 1.0;
  // A cosine sign of -1 starts a ring at its lowest point and +1 at its highest. With a diameter
  // of 24 the first tire point is at Z 12 - 12 = 0, on the ground, and the seventh, at 90 degrees,
  // is at X 12, Z 12.
  const struct {
    double radius, y, base, cosineSign;
  } rings[] = {{D / 2.0, half, D / 2.0, -1.0},
               {D / 2.0, (Track + outer * RimWidth) / 2.0, D / 2.0, -1.0},
               {D / 2.0, (Track - outer * RimWidth) / 2.0, D / 2.0, -1.0},
               {RimDiameter / 2.0, rimY, D / 2.0, 1.0}};
  // The rings follow the three axis points: 4 times 25 points from 3 on end at 102, the upper
  // number given to Tire.Init. The 25th point of a ring, at 360 degrees, falls on its first and
  // closes the outline.
  int n = 3;
  for (const auto& ring : rings)
    for (int j = 0; j <= 24; ++j, ++n) {
      const double a = j * 15.0 * kRadians;
      define(n, std::sin(a) * ring.radius, ring.y, ring.base + ring.cosineSign * std::cos(a) * ring.radius);
    }
}

// ---------------------------------------------------------------- solves

bool tFixtureTool::SolveUpright(bool uprightPass) {
  // With uprightPass true this places Upright, as measured from the car, with the angles mostly
  // set to zero; with false it places Dynamic with the user's parameters. The second pass needs
  // BuildDynamicPart to have run.
  if (!UprightPartsReady()) return false;
  const tUprightMeasureSettings s{FixtureCalcOption, UseNewSteer, TireDiameter, ContactHeight, HubAxisLength};
  const tFixtureParameters& w = Parameters;
  // Six goals for six degrees of freedom: two for the hub position or arm lengths, then camber,
  // caster or LBJ angle, toe and contact height. SolveUprightPart matches them by position, so the
  // order is fixed.
  tSixValues goals{};
  if (HubTrackOption(FixtureCalcOption)) {
    // The left hub lies at negative Y, so the goal is made negative whichever sign the parameter
    // has: both 28 and -28 become -28.
    goals[0] = SideX == 2 ? -std::fabs(w.HubTrack) : w.HubTrack;
    goals[1] = uprightPass ? 0.0 : WheelbaseValue;
  } else {
    // Among the options that hold the arm's legs, those up to 3 use the car's own lengths and
    // options 4 and 5 use the design lengths, which can be altered.
    const auto& legs = FixtureCalcOption <= 3 ? OriginalArmLengths : DesignArmLengths;
    goals[0] = legs[0];
    goals[1] = legs[1];
  }
  // Angles go in as sines and tangents. Camber and toe carry the minus sign of the parameter
  // formulas, so a camber of 2 degrees becomes -0.0349.
  goals[2] = uprightPass ? 0.0 : -std::sin(w.Camber * kRadians);
  // Caster is taken from the parameters in both passes, whereas the LBJ angle, like camber and
  // toe, is zero in the upright pass.
  if (CasterOption(FixtureCalcOption))
    goals[3] = std::tan(w.Caster * kRadians);
  else
    goals[3] = uprightPass ? 0.0 : std::tan(w.LBJangle * kRadians);
  goals[4] = uprightPass ? 0.0 : -std::sin(w.ToeSteer * kRadians);
  goals[5] = ContactHeight;
  const tUprightSolve solve = SolveUprightPart(Chassis, uprightPass ? Upright : Dynamic, s, goals);
  // Kept beyond this call: ImplementDynamicPart refuses to write into the car while the last solve
  // stands as failed.
  SolveFailed = !solve.Outcome.Solved;
  SayGoalSolve("O_RIVUZE Problem=True after pSolverRight", solve.Outcome);
  // An upright that was not placed shows nothing of its trials: the last placed one stays.
  if (SolveFailed) return false;
  // Both passes write this, so after the full chain it holds the contact point of Dynamic, which
  // the write-back uses for track and wheelbase.
  ComputedContact = solve.Contact;
  if (!uprightPass) ShowCalcOption(false);
  return true;
}

// Puts the tire on the solved hub. It needs CurrentSet from VerifySolution and local points from
// DefineTirePart.
void tFixtureTool::SolveTire() {
  if (!UprightPartsReady()) return;
  const double ySign = SideX == 2 ? 1.0 : -1.0;  // the left hub lies on the negative side
  const auto evaluate = [&](const tSixValues& values) {
    // Each trial moves the tire and returns six differences that are zero when it sits on the hub:
    // the centre in X, Y and Z, the axis point in X and Z, and the ground point's X. The axis
    // point's Y is left out because its distance from the hub centre need not match K's.
    Tire.MovePart(PlacementOf(values));
    const t3Dpoint Ht = Placed(Tire, 0), Kt = Placed(Tire, 1), Nt = Placed(Tire, 2);
    const t3Dpoint &H = CurrentSet.H, &K = CurrentSet.K;
    // The tire stands on the positive side for either wheel. A left hub at Y -28 is met when Ht.Y
    // - 28 = 0, so at 28; a right hub at 28 is met at 28 as well.
    return tSixValues{Ht.X - H.X, Ht.Y + ySign * H.Y, Ht.Z - H.Z + ContactHeight, Kt.X - K.X,
                      Kt.Z - K.Z + ContactHeight, Nt.X};
  };
  // A tire that cannot be put on the hub stays where it was drawn.
  SayGoalSolve("Geo_FixS Problem=True after pSolverRight",
               SolvePartPlacement(Tire, "Double A-arm", tSixValues{}, evaluate));
}

std::string tFixtureTool::CalcLabelText() const {
  const int o = FixtureCalcOption;
  return o >= 0 && o <= 5 ? kOptionTexts[o].calc : "Solve " + std::to_string(o);
}

std::string tFixtureTool::OptionLabelText() const {
  const int o = FixtureCalcOption;
  return o >= 0 && o <= 5 ? kOptionTexts[o].option : "Calc " + std::to_string(o);
}

// SolveUpright passes false, which just refreshes the two labels; true also records the option in
// FixCalc.
void tFixtureTool::ShowCalcOption(bool remember) {
  if (remember) FixCalc = FixtureCalcOption;
  Labels["CalcLabel"] = CalcLabelText();
  Labels["OptionLabel"] = OptionLabelText();
}

// ---------------------------------------------------------------- solution processing

void tFixtureTool::ProcessSolution(bool store) {
  // Converts the placed Upright to fixture coordinates and, with store true, writes them into the
  // geometry record. If a fixture file is open, its data is then compared with them.
  if (!UprightPartsReady()) return;
  const t3Dpoint B = Placed(Upright, 0), E = Placed(Upright, 2), S = Placed(Upright, 4), H = Placed(Upright, 6);
  if (!store) return;
  const double sgn = SideX == 2 ? -1.0 : 1.0;
  // The shift between the hub centre and the fixture's origin along Y, offset minus spacer, signed
  // towards the outside of the working side.
  const double off = (FixtureExtra(Geometry.FIX_Extra, SideX, 1) - FixtureExtra(Geometry.FIX_Extra, SideX, 2)) * sgn;
  // The origin is at hub height, and outboard is positive on both sides. On the right, a hub at
  // 28, a shift of 0.75 and a point at 24 give 24 - 28.75 = -4.75; on the left, -28, -0.75 and -24
  // give (-24 + 28.75) * -1 = -4.75.
  const auto fixture = [&](const t3Dpoint& p) { return tGeoPoint{p.X, (p.Y - (H.Y + off)) * sgn, p.Z - H.Z}; };
  // The first index is the side and the second the point: 1 upper ball joint, 2 lower ball joint,
  // 3 steering. The readers of FIXcoords here rely on that numbering.
  Geometry.FIXcoords[SideX][1] = fixture(E);
  Geometry.FIXcoords[SideX][2] = fixture(B);
  Geometry.FIXcoords[SideX][3] = fixture(S);
  // The coordinates are outboard positive already, so the left side takes the right side's values
  // without a change of sign.
  if (SideRequest == 0)
    for (int k = 1; k <= 3; ++k) Geometry.FIXcoords[2][k] = Geometry.FIXcoords[SideX][k];
  if (!FixtureFile.FixtureOpen) return;
  if (FixtureFile.FixtureSideX != SideX)
    platform::ShowMessage("GeoFixture  ProcessSolution  has inconsistent Sides:\r\nProcessing SideX=" +
                          std::to_string(SideX) + "  FixtureSideX=" + std::to_string(FixtureFile.FixtureSideX));
  FixtureFile.FixtureData.CompareFixtureCoords(Geometry.FIXcoords, Geometry.FIX_Extra, TireDiameter, SideX);
  ShowFixtureInfo();
}

// More than a display: it loads Offset, Spacer and RimWidth from the fixture extras into the
// members that later computations use, and may write the rim width back.
void tFixtureTool::ShowFixtureValues() {
  const bool enabled = EnableChanges;
  EnableChanges = false;
  Labels["SideLabel"] = SideRequest == 0 ? "Both sides" : SideRequest == 1 ? "Right side" : "Left side ";
  Description = FixtureFile.FixtureOpen ? FixtureFile.FixtureData.Rec.Description : Geometry.Suspension_File_Name;
  const auto& fix = Geometry.FIXcoords[SideX];
  const tFixtureEdit points[3][3] = {{tFixtureEdit::UpperX, tFixtureEdit::UpperY, tFixtureEdit::UpperZ},
                                     {tFixtureEdit::LowerX, tFixtureEdit::LowerY, tFixtureEdit::LowerZ},
                                     {tFixtureEdit::SteerX, tFixtureEdit::SteerY, tFixtureEdit::SteerZ}};
  for (int k = 0; k < 3; ++k) {
    ShowValue(points[k][0], fix[k + 1].X);
    ShowValue(points[k][1], fix[k + 1].Y);
    ShowValue(points[k][2], fix[k + 1].Z);
  }
  ShowValue(tFixtureEdit::TireDiameter, TireDiameter);
  ShowValue(tFixtureEdit::TireRadius, TireDiameter / 2.0);
  ShowValue(tFixtureEdit::TireRollout, TireDiameter * std::numbers::pi);
  Offset = GivenOrZero(FixtureExtra(Geometry.FIX_Extra, SideX, 1));
  Spacer = GivenOrZero(FixtureExtra(Geometry.FIX_Extra, SideX, 2));
  // A reference into the geometry record. An extra of 0.001 or less counts as not given and is
  // filled from the car's rim width; a larger one replaces RimWidth. An extra of 0 with a rim of 8
  // therefore stores 8, and an extra of 10 makes RimWidth 10.
  double& rim = FixtureExtra(Geometry.FIX_Extra, SideX, 9);
  if (rim <= 0.001)
    rim = RimWidth;
  else
    RimWidth = rim;
  ShowValue(tFixtureEdit::RimWidth, RimWidth);
  ShowValue(tFixtureEdit::AspectRatio, AspectRatio);
  ShowValue(tFixtureEdit::Offset, Offset);
  ShowValue(tFixtureEdit::Spacer, Spacer);
  ShowBackDistance();
  ShowValue(tFixtureEdit::LowerForeward, LowerArmFore);
  ShowValue(tFixtureEdit::LowerRearward, LowerArmRear);
  Labels["LowerBaseLabel"] = "Base " + Trimmed(LowerArmBase);
  // Offset and perpendicular are taken from the lengths just shown; if those make no triangle, the
  // members, fields and labels keep their earlier values.
  if (TriangleFromSides(LowerArmFore, LowerArmRear, LowerArmBase, LowerArmOffset, LowerArmPerp)) {
    ShowValue(tFixtureEdit::LowerOffset, LowerArmOffset);
    ShowValue(tFixtureEdit::LowerPerp, LowerArmPerp);
    ShowArmLabels(LowerArmOffset);
  }
  EnableChanges = enabled || true;
}

void tFixtureTool::ShowBackDistance() {
  // The flag is put back as found, so the call from ShowFixtureValues, which has it switched off,
  // does not switch it on halfway.
  const bool enabled = EnableChanges;
  EnableChanges = false;
  ShowValue(tFixtureEdit::BackDistance, RimWidth / 2.0 + Offset);
  EnableChanges = enabled;
}

// Splits the base at the foot of the perpendicular: base 14 and offset 2 show 7 - 2 = 5 from A and
// 7 + 2 = 9 from C, which add up to the base.
void tFixtureTool::ShowArmLabels(double offset) {
  Labels["ForewardOffsetLabel"] = "A to Perp" + Trimmed(LowerArmBase / 2.0 - offset);
  Labels["RearwardOffsetLabel"] = "C to Perp" + Trimmed(LowerArmBase / 2.0 + offset);
}

// Makes the arm that reaches from the chassis pivots to the solved lower ball joint the new design
// arm, for options 4 and 5 to solve with. CurrentSet must hold a solved placement first. The
// members LowerArmOffset and LowerArmPerp are not touched.
void tFixtureTool::DesignArmFromCurrent() {
  DesignArmLengths = {Distance(SuspensionPoints.A, CurrentSet.B), Distance(SuspensionPoints.C, CurrentSet.B)};
  EnableChanges = false;
  ShowValue(tFixtureEdit::LowerForeward, DesignArmLengths[0]);
  ShowValue(tFixtureEdit::LowerRearward, DesignArmLengths[1]);
  double offset = 0.0, perp = 0.0;
  if (TriangleFromSides(DesignArmLengths[0], DesignArmLengths[1], LowerArmBase, offset, perp)) {
    ShowValue(tFixtureEdit::LowerOffset, offset);
    ShowValue(tFixtureEdit::LowerPerp, perp);
    ShowArmLabels(offset);
  }
  EnableChanges = true;
}

void tFixtureTool::ShowCompareOriginal() {
  const auto text = [](const t3Dpoint& p) { return Trimmed(p.X) + Trimmed(p.Y) + Trimmed(p.Z); };
  const struct {
    const char* name;
    const t3Dpoint& original;
    const t3Dpoint& current;
  } rows[] = {{"E", SuspensionPoints.E, CurrentSet.E}, {"B", SuspensionPoints.B, CurrentSet.B},
              {"S", SuspensionPoints.S, CurrentSet.S}};
  double largest = 0.0;
  // The label names are put together from the row's letter, such as OriginalELabel and
  // VerifyELabel, so the letters must match the labels the form knows.
  for (const auto& r : rows) {
    Labels[std::string("Original") + r.name + "Label"] = text(r.original) + " " + r.name;
    Labels[std::string("Verify") + r.name + "Label"] = text(r.current) + " " + r.name;
    // A straight-line distance, unlike MaxError in VerifySolution, which takes the largest single
    // coordinate; the two can differ for the same solution.
    largest = std::max(largest, Distance(r.original, r.current));
  }
  Labels["MaxDistLabel"] = "MaxDist =" + TrimValueText(RealToText15(largest));
}

// Computes the upright's angles and distances from the fixture coordinates alone, so FIXcoords,
// Offset, Spacer and TireDiameter must be up to date.
void tFixtureTool::ComputeFixtureParms() {
  const tGeoPoint& E = Geometry.FIXcoords[SideX][1];
  const tGeoPoint& B = Geometry.FIXcoords[SideX][2];
  const double spread = std::sqrt((E.X - B.X) * (E.X - B.X) + (E.Y - B.Y) * (E.Y - B.Y) + (E.Z - B.Z) * (E.Z - B.Z));
  double x0 = 0.0, y0 = 0.0, alpha = 0.0, beta = 0.0;
  // In fixture coordinates Z 0 is the height of the hub centre, so the crossing gives the kingpin
  // line's trail and offset at the hub, not at the ground. Both are shown with the sign turned.
  GeoMath::LineIntersectPlane(B.Z, B.X, B.Y, E.Z, E.X, E.Y, 0.0, true, "ComputeFixtureParms", x0, y0, alpha, beta);
  // Ball joints at nearly one height would make the divisions below run towards infinity, so the
  // angles and the slope are shown as 0 then.
  const bool level = std::fabs(B.Z - E.Z) <= 0.001;
  const double caster = level ? 0.0 : std::atan((B.X - E.X) / (B.Z - E.Z)) * kDegrees;
  const double kingpin = level ? 0.0 : -std::atan((B.Y - E.Y) / (B.Z - E.Z)) * kDegrees;
  const double incline = -GeoMath::AngleOfVector(E.Y - B.Y, E.Z - B.Z) * kDegrees;
  const double q = level ? 0.0 : -(E.Y - B.Y) / (E.Z - B.Z);
  // Follows the kingpin line down to the ground. B at Y -4, Z -5 and E at Y -5, Z 5 give q = 0.1;
  // with a diameter of 24 and offset minus spacer of 0.75, the scrub is 4 - 0.75 - (12 - 5) * 0.1
  // = 2.55.
  const double scrub = -B.Y - (Offset - Spacer) - (TireDiameter / 2.0 + B.Z) * q;
  // The first three lines are also copied into the notes, where isInfo knows them by their opening
  // words. Their order and wording must change together with that test.
  MemoParms = {"Kingpin " + RealToText10(kingpin) + "  Hub offset " + RealToText10(-y0),
               "Caster  " + RealToText10(caster) + "  Hub trail  " + RealToText10(-x0),
               "Ball Joint spread " + RealToText10(spread),
               "Spindle Incline   " + RealToText10(incline) + " degrees",
               "Scrub Radius (app)" + RealToText10(scrub)};
  // The information lines stand above the user's notes: they replace only lines that are
  // information lines already, so a typed note is never overwritten.
  const auto isInfo = [](const std::string& line) {
    return line.starts_with("Kingpin ") || line.starts_with("Caster  ") || line.starts_with("Ball Joint spread ");
  };
  // All three leading lines must be information lines; otherwise the new ones are inserted above
  // and the present notes move down.
  const bool haveInfo = MemoNotes.size() >= 3 && isInfo(MemoNotes[0]) && isInfo(MemoNotes[1]) && isInfo(MemoNotes[2]);
  if (haveInfo)
    std::copy(MemoParms.begin(), MemoParms.begin() + 3, MemoNotes.begin());
  else
    MemoNotes.insert(MemoNotes.begin(), MemoParms.begin(), MemoParms.begin() + 3);
}

void tFixtureTool::ShowFixtureInfo() {
  if (!FixtureFile.FixtureOpen) return;
  const int infos[] = {1, 3, 4};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string line = FixtureFile.FixtureData.GetFixtureInfo(infos[i]);
    if (i < MemoNotes.size())
      MemoNotes[i] = line;
    else
      MemoNotes.push_back(line);
  }
}

// Refreshes the parts and texts after a changed value without solving the upright again. The tire
// is therefore put on the hub of the last VerifySolution, and DefineTirePart must come before
// SolveTire so that the new size is the one placed.
void tFixtureTool::RecomputeAfterEdit() {
  BuildDynamicPart();
  DefineTirePart();
  SolveTire();
  ShowFixtureInfo();
  ComputeFixtureParms();
}

// Rebuilds the upright in car coordinates from the fixture coordinates, undoing ProcessSolution's
// conversion. Both sides are laid out with positive Y here; the left goes through its own define
// call with the twins' numbers.
void tFixtureTool::BuildDynamicPart() {
  if (!PartsCreated) return;
  const double d = FixtureExtra(Geometry.FIX_Extra, SideX, 1) - FixtureExtra(Geometry.FIX_Extra, SideX, 2);
  const bool left = SideX == 2;
  const double X0 = left ? 0.0 : Geometry.Wheelbase_Loaded;
  // The hub track is negative on the left, so it is turned positive before the shift is added. A
  // hub track of 28 and a shift of 0.75 give 28.75, and a fixture Y of -4.75 comes back as 24.
  const double Y0 = (left ? -Parameters.HubTrack : Parameters.HubTrack) + d;
  const double Z0 = TireDiameter * 0.5;
  const auto& fix = Geometry.FIXcoords[SideX];
  const auto at = [&](const tGeoPoint& f) { return t3Dpoint{X0 + f.X, Y0 + f.Y, Z0 + f.Z, 0}; };
  // The same slots as in Upright, with B and E doubled. The last three rows are N, H and K; they
  // subtract d again because they lie on the hub's own line. K is straight out from H, so camber
  // and toe are zero until SolveUpright turns the part.
  const struct {
    int number;
    t3Dpoint p;
  } rows[] = {{2, at(fix[2])},
              {2, at(fix[2])},
              {5, at(fix[1])},
              {5, at(fix[1])},
              {8, at(fix[3])},
              {12, {X0, Y0 - d, 0.0, 0}},
              {10, {X0, Y0 - d, Z0, 0}},
              {11, {X0, Y0 - d + HubAxisLength, Z0, 0}}};
  Dynamic.ClearPart();
  for (int i = 0; i < 8; ++i) {
    const auto& r = rows[i];
    if (left)
      Dynamic.Define3unLocalPoint(i, r.p, LeftTwin(r.number));
    else
      Dynamic.Define3LocalPoint(i, r.p, r.number);
  }
  Dynamic.PrepareCheckSums();
  Dynamic.DefineLocalPointID(8, kNoPoint, 0.0, 0.0, 0.0);
  Dynamic.SetRotationPoint(0);
  Dynamic.SetOrderFreeLimit(17);
}

// Copies the placed Dynamic into CurrentSet, then compares it with the design. The copy is made
// whatever the report flag says, since the other methods depend on it.
void tFixtureTool::VerifySolution(const std::string& source, bool report) {
  CurrentSet = {Placed(Dynamic, 0), Placed(Dynamic, 2), Placed(Dynamic, 4),
                Placed(Dynamic, 5), Placed(Dynamic, 6), Placed(Dynamic, 7)};
  // Without a valid original there is nothing to compare, so a quiet check ends here with
  // CurrentSet already filled.
  if (!OriginalDataValid && !report) return;
  const tFixtureUprightSet& c = CurrentSet;
  const tFixtureUprightSet& o = OriginalSet;
  MaxError = 0.0;
  // The largest difference in any one coordinate over B, E, S and H: differences of 0.0004, 0.002
  // and 0 give 0.002. K is listed in the report but does not count here.
  for (const auto& [a, b] : {std::pair{&c.B, &o.B}, {&c.E, &o.E}, {&c.S, &o.S}, {&c.H, &o.H}})
    MaxError = std::max({MaxError, std::fabs(a->X - b->X), std::fabs(a->Y - b->Y), std::fabs(a->Z - b->Z)});
  if (!report && MaxError <= 0.001) return;
  const auto three = [](const t3Dpoint& p) {
    return RealToText10(p.X) + " " + RealToText10(p.Y) + " " + RealToText10(p.Z);
  };
  std::string text = MaxError > 0.001 ? "There is problem with the Fixture calculations\r\nPlease inform the programmer."
                                      : "There is NO problem with the Fixture calculations\r\nThis is Utility:Verify "
                                        "for the programmer.";
  text += "\r\nSource is " + source + "\r\nMaxError is " + RealToText10(MaxError);
  const struct {
    const char* heading;
    const t3Dpoint& current;
    const t3Dpoint& original;
  } rows[] = {{"Lower Ball Joint B:\r\nCalculat ", c.B, o.B}, {"Upper Ball Joint E:\r\nCalculat ", c.E, o.E},
              {"Steering Tie-rod S:\r\nCalculat ", c.S, o.S}, {"Hub Center H:\r\nCalculat ", c.H, o.H},
              {"Hub Extend K:\r\nCalculat ", c.K, o.K}};
  // One report, one box: the seven parts are paragraphs of one message.
  for (const auto& r : rows) {
    const t3Dpoint differs{r.current.X - r.original.X, r.current.Y - r.original.Y, r.current.Z - r.original.Z, 0};
    text += "\r\n\r\n" + std::string(r.heading) + three(r.current) + "\r\nOriginal " + three(r.original) +
            "\r\nDiffers  " + three(differs);
  }
  text += "\r\n\r\nContact Pt N:\r\nCalculat " + three(ComputedContact);
  platform::ShowMessage(text);
}

// ---------------------------------------------------------------- Compute

namespace {

// The left side's values that Compute writes for both sides from the right side's
// solution, beside their right twins, and the upright points it writes.
struct tMirroredValue {
  // The names are padded to one width so that the numbers in the question line up.
  const char* name;
  double TSuspensionGeometryRecord::*left;
  double TSuspensionGeometryRecord::*right;
};
// LeftMirrorsRight and LeftSideChanges both run over this table, so a value that implementLeft
// mirrors has to stand here to be compared and listed.
constexpr tMirroredValue kMirroredValues[] = {
    {"Tire diameter", &TSuspensionGeometryRecord::Tire_Diameter_Unload,
     &TSuspensionGeometryRecord::Tire_Diameter_Loaded},
    {"Rim width    ", &TSuspensionGeometryRecord::Rim_Width_Unload, &TSuspensionGeometryRecord::Rim_Width_Loaded},
    {"Track        ", &TSuspensionGeometryRecord::Track_Unload, &TSuspensionGeometryRecord::Track_Loaded},
    {"Wheel offset ", &TSuspensionGeometryRecord::Wheel_Offset_Unload, &TSuspensionGeometryRecord::Wheel_Offset_Loaded},
    {"Wheel spacer ", &TSuspensionGeometryRecord::Wheel_Spacer_Unload, &TSuspensionGeometryRecord::Wheel_Spacer_Loaded},
    {"Camber       ", &TSuspensionGeometryRecord::Camber_Setting_Unload,
     &TSuspensionGeometryRecord::Camber_Setting_Loaded},
    {"Toe steer    ", &TSuspensionGeometryRecord::Toe_Setting_Unload, &TSuspensionGeometryRecord::Toe_Setting_Loaded},
};
// Right-side numbers; the left point is found with LeftTwin.
constexpr struct {
  int point;
  const char* name;
} kMirroredPoints[] = {{2, "lower ball joint"}, {5, "upper ball joint"}, {8, "steering tie-rod"}};
// Values and coordinates closer than this are the same.
constexpr double kSameValue = 5e-4;

double PointDistance(const tGeoPoint& a, const tGeoPoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

// True when the car's left side is already the mirror of its right in what Both writes.
bool LeftMirrorsRight(const TSuspensionGeometryRecord& g) {
  // Stored left points have outboard-positive Y like the right ones, so a mirrored car has equal
  // coordinates and no sign is turned.
  for (const auto& v : kMirroredValues)
    if (std::fabs(g.*v.left - g.*v.right) > kSameValue) return false;
  for (const auto& p : kMirroredPoints) {
    const auto at = [&g](int n) { return g.Points[static_cast<std::size_t>(n)]; };
    if (PointDistance(at(p.point), at(LeftTwin(p.point))) > kSameValue) return false;
  }
  return true;
}

// What writing `after` over `before` changes on the left side, one line a value.
std::vector<std::string> LeftSideChanges(const TSuspensionGeometryRecord& before,
                                         const TSuspensionGeometryRecord& after) {
  // Changes of 0.0005 or less give no line, so the list can be empty even when the two sides
  // differ.
  std::vector<std::string> lines;
  for (const auto& v : kMirroredValues)
    if (std::fabs(after.*v.left - before.*v.left) > kSameValue)
      lines.push_back(std::string(v.name) + RealToText10(before.*v.left) + " becomes" + RealToText10(after.*v.left));
  for (const auto& p : kMirroredPoints) {
    const auto n = static_cast<std::size_t>(LeftTwin(p.point));
    const double moved = PointDistance(before.Points[n], after.Points[n]);
    if (moved > kSameValue)
      lines.push_back("Point " + std::to_string(n) + " " + p.name + " moves" + RealToText10(moved));
  }
  return lines;
}

}  // namespace

// Writes the solved upright and wheel into the car for the side or sides requested. The refusals
// and the user's question all come before the first write, so a false return leaves the geometry
// record as it was.
bool tFixtureTool::ImplementDynamicPart() {
  if (!WheelUsable || SolveFailed) {
    platform::ShowMessage(WheelUsable ? "The last solution of the upright failed: nothing was written into the car.\r\n"
                                        "Change the settings and use Redo first."
                                      : "The fixture could not be computed: nothing was written into the car.");
    return false;
  }
  TSuspensionGeometryRecord& g = Geometry;
  const double newWheelbase = ComputedContact.X;
  const bool writeLeft = SideRequest == 0 || SideRequest == 2;
  const bool writeRight = SideRequest == 0 || SideRequest == 1;
  // For both sides the left is taken from the right-side solution, whose Y is already positive; a
  // solution made for the left has negative Y and is turned. Contact points at Y 30 and -30 both
  // give a left track of 60.
  const double s = SideRequest == 0 ? 1.0 : -1.0;
  const double leftTrack = SideRequest == 0 ? 2.0 * ComputedContact.Y : -2.0 * ComputedContact.Y;
  // Takes the record as a parameter so that the same code can fill a trial copy for the question
  // and later the car itself.
  const auto implementLeft = [&](TSuspensionGeometryRecord& record) {
    record.Tire_Diameter_Unload = TireDiameter;
    record.Rim_Width_Unload = RimWidth;
    record.Track_Unload = leftTrack;
    record.Wheel_Offset_Unload = Offset;
    record.Wheel_Spacer_Unload = Spacer;
    record.Camber_Setting_Unload = Parameters.Camber;
    record.Toe_Setting_Unload = Parameters.ToeSteer;
    const auto left = [&](int n, const t3Dpoint& p) {
      record.Points[static_cast<std::size_t>(LeftTwin(n))] = {p.X, p.Y * s, p.Z};
    };
    left(2, CurrentSet.B);
    left(5, CurrentSet.E);
    left(8, CurrentSet.S);
    record.Wheelbase_Offset = newWheelbase;
  };
  if (writeLeft) {
    // Checked before anything is written: a left solution must lie outboard positive.
    const double lowY = CurrentSet.B.Y * s, uppY = CurrentSet.E.Y * s, steY = CurrentSet.S.Y * s;
    // Written as the negation of four tests, so a value that is not a number fails them and is
    // refused too.
    if (!(leftTrack > 0.0 && lowY > 0.0 && uppY > 0.0 && steY > 0.0)) {
      platform::ShowMessage("GeoFixture problem with the Left side SideX=" + std::to_string(SideRequest) +
                            "\r\nTrack_Unload is " + RealToText10(leftTrack) + "  ContY is " +
                            RealToText10(ComputedContact.Y) + "\r\nLower is " + RealToText10(lowY) +
                            "  LowY=" + RealToText10(CurrentSet.B.Y) + "\r\nUpper is " + RealToText10(uppY) +
                            "  UppY=" + RealToText10(CurrentSet.E.Y) + "\r\nSteer is " + RealToText10(steY) +
                            "  SteY=" + RealToText10(CurrentSet.S.Y));
      return false;
    }
  }
  // Both sides come from the one right-side solution: on a car whose left side is its own
  // design, that design is replaced, so the user sees what changes and decides first.
  if (SideRequest == 0 && !LeftMirrorsRight(g)) {
    // The write is tried on a copy, and the user is shown the real differences while the car is
    // still unchanged.
    TSuspensionGeometryRecord written = g;
    implementLeft(written);
    const std::vector<std::string> changes = LeftSideChanges(g, written);
    // If the trial changes nothing worth listing, the question is skipped and the write goes
    // ahead.
    if (!changes.empty()) {
      std::string question =
          "Fixture Both makes the left side the mirror image of the right side.\r\n"
          "This car's left side differs from its right side; writing both sides changes the left side:";
      for (const std::string& line : changes) question += "\r\n" + line;
      question += "\r\n\r\nWrite the left side as the mirror image of the right side?";
      if (!platform::AskYesNo(question)) return false;
    }
  }
  if (writeLeft) {
    FixtureImplemented[2] = true;
    implementLeft(g);
  }
  if (writeRight) {
    FixtureImplemented[1] = true;
    g.Tire_Diameter_Loaded = TireDiameter;
    g.Rim_Width_Loaded = RimWidth;
    // The aspect ratio has one field for the whole car and is written with the right side; a
    // left-side request leaves it alone.
    g.Tire_Aspect_Ratio = AspectRatio;
    g.Track_Loaded = 2.0 * ComputedContact.Y;
    g.Wheel_Offset_Loaded = Offset;
    g.Wheel_Spacer_Loaded = Spacer;
    g.Camber_Setting_Loaded = Parameters.Camber;
    g.Toe_Setting_Loaded = Parameters.ToeSteer;
    const auto right = [&](int n, const t3Dpoint& p) { g.Points[static_cast<std::size_t>(n)] = {p.X, p.Y, p.Z}; };
    right(2, CurrentSet.B);
    right(5, CurrentSet.E);
    right(8, CurrentSet.S);
    // For the chassis pivots just X is written back, with the value read at the start; their Y and
    // Z in the record stay as they are.
    g.Points[1].X = SuspensionPoints.A.X;
    g.Points[3].X = SuspensionPoints.C.X;
    g.Points[4].X = SuspensionPoints.D.X;
    g.Points[6].X = SuspensionPoints.F.X;
    g.Wheelbase_Loaded = newWheelbase;
    if (std::fabs(newWheelbase) > 0.001)
      platform::ShowMessage("New Wheelbase_Loaded is" + RealToText10(newWheelbase) + "\r\nGeoFixture  ImplementDynamicPart");
  }
  // Set after the last write for any side, so the refusals above do not mark the car as changed.
  g.GeometryChanged = true;
  return true;
}

// ---------------------------------------------------------------- listing

void tFixtureTool::ListFixturePoints(platform::Canvas& canvas, int lineHeight) const {
  // Prints one point on line n. The left side's Y is turned so that outboard reads positive, as in
  // the stored points.
  const auto row = [&](int n, const t3Dpoint& p, const char* label) {
    // Cut at ten characters, so a long number cannot push the columns after it to the right.
    const auto field = [](double v) { return Trimmed(v).substr(0, 10); };
    const double y = SideX == 2 ? -p.Y : p.Y;
    canvas.TextOut(2, n * lineHeight, field(p.X) + field(y) + field(p.Z) + label);
  };
  canvas.TextOut(2, lineHeight, "  X*fore Y-width  Z-vert");
  row(2, CurrentSet.E, "  E Upper Ball Joint");
  row(3, CurrentSet.B, "  B Lower Ball Joint");
  row(4, CurrentSet.S, "  S Steering");
  if (!FixtureToolState.ExtraDetail) return;
  row(6, CurrentSet.H, "  H Hub center");
  row(7, CurrentSet.K, "  K Hub extend");
  row(8, CurrentSet.N, "  N Locked Wheel");
  row(9, ComputedContact, "  * Tire Contact");
}
