/*
 * Puts a wheel's hub point and hub extension on a corner rig, runs the suspension calculation, and
 * checks the camber, toe, scrub and contact point it derives. The same run also feeds a result
 * vector, display values, two text listings and scripted messages, so the tests read those back
 * too. Where both wheels matter, the right corner runs before the left with one shared net record,
 * because the left call adds its own share to what the right call left there. Rates need two runs
 * per corner: a base pass at a small ride offset, then the real pass that divides the difference
 * by the step.
 */
#include "suspension/wheel_position.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/formatting.h"
#include "core/program_options.h"
#include "corner_fixtures.h"
#include "platform/scripted_messages.h"

using namespace suspension_testing;
using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// Scrub is measured from this half track, so a contact at Y 610.46985 has a scrub of 10.46985.
constexpr double kHalfTrack = 600.0;
// The radius is 300, so a hub at Z 300 with an upright wheel touches the ground at exactly Z 0.
constexpr double kDiameter = 600.0;

// Puts the wheel on the corner's upright: N below H, K from H.
void SetWheel(tCornerRig& rig, const t3Dpoint& H, const t3Dpoint& K) {
  // Point 5 is the locked wheel point, one radius straight below the hub whatever the camber, so
  // it differs from the contact point once the wheel leans.
  tCornerRig::Set(rig.upright, 5, {H.X, H.Y, H.Z - kDiameter / 2, 0});
  tCornerRig::Set(rig.upright, 6, H);
  tCornerRig::Set(rig.upright, 7, K);
}

// In order: diameter, half track, ride, roll, steer, the span for toe shown as a length, and no
// solid upright. Ride, roll and steer are plain inputs that come back unchanged as results 0 to 2.
tWheelInput Wheel() { return {kDiameter, kHalfTrack, 1.5, 0.25, 3.0, 60.0, nullptr}; }

// The fourth member of the points plays no part here, and Minus sets it to 0.
double Dot(const t3Dpoint& a, const t3Dpoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }

}  // namespace

// HubExtension builds K from the wanted angles, so the calculation must recover the numbers put
// in. Equal camber, toe and scrub on both sides show that the signs follow the side and not the
// axis direction.
TEST(WheelPosition, WheelsOfKnownCamberAndToeOnBothSides) {
  tCornerRig right(kRight), left(kLeft);
  // The left corner writes into the right corner's vector, as the solver shares one.
  SetResultMap(left.corner, &right.results, kLeftCornerResultMap);
  const t3Dpoint HR{0, 600, 300, 0}, HL{0, -600, 300, 0};
  SetWheel(right, HR, HubExtension(HR, kRight, -2.0, 0.5));
  SetWheel(left, HL, HubExtension(HL, kLeft, -2.0, 0.5));
  // Carries the right wheel's toe and scrub to the left call. With 0.5 degrees on each wheel the
  // net steer ends at 1.0, which is also stored as result 7.
  tNetWheelValues net;
  GetSuspension(right.corner, Wheel(), net);
  GetSuspension(left.corner, Wheel(), net);

  for (const tVehicleSuspension* corner : {&right.corner, &left.corner}) {
    EXPECT_NEAR(corner->Camber, -2.0, 1e-12);
    EXPECT_NEAR(corner->ToeSteer, 0.5, 1e-12);
    EXPECT_NEAR(corner->Scrub, right.corner.Scrub, 1e-9);  // mirror images
  }
  const std::vector<double>& r = right.results;
  EXPECT_EQ(r[0], 1.5);  // ride, roll and steer come from the right corner only
  EXPECT_EQ(r[1], 0.25);
  EXPECT_EQ(r[2], 3.0);
  EXPECT_NEAR(r[3], -2.0, 1e-12);
  EXPECT_NEAR(r[4], -2.0, 1e-12);
  EXPECT_NEAR(r[5], 0.5, 1e-12);
  EXPECT_NEAR(r[6], 0.5, 1e-12);
  EXPECT_NEAR(r[7], 1.0, 1e-12);  // net steer of both wheels
  EXPECT_NEAR(r[9], right.corner.Scrub, 1e-12);
  // The net scrub is the sum of both wheels' outward scrubs; since they are mirror images it is
  // twice the right one.
  EXPECT_NEAR(r[11], 2 * right.corner.Scrub, 1e-9);
  EXPECT_EQ(r[60], 0.0);  // hub fore-aft
  EXPECT_EQ(r[61], 0.0);
  EXPECT_NEAR(net.Steer, 1.0, 1e-12);
  // The limits are 1.2 times 600 to either side.
  EXPECT_EQ(right.corner.TrackLimitPlus, 720.0);
  EXPECT_EQ(right.corner.TrackLimitMinus, -720.0);
  EXPECT_EQ(right.corner.TireDiameter, kDiameter);
}

