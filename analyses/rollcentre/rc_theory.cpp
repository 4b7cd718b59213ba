// The theory analyses: both corners placed at one ride (RideMovement) with the upper arm
// as altered, by the jig suspension (the whole corner, the lower arm turned until the
// contact stands at the wanted height) or by turning the arms' jig parts alone, and what
// the stability solvers need of them: the solved joints and contact, the instant
// centre, the roll centre's height under the centre of gravity, the desired points and
// the height of the force application point.

#include <algorithm>
#include <cmath>

#include "analyses/rollcentre/four_bar_values.h"
#include "analyses/rollcentre/front_view.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "geometry/geo_point.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_rotations.h"
#include "jigs/jig_suspension_steering.h"
#include "platform/messages.h"
#include "suspension/force_roll_centre.h"
#include "tables/reports/report_reading.h"

using namespace four_bar_values;

namespace {

constexpr int kLowerAnglePasses = 5;
constexpr double kSmallAngle = 0.001;
constexpr double kNoMovement = 0.0001;
constexpr double kSamePoint = 0.001;
const std::string kBreak = platform::kLineBreak;

enum : int { kA = 1, kB = 2, kC = 3, kE = 5, kS = 8, kT = 9, kH = 10, kK = 11, kN = 12 };

const char* SideName(bool right) { return right ? "Right" : "Left"; }
const char* Suffix(bool right) { return right ? "_R" : "_L"; }

}  // namespace

void tRcAnalysis::CompareTwoPoints(const t3Dpoint& a, const t3Dpoint& b, const std::string& name) {
  if (std::fabs(a.X - b.X) <= kSamePoint && std::fabs(a.Y - b.Y) <= kSamePoint && std::fabs(a.Z - b.Z) <= kSamePoint)
    return;
  platform::ShowMessage("CompareTwoPoints " + name + kBreak + "PointA" + ResultVectorText15(a) + kBreak + "PointB" +
                        ResultVectorText15(b) + kBreak + "RideMovement" + ResultText10(RideMovement));
}

void tRcAnalysis::ProcessSuspension(bool right) {
  tRcSide& s = SideOf(right);
  const bool numeric = Form == tRcForm::Numeric, fundamental = Form == tRcForm::Fundamental;
  ProblemText.clear();
  if (fundamental) Memo.push_back("ProcessSuspension has LowerAngle" + ResultText15(LowerAngle));
  else if (!numeric) Memo.push_back(" ProcessSuspension has LowerAngle" + ResultText15(LowerAngle));
  SetProblem(s.JigSuspension, fundamental ? "LowerAngle" + ResultText10(LowerAngle)
                                          : std::string("LowerAngle: ") + SideName(right) + ResultText10(LowerAngle));
  t3Dpoint movedT;
  ProcessSteering(s.JigSuspension, 0.0, movedT);
  const tJigSteeringResults steering = GetSteeringResults(s.JigSuspension);
  // The movement form keeps the rack's points as the jig left them; the others their own.
  if (!numeric && !fundamental) s.OrigSteerIn = steering.MovedT, s.OrigSteerEx = steering.SolvedS;
  tJigCornerSolve solve;
  ProcessLowerAngle(s.JigSuspension, Deg(LowerAngle), solve);
  s.SolvedContact = solve.TireContact;
  t3Dpoint hub3;
  GetBallJoints(s.JigSuspension, s.SolvedLowerBJ, s.SolvedUpperBJ, s.SolvedSteerEx);
  GetHubPoints(s.JigSuspension, s.SolvedHubH, s.SolvedHubK, hub3);
  if (fundamental) {
    // The fundamental comparison wants the corner's points only.
    ProblemText = GetProblemText(s.JigSuspension, kJigCurrentProblemText);
    return;
  }
  const t3Dpoint &H = s.SolvedHubH, &K = s.SolvedHubK;
  // The camber as the program signs it everywhere (the jig corner's, alike on both
  // sides), so that the range's camber stands beside the static camber and its estimate.
  s.SolvedCamber = solve.Camber;
  const double plan = std::hypot(K.X - H.X, K.Y - H.Y);
  s.SolvedToe = Deg(ArcSin(Quot(-(K.X - H.X), plan)));
  s.SolvedScrub = right ? s.SolvedContact.Y - s.OrigContact.Y : s.OrigContact.Y - s.SolvedContact.Y;
  // The centre of the arms as solved: the upper arm turns about the pivots it was given.
  t3Dpoint centre = s.SolvedContact;
  front_view::Cross(s.OrigLowerInner, s.SolvedLowerBJ, s.DesiredUpperIN, s.SolvedUpperBJ, s.SolvedContact.X, true,
                    right ? "ProcessSuspension  InsCenRight" : "ProcessSuspension  InsCenLeft", centre);
  s.SolvedICtoContact = tFourBarTheory::DistanceYZ(centre, s.SolvedContact);
  ProblemText = GetProblemText(s.JigSuspension, kJigCurrentProblemText);
}

