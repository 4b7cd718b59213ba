#include "suspension/corner_solution.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/gauss_jordan.h"
#include "core/numeric_text.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_access.h"
#include "platform/messages.h"
#include "suspension/pass_placement.h"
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
  // The upright stands at its design pose: the branch every later pose must keep.
  tCornerPoses& poses = model.CornerPoses;
  const std::size_t s = IsRight(side) ? 0 : 1;
  corner.Parts.Upright->CompletePlacement();
  poses.DesignBranch[s] = CornerBranch(corner.Evaluator, solver.Values, corner.Parts, corner.Terms, nullptr);
  poses.LastGood[s] = {};
  if (corner.Evaluator == tCornerEvaluator::AArack) VerifyRackGoals(g, corner, side);
}

constexpr const char* kNotANumber = "the solution is not a number";

// How far the corner goes in one step of a walk: a step of the position's input, and
// what the upright may move in it.
constexpr double kRideStep = 0.5, kSteerStep = 0.25;        // inches
constexpr double kRollStep = 1.0, kPitchStep = 1.0;         // degrees
constexpr double kPitmanStep = 5.0;                         // degrees of a pitman arm's turn
constexpr double kMostShift = 1.0;                          // inches
constexpr double kMostTurn = 10.0, kMostArmTurn = 20.0;     // degrees
constexpr int kHalvings = 10;                               // of a step that fails
constexpr int kMostSteps = 1000;
// A closed corner measures its goals within this many times its solver's accuracy.
constexpr double kClosureFactor = 100.0;
// A solution is carried on by at most this many steps, or until it misses by no more than
// this (inches): the digits of a model's coordinates end about there.
constexpr int kMostPolishSteps = 3;
constexpr double kPolished = 1e-13;
// Well above the digits that rounding leaves: a solution that stops there did not finish.
constexpr double kPolishedEnough = 2e-13;

double LengthUnit(const TSuspensionGeometryRecord& g) { return g.Metric_Units ? kMillimetresPerInch : 1.0; }

int StepsBetween(const TSuspensionGeometryRecord& g, const tPassInput& a, const tPassInput& b) {
  const double unit = LengthUnit(g);
  const double steer = g.PitmanArm_Type ? kPitmanStep : kSteerStep * unit;
  const double span = std::max({std::fabs(b.Ride - a.Ride) / (kRideStep * unit), std::fabs(b.Roll - a.Roll) / kRollStep,
                                std::fabs(b.Pitch - a.Pitch) / kPitchStep, std::fabs(b.Steer - a.Steer) / steer});
  if (!(span < kMostSteps)) return kMostSteps;
  return std::max(1, static_cast<int>(std::ceil(span - 1e-9)));
}

tPassInput InputBetween(const tPassInput& a, const tPassInput& b, double t) {
  const auto at = [t](double x, double y) { return t >= 1.0 ? y : x + t * (y - x); };
  return {at(a.Ride, b.Ride), at(a.Roll, b.Roll), at(a.Pitch, b.Pitch), at(a.Steer, b.Steer)};
}

bool SameInput(const tPassInput& a, const tPassInput& b) {
  return a.Ride == b.Ride && a.Roll == b.Roll && a.Pitch == b.Pitch && a.Steer == b.Steer;
}

// What a member of the corner is called where it cannot reach, by the solver's output.
const char* MemberName(const tCornerCase& corner, int output) {
  const tCornerEvaluator e = corner.Evaluator;
  const bool strut = e == tCornerEvaluator::Strut || e == tCornerEvaluator::StrutTie;
  const bool fiveLink = e == tCornerEvaluator::FiveLink;
  const bool onArm = e == tCornerEvaluator::AArearRod || e == tCornerEvaluator::StrutTie;
  switch (output) {
    case 0:
    case 1: return strut ? "lower arm" : fiveLink ? "lower links" : "lower A-arm";
    case 2:
    case 3: return strut ? "strut" : fiveLink ? "upper links" : "upper A-arm";
    case 4: return onArm ? "toe link" : "tie rod";
    case 5: return "wheel";
    case 6: return strut ? "lower arm" : corner.Terms.AttachTierod == 2 ? "upper A-arm" : "lower A-arm";
    default: return "corner";
  }
}

