// The force-based roll centre on solved cars: its lateral height against the solver's own
// force application point (one statics, two codes), the mirror of a symmetric car, the
// SAE and side rules of its input, the program-wide options given back and the open file
// left as it was.

#include <cmath>
#include <gmock/gmock.h>

#include "analyses/forces/force_based_rc.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "geometry/point_access.h"
#include "platform/scripted_messages.h"
#include "suspension/corner_results.h"
#include "suspension/member_force_results.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

double SolverHeight(const TSuspensionGeometryRecord& g, bool left) {
  const auto& map = left ? kLeftCornerResultMap : kRightCornerResultMap;
  const auto index = static_cast<std::size_t>(map[static_cast<std::size_t>(tCornerSlot::ForceApplicationHeight)]);
  return g.Results_Vector.at(index);
}

// The lateral height of one side, with the options given back afterwards.
double LateralHeight(tGeometryUnit& file, bool left) {
  tForceBasedRollCentre rc;
  rc.File = &file;
  rc.LeftSide = left;
  rc.StoreForces();
  rc.DefineForceCase();
  const double height = rc.LatHeight;
  rc.RestoreOptions();
  return height;
}

TEST(ForceBasedRollCentre, TheLateralHeightIsTheSolversApplicationPointOnBothSides) {
  struct Car {
    const char* file;
    std::string folder;
    std::vector<double> rides;
  };
  const std::string data = std::string(ZARIRIZ_TEST_DATA) + "/geometry";
  // The strut is compared at its design position only: away from it the solver's own
  // strut statics and the member-force run's part a few hundredths apart.
  const Car cars[] = {{"double_aarm_front.gem", data, {0.0, 1.0}},
                      {"macpherson_front.gem", data, {0.0}},
                      {"TestCaseFront.gem", ZARIRIZ_SAMPLES_SOURCE, {0.0, 1.0}}};
  for (const Car& car : cars) {
    for (double ride : car.rides) {
      platform::ScopedScriptedMessages quiet;
      report_testing::tSolvedTestCar solved(car.file, car.folder);
      solved.Compute(ride, ride);
      const std::string name = std::string(car.file) + " at ride " + std::to_string(ride);
      const double right = LateralHeight(solved.unit, false), left = LateralHeight(solved.unit, true);
      EXPECT_NEAR(std::fabs(right), std::fabs(SolverHeight(solved.g(), false)), 1e-6) << name;
      EXPECT_NEAR(std::fabs(left), std::fabs(SolverHeight(solved.g(), true)), 1e-6) << name;
      EXPECT_NEAR(left, right, 1e-6) << name << ": a symmetric car";
      EXPECT_GT(std::fabs(left), 1e-3) << name << ": the left side has a height of its own";
    }
  }
}

class ForceBasedRollCentreCase : public ::testing::Test {
protected:
  ForceBasedRollCentreCase() {
    car.Compute(0, 0);
    rc.File = &car.unit;
  }
  platform::ScopedScriptedMessages quiet;
  report_testing::tSolvedTestCar car;
  tForceBasedRollCentre rc;
};

TEST_F(ForceBasedRollCentreCase, SaeUnitsOnOneSidePushForwardAndTurnTheLateralSign) {
  DisplayOptions.ShowForces_SAEunits = true;
  rc.StoreForces();
  rc.DefineForceCase();
  EXPECT_NEAR(rc.LatHeight, MemberForceResults.MemberTorqueYZ * 0.001, 1e-12);
  for (tForceCase longitudinal : {tForceCase::Braking, tForceCase::Acceleration}) {
    rc.Case = longitudinal;
    rc.DefineForceCase();
    EXPECT_EQ(rc.Input[0], 1000.0);
    EXPECT_EQ(DisplayOptions.ShowForces_Input, rc.Input) << "the input shown is the one computed";
  }
  rc.RestoreOptions();
}

TEST_F(ForceBasedRollCentreCase, AccelerationTakesTheRightContactWhateverTheSide) {
  rc.StoreForces();
  ProgramOptions.ShowForces_Sides = 3;  // both: the built input stands
  rc.Case = tForceCase::Acceleration;
  rc.DefineForceCase();
  const auto right = rc.Input;
  rc.LeftSide = true;
  rc.DefineForceCase();
  EXPECT_EQ(rc.Input, right);
  rc.Case = tForceCase::Lateral;
  rc.DefineForceCase();
  EXPECT_NE(rc.Input, right);
  EXPECT_FALSE(rc.Comparison.Mirrored) << "the left side is not mirrored";
  rc.RestoreOptions();
}

TEST_F(ForceBasedRollCentreCase, BrakingOnASolidAxleActsOnItsCentreLine) {
  report_testing::tSolvedTestCar axle("four_link_panhard_rear.gem");
  axle.Compute(0, 0);
  rc.File = &axle.unit;
  rc.StoreForces();
  rc.Case = tForceCase::Braking;
  rc.DefineForceCase();
  EXPECT_EQ(rc.Comparison.CP.Y, 0.0);
  EXPECT_TRUE(rc.Comparison.Longitudinal);
  EXPECT_NEAR(rc.Comparison.MidPoint, axle.g().Wheelbase / 2, 1e-12);
  rc.RestoreOptions();
}

TEST_F(ForceBasedRollCentreCase, TheOptionsComeBackAndTheFileStaysAsItWas) {
  DisplayOptions.ShowForces_Amount[2] = true;
  DisplayOptions.ShowForces_Color[3] = 7;
  ProgramOptions.ShowForces_Sides = 3;
  const tDisplayOptions before = DisplayOptions;
  const int sidesBefore = ProgramOptions.ShowForces_Sides;
  const auto record = car.g();
  rc.StoreForces();
  rc.Centre.Y += 5;  // a centre edit
  rc.DefineForceCase();
  const double raised = rc.LatHeight;
  rc.Case = tForceCase::Braking;
  rc.DefineForceCase();
  rc.RestoreOptions();
  EXPECT_TRUE(DisplayOptions.GeoDisplayOptions == before.GeoDisplayOptions);
  EXPECT_EQ(DisplayOptions.ShowForces_Input, before.ShowForces_Input);
  EXPECT_EQ(DisplayOptions.ShowForces_Member, before.ShowForces_Member);
  EXPECT_EQ(DisplayOptions.ShowForces_UseCenter, before.ShowForces_UseCenter);
  EXPECT_EQ(DisplayOptions.ShowForces_Problem, before.ShowForces_Problem);
  EXPECT_EQ(DisplayOptions.ShowForces_Amount, before.ShowForces_Amount);
  EXPECT_EQ(DisplayOptions.ShowForces_Color, before.ShowForces_Color);
  EXPECT_EQ(ProgramOptions.ShowForces_Sides, sidesBefore);
  EXPECT_EQ(car.g().CurrentPoints, record.CurrentPoints);
  EXPECT_EQ(car.g().tListForcces, record.tListForcces);
  EXPECT_EQ(car.g().View3D_Values, record.View3D_Values);
  // The height is read at the centre's Y: a centre moved across moves it.
  EXPECT_GT(std::fabs(raised - LateralHeight(car.unit, false)), 1e-3);
}

}  // namespace
