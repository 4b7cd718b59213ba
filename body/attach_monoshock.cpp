#include "body/attach_monoshock.h"

#include <cmath>

#include "body/attach_rotate.h"
#include "body/attach_solve_loop.h"
#include "body/plane_reflection.h"
#include "body/rigid_part.h"
#include "core/formatting.h"
#include "platform/messages.h"

using namespace attach_points;

namespace {

constexpr double kAccuracy = 5.0E-10;
// How far a placed rod end may lie from its rod's length, as for the bell crank.
constexpr double kRodTolerance = 0.001;

std::string RotateProblemText(const char* caller) {
  return platform::Lines({"ERROR:  AttachMonoshock has problem in AttachRotatePart",
                          "Very possibly due to picking the wrong solution to a two-solution result",
                          std::string("O_3body  ") + caller + " (with O_Solver) calls AttachRotatePart"});
}

// The left rod end of the rocker turned about its slid axis until its right rod end
// lies at M. The rocker is rigid: the left end keeps its height along the axis and its
// place across it relative to the right end's direction from the axis, as it has where
// the rocker stands. Only the axis point A and its direction enter: a slide along the
// axis moves A alone.
class tLeftRodEnd {
public:
  tLeftRodEnd(const t3Dpart& rocker, const t3Dpoint& P1, const t3Dpoint& P2) {
    const t3Dpoint c0 = PointOf(rocker, 0), c2 = PointOf(rocker, 2), c3 = PointOf(rocker, 3);
    const t3Dpoint own = Unit(PointOf(rocker, 1) - c0);
    axis_ = Unit(P2 - P1);
    frozen_ = c3 - c2;
    const t3Dpoint right = Across(c2 - c0, own), left = c3 - c0;
    const double radius = Length(right);
    rigid_ = radius > kOnAxis && IsFinitePoint(own) && IsFinitePoint(axis_);
    if (!rigid_) return;
    const t3Dpoint toward = (1.0 / radius) * right, beside = Cross(own, toward);
    along_ = Dot(left, own);
    toward_ = Dot(left, toward);
    beside_ = Dot(left, beside);
  }
  t3Dpoint At(const t3Dpoint& A, const t3Dpoint& M) const {
    const t3Dpoint radial = Across(M - A, axis_);
    const double radius = Length(radial);
    // A rod end with no direction from the axis (the solver's trials may pass one) keeps
    // the rocker's offset between its ends.
    if (!rigid_ || !(radius > kOnAxis)) return M + frozen_;
    const t3Dpoint toward = (1.0 / radius) * radial;
    return A + along_ * axis_ + toward_ * toward + beside_ * Cross(axis_, toward);
  }

private:
  static constexpr double kOnAxis = 1e-9;
  static t3Dpoint Unit(const t3Dpoint& v) { return (1.0 / Length(v)) * v; }
  static t3Dpoint Across(const t3Dpoint& v, const t3Dpoint& unit) { return v - Dot(v, unit) * unit; }
  static t3Dpoint Cross(const t3Dpoint& a, const t3Dpoint& b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X, 0};
  }
  t3Dpoint axis_, frozen_;
  bool rigid_ = false;
  double along_ = 0.0, toward_ = 0.0, beside_ = 0.0;
};

