/*
 * Places ball joints, link ends, hub and wheel points on a corner rig by hand, so that caster,
 * kingpin angle, trail, offset, tire spin and caster split have answers known from trigonometry. A
 * test sets the part points and the contact point first and then calls the function, which reads
 * them from the corner. The answer is then checked in several of the places it goes to: the
 * returned struct, the corner's result slots, the labelled values and the text listings. Across
 * these, -99.0 stands for a quantity that has no value, and a label with Arrows 99 is marked as
 * not computed.
 */
#include "suspension/steering_axis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/formatting.h"
#include "corner_fixtures.h"
#include "platform/scripted_messages.h"

using namespace suspension_testing;
using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// A right kingpin of 8 degrees inclination and 6 degrees caster from the lower ball
// joint at (0, 560, 100) up to Z 400; the wheel stands on (0, 650, 0). The axis meets
// the ground 100 tan 6 ahead of and 100 tan 8 outboard of the lower joint.
const t3Dpoint kLowerJoint{0, 560, 100, 0};
// The joints are 300 apart in height, so the upper one lies at about (31.53, 517.84, 400): leaning
// back in X by 300 tan 6 and inboard in Y by 300 tan 8.
const t3Dpoint kUpperJoint{300 * std::tan(Radians(6)), 560 - 300 * std::tan(Radians(8)), 400, 0};
const t3Dpoint kContact{0, 650, 0, 0};
constexpr double kTrail = 10.510423526567648;   // 100 tan 6
// The 90 is the contact's Y of 650 less the lower joint's 560. The axis reaches the ground at Y
// 574.05, which leaves 75.95 to the contact.
constexpr double kOffset = 75.94591652976085;   // 90 - 100 tan 8

// Test points are written for the right side, where side is positive; the left gets their mirror
// image. One set of expected numbers therefore serves both sides.
t3Dpoint OnSide(const t3Dpoint& p, double side) { return side > 0 ? p : MirrorPoint(p); }

// Takes both joints in right-side coordinates even when the rig is a left one. Upright point 0 is
// the lower joint and point 2 the upper.
void SetKingpin(tCornerRig& rig, const t3Dpoint& lower, const t3Dpoint& upper) {
  const double side = rig.corner.Side;
  tCornerRig::Set(rig.upright, 0, OnSide(lower, side));
  tCornerRig::Set(rig.upright, 2, OnSide(upper, side));
  // The contact has to be mirrored along with the joints, since trail and offset are measured from
  // it; left unmirrored, a left corner would have its wheel on the other side of the car.
  rig.corner.ContactPoint = OnSide(kContact, side);
}

}  // namespace

TEST(SteeringAxis, KingpinOfKnownInclinationCasterOffsetAndTrailOnBothSides) {
  for (double side : {kRight, kLeft}) {
    SCOPED_TRACE(side);
    tCornerRig rig(side);
    t3Dpart sketch;
    sketch.Init("KingpinR", 3, 3);
    SetKingpin(rig, kLowerJoint, kUpperJoint);
    const tKingpinValues v = GetKingpin(rig.corner, &sketch);
    EXPECT_NEAR(v.Caster, 6.0, 1e-12);
    EXPECT_NEAR(v.KingpinAngle, 8.0, 1e-12);
    EXPECT_NEAR(v.Trail, kTrail, 1e-9);
    EXPECT_NEAR(v.KingpinOffset, kOffset, 1e-9);
    // Exact equality is meant here: the slots must hold the very numbers returned, not a second
    // computation that could differ in the last digits.
    EXPECT_EQ(rig.Result(tCornerSlot::Caster), v.Caster);
    EXPECT_EQ(rig.Result(tCornerSlot::CasterTrail), v.Trail);
    EXPECT_EQ(rig.Result(tCornerSlot::KingpinAngle), v.KingpinAngle);
    EXPECT_EQ(rig.Result(tCornerSlot::KingpinOffset), v.KingpinOffset);
    EXPECT_EQ(rig.corner.Caster, v.Caster);

    const t3Dvalue& caster = *rig.Value("Caster");
    // A label carries two numbers: the angle's companion length goes in Value2, trail with caster
    // and offset with kingpin angle.
    EXPECT_EQ(caster.Value2, v.Trail);
    EXPECT_EQ(caster.LocateY, 75 * side);
    EXPECT_EQ(caster.Arrows, 0);
    EXPECT_EQ(rig.Value("Kingpin")->LocateY, 50 * side);
    EXPECT_EQ(rig.Value("Kingpin")->Value2, v.KingpinOffset);

    // The sketch: both joints and the ground point, lines from the lower joint.
    ASSERT_EQ(sketch.NumberPoints, 2);
    // The count just checked is 2 although index 2 is read below, so it is the last index in use
    // rather than the number of points.
    ExpectPoint(sketch.CurrentPoints[0], OnSide(kLowerJoint, side));
    ExpectPoint(sketch.CurrentPoints[2], OnSide({-kTrail, 560 + 100 * std::tan(Radians(8)), 0, 0}, side));
    EXPECT_EQ(sketch.NumberLines, 1);
    GetKingpin(rig.corner, &sketch);
    EXPECT_EQ(sketch.NumberLines, 1) << "the sketch is drawn afresh at every call";
  }
}