void tRcAnalysis::MakeJigSuspension(bool right, const t3Dpoint& upperFront, const t3Dpoint& upperRear) {
  const TSuspensionGeometryRecord& g = *Record;
  tRcSide& s = SideOf(right);
  const auto at = [&](int n) { return TrueDesignPoint(g, right ? n : LeftTwin(n)); };
  if (s.HaveJigSuspension) ::Done(s.JigSuspension);
  ::Init(s.JigSuspension, "Tarvix3 Limits", "Tarvix3_Limits", {g.Metric_Units, !right, g.MacPherson_Type});
  s.HaveJigSuspension = true;
  tJigCornerPoints points;
  points.A = at(kA), points.B = at(kB), points.C = at(kC), points.D = upperFront, points.E = at(kE);
  points.F = upperRear, points.S = at(kS), points.T = at(kT), points.H = at(kH), points.K = at(kK);
  points.Hub3 = at(kN);
  points.TireDiameter = right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
  DeclareSuspensionPoints(s.JigSuspension, points);
  SetRackPoints(s.JigSuspension, points.T, TrueDesignPoint(g, right ? LeftTwin(kT) : kT));
  tJigSteeringOptions options;
  options.AngleInput = ProgramOptions.SystemSteeringBox;
  options.BoxRatio = g.Steering_BoxRatio;
  options.SteerSign = g.Steering_Box_Sign;
  SetOptions(s.JigSuspension, options);
}

void tRcAnalysis::RideLowerArm(bool right, double ride, double startAngle, bool showSteps) {
  // Five passes with the slope of the first; no test of convergence.
  tRcSide& s = SideOf(right);
  LowerAngle = startAngle;
  double correction = 0.0, slope = 1.0;
  for (int pass = 0; pass < kLowerAnglePasses; ++pass) {
    LowerAngle += correction;
    ProcessSuspension(right);
    if (pass == 0) slope = std::fabs(LowerAngle) > kSmallAngle ? s.SolvedContact.Z / LowerAngle : 1.0;
    if (slope == 0.0 || !std::isfinite(slope)) slope = 1.0;
    correction = (-ride - s.SolvedContact.Z) / slope;
    if (showSteps) {
      Memo.push_back("TheorySolvedAnalysis NumberIter " + std::to_string(pass) + "  LowerAngle" +
                     ResultText15(LowerAngle));
      PrintPointCompare(std::string("SolvedContact") + Suffix(right) + " ", s.CurrContact, s.SolvedContact);
      PrintPointCompare(std::string("SolvedLowerBJ") + Suffix(right) + " ", s.CurrBlowerBJ, s.SolvedLowerBJ);
      PrintPointCompare(std::string("SolvedUpperBJ") + Suffix(right) + " ", s.CurrEupperBJ, s.SolvedUpperBJ);
      Memo.push_back("LowerAngle Delta" + ResultText15(correction));
      Memo.emplace_back("");
    }
  }
}

tTheoryCorner tRcAnalysis::TurnArmsOnJigs(bool right, double ride) {
  // The lower arm until its joint stands its design distance from the lowered contact,
  // the upper until its joint stands the joints' spread from the lower one.
  tRcSide& s = SideOf(right);
  tTheoryCorner c;
  c.Contact = {s.OrigContact.X, s.OrigContact.Y, s.OrigContact.Z - ride, 0};
  const double toLower = GeoMath::PointDistance(s.OrigContact, s.OrigBlowerBJ);
  const double spread = GeoMath::PointDistance(s.OrigBlowerBJ, s.OrigEupperBJ);
  RotateToJig(s.LowerJig, {s.OrigAlowerF, s.OrigClowerR, s.OrigBlowerBJ});
  c.LowerBJ = RotateJigToPoint(s.LowerJig, c.Contact, tJigBody::Static, toLower, tJigShow::Quiet).BodyB;
  RotateToJig(s.UpperJig, {s.OrigDupperF, s.OrigFupperR, s.OrigEupperBJ});
  c.UpperBJ = RotateJigToPoint(s.UpperJig, c.LowerBJ, tJigBody::Static, spread, tJigShow::Quiet).BodyB;
  return c;
}