TEST(WheelPosition, NegativeCamberMovesTheContactOutboardByTheSineOfTheCamber) {
  tCornerRig right(kRight), left(kLeft);
  const t3Dpoint HR{0, 600, 300, 0};
  SetWheel(right, HR, HubExtension(HR, kRight, -2.0, 0.0));
  SetWheel(left, MirrorPoint(HR), HubExtension(MirrorPoint(HR), kLeft, -2.0, 0.0));
  // The sevens are a sentinel: they must survive, since this run is not a rate pass.
  tGeoPoint latest, rateCopy{7, 7, 7};
  tNetWheelValues net;
  GetSuspension(right.corner, Wheel(), net, {&latest, &rateCopy});
  GetSuspension(left.corner, Wheel(), net);

  // 600 + 300 sin 2 degrees, and 300 (1 - cos 2 degrees) above the ground.
  const t3Dpoint& P = right.corner.ContactPoint;
  EXPECT_NEAR(P.X, 0.0, 1e-12);
  EXPECT_NEAR(P.Y, 610.46985, 1e-5);
  EXPECT_NEAR(P.Z, 0.18275, 1e-5);
  EXPECT_NEAR(right.corner.Scrub, 10.46985, 1e-5);
  EXPECT_NEAR(left.corner.ContactPoint.Y, -610.46985, 1e-5);
  // Scrub counts outward on both sides: the left contact has a negative Y, yet its scrub is
  // positive like the right one's.
  EXPECT_NEAR(left.corner.Scrub, 10.46985, 1e-5);
  EXPECT_EQ(latest, (tGeoPoint{P.X, P.Y, P.Z}));
  EXPECT_EQ(rateCopy, (tGeoPoint{7, 7, 7})) << "the record's copy is refreshed only in a rate pass";
  // Written back as the wheel's point 8.
  EXPECT_EQ(right.upright.CurrentPoints[8].Y, P.Y);
  EXPECT_EQ(right.upright.CurrentPoints[8].Z, P.Z);
}

// Two checks put the contact on the wheel circle: it lies one radius from H, and the line to it is
// square to the axis. The third makes it the lowest point there. Toe turns the wheel about the
// vertical, so the height depends on camber alone.
TEST(WheelPosition, ContactIsTheLowestPointOfTheWheelCircle) {
  tCornerRig rig(kRight);
  const t3Dpoint H{12, 640, 310, 0};
  const t3Dpoint K = HubExtension(H, kRight, -3.5, -1.2);
  SetWheel(rig, H, K);
  tNetWheelValues net;
  GetSuspension(rig.corner, Wheel(), net);
  const t3Dpoint HP = Minus(rig.corner.ContactPoint, H);
  const t3Dpoint axis = Minus(K, H);
  EXPECT_NEAR(std::sqrt(Dot(HP, HP)), kDiameter / 2, 1e-9);
  EXPECT_NEAR(Dot(HP, axis), 0.0, 1e-9);
  // No point of the circle is lower: the axis' incline sets the lowest height.
  EXPECT_NEAR(rig.corner.ContactPoint.Z, H.Z - kDiameter / 2 * std::cos(Radians(3.5)), 1e-9);
}

