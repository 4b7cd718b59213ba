/*
 * Finds where the upright settles once the mounts, tie rod or ride height are changed.
 * BuildSetupParts makes rigid parts from the record and takes the original values while nothing
 * has moved. A search then varies six motions of the upright until four leg lengths, the tie-rod
 * length and the contact height match their goals. The static values, labels, instant centre and
 * tire are read from the position the search leaves, so they must follow it. The record and deltas
 * are held by address and have to outlive the parts.
 */
#include "analyses/setup/setup_solve.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/difference_matrix.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"

namespace {

// Multiplying by this turns radians into degrees; the tire circles divide by it to go the other
// way.
constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kAccuracy = 5.0E-10;
// SwingArmText compares with this value exactly, so ComputeInstantCenter must preset the same
// number.
constexpr double kNotComputed = -99.0;

// Chassis locals: A, C, D, F, T, T moved outboard.
enum tChassisLocal { kChassisA = 0, kChassisC, kChassisD, kChassisF, kChassisT, kChassisTout };
// Upright locals.
enum tUprightLocal {
  // These are indexes into upright_ in the order BuildSetupParts defines them. B and E are each
  // entered twice at the same place.
  kUpB = 0, kUpB2, kUpE, kUpE2, kUpS, kUpN, kUpH, kUpK, kUpOrigin, kUpJ, kUpG, kUpP, kUpQ
};

// Record point numbers.
enum tPointNumber {
  // These are right-side numbers; the left twin of each lies 100 higher.
  kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6, kG = 7, kS = 8, kT = 9, kH = 10, kK = 11, kN = 12,
  kContact = 13, kJ = 38, kDragLinkTieRod = 55, kP = 73, kQ = 74
};

double Length(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

std::string Cut24(const std::string& text) { return text.substr(0, 24); }

// Prepares the search for both the upright and the tire: six unknowns, zero starting values and
// zero goals. A caller needs to set just the goals that differ from zero.
void SolveWith(tDifferenceMatrix& solver) {
  solver.Init(6, true, kAccuracy, false, "Double A-arm");
  solver.SetAskToAccept(false);  // a setup solve never stops to ask; a failure is said once
  solver.Values = {};
  solver.Goals = {};
  solver.StepSizes = {0.1, 0.1, 0.1, 0.5, 0.5, 0.5};
  solver.ClearListing();
}

}  // namespace

// Both the option and the record must ask for five links; otherwise the rear legs end on B and E.
bool tSetupSolve::FiveLink() const { return Options.FiveLinkPoints && record_ && record_->FiveLink_Type; }

void tSetupSolve::Say(const std::string& text, bool warning) {
  if (Options.SayInBoxes) {
    platform::ShowMessage(text, warning ? platform::MessageKind::Warning : platform::MessageKind::Information);
    return;
  }
  // Without boxes the texts gather in Note, one per line, until the next build or solve clears it.
  if (!Note.empty()) Note += "\n";
  Note += text;
}

std::string tSetupSolve::SwingArmText() const {
  // Arms whose lines never meet have no instant centre: the swing arm is endless, not -99.
  return SwingArmLength == kNotComputed ? std::string("  parallel") : RealToText10(SwingArmLength);
}

void tSetupSolve::BuildSetupParts(const TSuspensionGeometryRecord& record, int side, const TSetupDeltaRecord& deltas) {
  // Releasing earlier parts first lets a session build again, for instance after changing side.
  DisposeSetupParts();
  record_ = &record;
  deltas_ = &deltas;
  side_ = side;
  const bool left = side == 2;
  const int twin = left ? 100 : 0;
  const auto point = [&](int n) {
    const tGeoPoint& p = record.Points[static_cast<std::size_t>(n + twin)];
    return t3Dpoint{p.X, p.Y, p.Z, n + twin};
  };
  // The record stores left points mirrored, so they enter through a different call; from then on
  // the code treats left positions as having negative Y.
  const auto define = [&](t3Dpart& part, int local, t3Dpoint p) {
    if (left)
      part.Define3unLocalPoint(local, p, p.ID);
    else
      part.Define3LocalPoint(local, p, p.ID);
  };
  t3Dpoint outboardT = point(kT);
  // Y is still in the record's storage here, where larger means outboard on both sides.
  outboardT.Y += 5.0;

  chassis_.Init("Chassis", -1, 6);
  define(chassis_, kChassisA, point(kA));
  define(chassis_, kChassisC, point(kC));
  define(chassis_, kChassisD, point(kD));
  define(chassis_, kChassisF, point(kF));
  define(chassis_, kChassisT, point(kT));
  define(chassis_, kChassisTout, outboardT);

  upright_.Init("Upright", -1, 17);
  upright_.SetOrderFreeLimit(17);
  define(upright_, kUpB, point(kB));
  define(upright_, kUpB2, point(kB));
  define(upright_, kUpE, point(kE));
  define(upright_, kUpE2, point(kE));
  define(upright_, kUpS, point(kS));
  define(upright_, kUpN, point(kN));
  define(upright_, kUpH, point(kH));
  define(upright_, kUpK, point(kK));
  upright_.PrepareCheckSums();
  upright_.Define3LocalPoint(kUpOrigin, {0.0, 0.0, 0.0, 0}, 0);
  define(upright_, kUpJ, point(kJ));
  // The left side carries its five-link joints too, so that its solve has both rear ball joints.
  if (FiveLink()) {
    define(upright_, kUpG, point(kG));
    define(upright_, kUpP, point(kP));
    define(upright_, kUpQ, point(kQ));
  }
  // Rotations tried by the search turn the upright about the lower ball joint.
  upright_.SetRotationPoint(kUpB);

  steRack_.Init("SteRack", -1, 1);
  // The rack carries the point the tie rod really ends on, so EvalAArack can read its point 0 with
  // or without a drag link.
  const t3Dpoint steering = point(record.DragLink_Type ? kDragLinkTieRod : kT);
  t3Dpoint steeringOut = steering;
  steeringOut.Y += 5.0;
  define(steRack_, 0, steering);
  define(steRack_, 1, steeringOut);

  diameter_ = left ? record.Tire_Diameter_Unload : record.Tire_Diameter_Loaded;
  tire_.Init("Tire", -1, kTireMaximumPoint);
  // This has to be set before ProcessOriginalSuspension, which returns at once while the parts are
  // not built.
  built_ = true;
  Solved = false;
  Failed = false;
  Note.clear();
  if (Options.TireArc) BuildTireArcPoints();
  ProcessOriginalSuspension();
}

void tSetupSolve::DisposeSetupParts() {
  if (!built_) return;
  chassis_.Done();
  upright_.Done();
  steRack_.Done();
  tire_.Done();
  built_ = false;
  Solved = false;
}

t3Dpoint tSetupSolve::MountPlusDelta(int local, tSetupMount mount) const {
  t3Dpoint p;
  chassis_.GetPointLocation3(local, p);
  const t3Dpoint d = MountDelta(*deltas_, mount);
  // A positive Y delta is outboard on both sides: 0.1 takes a right mount from 10 to 10.1 and a
  // left one from -10 to -10.1.
  return {p.X + d.X, p.Y + SideSign() * d.Y, p.Z + d.Z, p.ID};
}

void tSetupSolve::ReportSpindle(double planDistance, const t3Dpoint& H, const t3Dpoint& K) {
  // The search evaluates the corner many times, so the flag limits this to one report until the
  // next solve or original reading clears it.
  if (spindleReported_) return;
  spindleReported_ = true;
  Say(platform::Lines(
          {"O_Suspen  GetSuspension  There is a problem with Dist_HK2=" + RealToTrimmedText15(planDistance),
           "Point H is " + RealToText10(H.X) + "  " + RealToText10(H.Y) + "  " + RealToText10(H.Z),
           "Point K is " + RealToText10(K.X) + "  " + RealToText10(K.Y) + "  " + RealToText10(K.Z)}),
      false);
}

// Goal mode measures the unmoved corner with the adjustment terms included; the other mode
// measures a trial position against the moved mounts. Both return the same six values in the same
// order, so they can serve as goals and results of one search.
std::array<double, 6> tSetupSolve::EvalAArack(std::array<double, 9>& v, bool goalMode, double tieTerm,
                                              double squashTerm) {
  // Zero motions put the upright back where the record has it, even after an earlier solve.
  if (goalMode) v = {};
  upright_.MovePart({v[0], v[1], v[2], v[3], v[4], v[5]});
  tSetupDynamicPoints& d = Dynamic;
  if (goalMode) {
    chassis_.GetPointLocation3(kChassisA, d.A);
    chassis_.GetPointLocation3(kChassisC, d.C);
    chassis_.GetPointLocation3(kChassisD, d.D);
    chassis_.GetPointLocation3(kChassisF, d.F);
    steRack_.GetPointLocation3(0, d.T);
  } else {
    d.A = MountPlusDelta(kChassisA, tSetupMount::A);
    d.C = MountPlusDelta(kChassisC, tSetupMount::C);
    d.D = MountPlusDelta(kChassisD, tSetupMount::D);
    d.F = MountPlusDelta(kChassisF, tSetupMount::F);
    steRack_.GetPointLocation3(0, d.T);
    const t3Dpoint dt = MountDelta(*deltas_, tSetupMount::T);
    d.T.X += dt.X, d.T.Y += SideSign() * dt.Y, d.T.Z += dt.Z;
  }
  t3Dpoint H, K;
  upright_.GetPointLocation3(kUpB, d.B);
  upright_.GetPointLocation3(kUpE, d.E);
  upright_.GetPointLocation3(kUpS, d.S);
  upright_.GetPointLocation3(kUpH, H);
  upright_.GetPointLocation3(kUpK, K);
  const bool fiveLink = FiveLink();
  if (fiveLink) {
    upright_.GetPointLocation3(kUpP, d.P);
    upright_.GetPointLocation3(kUpQ, d.Q);
  }
  const double L = Length(K, H);
  const double sinT = L <= 1e-5 ? 0.0 : (K.Z - H.Z) / L;
  // Rounding could push the difference slightly below zero, and the square root would then not be
  // a number.
  const double cosT = std::sqrt(std::max(0.0, 1.0 - sinT * sinT));
  // The radius is measured in the tilted wheel, so its height is r times the cosine. With a level
  // axis, diameter 26 and H.Z = 13 the contact is at 0; a squash term of -0.5 gives a goal of 0.5,
  // and the search, which uses no squash term, raises the hub to 13.5.
  const double contactZ = H.Z - (diameter_ / 2.0 + squashTerm) * cosT;
  const double plan = std::hypot(K.X - H.X, K.Y - H.Y);
  if (plan <= 0.001) ReportSpindle(plan, H, K);
  return {Length(d.A, d.B),
          fiveLink ? Length(d.C, d.P) : Length(d.C, d.B),
          Length(d.D, d.E),
          fiveLink ? Length(d.F, d.Q) : Length(d.F, d.E),
          Length(d.S, d.T) + tieTerm,
          contactZ};
}

void tSetupSolve::SolveSetupUpright() {
  if (!built_) return;
  spindleReported_ = false;
  Note.clear();
  tDifferenceMatrix solver;
  SolveWith(solver);
  std::array<double, 9> variables{};
  // The tie-rod and squash changes enter through the goals alone, which is why the loop passes
  // zeros. A TierodLength of 0.1 turns a 15 long rod into a goal of 14.9.
  const auto goals = EvalAArack(variables, true, -TierodLength(*deltas_), -TireSquash(*deltas_));
  for (std::size_t i = 0; i < goals.size(); ++i) solver.Goals[i] = goals[i];
  // Entered lengths replace the four leg goals; the tie-rod and height goals stay as computed.
  if (LengthsSet)
    for (std::size_t i = 0; i < 4; ++i) solver.Goals[i] = TargetArmLengths[i];
  solver.ClearHistory();
  solver.Reset();
  do {
    solver.Process();
    // Each evaluation moves upright_ itself, so the last pass leaves it where the static values
    // are read.
    const auto results = EvalAArack(solver.Values, false, 0.0, 0.0);
    for (std::size_t i = 0; i < results.size(); ++i) solver.Results[i] = results[i];
  } while (!solver.Completion());
  Failed = solver.Failed();
  if (Failed) {
    // The same words at every failure, so that a search that fails again and again says
    // it once; the residuals of each go to the trace.
    Trace("O_RIVUZE SolverMessage is \"" + solver.ResultMessage() + "\".");
    Say(platform::Lines({"O_RIVUZE Problem=True after pSolverRight",
                         "The corner could not be solved for these adjustments."}),
        true);
  }
  solver.Done();
  // Solved says that a search has run since the build; its outcome is in Failed.
  Solved = true;
}

tCornerValues tSetupSolve::CornerValuesNow(const char* caller, t3Dpoint& H, t3Dpoint& K) {
  tCornerValues c;
  t3Dpoint B, E;
  upright_.GetPointLocation3(kUpB, B);
  upright_.GetPointLocation3(kUpE, E);
  upright_.GetPointLocation3(kUpH, H);
  upright_.GetPointLocation3(kUpK, K);
  const double L = Length(K, H);
  const double plan = std::hypot(K.X - H.X, K.Y - H.Y);
  // Toe is measured against the axis length seen from above or against its full length, as the
  // option says; the two agree when the axis is level.
  const double toeBase = ProgramOptions.UseNewSteer ? plan : L;
  // K higher than H gives negative camber: a rise of 0.5 over a length of 10 is about -2.87
  // degrees.
  c.Camber = L > 1e-5 ? -std::asin((K.Z - H.Z) / L) * kDegrees : 0.0;
  c.Toe = toeBase > 1e-5 ? -std::asin(std::clamp((K.X - H.X) / toeBase, -1.0, 1.0)) * kDegrees : 0.0;
  double angleB = 0.0, angleC = 0.0;
  GeoMath::LineIntersectPlane(B.Z, B.X, B.Y, E.Z, E.X, E.Y, 0.0, true, caller, c.KingpinGroundX, c.KingpinGroundY,
                              angleB, angleC);
  // Caster is positive when E has the larger X and lies above B: 1 in X over 10 in height gives
  // about 5.71 degrees. Joints at the same height have no usable slope and give -99.
  c.Caster = std::fabs(E.Z - B.Z) > 1e-9 ? std::atan((E.X - B.X) / (E.Z - B.Z)) * kDegrees : -99.0;
  const double r = diameter_ / 2.0;
  const double sinT = L <= 1e-5 ? 0.0 : (K.Z - H.Z) / L;
  const double cosT = std::sqrt(std::max(0.0, 1.0 - sinT * sinT));
  c.Contact = {H.X, H.Y, H.Z - r * cosT, kContact};
  if (plan > 0.001) {
    // Tilting the axis swings the contact towards K when K is the higher end. With r = 13 and a
    // sine of 0.05 it shifts by 0.65 along the axis as seen from above; a vertical axis has no
    // such direction, so the contact stays under H.
    c.Contact.X = H.X + sinT * r * (K.X - H.X) / plan;
    c.Contact.Y = H.Y + sinT * r * (K.Y - H.Y) / plan;
  } else {
    ReportSpindle(plan, H, K);
  }
  return c;
}

void tSetupSolve::ProcessOriginalSuspension() {
  if (!built_) return;
  spindleReported_ = false;
  t3Dpoint H, K;
  Original = CornerValuesNow("ProcessOriginalSuspension", H, K);
  // Later solves move the upright, so the joints are saved now for the original instant centre and
  // arcs.
  upright_.GetPointLocation3(kUpB, OriginalB);
  upright_.GetPointLocation3(kUpE, OriginalE);
  tSetupLabels& l = Labels;
  l.OriginalCamber = Cut24("Camber        " + RealToText10(Original.Camber));
  l.OriginalToe = Cut24("Toe (degrees) " + RealToText10(Original.Toe));
  if (FiveLink()) {
    l.OriginalCaster = "Caster (deg)     5-Link";
    l.OriginalTrail = "Caster Trail     5-Link";
  } else {
    l.OriginalCaster = Cut24("Caster (deg)  " + RealToText10(Original.Caster));
    l.OriginalTrail = Cut24("Caster Trail  " + RealToText10(Original.Trail()));
  }
  l.OriginalTrack = Cut24("Half-Track    " + RealToText10(Original.Contact.Y));
  l.OriginalHubtr = Cut24("Half-Track/Hub" + RealToText10(H.Y));
  // No solve has run yet, so the static column shows this until ProcessStaticSuspension fills it.
  l.StaticCamber = l.StaticToe = l.StaticCaster = l.StaticTrail = l.StaticTrack = l.StaticHubtr = l.StaticInsCen =
      "   N/A";
}

void tSetupSolve::ProcessStaticSuspension() {
  if (!built_) return;
  upright_.GetPointLocation3(kUpB, Dynamic.B);
  upright_.GetPointLocation3(kUpE, Dynamic.E);
  upright_.GetPointLocation3(kUpS, Dynamic.S);
  if (FiveLink()) {
    upright_.GetPointLocation3(kUpP, Dynamic.P);
    upright_.GetPointLocation3(kUpQ, Dynamic.Q);
  }
  // The two hub points are kept because SolveTireArc fits the tire to them.
  Static = CornerValuesNow("ProcessStaticSuspension", StaticHub, StaticHubExtension);
  tSetupLabels& l = Labels;
  if (!FiveLink()) {
    // Both calls write the same SwingArmLength, so the original label is made before the second
    // call replaces it. The static label further down depends on the second call being the last.
    ComputeInstantCenter(false, false, Original.Contact.X, Original.Contact.Y, OriginalIcY, OriginalIcZ);
    l.OriginalInsCen = Cut24("V. Swing-Arm  " + SwingArmText());
    ComputeInstantCenter(true, false, Static.Contact.X, Static.Contact.Y, StaticIcY, StaticIcZ);
  }
  l.StaticCamber = RealToText10(Static.Camber);
  l.StaticToe = RealToText10(Static.Toe);
  l.StaticTrack = RealToText10(Static.Contact.Y);
  l.StaticHubtr = RealToText10(StaticHub.Y);
  if (!FiveLink()) {
    l.StaticCaster = RealToText10(Static.Caster);
    l.StaticTrail = RealToText10(Static.Trail());
    l.StaticInsCen = SwingArmText();
  }
  if (Options.TireArc) SolveTireArc();
}

bool tSetupSolve::ComputeInstantCenter(bool useDynamic, bool showSteps, double contactX, double contactY,
                                       double& icY, double& icZ) {
  // Presetting everything means that an early return leaves the not-computed value, which
  // SwingArmText shows as parallel.
  InstantCenterY = InstantCenterZ = SwingArmLength = icY = icZ = -99.0;
  if (!built_) return false;
  t3Dpoint A, C, D, F, B, E;
  if (useDynamic) {
    A = Dynamic.A, C = Dynamic.C, D = Dynamic.D, F = Dynamic.F, B = Dynamic.B, E = Dynamic.E;
  } else {
    // The file's mounts as the chassis holds them, in the same frame as the unmoved joints.
    chassis_.GetPointLocation3(kChassisA, A);
    chassis_.GetPointLocation3(kChassisC, C);
    chassis_.GetPointLocation3(kChassisD, D);
    chassis_.GetPointLocation3(kChassisF, F);
    B = OriginalB, E = OriginalE;
  }
  // Both arms are reduced to lines in the Y-Z plane at the contact's X: one through the mount
  // axis, the other point being the ball joint carried along that axis. The crossing of the two
  // lines is the instant centre.
  const t3Dpoint plane{contactX, 0.0, 0.0, 0};
  t3Dpoint lowerAxis, upperAxis, bProj, eProj;
  GeoMath::DeterminePickupAxisPoint(C, A, plane, true, "ComputeInstantCenter1", lowerAxis.X, lowerAxis.Y,
                                    lowerAxis.Z);
  GeoMath::MovePointAlongLine(C, A, B, plane, bProj.X, bProj.Y, bProj.Z);
  if (showSteps)
    platform::ShowMessage(platform::Lines({"A is " + VectorToText10(A), "C is " + VectorToText10(C),
                                           "Lower" + VectorToText10(B), "Bproj" + VectorToText10(bProj)}));
  GeoMath::DeterminePickupAxisPoint(F, D, plane, true, "ComputeInstantCenter2", upperAxis.X, upperAxis.Y,
                                    upperAxis.Z);
  GeoMath::MovePointAlongLine(F, D, E, plane, eProj.X, eProj.Y, eProj.Z);
  double y = 0.0, z = 0.0;
  if (!GeoMath::IntersectTwoLines(lowerAxis.Y, lowerAxis.Z, bProj.Y, bProj.Z, upperAxis.Y, upperAxis.Z, eProj.Y,
                                  eProj.Z, ProgramOptions.ErrorWarn <= 0, "GetIC", y, z))
    return false;
  InstantCenterY = icY = y;
  InstantCenterZ = icZ = z;
  // The length runs from the contact on the ground to the centre: with the centre at Y -60, Z 8
  // and the contact at Y 30 it is hypot(90, 8), about 90.4.
  SwingArmLength = std::hypot(y - contactY, z);
  return true;
}

bool tSetupSolve::CanCalculate() const {
  // A solve that has not been given a record is refused too.
  return record_ && !record_->RearAxle_Type && !record_->MacPherson_Type && !record_->FiveLink_Type;
}

void tSetupSolve::Calculate() {
  if (!record_) return;
  const TSuspensionGeometryRecord& g = *record_;
  if (!CanCalculate()) {
    platform::ShowMessage(platform::Lines({"Can not calculate this suspension",
                                           "Rearaxle_Type is " + std::string(g.RearAxle_Type ? "True" : "False"),
                                           "MacPherson_Type =" + std::string(g.MacPherson_Type ? "True" : "False"),
                                           "FiveLink_Type is " + std::string(g.FiveLink_Type ? "True" : "False"),
                                           "GeoSetup  Calculate"}));
    return;
  }
  SolveSetupUpright();
  ProcessStaticSuspension();
}

void tSetupSolve::CalculateSetup() {
  // This path does not check the suspension type, so a five-link corner can be solved here while
  // Calculate refuses it.
  SolveSetupUpright();
  ProcessStaticSuspension();
}

void tSetupSolve::BuildTireArcPoints() {
  const bool left = side_ == 2;
  const double W = left ? record_->Track_Unload : record_->Track_Loaded;
  const double w = left ? record_->Rim_Width_Unload : record_->Rim_Width_Loaded;
  const double D = diameter_;
  // Points 0, 1 and 2 are the wheel centre, a point on its axis and the ground point. EvalTireArc
  // fits the tire by these three, and the circles follow as part of the same body.
  tire_.Define3LocalPoint(0, {0.0, W / 2.0, D / 2.0, 0}, 0);
  tire_.Define3LocalPoint(1, {0.0, W / 2.0 + 5.0, D / 2.0, 0}, 0);
  tire_.Define3LocalPoint(2, {0.0, W / 2.0, 0.0, 0}, 0);
  const double rim = (100.0 - record_->Tire_Aspect_Ratio) * D / 100.0;
  // The circles lie at the half-track and half a rim width to either side: a track of 60 and width
  // of 8 give 30, 34 and 26.
  const std::array<double, 3> planes{W / 2.0, (W + w) / 2.0, (W - w) / 2.0};
  int n = 3;
  for (double y : planes)
    for (int k = 0; k < kTireCirclePoints; ++k, ++n) {
      // Points are 15 degrees apart and start at the ground: k = 0 has height 0, and k = 6 lies at
      // wheel-centre height, D / 2 away in X.
      const double phi = 15.0 * k / kDegrees;
      tire_.Define3LocalPoint(n, {std::sin(phi) * D / 2.0, y, (1.0 - std::cos(phi)) * D / 2.0, 0}, 0);
    }
  for (int k = 0; k < kTireCirclePoints; ++k, ++n) {
    const double phi = 15.0 * k / kDegrees;
    tire_.Define3LocalPoint(n, {std::sin(phi) * rim / 2.0, W / 2.0, std::cos(phi) * rim / 2.0 + D / 2.0, 0}, 0);
  }
}

std::array<double, 6> tSetupSolve::EvalTireArc(std::array<double, 9>& v, bool goalMode) {
  if (goalMode) v = {};
  tire_.MovePart({v[0], v[1], v[2], v[3], v[4], v[5]});
  t3Dpoint p0, p1, p2;
  tire_.GetPointLocation3(0, p0);
  tire_.GetPointLocation3(1, p1);
  tire_.GetPointLocation3(2, p2);
  const t3Dpoint& H = StaticHub;
  const t3Dpoint& K = StaticHubExtension;
  // The first five differences put the tire's centre on H and line its axis up with K in X and Z.
  // The last fixes its roll by the ground point's X. The tire is modelled at positive Y, so on the
  // left the Y values are added: 29 and -29 give 0.
  return {p0.X - H.X, side_ == 2 ? p0.Y + H.Y : p0.Y - H.Y, p0.Z - H.Z, p1.X - K.X, p1.Z - K.Z, p2.X};
}

void tSetupSolve::SolveTireArc() {
  // The hub points it fits to exist only after a solve and its static reading.
  if (!built_ || !Solved) return;
  tDifferenceMatrix solver;
  SolveWith(solver);
  std::array<double, 9> variables{};
  EvalTireArc(variables, true);
  const tGeoPoint& contact = record_->Points[side_ == 2 ? kContact + 100 : kContact];
  // The other five goals stay zero, as they are differences; this one is the record's contact X.
  solver.Goals[5] = contact.X;
  solver.ClearHistory();
  solver.Reset();
  do {
    solver.Process();
    const auto results = EvalTireArc(solver.Values, false);
    for (std::size_t i = 0; i < results.size(); ++i) solver.Results[i] = results[i];
  } while (!solver.Completion());
  if (solver.Failed()) {
    Trace("Geo_FixS SolverMessage is \"" + solver.ResultMessage() + "\".");
    platform::ShowMessage(platform::Lines({"Geo_FixS Problem=True after pSolverRight",
                                           "The tire could not be placed on the solved corner."}),
                          platform::MessageKind::Warning);
  }
  solver.Done();
}

// Finds the ball joint at height J.Z + t with both leg lengths kept. At that height each leg
// allows a circle about its mount, and the answer is where the circles meet.
void tSetupSolve::SolveForArc(bool upperArm, bool useDynamic, bool showSteps, double t) {
  if (!built_) return;
  t3Dpoint Pf, Pr, J;
  if (useDynamic) {
    Pf = upperArm ? Dynamic.D : Dynamic.A;
    Pr = upperArm ? Dynamic.F : Dynamic.C;
    J = upperArm ? Dynamic.E : Dynamic.B;
  } else {
    chassis_.GetPointLocation3(upperArm ? kChassisD : kChassisA, Pf);
    chassis_.GetPointLocation3(upperArm ? kChassisF : kChassisC, Pr);
    J = upperArm ? OriginalE : OriginalB;
  }
  const double Lf = Length(J, Pf), Lr = Length(J, Pr);
  const double h = Pr.X - Pf.X, l = Pr.Y - Pf.Y;
  const double u = J.Z + t - Pf.Z, m = J.Z + t - Pr.Z;
  // With x and y counted from Pf, subtracting the two circle equations leaves 2hx + 2ly = K. For
  // Pf (0,0,0), Pr (10,0,0), J (5,12,0) and t = 0 both legs are 13 and K = 100; l is 0, so x = 5,
  // q = 169 - 25 = 144 and the joint comes back at Y 12.
  const double K = h * h + l * l + m * m - Lr * Lr + Lf * Lf - u * u;
  std::vector<std::string> steps;
  if (showSteps)
    steps = {"SolveForArc( " + RealToText10(t) + " )", "Lower Forward " + VectorToText10(Pf),
             "Lower Rear    " + VectorToText10(Pr), "Lower B.J.    " + VectorToText10(J)};
  if (std::fabs(l) >= 0.001) {
    // Here y = K / 2l - (h / l)x is put into the forward leg's circle, which gives a quadratic in
    // x. Dividing by l is why mounts with nearly equal Y take the other branch.
    const double qa = h * h / (l * l) + 1.0, qb = -K * h / (l * l), qc = K * K / (4.0 * l * l) - Lf * Lf + u * u;
    const double disc = qb * qb - 4.0 * qa * qc;
    // A negative value means the legs cannot reach this height; ArcPoint then keeps what it held
    // before the call.
    if (disc >= 0.0) {
      const double x1 = (-qb - std::sqrt(disc)) / (2.0 * qa), x2 = (-qb + std::sqrt(disc)) / (2.0 * qa);
      const auto at = [&](double x) { return t3Dpoint{Pf.X + x, Pf.Y + K / (2.0 * l) - (h / l) * x, J.Z + t, 0}; };
      ArcPoint = at(x1);
      if (showSteps) {
        steps.push_back("Solutions are " + RealToText10(x1) + RealToText10(x2));
        steps.push_back("Or X=" + VectorToText10(at(x1)));
        steps.push_back("Or X=" + VectorToText10(at(x2)));
      }
    }
  } else if (std::fabs(h) > 1e-12) {
    const double x = K / (2.0 * h);
    const double q = Lf * Lf - u * u - x * x;
    if (q >= 0.0) {
      ArcPoint = {Pf.X + x, Pf.Y + std::sqrt(q), J.Z + t, 0};
      if (showSteps) {
        steps.push_back("Solve1 is " + VectorToText10(ArcPoint));
        steps.push_back("Solve2 is " + VectorToText10(t3Dpoint{Pf.X + x, Pf.Y - std::sqrt(q), J.Z + t, 0}));
      }
    }
  }
  if (showSteps) platform::ShowMessage(platform::Lines(steps));
}
