// The upright placed by the six-unknown solve: a corner assembled from jigs made of its
// own design points is the design again, and typed targets are met as the test measures
// them from the solved points.

#include "jigs/assembly/front_assembly_solve.h"

#include <gtest/gtest.h>

#include <tuple>

#include "assembly_fixture.h"
#include "platform/program_state.h"
#include "platform/scripted_messages.h"

using namespace assembly_testing;

namespace {

// One row of the table below. Side 1 is the right corner and 2 the left, and `asymmetric` defaults
// to false so that the plain rows can leave it out.
struct tSolveCase {
  const char* name;
  std::string path;
  int side;
  bool asymmetric = false;
};

// The left corner made to differ from the right, so that a side that reads the other's
// points or jigs shows it.
void MakeAsymmetric(TSuspensionGeometryRecord& g) {
  // The four shifts differ in axis and size, so a mix-up of two points does not cancel out. The
  // right-hand points stay as read.
  g.Points[LeftTwin(5)].X += 0.3;
  g.Points[LeftTwin(4)].Z += 0.2;
  g.Points[LeftTwin(1)].Y -= 0.25;
  g.Points[LeftTwin(8)].Z += 0.15;
}

class FrontAssemblySolve : public ::testing::Test {
protected:
  // The tests write to the shared AssembleSettings, so each one starts from reset program state
  // instead of the options the previous one left.
  void SetUp() override { platform::ResetProgramState(); }
  platform::ScopedScriptedMessages script;
};

}  // namespace

TEST_F(FrontAssemblySolve, JigsOfTheDesignGiveTheDesignBack) {
  const tSolveCase cases[] = {
      {"double A-arm right", TestCar("double_aarm_front.gem"), 1},
      {"double A-arm left", TestCar("double_aarm_front.gem"), 2},
      {"asymmetric right", TestCar("double_aarm_front.gem"), 1, true},
      {"asymmetric left", TestCar("double_aarm_front.gem"), 2, true},
      {"push rod", TestCar("pushrod_front.gem"), 1},
      {"strut", TestCar("macpherson_front.gem"), 1},
      {"five-link", Sample("FiveLinkIndepDemo.gem"), 1},
  };
  for (const auto& c : cases) {
    // A failed ASSERT leaves the whole test, not just this pass of the loop, so the trace is what
    // tells which row stopped it.
    SCOPED_TRACE(c.name);
    TSuspensionGeometryRecord g;
    ASSERT_TRUE(ReadNewGeometryFile(g, false, c.path));
    // The points must change before the jigs are made. The jigs then describe the altered corner,
    // and the comparisons below read the same altered points from g.
    if (c.asymmetric) MakeAsymmetric(g);
    ASSERT_TRUE(MakeJigs(g, c.side));
    // Option 0 takes an arm as given, so the solve has to find the upright from the jig lengths
    // alone.
    AssembleSettings.AssembleLowerOption = 0;
    AssembleSettings.AssembleUpperOption = 0;
    AssembleSettings.AssembleMacOption = 0;
    AssembleSettings.AssembleTierodOption = 0;
    // Left points are numbered 100 above their right twins: the upper ball joint is point 5 on the
    // right and 105 on the left.
    const int twin = c.side == 2 ? 100 : 0;
    // The strut top stays where the design has it.
    SetAssembleMacX(Point(g, 5 + twin).X);
    SetAssembleMacY(Point(g, 5 + twin).Y);
    tFrontAssemblyGoals goals;
    // The goals and the gathered inputs are both arguments of the solve, so each step is asserted
    // before the next one uses its result.
    ASSERT_TRUE(ChooseFrontGoals(g, AssembleSettings, {}, goals));
    tFrontAssemblyInputs in;
    ASSERT_TRUE(GatherFrontAssembly(g, c.side, in));
    const tFrontAssemblySolution x = SolveDoubleAAassemble(g, in, goals, AssembleSettings, {});
    EXPECT_TRUE(x.Converged);
    EXPECT_LT(Dist(x.B, Point(g, 2 + twin)), 1e-6);
    EXPECT_LT(Dist(x.E, Point(g, 5 + twin)), 1e-6);
    EXPECT_LT(Dist(x.S, Point(g, 8 + twin)), 1e-6);
    EXPECT_LT(Dist(x.H, Point(g, 10 + twin)), 1e-6);
    EXPECT_LT(Dist(x.K, Point(g, 11 + twin)), 1e-6);
    EXPECT_LT(Dist(x.Contact, Point(g, 13 + twin)), 1e-6);
  }
}

namespace {

// For `lower` and `upper`, 0 means the arm is given and 1 that it is solved. A `tierod` of 1
// replaces the tie rod's length with the toe steer target.
struct tTargetCase {
  const char* name;
  int lower, upper, tierod;
  bool hubHeight;
};

}  // namespace