// The member whose goal the solver's best trial missed the most.
const char* MemberThatMissed(const tCornerCase& corner, const tDifferenceMatrix& solver) {
  if (solver.BestIteration < 1 || !solver.ErrorHistory.Allocated()) return "corner";
  int worst = -1;
  double largest = 0.0;
  for (int i = 0; i < solver.NumberOfVariables(); ++i) {
    const double error = solver.ErrorHistory.At(i + 1, solver.BestIteration);
    if (error > largest) largest = error, worst = i;
  }
  return worst < 0 ? "corner" : MemberName(corner, worst);
}

// A converged solution carried on to where its steps no longer get closer, with the
// upright placed there: the solver stops within its accuracy wherever it started, and
// the pose it stands at should not depend on where that was. A position reached from
// the design pose and one reached from its neighbour then give the same values to the
// digits a user reads of them (rates and forces, which magnify a pose's last digits,
// included). Mostly one evaluation: the solver's last step is already taken.
// What the solution misses by where it stands.
double Polish(tDifferenceMatrix& solver, tCornerCase& corner, const tCornerFixedPoints* fixed, double unit) {
  const int n = solver.NumberOfVariables();
  double previous = solver.LastSumSq;
  for (int step = 0;; ++step) {
    tSolverArray values = solver.Values;
    EvaluateCorner(corner.Evaluator, values, solver.Results, corner.Parts, corner.Terms, fixed, false);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += (solver.Results[i] - solver.Goals[i]) * (solver.Results[i] - solver.Goals[i]);
    const double miss = std::sqrt(sum);
    if (step == kMostPolishSteps || miss <= kPolished * unit || !(miss < 0.5 * previous)) return miss;
    previous = miss;
    solver.Process();
    solver.Completion();
  }
}

// One run of the corner's goal solver from its present Values, at the present placement
// of the chassis and the steering, on the derivatives of its last run or on new ones
// taken where it starts; the upright is placed whole afterwards.
struct tCornerRun {
  bool Converged = false;  // to numbers
  bool HaveFixed = false;  // the points that stayed were taken (else each trial read them)
  tCornerFixedPoints Fixed;
};

tCornerRun RunCornerSolver(TSuspensionGeometryRecord& g, tSide side, tCornerCase& corner, double ride, bool listing,
                           bool keepDerivatives) {
  tDifferenceMatrix& solver = Solver(g, side);
  if (listing) {
    g.tListProcess.emplace_back();
    g.tListProcess.push_back(IsRight(side) ? "Right side suspension:" : "Left side suspension:");
    g.tListProcess.push_back("Solution with Ride Height = " + FixedPointText(ride, 6, 3) + "  Roll angle " +
                             FixedPointText(g.Current_Roll, 6, 3));
    g.tListProcess.push_back(
        "Iter      X=Fore           Y=Width          Z-Height         XY-Steer         XZ-Caster        YZ-Camber   "
        "RMS-Error");
  }
  solver.ClearHistory();
  solver.Reset();
  if (keepDerivatives) solver.KeepDerivatives();
  // A step that does not converge is halved by the walk: nobody is asked to go on.
  solver.SetAskToAccept(false);
  // The arm turns about pivots that ride with the chassis of this pass.
  if (corner.Parts.Arm) SetUpArm(g, side, *corner.Parts.Arm, BodyMotion(g, ride, g.Current_Roll, g.Current_Pitch));
  // The first step after a derivative pass starts at the pass's base point, whose results
  // the pass kept: the corner is not evaluated there again when that could show nothing
  // new (nothing was shown at the base or by the trial before it, no toe-link arm turns).
  bool shownAtBase = false, shownLast = false, reused = false;
  tCornerRun run;
  run.HaveFixed = TakeFixedPoints(corner.Evaluator, corner.Parts, corner.Terms, run.Fixed);
  const tCornerFixedPoints* fixed = run.HaveFixed ? &run.Fixed : nullptr;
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
  run.Converged = !solver.Failed() && SolutionIsNumber(solver);
  if (run.Converged) {
    // Derivatives kept from a pose too far away may stop a solution short of the last
    // digits: it is carried on from there on derivatives of its own.
    const double unit = LengthUnit(g);
    if (Polish(solver, corner, fixed, unit) > kPolishedEnough * unit && keepDerivatives)
      return RunCornerSolver(g, side, corner, ride, listing, false);
  } else if (reused) {
    // A run that ends on the kept base point leaves the upright placed there.
    tSolverArray base = solver.BaseValues, measured{};
    EvaluateCorner(corner.Evaluator, base, measured, corner.Parts, corner.Terms, fixed, false);
  }
  corner.Parts.Upright->CompletePlacement();
  return run;
}

