// The independent corner's force analysis: the instant axis, tie-rod gap and application
// heights by hand, the tie-rod share by each rule, and the member-force run of one corner
// against the solver's own application point on solved cars.

#include <cmath>
#include <gmock/gmock.h>

#include "analyses/forces/indep_forces.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "platform/scripted_messages.h"
#include "suspension/corner_results.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

// A right corner whose tie rod crosses the instant axis in plan at X -5.
tIndepPoints HandCorner() {
  tIndepPoints p;
  p.Contact = {0, 30, 0};
  p.FrontViewCentre = {0, -50, 10};
  p.SideViewCentre = {-100, 0, 5};
  p.FrontViewFound = p.SideViewFound = true;
  p.Gravity = {0, 0, 15};
  p.S = {-5, 25, 5}, p.T = {-5, 5, 5};  // level at Z 5
  // The kingpin's X at the tie rod's height (5) is -2.
  p.B = {-1, 28, 1}, p.E = {-3, 26, 9};
  p.CasterTrail = 2.0;
  p.KingpinOffset = 1.0;
  p.Wheelbase = 100;
  return p;
}

TEST(IndepForces, TheFrontViewHeightByHandAndAZeroShareLeavesIt) {
  const auto r = DefineIndepGeometry(HandCorner(), 0.0);
  ASSERT_TRUE(r.Crossed);
  EXPECT_NEAR(r.FVSAFap, 3.75, 1e-12);
  EXPECT_DOUBLE_EQ(r.LatFap, r.FVSAFap);
  EXPECT_DOUBLE_EQ(r.LongFap, r.SVSAFap);
  // The crossing lies on both lines in plan, and the gap is the height between them there.
  EXPECT_NEAR(r.TieRodExtension.X, -5, 1e-9);
  EXPECT_NEAR(r.InstantAxisPoint.Y, -50 + 80 * 0.05, 1e-9);
  EXPECT_NEAR(r.TieRodGap, r.InstantAxisPoint.Z - r.TieRodExtension.Z, 1e-12);
  EXPECT_LE(r.TrueGap, std::fabs(r.TieRodGap) + 1e-9) << "no gap is shorter than the closest one";
  const auto half = DefineIndepGeometry(HandCorner(), 0.5);
  EXPECT_NEAR(half.LatFap - half.FVSAFap, 0.5 * half.LatAdjust, 1e-12);
}

TEST(IndepForces, ASideViewCentreAtZeroStandsFarAhead) {
  auto p = HandCorner();
  p.SideViewCentre.X = 0.0005;
  EXPECT_EQ(DefineIndepGeometry(p, 0).SideViewIC.X, 100 * p.Wheelbase);
}

TEST(IndepForces, WhatCannotBeBuiltIsNotAvailable) {
  auto parallel = HandCorner();
  parallel.S = {-5, 25, 5}, parallel.T = {-5 - 100, 25 + 80, 6};  // along the instant axis in plan
  const auto r = DefineIndepGeometry(parallel, 0);
  EXPECT_FALSE(r.Crossed);
  for (const auto& [name, text] : IndepLabelTexts(r, {}, 0)) {
    if (name.starts_with("FVSAic") || name.starts_with("SVSAic") || name == "TrueGAPLabel") continue;
    EXPECT_THAT(text, ::testing::HasSubstr("N/A")) << name;
  }
  auto beside = HandCorner();
  beside.FrontViewCentre.Y = beside.Contact.Y;  // no lever across the car
  const auto q = DefineIndepGeometry(beside, 0.5);
  EXPECT_EQ(q.LatAdjust, -99.0);
  EXPECT_EQ(q.LatFap, -99.0);
}