// One pass: solve the right rod end M and the slide s with the left rod end carried
// rigidly, then turn the rocker onto them. True when the solver's last run failed;
// IdentifyProblem then holds its message.
bool MonoshockPass(const tPivotAxis& Axis, const tPartPoint& TargetR, const tPartPoint& TargetL, t3Dpart& pMono,
                   const tMonoshockLengths& Lengths, const std::string& incoming, std::string& IdentifyProblem) {
  const t3Dpoint P1 = PointOf(Axis.Part, Axis.N1), P2 = PointOf(Axis.Part, Axis.N2);
  const t3Dpoint TR = PointOf(TargetR.Part, TargetR.N), TL = PointOf(TargetL.Part, TargetL.N);
  const t3Dpoint start = PointOf(pMono, 2);
  const tLeftRodEnd leftEnd(pMono, P1, P2);
  const t3Dpoint along = P1 - P2;

  tDifferenceMatrix solver;
  solver.Init(4, true, kAccuracy, false, "Monoshock Movement");
  const double values[4] = {start.X, start.Y, start.Z, 0.0};
  const double goals[4] = {Lengths.Lng1 * Lengths.Lng1, Lengths.Lng2 * Lengths.Lng2, Lengths.Lng3 * Lengths.Lng3,
                           Lengths.Lng4 * Lengths.Lng4};
  for (int i = 0; i < 4; ++i) {
    solver.Values[i] = values[i];
    solver.Goals[i] = goals[i];
    solver.StepSizes[i] = kFirstSolverStep;
  }
  t3Dpoint slide;  // of the last evaluation
  const tSolveLoopCount count = RunSolveLoop(solver, true, [&](const auto& v, auto& r) {
    const t3Dpoint m{v[0], v[1], v[2], 0};
    slide = v[3] * along;
    const t3Dpoint a = P1 + slide - m, b = P2 + slide - m, right = TR - m, left = TL - leftEnd.At(P1 + slide, m);
    r[0] = Dot(a, a);
    r[1] = Dot(b, b);
    r[2] = Dot(right, right);
    r[3] = Dot(left, left);
  });
  ShowRepeatedSolverLoop(count, solver);
  const t3Dpoint M{solver.Values[0], solver.Values[1], solver.Values[2], 0};
  ReflectPointAboutPlane({P1, P2, TR}, {start, Lengths.Lng1, Lengths.Lng2, Lengths.Lng3}, M, incoming);

  t3Dpart dummy, slider;
  dummy.Init("Dummy", -1, 1);
  dummy.DefineLocalPoint(0, M.X, M.Y, M.Z);
  slider.Init("Slider", -1, 1);
  const t3Dpoint s0 = P1 + slide, s1 = P2 + slide;
  slider.DefineLocalPoint(0, s0.X, s0.Y, s0.Z);
  slider.DefineLocalPoint(1, s1.X, s1.Y, s1.Z);
  IdentifyProblem = "O_3body  AttachMonoshock: " + incoming;
  const tPivotAxis slid{slider, 0, 1, Axis.ID1, Axis.ID2};
  const tRotateTarget rodEnd{dummy, 0, -1, TargetR.ID, -1, 0.0};
  for (const char* caller : {"AttachBellCrank", "AttachMonoshock"})
    if (AttachRotatePart(slid, rodEnd, pMono, IdentifyProblem)) platform::ShowMessage(RotateProblemText(caller));
  dummy.Done();
  slider.Done();
  const bool failed = solver.Failed();
  if (failed) IdentifyProblem = solver.ResultMessage();
  solver.Done();
  return failed;
}

}  // namespace

bool AttachMonoshock(const tPivotAxis& Axis, const tPartPoint& TargetR, const tPartPoint& TargetL, t3Dpart& pMono,
                     const tMonoshockLengths& Lengths, std::string& IdentifyProblem) {
  const std::string incoming = std::move(IdentifyProblem);
  IdentifyProblem.clear();
  bool problem = false;
  std::string failure;
  for (int pass = 0; pass < 2; ++pass) {
    if (MonoshockPass(Axis, TargetR, TargetL, pMono, Lengths, incoming, IdentifyProblem)) {
      problem = true;
      failure = IdentifyProblem;
    }
  }
  // A first pass that failed keeps its message when the second pass leaves none.
  if (problem && IdentifyProblem.empty()) IdentifyProblem = failure;
  // Both rods must meet their lengths where the rocker was placed: a miss is a problem
  // even when the solver said it converged.
  const double missR = Distance(PointOf(pMono, 2), PointOf(TargetR.Part, TargetR.N)) - Lengths.Lng3;
  const double missL = Distance(PointOf(pMono, 3), PointOf(TargetL.Part, TargetL.N)) - Lengths.Lng4;
  if (!(std::fabs(missR) <= kRodTolerance && std::fabs(missL) <= kRodTolerance)) {
    if (!problem) IdentifyProblem = "Monoshock rods miss by" + RealToText10(missR) + RealToText10(missL);
    problem = true;
  }
  return problem;
}

void AttachThirdSpring(const tPartPoint& Origin, const tPartPoint& Base, const tPartPoint& Target, t3Dpart& pSpring) {
  Origin.Part.VerifyPointID(Origin.N, Origin.ID, "AttachThirdSpring Origin");
  Base.Part.VerifyPointID(Base.N, Base.ID, "AttachThirdSpring Base");
  Target.Part.VerifyPointID(Target.N, Target.ID, "AttachThirdSpring Target");
  const t3Dpoint origin = PointOf(Origin.Part, Origin.N), base = PointOf(Base.Part, Base.N);
  const t3Dpoint target = PointOf(Target.Part, Target.N);
  pSpring.ChangeLocalPoint(0, origin.X, origin.Y, origin.Z);
  pSpring.ChangeLocalPoint(1, target.X, target.Y, target.Z);
  pSpring.ChangeLocalPoint(2, base.X, base.Y, base.Z);
}