// The upright placed whole at the values (the pose the corner last reached).
void PlaceUprightAt(tCornerCase& corner, const tSolverArray& values) {
  tSolverArray v = values, measured{};
  EvaluateCorner(corner.Evaluator, v, measured, corner.Parts, corner.Terms, nullptr, false);
  corner.Parts.Upright->CompletePlacement();
}

// What a pose's unknown may move in one step of a walk: the upright's place, its turn,
// and the turn of a toe-link arm.
double MostInOneStep(const TSuspensionGeometryRecord& g, int unknown) {
  return unknown < 3 ? kMostShift * LengthUnit(g) : unknown < 6 ? kMostTurn : kMostArmTurn;
}

// A converged step stands where the car can put the corner: it closes, it moved no more
// than a step may from where the step began, and it kept the design pose's branch.
bool StepStands(const TSuspensionGeometryRecord& g, const tKinematicModel& model, tSide side, const tCornerCase& corner,
                const tDifferenceMatrix& solver, const tCornerRun& run, const tSolverArray& before) {
  const int n = solver.NumberOfVariables();
  for (int i = 0; i < n; ++i)
    if (!(std::fabs(solver.Values[i] - before[i]) <= MostInOneStep(g, i))) return false;
  // What the upright measures where it stands (the solution's last evaluation placed it).
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += (solver.Results[i] - solver.Goals[i]) * (solver.Results[i] - solver.Goals[i]);
  if (!(std::sqrt(sum) <= kClosureFactor * solver.Accuracy)) return false;
  const int design = model.CornerPoses.DesignBranch[IsRight(side) ? 0 : 1];
  if (design == 0) return true;
  const int branch = CornerBranch(corner.Evaluator, solver.Values, corner.Parts, corner.Terms,
                                  run.HaveFixed ? &run.Fixed : nullptr);
  return branch == 0 || branch == design;
}

// What a walk of one corner leaves: whether it got there, the pose it last reached, and
// the member the last step that did not converge missed the most.
struct tWalk {
  bool Reached = false;
  tSolverArray Values{};
  const char* Member = nullptr;
  std::string Message;  // why the last step that failed did
};

// Why a step of a walk failed; the words are put together only for the step that ends
// the walk (a step that is tried again costs a sweep nothing).
enum class tStepFailure { NotConverged, NotANumber, CannotTake, DragLinkOpen };

std::string StepFailureMessage(tStepFailure failure, const tDifferenceMatrix& solver) {
  switch (failure) {
    case tStepFailure::NotConverged: return solver.ResultMessage();
    case tStepFailure::NotANumber: return kNotANumber;
    case tStepFailure::CannotTake: return solver.Name + " reached a pose the car cannot take from the last one";
    case tStepFailure::DragLinkOpen: break;
  }
  return "the drag link does not close on the way";
}

// What the steps on the way to a position show is theirs alone: a trial thrown out of
// range there says nothing about the position. Questions still reach the user.
class tQuietSteps : public platform::MessageHandler {
public:
  tQuietSteps() : passOn_(platform::CurrentMessageHandler()) {}
  void Show(platform::MessageKind, const std::string&) override {}
  platform::Answer Ask(const std::string& text, platform::Buttons buttons, platform::Answer safeAnswer) override {
    return passOn_.Ask(text, buttons, safeAnswer);
  }

private:
  platform::MessageHandler& passOn_;
};