TEST(IndepForces, TieRodShareByTheGeometryRules) {
  const auto p = HandCorner();
  // The kingpin's X at the tie rod's height is minus the trail: both rules agree.
  const auto geometry = TieRodProportion(p, 1, false, true, 0);
  const auto twoD = TieRodProportion(p, 2, false, true, 0);
  EXPECT_NEAR(geometry.Proportion, 2.0 / 3.0, 1e-12);
  EXPECT_NEAR(twoD.Proportion, geometry.Proportion, 1e-12);
  EXPECT_TRUE(geometry.Message.empty());
  EXPECT_THAT(twoD.Message, ::testing::StartsWith("Moment1 "));
  EXPECT_THAT(twoD.Message, ::testing::HasSubstr("\r\nPropor "));
  // Lengthwise, the left side takes the ratio with the opposite sign.
  EXPECT_DOUBLE_EQ(TieRodProportion(p, 1, true, false, 0).Proportion,
                   -TieRodProportion(p, 1, true, true, 0).Proportion);
  EXPECT_DOUBLE_EQ(TieRodProportion(p, 0, false, true, 250).Proportion, 0.25);
  EXPECT_DOUBLE_EQ(TieRodProportion(p, 0, true, true, 250).Proportion, -0.25);
  auto level = p;
  level.CasterTrail = 5;  // a steering arm of length 0
  EXPECT_EQ(TieRodProportion(level, 1, false, true, 0).Proportion, -99.0);
}

double SolverHeight(const TSuspensionGeometryRecord& g, bool left) {
  const auto& map = left ? kLeftCornerResultMap : kRightCornerResultMap;
  return g.Results_Vector.at(
      static_cast<std::size_t>(map[static_cast<std::size_t>(tCornerSlot::ForceApplicationHeight)]));
}

TEST(IndepForces, TheCornersLateralForceIsTheSolversApplicationPointOnBothSides) {
  const std::string data = std::string(ZARIRIZ_TEST_DATA) + "/geometry";
  struct Car {
    const char* file;
    std::string folder;
    std::vector<double> rides;
  };
  // The strut at its design position only (see the force-based roll centre's table).
  const Car cars[] = {{"double_aarm_front.gem", data, {0.0, 1.0}},
                      {"macpherson_front.gem", data, {0.0}},
                      {"TestCaseFront.gem", ZARIRIZ_SAMPLES_SOURCE, {0.0, 1.0}}};
  for (const Car& car : cars) {
    for (double ride : car.rides) {
      platform::ScopedScriptedMessages quiet;
      report_testing::tSolvedTestCar solved(car.file, car.folder);
      solved.Compute(ride, ride);
      const std::string name = std::string(car.file) + " at ride " + std::to_string(ride);
      double height[2];
      for (bool right : {true, false}) {
        const auto values = ComputeIndepForces(solved.unit, ReadIndepPoints(solved.g(), right), right, false);
        height[right] = values.LatForce;
        EXPECT_NEAR(std::fabs(values.LatForce), std::fabs(SolverHeight(solved.g(), !right)), 1e-6) << name << right;
        ASSERT_FALSE(values.Listing.empty());
      }
      EXPECT_NEAR(height[0], height[1], 1e-6) << name;
      EXPECT_GT(std::fabs(height[0]), 1e-3) << name;
    }
  }
}

TEST(IndepForces, TheRunGivesTheOptionsBackButItsInput) {
  platform::ScopedScriptedMessages quiet;
  report_testing::tSolvedTestCar car;
  car.Compute(0, 0);
  ProgramOptions.ShowForces_Sides = 3;
  DisplayOptions.ShowForces_Problem = 0;
  DisplayOptions.ShowForces_Center = {1, 2, 3};
  car.g().tListForcces = {"the file's own line"};
  const auto p = ReadIndepPoints(car.g(), false);
  ComputeIndepForces(car.unit, p, false, true);
  EXPECT_EQ(ProgramOptions.ShowForces_Sides, 3);
  EXPECT_EQ(DisplayOptions.ShowForces_Problem, 0);
  EXPECT_FALSE(DisplayOptions.ShowForces_UseCenter);
  EXPECT_EQ(DisplayOptions.ShowForces_Center, (std::array<double, 3>{1, 2, 3}));
  EXPECT_NEAR(DisplayOptions.ShowForces_Input[0], 1000, 1e-9) << "the input stays";
  EXPECT_EQ(car.g().tListForcces, std::vector<std::string>{"the file's own line"});
}

}  // namespace
