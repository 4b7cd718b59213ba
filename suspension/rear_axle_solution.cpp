/*
 * Sets the goals of a solid axle's solver and solves the axle for each position. SetRearAxleGoals
 * must run first: it resets the notices, sets up the knuckle jigs of a steered axle and measures
 * the design position into the solver's goals. SolveRearAxle then iterates through Attempt, which
 * evaluates trial values until the solver reports completion, and may repeat the solution with the
 * Watt's bar back at its design place. The record carries the solver, jigs and listing from call
 * to call, while the notices collect per thread and end in the position's problem log.
 */
#include "suspension/rear_axle_solution.h"

#include <cmath>
#include <string>

#include "body/rigid_part.h"
#include "core/geometry_math.h"
#include "core/formatting.h"
#include "core/gauss_jordan.h"
#include "core/numeric_text.h"
#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_dynamic.h"
#include "jigs/jig_part_rotations.h"
#include "platform/messages.h"
#include "suspension/design_points.h"
#include "suspension/problem_list.h"
#include "suspension/rear_axle_evaluator.h"
#include "suspension/rear_axle_notices.h"
#include "suspension/rear_axle_parts.h"
#include "suspension/solver_outcome.h"
#include "suspension/solver_state.h"
#include "suspension/watts_location.h"

namespace {

enum : int { kH = 10, kK = 11, kKingpinP = 16, kKingpinQ = 17, kKingpinS = 18, kRackT = 19 };
constexpr int kKnuckleQ = 0, kKnuckleP = 1, kKnuckleS = 2;  // jig points: attach, direct, target

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

// The point `percent` of the way from `from` to `to`.
t3Dpoint PercentOfTheWay(const t3Dpoint& from, const t3Dpoint& to, double percent) {
  const double f = percent * 0.01;
  return {from.X + f * (to.X - from.X), from.Y + f * (to.Y - from.Y), from.Z + f * (to.Z - from.Z), -1};
}

// These are borrowed pointers that the model still owns. The bar is handed over only with a Watt's
// pivot, so the evaluator's own test of the pointer also covers a model without one.
tRearAxleParts AxleParts(const TSuspensionGeometryRecord& g, tKinematicModel& m) {
  return {m.pChassisR.get(), m.pChassisL.get(), m.pRearaxleR.get(), m.pRearaxleL.get(),
          g.WattsPivot_Type ? m.pWatts.get() : nullptr};
}

// AlignHalves is not set here and keeps its default of true, so solutions from this file use
// variables 6 and 7 for the left half and 8 for the option. The terms are built again at each
// evaluation.
tRearAxleTerms AxleTerms(const TSuspensionGeometryRecord& g) {
  tRearAxleTerms t;
  t.TireDiameterR = g.Tire_Diameter_Loaded;
  t.TireDiameterL = g.Tire_Diameter_Unload;
  t.WattsAdjust = g.WattsAdjust;
  for (std::size_t i = 0; i < t.LinkChange.size(); ++i)
    t.LinkChange[i] = g.PartPositionRight.Values[kPartPositionLinks + i];
  t.TwistAxle = g.TwistAxle_Type, t.BendAxle = g.BendAxle_Type, t.NoLateral = g.NoLateral_Type;
  t.TorqueArm = g.TorqueArm_Type, t.WattsPivot = g.WattsPivot_Type, t.WattsOnAxle = g.WattsOnAxle_Type;
  return t;
}

tKnucklePoints DesignKnuckle(const TSuspensionGeometryRecord& g, tSide side) {
  const tSidePoints s(g, side);
  return {s.Point(kKingpinS), {}, s.Point(kH), s.Point(kK)};
}

// The result points into the record, the model and `placed`, so it must not outlive them. The
// record is not const because turning a knuckle changes its jig.
tSolidAxleSteering Steering(TSuspensionGeometryRecord& g, tKinematicModel& m, bool initial,
                            std::array<tKnucklePoints, 2>& placed) {
  tSolidAxleSteering s;
  s.RackR = m.pSteeringRackR.get();
  s.RackL = m.pSteeringRackL.get();
  s.KnuckleR = &g.JigPartOne;
  s.KnuckleL = &g.JigPartTwo;
  s.KingpinR = AxleKingpinUpper(g, tSide::Right);
  s.KingpinL = AxleKingpinUpper(g, tSide::Left);
  const tCrossTieLengths lengths = CrossTieLengths(g, initial);
  s.RightLink = lengths.Right, s.LeftLink = lengths.Left, s.ThirdLink = lengths.Third;
  s.Percent = g.Propor_Tierod;
  s.AttachTierod = g.Attach_Tierod;
  s.AttachCrossTie = g.Attach_CrossTie;
  s.Design = {DesignKnuckle(g, tSide::Right), DesignKnuckle(g, tSide::Left)};
  s.UseNewSteer = ProgramOptions.UseNewSteer;
  s.Placed = &placed;
  return s;
}

// The knuckle of a side on its jig: along the kingpin (Q to P) with the arm point S as
// target, the rack's inner end telling which way the arm points.
void SetUpKnuckle(tJigPart& knuckle, bool& initialised, const TSuspensionGeometryRecord& g, tSide side) {
  const tSidePoints s(g, side);
  // A jig set up by an earlier run is released before Init starts it again; the flag, kept with
  // the record, tells whether there is one.
  if (initialised) Done(knuckle);
  Init(knuckle, side == tSide::Right ? "SolidAxle_Steer Right" : "SolidAxle_Steer Left");
  const tJigTriangle design{s.Point(kKingpinQ), s.Point(kKingpinP), s.Point(kKingpinS)};
  RotateToJig(knuckle, design, {3, 1}, 0);
  SetSpecialDirection(knuckle, s.Point(kRackT));
  AlignJigToDynamic(knuckle, design, 0);
  initialised = true;
}

// Places the part so that its local points 0, 1 and 2 come to a, b and c (a rigid
// placement: a exactly, b along its line from a, c in the plane of the three).
void PlaceOnThreePoints(t3Dpart& part, const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c) {
  struct tFrame {
    std::array<std::array<double, 3>, 3> axis;  // three unit vectors
  };
  const auto frame = [](const t3Dpoint& p0, const t3Dpoint& p1, const t3Dpoint& p2) {
    const auto unit = [](std::array<double, 3> v) {
      // Coinciding points give a zero vector here instead of a division by zero.
      const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
      if (n > 0.0) v = {v[0] / n, v[1] / n, v[2] / n};
      return v;
    };
    const auto cross = [](const std::array<double, 3>& u, const std::array<double, 3>& v) {
      return std::array<double, 3>{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    };
    // e1 runs along the first two points and e3 stands normal to the plane of the three, so their
    // cross product completes a right-handed frame. Three points on one line leave e3 without a
    // direction.
    const auto e1 = unit({p1.X - p0.X, p1.Y - p0.Y, p1.Z - p0.Z});
    const auto e3 = unit(cross(e1, {p2.X - p0.X, p2.Y - p0.Y, p2.Z - p0.Z}));
    return tFrame{{e1, cross(e3, e1), e3}};
  };
  const t3Dpoint& la = part.LocalPoints[0];
  const tFrame from = frame(la, part.LocalPoints[1], part.LocalPoints[2]);
  const tFrame to = frame(a, b, c);
  // R = sum over the frame's axes of to(k) from(k)^T.
  double R[3][3] = {};
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) R[i][j] += to.axis[k][i] * from.axis[k][j];
  constexpr double kDegrees = 180.0 / 3.14159265358979323846;
  tPartPlacement placement;
  // The signs and index pairs must match the way MovePart composes its angles. For a pure XY turn
  // of 30 degrees R[0][0] = 0.866 and R[0][1] = -0.5, which gives back 30. The hypot is never
  // negative, so XZ stays within 90 degrees either way.
  placement.AngleXY = std::atan2(-R[0][1], R[0][0]) * kDegrees;
  placement.AngleXZ = std::atan2(-R[0][2], std::hypot(R[0][0], R[0][1])) * kDegrees;
  placement.AngleYZ = std::atan2(-R[1][2], R[2][2]) * kDegrees;
  // The part turns about its local origin (no rotation point): a goes to R a + t.
  placement.X = a.X - (R[0][0] * la.X + R[0][1] * la.Y + R[0][2] * la.Z);
  placement.Y = a.Y - (R[1][0] * la.X + R[1][1] * la.Y + R[1][2] * la.Z);
  placement.Z = a.Z - (R[2][0] * la.X + R[2][1] * la.Y + R[2][2] * la.Z);
  part.MovePart(placement);
}

void PlaceKnuckleParts(TSuspensionGeometryRecord& g, tKinematicModel& m) {
  const struct {
    t3Dpart* part;
    const tJigPart& knuckle;
  } sides[] = {{m.pSolidUprightR.get(), g.JigPartOne}, {m.pSolidUprightL.get(), g.JigPartTwo}};
  for (const auto& side : sides) {
    if (!side.part) continue;
    // PlaceOnThreePoints computes its translation for a turn about the local origin, so a rotation
    // point left on the part would put it elsewhere.
    side.part->SetRotationPoint(-1);
    PlaceOnThreePoints(*side.part, MountOnDynamic(side.knuckle, kKnuckleQ), MountOnDynamic(side.knuckle, kKnuckleP),
                       MountOnDynamic(side.knuckle, kKnuckleS));
  }
}

void Evaluate(TSuspensionGeometryRecord& g, tKinematicModel& m, tSolverArray& output, bool first,
              std::array<tKnucklePoints, 2>& placed) {
  tDifferenceMatrix& solver = g.tSolverRearaxle;
  if (g.SolidAxle_Steer) {
    EvalSolidAxleSteer(solver.Values, output, AxleParts(g, m), AxleTerms(g), Steering(g, m, first, placed), first);
  } else {
    EvalRearaxle(solver.Values, output, AxleParts(g, m), AxleTerms(g), first);
  }
}

// One solution of the axle from the solver's values and the parts as they stand; true
// when it failed or met a notice.
bool Attempt(TSuspensionGeometryRecord& g, tKinematicModel& model, bool listing) {
  tDifferenceMatrix& solver = g.tSolverRearaxle;
  // Starting from the design gives each arm a valid point to keep if its first turn yields
  // nothing.
  std::array<tKnucklePoints, 2> placed = {DesignKnuckle(g, tSide::Right), DesignKnuckle(g, tSide::Left)};
  solver.ClearHistory();
  solver.Reset();
  do {
    solver.Process();
    Evaluate(g, model, solver.Results, false, placed);
    if (listing && solver.IterationCount >= 1) g.tListProcess.push_back(SolverStepRow(solver));
  } while (!solver.Completion());
  if (g.SolidAxle_Steer) PlaceKnuckleParts(g, model);
  // Notices count as failure even when the solver converged. Those met while the goals were set
  // are included as well, as long as StartPosition has not cleared them.
  return solver.Failed() || !SolutionIsNumber(solver) || !RearAxleNotices.Met().empty();
}

// Whether the Watt's bar (when the axle has one) stands at its design place, where a
// search that starts from it is the position's alone.
bool BarAtDesign(const tKinematicModel& m) {
  if (!m.pWatts || !m.pWattsX) return true;
  const t3Dpart &bar = *m.pWatts, &design = *m.pWattsX;
  for (const int n : {2, 3}) {
    t3Dpoint now, home;
    bar.GetPointLocation3(n, now);
    design.GetPointLocation3(n, home);
    // The comparison is exact on purpose of the caller's choice: a bar off by the last digit
    // counts as moved, as does a coordinate that is not a number, and both lead to the attempt
    // that can be repeated.
    if (now.X != home.X || now.Y != home.Y || now.Z != home.Z) return false;
  }
  return true;
}

// Says nothing: an attempt that may be made again shows nothing of its own. Questions
// still reach the user.
class tQuietAttempt : public platform::MessageHandler {
public:
  // The handler in force is captured at construction, so the object must exist before it is routed
  // in; otherwise Ask would pass questions to itself.
  tQuietAttempt() : passOn_(platform::CurrentMessageHandler()) {}
  void Show(platform::MessageKind, const std::string&) override {}
  platform::Answer Ask(const std::string& text, platform::Buttons buttons, platform::Answer safeAnswer) override {
    return passOn_.Ask(text, buttons, safeAnswer);
  }

private:
  platform::MessageHandler& passOn_;
};

std::string WattsPassText(const tAxlePass& pass) {
  return "  BigLoop=" + std::to_string(pass.BigLoop) + "  Iter=" + std::to_string(pass.Pass);
}

}  // namespace