// The default toe divides the fore-aft part of HK by its full length, the new one by its plan-view
// length, which is shorter by cos(camber). With 4 degrees of camber, a toe of 1 degree becomes
// about 1.0024.
TEST(WheelPosition, NewSteerTakesTheToeOverThePlanViewLength) {
  tCornerRig rig(kRight);
  const t3Dpoint H{0, 600, 300, 0};
  SetWheel(rig, H, HubExtension(H, kRight, -4.0, 1.0));
  tNetWheelValues net;
  GetSuspension(rig.corner, Wheel(), net);
  // Kept before the second run, which overwrites ToeSteer on the same corner.
  const double toe3d = rig.corner.ToeSteer;
  ProgramOptions.UseNewSteer = true;
  GetSuspension(rig.corner, Wheel(), net);
  EXPECT_NEAR(toe3d, 1.0, 1e-12);
  EXPECT_NEAR(rig.corner.ToeSteer, std::asin(std::sin(Radians(1.0)) / std::cos(Radians(4.0))) * 180 / std::numbers::pi,
              1e-12);
  EXPECT_GT(rig.corner.ToeSteer, toe3d);
}

// With a rear axle the wheel comes from the axle's points 2, 3 and 4 instead of the upright's 5, 6
// and 7, and the contact goes back to axle point 10. The upright's point 8 must stay untouched.
TEST(WheelPosition, RearAxleCornerReadsItsWheelFromTheAxle) {
  tCornerRig rig(kRight, /*withRearaxle=*/true);
  const t3Dpoint H{2500, 700, 320, 0};
  tCornerRig::Set(rig.rearaxle, 2, {2500, 700, 20, 0});
  tCornerRig::Set(rig.rearaxle, 3, H);
  tCornerRig::Set(rig.rearaxle, 4, HubExtension(H, kRight, 1.0, 0.0));
  tNetWheelValues net;
  GetSuspension(rig.corner, Wheel(), net);
  EXPECT_NEAR(rig.corner.Camber, 1.0, 1e-12);
  EXPECT_EQ(rig.corner.LockedWheelPoint.Z, 20);
  EXPECT_EQ(rig.rearaxle.CurrentPoints[10].Y, rig.corner.ContactPoint.Y);
  EXPECT_EQ(rig.upright.CurrentPoints[8].Y, 0.0);
  EXPECT_EQ(rig.Result(tCornerSlot::HubForeAft), 2500);
}

// The hub and its extension are read from points 4 and 5 of the part passed in the input, but the
// contact is still written to the corner's own upright as point 8.
TEST(WheelPosition, SolidAxleFormReadsTheSteeredUprightAndShowsNoRake) {
  tCornerRig rig(kRight);
  t3Dpart solid;
  DefineZeroPoints(solid, "SolidUprightR", 5);
  const t3Dpoint H{0, 650, 300, 0};
  tCornerRig::Set(solid, 4, H);
  tCornerRig::Set(solid, 5, HubExtension(H, kRight, 0.0, -0.75));
  tWheelInput input = Wheel();
  input.SolidUpright = &solid;
  tNetWheelValues net;
  GetSuspensionSolidAxle(rig.corner, input, net);
  EXPECT_NEAR(rig.corner.ToeSteer, -0.75, 1e-12);
  EXPECT_NEAR(rig.upright.CurrentPoints[8].Y, 650, 1e-12);
  EXPECT_EQ(rig.Value("Rake  "), nullptr);
  EXPECT_NE(rig.Value("HubZ  "), nullptr);
}

