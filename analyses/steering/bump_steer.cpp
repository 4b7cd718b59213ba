/*
 * Solves one front corner for a lower-arm angle and a steering input, and builds the ride sweep
 * out of such solves. Activate copies the record and loads the right corner; LoadSidePoints fills
 * P from that copy and declares it to the jig corner, which SolvePosition drives with LowerAngle
 * and SteerAngle, leaving the answer in Now. ProcessRideSweep uses the same inputs and the same
 * Now for its steps, so it saves the inputs first and solves once more at the end. Edits of P.S
 * reach the jig through DeclareJigSuspension, and the caller's record through WriteBack.
 */
#include "analyses/steering/bump_steer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "jigs/jig_suspension_steering.h"
#include "platform/messages.h"

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr int kTwin = 100;

t3Dpoint Stored(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.Points.at(static_cast<std::size_t>(n));
  return {p.X, p.Y, p.Z, n};
}
t3Dpoint Mirrored(t3Dpoint p) {
  p.Y = -p.Y;
  return p;
}

}  // namespace

// The circle runs through P and the middle position, its centre on the line from the middle
// through F, the foot on the chord PR. With a = 3 and b = 1 the radius is (9 + 1) / 2 = 5, and the
// centre lies 4 beyond F: 3, 4 and 5 close the triangle to P.
tLocalCentre CalculateLocal(const t3Dpoint& previous, const t3Dpoint& middle, const t3Dpoint& next) {
  // In the cross-plane of the middle position.
  const t3Dpoint P{middle.X, previous.Y, previous.Z, 0}, R{middle.X, next.Y, next.Z, 0};
  const double L = GeoMath::PointDistance(P, R);
  t3Dpoint F;
  const double b = GeoMath::PointToLineDistance(P, R, middle, F);
  const double a = GeoMath::PointDistance(P, F);
  tLocalCentre local;
  local.Centre = middle;
  // The comparisons are negated so that a NaN distance ends here too. Without the test on b,
  // points on a line would divide by zero.
  if (!(a >= 1e-6) || !(L >= 1e-6) || !(b >= 1e-6)) return local;
  local.Radius = (a * a + b * b) / (2.0 * b);
  const double k = local.Radius / b;
  local.Centre = {middle.X + (F.X - middle.X) * k, middle.Y + (F.Y - middle.Y) * k, middle.Z + (F.Z - middle.Z) * k, 0};
  local.Defined = IsFinitePoint(local.Centre);
  if (!local.Defined) local.Centre = middle;
  return local;
}

// LoadSidePoints comes last because it passes TrueRack and RackIncline on to the jig corner, which
// would otherwise miss these defaults.
void tBumpSteer::Activate(const TSuspensionGeometryRecord& record) {
  record_ = record;
  RightSide = true;
  TrueRack = false;
  RackIncline = 0.0;
  LowerAngle = SteerAngle = 0.0;
  RideMin = -10.0, RideMax = 10.0;
  SteerValueOne = 1.0, SteerValueTwo = -1.0;
  ChangeData = false;
  correlationSaid_ = false;
  solves_ = 0;
  RideSwept = SteerSwept = false;
  LoadSidePoints(true);
}

void tBumpSteer::Release() {
  if (built_) Done(corner_);
  built_ = false;
}

