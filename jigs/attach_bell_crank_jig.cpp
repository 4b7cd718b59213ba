/*
 * Mounts a bell crank on its moved axis with its rod end at a given length from a target point.
 * First a jig part turned about the axis finds the rod end M; then a solver turns a dummy crank
 * until its second axis point and rod end meet P2 and M, and the angles found place the real
 * crank. The placed points are compared with the wanted ones and a miss is shown to the user. The
 * function returns true when there was a problem, not on success.
 */
#include "jigs/attach_bell_crank_jig.h"

#include <cmath>

#include "body/attach_solve_loop.h"
#include "body/crank_orientation.h"
#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_dynamic.h"
#include "jigs/jig_part_rotations.h"
#include "platform/messages.h"

using namespace attach_points;

namespace {

constexpr double kPlacedTolerance = 0.001;
// The jig part found no rod end at the rod's length.
constexpr int kNoRodEnd = 16;

std::string V10(const t3Dpoint& p) { return VectorToText10(p); }
std::string V10(const tGeoPoint& p) { return VectorToText10(p); }
t3Dpoint Local(const t3Dpart& part, int n) { return part.LocalPoints[static_cast<std::size_t>(n)]; }

bool ValidAxis(int axis) { return axis >= 1 && axis <= 3; }

// The evaluation of the crank's angles: its axis through the second axis point (the two
// components across the major axis) and its rod end on M along the axis that is
// neither major nor minor. Axes that make no pair are reported and leave results alone.
void EvaluateOnJig(const tJigAxes& axes, std::string_view name, const t3Dpoint& axisMiss, const t3Dpoint& rodMiss,
                   std::array<double, tDifferenceMatrix::MaxVariables>& r) {
  const auto report = [&](const char* head) {
    platform::ShowMessage(platform::Lines({head + std::string(name), "MajorAxis " + std::to_string(axes.Major),
                                           "MinorAxis " + std::to_string(axes.Minor),
                                           "O_3body AttachBellCrankJig EvalXYZ3 Solver ERROR"}));
  };
  if (!ValidAxis(axes.Major)) {
    report("ERROR AttachBellCrankJig Solver: EvalXYZ3 ");
    return;
  }
  // Major 1 gives components 2 and 3, major 2 gives 1 and 3, major 3 gives 1 and 2. The component
  // along the major axis is left out because turning keeps the length of the crank's axis, so two
  // components settle its direction.
  const int first = axes.Major == 1 ? 2 : 1, second = axes.Major == 3 ? 2 : 3;
  r[0] = Coord(axisMiss, first);
  r[1] = Coord(axisMiss, second);
  // r[0] and r[1] are already set here, so a bad minor axis leaves only r[2] at its earlier value.
  if (!ValidAxis(axes.Minor) || axes.Minor == axes.Major) {
    report("ERROR AttachBellCrankJig Solver ");
    return;
  }
  // The three axis numbers add up to 6, so major 1 and minor 3 leave 2. This holds only for two
  // different axes: 1 and 1 would give 4, which is no axis.
  r[2] = Coord(rodMiss, 6 - axes.Major - axes.Minor);
}

// Each component is tested alone, so points up to about 0.0017 apart (0.001 times the root of 3)
// can still pass. A NaN fails the comparison and counts as a miss.
bool WithinEveryComponent(const t3Dpoint& a, const t3Dpoint& b) {
  return std::fabs(a.X - b.X) <= kPlacedTolerance && std::fabs(a.Y - b.Y) <= kPlacedTolerance &&
         std::fabs(a.Z - b.Z) <= kPlacedTolerance;
}

struct tJigCrankSolve {
  t3Dpoint P1, P2, T, M;
  tJigDualSolution Dual;
  tJigDualSolve Details;
  int ErrorCrank = 0;
};

// The report of a placed crank that misses its points, and on request the jig part's
// side tests of the four candidates.
void ReportMiss(tJigPart& jig, const tJigCrankSolve& s, const t3Dpart& crank, const t3Dpart& dummy,
                const tCrankAngles& angles, const t3Dpoint& Reference, std::string_view Name) {
  const std::string head = "Verify Solution in AttachBellCrankJig  " + std::string(Name);
  platform::ShowMessage(platform::Lines({head,
                                         "DummyP Jig" + V10(Local(dummy, 0)),
                                         "AttachDyn " + V10(s.P1),
                                         "AttachTest" + V10(PointOf(crank, 0)),
                                         "PointP    " + V10(PointOf(dummy, 0)),
                                         "DummyQ Jig" + V10(Local(dummy, 1)),
                                         "DirectDyn " + V10(s.P2),
                                         "DirectTest" + V10(PointOf(crank, 1)),
                                         "PointQ    " + V10(PointOf(dummy, 1)),
                                         "DummyM Jig" + V10(Local(dummy, 2)),
                                         "TargetDyn " + V10(s.M),
                                         "TargetTest" + V10(PointOf(crank, 2)),
                                         "PointM    " + V10(PointOf(dummy, 2)),
                                         "pValue^[num0]" + RealToText10(angles[0]),
                                         "pValue^[num1]" + RealToText10(angles[1]),
                                         "pValue^[num2]" + RealToText10(angles[2]),
                                         "DualSolve " + V10(s.Dual.AltBodyB),
                                         "Refer_Static" + V10(Reference),
                                         "Refer_Dyn   " + V10(s.T),
                                         "ErrorCrank  " + std::to_string(s.ErrorCrank)}));
  // The side tests after a Yes run on the jig part, so the caller must not end it with Done before
  // this report.
  if (!platform::AskYesNo("Do you want to Debug the GetDirection function?")) return;
  const tJigDualSolve& d = s.Details;
  platform::ShowMessage(platform::Lines(
      {head, d.PickText, "SolveBposBody" + V10(d.BodyPlusJ), "SolveBnegBody" + V10(d.BodyMinusJ),
       "Solve3posBody" + V10(d.BodyPlusK), "Solve3negBody" + V10(d.BodyMinusK), "SolveReferenceJig " + V10(d.JigRefer),
       "SolveDualDecision " + std::to_string(d.PickCode), "SolveDebugString1 " + d.Text1,
       "SolveDebugString2 " + d.Text3, "ValidDual " + BooleanToTRUEfalse(d.Solved)}));
  const struct {
    const tGeoPoint& candidate;
    const char* label;
  } candidates[] = {{d.BodyPlusJ, "Bpos"}, {d.BodyMinusJ, "Bneg"}, {d.BodyPlusK, "3pos"}, {d.BodyMinusK, "3neg"}};
  for (const auto& c : candidates)
    GetDirectionChecked(jig, s.T, {c.candidate.X, c.candidate.Y, c.candidate.Z, 0}, c.label);
}

}  // namespace

