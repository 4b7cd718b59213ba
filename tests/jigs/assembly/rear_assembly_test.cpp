// A solid rear axle put under the car from its two side jigs: an axle assembled from
// the jigs of its own design comes back to that design, a changed link target is met by
// sliding the link's chassis end with every other goal still held, the solver then
// stands the written car where the assembly put it, and goal mixes the solve cannot
// use compute nothing.

#include "jigs/assembly/rear_assembly.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "assembly_fixture.h"
#include "geometry/geometry_unit.h"
#include "jigs/jig_part_jigs.h"
#include "platform/program_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

using namespace assembly_testing;

namespace {

constexpr int kA = 1, kE = 5, kS = 8, kT = 9, kH = 10, kK = 11, kContact = 13, kJ = 71, kI = 72;

// The axle's hubs placed by the side values, and both rear jigs and the targets taken
// from the design points.
void MakeRearJigs(TSuspensionGeometryRecord& g) {
  PlaceHubs(g);
  CalculateJigRearaxle(g);
  ASSERT_TRUE(g.Have_RearRightJig && g.Have_RearLeftJig);
}

// Options: links "Specify", the Panhard rod "Create / Solve", rear steer by "Rear Steer".
void GivenLinks() {
  auto& s = AssembleSettings;
  s.AssembleUpperLeftOption = s.AssembleLowerLeftOption = s.AssembleUpperRightOption = s.AssembleLowerRightOption = 0;
  s.AssemblePanhardOption = 1;
  s.AssembleRearSteerOption = 0;
}

class RearAssembly : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override { platform::ResetProgramState(); }
  platform::ScopedScriptedMessages script;
};

TEST_P(RearAssembly, AnAxleAssembledFromItsOwnJigsComesBackToItsDesign) {
  TSuspensionGeometryRecord g;
  ASSERT_TRUE(ReadNewGeometryFile(g, false, TestCar(GetParam())));
  MakeRearJigs(g);
  const TSuspensionGeometryRecord design = g;
  GivenLinks();
  GetRearAssembleSettings(g);
  // First the axle shifted sideways and its jigs made again where it then stands, so
  // that the assembly back to the design starts away from it.
  const double lateral = AssembleSettings.AssembleLeftLateral;
  AssembleSettings.AssembleLeftLateral = lateral + 0.5;
  ASSERT_TRUE(AssembleRearaxleCompute(g, true));
  ASSERT_GT(Dist(Point(g, kE), Point(design, kE)), 0.1);
  CalculateJigRearaxleSides(g, true);
  AssembleSettings.AssembleLeftLateral = lateral;
  script->log.clear();
  tRearAssemblySolution x;
  ASSERT_TRUE(AssembleRearaxleCompute(g, true, &x));
  EXPECT_TRUE(x.Converged);
  EXPECT_TRUE(script->log.empty()) << script->log.front().text;
  const bool panhard = std::string(GetParam()).find("panhard") != std::string::npos;
  for (int n : {kE, kS, kH, kK, kContact, 12, kE + 100, kS + 100, kH + 100, kK + 100, kContact + 100, 112}) {
    SCOPED_TRACE(n);
    EXPECT_LT(Dist(Point(g, n), Point(design, n)), 1e-6);
  }
  if (panhard) {
    EXPECT_LT(Dist(Point(g, kJ), Point(design, kJ)), 1e-6);
  }
  EXPECT_NEAR(g.Camber_Setting_Loaded, design.Camber_Setting_Loaded, 1e-6);
  EXPECT_NEAR(g.Camber_Setting_Unload, design.Camber_Setting_Unload, 1e-6);
  EXPECT_NEAR(g.Toe_Setting_Loaded, design.Toe_Setting_Loaded, 1e-6);
  EXPECT_NEAR(g.Toe_Setting_Unload, design.Toe_Setting_Unload, 1e-6);
  // The chassis ends of given links stay where they were.
  for (int n : {kA, kT, kI, kA + 100, kT + 100}) EXPECT_EQ(Point(g, n), Point(design, n)) << n;
}

INSTANTIATE_TEST_SUITE_P(TestCars, RearAssembly, ::testing::Values("four_link_panhard_rear.gem", "watts_link_rear.gem"));