// The left corner, running second, also shows the two net values. Places mirror with the side
// through the sign of LocateY, and the steer arrow kind differs by side.
TEST(WheelPosition, DisplayValuesTakeTheirSidesPlacesAndKinds) {
  tCornerRig right(kRight), left(kLeft);
  const t3Dpoint H{0, 600, 300, 0};
  SetWheel(right, H, HubExtension(H, kRight, -1.0, 0.2));
  SetWheel(left, MirrorPoint(H), HubExtension(MirrorPoint(H), kLeft, -1.0, 0.2));
  tNetWheelValues net;
  GetSuspension(right.corner, Wheel(), net);
  GetSuspension(left.corner, Wheel(), net);
  const std::string deg(1, kDegreeMarkCharacter);
  // Labels are padded with blanks, and lookups in these tests use the padded text.
  EXPECT_THAT(right.Labels(), ElementsAre("Camber" + deg, "Steer" + deg, "Scrub ", "HubZ  ", "Rake  "));
  EXPECT_THAT(left.Labels(),
              ElementsAre("Camber" + deg, "Steer" + deg, "Scrub ", "HubZ  ", "Rake  ", "NetStr" + deg, "NetScrub"));
  const t3Dvalue& camberR = *right.Value("Camber" + deg);
  EXPECT_EQ(camberR.LocateY, 75);
  EXPECT_EQ(camberR.LocateZ, 85);
  EXPECT_EQ(camberR.n, 1);
  EXPECT_EQ(camberR.Arrows, 2);
  EXPECT_EQ(left.Value("Camber" + deg)->LocateY, -75);
  EXPECT_EQ(right.Value("Steer" + deg)->Arrows, 3);
  EXPECT_EQ(left.Value("Steer" + deg)->Arrows, 8);
  EXPECT_NEAR(left.Value("NetStr" + deg)->Value1, 0.4, 1e-12);
  EXPECT_EQ(left.Value("NetStr" + deg)->LocateY, -75);
  EXPECT_EQ(left.Value("NetStr" + deg)->Arrows, 6);
  EXPECT_EQ(left.Value("NetScrub")->LocateZ, 30);
}

// The label ends in an inch mark instead of the degree mark. The net value is the tangent of the
// summed angle, 60 tan 1 = 1.04730, not the sum of two single lengths, 1.04722; the tolerance is
// tight enough to tell them apart.
TEST(WheelPosition, ToeSpanShowsToeAsALengthOverTheSpan) {
  ProgramOptions.ToeSpan = true;
  tCornerRig left(kLeft);
  const t3Dpoint H{0, -600, 300, 0};
  SetWheel(left, H, HubExtension(H, kLeft, 0.0, 0.5));
  tNetWheelValues net{0.5, 0, 0, 0};  // a right wheel of the same toe went first
  GetSuspension(left.corner, Wheel(), net);
  const t3Dvalue* steer = left.Value("Steer\"");
  ASSERT_NE(steer, nullptr);
  EXPECT_NEAR(steer->Value1, 60.0 * std::tan(Radians(0.5)), 1e-12);
  const t3Dvalue* netSteer = left.Value("NetStr\"");
  ASSERT_NE(netSteer, nullptr);
  EXPECT_NEAR(netSteer->Value1, 60.0 * std::tan(Radians(1.0)), 1e-12);
  EXPECT_EQ(netSteer->Arrows, 3);
}

TEST(WheelPosition, SummaryAndDetailListings) {
  tCornerRig rig(kRight);
  // K lies level and straight outboard of H, so both angles and the scrub are zero and the listed
  // numbers can be checked by eye.
  SetWheel(rig, {0, 600, 300, 0}, {0, 700, 300, 0});
  tNetWheelValues net;
  GetSuspension(rig.corner, Wheel(), net);
  EXPECT_THAT(rig.corner.tListResults,
              ElementsAre("", "Suspension: Double A-arm Right", "Camber is       0.00000 degrees.",
                          "Toe Steer is    0.00000 degrees.", "Scrub (track change) is    0.00000"));
  ASSERT_THAT(rig.corner.tListProcess, SizeIs(14));
  EXPECT_EQ(rig.corner.tListProcess[2], "   Locked wheel pt:     0.00000  600.00000    0.00000");
  EXPECT_EQ(rig.corner.tListProcess[6], "   CamSin,CamCos,SLR    0.00000    1.00000  300.00000");
  // With no camber the contact coincides with the locked wheel point, so both distances equal the
  // radius.
  EXPECT_EQ(rig.corner.tListProcess[9], "   Verify H-N & H-CP  300.00000  300.00000");

  tCornerRig quiet(kRight, false, /*listOn=*/false);
  SetWheel(quiet, {0, 600, 300, 0}, {0, 700, 300, 0});
  GetSuspension(quiet.corner, Wheel(), net);
  EXPECT_THAT(quiet.corner.tListResults, IsEmpty());
  EXPECT_THAT(quiet.corner.tListProcess, IsEmpty());
}

