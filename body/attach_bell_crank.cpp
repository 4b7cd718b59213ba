#include "body/attach_bell_crank.h"

#include <cmath>

#include "body/attach_rotate.h"
#include "body/attach_solve_loop.h"
#include "body/crank_orientation.h"
#include "body/plane_reflection.h"
#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "geometry/display_options.h"
#include "platform/messages.h"

using namespace attach_points;

namespace {

constexpr double kPointAccuracy = 5.0E-10;
constexpr double kPlacedTolerance = 0.001;
constexpr std::size_t kMessageLength = 255;
// A target this close to the pivot axis has no circle to be reached on.
constexpr double kTargetOnAxis = 1e-9;

// The three points both methods start from: the axis points and the rod's far end.
struct tCrankGoal {
  t3Dpoint P1, P2, T;
};

tCrankGoal ReadGoal(const tPivotAxis& Axis, const tPartPoint& Target) {
  return {PointOf(Axis.Part, Axis.N1), PointOf(Axis.Part, Axis.N2), PointOf(Target.Part, Target.N)};
}

// Whether the rod can reach the target from the circle that the rod end describes
// about the axis; a rod that cannot is reported and the solve goes on. The target need
// not lie in the circle's plane: the rod first spans the target's offset along the
// axis, and only what is left of it reaches across in the plane.
void CheckReach(const tCrankGoal& goal, const tCrankLengths& lengths, const std::string& crankName) {
  const double w = Distance(goal.P1, goal.P2);
  double R = lengths.Lng1;
  t3Dpoint C = goal.P1;  // the circle's centre on the axis
  if (w > 0.0) {
    const double p = (lengths.Lng1 * lengths.Lng1 - lengths.Lng2 * lengths.Lng2 + w * w) / (2.0 * w);
    // A rod end on the axis may round below zero: it turns on a circle of radius 0.
    R = std::sqrt(std::max(lengths.Lng1 * lengths.Lng1 - p * p, 0.0));
    C = ((w - p) / w) * goal.P1 + (p / w) * goal.P2;
  }
  t3Dpoint foot;
  const double d = ProjectPointOnLine(goal.P1, goal.P2, goal.T, foot);
  if (!(d > kTargetOnAxis)) return;
  const double axial = Distance(foot, C);
  const double inPlane2 = lengths.Lng3 * lengths.Lng3 - axial * axial;
  const double a = (R * R - inPlane2 + d * d) / (-2.0 * d);
  const double h2 = R * R - a * a;
  if (h2 < 0.0) {
    platform::ShowMessage(
        platform::Lines({"Bell Crank can not work:" + crankName, "Quadratic Root is negative " + RealToText10(h2),
                         "O_3body  AttachBellCrankrevised"}));
  }
}

std::string Fields10(const t3Dpoint& p) {
  return RealToText10(p.X) + " " + RealToText10(p.Y) + " " + RealToText10(p.Z);
}

// The placed crank must have its axis on the axis points and its rod end the rod's
// length from the target (nearer is accepted).
void VerifyPlacedCrank(const t3Dpart& crank, const tCrankGoal& goal, double Lng3) {
  const t3Dpoint p = PointOf(crank, 0), q = PointOf(crank, 1), m = PointOf(crank, 2);
  const double e0 = Distance(goal.P1, p), e1 = Distance(goal.P2, q), e2 = Distance(goal.T, m) - Lng3;
  // Written so that a value that is not a number is reported too.
  if (e0 <= kPlacedTolerance && e1 <= kPlacedTolerance && e2 <= kPlacedTolerance) return;
  const std::string text = platform::Lines(
      {"There is a problem solving for the Swaybar (Anti-Roll bar) or Bell Crank.",
       "The part can not physically reach the suspension.", "Camber, Toe, Instant Center and Roll Center are OK.",
       "O_3body  ARBrevised " + crank.GetPartName(), "P=" + Fields10(p), "Q=" + Fields10(q), "M=" + Fields10(m),
       "Err" + RealToText15(e0) + " " + RealToText15(e1) + " " + RealToText15(e2)});
  platform::ShowMessage(text.substr(0, kMessageLength));
}

// The solver's message when its last run failed; the problem flag.
bool FinishSolve(const tDifferenceMatrix& solver, std::string& IdentifyProblem) {
  if (!solver.Failed()) return false;
  IdentifyProblem = solver.ResultMessage();
  return true;
}

}  // namespace

double ProjectPointOnLine(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& Q, t3Dpoint& F) {
  const t3Dpoint D = A - B;
  const double squared = Dot(D, D);
  const double u = 2.0 * squared <= 0.001 ? 0.5 : Dot(Q - B, D) / squared;
  F = u * A + (1.0 - u) * B;
  return Distance(F, Q);
}

