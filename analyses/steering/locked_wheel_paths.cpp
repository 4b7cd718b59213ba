// The paths of the locked-wheel point N as the wheel turns about its steering axis,
// 2 to 40 degrees each way. A small goal solve turns a part of the axis and N until the
// axis is the Z axis and N lies in the plane X = 0; the paths are circles of N's
// distance from the axis in that frame, mapped back to the vehicle.

#include <cmath>
#include <numbers>

#include "analyses/steering/steer_axis_analysis.h"
#include "core/geometry_math.h"

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr int kPathStep = 2;  // degrees

// Turns (a, b) in its plane by the angle in degrees, as a placement turns a part.
void Turn(double degrees, double& a, double& b) {
  const double s = std::sin(degrees * kDegToRad), c = std::cos(degrees * kDegToRad);
  const double u = c * a - s * b, v = c * b + s * a;
  a = u, b = v;
}

}  // namespace

void tSteerAxisAnalysis::WheelFrameToGlobal(double x, double y, double z, double& X, double& Y, double& Z) const {
  const tCoordVector& c = wheelFrame_.Centre;
  const tPartPlacement& p = wheelFrame_.Placement;
  x -= c.X + p.X, y -= c.Y + p.Y, z -= c.Z + p.Z;
  // The placement's turns undone in the reverse order.
  Turn(-p.AngleYZ, y, z);
  Turn(-p.AngleXZ, x, z);
  Turn(-p.AngleXY, x, y);
  X = x + c.X, Y = y + c.Y, Z = z + c.Z;
}

void tSteerAxisAnalysis::ComputeLockedWheelPaths(bool right) {
  tSteerAxisSide& side = sides_[right ? 0 : 1];
  const t3Dpoint W0 = side.NOnAxis;
  t3Dpoint W1 = side.N;
  // N on the axis: a point beside it keeps the alignment defined.
  if (GeoMath::PointDistance(W1, W0) < 0.001) W1.X += 1.0;
  t3Dpart part;
  part.Init("Wheel_Part", 3, 5);
  const t3Dpoint points[] = {W0, W1, side.B, side.E, side.S, side.H};
  for (int n = 0; n <= 5; ++n) part.Define3LocalPoint(n, points[n], n);
  part.DefineLine(0, 1);
  part.DefineLine(2, 3);
  part.DefineLine(0, 5);
  part.PrepareCheckSums();
  part.SetRotationPoint(0);

  tDifferenceMatrix solver;
  solver.Init(3, false, 1.0E-7, false, "SteerAxis");
  solver.Values.fill(0.0);
  solver.StepSizes.fill(0.1);
  solver.Goals.fill(0.0);
  solver.ClearHistory();
  solver.Reset();
  solver.SetAskToAccept(false);
  const auto evaluate = [&](const std::array<double, 9>& v, std::array<double, 9>& results) {
    part.MovePart({-W0.X, -W0.Y, -W0.Z, v[0], v[1], v[2]});
    t3Dpoint B, N;
    part.GetPointLocation3(2, B);
    part.GetPointLocation3(1, N);
    results[0] = B.X, results[1] = B.Y, results[2] = N.X;
  };
  do {
    solver.Process();
    evaluate(solver.Values, solver.Results);
  } while (!solver.Completion());
  // The part stands at the last trial; the frame is that of the last accepted values.
  evaluate(solver.Values, solver.Results);
  solver.Done();
  part.GetPosition(wheelFrame_.Centre, wheelFrame_.Placement);
  t3Dpoint N;
  part.GetPointLocation3(1, N);
  const double R = std::fabs(N.Y);
  // N's side of the axis in the aligned frame: outboard on the right, inboard-mirrored on
  // the left, unless the alignment turned the frame over.
  const double sense = N.Y < 0.0 ? -1.0 : 1.0;
  const auto global = [this](double x, double y, double z) {
    t3Dpoint p;
    WheelFrameToGlobal(x, y, z, p.X, p.Y, p.Z);
    return p;
  };
  side.Path1[0] = side.Path2[0] = global(N.X, N.Y, N.Z);
  for (int i = 1; i < kPathPoints; ++i) {
    for (const int way : {-1, 1}) {
      const double a = way * kPathStep * i * kDegToRad;
      (way < 0 ? side.Path1 : side.Path2)[static_cast<std::size_t>(i)] =
          global(R * std::sin(a), sense * R * std::cos(a), 0.0);
    }
  }
  side.HavePaths = true;
  part.Done();
}