TEST(RearAssemblyGoals, ALongerLinkSlidesItsChassisEndAndTheSolverStandsTheCarThere) {
  platform::ResetProgramState();
  platform::ScopedScriptedMessages script;
  InstallSolver();
  tGeometryUnit unit;
  unit.Init(false);
  ASSERT_TRUE(unit.ReadGeometryFile(TestCar("four_link_panhard_rear.gem"), false));
  TSuspensionGeometryRecord& g = unit.Geometry();
  MakeRearJigs(g);
  const TSuspensionGeometryRecord design = g;
  auto& s = AssembleSettings;
  // Lower right extended; the upper links, the left lower link, the rear steer and the
  // Panhard rod's length hold the axle.
  s.AssembleLowerRightOption = 2;
  s.AssembleLowerRightLength += 0.2;
  const double target = s.AssembleLowerRightLength, steer = s.AssembleRearSteer;
  const double panhard = s.AssemblePanhardLength;
  GetRearAssembleSettings(g);
  ASSERT_TRUE(AssembleRearaxleCompute(g, true));

  const tGeoPoint A = Point(g, kA), A0 = Point(design, kA);
  EXPECT_NEAR(Dist(A, Point(g, kE)), target, 1e-6);
  EXPECT_NE(A.X, A0.X);
  EXPECT_EQ(A.Y, A0.Y);
  EXPECT_EQ(A.Z, A0.Z);
  EXPECT_NEAR(Dist(Point(g, kT), Point(g, kS)), Dist(Point(design, kT), Point(design, kS)), 1e-6);
  EXPECT_NEAR(Dist(Point(g, kT + 100), Point(g, kS + 100)), Dist(Point(design, kT + 100), Point(design, kS + 100)),
              1e-6);
  EXPECT_NEAR(Dist(Point(g, kA + 100), Point(g, kE + 100)), Dist(Point(design, kA + 100), Point(design, kE + 100)),
              1e-6);
  EXPECT_NEAR(Dist(Point(g, kI), Point(g, kJ)), panhard, 1e-6);
  EXPECT_NEAR(Point(g, kContact + 100).X - Point(g, kContact).X, steer, 1e-6);
  // The axle stays one rigid piece: its hub centres as far apart as designed.
  const tGeoPoint leftHub = Point(g, kH + 100), leftHub0 = Point(design, kH + 100);
  EXPECT_NEAR(Dist(Point(g, kH), tGeoPoint{leftHub.X, -leftHub.Y, leftHub.Z}),
              Dist(Point(design, kH), tGeoPoint{leftHub0.X, -leftHub0.Y, leftHub0.Z}), 1e-6);

  g.Ride_Start = g.Ride_Finish = 0.0;
  g.Ride_Delta = 1.0;
  g.Roll_Value = g.Steer_Value = 0.0;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  const tGeoPoint right = Point(g, kContact), left = Point(g, kContact + 100);
  EXPECT_NEAR(g.tSuspenRight.ContactPoint.X, right.X, 1e-3);
  EXPECT_NEAR(g.tSuspenRight.ContactPoint.Y, right.Y, 1e-3);
  EXPECT_NEAR(g.tSuspenRight.ContactPoint.Z, 0.0, 1e-3);
  EXPECT_NEAR(g.tSuspenLeft.ContactPoint.X, left.X, 1e-3);
  EXPECT_NEAR(std::fabs(g.tSuspenLeft.ContactPoint.Y), left.Y, 1e-3);
  EXPECT_NEAR(g.tSuspenLeft.ContactPoint.Z, 0.0, 1e-3);
  unit.Done();
}

TEST(RearAssemblyGoals, ATargetShorterThanTheLinksOffsetPutsTheMountAtTheAxleEndsX) {
  platform::ResetProgramState();
  platform::ScopedScriptedMessages script;
  TSuspensionGeometryRecord g;
  ASSERT_TRUE(ReadNewGeometryFile(g, false, TestCar("four_link_panhard_rear.gem")));
  MakeRearJigs(g);
  auto& s = AssembleSettings;
  s.AssembleUpperRightOption = 2;
  s.AssembleUpperRightLength = 0.01;
  GetRearAssembleSettings(g);
  script->log.clear();
  ASSERT_TRUE(AssembleRearaxleCompute(g, true));
  EXPECT_DOUBLE_EQ(Point(g, kT).X, Point(g, kS).X);
  int errors = 0;
  for (const auto& m : script->log) errors += m.text.rfind("ERROR  Right Upper", 0) == 0;
  EXPECT_EQ(errors, 1);
}