bool AttachBellCrankJig(const tPivotAxis& Axis, const tPartPoint& Target, t3Dpart& pCrank, double Lng3,
                        const t3Dpoint& Reference, std::string_view Name, t3Dpoint& RodEnd,
                        std::string& IdentifyProblem) {
  IdentifyProblem.clear();
  tJigCrankSolve s;
  s.P1 = PointOf(Axis.Part, Axis.N1);
  s.P2 = PointOf(Axis.Part, Axis.N2);
  s.T = PointOf(Target.Part, Target.N);
  const tCrankHome home = PlaceCrankAtHome(pCrank);

  // The rod end: the crank turned on its jig about its axis, on the moved body.
  tJigPart jig;
  Init(jig, "ABC_Jig: " + std::string(Name));
  RotateToJig(jig, {home.C0, home.C1, home.C2});
  const tJigAxes axes = GetAxisNumbers(jig);
  SetSpecialDirection(jig, Reference);
  // The rod end is not known yet, so a zero point stands in its place; the jig is aligned again
  // with all three points once M is found.
  AlignBaseToDynamic(jig, {s.P1, s.P2, t3Dpoint{}});
  s.Dual = RotateJigToPointDual(jig, s.T, tJigBody::Moved, Lng3, tJigShow::Show);
  s.Details = GetDualSolveDetails(jig);
  if (!s.Dual.Success) s.ErrorCrank = kNoRodEnd;
  // M is taken, and handed out as RodEnd, whether or not the dual solve succeeded, so the caller
  // must look at the return value before using it.
  s.M = s.Dual.BodyB;
  AlignJigToDynamic(jig, {s.P1, s.P2, s.M}, s.ErrorCrank);
  RodEnd = s.M;

  // The crank's orientation that puts its axis on the axis points and its rod end on M.
  t3Dpart dummy;
  DefineCrankDummy(dummy, home);
  tDifferenceMatrix solver;
  InitCrankSolver(solver, Name, 0.0);
  // D1 and D2 are measured from P1, so adding P1 puts the dummy's second axis point and rod end on
  // the moved body before the misses are taken.
  RunSolveLoop(solver, false, [&](const auto& v, auto& r) {
    t3Dpoint D1, D2;
    TurnCrankDummy(dummy, {v[0], v[1], v[2]}, D1, D2);
    EvaluateOnJig(axes, Name, s.P2 - (s.P1 + D1), s.M - (s.P1 + D2), r);
  });
  const tCrankAngles angles = SolvedAngles(solver);
  // The crank is placed with the angles the solver ended on, converged or not.
  PlaceCrankOnAxis(pCrank, angles, s.P1);
  if (!WithinEveryComponent(s.P1, PointOf(pCrank, 0)) || !WithinEveryComponent(s.P2, PointOf(pCrank, 1)) ||
      !WithinEveryComponent(s.M, PointOf(pCrank, 2)))
    ReportMiss(jig, s, pCrank, dummy, angles, Reference, Name);

  dummy.Done();
  Done(jig);
  // A rod end that was not found makes the result true but leaves IdentifyProblem empty; the text
  // is filled only when the solver failed, and is read before the solver's Done.
  bool problem = s.ErrorCrank > 0;
  if (solver.Failed()) {
    problem = true;
    IdentifyProblem = solver.ResultMessage();
  }
  solver.Done();
  return problem;
}
