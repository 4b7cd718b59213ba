#include "jigs/view_rotation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/difference_matrix.h"
#include "core/formatting.h"
#include "core/goal_solve.h"

namespace {

using tMatrix = tViewMatrix;
constexpr double kDegrees = 180.0 / std::numbers::pi;

t3Dpoint Point(double x, double y, double z) {
  t3Dpoint p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

tMatrix Multiply(const tMatrix& a, const tMatrix& b) {
  tMatrix c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
  return c;
}

// A turn by `angle` (radians) about screen axis `axis` (0 depth, 1 horizontal, 2 vertical).
tMatrix ScreenTurn(int axis, double angle) {
  tMatrix r{};
  for (int i = 0; i < 3; ++i) r[i][i] = 1.0;
  const int a = (axis + 1) % 3, b = (axis + 2) % 3;
  r[a][a] = r[b][b] = std::cos(angle);
  r[a][b] = -std::sin(angle);
  r[b][a] = std::sin(angle);
  return r;
}

// An angle taken to within half a turn of a reference, so that a small turn of the
// picture is a small change of the angles.
double NearestTurnOf(double angle, double reference) { return reference + std::remainder(angle - reference, 360.0); }

double Distance(const tRotationAngles& a, const tRotationAngles& b) {
  const double de = a.Elevation - b.Elevation, dr = a.Rotation - b.Rotation, ds = a.Spin - b.Spin;
  return de * de + dr * dr + ds * ds;
}

// Below this the line of sight's model X component is lost: the view looks along the
// elevation axis (a side view, rotation 90), where spin and elevation turn the picture
// about the same screen axis and only their sum or difference is fixed.
constexpr double kAlongElevationAxis = 1e-9;

// The elevation, rotation and spin that show the picture of `m` (rows depth, horizontal,
// vertical; columns the model's unit vectors), nearest `near`. The picture is elevation x
// rotation x spin applied to the model with X reversed, so its matrix with the first
// column negated gives sin(rotation) in row 1 of column 0 and each other angle from two
// entries that share cos(rotation). Where cos(rotation) vanishes the spin of `near` is kept
// and the elevation takes the rest of the turn.
tRotationAngles AnglesOf(const tMatrix& m, const tRotationAngles& near) {
  tMatrix n = m;
  for (int i = 0; i < 3; ++i) n[i][0] = -m[i][0];
  const double sr = std::clamp(n[1][0], -1.0, 1.0);
  const double cr = std::hypot(n[0][0], n[2][0]);
  if (cr < kAlongElevationAxis) {
    tRotationAngles a;
    a.Rotation = NearestTurnOf(sr > 0.0 ? 90.0 : -90.0, near.Rotation);
    a.Spin = near.Spin;
    // Rotation +90 fixes spin - elevation; rotation -90 fixes spin + elevation.
    const double fixed = sr > 0.0 ? std::atan2(n[0][2], n[2][2]) : std::atan2(-n[0][2], n[2][2]);
    a.Elevation = NearestTurnOf(sr > 0.0 ? a.Spin - fixed * kDegrees : fixed * kDegrees - a.Spin, near.Elevation);
    return a;
  }
  const auto branch = [&](double sign) {
    tRotationAngles a;
    a.Rotation = std::atan2(sr, sign * cr) * kDegrees;
    a.Elevation = std::atan2(sign * n[2][0], sign * n[0][0]) * kDegrees;
    a.Spin = std::atan2(-sign * n[1][2], sign * n[1][1]) * kDegrees;
    a.Rotation = NearestTurnOf(a.Rotation, near.Rotation);
    a.Elevation = NearestTurnOf(a.Elevation, near.Elevation);
    a.Spin = NearestTurnOf(a.Spin, near.Spin);
    return a;
  };
  const tRotationAngles a = branch(1.0), b = branch(-1.0);
  return Distance(a, near) <= Distance(b, near) ? a : b;
}

// The three offsets the rotation solver drives to its goals (degrees of offset on unit
// lengths), of the turned depth and horizontal directions seen with `angles`; and the
// determinant of their change by a degree of each angle, as the solver's derivative
// matrix has it: near 0 the view stands where a solve by the angles loses its way.
std::array<double, 3> Offsets(const tRotationAngles& angles, const t3Dpoint& depth, const t3Dpoint& horizontal) {
  const t3Dpoint o = Point(0.0, 0.0, 0.0);
  const t3Dpoint d = ViewRotatePoint(depth, o, angles), h = ViewRotatePoint(horizontal, o, angles);
  const t3Dpoint c = ViewRotatePoint(o, o, angles);
  return {(d.Z - c.Z) * kDegrees, (d.Y - c.Y) * kDegrees, (h.Z - c.Z) * kDegrees};
}

double OffsetDeterminant(const tRotationAngles& angles, const t3Dpoint& depth, const t3Dpoint& horizontal) {
  const std::array<double, 3> base = Offsets(angles, depth, horizontal);
  tMatrix j{};
  for (int k = 0; k < 3; ++k) {
    tRotationAngles stepped = angles;
    (k == 0 ? stepped.Elevation : k == 1 ? stepped.Rotation : stepped.Spin) += 1.0;
    const std::array<double, 3> moved = Offsets(stepped, depth, horizontal);
    for (int i = 0; i < 3; ++i) j[i][k] = moved[i] - base[i];
  }
  return j[0][0] * (j[1][1] * j[2][2] - j[1][2] * j[2][1]) - j[0][1] * (j[1][0] * j[2][2] - j[1][2] * j[2][0]) +
         j[0][2] * (j[1][0] * j[2][1] - j[1][1] * j[2][0]);
}

}  // namespace

tViewMatrix ViewMatrix(const tRotationAngles& angles) {
  tViewMatrix m{};
  const t3Dpoint o = Point(0.0, 0.0, 0.0);
  for (int j = 0; j < 3; ++j) {
    const t3Dpoint r = ViewRotatePoint(Point(j == 0, j == 1, j == 2), o, angles);
    m[0][j] = r.X;
    m[1][j] = r.Y;
    m[2][j] = r.Z;
  }
  return m;
}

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

bool TurnViewAngles(tRotationAngles& angles, const tScreenTurn& turn, tRotationSolution* result) {
  const tMatrix wanted =
      Multiply(ScreenTurn(0, turn.Spin),
               Multiply(ScreenTurn(2, turn.Turn), Multiply(ScreenTurn(1, turn.Roll), ViewMatrix(angles))));
  // The angles are read off the turned picture's matrix: a search by the angles from the
  // present ones finds no way where two of them turn the picture about the same screen
  // axis (every side view), and the matrix gives them whole wherever the view looks.
  tRotationSolution s;
  s.Angles = AnglesOf(wanted, angles);
  s.Count = 1;
  // The model directions the turned picture shows along the line of sight and the horizontal.
  const t3Dpoint depth = Point(wanted[0][0], wanted[0][1], wanted[0][2]);
  const t3Dpoint horizontal = Point(wanted[1][0], wanted[1][1], wanted[1][2]);
  s.Determinant = OffsetDeterminant(s.Angles, depth, horizontal);
  const tMatrix found = ViewMatrix(s.Angles);
  double worst = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) worst = std::max(worst, std::abs(found[i][j] - wanted[i][j]));
  s.Success = std::isfinite(worst) && worst <= 1e-6;
  const std::string increments = RealToText10(turn.Roll) + RealToText10(turn.Turn) + RealToText10(turn.Spin);
  if (!s.Success) {
    s.Angles = angles;
    s.Problem = "The turned view has no angles: its screen axes are off by" + RealToText15(worst) +
                "\r\nPerformRotation(" + increments + " )";
    if (result) *result = s;
    return false;
  }
  const double changes[3] = {s.Angles.Elevation - angles.Elevation, s.Angles.Rotation - angles.Rotation,
                             s.Angles.Spin - angles.Spin};
  const double changeLength = std::sqrt(changes[0] * changes[0] + changes[1] * changes[1] + changes[2] * changes[2]);
  if (std::abs(changes[0]) > 30.0 || std::abs(changes[1]) > 30.0 || std::abs(changes[2]) > 30.0)
    s.LargeChange = "PerformRotation( " + increments + " ) Solution change over 30 degrees:" + " Elevation" +
                    RealToText10(angles.Elevation) + RealToText10(s.Angles.Elevation) + " Rotation " +
                    RealToText10(angles.Rotation) + RealToText10(s.Angles.Rotation) + " SpinAngle" +
                    RealToText10(angles.Spin) + RealToText10(s.Angles.Spin) + " VectorLng" + RealToText10(changeLength);
  angles = s.Angles;
  if (result) *result = s;
  return true;
}
