// The upper A-arm fit: both inboard pivots shimmed alike until the ball joint stands the
// design perpendicular from their axis; nothing else of the car moves, a length out of
// reach is refused in one message, and a text that is no number only turns the edit red.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "core/formatting.h"
#include "fixture_tool_cars.h"

namespace fixture_tool_tests {
namespace {

// The distance of p from the line through a and b.
double FromLine(const t3Dpoint& p, const t3Dpoint& a, const t3Dpoint& b) {
  const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z;
  const double vx = p.X - a.X, vy = p.Y - a.Y, vz = p.Z - a.Z;
  const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
  return std::sqrt(cx * cx + cy * cy + cz * cz) / std::sqrt(ux * ux + uy * uy + uz * uz);
}

class FixtureUpperFitTest : public FixtureToolTest {};

TEST_F(FixtureUpperFitTest, BothPivotsMoveAlikeToTheDesignPerpendicular) {
  const TSuspensionGeometryRecord car = LoadCar(tCar::TestCar);
  std::array<double, 2> shims{};
  for (const int side : {1, 2}) {
    SCOPED_TRACE(side);
    platform::ScopedScriptedMessages said;
    tOpenTool open(car, side);
    tFixtureTool& tool = open.tool;
    tool.StartUpperArmFit();
    EXPECT_EQ(tool.Mode, 7);
    const double start = tool.WorkArm.Perpendicular;
    EXPECT_EQ(tool.UpperPerpText, TrimValueText(RealToText10(start)));
    EXPECT_EQ(tool.Labels["UpperAarmForeShimLabel"], TrimValueText(RealToText10(0.0)));
    // The length it has: nothing moves.
    char exact[40];
    std::snprintf(exact, sizeof exact, "%.17g", start);
    tool.ImplementUpperArm(exact);
    EXPECT_EQ(tool.Geometry.Points, car.Points);

    tool.ImplementUpperArm(std::to_string(start + 0.25));
    const int d = side == 2 ? 104 : 4, f = side == 2 ? 106 : 6, e = side == 2 ? 105 : 5;
    // The arm is fitted to the ball joint where the solve put it, in the car's own frame.
    const t3Dpoint D = At(tool.Geometry, d), F = At(tool.Geometry, f);
    t3Dpoint E = tool.CurrentSet.E;
    if (side == 2) E.Y = -E.Y;
    EXPECT_TRUE(Near(E, At(car, e), 1e-4));
    EXPECT_NEAR(FromLine(E, D, F), start + 0.25, 1e-6);
    // One shim for both pivots, inboard for a longer arm; only their lateral places change.
    EXPECT_NEAR(tool.UpperPivotShims[0], tool.UpperPivotShims[1], 1e-9);
    EXPECT_LT(tool.UpperPivotShims[0], 0.0);
    EXPECT_NEAR(D.Y - car.Points[d].Y, tool.UpperPivotShims[0], 1e-12);
    for (int n = 0; n < static_cast<int>(car.Points.size()); ++n) {
      if (n == d || n == f) {
        EXPECT_EQ(tool.Geometry.Points[n].X, car.Points[n].X);
        EXPECT_EQ(tool.Geometry.Points[n].Z, car.Points[n].Z);
      } else {
        EXPECT_EQ(tool.Geometry.Points[n], car.Points[n]) << n;
      }
    }
    EXPECT_EQ(tool.Labels["UpperAarmForeShimLabel"], TrimValueText(RealToText10(tool.UpperPivotShims[0])));
    EXPECT_TRUE(said->log.empty());
    shims[side - 1] = tool.UpperPivotShims[0];
  }
  EXPECT_NEAR(shims[0], shims[1], 1e-9);  // the symmetric car's sides take the same shim
}

TEST_F(FixtureUpperFitTest, ALengthOutOfReachOrNoNumberLeavesTheCarAlone) {
  const TSuspensionGeometryRecord car = LoadCar(tCar::DoubleAarm);
  platform::ScopedScriptedMessages said;
  tOpenTool open(car, 1);
  tFixtureTool& tool = open.tool;
  tool.StartUpperArmFit();
  tool.ImplementUpperArm("1000");
  ASSERT_EQ(said->log.size(), 1u);
  EXPECT_EQ(said->log[0].text.rfind("The Design Length of", 0), 0u);
  EXPECT_EQ(tool.Geometry.Points, car.Points);
  EXPECT_EQ(tool.UpperPivotShims, (std::array<double, 2>{0.0, 0.0}));
  tool.UpperPerpEditChange("12.5x");
  EXPECT_EQ(tool.UpperPerpColour, tEditColour::Error);
  tool.ImplementUpperArm("12.5x");
  EXPECT_EQ(tool.UpperPerpColour, tEditColour::Error);
  EXPECT_EQ(tool.Geometry.Points, car.Points);
  EXPECT_EQ(said->log.size(), 1u);
}

}  // namespace
}  // namespace fixture_tool_tests