// The lengths come from design points, so the goal call and the trials work with the same ones;
// `initial` only alters the notice's wording. Third is assigned only for codes 3 and 4, where a
// point on the cross tie is held.
tCrossTieLengths CrossTieLengths(const TSuspensionGeometryRecord& g, bool initial) {
  const tSidePoints right(g, tSide::Right), left(g, tSide::Left);
  const t3Dpoint R = right.Point(kKingpinS), L = left.Point(kKingpinS);
  const double rightTie = Distance(right.Point(kRackT), R), leftTie = Distance(left.Point(kRackT), L);
  const double cross = Distance(R, L);
  const double p = g.Propor_Tierod;
  tCrossTieLengths lengths;
  switch (g.Attach_CrossTie) {
    case 0: lengths.Right = rightTie, lengths.Left = leftTie; break;
    case 1: lengths.Right = rightTie, lengths.Left = cross; break;
    case 2: lengths.Right = cross, lengths.Left = leftTie; break;
    case 3:
      lengths.Right = rightTie, lengths.Left = cross;
      // The point is measured from the follower towards the driven arm: with L at Y = -20, R at Y
      // = 20 and p = 25 it lies at -10, the same point tKnuckles::Place forms with its weights.
      lengths.Third = Distance(right.Point(kRackT), PercentOfTheWay(L, R, p));
      break;
    case 4:
      lengths.Right = cross, lengths.Left = leftTie;
      lengths.Third = Distance(left.Point(kRackT), PercentOfTheWay(R, L, p));
      break;
    default:
      RearAxleNotices.Meet(tRearAxleNotice::CrossTieUndefined, [&] {
        return platform::Lines({"O_RivUze  Attach_CrossTie = " + std::to_string(g.Attach_CrossTie) +
                                    " is not defined.",
                                std::string("SolidAxleSteer calculate Tierod_Right ") +
                                    (initial ? "(initial)" : "(dynamic)")});
      });
      break;
  }
  return lengths;
}

