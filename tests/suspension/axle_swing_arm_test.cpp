#include "suspension/axle_swing_arm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/program_options.h"
#include "corner_fixtures.h"
#include "platform/scripted_messages.h"

using namespace suspension_testing;
using platform::ScopedScriptedMessages;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// A right rear axle whose links meet 1500 ahead of the axle and 250 up: the lower link
// from E (0, 600, 150) to A (300, 620, 170), the upper from S (0, 500, 350) to
// T (300, 500, 330). The tire (radius 300) stands on (0, 700, 0).
struct tAxleRig : tCornerRig {
  t3Dpart sketch;
  tAxleSwingArmInput input;

  tAxleRig() : tCornerRig(kRight, /*withRearaxle=*/true) {
    sketch.Init("SVSA-R", 8, 10);
    Set(chassis, 0, {300, 620, 170, 0});
    Set(chassis, 4, {300, 500, 330, 0});
    Set(chassis, 20, {-1200, 0, 400, 0});
    Set(rearaxle, 0, {0, 600, 150, 0});
    Set(rearaxle, 1, {0, 500, 350, 0});
    PlaceWheel({0, 700, 0, 0}, {0, 700, 300, 0});
    input = {&sketch, &chassis, &rearaxle, 400.0, 2500.0, 300.0, false, false, false};
  }
  void PlaceWheel(const t3Dpoint& N, const t3Dpoint& H) {
    Set(rearaxle, 2, N);
    Set(rearaxle, 3, H);
    corner.ContactPoint = {0, 700, 0, 0};
  }
};

std::string Degree(const char* text) { return text + std::string(1, kDegreeMarkCharacter); }

}  // namespace

TEST(AxleSwingArm, InstantCentreOfTheLinksWithAntiValuesAndDriveAngle) {
  tAxleRig rig;
  const tSwingArmCentre centre = GetRearaxleSVSA(rig.corner, rig.input);
  ASSERT_TRUE(centre.Found);
  EXPECT_NEAR(centre.X, 1500, 1e-9);
  EXPECT_NEAR(centre.Z, 250, 1e-9);
  EXPECT_NEAR(rig.Result(tCornerSlot::SwingArmHeight), 250, 1e-9);
  EXPECT_NEAR(rig.Result(tCornerSlot::SwingArmLength), 1500, 1e-9);
  EXPECT_NEAR(rig.Result(tCornerSlot::SwingArmIncline), 250.0 / 1500, 1e-12);

  EXPECT_NEAR(rig.Value("SVSA")->Value1, 1500, 1e-9);  // from the hub centre
  EXPECT_NEAR(rig.Value("SVSA")->Value2, 250, 1e-9);
  // 2500 x (250 / 1500) / 400 and 2500 x (-50 / 1500) / 400, in per cent.
  const t3Dvalue& out = *rig.Value("AntiOut");
  EXPECT_NEAR(out.Value1, 104.16667, 1e-5);
  EXPECT_NEAR(out.Value2, 0.16667, 1e-5);
  EXPECT_EQ(out.Arrows, 9);
  EXPECT_NEAR(rig.Value("AntiIn")->Value1, -20.83333, 1e-5);
  EXPECT_NEAR(rig.Value("AntiIn")->Value2, -0.03333, 1e-5);
  EXPECT_NEAR(rig.Value(Degree("Drive"))->Value1, -9.46232, 1e-5);  // atan(-250 / 1500)
  EXPECT_EQ(rig.Value("SV-Mot")->Value1, 0.0) << "the motion centre needs a rate pass";
  EXPECT_EQ(rig.Value("M-SVSA")->Value2, 0.0);

  // The sketch: both links and the centre on the lower link (Y 700 there).
  ASSERT_EQ(rig.sketch.NumberPoints, 4);
  EXPECT_NEAR(rig.sketch.CurrentPoints[4].Y, 700, 1e-9);
  EXPECT_EQ(rig.sketch.NumberLines, 5);

  rig.values.ClearValues();
  rig.input.DriveAngleFromHub = true;
  GetRearaxleSVSA(rig.corner, rig.input);
  EXPECT_NEAR(rig.Value(Degree("Drive"))->Value1, 1.90915, 1e-5);  // atan(50 / 1500)
}

TEST(AxleSwingArm, DriveAngleFollowsTheCentresHeightAboveTheGround) {
  const struct {
    const char* name;
    double ahead, up;  // where the links meet
    double drive;
  } cases[] = {
      {"ahead and above", 1, 1, -9.46232},
      {"behind and above", -1, 1, -9.46232},
      {"behind and below", -1, -1, 9.46232},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tAxleRig rig;
    // Links from the axle to the centre (1500 c.ahead, 250 c.up).
    const double x = 1500 * c.ahead, z = 250 * c.up;
    tCornerRig::Set(rig.chassis, 0, {x / 5, 620, 150 + (z - 150) / 5, 0});
    tCornerRig::Set(rig.chassis, 4, {x / 5, 500, 350 + (z - 350) / 5, 0});
    GetRearaxleSVSA(rig.corner, rig.input);
    EXPECT_NEAR(rig.Value(Degree("Drive"))->Value1, c.drive, 1e-5);
  }
}

