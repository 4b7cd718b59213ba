#pragma once
// How the three coordinate axes look after a view rotation, and the view angles that
// make them look as measured: a grid search alone, or a grid search refined by the
// difference solver. Also the passage of a point between the car's frame and a local
// body frame (an origin and three angles, degrees) and back.

#include <array>

#include "core/point3d.h"
#include "jigs/view_rotation.h"

// For each of the X, Y and Z axes the two angles (degrees) that fix the direction of its
// image in the picture plane: First from the horizontal part, Second from the vertical.
struct tAxisAngles {
  std::array<double, 3> First{};
  std::array<double, 3> Second{};
};

// The two angles of the direction (a, b) in the Y-Z plane, each in -90 .. 90; a vector
// shorter than the matching tolerance gives 0 and 0.
void ProjectedDirectionAngles(double a, double b, double& first, double& second);

// The axis angles of the three unit axes seen through the view angles.
tAxisAngles AxisImageAngles(const tRotationAngles& view);

// The root of the summed squared differences of the six angles; secondDifferences gets
// computed minus target of the three second angles.
double AngleMatchDistance(const tAxisAngles& computed, const tAxisAngles& targets,
                          std::array<double, 3>* secondDifferences = nullptr);

inline constexpr double kAxisMatchTolerance = 1e-4;

// Grid passes of 13 steps each way per angle, from 30 degrees down to 0.002, about a
// centre that starts at 0 and moves to each pass's best point; the first point met wins
// a tie. Estimates that already match come back at once with count 0. With listing, the
// estimates and every pass are told in one message when the search ends.
struct tAxisMatch {
  tRotationAngles Angles;
  int Count = 0;  // evaluations
  double Distance = 0.0;
};
tAxisMatch SolveMatchCoords(int maxPass, bool listing, const tRotationAngles& estimates, const tAxisAngles& targets);

// The grid's first two passes, then the difference solver on the second angles. A
// failure is said once and gives the estimates back; with listing, the grid's passes and
// the results are told in one message.
struct tAxisSolve {
  bool Success = false;
  tRotationAngles Angles;
  int GridCount = 0, SolverCount = 0;
};
tAxisSolve SolverCoords(bool listing, const tRotationAngles& estimates, const tAxisAngles& targets);

// A local body frame: the three turns in degrees (XY about Z, XZ about Y, YZ about X).
struct tFrameAngles {
  double RotateXY = 0.0, RotateXZ = 0.0, RotateYZ = 0.0;
};

// A car point in the body frame at `origin`: the origin taken off, then the turns
// undone (YZ, XZ, XY).
t3Dpoint TransformBodyPoint(const t3Dpoint& p, const t3Dpoint& origin, const tFrameAngles& angles);

// The exact inverse: a body point turned (XY, XZ, YZ) and moved by `translation`. It
// checks itself by undoing every stage and says once where a stage does not come back.
t3Dpoint BodyTransformPoint(const t3Dpoint& q, const t3Dpoint& translation, const tFrameAngles& angles);