void SetRearAxleGoals(TSuspensionGeometryRecord& Geo, tKinematicModel& model) {
  auto& g = Geo;
  // This must precede the goal evaluation, whose notices then remain for the first position's
  // problem list.
  RearAxleNotices.Reset();
  if (g.MemberUse.Watts) InitialWattsLocation(g);
  tDifferenceMatrix& solver = g.tSolverRearaxle;
  solver.ClearListing();
  std::array<tKnucklePoints, 2> placed = {DesignKnuckle(g, tSide::Right), DesignKnuckle(g, tSide::Left)};
  if (g.SolidAxle_Steer) {
    SetUpKnuckle(g.JigPartOne, g.Have_JigPartOne, g, tSide::Right);
    SetUpKnuckle(g.JigPartTwo, g.Have_JigPartTwo, g, tSide::Left);
  }
  // The jigs have to be set up by now, because a steered evaluation turns the knuckles on them.
  // The goals hold the design measures, in the slots the trials will fill.
  Evaluate(g, model, solver.Goals, true, placed);
  if (g.WattsPivot_Type && ProgramOptions.WattsCalculationSwitch)
    platform::ShowMessage(platform::Lines(
        {"O_RivUze  EvalRearAxle WattsPivot  Point0000", "pGoal^[num2]=" + RealToText10(solver.Goals[2])}));
}

