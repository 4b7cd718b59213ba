// The transform-points tool's computation on solved cars: the carrier takes its points
// to where the solver put them, rigidly, on both sides; a solid axle shows its upper
// link's end twice; a record without a solved position carries nothing and says why.

#include <gtest/gtest.h>

#include "mainwindow/tools/transform_points.h"
#include "tests/mainwindow/tools/tools_fixture.h"

using tools_testing::Distance;
using tools_testing::ToolsTest;

namespace {

struct tCarrierCase {
  const char* car;
  int jointSlot;  // the slot (0-based) whose dynamic point the solver also stores
};

TEST_F(ToolsTest, TheCarrierTakesItsPointsRigidlyToWhereTheSolverPutThem) {
  const tCarrierCase cases[] = {{"double_aarm_front.gem", 2}, {"four_link_panhard_rear.gem", 2}};
  for (const tCarrierCase& c : cases) {
    SCOPED_TRACE(c.car);
    OpenAndSolve(c.car, 1.0, 1.5, 0.0);
    const TSuspensionGeometryRecord& g = Current();
    for (const bool right : {true, false}) {
      SCOPED_TRACE(right ? "right" : "left");
      const auto numbers = TransformPointNumbers(g, right);
      tTransformPoints statics = TransformStaticPoints(g, right);
      for (std::size_t i = 0; i < statics.size(); ++i) {
        const tGeoPoint& stored = g.Points[static_cast<std::size_t>(numbers[i])];
        EXPECT_EQ(statics[i].X, stored.X);
        EXPECT_EQ(statics[i].Y, right ? stored.Y : -stored.Y);
        EXPECT_EQ(statics[i].Z, stored.Z);
      }
      // A point of the user's own fixed to the carrier goes along.
      statics[4] = {statics[0].X + 3.0, statics[0].Y - 2.0, statics[0].Z + 1.0};
      const tTransformedPoints moved = TransformCarrierPoints(g, right, statics);
      ASSERT_TRUE(moved.Solved) << moved.Problem;
      const tGeoPoint& solved = g.CurrentPoints[static_cast<std::size_t>(numbers[c.jointSlot])];
      EXPECT_NEAR(moved.Dynamic[c.jointSlot].X, solved.X, 1e-6);
      EXPECT_NEAR(moved.Dynamic[c.jointSlot].Y, solved.Y, 1e-6);
      EXPECT_NEAR(moved.Dynamic[c.jointSlot].Z, solved.Z, 1e-6);
      EXPECT_GT(Distance(moved.Dynamic[c.jointSlot], statics[c.jointSlot]), 0.1) << "the position moved the carrier";
      // Rigid motion: every point keeps its distance to the hub centre and to the others.
      for (std::size_t i = 0; i < statics.size(); ++i)
        for (std::size_t j = i + 1; j < statics.size(); ++j)
          EXPECT_NEAR(Distance(moved.Dynamic[i], moved.Dynamic[j]), Distance(statics[i], statics[j]), 1e-6)
              << i << " " << j;
    }
  }
}

TEST_F(ToolsTest, TheSolidAxleShowsItsUpperLinkEndAsTheLastTwoPoints) {
  OpenAndSolve("four_link_panhard_rear.gem", 0.5, 1.0, 0.0);
  for (const bool right : {true, false}) {
    const tTransformPoints statics = TransformStaticPoints(Current(), right);
    EXPECT_EQ(statics[3], statics[4]);
    const tTransformedPoints moved = TransformCarrierPoints(Current(), right, statics);
    ASSERT_TRUE(moved.Solved);
    EXPECT_EQ(moved.Dynamic[3], moved.Dynamic[4]);
  }
}

TEST_F(ToolsTest, ARecordWithoutASolvedPositionCarriesNothingAndSaysWhy) {
  OpenAndSolve("double_aarm_front.gem", 0.0, 0.0, 0.0);
  TSuspensionGeometryRecord unsolved = Current();
  unsolved.Model.reset();
  const tTransformedPoints moved = TransformCarrierPoints(unsolved, true, TransformStaticPoints(unsolved, true));
  EXPECT_FALSE(moved.Solved);
  EXPECT_NE(moved.Problem.find("no solved position"), std::string::npos) << moved.Problem;
}

}  // namespace