// P is read afresh from record_, so edits of S and T held in P are lost here; a record changed by
// WriteBack counts only after another Activate.
void tBumpSteer::LoadSidePoints(bool right) {
  const TSuspensionGeometryRecord& g = record_;
  Release();
  RightSide = right;
  Init(corner_, "Tarvix3_Limits", "Tarvix3 Limits", {g.Metric_Units, !right, g.MacPherson_Type});
  built_ = true;
  // The record keeps a left point mirrored onto the right: the left corner is taken where
  // it stands.
  const int twin = right ? 0 : kTwin;
  const auto point = [&](int n) { return right ? Stored(g, n) : Mirrored(Stored(g, n + twin)); };
  P = {point(1), point(2), point(3),  point(4),  point(5),  point(6), point(7),
       point(8), point(9), point(10), point(11), point(12), {}};
  // The rack's axis through both inner points, a positive travel moving T towards +Y:
  // for the right corner the left T itself, for the left one the point as far beyond it.
  const t3Dpoint rightT = Stored(g, 9), leftT = Mirrored(Stored(g, 109));
  // With the right T at Y 20 and the left at -20, the right corner gets -20 and the left one 2 *
  // -20 - 20 = -60. Seen from T the second point lies towards -Y on both sides.
  P.OppositeT = right ? leftT : t3Dpoint{2 * P.T.X - rightT.X, 2 * P.T.Y - rightT.Y, 2 * P.T.Z - rightT.Z, 0};
  if (g.DragLink_Type)
    DragStatic = {Mirrored(Stored(g, 151)),
                  Mirrored(Stored(g, 152)),
                  Mirrored(Stored(g, 153)),
                  Mirrored(Stored(g, 154)),
                  Mirrored(Stored(g, 109)),
                  Stored(g, 51),
                  Stored(g, 52),
                  Stored(g, 53),
                  Stored(g, 9)};
  TireDiameter = right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
  RimWidth = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  // The flag is set before the two calls below because both read it: one for the sweep's range,
  // the other for the jig's reading of the input.
  SteeringWheelDegrees = ProgramOptions.SystemSteeringBox;
  SetSteeringRange();
  DeclareJigSuspension();
}

void tBumpSteer::SetSteeringRange() {
  SweepMin = SteeringWheelDegrees ? -180.0 : -1.0;
  SweepMax = SteeringWheelDegrees ? 180.0 : 1.0;
}

void tBumpSteer::SetOptions() {
  const TSuspensionGeometryRecord& g = record_;
  // The steering-wheel flag decides how the corner reads its input, so that the range it
  // sets means what the corner computes.
  ::SetOptions(corner_, {SteeringWheelDegrees, TrueRack, g.Steering_BoxRatio, g.Steering_Box_Sign, RackIncline});
}

void tBumpSteer::DeclareJigSuspension() {
  DeclareSuspensionPoints(corner_, {P.A, P.B, P.C, P.D, P.E, P.F, P.S, P.T, P.H, P.K, P.N, TireDiameter});
  SetOptions();
  if (record_.MacPherson_Type) DeclareStrutPoint(corner_, P.G);
  if (record_.DragLink_Type) {
    const auto& d = DragStatic;
    DeclareDraglinkSteering(corner_, {d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], record_.Steer_Arm});
  } else {
    SetRackPoints(corner_, P.T, P.OppositeT);
  }
}

// Steering is processed first and places T; the lower arm is then turned and the joints and hub
// points read back. Camber is the jig's own figure, while toe, caster, kingpin and tyre spin are
// worked out here from those points.
void tBumpSteer::SolvePosition() {
  ++solves_;
  tBumpSteerPosition& now = Now;
  SetProblem(corner_, "LowerAngle" + RealToText10(LowerAngle));
  SetRackPoints(corner_, P.T, P.OppositeT);
  ProcessSteering(corner_, SteerAngle, now.T);
  const tJigSteeringResults steering = GetSteeringResults(corner_);
  now.RackTravel = steering.RackTravel;
  now.SteeringWheel = steering.SteerAngle;
  now.RackBelowGround = now.T.Z < 0.001;
  if (record_.DragLink_Type) now.DragLink = GetDragLinkPoints(corner_);
  tJigCornerSolve solve;
  now.Code = ProcessLowerAngle(corner_, LowerAngle, solve);
  now.UpperAngle = solve.UpperAngle;
  now.Camber = solve.Camber;
  now.Toe = solve.Toe;
  now.Contact = solve.TireContact;
  GetBallJoints(corner_, now.Lower, now.Upper, now.S);
  GetHubPoints(corner_, now.H, now.K, now.N);
  // Toe as the solver measures it, by the program's steer option: the jig corner takes
  // it from the plan view always, which differs on a wheel steered and cambered at once.
  const double axis = GeoMath::PointDistance(now.H, now.K), plan = std::hypot(now.K.X - now.H.X, now.K.Y - now.H.Y);
  const double toeLength = ProgramOptions.UseNewSteer ? plan : axis;
  if (toeLength > 0.0) now.Toe = -std::asin(std::clamp((now.K.X - now.H.X) / toeLength, -1.0, 1.0)) * kDeg;
  // The axis' leans as the solver gives them: caster rearward, kingpin inward positive.
  const double dz = now.Lower.Z - now.Upper.Z;
  // An upper joint 8 higher and 0.5 further along X gives -0.5 / -8 = 0.0625, a caster of 3.58
  // degrees. The kingpin's sign turns on the left because inward is +Y there. With the joints
  // level there is no slope to take, and Now keeps its former leans.
  if (std::fabs(dz) > 0.001) {
    now.Caster = std::atan((now.Lower.X - now.Upper.X) / dz) * kDeg;
    now.Kingpin = -std::atan((now.Lower.Y - now.Upper.Y) / dz) * kDeg * (RightSide ? 1.0 : -1.0);
  }
  // N and the contact are taken as two points on a circle of radius r about the hub, d being the
  // chord between them: r = 12 and d = 2 give 2 * asin(2 / 24) = 9.56 degrees.
  const double r = GeoMath::PointDistance(now.H, now.N), d = GeoMath::PointDistance(now.N, now.Contact);
  if (r > 0.001) {
    const double sign = now.N.X < now.Contact.X ? -1.0 : 1.0;
    now.TireSpin = sign * 2.0 * std::asin(std::clamp(d / (2.0 * r), -1.0, 1.0)) * kDeg;
  }
  now.Text = GetProblemText(corner_, kJigCurrentProblemText);
}