TEST(AxleSwingArm, CentreOverTheAxleOrCentreOfGravityOnTheGroundHaveNoAntiValues) {
  tAxleRig overAxle;
  tCornerRig::Set(overAxle.rearaxle, 1, {0, 500, 150, 0});  // both links meet at E
  GetRearaxleSVSA(overAxle.corner, overAxle.input);
  for (const char* label : {"AntiOut", "AntiIn"}) {
    EXPECT_EQ(overAxle.Value(label)->Value1, -99.0);
    EXPECT_EQ(overAxle.Value(label)->Value2, -99.0);
  }
  EXPECT_EQ(overAxle.Result(tCornerSlot::SwingArmIncline), -99.0);
  EXPECT_EQ(overAxle.Value(Degree("Drive"))->Value1, -99.0);

  tAxleRig grounded;
  grounded.input.GravityZ = 0.0;
  GetRearaxleSVSA(grounded.corner, grounded.input);
  EXPECT_EQ(grounded.Value("AntiOut")->Value1, -99.0);
  EXPECT_EQ(grounded.Value("AntiIn")->Value1, -99.0);
  EXPECT_NEAR(grounded.Value("AntiOut")->Value2, 250.0 / 1500, 1e-12);
}

TEST(AxleSwingArm, ParallelLinksDeliverNothing) {
  for (int warn : {0, 1}) {
    ScopedScriptedMessages script;
    ProgramOptions.ShowMathMessages = true;
    ProgramOptions.ErrorWarn = warn;
    tAxleRig rig;
    tCornerRig::Set(rig.chassis, 4, {300, 500, 370, 0});  // upper link parallel to the lower
    const tSwingArmCentre centre = GetRearaxleSVSA(rig.corner, rig.input);
    EXPECT_FALSE(centre.Found);
    EXPECT_EQ(rig.values.NumberValues, -1);
    EXPECT_EQ(rig.Result(tCornerSlot::SwingArmLength), -99.0);
    EXPECT_EQ(rig.sketch.NumberPoints, -1);
    EXPECT_THAT(script->Messages(), SizeIs(warn == 0 ? 1 : 0));
  }
}

TEST(AxleSwingArm, MotionCentreOfAnAxleTurningAboutItsInstantCentre) {
  // Between the passes the axle turns about the links' centre (1500, 250); the base pass
  // stood the step lower in ride, so its places lie the step lower, as the base places
  // kept in the sketch allow for.
  constexpr double kStep = 0.01, kTurn = 1e-6;
  const auto turned = [&](const t3Dpoint& p) {
    const double dx = p.X - 1500, dz = p.Z - 250;
    return t3Dpoint{1500 + dx * std::cos(kTurn) - dz * std::sin(kTurn), p.Y,
                    250 + dx * std::sin(kTurn) + dz * std::cos(kTurn) - kStep, 0};
  };
  const t3Dpoint N{0, 700, 0, 0}, H{0, 700, 300, 0};
  tAxleRig rig;
  SetDerivativeStep(rig.corner, true, -kStep);
  rig.PlaceWheel(turned(N), turned(H));
  GetRearaxleSVSA(rig.corner, rig.input);
  EXPECT_EQ(rig.values.NumberValues, -1);
  EXPECT_EQ(rig.Result(tCornerSlot::SwingArmHeight), -99.0);

  SetDerivativeStep(rig.corner, false, 0.0);
  rig.PlaceWheel(N, H);
  GetRearaxleSVSA(rig.corner, rig.input);
  const t3Dvalue& motion = *rig.Value("SV-Mot");
  EXPECT_NEAR(motion.Value1, 1500, 0.01);
  EXPECT_NEAR(motion.Value2, 250, 0.01);
  // The line from the contact point through the centre, at the centre of gravity's X.
  EXPECT_NEAR(rig.Value("M-SVSA")->Value1, -200, 0.01);
  EXPECT_NEAR(rig.Value("M-SVSA")->Value2, 100.0 * 250 / 1500, 1e-3);
}

TEST(AxleSwingArm, AxleMovingWithoutTurningHasNoMotionCentre) {
  constexpr double kStep = 0.01;
  tAxleRig rig;
  SetDerivativeStep(rig.corner, true, -kStep);
  rig.PlaceWheel({0, 700, 0.2, 0}, {0, 700, 300.2, 0});
  GetRearaxleSVSA(rig.corner, rig.input);
  SetDerivativeStep(rig.corner, false, 0.0);
  rig.PlaceWheel({0, 700, 0, 0}, {0, 700, 300, 0});
  GetRearaxleSVSA(rig.corner, rig.input);
  EXPECT_EQ(rig.Value("SV-Mot")->Value1, -99.0);
  EXPECT_EQ(rig.Value("M-SVSA")->Value1, -99.0);
  EXPECT_EQ(rig.Value("M-SVSA")->Value2, -99.0);
}
