// The upright turned about the instantaneous axis by a typed travel, on the double A-arm
// test car: the design position at no travel, the tire lowered by the travel, and the
// camber change the project's solver gives for the same wheel movement.

#include <gmock/gmock.h>

#include <cmath>

#include "analyses/front/axis_rotation.h"
#include "analyses/front/upright_travel.h"
#include "geometry/geometry_record.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using ::testing::IsEmpty;
using ::testing::StartsWith;

t3Dpoint Design(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.Points.at(static_cast<std::size_t>(n));
  return {p.X, n >= 100 ? -p.Y : p.Y, p.Z, 0};
}

void Define(tUprightTravel& travel, const TSuspensionGeometryRecord& g, bool left) {
  tAxisRotation axis;
  ASSERT_TRUE(axis.Compute(g, left, tAuxiliary::Spring));
  travel.Define(g, left, axis.FrontIC, axis.AxisPoint);
}

}  // namespace

TEST(UprightTravel, NoTravelIsTheDesignAndATravelLowersTheTireByItsAmount) {
  report_testing::tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  for (const bool left : {false, true}) {
    tUprightTravel travel;
    Define(travel, car.g(), left);
    const auto lines = travel.SolveAndReportTravel(0.0);
    EXPECT_THAT(lines[0], StartsWith("Travel="));
    const int side = left ? 100 : 0;
    for (const auto& [point, n] : {std::pair{travel.H, 10}, {travel.K, 11}, {travel.N, 12}}) {
      const t3Dpoint d = Design(car.g(), n + side);
      EXPECT_NEAR(point.X, d.X, 1e-6);
      EXPECT_NEAR(point.Y, d.Y, 1e-6);
      EXPECT_NEAR(point.Z, d.Z, 1e-6);
    }
    EXPECT_NEAR(travel.Camber, car.g().Results_Vector[left ? 4 : 3], 1e-6);
    for (const double t : {0.3, -0.4}) {
      ASSERT_TRUE(travel.SolveUprightTravel(t));
      EXPECT_NEAR(travel.TireBottom(), travel.DesignBottom - t, 1e-6);
    }
    // A second value gives what it gives typed alone.
    travel.SolveAndReportTravel(0.3);
    const auto twice = travel.SolveAndReportTravel(0.5);
    tUprightTravel alone;
    Define(alone, car.g(), left);
    EXPECT_EQ(alone.SolveAndReportTravel(0.5), twice);
  }
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(UprightTravel, TheCamberChangeIsTheSolversForTheSameWheelMovementAndTheFileIsUntouched) {
  report_testing::tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord& g = car.g();
  const double camber0 = g.Results_Vector[3];
  const auto relative = [&] { return g.CurrentPoints[13].Z - g.CurrentPoints[1].Z; };  // contact against chassis
  const double rest = relative();
  tUprightTravel travel;
  Define(travel, g, false);
  // Ten solves leave the file's model parts and problem list as they were.
  const auto problems = g.tListProblem;
  t3Dpoint b{};
  g.Model->pUprightR->GetPointLocation3(0, b);
  for (int i = 0; i < 10; ++i) travel.SolveUprightTravel(0.01 * i);
  t3Dpoint after{};
  g.Model->pUprightR->GetPointLocation3(0, after);
  EXPECT_EQ(after.X, b.X);
  EXPECT_EQ(after.Z, b.Z);
  EXPECT_EQ(g.tListProblem, problems);
  for (const double ride : {0.05, -0.05}) {
    car.Compute(ride, ride);
    const double moved = relative() - rest, solved = g.Results_Vector[3] - camber0;
    // The tire lowered against the chassis by the travel.
    ASSERT_TRUE(travel.SolveUprightTravel(-moved));
    travel.SolveAndReportTravel(-moved);
    EXPECT_NEAR(travel.Camber - camber0, solved, 0.02 * std::fabs(solved)) << ride;
  }
  EXPECT_THAT(messages->Messages(), IsEmpty());
}
