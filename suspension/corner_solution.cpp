#include "suspension/corner_solution.h"

#include <cmath>
#include <string>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/gauss_jordan.h"
#include "core/numeric_text.h"
#include "geometry/geometry_record.h"
#include "geometry/point_access.h"
#include "platform/messages.h"
#include "suspension/problem_list.h"
#include "suspension/rotate_arm.h"
#include "suspension/solver_outcome.h"

namespace {

constexpr int kRotationPoint = 97;
constexpr int kDragLinkRightTieRod = 4, kDragLinkLeftTieRod = 3;

bool IsRight(tSide side) { return side == tSide::Right; }
int Twin(int n, tSide side) { return IsRight(side) ? n : n + kLeftTwinOffset; }

tDifferenceMatrix& Solver(TSuspensionGeometryRecord& g, tSide side) {
  return IsRight(side) ? g.tSolverRight : g.tSolverLeft;
}

// The rotate arm of a toe link on an A-arm: arms 3 and 4 on the upper arms, 1 and 2 on
// the lower arms (and a strut's lower arm).
tRotateArm* ToeLinkArm(TSuspensionGeometryRecord& g, tSide side) {
  if (!g.MacPherson_Type && g.Attach_Tierod == 2) return &g.RotateArms[IsRight(side) ? 2 : 3];
  if (g.Attach_Tierod == 3) return &g.RotateArms[IsRight(side) ? 0 : 1];
  return nullptr;
}

// Carries the arm's design points (pivot axis, joint, toe-link point) with the body.
void SetUpArm(TSuspensionGeometryRecord& g, tSide side, tRotateArm& arm, const tArmBodyMotion& motion) {
  const bool upper = !g.MacPherson_Type && g.Attach_Tierod == 2;
  const int axis1 = upper ? 4 : 1, axis2 = upper ? 6 : 3, joint = upper ? 5 : 2, toeLink = 9;
  const auto point = [&](int n) {
    const tGeoPoint& p = g.Points[static_cast<std::size_t>(Twin(n, side))];
    return t3Dpoint{p.X, p.Y, p.Z, Twin(n, side)};
  };
  SetupArm(arm, {point(axis1), point(axis2), point(joint), point(toeLink)}, motion);
}

tArmBodyMotion BodyMotion(const TSuspensionGeometryRecord& g, double ride, double roll, double pitch) {
  const tGeoPoint& c = g.Points[kRotationPoint];
  return {{c.X, c.Y, c.Z, kRotationPoint}, ride, roll, pitch};
}

std::string PointFields(const t3Dpoint& p) {
  return RealToText10(p.X) + "  " + RealToText10(p.Y) + "  " + RealToText10(p.Z);
}

// Shows the design points of a rack corner whose goals disagree with them.
void ShowGoalMismatch(const tCornerCase& corner, tSide side) {
  const bool right = IsRight(side);
  const std::string head = right ? "O_RivUze  SolveGeometry  ProblemRight with tSolverRight"
                                 : "O_RivUze  SolveGeometry  ProblemLeft with tSolverLeft";
  const auto label = [&](const char* longLabel, const char* letter) {
    return std::string(right ? longLabel : letter) + "=";
  };
  t3Dpoint p[7];
  for (int i = 0; i < 4; ++i) corner.Parts.Chassis->GetPointLocation3(i, p[i]);
  corner.Parts.Upright->GetPointLocation3(0, p[4]);
  corner.Parts.Upright->GetPointLocation3(2, p[5]);
  corner.Parts.Upright->GetPointLocation3(4, p[6]);
  platform::ShowMessage(platform::Lines({head, label("A/low-f", "A") + PointFields(p[0]),
                                         label("C/low-r", "C") + PointFields(p[1]),
                                         label("D/upp-f", "D") + PointFields(p[2]),
                                         label("F/upp-r", "F") + PointFields(p[3])}));
  platform::ShowMessage(platform::Lines({head, label("B/lowBJ", "B") + PointFields(p[4]),
                                         label("E/uppBJ", "E") + PointFields(p[5]),
                                         label("S/st-hb", "S") + PointFields(p[6])}));
  corner.Parts.Upright->RangeCheck(right ? "O_RivUze  pUprightR" : "O_RivUze  pUprightL");
  platform::ShowMessage(right ? "O_RivUze  SolveGeometry  ProblemRight after RangeCheck"
                              : "O_RivUze  SolveGeometry  ProblemLeft after RangeCheck");
}

// The goals of a rack corner against the design distances; a goal that differs is shown
// and kept as the evaluator measured it.
void VerifyRackGoals(TSuspensionGeometryRecord& g, const tCornerCase& corner, tSide side) {
  tDifferenceMatrix& solver = Solver(g, side);
  const auto distance = [&](int a, int b) { return DistanceBetweenPoints(g, Twin(a, side), Twin(b, side)); };
  const struct {
    int goal;
    double value;
    bool checked;
  } checks[] = {
      {0, distance(1, 2), true},  {1, distance(3, 2), true},
      {2, distance(4, 5), true},  {3, distance(6, 5), true},
      {4, distance(9, 8), g.SteerLink_Type <= 0}, {5, 0.0, true},
  };
  bool differs = false;
  for (const auto& check : checks) {
    if (!check.checked) continue;
    const double goal = solver.Goals[check.goal];
    if (solver.VerifyGoal(check.goal, check.value)) {
      differs = true;
      solver.Goals[check.goal] = goal;
    }
  }
  if (differs) ShowGoalMismatch(corner, side);
}

// The name of a part the corner's evaluator needs and the model lacks; none when it
// has them all.
const char* MissingPart(const tCornerCase& corner) {
  if (!corner.Parts.Chassis) return "chassis";
  if (!corner.Parts.Upright) return "upright";
  const bool onArm = corner.Evaluator == tCornerEvaluator::AArearRod || corner.Evaluator == tCornerEvaluator::StrutTie;
  if (onArm && !corner.Parts.Arm) return "toe-link arm";
  if (!onArm && !corner.Parts.Steering)
    return corner.Evaluator == tCornerEvaluator::AAdragLink ? "drag link" : "steering rack";
  return nullptr;
}

void SetGoalsOfCorner(TSuspensionGeometryRecord& g, tKinematicModel& model, tSide side) {
  tCornerCase corner = CornerCase(g, model, side);
  // A corner without its parts is not solved (its solution lists what is missing).
  if (MissingPart(corner)) return;
  tDifferenceMatrix& solver = Solver(g, side);
  // The arm stands where the chassis stands while the goals are measured: at the design position.
  if (corner.Parts.Arm) SetUpArm(g, side, *corner.Parts.Arm, BodyMotion(g, 0.0, 0.0, 0.0));
  if (corner.Evaluator == tCornerEvaluator::AArack)
    corner.Parts.Upright->RangeCheck(IsRight(side) ? "O_RivUze  pUprightR after ProblemRight  point000"
                                                   : "O_RivUze  pUprightL after ProblemLeft  point000");
  EvaluateCorner(corner.Evaluator, solver.Values, solver.Goals, corner.Parts, corner.Terms, nullptr, true);
  if (corner.Evaluator == tCornerEvaluator::StrutTie)
    solver.Goals[4] = DistanceBetweenPoints(g, Twin(8, side), Twin(9, side));
  if (corner.Parts.Arm) solver.Goals[6] = 0.0;
  if (corner.Evaluator == tCornerEvaluator::AArack) VerifyRackGoals(g, corner, side);
}

constexpr const char* kNotANumber = "the solution is not a number";

}  // namespace

