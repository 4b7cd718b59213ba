/*
 * Checks how a suspension corner measures its members and chassis points, and what it reports
 * about them. A test builds a tCornerRig for one side, places a member or points, calls the
 * function under test, then reads the outcome back from the result slots, the displayed values or
 * the text listings. A slot still at -99 has not been written. Motion ratios need two calls in
 * order: a derivative pass that records a base length, then a normal pass that divides the change
 * by the step. Program and display options are globals, set before the rig is built.
 */
#include "suspension/member_lengths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/program_options.h"
#include "geometry/display_options.h"
#include "corner_fixtures.h"
#include "suspension/chassis_points.h"
#include "platform/scripted_messages.h"

using namespace suspension_testing;
using ::testing::ElementsAre;

namespace {

// A member 300 long at its design place, from (0, 400, 500) straight down; moving its
// lower end up by `travel` shortens it by that much.
struct tMember {
  t3Dpart part;
  explicit tMember(const char* name) {
    part.Init(name, 0, 1);
    part.DefineLocalPoint(0, 0, 400, 500);
    part.DefineLocalPoint(1, 0, 400, 200);
    // Fixes 300 as the design length while both ends are still in place. Travel does not call it
    // again, so later changes are measured against 300.
    part.ComputeLength();
  }
  // Travel counts from the design place, not from the last call: 11.994 followed by 12 leaves the
  // end at 212.
  void Travel(double travel) { part.ChangeLocalPoint(1, 0, 400, 200 + travel); }
};

}  // namespace

TEST(MemberLength, NameChoosesTheSlotsAndTheDisplay) {
  // The side sets the sign of y. 3rd-T is measured from either corner but displayed from the left
  // one only, so its right row expects a slot value and no label.
  const struct {
    const char* name;
    double side;
    tCornerSlot length;
    const char* label;  // "" when this corner shows none
    double y, z;
  } cases[] = {
      {"SpringR", kRight, tCornerSlot::SpringLength, "Spring", 75, 60},
      {"SpringL", kLeft, tCornerSlot::SpringLength, "Spring", -75, 60},
      {"ShockR", kRight, tCornerSlot::ShockLength, "Shock", 50, 30},
      {"PotenL", kLeft, tCornerSlot::DataPotLength, "Poten", -25, 20},
      {"3rd-UR", kRight, tCornerSlot::ThirdSpringLength, "3rd-U", 5, 30},
      {"3rd-UL", kLeft, tCornerSlot::ThirdSpringLength, "", 0, 0},
      {"3rd-T", kLeft, tCornerSlot::ThirdSpringLength, "3rd-T", -5, 30},
      {"3rd-T", kRight, tCornerSlot::ThirdSpringLength, "", 0, 0},
      {"Cross", kLeft, tCornerSlot::ThirdSpringLength, "3rd-T", -5, 30},
      {"ARBshadowR", kRight, tCornerSlot::BarArmMovement, "ARBratio", 25, 10},
      {"HalfsL", kLeft, tCornerSlot::HalfShaftPlunge, "Plunge", -25, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.side > 0 ? " right" : " left"));
    tCornerRig rig(c.side);
    tMember member(c.name);
    member.Travel(12);
    // Starts at a nonzero value so that the 0 expected below proves GetLength wrote it.
    double ratio = 1;
    EXPECT_NEAR(GetLength(rig.corner, member.part, true, ratio), -12, 1e-9);
    EXPECT_EQ(ratio, 0.0) << "outside a rate pass";
    EXPECT_NEAR(rig.Result(c.length), -12, 1e-9);
    // Counts the slots that lost their -99 mark, so a stray write beside the expected one fails
    // too.
    int written = 0;
    for (double value : rig.results) written += value != -99.0;
    EXPECT_EQ(written, 1);
    if (*c.label == '\0') {
      // NumberValues is the index of the last value, not a count: -1 means none and 0 means one.
      EXPECT_EQ(rig.values.NumberValues, -1);
    } else {
      ASSERT_EQ(rig.values.NumberValues, 0);
      const t3Dvalue& value = rig.values.Values[0];
      EXPECT_EQ(value.Label, c.label);
      EXPECT_EQ(value.LocateY, c.y);
      EXPECT_EQ(value.LocateZ, c.z);
      EXPECT_EQ(value.Arrows, 5);
      EXPECT_EQ(value.n, 1);
    }
  }
}

