// The A-arm and rocker solid: its points, its legs' size, its mirror image, its panels
// and what it refuses.

#include "views/solid_aarm.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scripted_messages.h"
#include "solid_fixtures.h"

using namespace solid_testing;

namespace {

// Reads the part's own coordinates. MovePart's result is read from CurrentPoints instead, so the
// sizes checked through this helper hold for an arm that has not been placed.
t3Dpoint Local(const t3Dpart& part, int n) { return part.LocalPoints[static_cast<std::size_t>(n)]; }

// Compares X, Y and Z only; the fourth member of the point is left out. A tolerance of 0 asks for
// equal values, and a coordinate that is not a number fails at any tolerance.
void ExpectNear(const t3Dpoint& a, const t3Dpoint& b, double tolerance = 1e-12) {
  EXPECT_NEAR(a.X, b.X, tolerance);
  EXPECT_NEAR(a.Y, b.Y, tolerance);
  EXPECT_NEAR(a.Z, b.Z, tolerance);
}

// Pivots 10 apart on the X axis and the outer point 10 out, midway between them, so both legs
// slope alike. The section is 2, the bracket size 1.5 and the offset 0.
const tAarmShape kWorkedArm{Point(0, 0, 0), Point(10, 0, 0), Point(5, 10, 0), 2, 1.5, 0};

// The scripted messages are a member declared before the store, so they are in place from before
// SetUp until after the store is gone, and a test can count what was said.
struct AarmSolid : ::testing::Test {
  void SetUp() override { store.Init("Prime3D", 500, 10); }
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
};

TEST_F(AarmSolid, TheWorkedArmHasItsLegsASectionWideAndItsLeftTwinMirrored) {
  tShapePart right, left;
  CreateAarmPart(kWorkedArm, kRightSide, "Lower A-arm Right", right);
  CreateAarmPart(kWorkedArm, kLeftSide, "Lower A-arm Left", left);
  ASSERT_TRUE(right && left);
  EXPECT_EQ(right->GetNumberPoints(), 24);  // no second brackets without an offset
  // Half a leg's width measured along the pivot axis: half the section, 1, divided by the sine of
  // the leg's angle to that axis, 10 / 11.18. A leg 2 wide square to itself thus spans 2.236 in X.
  const double K = std::hypot(5, 10) / 10;  // 1.118
  ExpectNear(Local(*right, 3), Point(-K, 0, 1));
  ExpectNear(Local(*right, 13), Point(5 + K, 10, -1));
  // Points count from 0, so the last number, 24, is included. The tolerance of 0 asks the left arm
  // to be the exact mirror image, not merely a close one.
  for (int n = 0; n <= 24; ++n) ExpectNear(Local(*left, n), Mirrored(Local(*right, n)), 0);
  // Each leg is 2 thick and, square to itself, 2 wide.
  const t3Dpoint a = Local(*right, 3), b = Local(*right, 11), c = Local(*right, 6);
  // Points 3 and 6 lie 2K = 2.236 apart in X; across the leg from 3 to 11 that comes to 2.236 x 10
  // / 11.18 = 2.
  EXPECT_NEAR(DistanceFromAxis(c, a, b), 2, 1e-12);
  EXPECT_NEAR(Local(*right, 3).Z - Local(*right, 4).Z, 2, 0);
  // The brackets run along the pivot axis, 0.9 of the pivot spacing beyond each pivot.
  ExpectNear(Local(*right, 17), Point(19, 0, 1.5));
  ExpectNear(Local(*right, 23), Point(-9, -1.5, -1.5));
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(AarmSolid, TheSecondLegAndBracketsAddTheirPanelsWhenAskedAndPresent) {
  tShapePart plain, upper;
  CreateAarmPart(kWorkedArm, kRightSide, "Lower A-arm Right", plain);
  tAarmShape withOffset = kWorkedArm;
  withOffset.Offset = 2;
  CreateAarmPart(withOffset, kRightSide, "Upper A-arm Right", upper);
  // The second brackets lie between the pivots, from 0.2 of the spacing inside one (X = 8) to 0.2
  // inside the other (X = 2). In Y they start at the offset, 2, and are 1.5 deep.
  ExpectNear(Local(*upper, 25), Point(8, 2, 1.5));
  ExpectNear(Local(*upper, 31), Point(2, 3.5, -1.5));
  struct Case {
    const t3Dpart* part;
    bool secondLeg, secondBrackets;
    int panels;
  };
  // A leg adds 4 panels, a set of brackets 6, and one more panel is always there: 4 + 1 + 6 = 11,
  // and 21 with both extras.
  const Case cases[] = {{plain.get(), false, false, 11},
                        {plain.get(), true, true, 15},  // no second brackets built
                        {upper.get(), false, true, 17},
                        {upper.get(), true, true, 21}};
  for (const Case& c : cases) {
    store.Clear();
    CreateSurfaceAarm({1, 2, 3}, c.secondLeg, c.secondBrackets, kRightSide, "LowerAarmR", c.part, store);
    // GetNumberElements gives the last index, not a count: hence the + 1 here and the -1 expected
    // of an empty store below.
    EXPECT_EQ(store.GetNumberElements() + 1, c.panels);
  }
  // The store still holds the 21 panels of the last case, so both legs and both sets of brackets
  // are looked at.
  for (const t3DpanelDefinition& panel : Panels(store)) {
    EXPECT_EQ(panel.IDsurface, "LowerAarmR");
    EXPECT_EQ(panel.Color2, 0xFFFF);
    EXPECT_EQ(panel.DrawOption, kDrawOuterSide);
  }
  store.Clear();
  CreateSurfaceAarm({1, 2, 3}, true, true, kRightSide, "LowerAarmR", nullptr, store);
  EXPECT_EQ(store.GetNumberElements(), -1);
}

// Every face of both arms, placed level or turned, has its inner point on the solid's
// side: the left arm, the mirror image, included.
TEST_F(AarmSolid, EveryFaceOfEitherArmLooksOutOfItsBlock) {
  tAarmShape shape{Point(10, 12, 6), Point(-8, 14, 7), Point(2, 30, 4), 1.5, 1, 1.2};
  for (std::int32_t side : {kRightSide, kLeftSide})
    for (const tPartPlacement& placement : {tPartPlacement{}, tPartPlacement{2, -1, 3, 10, -7, 15}}) {
      SCOPED_TRACE(std::to_string(side) + " " + std::to_string(placement.AngleYZ));
      tShapePart arm;
      CreateAarmPart(shape, side, "Upper A-arm", arm);
      arm->MovePart(placement);
      store.Clear();
      CreateSurfaceAarm({1, 2, 3}, true, true, side, "UpperAarm", arm.get(), store);
      const std::vector<t3DpanelDefinition> panels = Panels(store);
      // Stops the test here on another count, because the block table below has exactly 21 entries
      // and is indexed by panel.
      ASSERT_EQ(panels.size(), 21u);
      // The blocks of the faces, by the corners they are made of.
      const auto centreOf = [&](std::initializer_list<int> corners) {
        t3Dpoint c;
        for (int n : corners) c = c + (1.0 / corners.size()) * arm->CurrentPoints[static_cast<std::size_t>(n)];
        return c;
      };
      const t3Dpoint centres[] = {centreOf({3, 4, 5, 6, 11, 12, 13, 14}), centreOf({7, 8, 9, 10, 11, 12, 13, 14}),
                                  centreOf({0, 1}), centreOf({17, 18, 19, 20, 21, 22, 23, 24}),
                                  centreOf({25, 26, 27, 28, 29, 30, 31, 32})};
      // Maps each panel to its block in the order CreateSurfaceAarm adds them: first leg, second
      // leg, the single panel, first brackets, second brackets. A change of that order must be
      // followed here.
      const int block[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4};
      for (std::size_t i = 0; i < panels.size(); ++i) {
        const t3Dpoint n = Normal(panels[i]), corner = panels[i].Corners[0];
        // The product is positive when the inner point and the block's centre lie on the same side
        // of the face. The normal's own direction cancels out, so the reversed winding of a
        // mirrored arm does not matter.
        EXPECT_GT(Dot(panels[i].Inner - corner, n) * Dot(centres[block[i]] - corner, n), 0) << "face " << i;
      }
    }
}

// With the outer point on the axis its height above the axis is 0, and the half width worked out
// as in the first test would divide by it. Such an arm is still built, without a message, unlike
// the shapes refused in the next test.
TEST_F(AarmSolid, AnOuterPointOnThePivotAxisGivesLegsOfNoWidthAndNoNumberThatIsNot) {
  tShapePart arm;
  CreateAarmPart({Point(0, 0, 0), Point(10, 0, 0), Point(20, 0, 0), 2, 1, 0}, kRightSide, "Rocker Right", arm);
  ASSERT_TRUE(arm);
  EXPECT_EQ(Local(*arm, 3).X, Local(*arm, 6).X);
  CreateSurfaceAarm({1, 2, 3}, true, false, kRightSide, "RockerR", arm.get(), store);
  EXPECT_TRUE(AllFinite(store));
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(AarmSolid, CoincidentPointsOrNoSizeAreSaidOnceAndLeaveThePartAsItWas) {
  tShapePart arm;
  CreateAarmPart(kWorkedArm, kRightSide, "Lower A-arm Right", arm);
  const std::vector<t3Dpoint> before = arm->LocalPoints;
  // One fault each: pivots that coincide, an outer point on the second pivot, no section, a
  // negative bracket size, and a coordinate that is not a number.
  const tAarmShape bad[] = {
      {Point(0, 0, 0), Point(0, 0, 0), Point(5, 10, 0), 2, 1.5, 0},
      {Point(0, 0, 0), Point(10, 0, 0), Point(10, 0, 0), 2, 1.5, 0},
      {Point(0, 0, 0), Point(10, 0, 0), Point(5, 10, 0), 0, 1.5, 0},
      {Point(0, 0, 0), Point(10, 0, 0), Point(5, 10, 0), 2, -1, 0},
      {Point(0, 0, std::nan("")), Point(10, 0, 0), Point(5, 10, 0), 2, 1.5, 0},
  };
  for (const tAarmShape& shape : bad) {
    // Without this the messages of earlier shapes would add up and the count of one would fail
    // from the second shape on.
    messages->log.clear();
    CreateAarmPart(shape, kRightSide, "Lower A-arm Right", arm);
    ASSERT_EQ(messages->Messages().size(), 1u);
    // The text sought ends at "Rig", so it matches whether the message carries the whole name or
    // cuts it there.
    EXPECT_NE(messages->Messages()[0].find("ERROR  O_3surface  CreateAarmPart Lower A-arm Rig"), std::string::npos);
  }
  for (std::size_t n = 0; n < before.size(); ++n) EXPECT_TRUE(SameBits(arm->LocalPoints[n], before[n]));
  // A refused shape must not create a part either: an empty pointer stays empty.
  tShapePart none;
  CreateAarmPart(bad[0], kRightSide, "Lower A-arm Right", none);
  EXPECT_FALSE(none);
}

TEST(AarmPicture, AnArmAndARockerArePaintedOnTheirPivots) {
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
  store.Init("Picture", 200, 10);
  tShapePart arm, rocker;
  CreateAarmPart({Point(-8, 10, 8), Point(8, 12, 9), Point(0, 30, 6), 1.5, 1, 1.5}, kRightSide, "Upper A-arm Right",
                 arm);
  CreateSurfaceAarm({0x800000, 0x808000, 0x008080}, true, true, kRightSide, "UpperAarmR", arm.get(), store);
  // The left part from the right side's points.
  CreateAarmPart({Point(-3, 8, 14), Point(3, 8, 14), Point(0, 12, 20), 1, 0.6, 0}, kLeftSide, "Rocker Left", rocker);
  CreateSurfaceAarm({0x0000C0, 0x808080, 0}, true, false, kLeftSide, "RockerL", rocker.get(), store);
  EXPECT_TRUE(messages->Messages().empty());
  const QImage image = SavePicture(store, "aarm_and_rocker");
  EXPECT_GT(PaintedShare(image), 0.05);
}

}  // namespace
