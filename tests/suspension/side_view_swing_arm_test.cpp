#include "suspension/side_view_swing_arm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/program_options.h"
#include "corner_fixtures.h"
#include "platform/scripted_messages.h"

using namespace suspension_testing;
using platform::ScopedScriptedMessages;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// A right front corner on P = (0, 600, 0), X rearward: the lower arm's axis rises 1 in
// 10 rearward, the upper one falls 1 in 10, neither ball joint in the wheel's plane
// Y = 600. The arm planes cut that plane in lines that cross at (1215, 231.5): the
// swing arm rises 231.5 / 1215 behind the contact point.
struct tSideRig : tCornerRig {
  t3Dpart sketch;
  tSideViewSwingArmInput input;

  explicit tSideRig(double side = kRight) : tCornerRig(side) {
    sketch.Init(side > 0 ? "SVSA-R" : "SVSA-L", 8, 10);
    const auto m = [side](t3Dpoint p) { return t3Dpoint{p.X, side * p.Y, p.Z, 0}; };
    Set(chassis, 0, m({-100, 200, 100, 0}));
    Set(chassis, 1, m({100, 200, 120, 0}));
    Set(chassis, 2, m({-100, 300, 300, 0}));
    Set(chassis, 3, m({100, 300, 280, 0}));
    Set(chassis, 20, {1200, 0, 400, 0});
    Set(upright, 0, m({0, 550, 110, 0}));
    Set(upright, 2, m({20, 500, 330, 0}));
    corner.ContactPoint = m({0, 600, 0, 0});
    // Centre of gravity 1200 behind and 400 up, wheelbase 2500, tire radius 300.
    input = {&sketch, false, 1200, 400, 2500, 300, 0, 0, false};
  }
  tSideViewCentre Run() { return GetSideViewSwingArm(corner, input); }
};

constexpr double kSlope = 231.5 / 1215, kSlopeIn = (231.5 - 300) / 1215;

}  // namespace

TEST(SideViewSwingArm, ArmPlanesCrossInTheWheelPlaneWithAntiDive) {
  tSideRig rig;
  const tSideViewCentre sv = rig.Run();
  ASSERT_TRUE(sv.Valid);
  EXPECT_NEAR(sv.X, 1215, 1e-9);
  EXPECT_NEAR(sv.Z, 231.5, 1e-9);
  EXPECT_NEAR(rig.Result(tCornerSlot::SwingArmHeight), 231.5, 1e-9);
  EXPECT_NEAR(rig.Result(tCornerSlot::SwingArmLength), 1215, 1e-9);
  EXPECT_NEAR(rig.Result(tCornerSlot::SwingArmIncline), kSlope, 1e-12);

  const t3Dvalue& swingArm = *rig.Value("SVSA");
  EXPECT_NEAR(swingArm.Value1, 1215, 1e-9);
  EXPECT_NEAR(swingArm.Value2, 231.5, 1e-9);
  EXPECT_EQ(swingArm.Value3, 0.0);
  // Anti-dive at the contact patch: the slope times wheelbase over height, 119.08 %;
  // at the wheel centre the line starts 300 up, -35.24 %.
  const t3Dvalue& out = *rig.Value("AntiOut");
  EXPECT_NEAR(out.Value1, kSlope, 1e-12);
  EXPECT_NEAR(out.Value2, kSlope * 2500 / 400 * 100, 1e-9);
  EXPECT_EQ(out.Arrows, 9);
  EXPECT_NEAR(rig.Value("AntiIn")->Value1, kSlopeIn, 1e-12);
  EXPECT_NEAR(rig.Value("AntiIn")->Value2, kSlopeIn * 2500 / 400 * 100, 1e-9);
  // The pitch centre: the line from P through the centre, at the centre of gravity.
  EXPECT_NEAR(rig.Value("PitchCen")->Value1, 1200 * 231.5 / 1215, 1e-9);
  EXPECT_EQ(rig.Value("SV-Mot")->Value1, 0.0);

  ASSERT_EQ(rig.sketch.NumberPoints, 10);
  ExpectPoint(rig.sketch.CurrentPoints[10], 1215, 600, 231.5);
  EXPECT_EQ(rig.sketch.NumberLines, 7);
  EXPECT_THAT(rig.corner.tListResults,
              ElementsAre("", "Side View Swing Arm: Double A-arm Right",
                          "Side View Swing Arm is 1215.00000 fore-aft and  231.50000 height.", ""));
}

TEST(SideViewSwingArm, LeftCornerAndARearCornerOfTheSameArms) {
  tSideRig right, left(kLeft), rear;
  right.Run();
  left.Run();
  EXPECT_NEAR(left.Result(tCornerSlot::SwingArmLength), 1215, 1e-9);
  for (const char* label : {"SVSA", "AntiOut", "AntiIn", "PitchCen"}) {
    EXPECT_NEAR(left.Value(label)->Value2, right.Value(label)->Value2, 1e-9) << label;
    EXPECT_EQ(left.Value(label)->LocateY, -right.Value(label)->LocateY) << label;
  }
  // With the centre of gravity ahead of the wheels the same arms lift instead of squat.
  rear.input.GravityX = -1200;
  rear.Run();
  EXPECT_NEAR(rear.Value("AntiOut")->Value2, -right.Value("AntiOut")->Value2, 1e-9);
  EXPECT_NEAR(rear.Value("AntiIn")->Value2, -right.Value("AntiIn")->Value2, 1e-9);
}