TEST(RearAssemblyGoals, AskedSolutionsAreWrittenOnlyOnYes) {
  for (const bool yes : {false, true}) {
    platform::ResetProgramState();
    platform::ScopedScriptedMessages script({yes ? platform::Answer::Yes : platform::Answer::No});
    TSuspensionGeometryRecord g;
    ASSERT_TRUE(ReadNewGeometryFile(g, false, TestCar("four_link_panhard_rear.gem")));
    MakeRearJigs(g);
    GivenLinks();
    AssembleSettings.AssembleLeftLateral -= 0.5;  // the axle moves sideways
    GetRearAssembleSettings(g);
    const TSuspensionGeometryRecord before = g;
    EXPECT_EQ(AssembleRearaxleCompute(g, false), yes);
    ASSERT_FALSE(script->log.empty());
    EXPECT_EQ(script->log.back().text.rfind("Solution of Rearaxle Jig problem", 0), 0u);
    EXPECT_EQ(g.Points == before.Points, !yes);
  }
}

// Flags set directly: the slot rules alone decide whether the solve may run.
TEST(RearAssemblyGoals, GoalMixesWithoutTwoGoalsASideComputeNothing) {
  const struct {
    const char* name;
    bool rightUpper, rightLower, rightX, rightIndex, rearSteer, leftUpper, leftLower, leftX, leftIndex;
    bool sound;
    const char* error;
  } cases[] = {
      {"links", true, true, false, false, false, true, true, false, false, true, ""},
      {"steer fills the right", true, false, false, false, true, true, true, false, false, true, ""},
      {"steer fills the left", true, true, false, false, true, true, false, false, false, true, ""},
      {"three right", true, true, true, false, false, true, false, false, false, false, "ERROR #3"},
      {"one right", true, false, false, false, false, true, true, true, false, false, "ERROR #5"},
      {"one left", true, true, false, false, false, false, false, false, true, false, "ERROR #10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ResetProgramState();
    platform::ScopedScriptedMessages script;
    auto& s = AssembleSettings;
    s.ConRightUpper = c.rightUpper;
    s.ConRightLower = c.rightLower;
    s.ConRightX = c.rightX;
    s.ConRightIndex = c.rightIndex;
    s.ConRearSteer = c.rearSteer;
    s.ConLeftUpper = c.leftUpper;
    s.ConLeftLower = c.leftLower;
    s.ConLeftX = c.leftX;
    s.ConLeftIndex = c.leftIndex;
    std::array<tRearGoal, 4> slots{};
    EXPECT_EQ(RearGoalSlots(s, slots), c.sound);
    if (c.sound) {
      EXPECT_TRUE(script->log.empty());
      EXPECT_EQ(slots[1] == tRearGoal::RearSteer, c.rearSteer && !c.rightLower);
      EXPECT_EQ(slots[3] == tRearGoal::RearSteer, c.rearSteer && !c.leftLower);
    } else {
      ASSERT_FALSE(script->log.empty());
      EXPECT_EQ(script->log.front().text.rfind(c.error, 0), 0u) << script->log.front().text;
    }
  }
}

TEST(RearAssemblyGoals, ACountOtherThanFiveOrAMissingJigLeavesTheRecordAlone) {
  platform::ResetProgramState();
  platform::ScopedScriptedMessages script;
  TSuspensionGeometryRecord g;
  ASSERT_TRUE(ReadNewGeometryFile(g, false, TestCar("four_link_panhard_rear.gem")));
  MakeRearJigs(g);
  GivenLinks();
  g.Truckarm_Type = true;  // both index angles too: seven goals
  GetRearAssembleSettings(g);
  const TSuspensionGeometryRecord before = g;
  script->log.clear();
  EXPECT_FALSE(AssembleRearaxleCompute(g, true));
  ASSERT_EQ(script->log.size(), 1u);
  EXPECT_EQ(script->log.front().text.rfind("Assemble Rearaxle Constrain = 7 NOT 5", 0), 0u);
  EXPECT_TRUE(g.Points == before.Points);

  g.Truckarm_Type = false;
  GetRearAssembleSettings(g);
  g.Have_RearRightJig = false;
  script->log.clear();
  EXPECT_FALSE(AssembleRearaxleCompute(g, true));
  ASSERT_EQ(script->log.size(), 1u);
  EXPECT_EQ(script->log.front().text.rfind("Have_RearRightJig is false", 0), 0u);
  EXPECT_TRUE(g.Points == before.Points);
}

}  // namespace
