/*
 * Checks GetTwistUbar and GetTwistTbar on small bars whose twist is known in advance from the
 * angles given to the blades. Each rig holds a current part and a static copy of it, and Turn
 * moves the current part's blade ends and the link attach points, so the static copy remains the
 * zero to measure from. Answers are read from the returned tBarTwist and from the corner's result
 * vector, which starts at -99, and its value store. The rate test depends on order, since a base
 * pass has to run before the pass compared with it.
 */
#include "suspension/bar_twist.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "corner_fixtures.h"
#include "platform/scripted_messages.h"
#include "suspension/corner_reporting.h"

using namespace suspension_testing;
using ::testing::IsEmpty;

namespace {

// Turns p about the axis along Y through `centre` by `degrees`, in the side view
// (X towards Z positive).
t3Dpoint TurnedAboutY(const t3Dpoint& p, const t3Dpoint& centre, double degrees) {
  // A positive turn lowers a blade that points forward along -X: (-150, 300, 200) about (0, 300,
  // 200) by 5 degrees gives X = -149.43 and Z = 200 - 13.07 = 186.93.
  const double a = Radians(degrees), dx = p.X - centre.X, dz = p.Z - centre.Z;
  return {centre.X + dx * std::cos(a) - dz * std::sin(a), p.Y, centre.Z + dx * std::sin(a) + dz * std::cos(a), 0};
}

// A U-bar across the car at (., ., 200) with its blades pointing 150 forward from
// (0, +-300, 200); the middle is (0, 0, 200) and the third spring's bar point sits 50
// above it.
struct tUbarRig {
  tCornerRig rig{kLeft};
  t3Dpart right, left, rightStatic, leftStatic, thirdRight, thirdLeft;
  tUbarTwistInput input;

  tUbarRig() {
    // Static and current parts get identical points, so an unturned rig has no twist. Only the
    // first entry names std::tuple; it fixes the element type for the braced ones.
    for (auto [part, name, side] : {std::tuple{&right, "ArbR", 1.0}, {&rightStatic, "ArbRstat", 1.0},
                                    {&left, "ArbL", -1.0}, {&leftStatic, "ArbLstat", -1.0}}) {
      part->Init(name, 0, 4);
      part->DefineLocalPoint(0, 0, side * 300, 200);
      part->DefineLocalPoint(1, 0, 0, 200);
      part->DefineLocalPoint(2, -150, side * 300, 200);
      part->DefineLocalPoint(3, 0, 0, 0);
      part->DefineLocalPoint(4, 0, 0, 250);
    }
    for (t3Dpart* third : {&thirdRight, &thirdLeft}) DefineZeroPoints(*third, "3rd-U", 1);
    // Filled by position, with the left static part ahead of the left one. The pointers refer to
    // this rig's own members, which stays valid because tCornerRig cannot be copied and so neither
    // can the rig.
    input = {&right, &rightStatic, &leftStatic, &left, &thirdRight, &thirdLeft, false, false, {}, {}};
  }
  // Each blade turned about the bar's axis; the drop links hang 200 straight down.
  void Turn(double rightDegrees, double leftDegrees) {
    const t3Dpoint R2 = TurnedAboutY({-150, 300, 200, 0}, {0, 300, 200, 0}, rightDegrees);
    const t3Dpoint L2 = TurnedAboutY({-150, -300, 200, 0}, {0, -300, 200, 0}, leftDegrees);
    right.ChangeLocalPoint(2, R2.X, R2.Y, R2.Z);
    left.ChangeLocalPoint(2, L2.X, L2.Y, L2.Z);
    // Keeping each attach point exactly below its blade end makes the lever arm simply the blade
    // end's horizontal distance from the bar's axis.
    input.RightAttach = {R2.X, R2.Y, R2.Z - 200, 0};
    input.LeftAttach = {L2.X, L2.Y, L2.Z - 200, 0};
  }
  tBarTwist Run() { return GetTwistUbar(rig.corner, input); }
};

}  // namespace