void tBumpSteer::StoreRide(int i, int curve, double reference) {
  const std::size_t k = Ride(i);
  ToeCurve[static_cast<std::size_t>(curve)][k] = Now.Toe - reference;
  ToeRange.Add(ToeCurve[static_cast<std::size_t>(curve)][k]);
  if (Now.RackBelowGround)
    lowRackSteps_.push_back(RealToTrimmedText10(SteerAngle) + "/" + RealToTrimmedText10(LowerAngle));
  if (curve != kSteerZero) return;
  RideAngle[k] = LowerAngle;
  SteerZeroRange.Add(ToeCurve[kSteerZero][k]);
  Kingpin[k] = Now.Kingpin, Caster[k] = Now.Caster, TireSpin[k] = Now.TireSpin;
  KingpinRange.Add(Now.Kingpin), CasterRange.Add(Now.Caster), TireSpinRange.Add(Now.TireSpin);
  const t3Dpoint points[kLoci] = {Now.Lower, Now.Upper, Now.S, Now.H, Now.Contact};
  for (int l = 0; l < kLoci; ++l) Locus[static_cast<std::size_t>(l)][k] = points[l];
}

// The reference is the static toe at this steering input, so a curve shows the change from its own
// start and not the steer itself. ToeRange is only widened here; ProcessRideSweep must have
// started it.
void tBumpSteer::ToeCurveAt(int curve, double steer) {
  SteerAngle = steer;
  LowerAngle = 0.0;
  SolvePosition();
  const double reference = Now.Toe;
  // Each half starts at the static angle again: index 0 is solved twice.
  for (const int half : {1, -1})
    for (int k = 0; k <= kRideHalf; ++k) {
      // k * 0.05 reaches 1 at kRideHalf = 20, so the two numbers have to change together. With
      // RideMax 10, index 7 is solved at 3.5.
      LowerAngle = (half > 0 ? RideMax : RideMin) * k * 0.05;
      SolvePosition();
      StoreRide(half * k, curve, reference);
    }
}

