/*
 * Supplies the steps a crank solve is built from: read the home points, build a dummy from them,
 * set up the solver, turn the dummy for a trial, then place the real crank with the solved angles.
 */
#include "body/crank_orientation.h"

#include <string>

#include "body/attach_points.h"
#include "body/attach_solve_loop.h"
#include "body/rigid_part.h"

using namespace attach_points;

namespace {

constexpr double kCrankAccuracy = 5.0E-10;

tPartPlacement Turned(const tCrankAngles& angles, const t3Dpoint& position = {}) {
  return {position.X, position.Y, position.Z, angles[0], angles[1], angles[2]};
}

}  // namespace

tCrankHome PlaceCrankAtHome(t3Dpart& crank) {
  crank.MovePart(tPartPlacement{});
  return {PointOf(crank, 0), PointOf(crank, 1), PointOf(crank, 2)};
}

void DefineCrankDummy(t3Dpart& dummy, const tCrankHome& home) {
  dummy.Init("Dummy", -1, 2);
  // Point 0 becomes the origin and the other two are relative to it, so a trial turn leaves point
  // 0 where it is.
  dummy.Define3LocalPoint(0, t3Dpoint{}, 29);
  dummy.Define3LocalPoint(1, home.C1 - home.C0, 30);
  dummy.Define3LocalPoint(2, home.C2 - home.C0, 31);
  dummy.PrepareCheckSums();
  dummy.SetRotationPoint(-1);
  dummy.ComputeLength();
}

void TurnCrankDummy(t3Dpart& dummy, const tCrankAngles& angles, t3Dpoint& D1, t3Dpoint& D2) {
  dummy.MovePart(Turned(angles));
  D1 = PointOf(dummy, 1);
  D2 = PointOf(dummy, 2);
}

void InitCrankSolver(tDifferenceMatrix& solver, std::string_view Name, double goal3) {
  solver.Init(3, true, kCrankAccuracy, false, "Bell Crank Rotation #2 " + std::string(Name));
  solver.SetAskToAccept(false);
  for (int i = 0; i < 3; ++i) {
    solver.Values[i] = 0.0;
    solver.StepSizes[i] = kFirstSolverStep;
  }
  solver.Goals[0] = solver.Goals[1] = 0.0;
  solver.Goals[2] = goal3;
}

tCrankAngles SolvedAngles(const tDifferenceMatrix& solver) {
  return {solver.Values[0], solver.Values[1], solver.Values[2]};
}

void PlaceCrankOnAxis(t3Dpart& crank, const tCrankAngles& angles, const t3Dpoint& P1) {
  // The first move shows where the turned point 0 lands, the second shifts it: landing at (1, 0,
  // 0) with P1 at (5, 2, 0) gives the position (4, 2, 0).
  crank.MovePart(Turned(angles));
  crank.MovePart(Turned(angles, P1 - PointOf(crank, 0)));
}