void tRcAnalysis::TheorySolvedAnalysis(bool single, bool altered, bool showSteps) {
  if (Form == tRcForm::Fundamental) return FundamentalTheorySolved(showSteps);
  const TSuspensionGeometryRecord& g = *Record;
  const bool numeric = Form == tRcForm::Numeric;
  if (showSteps) Memo.insert(Memo.end(), {"TheorySolvedAnalysis uses ProcessSuspension.", "This is a simple but accurate solver."});
  // 1. The position of the file; its roll and steering said once a run.
  CurrRide = g.Current_Ride;
  if (!numeric) {
    const std::string step =
        kBreak + "First at ride" + ResultText10(RideMovement) + " (range step " + std::to_string(RangeIter) + ")";
    if (std::fabs(g.Current_Roll) > kNoMovement && !RunNotes.Roll) {
      RunNotes.Roll = true;
      platform::ShowMessage("This file has Roll " + ResultText15(g.Current_Roll) + step);
    }
    if (std::fabs(g.SteerInput) > kNoMovement && !RunNotes.Steer) {
      RunNotes.Steer = true;
      platform::ShowMessage("This file has Steer" + ResultText15(g.SteerInput) + step);
    }
  }
  const bool inRange = RangeIter >= kRangeFirst && RangeIter <= kRangeLast;
  const std::size_t i = static_cast<std::size_t>(std::clamp(RangeIter, kRangeFirst, kRangeLast));
  for (const bool right : {true, false}) {
    tRcSide& s = SideOf(right);
    const auto at = [&](int n) { return TrueDesignPoint(g, right ? n : LeftTwin(n)); };
    // 2. The jig corner with the altered upper pivots.
    if (numeric && SolverOption == 2 && UseOriginal) {
      const std::string n = Suffix(right);
      CompareTwoPoints(s.OrigAlowerF, at(kA), "OrigAlowerF" + n);
      CompareTwoPoints(s.OrigBlowerBJ, at(kB), "OrigBlowerBJ" + n);
      CompareTwoPoints(s.OrigClowerR, at(kC), "OrigClowerB" + n);
      CompareTwoPoints(s.OrigDupperF, at(4), "OrigDupperF" + n);
      if (!altered) CompareTwoPoints(s.DesiredDupperF, at(4), "DesiredDupperF" + n);
      CompareTwoPoints(s.OrigEupperBJ, at(kE), "OrigEupperBJ" + n);
      CompareTwoPoints(s.OrigFupperR, at(6), "OrigFupperB" + n);
      if (!altered) CompareTwoPoints(s.DesiredFupperR, at(6), "DesiredFupperR" + n);
      CompareTwoPoints(s.OrigSteerEx, at(kS), "OrigStrodEx" + n);
      CompareTwoPoints(s.OrigSteerIn, at(kT), "OrigTrackIn" + n);
      CompareTwoPoints(s.OrigHubCenter, at(kH), "OrigHubCenter" + std::string(right ? "R" : "L"));
      CompareTwoPoints(s.OrigHubExtension, at(kK), "OrigHubExtend" + std::string(right ? "R" : "L"));
      CompareTwoPoints(s.OrigStaticContact, at(kN), "OrigNlocked" + n);
    }
    MakeJigSuspension(right, s.DesiredDupperF, s.DesiredFupperR);
    // 3. The lower arm turned until the contact stands at -RideMovement.
    RideLowerArm(right, RideMovement, Quot(-RideMovement, s.OrigLowerLength), showSteps);
    // 4, 5. The solved centre and its line under the centre of gravity. The numeric
    // method has no solved position of the file: its lower arm starts at the design pivot.
    const t3Dpoint& lowerInner = numeric ? s.OrigLowerInner : s.CurrLowerInner;
    t3Dpoint centre = s.SolvedContact;
    centre.X = numeric ? s.SolvedContact.X : s.CurrContact.X;
    front_view::Cross(lowerInner, s.SolvedLowerBJ, s.DesiredUpperIN, s.SolvedUpperBJ, centre.X, true,
                      (numeric && SolverOption == 1 ? "GeoRCstableNumericalUnit Solved Kinematic "
                                                    : "GeoRCmovementUnit Solved Kinematic ") +
                          std::string(SideName(right)),
                      centre);
    const double height = front_view::HeightAt(centre, s.SolvedContact, CenterGravity.Y);
    const t3Dpoint underCG{s.SolvedContact.X, CenterGravity.Y, height, 0};
    // 6. The desired points; the numeric method measures them on the solved corner.
    if (numeric) {
      s.CurrContact = s.SolvedContact, s.CurrBlowerBJ = s.SolvedLowerBJ, s.CurrEupperBJ = s.SolvedUpperBJ;
      s.CurrLowerInner = s.OrigLowerInner, s.CurrUpperInner = s.DesiredUpperIN;
    }
    tDesiredCall call;
    call.Right = right;
    call.Memo = numeric ? TraceTheory : ShowNumbers;
    call.Name = std::string("TheorySolvedAnalysis ") + SideName(right);
    call.KeepRollCentre = s.OrigKineUCG;
    call.Contact = s.SolvedContact, call.LowerInner = lowerInner;
    call.LowerBJ = s.SolvedLowerBJ, call.UpperBJ = s.SolvedUpperBJ;
    const tDesiredPoints want = CalculateDesired(call);
    StepWantKinematic = want.Centre, StepWantUpperInner = want.UpperInner, StepWantUpperLength = want.Length;
    // 7, 8. The heights: of the roll centre, and of the force application point.
    StepUCGheight = Diff(height, s.OrigKineUCG.Z);
    const tForceBasedResult forces = CalculateForceBased({at(kA), s.SolvedLowerBJ, at(kC), s.DesiredDupperF,
                                                          s.SolvedUpperBJ, s.DesiredFupperR, at(kT), s.SolvedSteerEx,
                                                          CenterGravity, s.SolvedContact, true});
    const double fap = forces.Solved ? -0.001 * forces.M : kNoFourBarValue;
    StepFAPheight = forces.Solved ? fap - RideMovement - OrigForceBased : kNoFourBarValue;
    if (!forces.Solved && !RunNotes.ForceBased) {
      RunNotes.ForceBased = true;
      const std::string n = Suffix(right);
      platform::ShowMessage(platform::Lines(
          {"About to do WantFAPheight := CalculaeForceBased", "RideMovement" + ResultText10(RideMovement),
           "OrigAlowerF" + n + "   " + ResultVectorText15(at(kA)),
           "SolvedLowerBJ" + n + " " + ResultVectorText15(s.SolvedLowerBJ),
           "OrigClowerR" + n + "   " + ResultVectorText15(at(kC)),
           "OrigDupperF" + n + "   " + ResultVectorText15(s.DesiredDupperF),
           "SolvedUpperBJ" + n + " " + ResultVectorText15(s.SolvedUpperBJ),
           "OrigFupperR" + n + "   " + ResultVectorText15(s.DesiredFupperR),
           "OrigTrackIn" + n + "   " + ResultVectorText15(at(kT)),
           "SolvedSteerEx" + n + " " + ResultVectorText15(s.SolvedSteerEx),
           "OrigCenterGrav. " + ResultVectorText15(CenterGravity),
           "FAP Determinat  " + ResultText15(forces.Determinant),
           "FAP hght" + ResultText15(fap) + ResultText15(OrigForceBased) + ResultText15(StepFAPheight),
           "First at range step " + std::to_string(RangeIter)}));
    }
    // 9. What the step keeps.
    if (single) {
      if (right) SolvedKinematic = centre;
      continue;
    }
    if (!inRange) continue;
    if (!altered) {
      s.RangeKinematic[i] = centre;
      s.RangeLowerBJ[i] = s.SolvedLowerBJ, s.RangeUpperBJ[i] = s.SolvedUpperBJ, s.RangeContact[i] = s.SolvedContact;
      s.RangeKineUCG[i] = underCG;
      s.RangeUCGheight[i] = StepUCGheight;
      s.RangeCamber[i] = s.SolvedCamber;
      s.RangeICtoContact[i] = s.SolvedICtoContact;
      if (right) {
        s.RangeWantKinematic[i] = StepWantKinematic, s.RangeWantUpperInner[i] = StepWantUpperInner;
        s.RangeWantUpperLength[i] = StepWantUpperLength;
        s.RangeScrub[i] = s.SolvedContact.Y - s.OrigContact.Y;
      }
    } else {
      s.AlterKineUCG[i] = underCG;
      s.AlterUCGheight[i] = StepUCGheight;
      s.AlterFAPheight[i] = StepFAPheight;
      if (right) {
        s.AlterWantKinematic[i] = StepWantKinematic;
        s.AlterWantUpperLength[i] = StepWantUpperLength;
      }
    }
    // The numeric method's central differences over the neighbouring steps.
    if (numeric && SolverOption == 1 && right) {
      tRangeValues& values = altered ? s.AlterWantToContact : s.RangeICtoContact;
      tRangeValues& rates = altered ? s.AlterWantToContactRate : s.RangeICtoContactRate;
      if (altered) values[i] = tFourBarTheory::DistanceYZ(StepWantKinematic, s.SolvedContact);
      rates[i] = 0.0;
      if (i >= 2) rates[i - 1] = Quot(values[i] - values[i - 2], 2.0 * RideStep);
    }
  }
}