tCornerCase CornerCase(TSuspensionGeometryRecord& g, tKinematicModel& model, tSide side) {
  const bool right = IsRight(side);
  tCornerCase corner;
  corner.Parts.Chassis = right ? model.pChassisR.get() : model.pChassisL.get();
  corner.Parts.Upright = right ? model.pUprightR.get() : model.pUprightL.get();
  corner.Parts.Steering = right ? model.pSteeringRackR.get() : model.pSteeringRackL.get();
  corner.Parts.Arm = ToeLinkArm(g, side);
  const tPartPosition& position = right ? g.PartPositionRight : g.PartPositionLeft;
  corner.Terms.TireDiameter = right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
  corner.Terms.TireRadiusTerm =
      position.Values[kPartPositionTireRadius] + (right ? g.Tire_Deflection_1 : g.Tire_Deflection_2);
  corner.Terms.TieRodOffset = position.Values[kPartPositionTieRod];
  corner.Terms.AttachTierod = g.Attach_Tierod;
  corner.Terms.SteerLinkType = g.SteerLink_Type;
  // The ratio the lower or upper arm measured from the design points when it was defined.
  corner.Terms.Fraction = right ? g.TieRodRatioRight : g.TieRodRatioLeft;
  corner.Terms.SecondLowerJoint = g.MultiLinkStrut_Type;
  if (g.MacPherson_Type) {
    corner.Evaluator = g.Attach_Tierod == 3 ? tCornerEvaluator::StrutTie : tCornerEvaluator::Strut;
  } else if (g.DragLink_Type) {
    corner.Evaluator = tCornerEvaluator::AAdragLink;
    corner.Parts.Steering = model.pDraglink.get();
    corner.Parts.TieRodPoint = right ? kDragLinkRightTieRod : kDragLinkLeftTieRod;
  } else if (g.FiveLink_Type) {
    corner.Evaluator = tCornerEvaluator::FiveLink;
  } else if (g.Attach_Tierod == 2 || g.Attach_Tierod == 3) {
    corner.Evaluator = tCornerEvaluator::AArearRod;
  } else {
    corner.Evaluator = tCornerEvaluator::AArack;
  }
  return corner;
}