TEST_F(FrontAssemblySolve, TypedTargetsAreMetAndTheUprightKeepsItsShape) {
  const tTargetCase cases[] = {
      {"both arms solved", 1, 1, 0, false},
      {"both arms solved, track at hub height", 1, 1, 0, true},
      {"lower given, upper solved", 0, 1, 0, false},
      {"lower solved, upper given", 1, 0, 0, false},
      {"both given, toe steer 0", 0, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSuspensionGeometryRecord g;
    ASSERT_TRUE(LoadWithJigs(g, TestCar("double_aarm_front.gem"), 1));
    tAssembleSettingsValues& s = AssembleSettings;
    s.AssembleLowerOption = c.lower;
    s.AssembleUpperOption = c.upper;
    s.AssembleTierodOption = c.tierod;
    s.AssembleCamber = -1.5;
    s.AssembleCaster = 6.0;
    s.AssembleToesteer = 0.0;
    // The offsets of 0.3 and 0.2 put the target away from the design contact point, so a solve
    // that left the wheel where it was would fail.
    s.AssembleForeaft = Point(g, 13).X + 0.3;
    s.AssembleHalftrack = Point(g, 13).Y + 0.2;
    const tFrontAssemblyOptions options{false, c.hubHeight};
    tFrontAssemblyGoals goals;
    ASSERT_TRUE(ChooseFrontGoals(g, s, options, goals));
    tFrontAssemblyInputs in;
    ASSERT_TRUE(GatherFrontAssembly(g, 1, in));
    const tFrontAssemblySolution x = SolveDoubleAAassemble(g, in, goals, s, options);
    ASSERT_TRUE(x.Converged);
    // The upright is rigid: its points keep their distances.
    for (const auto& [a, b, pa, pb] : {std::tuple{x.B, x.E, 2, 5}, {x.B, x.S, 2, 8}, {x.E, x.H, 5, 10},
                                       {x.S, x.K, 8, 11}, {x.B, x.K, 2, 11}}) {
      // Angles and track could also be met by a distorted upright, so five point pairs are
      // compared with the design, for example B to E with points 2 to 5.
      EXPECT_NEAR(Dist(a, b), Dist(Point(g, pa), Point(g, pb)), 1e-6) << pa << "-" << pb;
    }
    // Ground contact holds in every row and is one of six conditions checked per row. The steering
    // check at the end is another, and the arm options supply the other four: two lengths for each
    // given arm, camber and caster if an arm is solved, fore-aft and half track if both are.
    EXPECT_NEAR(x.Contact.Z, 0.0, 1e-6);
    // A given arm is rigid, so its ball joint must keep the design distance to both inner mounts.
    if (c.lower == 0) {
      EXPECT_NEAR(Dist(x.B, in.LowerA), Dist(Point(g, 1), Point(g, 2)), 1e-6);
      EXPECT_NEAR(Dist(x.B, in.LowerC), Dist(Point(g, 3), Point(g, 2)), 1e-6);
    }
    if (c.upper == 0) {
      EXPECT_NEAR(Dist(x.E, in.UpperD), Dist(Point(g, 4), Point(g, 5)), 1e-6);
      EXPECT_NEAR(Dist(x.E, in.UpperF), Dist(Point(g, 6), Point(g, 5)), 1e-6);
    }
    // With both arms given, camber and caster follow from the arm lengths and the typed values are
    // not goals, so they are checked only when an arm is solved.
    if (c.lower != 0 || c.upper != 0) {
      EXPECT_NEAR(Camber(x.H, x.K), -1.5, 1e-6);
      EXPECT_NEAR(Caster(x.B, x.E), 6.0, 1e-6);
    }
    if (c.lower != 0 && c.upper != 0) {
      EXPECT_NEAR(x.Contact.X, s.AssembleForeaft, 1e-6);
      // The same half track value is met at the wheel centre H or at the contact point. With
      // camber the two differ in Y, so the row's flag decides which one to measure.
      EXPECT_NEAR(c.hubHeight ? x.H.Y : x.Contact.Y, s.AssembleHalftrack, 1e-6);
    }
    // Zero toe steer puts K and H at the same X. In the other rows the tie rod keeps its design
    // length to its inner end, point 9, which does not move.
    if (c.tierod == 1) EXPECT_NEAR(x.K.X, x.H.X, 1e-6);
    else EXPECT_NEAR(Dist(x.S, Point(g, 9)), Dist(Point(g, 8), Point(g, 9)), 1e-6);
  }
}

TEST_F(FrontAssemblySolve, ImpossibleGoalsAndMissingJigsAreSaidOnceAndStop) {
  TSuspensionGeometryRecord g;
  ASSERT_TRUE(LoadWithJigs(g, TestCar("double_aarm_front.gem"), 1));
  tFrontAssemblyGoals goals;
  // A car cannot be both types at once, so the choice of goals is refused. Both flags are cleared
  // again so that the next refusal can come only from the option.
  g.FiveLink_Type = g.MacPherson_Type = true;
  EXPECT_FALSE(ChooseFrontGoals(g, AssembleSettings, {}, goals));
  g.FiveLink_Type = g.MacPherson_Type = false;
  AssembleSettings.AssembleUpperOption = 7;
  EXPECT_FALSE(ChooseFrontGoals(g, AssembleSettings, {}, goals));
  AssembleSettings.AssembleUpperOption = 0;
  // This valid choice must add no message, which the total below depends on.
  EXPECT_TRUE(ChooseFrontGoals(g, AssembleSettings, {}, goals));
  g.Have_RightFix = false;
  tFrontAssemblyInputs in;
  EXPECT_FALSE(GatherFrontAssembly(g, 1, in));
  // Two refused choices and one missing jig make three messages, one for each failure.
  EXPECT_EQ(script->Messages().size(), 3u);
  EXPECT_NE(script->Messages().back().find("Have_RightFix is FALSE"), std::string::npos);
}
