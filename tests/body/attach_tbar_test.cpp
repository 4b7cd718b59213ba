// The T-bar on its pivot, its stem distance and its two drop links.

#include "body/attach_tbar.h"

#include <gtest/gtest.h>

#include "attach_fixtures.h"
#include "platform/scripted_messages.h"

using namespace attach_testing;

namespace {

// A T-bar pivoting at the origin, its stem point 1 ahead of the pivot, its blade ends
// 2 and 3 to the sides, one more point; the axis point lies below and beside the stem
// point and the drop links slant down from the blade ends. A roll about the stem keeps
// the stem point where it is, so the rolled bar is the closed form of rolled links.
class Tbar : public ::testing::Test {
 protected:
  void SetUp() override {
    design = {P(0, 0, 0), P(3, 0, 0), P(-1, 6, 0.5), P(-1, -6, 0.5), P(1, 0, 2)};
    MakePart(bar, "Tbar", {{0, 0, 0, 34}, {3, 0, 0, 35}, {-1, 6, 0.5, 36}, {-1, -6, 0.5, 136}, {1, 0, 2, 39}});
    bar.SetRotationPoint(0);
    MakePart(chassisR, "ChassisR", {{3, -3, -3, 33}, {0, 0, 0, 34}, {0, 0, 5, 40}});
    MakePart(chassisL, "ChassisL", {{3, 3, -3, 133}});
  }
  // The drop links' lower ends where the bar rolled by `roll` degrees puts them.
  void Roll(double roll, double dropRight = 5.0) {
    const t3Dpoint link = (1.0 / 5.0) * P(1, 0, -std::sqrt(24.0));
    const t3Dpoint right = TurnAbout(design[2], design[0], P(1, 0, 0), roll) + dropRight * link;
    const t3Dpoint left = TurnAbout(design[3], design[0], P(1, 0, 0), roll) + 5.0 * link;
    MakePart(armR, "LowerR",
             {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {right.X, right.Y, right.Z, 36}});
    MakePart(armL, "LowerL",
             {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {left.X, left.Y, left.Z, 136}});
  }
  void Attach() {
    AttachTbar({.pChassisR = chassisR,
                .pChassisL = chassisL,
                .nAxis = 0,
                .nMid = 1,
                .nSpring = 2,
                .pTargetR = armR,
                .pTargetL = armL,
                .nTarget = 6,
                .Lng1 = std::sqrt(18.0),
                .Lng2 = 5.0,
                .Lng3 = 5.0},
               bar);
  }
  std::vector<t3Dpoint> design;
  t3Dpart bar, chassisR, chassisL, armR, armL;
};

TEST_F(Tbar, AtTheDesignPositionTheBarStaysHome) {
  Roll(0.0);
  platform::ScopedScriptedMessages messages;
  Attach();
  EXPECT_TRUE(messages->Messages().empty());
  for (int n = 0; n < 5; ++n) EXPECT_TRUE(Near(PointOf(bar, n), design[n], 1e-9));
  EXPECT_NEAR(bar.Placement.AngleYZ, 0.0, 1e-7);
  EXPECT_NEAR(bar.Placement.X, 0.0, 1e-9);
}

TEST_F(Tbar, DropLinksMovedByARollTurnTheBarByThatRoll) {
  for (double roll : {3.0, -7.5, 12.0}) {
    Roll(roll);
    platform::ScopedScriptedMessages messages;
    Attach();
    EXPECT_TRUE(messages->Messages().empty());
    for (int n = 0; n < 5; ++n)
      EXPECT_TRUE(Near(PointOf(bar, n), TurnAbout(design[n], design[0], P(1, 0, 0), roll), 1e-8)) << roll;
    EXPECT_NEAR(Distance(PointOf(bar, 1), PointOf(chassisR, 0)), std::sqrt(18.0), 1e-9);
    EXPECT_NEAR(Distance(PointOf(bar, 2), PointOf(armR, 6)), 5.0, 1e-9);
    EXPECT_NEAR(Distance(PointOf(bar, 3), PointOf(armL, 6)), 5.0, 1e-9);
    EXPECT_TRUE(KeepsItsShape(bar, design, 1e-9));
  }
}

TEST_F(Tbar, DropLinksThatCannotBeMetLeaveTheBarAtItsLastTrialAndSaySo) {
  Roll(0.0, 30.0);
  platform::ScopedScriptedMessages messages;
  Attach();
  EXPECT_EQ(CountStarting(messages->Messages(), "tSolverTbar success accuracy is "), 1);
  EXPECT_TRUE(KeepsItsShape(bar, design, 1e-9));
}

TEST(LinkUnitVectorAndMoment, GivesTheLinkDirectionAndItsMomentAboutAPoint) {
  const tLinkVectorMoment link = LinkUnitVectorAndMoment(P(1, 0, 0), P(0, 0, 0), P(0, 1, 0));
  EXPECT_DOUBLE_EQ(link.Ux, 1.0);
  EXPECT_DOUBLE_EQ(link.Uy, 0.0);
  EXPECT_DOUBLE_EQ(link.Uz, 0.0);
  EXPECT_DOUBLE_EQ(link.Mxy, -1.0);
  EXPECT_DOUBLE_EQ(link.Myz, 0.0);
  EXPECT_DOUBLE_EQ(link.Mzx, 0.0);
  const tLinkVectorMoment none = LinkUnitVectorAndMoment(P(1, 2, 3), P(1.0005, 2, 3), P(5, 5, 5));
  EXPECT_EQ(none.Ux, 0.0);
  EXPECT_EQ(none.Mzx, 0.0);
}

}  // namespace