void tRcAnalysis::TheoryJigAnalysis(bool single, bool showSteps) {
  if (Form == tRcForm::Fundamental) return FundamentalTheoryJig(showSteps);
  const bool numeric = Form == tRcForm::Numeric;
  if (showSteps)
    Memo.push_back("TheoryJigAnalysis uses a simple Jig calculation (no Steering) with a LowerAngle based on dRide=-1");
  const bool record = !single && RangeIter >= kRangeFirst && RangeIter <= kRangeLast;
  const std::size_t i = static_cast<std::size_t>(std::clamp(RangeIter, kRangeFirst, kRangeLast));
  for (const bool right : {true, false}) {
    tRcSide& s = SideOf(right);
    // 1 to 3. The arms turned on their jigs.
    const tTheoryCorner turned = TurnArmsOnJigs(right, RideMovement);
    const t3Dpoint &P = turned.Contact, &lower = turned.LowerBJ, &upper = turned.UpperBJ;
    if (showSteps) {
      const std::string n = Suffix(right);
      Memo.push_back("TheoryJigAnalysis:");
      PrintPointCompare("SolvedContact" + n + " ", s.CurrContact, s.SolvedContact);
      PrintPointCompare("SolvedLowerBJ" + n + " ", s.CurrBlowerBJ, s.SolvedLowerBJ);
      PrintPointCompare("TheoryLowerBJ" + n + " ", s.CurrBlowerBJ, lower);
      PrintPointCompare("SolvedUpperBJ" + n + " ", s.CurrEupperBJ, s.SolvedUpperBJ);
      PrintPointCompare("TheoryUpperBJ" + n + " ", s.CurrEupperBJ, upper);
      Memo.emplace_back("");
    }
    // 4 to 6. The desired points, the line under the centre of gravity and the centre.
    const t3Dpoint& lowerInner = numeric ? s.OrigLowerInner : s.CurrLowerInner;
    tDesiredCall call;
    call.Right = right;
    call.Memo = numeric ? TraceTheory : ShowNumbers;
    call.Name = std::string("TheoryJigAnalysis ") + SideName(right);
    call.KeepRollCentre = s.OrigKineUCG;
    call.Contact = P, call.LowerInner = s.OrigLowerInner, call.LowerBJ = lower, call.UpperBJ = upper;
    const tDesiredPoints want = CalculateDesired(call);
    StepWantKinematic = want.Centre, StepWantUpperInner = want.UpperInner, StepWantUpperLength = want.Length;
    const t3Dpoint underCG{P.X, CenterGravity.Y, front_view::HeightAt(StepWantKinematic, P, CenterGravity.Y), 0};
    t3Dpoint centre = P;
    front_view::Cross(lowerInner, lower, s.DesiredUpperIN, upper, P.X, true,
                      std::string(numeric ? "GeoRCstableNumericalUnit Solved Kine " : "GeoRCmovementUnit Solved Kine ") +
                          SideName(right),
                      centre);
    StepUCGheight = Diff(front_view::HeightAt(P, centre, CenterGravity.Y), s.OrigKineUCG.Z);
    // 7. Into the altered arrays. This estimate has no force application point: its
    // height is marked as not computed, which the graph and the summaries leave out.
    StepFAPheight = kNoFourBarValue;
    if (!record) continue;
    s.AlterKineUCG[i] = underCG;
    s.AlterUCGheight[i] = StepUCGheight;
    s.AlterFAPheight[i] = StepFAPheight;
    if (right) {
      s.AlterWantKinematic[i] = StepWantKinematic;
      s.AlterWantUpperLength[i] = StepWantUpperLength;
    }
  }
}