// K stands directly above H, so HK has no plan-view length and gives no direction in which to
// offset the contact. Both the length and the contact step report it, and X and Y fall back to the
// hub's.
TEST(WheelPosition, WheelAxisStandingUpIsReportedAndTheContactFallsUnderTheHub) {
  ScopedScriptedMessages script;
  tCornerRig rig(kRight);
  SetWheel(rig, {0, 600, 300, 0}, {0, 600, 400, 0});
  tNetWheelValues net;
  GetSuspension(rig.corner, Wheel(), net);
  ASSERT_THAT(script->Messages(), SizeIs(2));
  EXPECT_EQ(script->Messages()[0],
            "O_Suspen  GetSuspension  There is a problem with Dist_HK2=0\n"
            "Point H is      0.000     600.000     300.000\nPoint K is      0.000     600.000     400.000");
  EXPECT_THAT(script->Messages()[1], HasSubstr("O_Suspen  problem in calculating contact point\nyContact="));
  EXPECT_EQ(rig.corner.ContactPoint.X, 0);
  EXPECT_EQ(rig.corner.ContactPoint.Y, 600);
  EXPECT_NEAR(rig.corner.ContactPoint.Z, 300, 1e-9);  // c = 0: the wheel lies flat
  // An extension higher than the hub counts as negative camber, here the full quarter turn.
  EXPECT_NEAR(rig.corner.Camber, -90, 1e-12);
}

TEST(WheelPosition, HubExtensionOnTheHubGivesBothMessagesAndZeroAngles) {
  ScopedScriptedMessages script;
  tCornerRig rig(kRight);
  // Preset to nonzero values so that the zeros checked below must have been written by the call.
  rig.corner.Camber = rig.corner.ToeSteer = 5;
  SetWheel(rig, {0, 600, 300, 0}, {0, 600, 300, 0});
  tNetWheelValues net;
  GetSuspension(rig.corner, Wheel(), net);
  ASSERT_THAT(script->Messages(), SizeIs(2));
  EXPECT_THAT(script->Messages()[0], HasSubstr("There is a problem with Dist_HK2=0\n"));
  EXPECT_EQ(script->Messages()[1],
            "O_Suspen  GetSuspension problem with Extend=0\n"
            "Point H is      0.000     600.000     300.000\nPoint K is      0.000     600.000     300.000");
  EXPECT_EQ(rig.corner.Camber, 0);
  EXPECT_EQ(rig.corner.ToeSteer, 0);
  EXPECT_EQ(rig.corner.ContactPoint.Z, 0);  // r below H
}

// The plan-view length is the divisor of the new toe and is zero here, as is the fore-aft part, so
// a plain division would give NaN. The stored result must be a real 0 too, not the -99 mark.
TEST(WheelPosition, NewSteerOnAnUprightAxisGivesNoToeRatherThanNoNumber) {
  ScopedScriptedMessages script;
  ProgramOptions.UseNewSteer = true;
  tCornerRig rig(kRight);
  SetWheel(rig, {0, 600, 300, 0}, {0, 600, 400, 0});
  tNetWheelValues net;
  GetSuspension(rig.corner, Wheel(), net);
  EXPECT_EQ(rig.corner.ToeSteer, 0.0);
  EXPECT_EQ(rig.Result(tCornerSlot::ToeSteer), 0.0);
}