// Walks the corner from a pose to the pass input. A step is solved on the derivatives of
// the step before (the poses lie close together); one that fails is tried again on
// derivatives taken where it starts, and then halved. The pass placement stands at
// `placedAt` before, and at the input of the last step tried after. Only a position
// solved in one step says what its solution meets: the steps of a walk, their second
// tries and their halves are trials of their own.
tWalk WalkCorner(TSuspensionGeometryRecord& g, tKinematicModel& model, tSide side, tCornerCase& corner,
                 const tCornerPose& from, bool fromDesign, const tPassInput& target, tPassInput& placedAt,
                 bool listing) {
  tDifferenceMatrix& solver = Solver(g, side);
  tWalk walk;
  walk.Values = from.Values;
  const double first = 1.0 / StepsBetween(g, from.Input, target);
  const double smallest = first / (1 << kHalvings);
  double step = first, t = 0.0;
  // The present step's second try. A walk from the design pose starts on derivatives of
  // its own: what it finds, and what it says when it fails, is then the position's
  // alone, whatever the solver solved before it.
  bool newDerivatives = fromDesign;
  tStepFailure failure = tStepFailure::NotConverged;
  while (t < 1.0) {
    const double next = t + step >= 1.0 - 1e-12 ? 1.0 : t + step;
    const tPassInput input = InputBetween(from.Input, target, next);
    const bool atTarget = next >= 1.0;
    bool stands = false;
    {
      tQuietSteps quiet;
      std::optional<platform::ScopedMessageRoute> onTheWay;
      if (!(first == 1.0 && step == first && !newDerivatives)) onTheWay.emplace(quiet);
      const tScopedPassInput position(g, input);
      bool placed = true;
      if (!SameInput(placedAt, input)) {
        placed = PlacePassQuietly(g, model, input);
        placedAt = input;
      }
      if (placed) {
        solver.Values = walk.Values;
        const tCornerRun run = RunCornerSolver(g, side, corner, input.Ride, listing && atTarget, !newDerivatives);
        const bool converged = run.Converged;
        stands = converged && StepStands(g, model, side, corner, solver, run, walk.Values);
        if (!converged) {
          walk.Member = MemberThatMissed(corner, solver);
          failure = SolutionIsNumber(solver) ? tStepFailure::NotConverged : tStepFailure::NotANumber;
        } else if (!stands) {
          failure = tStepFailure::CannotTake;
        }
      } else {
        failure = tStepFailure::DragLinkOpen;
      }
    }
    if (stands) {
      walk.Values = solver.Values;
      t = next;
      newDerivatives = false;
      continue;
    }
    newDerivatives = !newDerivatives;
    if (newDerivatives) continue;
    step /= 2.0;
    if (step < smallest) {
      walk.Message = StepFailureMessage(failure, solver);
      return walk;
    }
  }
  walk.Reached = true;
  return walk;
}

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
                 bool& rangeShown, tProblemLog& log, const char*& member) {
  auto& g = Geo;
  const bool right = IsRight(side);
  tDifferenceMatrix& solver = Solver(g, side);
  tCornerCase corner = CornerCase(g, model, side);
  corner.Parts.RangeShown = &rangeShown;
  member = nullptr;
  if (const char* missing = MissingPart(corner)) {
    log.AddProblem(std::string(right ? "pSolverRight " : "pSolverLeft ") + "the model has no " + missing +
                   " for this corner");
    member = "corner";
    return true;
  }
  const tPassInput target = PassInput(g, ride);
  tCornerPose& lastGood = model.CornerPoses.LastGood[right ? 0 : 1];
  const tCornerPose design{true, {}, {}};
  tPassInput placedAt = target;
  tWalk walk =
      WalkCorner(g, model, side, corner, lastGood.Valid ? lastGood : design, !lastGood.Valid, target, placedAt, listing);
  // The way from the last pose may pass where the corner cannot go; the design pose is
  // where every position is walked from in the end.
  if (!walk.Reached && lastGood.Valid) {
    tWalk fromDesign = WalkCorner(g, model, side, corner, design, true, target, placedAt, listing);
    if (!fromDesign.Member) fromDesign.Member = walk.Member;
    walk = std::move(fromDesign);
  }
  if (!walk.Reached) {
    solver.Values = walk.Values;
    PlaceUprightAt(corner, walk.Values);
  }
  // What the corners hang on stands at the pass again.
  if (!SameInput(placedAt, target)) PlacePassQuietly(g, model, target);

  if (walk.Reached) {
    lastGood = {true, target, solver.Values};
    log.AddSuccess(right ? "tSolverRight success Accuracy is " : "tSolverLeft  success Accuracy is ",
                   solver.MaximumError());
    return false;
  }
  member = walk.Member ? walk.Member : "corner";
  const std::string& message = walk.Message;
  platform::ShowMessage(platform::Lines({right ? "O_RIVUZE Problem=True after pSolverRight"
                                               : "O_RIVUZE Problem=True after pSolverLeft",
                                         "SolverMessage is \"" + message + "\"."}));
  log.AddProblem((right ? "pSolverRight " : "pSolverLeft ") + message);
  return true;
}

bool WithinOneStep(const TSuspensionGeometryRecord& Geo, const tCornerPose& a, const tCornerPose& b) {
  for (int i = 0; i < tDifferenceMatrixFields::MaxVariables; ++i) {
    const double from = a.Valid ? a.Values[static_cast<std::size_t>(i)] : 0.0;
    const double to = b.Valid ? b.Values[static_cast<std::size_t>(i)] : 0.0;
    if (!(std::fabs(to - from) <= MostInOneStep(Geo, i))) return false;
  }
  return true;
}