bool SolveRearAxle(TSuspensionGeometryRecord& Geo, tKinematicModel& model, const tAxlePass& pass, bool listing,
                   tProblemLog& log) {
  auto& g = Geo;
  tDifferenceMatrix& solver = g.tSolverRearaxle;
  const bool diagnostics = ProgramOptions.WattsCalculationSwitch;
  if (listing) {
    g.tListProcess.emplace_back();
    g.tListProcess.push_back("Rear Axle:");
    g.tListProcess.push_back("Solution with Ride Height = " + FixedPointText(pass.Ride, 6, 3) + "  Roll angle " +
                             FixedPointText(g.Current_Roll, 6, 3));
    g.tListProcess.push_back(
        "Iter      X=Fore           Y=Width          Z-Height         XY-Steer         XZ-Caster        YZ-Camber   "
        "     Twist       RMS-Error");
  }
  if (diagnostics) platform::ShowMessage("O_RivUze  about to EvalRearAxle  point1111" + WattsPassText(pass));
  if (BarAtDesign(model)) {
    Attempt(g, model, listing);
  } else {
    // The Watt's bar is searched for from where the position before left it, and from
    // there the search may run where the axle cannot go. What that attempt meets is its
    // own: it is made quietly, and where it fails the position is solved again with the
    // bar at its design place, where every position is solved from in the end.
    const tRearAxleNotices before = RearAxleNotices;
    const std::size_t rows = g.tListProcess.size();
    const std::array<double, tDifferenceMatrixFields::MaxVariables> start = solver.Values;
    bool failed = false;
    {
      tQuietAttempt quiet;
      // The route lasts only for this block, so a repeated solution speaks through the usual
      // handler again. A quiet attempt that succeeds has hidden no notice, since any notice makes
      // Attempt return true.
      const platform::ScopedMessageRoute route(quiet);
      failed = Attempt(g, model, listing);
    }
    if (failed) {
      RearAxleNotices = before;
      g.tListProcess.resize(rows);
      // Both pointers are set here, as BarAtDesign returns true when either is missing. The bar
      // and the solver's values go back together, so the second search takes nothing from where
      // the first one ended.
      model.pWatts->ChangeLocalPoints(*model.pWattsX);
      solver.Values = start;
      // The result is not needed: the solver and the notices hold this attempt's outcome and are
      // read below.
      Attempt(g, model, listing);
    }
  }
  if (diagnostics)
    platform::ShowMessage("O_RivUze  finished EvalRearAxle  point4444" + WattsPassText(pass) +
                          "  Accuracy=" + GeneralRealText(solver.MaximumError(), 15));

  bool problem = false;
  if (solver.Failed() || !SolutionIsNumber(solver)) {
    // A solution that is not a number is reported as such, even if the solver has a message of its
    // own.
    log.AddProblem("tSolverRearaxle " + (SolutionIsNumber(solver) ? solver.ResultMessage()
                                                                  : std::string("the solution is not a number")));
    problem = true;
  } else {
    log.AddSuccess("tSolverRearaxle success accuracy is ", solver.MaximumError());
  }
  // A converged solution can log its accuracy as a success and still return true here, for
  // instance when a hub ended on the wrong side.
  for (const std::string& line : RearAxleNotices.Met()) log.AddProblem(line), problem = true;
  // Clearing comes after the list was logged and leaves the shown marks alone, so the next
  // position lists its own conditions without showing their messages again.
  RearAxleNotices.StartPosition();
  return problem;
}