void SetCornerGoals(TSuspensionGeometryRecord& Geo, tKinematicModel& model) {
  Geo.tSolverRight.ClearListing();
  Geo.tSolverLeft.ClearListing();
  SetGoalsOfCorner(Geo, model, tSide::Right);
  SetGoalsOfCorner(Geo, model, tSide::Left);
}

bool SolveCorner(TSuspensionGeometryRecord& Geo, tKinematicModel& model, tSide side, double ride, bool listing,
                 bool& rangeShown, tProblemLog& log) {
  auto& g = Geo;
  const bool right = IsRight(side);
  tDifferenceMatrix& solver = Solver(g, side);
  tCornerCase corner = CornerCase(g, model, side);
  corner.Parts.RangeShown = &rangeShown;
  if (const char* missing = MissingPart(corner)) {
    log.AddProblem(std::string(right ? "pSolverRight " : "pSolverLeft ") + "the model has no " + missing +
                   " for this corner");
    return true;
  }
  if (listing) {
    g.tListProcess.emplace_back();
    g.tListProcess.push_back(right ? "Right side suspension:" : "Left side suspension:");
    g.tListProcess.push_back("Solution with Ride Height = " + FixedPointText(ride, 6, 3) + "  Roll angle " +
                             FixedPointText(g.Current_Roll, 6, 3));
    g.tListProcess.push_back(
        "Iter      X=Fore           Y=Width          Z-Height         XY-Steer         XZ-Caster        YZ-Camber   "
        "RMS-Error");
  }
  solver.ClearHistory();
  solver.Reset();
  // The arm turns about pivots that ride with the chassis of this pass.
  if (corner.Parts.Arm) SetUpArm(g, side, *corner.Parts.Arm, BodyMotion(g, ride, g.Current_Roll, g.Current_Pitch));
  // The first step after a derivative pass starts at the pass's base point, whose results
  // the pass kept: the corner is not evaluated there again when that could show nothing
  // new (nothing was shown at the base or by the trial before it, no toe-link arm turns).
  bool shownAtBase = false, shownLast = false, reused = false;
  tCornerFixedPoints fixedPoints;
  const tCornerFixedPoints* fixed =
      TakeFixedPoints(corner.Evaluator, corner.Parts, corner.Terms, fixedPoints) ? &fixedPoints : nullptr;
  do {
    solver.Process();
    reused = !corner.Parts.Arm && !shownAtBase && !shownLast && solver.AtMeasuredBase();
    if (reused) {
      solver.TakeBaseResults();
    } else {
      const bool atBase = solver.Process_Option == 0;
      shownLast =
          EvaluateCorner(corner.Evaluator, solver.Values, solver.Results, corner.Parts, corner.Terms, fixed, false);
      if (atBase) shownAtBase = shownLast;
    }
    if (listing && solver.IterationCount >= 1) g.tListProcess.push_back(SolverStepRow(solver));
  } while (!solver.Completion());
  // A run that ends on the kept base point leaves the upright placed there.
  if (reused) {
    tSolverArray base = solver.BaseValues, measured{};
    EvaluateCorner(corner.Evaluator, base, measured, corner.Parts, corner.Terms, fixed, false);
  }
  corner.Parts.Upright->CompletePlacement();

  const bool numbers = SolutionIsNumber(solver);
  if (!solver.Failed() && numbers) {
    log.AddSuccess(right ? "tSolverRight success Accuracy is " : "tSolverLeft  success Accuracy is ",
                   solver.MaximumError());
    return false;
  }
  const std::string message = numbers ? solver.ResultMessage() : std::string(kNotANumber);
  platform::ShowMessage(platform::Lines({right ? "O_RIVUZE Problem=True after pSolverRight"
                                               : "O_RIVUZE Problem=True after pSolverLeft",
                                         "SolverMessage is \"" + message + "\"."}));
  log.AddProblem((right ? "pSolverRight " : "pSolverLeft ") + message);
  return true;
}