TEST(SteeringAxis, KingpinListings) {
  tCornerRig rig(kRight);
  SetKingpin(rig, kLowerJoint, kUpperJoint);
  // The sketch is optional: with a null pointer the listings are still written in full.
  GetKingpin(rig.corner, nullptr);
  EXPECT_THAT(rig.corner.tListResults,
              ElementsAre("", "Kingpin Axis: Double A-arm Right", "Kingpin angle      8.00000",
                          "Kingpin offset    75.94592", "Caster angle       6.00000", "Caster trail      10.51042"));
  ASSERT_THAT(rig.corner.tListProcess, SizeIs(10));
  EXPECT_EQ(rig.corner.tListProcess[2], "   Lower ball joint:    0.00000  560.00000  100.00000");
  // From the lower joint at Y 560 the axis drops 100 to the ground, moving outboard by 100 tan 8 =
  // 14.05408 and ahead by 100 tan 6 = 10.51042.
  EXPECT_EQ(rig.corner.tListProcess[4], "   Kingpin Axis is    -10.51042  574.05408    0.00000");
}

TEST(SteeringAxis, BasePassFormsTheAxisOnlyForTheDetailListing) {
  for (const bool listOn : {true, false}) {
    SCOPED_TRACE(listOn);
    tCornerRig rig(kRight, /*withRearaxle=*/false, listOn);
    SetKingpin(rig, kLowerJoint, kUpperJoint);
    SetDerivativeStep(rig.corner, true, -0.01);
    GetKingpin(rig.corner, nullptr);
    // With the listing off, the base pass writes no lines at all; with it on, the full ten appear,
    // as in an ordinary call.
    EXPECT_THAT(rig.corner.tListProcess, SizeIs(listOn ? 10 : 0));
    if (listOn) {
      EXPECT_EQ(rig.corner.tListProcess[4], "   Kingpin Axis is    -10.51042  574.05408    0.00000");
    }
    // The rate pass forms the axis whatever the base pass left.
    SetDerivativeStep(rig.corner, false, 0.0);
    // The same rig is used again on purpose: after a base pass without a listing there is no axis
    // to reuse, so the rate pass must work from the joints themselves.
    const tKingpinValues v = GetKingpin(rig.corner, nullptr);
    EXPECT_NEAR(v.Caster, 6.0, 1e-12);
    EXPECT_NEAR(v.KingpinOffset, kOffset, 1e-9);
    EXPECT_EQ(rig.Result(tCornerSlot::Caster), v.Caster);
    EXPECT_EQ(rig.corner.Caster, v.Caster);
  }
}