TEST(WheelPosition, WheelPointsThatAreNotNumbersAreReportedAndMarked) {
  ScopedScriptedMessages script;
  tCornerRig rig(kRight);
  SetWheel(rig, {0, 600, 300, 0}, {0, 700, 300, 0});
  // Set after SetWheel so that just Y of the hub is spoilt. X stays valid, which is why the hub
  // fore-aft result is still stored while the values that need Y are marked -99.
  rig.upright.CurrentPoints[6].Y = std::numeric_limits<double>::quiet_NaN();  // a solve that broke down
  tNetWheelValues net;
  GetSuspension(rig.corner, Wheel(), net);
  ASSERT_THAT(script->Messages(), SizeIs(1));
  EXPECT_THAT(script->Messages()[0], HasSubstr("O_Suspen  GetSuspension  There is a problem with the wheel points"));
  for (tCornerSlot slot : {tCornerSlot::Camber, tCornerSlot::ToeSteer, tCornerSlot::Scrub})
    EXPECT_EQ(rig.Result(slot), -99.0);
  EXPECT_EQ(rig.results[60], 0.0) << "hub fore-aft X is still a number";
  // NumberValues is the last used index, -1 when there are none, hence the inclusive bound.
  for (int k = 0; k <= rig.values.NumberValues; ++k) EXPECT_FALSE(std::isnan(rig.values.Values[k].Value1));
  EXPECT_EQ(GetCamber(rig.corner), -99.0);
}

TEST(WheelPosition, RatesAgainstRideOnAWheelThatMovesLinearly) {
  // Over ride z: camber -0.5 z and toe 0.2 z degrees, the hub rises by z and moves out
  // by 0.1 z and back by 0.3 z.
  constexpr double kRide = 4.0, kStep = 0.01;
  // Side mirrors the outward move, so both corners follow the same law and their rates must agree.
  auto place = [](tCornerRig& rig, double z) {
    const t3Dpoint H{0.3 * z, rig.corner.Side * (600 + 0.1 * z), 300 + z, 0};
    SetWheel(rig, H, HubExtension(H, rig.corner.Side, -0.5 * z, 0.2 * z));
  };
  // Uses a fresh rig and net record for each ride height, so the reference scrubs leave the two
  // corners under test undisturbed.
  auto scrubAt = [&](double z) {
    tCornerRig probe(kRight);
    place(probe, z);
    tNetWheelValues net;
    GetSuspension(probe.corner, Wheel(), net);
    return probe.corner.Scrub;
  };
  tCornerRig right(kRight), left(kLeft);
  SetResultMap(left.corner, &right.results, kLeftCornerResultMap);
  tGeoPoint rateCopy;
  // Starts the base pass, which lies one step below the ride of interest: 3.99 against 4.0.
  for (tCornerRig* rig : {&right, &left}) SetDerivativeStep(rig->corner, true, -kStep);
  tNetWheelValues net;
  for (tCornerRig* rig : {&right, &left}) {
    place(*rig, kRide - kStep);
    GetSuspension(rig->corner, Wheel(), net, {nullptr, &rateCopy});
  }
  EXPECT_EQ(right.results[3], -99.0) << "a base pass stores no result";
  EXPECT_EQ(right.values.NumberValues, -1) << "nor any display value";
  EXPECT_THAT(right.corner.tListResults, IsEmpty());
  EXPECT_THAT(right.corner.tListProcess, SizeIs(14));
  EXPECT_EQ(rateCopy, tGeoPoint{});

  // Ends the base pass but keeps its stored values. Camber then goes from -1.995 to -2.0 over 0.01
  // of ride, a rate of -0.5.
  for (tCornerRig* rig : {&right, &left}) SetDerivativeStep(rig->corner, false, 0.0);
  for (tCornerRig* rig : {&right, &left}) {
    place(*rig, kRide);
    GetSuspension(rig->corner, Wheel(), net, {nullptr, &rateCopy});
  }
  const std::string deg(1, kDegreeMarkCharacter);
  for (tCornerRig* rig : {&right, &left}) {
    EXPECT_EQ(rig->Value("Camber" + deg)->n, 2);
    EXPECT_NEAR(rig->Value("Camber" + deg)->Value2, -0.5, 1e-6);
    EXPECT_NEAR(rig->Value("Steer" + deg)->Value2, 0.2, 1e-6);
    EXPECT_NEAR(rig->Value("HubZ  ")->Value2, 1.0, 1e-6);
    EXPECT_NEAR(rig->Value("Rake  ")->Value2, -0.3, 1e-6) << "rake counts forward on an upright";
    EXPECT_NEAR(rig->Value("Scrub ")->Value2, (scrubAt(kRide) - scrubAt(kRide - kStep)) / kStep, 1e-9);
  }
  EXPECT_NEAR(left.Value("NetStr" + deg)->Value2, 0.4, 1e-6);
  EXPECT_NEAR(left.Value("NetScrub")->Value2, 2 * right.Value("Scrub ")->Value2, 1e-9);
  EXPECT_NEAR(right.results[5], 0.8, 1e-12);
  // Both corners write to the same copy, so it holds the contact of the left one, which ran last.
  EXPECT_EQ(rateCopy, (tGeoPoint{left.corner.ContactPoint.X, left.corner.ContactPoint.Y, left.corner.ContactPoint.Z}));
  EXPECT_THAT(right.corner.tListResults, SizeIs(12));
  EXPECT_EQ(right.corner.tListResults[6], "Derivative analysis:");
  EXPECT_THAT(right.corner.tListResults[8], ::testing::StartsWith("   dCamber/dRide     "));
  // The length is one radian in degrees divided by the camber rate: 57.29578 / -0.5 = -114.59156.
  EXPECT_THAT(right.corner.tListResults[11], ::testing::StartsWith("   Estimate SwingArm length from dCamber -114.59156"));
}