void tBumpSteer::ProcessRideSweep() {
  const double lower = LowerAngle, steer = SteerAngle, incline = RackIncline;
  lowRackSteps_.clear();
  SteerAngle = LowerAngle = 0.0;
  SolvePosition();
  const double reference = Now.Toe;
  // The toe ranges hold changes and start at 0. The others hold angles and start at the static
  // value, as a start at 0 would stretch 7 to 8 into 0 to 8.
  ToeRange.Start(0.0);
  SteerZeroRange.Start(0.0);
  KingpinRange.Start(Now.Kingpin), CasterRange.Start(Now.Caster), TireSpinRange.Start(Now.TireSpin);
  StoreRide(0, kSteerZero, reference);
  for (const int half : {1, -1}) {
    for (int k = 1; k <= kRideHalf; ++k) {
      LowerAngle = (half > 0 ? RideMax : RideMin) * k * 0.05;
      SolvePosition();
      StoreRide(half * k, kSteerZero, reference);
    }
    (half > 0 ? TopLower : BottomLower) = Now.Lower;
    (half > 0 ? TopUpper : BottomUpper) = Now.Upper;
  }
  ToeCurveAt(kSteerOne, SteerValueOne);
  ToeCurveAt(kSteerTwo, SteerValueTwo);
  // The jig reads the incline through SetOptions, not from the field, hence the call after this
  // change and again after the restore.
  RackIncline = 0.0;
  SetOptions();
  ToeCurveAt(kSteerOneLevel, SteerValueOne);
  ToeCurveAt(kSteerTwoLevel, SteerValueTwo);
  ComputeLocalCentres();
  // Now still holds the last step of the sweep at this point, so the inputs alone are not enough:
  // the solve brings it back in line with them.
  LowerAngle = lower, SteerAngle = steer, RackIncline = incline;
  SetOptions();
  SolvePosition();
  RideSwept = true;
  if (!lowRackSteps_.empty()) {
    std::string steps;
    for (const std::string& s : lowRackSteps_) steps += " " + s;
    platform::ShowMessage("ProcessSteering returns the rack end below the ground at steer/lower angle" + steps);
  }
}

// Needs the whole straight-ahead locus, since a centre uses both neighbours: index -19 goes to
// slot 0 from points -20, -19 and -18, index 19 to slot 38.
void tBumpSteer::ComputeLocalCentres() {
  for (std::size_t l = 0; l < kLoci; ++l)
    for (int i = -kRideHalf + 1; i <= kRideHalf - 1; ++i)
      Centre[l][static_cast<std::size_t>(i + kRideHalf - 1)] =
          CalculateLocal(Locus[l][Ride(i - 1)], Locus[l][Ride(i)], Locus[l][Ride(i + 1)]);
}

double tBumpSteer::TieRodLength() const { return GeoMath::PointDistance(P.S, P.T); }

// With length 13 and dx 5, 12 remain across. Ends 8 apart in Y and 6 in Z are 10 apart across, so
// k is 1.2 and they become 9.6 and 7.2.
bool tBumpSteer::KeepLength(t3Dpoint& moved, const t3Dpoint& kept, double length) {
  const double dx = moved.X - kept.X, dy = moved.Y - kept.Y, dz = moved.Z - kept.Z;
  const double across = std::hypot(dy, dz);
  // The fore-aft distance stays: the rest of the length goes across.
  const double wanted = length * length - dx * dx;
  // A length equal to the fore-aft distance passes and brings both ends to the same Y and Z.
  // Nothing is written before this test.
  if (!(across > 1e-9) || !(wanted >= 0.0) || !std::isfinite(wanted)) return false;
  const double k = std::sqrt(wanted) / across;
  moved.Y = kept.Y + dy * k;
  moved.Z = kept.Z + dz * k;
  return true;
}

// From the right side of a symmetric file S goes to both 8 and 108 with the same coordinates, in
// an asymmetric one to 8 alone.
void tBumpSteer::WriteBack(TSuspensionGeometryRecord& record) const {
  if (!ChangeData) return;
  record.GeometryChanged = true;
  const auto store = [&record](int n, const t3Dpoint& p) {
    record.Points.at(static_cast<std::size_t>(n)) = {p.X, p.Y, p.Z};
  };
  const bool dragLink = record.DragLink_Type;
  // With a drag link the tie rod's inner point is also the drag link's.
  if (RightSide) {
    store(8, P.S);
    store(9, P.T);
    if (dragLink) store(55, P.T);
  }
  if (!RightSide || !record.Want_Asymmetric) {
    // The record keeps the left points mirrored: the left corner's are mirrored back, a
    // symmetric file's right points stand as they are.
    const t3Dpoint S = RightSide ? P.S : Mirrored(P.S), T = RightSide ? P.T : Mirrored(P.T);
    store(108, S);
    store(109, T);
    if (dragLink) store(155, T);
  }
}
