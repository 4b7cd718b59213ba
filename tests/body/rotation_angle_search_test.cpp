// The choice between the measured and the folded turn, and the search over the circle.

#include "body/rotation_angle_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "attach_fixtures.h"
#include "body/attach_rotate_state.h"
#include "platform/scripted_messages.h"

using namespace attach_testing;

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;

const tLazyText kRocker("Rocker R");

// An arm about the X axis (codes 1 and 2, identity frames) whose point 2 stands at
// `from` degrees in the (Y, Z) plane, radius 2; the goal B at `to` degrees, radius r.
tARPstate ArmState(double from, double to, double raw, double adjusted, double r = 2.0) {
  tARPstate s;
  s.MaxDim = 1;
  s.MinDim = 2;
  s.P0 = P(0, 0, 0);
  s.P2 = P(3, 2 * std::cos(from * kRadians), 2 * std::sin(from * kRadians));
  s.Apoint = P(1, 1, 1);
  s.Bpoint = s.Goal2 = s.Apoint + P(3, r * std::cos(to * kRadians), r * std::sin(to * kRadians));
  s.GammaRaw = raw * kRadians;
  s.GammaAdj = adjusted * kRadians;
  s.Description = &kRocker;
  return s;
}

TEST(RotationAngleSearch, TheMeasuredTurnIsTakenWhenOnlyItReachesTheGoal) {
  platform::ScopedScriptedMessages messages;
  double gamma = 0;
  std::int32_t code = 0;
  EXPECT_TRUE(SelectGammaSolution(ArmState(-50, 70, 120, 30), gamma, code));
  EXPECT_EQ(code, 1);
  EXPECT_NEAR(gamma / kRadians, 120.0, 1e-12);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(RotationAngleSearch, TheFoldedTurnStaysWhenItReachesTheGoal) {
  double gamma = 0;
  std::int32_t code = 0;
  EXPECT_FALSE(SelectGammaSolution(ArmState(10, -20, 150, -30), gamma, code));
  EXPECT_EQ(code, -1);
  // Both reach it (a point on the axis turns nowhere): the folded one stays as well.
  tARPstate onAxis = ArmState(0, 0, 100, 10, 0.0);
  onAxis.P2 = P(3, 0, 0);
  EXPECT_FALSE(SelectGammaSolution(onAxis, gamma, code));
  EXPECT_EQ(code, -1);
}

TEST(RotationAngleSearch, TheSearchFindsATurnThatNeitherCandidateReaches) {
  platform::ScopedScriptedMessages messages;
  const tARPstate s = ArmState(0, 120, -60, 30);
  double gamma = 0;
  std::int32_t code = 0;
  EXPECT_TRUE(SelectGammaSolution(s, gamma, code));
  EXPECT_EQ(code, 2);
  EXPECT_NEAR(gamma / kRadians, 120.0, 1e-4);
  EXPECT_NEAR(GammaBruteForce(s) / kRadians, 120.0, 1e-4);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(RotationAngleSearch, AGoalOffThePointsCircleIsReportedAndNothingIsChosen) {
  platform::ScopedScriptedMessages messages;
  const tARPstate s = ArmState(0, 100, -80, 10, 3.0);
  double gamma = 0;
  std::int32_t code = 0;
  EXPECT_FALSE(SelectGammaSolution(s, gamma, code));
  EXPECT_EQ(code, -1);
  const auto texts = messages->Messages();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(body_testing::FirstLine(texts[0]), "GammaBruteForce FAILS 9");
  EXPECT_TRUE(Contains({texts[0]}, "BestError       1.000000"));
  EXPECT_EQ(body_testing::FirstLine(texts[1]), "SelectGammaSolution FAILS Rocker R");
  // The search still returns the turn of closest approach.
  platform::ScopedScriptedMessages quiet;
  EXPECT_NEAR(GammaBruteForce(s) / kRadians, 100.0, 1e-4);
}

}  // namespace