// The hub moves by the same 0.3 per unit of ride toward positive X as in the upright case, but the
// rake rate comes out with the opposite sign.
TEST(WheelPosition, RearAxleRakeCountsRearward) {
  constexpr double kStep = 0.01;
  tCornerRig rig(kRight, /*withRearaxle=*/true);
  auto place = [&](double z) {
    const t3Dpoint H{2500 + 0.3 * z, 700, 320 + z, 0};
    tCornerRig::Set(rig.rearaxle, 3, H);
    tCornerRig::Set(rig.rearaxle, 4, HubExtension(H, kRight, 0.0, 0.0));
  };
  tNetWheelValues net;
  SetDerivativeStep(rig.corner, true, -kStep);
  place(-kStep);
  GetSuspension(rig.corner, Wheel(), net);
  SetDerivativeStep(rig.corner, false, 0.0);
  place(0.0);
  GetSuspension(rig.corner, Wheel(), net);
  EXPECT_NEAR(rig.Value("Rake  ")->Value2, 0.3, 1e-6);
}

// The fore-aft gap between the two contacts decides: 10 passes silently, 700 is reported. The
// points are the current contact, the opposite one, and a third from which the shown steer is
// counted.
TEST(WheelPosition, FarApartContactsOfASolidAxleAreReported) {
  ScopedScriptedMessages script;
  tCornerRig right(kRight), left(kLeft);
  CheckTireContactForeAft(right.corner, {{2500, 700, 0}, {2510, -700, 0}, {2499, 700, 0}, 600.0});
  EXPECT_THAT(script->Messages(), IsEmpty());
  CheckTireContactForeAft(left.corner, {{3200, -700, 0}, {2500, 700, 0}, {3198, -700, 0}, 600.0});
  ASSERT_THAT(script->Messages(), SizeIs(1));
  EXPECT_EQ(script->Messages()[0],
            "ERROR Tire Contact Fore-Aft\nOpposite Fore-aft  2500.000\nCurrent Fore-aft   3200.000\n"
            "NetSteer Fore-aft   700.000\nThis error is usually due to entering the left side OFFSET\n"
            "as an absolute wheelbase. It MUST be the Wheelbase Offset.");
  const t3Dvalue* r = right.Value("Steer-X");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->n, 1);
  // The current contact's X less the third point's: 2500 - 2499. On the left it is 3200 - 3198 =
  // 2, joined by a second value, the gap of 700 to the opposite wheel.
  EXPECT_EQ(r->Value1, 1);
  EXPECT_EQ(r->LocateY, 75);
  EXPECT_EQ(r->Arrows, 17);
  const t3Dvalue* l = left.Value("Steer-X");
  EXPECT_EQ(l->n, 2);
  EXPECT_EQ(l->Value1, 2);
  EXPECT_EQ(l->Value2, 700);
  EXPECT_EQ(l->LocateY, -75);
}