TEST(SideViewSwingArm, UndefinedAntiValuesAreMarked) {
  tSideRig grounded;
  grounded.input.GravityZ = 0.0005;
  grounded.Run();
  EXPECT_EQ(grounded.Value("AntiOut")->Value2, -99.0);
  EXPECT_EQ(grounded.Value("AntiIn")->Value2, -99.0);
  EXPECT_NEAR(grounded.Value("AntiOut")->Value1, kSlope, 1e-12);

  // The arms meet straight above the contact point: no slope.
  tSideRig above;
  above.corner.ContactPoint.X = 1215;
  above.Run();
  EXPECT_EQ(above.Result(tCornerSlot::SwingArmIncline), -99.0);
  for (const char* label : {"AntiOut", "AntiIn"}) {
    EXPECT_EQ(above.Value(label)->Value1, -99.0);
    EXPECT_EQ(above.Value(label)->Value2, -99.0);
  }
  EXPECT_EQ(above.Value("PitchCen")->Value1, -99.0);
  for (double value : above.results) EXPECT_TRUE(std::isfinite(value));
}

TEST(SideViewSwingArm, ParallelArmsAreInvalidAndReportedOnlyAtTheLowestLevel) {
  for (int warn : {0, 1}) {
    ScopedScriptedMessages script;
    ProgramOptions.ShowMathMessages = true;
    ProgramOptions.ErrorWarn = warn;
    tSideRig rig;
    tCornerRig::Set(rig.chassis, 3, {100, 300, 320, 0});  // the upper axis rises 1 in 10 too
    const tSideViewCentre sv = rig.Run();
    EXPECT_FALSE(sv.Valid);
    EXPECT_EQ(rig.Value("SVSA")->Arrows, 99);
    EXPECT_EQ(rig.Value("AntiOut")->Arrows, 99);
    EXPECT_EQ(script->Messages().size(), warn == 0 ? 1u : 0u);
    // The listing says the centre was not found rather than giving the failed crossing's place.
    EXPECT_THAT(rig.corner.tListResults,
                Contains("Side View Swing Arm is not found: the arm lines are parallel in the side view."));
    EXPECT_EQ(rig.Result(tCornerSlot::SwingArmHeight), -99.0);
  }
}

TEST(SideViewSwingArm, ArmLineAlongTheWheelPlaneIsReported) {
  ScopedScriptedMessages script;
  tSideRig rig;
  tCornerRig::Set(rig.chassis, 0, {-100, 550, 100, 0});  // A level with B across the car
  rig.Run();
  EXPECT_THAT(script->Messages(), Contains(HasSubstr("ERROR in LineIntersectPlane  a1=a2")));
  for (double value : rig.results) EXPECT_TRUE(std::isfinite(value));
}

TEST(SideViewSwingArm, StrutAndSecondLowerJoint) {
  // Strut top (0, 450, 600), axis down to J = (-40, ., 200): the upper side-view line
  // through the top is square to it, z = 600 - 0.1 x; the lower line (slope 0.1 through
  // (0, 111.42857)) meets it at x = (600 - 780 / 7) / 0.2.
  tSideRig rig;
  tCornerRig::Set(rig.chassis, 2, {0, 450, 600, 0});
  tCornerRig::Set(rig.upright, 2, {0, 450, 600, 0});
  rig.input.MacPherson = true;
  rig.input.StrutX = -40, rig.input.StrutZ = 200;
  const tSideViewCentre sv = rig.Run();
  const double lowerAtZero = 111.42857142857143 - 0.1 * 14.285714285714286;
  EXPECT_NEAR(sv.X, (600 - lowerAtZero) / 0.2, 1e-6);
  EXPECT_NEAR(sv.Z, 600 - 0.1 * sv.X, 1e-6);

  // The rear lower line taken to a second lower joint level with the front one.
  tSideRig links;
  links.input.SecondLowerJoint = true;
  tCornerRig::Set(links.upright, 11, {0, 550, 90, 0});
  tCornerRig::Set(links.chassis, 1, {100, 200, 90, 0});
  links.Run();
  EXPECT_NEAR(links.sketch.CurrentPoints[7].Z, 90, 1e-9);  // C' on the level line C-joint
}

TEST(SideViewSwingArm, RatePassGivesTheLengthRate) {
  tSideRig rig;
  SetDerivativeStep(rig.corner, true, -0.01);
  tCornerRig::Set(rig.chassis, 3, {100, 300, 281, 0});
  const double baseLength = std::fabs(rig.Run().X);
  EXPECT_EQ(rig.values.NumberValues, -1);
  SetDerivativeStep(rig.corner, false, 0);
  tCornerRig::Set(rig.chassis, 3, {100, 300, 280, 0});
  rig.Run();
  EXPECT_NEAR(rig.Value("SVSA")->Value3, (1215 - baseLength) / 0.01, 1e-6);
}
