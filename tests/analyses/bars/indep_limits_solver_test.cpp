// The jig-built corner of the travel-limits analysis against the program's kinematic
// solver: at each ride the solver places the car, the test measures how far the lower
// arm turned about its pivot axis, and the analysis, set to that angle, must put the tyre
// contact at the solver's height above the chassis and give the wheel the same camber.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analyses/bars/indep_limits.h"
#include "platform/program_state.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace bars;

namespace {

struct tVec {
  double x, y, z;
};
tVec operator-(const tGeoPoint& a, const tGeoPoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
tVec operator-(tVec a, tVec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tVec operator*(double k, tVec a) { return {k * a.x, k * a.y, k * a.z}; }
double Dot(tVec a, tVec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Norm(tVec a) { return std::sqrt(Dot(a, a)); }
// The part of a square to the unit axis u.
tVec Across(tVec a, tVec u) { return a - Dot(a, u) * u; }

double CamberOf(tVec hubToExtension) {
  return -std::asin(hubToExtension.z / Norm(hubToExtension)) * 180.0 / std::numbers::pi;
}

// How far the solver turned the right lower arm about its pivot axis (degrees, positive
// as the ball joint rises against the body, the angle the analysis takes).
double LowerArmAngle(const TSuspensionGeometryRecord& design, const TSuspensionGeometryRecord& solved) {
  const auto& P = design.Points;
  const auto& Q = solved.CurrentPoints;
  const tVec axis = P[3] - P[1];
  const tVec u = (1.0 / Norm(axis)) * axis;
  // The solver moves the body; the corner moves relative to it (A fixed to the body).
  const tVec r0 = Across(P[2] - P[1], u), r1 = Across(Q[2] - Q[1], u);
  const double turn =
      std::acos(std::clamp(Dot(r0, r1) / (Norm(r0) * Norm(r1)), -1.0, 1.0)) * 180.0 / std::numbers::pi;
  return ((Q[2] - Q[1]) - (P[2] - P[1])).z >= 0.0 ? turn : -turn;
}

}  // namespace

TEST(IndepLimitsAgainstSolver, TheCornerAtTheSolversArmAngleHasItsContactHeightAndCamber) {
  platform::ResetProgramState();
  report_testing::tSolvedTestCar car("double_aarm_front.gem");
  const TSuspensionGeometryRecord design = car.g();
  tIndepLimits limits;
  limits.Open(design, false);
  const auto& P = design.Points;
  for (const double ride : {-2.0, -1.0, 0.5, 1.0, 2.0}) {
    SCOPED_TRACE(ride);
    car.Compute(ride, ride);
    const auto& Q = car.g().CurrentPoints;
    const double angle = LowerArmAngle(design, car.g());
    ASSERT_GT(std::fabs(angle), 0.1);
    LimitsTravelState.LowerAngle = angle;
    limits.ProcessOneAngle();
    ASSERT_EQ(LimitsTravelState.ErrorCode, 0);
    const double solverHeight = Q[13].Z - (Q[1].Z - P[1].Z);
    EXPECT_NEAR(LimitsTravelState.SolveContact.Z, solverHeight, 1e-3);
    EXPECT_NEAR(LimitsTravelState.Camber, CamberOf(Q[11] - Q[10]), 0.01);
  }
}

// The left wheel reads as the main window reads it: on a symmetric car analysed side by
// side, the left corner at the right one's arm angle has the right one's camber and toe,
// and both are the solver's left and right values at that ride.
TEST(IndepLimitsAgainstSolver, TheLeftWheelHasTheMainWindowsCamberAndToe) {
  platform::ResetProgramState();
  report_testing::tSolvedTestCar car("double_aarm_front.gem");
  TSuspensionGeometryRecord design = car.g();
  design.Want_Asymmetric = true;  // offers the left side; the points stay mirror images
  constexpr int kCamberRight = 3, kCamberLeft = 4;
  for (const double ride : {-1.0, 1.0}) {
    SCOPED_TRACE(ride);
    car.Compute(ride, ride);
    const double angle = LowerArmAngle(design, car.g());
    double camber[2], toe[2];
    for (const bool right : {true, false}) {
      tIndepLimits limits;
      limits.Open(design, false);
      if (!right) {
        limits.RightSide = false;
        limits.BuildJigSuspension();
      }
      LimitsTravelState.LowerAngle = angle;
      limits.ProcessOneAngle();
      ASSERT_EQ(LimitsTravelState.ErrorCode, 0);
      camber[right] = LimitsTravelState.Camber;
      toe[right] = LimitsTravelState.Toe;
    }
    EXPECT_NEAR(camber[false], camber[true], 1e-9);
    EXPECT_NEAR(toe[false], toe[true], 1e-9);
    ASSERT_GT(std::fabs(camber[true]), 0.1);
    EXPECT_NEAR(camber[true], car.g().Results_Vector[kCamberRight], 0.01);
    EXPECT_NEAR(camber[false], car.g().Results_Vector[kCamberLeft], 0.01);
  }
}