bool AttachBellCrank(const tPivotAxis& Axis, const tPartPoint& Target, t3Dpart& pCrank, const tCrankLengths& Lengths,
                     std::string_view Name, std::string& IdentifyProblem) {
  if (DisplayOptions.SystemAttachRotate)
    return AttachBellCrankrevised(Axis, Target, pCrank, Lengths, Name, IdentifyProblem);

  const std::string incoming = std::move(IdentifyProblem);
  IdentifyProblem.clear();
  const tCrankGoal goal = ReadGoal(Axis, Target);
  const t3Dpoint start = PointOf(pCrank, 2);

  // The rod end at its three distances from the axis points and the target.
  tDifferenceMatrix solver;
  solver.Init(3, true, kPointAccuracy, false, "Bell Crank Rotation #1 " + std::string(Name));
  const double values[3] = {start.X, start.Y, start.Z};
  const double goals[3] = {Lengths.Lng1 * Lengths.Lng1, Lengths.Lng2 * Lengths.Lng2, Lengths.Lng3 * Lengths.Lng3};
  for (int i = 0; i < 3; ++i) {
    solver.Values[i] = values[i];
    solver.Goals[i] = goals[i];
    solver.StepSizes[i] = kFirstSolverStep;
  }
  const tSolveLoopCount count = RunSolveLoop(solver, true, [&goal](const auto& v, auto& r) {
    const t3Dpoint m{v[0], v[1], v[2], 0};
    r[0] = Dot(m - goal.P1, m - goal.P1);
    r[1] = Dot(m - goal.P2, m - goal.P2);
    r[2] = Dot(m - goal.T, m - goal.T);
  });
  ShowRepeatedSolverLoop(count, solver);
  const t3Dpoint solution{solver.Values[0], solver.Values[1], solver.Values[2], 0};
  ReflectPointAboutPlane({goal.P1, goal.P2, goal.T}, {start, Lengths.Lng1, Lengths.Lng2, Lengths.Lng3}, solution,
                         incoming);

  t3Dpart dummy;
  dummy.Init("Dummy", -1, 1);
  dummy.DefineLocalPoint(0, solution.X, solution.Y, solution.Z);
  IdentifyProblem = "O_3body  AttachBellCrank: " + incoming;
  for (int call = 0; call < 2; ++call) {
    if (AttachRotatePart(Axis, {dummy, 0, -1, Target.ID, -1, 0.0}, pCrank, IdentifyProblem)) {
      platform::ShowMessage(platform::Lines({"ERROR:  AttachBellCrank has problem in AttachRotatePart",
                                             "Very possibly due to picking the wrong solution to a two-solution result",
                                             "O_3body  AttachBellCrank (with O_Solver) calls AttachRotatePart"}));
    }
  }
  dummy.Done();
  const bool problem = FinishSolve(solver, IdentifyProblem);
  solver.Done();
  return problem;
}

bool AttachBellCrankrevised(const tPivotAxis& Axis, const tPartPoint& Target, t3Dpart& pCrank,
                            const tCrankLengths& Lengths, std::string_view Name, std::string& IdentifyProblem) {
  IdentifyProblem.clear();
  const tCrankGoal goal = ReadGoal(Axis, Target);
  const tCrankHome home = PlaceCrankAtHome(pCrank);
  CheckReach(goal, Lengths, pCrank.GetPartName());

  // The crank's axis, by its largest component, keeps the two others of the second
  // axis point; the rod end keeps the rod's length from the target.
  const t3Dpoint axis = home.C0 - home.C1;
  int major = 1;
  if (std::fabs(axis.Y) > std::fabs(Coord(axis, major))) major = 2;
  if (std::fabs(axis.Z) > std::fabs(Coord(axis, major))) major = 3;
  const int first = major == 1 ? 2 : 1, second = major == 3 ? 2 : 3;

  t3Dpart dummy;
  DefineCrankDummy(dummy, home);
  tDifferenceMatrix solver;
  InitCrankSolver(solver, Name, Lengths.Lng3);
  RunSolveLoop(solver, false, [&](const auto& v, auto& r) {
    t3Dpoint D1, D2;
    TurnCrankDummy(dummy, {v[0], v[1], v[2]}, D1, D2);
    const t3Dpoint axisMiss = goal.P2 - (goal.P1 + D1);
    r[0] = Coord(axisMiss, first);
    r[1] = Coord(axisMiss, second);
    r[2] = Distance(goal.T, goal.P1 + D2);
  });
  PlaceCrankOnAxis(pCrank, SolvedAngles(solver), goal.P1);
  VerifyPlacedCrank(pCrank, goal, Lengths.Lng3);

  dummy.Done();
  const bool problem = FinishSolve(solver, IdentifyProblem);
  if (DisplayOptions.ShowBellCrankSolver) solver.ShowSolverAnalysis();
  solver.Done();
  return problem;
}