TEST(MemberLength, AbsoluteLengthsAndTheSecondShockName) {
  DisplayOptions.AuxLength = true;
  ProgramOptions.SecondShockNames = true;
  tCornerRig rig(kRight);
  tMember member("PotenR");
  double ratio = 0;
  EXPECT_NEAR(GetLength(rig.corner, member.part, true, ratio), 300, 1e-9) << "at its design length";
  EXPECT_NEAR(rig.Result(tCornerSlot::DataPotLength), 300, 1e-9);
  EXPECT_NE(rig.Value("2shock"), nullptr);

  // A half shaft's plunge stays the change in length.
  tMember shaft("HalfsR");
  shaft.Travel(-2);
  GetLength(rig.corner, shaft.part, false, ratio);
  // The length is now 302. The slot gets 302 - 300 = 2, while the displayed value below follows
  // the absolute-length option.
  EXPECT_NEAR(rig.Result(tCornerSlot::HalfShaftPlunge), 2, 1e-9);
  EXPECT_NEAR(rig.Value("Plunge")->Value1, 302, 1e-9);
}

TEST(MemberLength, RatioToWheelTravel) {
  constexpr double kStep = 0.01;
  const struct {
    // The ratio is inverted only when both flags are set; either one alone leaves it as member
    // travel per wheel travel.
    bool velocity, velocitySwitch;
    double baseTravel;
    double ratio;
  } cases[] = {
      // The member shortens by 0.006 while the wheel rises by the step.
      {false, true, 11.994, -0.6},
      // As wheel travel per member travel.
      {true, true, 11.994, kStep / -0.006},
      {true, false, 11.994, -0.6},
      // A member that did not move has no velocity ratio.
      {true, true, 12.00001, 999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    ProgramOptions.Velocity = c.velocity;
    tCornerRig rig(kRight);
    tMember member("SpringR");
    double ratio = 0;
    // The base pass stands one step below the final position. In the first row its length is
    // 288.006, the second pass gives 288, and -0.006 / 0.01 = -0.6.
    SetDerivativeStep(rig.corner, true, -kStep);
    member.Travel(c.baseTravel);
    GetLength(rig.corner, member.part, c.velocitySwitch, ratio);
    // The derivative pass only records the length; the result slot must stay untouched.
    EXPECT_EQ(rig.Result(tCornerSlot::SpringLength), -99.0);
    SetDerivativeStep(rig.corner, false, 0);
    member.Travel(12);
    GetLength(rig.corner, member.part, c.velocitySwitch, ratio);
    EXPECT_NEAR(ratio, c.ratio, 1e-6);
    EXPECT_NEAR(rig.Result(tCornerSlot::SpringRatio), c.ratio, 1e-6);
    // A rate pass adds the ratio as a second number to the same displayed value, where a plain
    // pass has n = 1.
    EXPECT_EQ(rig.Value("Spring")->n, 2);
    EXPECT_NEAR(rig.Value("Spring")->Value2, c.ratio, 1e-6);
  }
}

TEST(MemberLength, Listings) {
  tCornerRig rig(kLeft);
  tMember member("ShockL");
  member.Travel(12);
  double ratio = 0;
  GetLength(rig.corner, member.part, true, ratio);
  // The columns are the present length, the design length and their difference.
  EXPECT_THAT(rig.corner.tListResults,
              ElementsAre("", "Length of ShockL: Double A-arm Left", "   Length of rod:     288.00000  300.00000  -12.00000"));
  EXPECT_EQ(rig.corner.tListProcess[3], "   Moving point:        0.00000  400.00000  212.00000");
}

TEST(ChassisPoints, ClearanceHeights) {
  tCornerRig rig(kLeft);
  // Heights are ten times the point number, so 90 to 120 shows which point was read.
  for (int n = 9; n <= 12; ++n) tCornerRig::Set(rig.chassis, n, {0, -300, n * 10.0, 0});
  const char* names[] = {"Clear1", "Clear2", "Clear3", "Clear4"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(GetHeight(rig.corner, 9 + k, names[k]), 90 + 10.0 * k);
  EXPECT_EQ(rig.Result(tCornerSlot::Clearance1), 90);
  // The last index is 3, so four values were appended in call order; their rows step down from 30
  // to 0.
  ASSERT_EQ(rig.values.NumberValues, 3);
  for (int k = 0; k < 4; ++k) {
    const t3Dvalue& value = rig.values.Values[static_cast<std::size_t>(k)];
    EXPECT_EQ(value.Label, names[k]);
    EXPECT_EQ(value.LocateY, -25);
    EXPECT_EQ(value.LocateZ, 30 - 10 * k);
  }
  EXPECT_EQ(rig.corner.tListResults[1], "Height of Chassis Clearance: Clear1  Double A-arm Left");

  platform::ScopedScriptedMessages script;
  GetHeight(rig.corner, 9, "Floor");
  EXPECT_THAT(script->Messages(), ElementsAre("O_Suspen  GetHeight has unknown NameIt=\"Floor\"."));
  // An unknown name is reported as a message and adds no displayed value.
  EXPECT_EQ(rig.values.NumberValues, 3);
}

TEST(ChassisPoints, PinionAngleBetweenAxleAndDriveShaft) {
  tCornerRig rig(kRight, true);
  // From the shaft's axle end J (10, 0, 12): the hub centre 5 below over 100 behind,
  // the chassis end 5 above over 400 ahead.
  tCornerRig::Set(rig.rearaxle, 14, {10, 0, 12, 0});
  tCornerRig::Set(rig.rearaxle, 3, {110, 0, 7, 0});
  tCornerRig::Set(rig.chassis, 16, {-390, 0, 17, 0});
  // The hub side slopes -2.86 degrees and the shaft -0.72, which leaves about -2.15 degrees
  // between them.
  const double expected = (std::atan(-5.0 / 100) - std::atan(5.0 / -400)) * 180 / std::numbers::pi;
  EXPECT_NEAR(GetPinionAngle(rig.corner), expected, 1e-12);
  EXPECT_NEAR(rig.Value("Pinion")->Value1, expected, 1e-12);
  // A shaft without fore-aft length counts as level.
  tCornerRig::Set(rig.chassis, 16, {10.0005, 0, 50, 0});
  // With 0.0005 of length and 38 of rise the quotient would give nearly 90 degrees; the shaft term
  // is dropped instead, leaving the hub's -2.86.
  EXPECT_NEAR(GetPinionAngle(rig.corner), std::atan(-5.0 / 100) * 180 / std::numbers::pi, 1e-12);
}

TEST(ChassisPoints, MarkedPointOnBothSides) {
  tCornerRig right(kRight), left(kLeft);
  ShowPointRight(right.corner, {1, 2, 3, 0});
  ShowPointLeft(left.corner, {1, -2, 3, 0});
  EXPECT_EQ(right.Value("PointY")->Value1, 2);
  EXPECT_EQ(right.Value("PointY")->LocateY, 25);
  // The left side shows Y with its true negative sign, and its column is mirrored to -25 as well.
  EXPECT_EQ(left.Value("PointY")->Value1, -2);
  EXPECT_EQ(left.Value("PointZ")->LocateY, -25);
  EXPECT_EQ(left.Value("PointZ")->LocateZ, 10);
}