TEST(SteeringAxis, KingpinWithoutAGroundPointIsMarkedNotComputed) {
  // The level axis still rises 0.0005, so the cutoff must have a tolerance and not test for exact
  // equality. Extended down 250 to the ground, that line would land 250 / 0.0005 x 20 = 10,000,000
  // away in X.
  const struct {
    const char* name;
    t3Dpoint lower, upper;
    bool solveBrokeDown;  // the lower joint's placed Y is not a number
  } cases[] = {
      {"level axis", {0, 560, 250, 0}, {20, 520, 250.0005, 0}, false},
      {"coincident joints", {0, 560, 250, 0}, {0, 560, 250, 0}, false},
      {"joint not a number", {0, 560, 100, 0}, {0, 540, 400, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedScriptedMessages script;
    tCornerRig rig(kLeft);
    t3Dpart sketch;
    sketch.Init("KingpinL", 3, 3);
    SetKingpin(rig, c.lower, c.upper);
    // Set after SetKingpin, which would otherwise overwrite it. Comparisons with a NaN are false,
    // so a plain "too small" test on the height difference would let this case through.
    if (c.solveBrokeDown) rig.upright.CurrentPoints[0].Y = std::numeric_limits<double>::quiet_NaN();
    const tKingpinValues v = GetKingpin(rig.corner, &sketch);
    for (double value : {v.Caster, v.Trail, v.KingpinAngle, v.KingpinOffset}) EXPECT_EQ(value, -99.0);
    for (tCornerSlot slot : {tCornerSlot::Caster, tCornerSlot::CasterTrail, tCornerSlot::KingpinAngle,
                             tCornerSlot::KingpinOffset})
      EXPECT_EQ(rig.Result(slot), -99.0);
    EXPECT_EQ(rig.Value("Caster")->Arrows, 99);
    EXPECT_EQ(rig.Value("Kingpin")->Arrows, 99);
    EXPECT_EQ(rig.Value("Kingpin")->Value1, -99.0);
    EXPECT_EQ(GetCaster(rig.corner), -99.0);
    // These cases are marked in the values alone; no message is shown to the user for them.
    EXPECT_THAT(script->Messages(), IsEmpty());
  }
}

// Zero is a genuine result here, and must stay distinct from the -99.0 of an axis that has no
// ground point.
TEST(SteeringAxis, UprightKingpinThroughTheContactPointGivesZeros) {
  tCornerRig rig(kRight);
  SetKingpin(rig, {0, 650, 100, 0}, {0, 650, 400, 0});
  const tKingpinValues v = GetKingpin(rig.corner, nullptr);
  EXPECT_EQ(v.Caster, 0.0);
  EXPECT_EQ(v.KingpinAngle, 0.0);
  EXPECT_EQ(v.Trail, 0.0);
  EXPECT_EQ(v.KingpinOffset, 0.0);
}

TEST(SteeringAxis, FiveLinkKingpinRunsThroughTheVirtualPivots) {
  tCornerRig rig(kRight);
  // Each pair of links crosses at the joint the plain kingpin test uses; the outer
  // ends lie a fifth of the way beyond the crossing.
  const auto beyond = [](const t3Dpoint& inner, const t3Dpoint& crossing) {
    // Extends the link to 1.2 times its length from inner end to crossing. For A at (-200, 300,
    // 100) and the lower joint at (0, 560, 100), the outer end is (40, 612, 100).
    return t3Dpoint{crossing.X + 0.2 * (crossing.X - inner.X), crossing.Y + 0.2 * (crossing.Y - inner.Y),
                    crossing.Z + 0.2 * (crossing.Z - inner.Z), 0};
  };
  const t3Dpoint A{-200, 300, 100, 0}, C{200, 300, 90, 0}, D{-200, 300, 400, 0}, F{200, 300, 380, 0};
  tCornerRig::Set(rig.chassis, 0, A);
  tCornerRig::Set(rig.chassis, 1, C);
  tCornerRig::Set(rig.chassis, 2, D);
  tCornerRig::Set(rig.chassis, 3, F);
  // Chassis points 0 and 1 pair with upright points 0 and 11 for the lower crossing, and 2 and 3
  // with 2 and 12 for the upper. Swapping a partner would move the crossings.
  tCornerRig::Set(rig.upright, 0, beyond(A, kLowerJoint));
  tCornerRig::Set(rig.upright, 11, beyond(C, kLowerJoint));
  tCornerRig::Set(rig.upright, 2, beyond(D, kUpperJoint));
  tCornerRig::Set(rig.upright, 12, beyond(F, kUpperJoint));
  rig.corner.ContactPoint = kContact;
  t3Dpart sketch;
  sketch.Init("KingpinR", 3, 3);
  const tKingpinValues v = GetKingpinFiveLink(rig.corner, &sketch);
  EXPECT_NEAR(v.Caster, 6.0, 1e-9);
  EXPECT_NEAR(v.KingpinAngle, 8.0, 1e-9);
  EXPECT_NEAR(v.Trail, kTrail, 1e-9);
  EXPECT_NEAR(v.KingpinOffset, kOffset, 1e-9);
  // The sketch must show the crossings, not the outer link ends stored in the upright, which lie
  // elsewhere.
  ExpectPoint(sketch.CurrentPoints[0], kLowerJoint);
  ExpectPoint(sketch.CurrentPoints[1], kUpperJoint);
}

TEST(SteeringAxis, TireSpinIsTheTurnFromTheLockedWheelPointToTheContact) {
  // The hub stands 300 above the contact, so the locked point moves on a circle of that radius. At
  // 10 degrees it is at X 52.09, Z 4.56, and a shift toward positive X counts as positive spin.
  const t3Dpoint H{0, 650, 300, 0};
  const struct {
    const char* name;
    t3Dpoint N;
    double spin;
    int kind;
  } cases[] = {
      {"static", {0, 650, 0, 0}, 0.0, 0},
      {"rolled 10 degrees", {300 * std::sin(Radians(10)), 650, 300 - 300 * std::cos(Radians(10)), 0}, 10.0, 0},
      {"rolled back 25 degrees", {-300 * std::sin(Radians(25)), 650, 300 - 300 * std::cos(Radians(25)), 0}, -25.0, 0},
      {"locked point on the hub", H, 0.0, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tCornerRig rig(kLeft);
    // Mirroring changes Y alone in effect: the turn is seen in the X-Z plane, so the expected
    // signs hold for this left rig too.
    tCornerRig::Set(rig.upright, 5, MirrorPoint(c.N));
    tCornerRig::Set(rig.upright, 6, MirrorPoint(H));
    rig.corner.ContactPoint = MirrorPoint(kContact);
    GetTireSpin(rig.corner);
    const t3Dvalue& spin = *rig.Value("T-Spin");
    EXPECT_NEAR(spin.Value1, c.spin, 1e-9);
    // A locked point on the hub gives no direction to measure. Unlike the kingpin values, the
    // number is then 0 and not -99.0, so Arrows 99 is what tells it from a wheel that has not
    // turned.
    EXPECT_EQ(spin.Arrows, c.kind);
    EXPECT_EQ(spin.n, 1);
    EXPECT_EQ(spin.LocateY, -25);
  }
}

TEST(SteeringAxis, RearAxleTireSpinReadsTheAxle) {
  tCornerRig rig(kRight, /*withRearaxle=*/true);
  // On the axle the hub is point 3 and the locked wheel point is 2, whereas the upright uses 6 and
  // 5.
  tCornerRig::Set(rig.rearaxle, 3, {0, 700, 300, 0});
  tCornerRig::Set(rig.rearaxle, 2, {300 * std::sin(Radians(4)), 700, 300 - 300 * std::cos(Radians(4)), 0});
  rig.corner.ContactPoint = {0, 700, 0, 0};
  GetRearaxleTireSpin(rig.corner);
  EXPECT_NEAR(rig.Value("T-Spin")->Value1, 4.0, 1e-9);
}

TEST(SteeringAxis, CasterSplitOfTheTwoSides) {
  tCornerRig left(kLeft);
  EXPECT_DOUBLE_EQ(GetCasterSplit(left.corner, 6.5, 4.0), 2.5);
  const t3Dvalue& split = *left.Value("C-Split");
  EXPECT_EQ(split.LocateY, -25);
  EXPECT_EQ(split.LocateZ, 20);
  EXPECT_EQ(split.Arrows, 0);
  EXPECT_THAT(left.corner.tListResults, ElementsAre("", "Caster Trail: Double A-arm Left", "Caster Split       2.50000"));
  EXPECT_EQ(left.corner.tListProcess, left.corner.tListResults);

  // A side whose kingpin has no ground point has no caster to split.
  tCornerRig other(kLeft);
  // The marker has to be passed on, not subtracted: 6.5 - (-99.0) would give a plausible-looking
  // split of 105.5.
  EXPECT_EQ(GetCasterSplit(other.corner, 6.5, -99.0), -99.0);
  EXPECT_EQ(other.Value("C-Split")->Arrows, 99);
}

TEST(SteeringAxis, RearAxleCasterFromTheLineThroughHubAndLockedWheelPoint) {
  tCornerRig rig(kRight, /*withRearaxle=*/true);
  tCornerRig::Set(rig.rearaxle, 2, {0, 700, 20, 0});
  tCornerRig::Set(rig.rearaxle, 3, {300 * std::tan(Radians(5)), 700, 320, 0});
  rig.corner.ContactPoint = {0, 700, 0, 0};
  const tAxleCaster v = GetRearaxleKingpin(rig.corner);
  EXPECT_NEAR(v.Caster, 5.0, 1e-12);
  // The locked wheel point is 20 above the ground, so the line runs on a further 20 tan 5 =
  // 1.74977 ahead of it before landing.
  EXPECT_NEAR(v.Trail, 20 * std::tan(Radians(5)), 1e-12);
  EXPECT_EQ(rig.Result(tCornerSlot::Caster), v.Caster);
  EXPECT_EQ(rig.Result(tCornerSlot::CasterTrail), -99.0) << "the axle reports its caster only";
  EXPECT_EQ(rig.Value("Caster")->Value2, v.Trail);
  EXPECT_EQ(rig.Value("Index" + std::string(1, kDegreeMarkCharacter))->Value1, v.Caster);
  EXPECT_THAT(rig.corner.tListResults, ElementsAre("", "Rearaxle Axis: Double A-arm Right", "Caster angle       5.00000",
                                                   "Caster trail       1.74977"));
  EXPECT_EQ(rig.corner.tListProcess[3], "   Locked-wheel point   0.00000  700.00000   20.00000");
}

TEST(SteeringAxis, LevelRearAxleLineIsReportedAndMeetsTheGroundBelowTheHub) {
  ScopedScriptedMessages script;
  tCornerRig rig(kRight, /*withRearaxle=*/true);
  // Both points are at Z 300, so the line never meets the ground. The axle falls back to the point
  // below the hub at X 40, and the trail is contact X less that, 10 - 40 = -30.
  tCornerRig::Set(rig.rearaxle, 2, {-300, 700, 300, 0});
  tCornerRig::Set(rig.rearaxle, 3, {40, 700, 300, 0});
  rig.corner.ContactPoint = {10, 700, 0, 0};
  const tAxleCaster v = GetRearaxleKingpin(rig.corner);
  ASSERT_THAT(script->Messages(), SizeIs(1));
  EXPECT_THAT(script->Messages()[0], HasSubstr("ERROR in LineIntersectPlane  a1=a2"));
  EXPECT_THAT(script->Messages()[0], HasSubstr("GetRearaxleKingpin"));
  EXPECT_EQ(v.Caster, 0.0);
  EXPECT_EQ(v.Trail, -30.0);
}

TEST(SteeringAxis, MissingUprightIsReportedAndNothingIsComputed) {
  ScopedScriptedMessages script;
  tCornerRig rig(kRight);
  rig.corner.pUpright = nullptr;
  const tKingpinValues v = GetKingpin(rig.corner, nullptr);
  EXPECT_EQ(v.Caster, -99.0);
  EXPECT_THAT(script->Messages(), ElementsAre("O_Suspen  GetKingpin  Double A-arm Right has no upright part"));
  // With no upright the function stops before adding any label, so the value list is still empty,
  // its last index -1. A kingpin without a ground point does get its labels, marked 99.
  EXPECT_EQ(rig.values.NumberValues, -1);
}
