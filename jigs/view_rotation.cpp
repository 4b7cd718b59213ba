#include "jigs/view_rotation.h"

#include <cmath>
#include <numbers>

#include "core/difference_matrix.h"
#include "core/formatting.h"
#include "core/goal_solve.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

}  // namespace

t3Dpoint ViewRotatePoint(const t3Dpoint& p, const t3Dpoint& o, const tRotationAngles& a) {
  const double dx = o.X - p.X, dy = p.Y - o.Y, dz = p.Z - o.Z;
  const double cs = std::cos(a.Spin / kDegrees), ss = std::sin(a.Spin / kDegrees);
  const double cr = std::cos(a.Rotation / kDegrees), sr = std::sin(a.Rotation / kDegrees);
  const double ce = std::cos(a.Elevation / kDegrees), se = std::sin(a.Elevation / kDegrees);
  const double y1 = dy * cs - dz * ss, z1 = dz * cs + dy * ss;
  const double x2 = dx * cr - y1 * sr, y2 = y1 * cr + dx * sr;
  const double x3 = x2 * ce - z1 * se, z3 = z1 * ce + x2 * se;
  t3Dpoint result;
  result.X = x3;
  result.Y = y2;
  result.Z = z3;
  return result;
}

tRotationSolution SolverRotation(const t3Dpoint& p1, const t3Dpoint& p2, const t3Dpoint& p3,
                                 const tRotationAngles& estimates, const t3Dpoint& origin, const double (&goals)[3],
                                 double accuracy) {
  tDifferenceMatrix solver;
  solver.Init(3, true, accuracy, false, "Coords Rotation");
  solver.SetAskToAccept(false);
  solver.Values[0] = estimates.Elevation;
  solver.Values[1] = estimates.Rotation;
  solver.Values[2] = estimates.Spin;
  for (int k = 0; k < 3; ++k) {
    solver.StepSizes[k] = 1.0;
    solver.Goals[k] = goals[k] * kDegrees;
  }
  solver.ClearListing();
  tRotationSolution s;
  const tGoalSolveOutcome outcome = RunGoalSolve(solver, [&] {
    const tRotationAngles a{solver.Values[0], solver.Values[1], solver.Values[2]};
    const t3Dpoint r1 = ViewRotatePoint(p1, origin, a), r2 = ViewRotatePoint(p2, origin, a),
                   r3 = ViewRotatePoint(p3, origin, a);
    solver.Results[0] = (r2.Z - r1.Z) * kDegrees;
    solver.Results[1] = (r2.Y - r1.Y) * kDegrees;
    solver.Results[2] = (r3.Z - r1.Z) * kDegrees;
  });
  s.Count = outcome.Evaluations;
  s.Determinant = solver.Determinant();
  s.Success = outcome.Solved;
  // Angles a failed solve wandered to turn no picture: the estimates come back.
  s.Angles = s.Success ? tRotationAngles{solver.Values[0], solver.Values[1], solver.Values[2]} : estimates;
  if (!s.Success) {
    std::string derivatives;
    solver.SavedMatrixText(derivatives);
    s.Problem = "SolverMessage is \"" + outcome.SolverMessage + "\".\r\nStringDeterm is" + RealToText15(s.Determinant) +
                "\r\nStringDerivativeMatrix\r\n" + derivatives;
    for (const std::string& note : outcome.Notes) s.Problem += "\r\n" + note;
  }
  solver.Done();
  return s;
}