TEST(BarTwist, UbarTwistIsTheTurnOfOneBladeAgainstTheOther) {
  tUbarRig bar;
  bar.Turn(5, -3);
  const tBarTwist twist = bar.Run();
  EXPECT_NEAR(twist.SwayR, 5, 1e-9);
  EXPECT_NEAR(twist.SwayL, -3, 1e-9);
  EXPECT_NEAR(twist.Twist, 8, 1e-9);
  // Lever arms are expected from the jig frame only; with NewTwist false this one stays at -99.
  EXPECT_EQ(twist.RightLever, -99.0);
  EXPECT_NEAR(bar.rig.Result(tCornerSlot::BarTwist), 8, 1e-9);
  const t3Dvalue& shown = *bar.rig.Value(DegreeLabel("Twist"));
  EXPECT_NEAR(shown.Value1, 8, 1e-9);
  EXPECT_EQ(shown.LocateY, -75);
  EXPECT_EQ(bar.thirdRight.NumberPoints, 1);
  EXPECT_EQ(bar.thirdRight.CurrentPoints[1].Z, 0.0) << "without a third spring";
}

TEST(BarTwist, JigFrameGivesTheSameTwistAndTheLinksLeverArms) {
  tUbarRig plain, jig;
  plain.Turn(5, -3);
  jig.Turn(5, -3);
  jig.input.NewTwist = true;
  platform::ScopedScriptedMessages script;
  const tBarTwist twist = jig.Run();
  EXPECT_NEAR(twist.Twist, plain.Run().Twist, 1e-9);
  // A vertical link on a blade 150 long turned by 5 degrees: 150 cos 5 about the axis.
  EXPECT_NEAR(twist.RightLever, 150 * std::cos(Radians(5)), 1e-6);
  // The sense of the turn drops out of the cosine, and the smaller turn leaves the longer arm:
  // 149.79 here against 149.43 on the right.
  EXPECT_NEAR(twist.LeftLever, 150 * std::cos(Radians(3)), 1e-6);
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST(BarTwist, BladePassingStraightDownDoesNotJumpAFullTurn) {
  tUbarRig bar;
  // The blade end hangs 150 below the axis and crosses it by 0.002, a turn of about 0.00076
  // degrees. Angles that wrap between the two positions would differ by nearly 360 instead.
  for (t3Dpart* part : {&bar.right, &bar.rightStatic}) part->ChangeLocalPoint(2, 0.001, 300, 50);
  bar.right.ChangeLocalPoint(2, -0.001, 300, 50);  // just past straight down
  EXPECT_NEAR(bar.Run().SwayR, 0, 0.001);
}

TEST(BarTwist, ThirdSpringPointTurnsWithTheMiddleOfTheBar) {
  tUbarRig bar;
  bar.Turn(5, -3);
  bar.input.ThirdSpring = true;
  bar.Run();
  // Both halves are 300 long, so the middle turns by the mean, 1 degree.
  ExpectPoint(bar.thirdRight.CurrentPoints[1], 50 * std::cos(Radians(91)), 0, 200 + 50 * std::sin(Radians(91)));
  // The bar point starts straight above the middle, at 90 degrees, so one degree puts it at 91:
  // about (-0.873, 0, 249.992). Both third-spring parts must receive that same point.
  ExpectPoint(bar.thirdLeft.CurrentPoints[1], bar.thirdRight.CurrentPoints[1]);
}

TEST(BarTwist, RatePassTakesTheSignFromTheRightBladesMotion) {
  tUbarRig bar;
  SetDerivativeStep(bar.rig.corner, true, -0.01);
  bar.Turn(4, -3);
  bar.Run();
  EXPECT_NEAR(bar.rig.Result(tCornerSlot::BarTwist), 7, 1e-9) << "written in every pass";
  SetDerivativeStep(bar.rig.corner, false, 0);
  // Only the right blade moves between the passes, from 4 to 5, so the twist grows from 7 to 8.
  bar.Turn(5, -3);
  const tBarTwist twist = bar.Run();
  EXPECT_NEAR(twist.Twist, -8, 1e-9) << "the right blade turned up since the base pass";
  // The rate is taken from the sizes of the twist, (8 - 7) / 0.01 = 100; the minus sign of the
  // returned Twist does not enter it.
  EXPECT_NEAR(bar.rig.Value(DegreeLabel("Twist"))->Value2, (8 - 7) / 0.01, 1e-6);
}

namespace {

// A T-bar turning about its stem along X: pivot (-100, 0, 300), stem (0, 0, 300),
// blade ends (0, +-200, 300).
struct tTbarRig {
  tCornerRig rig{kLeft};
  t3Dpart bar, barStatic;
  tTbarTwistInput input;
  tTbarRig() {
    for (t3Dpart* part : {&bar, &barStatic}) {
      part->Init("Tbar", 0, 3);
      part->DefineLocalPoint(0, -100, 0, 300);
      part->DefineLocalPoint(1, 0, 0, 300);
      part->DefineLocalPoint(2, 0, 200, 300);
      part->DefineLocalPoint(3, 0, -200, 300);
    }
    input = {&bar, &barStatic, true, false, {}, {}};
  }
  void Turn(double degrees) {
    const double a = Radians(degrees);
    // Both ends turn as one rigid blade about the stem, so one rises as the other drops: at -6
    // degrees the right end is at Z = 279.09 and the left at 320.91.
    bar.ChangeLocalPoint(2, 0, 200 * std::cos(a), 300 + 200 * std::sin(a));
    bar.ChangeLocalPoint(3, 0, -200 * std::cos(a), 300 - 200 * std::sin(a));
    input.RightAttach = {0, 200 * std::cos(a), 100 + 200 * std::sin(a), 0};
    input.LeftAttach = {0, -200 * std::cos(a), 100 - 200 * std::sin(a), 0};
  }
};

}  // namespace

TEST(BarTwist, TbarTwistIsTheBladesTurn) {
  tTbarRig tbar;
  tbar.Turn(-6);
  const tBarTwist twist = GetTwistTbar(tbar.rig.corner, tbar.input);
  EXPECT_NEAR(twist.Twist, 6, 1e-9) << "never negative";
  EXPECT_NEAR(tbar.rig.Result(tCornerSlot::BarTwist), 6, 1e-9);
  EXPECT_EQ(twist.RightLever, -99.0);

  tbar.input.NewTwist = true;
  const tBarTwist jig = GetTwistTbar(tbar.rig.corner, tbar.input);
  EXPECT_NEAR(jig.Twist, -6, 1e-9) << "the jig frame keeps the sense of the turn";
  EXPECT_NEAR(jig.RightLever, 200 * std::cos(Radians(6)), 1e-6);
  EXPECT_NEAR(jig.LeftLever, 200 * std::cos(Radians(6)), 1e-6);

  // Without the report the twist is only handed back.
  tTbarRig quiet;
  quiet.Turn(4);
  quiet.input.Report = false;
  EXPECT_NEAR(GetTwistTbar(quiet.rig.corner, quiet.input).Twist, 4, 1e-9);
  EXPECT_EQ(quiet.rig.Result(tCornerSlot::BarTwist), -99.0);
  // NumberValues is the highest used index, so -1 means that the store is empty.
  EXPECT_EQ(quiet.rig.values.NumberValues, -1);
}

TEST(BarTwist, TbarWithoutABladeHasNoTwist) {
  tTbarRig tbar;
  // The static blade's two ends are now only 0.0005 apart, too close to give a direction, although
  // the current part still has its full blade.
  tbar.barStatic.ChangeLocalPoint(3, 0, 200.0005, 300);
  EXPECT_EQ(GetTwistTbar(tbar.rig.corner, tbar.input).Twist, -99.0);
  EXPECT_EQ(tbar.rig.Result(tCornerSlot::BarTwist), -99.0);
}
