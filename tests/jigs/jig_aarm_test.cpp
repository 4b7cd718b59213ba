// The A-arm jig record: placing an arm keeps its shape, the checks see when points no
// longer fit, changes are listed against the initial points, and steering arms turn
// about their jig axis as rigid bodies.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "jig_test_parts.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_displays.h"
#include "jigs/jig_plot_records.h"
#include "jigs/jig_point_edits.h"
#include "platform/scripted_messages.h"

using namespace jig_tests;
using ::testing::HasSubstr;

namespace {

// A lower arm of the test car: forward pivot A, ball joint B, rearward pivot C.
const tAarmBodyPoints kLowerArm{P(-7.5, 11.0, 6.0), P(0.0, 25.5, 5.5), P(7.5, 11.0, 6.0)};

// Places kLowerArm with its ball joint at jig X 0 by default. tInitial::Set also stores the body
// points as the baseline in InitialBody, which AcceptChanges and the edit test later compare
// against.
tJigAarmData PlacedArm(tJigAxes axes = {1, 2}, int xoffsetMode = 2) {
  tJigAarmData jig;
  Init(jig, "Lower Right A-arm", false, false);
  SetAarmPoints(jig, kLowerArm, axes, xoffsetMode, tInitial::Set);
  return jig;
}

// Exact comparison is right here because -99 is assigned as a marker and not computed, so no
// rounding can creep in.
bool IsNotSet(const t3Dpoint& p) { return p.X == -99.0 && p.Y == -99.0 && p.Z == -99.0; }

}  // namespace

// The Move entries are displacements, so zero is their neutral value, while a position needs a
// marker that cannot pass for a measured point.
TEST(JigAarm, InitLeavesEveryPointUnsetButTheBodyMoves) {
  tJigAarmData jig;
  // The old note is planted so that the empty list below proves Init clears a reused record.
  jig.Notes = {"old"};
  Init(jig, "Arm", true, true);
  for (int i = 0; i < kAarmPointCount; ++i) {
    const auto which = static_cast<tAarmPoint>(i);
    const bool move = which == tAarmPoint::MoveA || which == tAarmPoint::MoveB || which == tAarmPoint::MoveC;
    EXPECT_EQ(AarmBodyPoint(jig, which), move ? tGeoPoint{} : kJigPointNotSet) << i;
    EXPECT_EQ(AarmJigPoint(jig, which), kJigPointNotSet) << i;
    EXPECT_EQ(jig.InitialBody[static_cast<std::size_t>(i)], kJigPointNotSet);
  }
  // Placing stores axis numbers such as 1, 2 or 3, so -1 marks a jig that has no frame yet.
  EXPECT_EQ(jig.AarmMajor, -1);
  EXPECT_EQ(jig.AarmMinor, -1);
  EXPECT_TRUE(jig.Notes.empty());
  EXPECT_TRUE(jig.Metric && jig.LeftSide);
  EXPECT_GT(jig.CreatedTime, 40000.0);
  EXPECT_EQ(jig.Part.Name_of_Part, "O_Jig_Aarm_Unit = Arm");
}

TEST(JigAarm, PlacedArmKeepsItsShapeOnTheJig) {
  platform::ScopedScriptedMessages messages;
  const tJigAarmData jig = PlacedArm();
  EXPECT_EQ(jig.AarmMajor, 1);
  EXPECT_EQ(jig.AarmMinor, 2);
  // The pivots lie on the jig X axis, the ball joint in the X-Y plane.
  EXPECT_NEAR(jig.JigA.Y, 0.0, 1e-9);
  EXPECT_NEAR(jig.JigA.Z, 0.0, 1e-9);
  EXPECT_NEAR(jig.JigC.Y, 0.0, 1e-9);
  EXPECT_NEAR(jig.JigB.Z, 0.0, 1e-9);
  EXPECT_NEAR(jig.JigB.X, 0.0, 1e-9);  // X-offset mode 2 puts the target at jig X 0
  // From A to B the arm spans 7.5, 14.5 and -0.5, a length of about 16.33. Placing may turn and
  // shift the arm but must not stretch it.
  EXPECT_NEAR(GetLengthAB(jig), Dist(kLowerArm.A, kLowerArm.B), 1e-9);
  EXPECT_NEAR(GetLengthCB(jig), Dist(kLowerArm.C, kLowerArm.B), 1e-9);
  EXPECT_TRUE(VerifyJigAarm(jig, kLowerArm, tJigShow::Quiet, tConstrained::No));
  EXPECT_TRUE(CheckAxes(jig, 1, 2));
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

TEST(JigAarm, VerifyAndAxisChecksReportPointsThatNoLongerFit) {
  const tJigAarmData jig = PlacedArm();
  platform::ScopedScriptedMessages messages;
  // Moving B outboard by 0.5 lengthens A-B from about 16.33 to 16.78, so no rigid placement can
  // bring the three points onto the stored jig points.
  tAarmBodyPoints bent = kLowerArm;
  bent.B.Y += 0.5;
  EXPECT_FALSE(VerifyJigAarm(jig, bent, tJigShow::Show, tConstrained::Yes));
  // Only the major axis differs, 1 against 3, yet the message lists both axes with their expected
  // values.
  EXPECT_FALSE(CheckAxes(jig, 3, 2));
  ASSERT_EQ(messages->Messages().size(), 2u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("Verify Lower Right A-arm A-arm  Dist="));
  EXPECT_THAT(messages->Messages()[0], HasSubstr("\nThis A-Arm is CONSTRAINED\nJigPointA"));
  EXPECT_EQ(messages->Messages()[1],
            "A-arm Axis unexpected\nAarmDescrip= Lower Right A-arm\nMajor 1 vs. 3 expected\nMinor 2 vs. 2 expected");
}

// Points that define no frame are refused with one message: a placed arm keeps its
// record, and a fresh one stays without a frame, which then verifies nothing.
TEST(JigAarm, PointsThatDefineNoFrameLeaveTheRecordAndSaySoOnce) {
  // With A and C at one point the pivot axis has no direction.
  const tAarmBodyPoints coincident{P(2, 2, 2), P(0.0, 25.5, 5.5), P(2, 2, 2)};
  // With B on the line through A and C the major axis exists, but nothing fixes the minor one
  // around it.
  const tAarmBodyPoints collinear{P(-7.5, 11.0, 6.0), P(0.0, 11.0, 6.0), P(7.5, 11.0, 6.0)};
  for (const tAarmBodyPoints& points : {coincident, collinear}) {
    tJigAarmData jig = PlacedArm();
    tJigAarmData fresh;
    Init(fresh, "Fresh", false, false);
    for (tJigAarmData* record : {&jig, &fresh}) {
      // Comparing the whole record with this copy shows that a refused placement leaves no
      // half-written points, axes or baseline behind.
      const tJigAarmData before = *record;
      // A new message scope for each record lets the count of one apply to each refusal
      // separately.
      platform::ScopedScriptedMessages messages;
      EXPECT_FALSE(SetAarmPoints(*record, points, {1, 2}, 2, tInitial::Set));
      EXPECT_TRUE(*record == before);
      ASSERT_EQ(messages->Messages().size(), 1u);
      EXPECT_THAT(messages->Messages()[0], ::testing::StartsWith("OOP_Jig  RotateToJig  ERROR  the points define no frame"));
    }
    platform::ScopedScriptedMessages messages;
    EXPECT_FALSE(VerifyJigAarm(fresh, points, tJigShow::Quiet, tConstrained::No));
    // The placed arm still holds the jig points of kLowerArm. Its A-C length is 15 where the
    // coincident points have 0, and its A-B length is about 16.33 where the collinear ones have
    // 7.5.
    EXPECT_FALSE(VerifyJigAarm(jig, points, tJigShow::Quiet, tConstrained::No));
  }
  // A fresh jig has no jig points to fit, however good the points.
  tJigAarmData fresh;
  Init(fresh, "Fresh", false, false);
  platform::ScopedScriptedMessages messages;
  EXPECT_FALSE(VerifyJigAarm(fresh, kLowerArm, tJigShow::Quiet, tConstrained::No));
}

// The question is put even when nothing moved, and the result follows the user's answer. The
// baseline for the listing is the one stored by tInitial::Set.
TEST(JigAarm, AcceptChangesListsOnlyPointsThatMoved) {
  tJigAarmData jig = PlacedArm();
  {
    platform::ScopedScriptedMessages messages({platform::Answer::No});
    EXPECT_FALSE(AcceptChanges(jig));
    EXPECT_EQ(messages->Questions(),
              std::vector<std::string>{"Lower Right A-arm changes\nNO POINTS CHANGED\nDo you ACCEPT these changes?"});
  }
  // Only the current body point is edited. The baseline keeps Z at 5.5, so the listing shows B
  // going from 5.500 to 6.500 and leaves out A and C.
  jig.BodyB.Z += 1.0;
  platform::ScopedScriptedMessages messages({platform::Answer::Yes});
  EXPECT_TRUE(AcceptChanges(jig));
  EXPECT_EQ(messages->Questions(),
            std::vector<std::string>{"Lower Right A-arm changes\nOrig B     0.000    25.500     5.500\n"
                                     "Move B     0.000    25.500     6.500\nDo you ACCEPT these changes?"});
}

TEST(JigAarm, NamesAndFlags) {
  tJigAarmData jig = PlacedArm();
  SetPointNames(jig, "Front", "BJ", "Rear");
  // A point counts as attached only when its number equals the arm's number, 3, and its own flag
  // is true. The second and fourth fail on the number (1 and 0), the third on its flag.
  SetAuxiliaryFlags(jig, {3, 1, 3, 0, 3, 3}, 3, {true, true, false, true, true, true});
  EXPECT_EQ(jig.PointNames[0], "Fron");
  EXPECT_EQ(jig.AuxAttached, (std::array<bool, 6>{true, false, false, false, true, true}));
  const tJigAarmPlotRecord plot = GetJigPlotRecord(jig);
  EXPECT_EQ(plot.Points[1], jig.JigB);
  EXPECT_EQ(plot.Points[9], jig.Jig1);
  EXPECT_EQ(plot.AuxAttached, jig.AuxAttached);
  EXPECT_EQ(plot.AarmMajor, 1);
  platform::ScopedScriptedMessages messages;
  // Point numbers start at 1 and there are six auxiliary points, so 7 is refused with a message,
  // while 2 below renames AuxNames[1] and is cut to 15 characters.
  RenamePointNumber(jig, 7, "Seven");
  RenamePointNumber(jig, 2, "Damper body and more");
  EXPECT_EQ(jig.AuxNames[1], "Damper body and");
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"O_Jig_Aarm_Unit  RenamePointNumber( 7 ... ) undefined"});
}

namespace {

// A pitman arm on a vertical axis: A and C on the pivot axis, B the ball.
tJigAarmData PitmanArm() {
  // A and C differ only in Z, so the pivot axis is vertical and the major axis is 3. The message
  // scope here ends with the function, which keeps anything said while placing out of a test's own
  // counts.
  tJigAarmData jig;
  Init(jig, "Pitman", false, false);
  platform::ScopedScriptedMessages messages;
  SetAarmPoints(jig, {P(10.0, 5.0, 8.0), P(16.0, 8.0, 7.0), P(10.0, 5.0, 12.0)}, {3, 2}, 0, tInitial::Set);
  SetExtraPoints(jig, {P(0, 0, 0), P(14.0, 2.0, 7.5), P(0, 0, 0), false, true, false}, tInitial::Set);
  return jig;
}

}  // namespace

TEST(JigAarm, SteeringTurnOfAPointKeepsItsRadiusAboutTheAxis) {
  const tJigAarmData jig = PitmanArm();
  ASSERT_EQ(jig.AarmMajor, 3);
  ASSERT_EQ(jig.AarmMinor, 2);
  platform::ScopedScriptedMessages messages;
  // A turn of zero must reproduce the body point, which checks the way to the jig and back before
  // any angle is involved.
  EXPECT_TRUE(Near(RotateP(jig, 0.0), FromGeo(jig.BodyP), 1e-9));
  const t3Dpoint turned = RotateP(jig, 30.0);
  // The point turns about the line through A and C: its distances from both stay.
  EXPECT_NEAR(Dist(turned, FromGeo(jig.BodyA)), Dist(FromGeo(jig.BodyP), FromGeo(jig.BodyA)), 1e-9);
  // Distances from two points on the axis fix both the radius and the height along the axis, so
  // together they hold the point to its circle.
  EXPECT_NEAR(Dist(turned, FromGeo(jig.BodyC)), Dist(FromGeo(jig.BodyP), FromGeo(jig.BodyC)), 1e-9);
  // P stands 4 and -3 from the axis in X and Y, a radius of 5, so 30 degrees moves it by 2 * 5 *
  // sin 15, about 2.59. This rules out a turn that does nothing.
  EXPECT_GT(Dist(turned, FromGeo(jig.BodyP)), 1.0);
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

TEST(JigAarm, TurnToADistanceFromATarget) {
  const tJigAarmData jig = PitmanArm();
  platform::ScopedScriptedMessages messages;
  // B and the target share Z 7, so the triangle lies flat. Its sides are about 6.71 from axis to
  // B, 7 from B to target and 13.45 from axis to target. It closes with only about 0.25 to spare,
  // so a slightly farther target would have no solution.
  const t3Dpoint target = P(20.0, 14.0, 7.0);
  tAarmTurnedPoint turned;
  ASSERT_TRUE(RotateToPoint(jig, target, 7.0, turned));
  EXPECT_NEAR(Dist(turned.Body, target), 7.0, 1e-6);
  EXPECT_NEAR(Dist(turned.Body, FromGeo(jig.BodyA)), Dist(FromGeo(jig.BodyB), FromGeo(jig.BodyA)), 1e-9);
  // The turned point is returned in both frames, and the two must agree through the part's
  // placement.
  EXPECT_TRUE(Near(MountOnBody(jig.Part, turned.Jig), turned.Body, 1e-9));
  // A target on the pivot axis gives no triangle.
  EXPECT_FALSE(RotateToPoint(jig, P(10.0, 5.0, 20.0), 7.0, turned));
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"SolveTriangle fails because DistAT     0.000"});
  // The same variable held the solved point before, so this shows that a failed turn overwrites
  // the result with the marker and leaves no stale solution.
  EXPECT_TRUE(IsNotSet(turned.Body));
}

TEST(JigAarm, TurnsThatTheAxesDoNotAllowAreReported) {
  const tJigAarmData arm = PlacedArm();
  platform::ScopedScriptedMessages messages;
  tAarmTurnedPoint turned;
  EXPECT_FALSE(RotateToPoint(arm, P(0, 30, 5), 5.0, turned));
  EXPECT_TRUE(IsNotSet(RotatePointP(arm, FromGeo(arm.JigB), 10.0)));
  // RotateToPoint reports once and RotatePointP twice, first the axis it cannot turn about and
  // then the jig points.
  ASSERT_EQ(messages->Messages().size(), 3u);
  EXPECT_EQ(messages->Messages()[0], "RotateToPoint with AarmMajor=1 X-axis Fore-aft NYI");
  EXPECT_EQ(messages->Messages()[1], "MoveAxis=1      O_Jig_Aarm_Unit\nAarmMajor 1\nAarmMinor 2");
  EXPECT_THAT(messages->Messages()[2], HasSubstr("RotatePointP in O_Jig_Aarm_Unit\nJigPointA"));
}

TEST(JigAarm, DisplayListsJigAndBodyPointsWithTheAttachedOnes) {
  tJigAarmData jig = PlacedArm();
  SetAuxPoints(jig, {P(0.5, 21, 5), P(0, 0, 0), P(0, 0, 0), P(0, 0, 0), P(0, 0, 0), P(0, 0, 0)}, tInitial::Set);
  // Only the first number matches the arm's 3, so the body listing goes straight from the Spring
  // row to the AarmChanged line.
  SetAuxiliaryFlags(jig, {3, 0, 0, 0, 0, 0}, 3, {true, false, false, false, false, false});
  platform::ScopedScriptedMessages messages;
  ShowJigListing(jig);
  ASSERT_EQ(messages->Messages().size(), 2u);
  EXPECT_THAT(messages->Messages()[0],
              ::testing::StartsWith("O_Jig_Aarm_Unit  JIG Display Lower Right A-arm\nAarmMajor 1  AarmMinor 2\nAngles"));
  EXPECT_THAT(messages->Messages()[0], HasSubstr("\nAuxiliary points:\n1 Spring"));
  EXPECT_THAT(messages->Messages()[0], ::testing::EndsWith("\nAarmChanged is False"));
  EXPECT_THAT(messages->Messages()[1], HasSubstr("AarmPointC     7.500    11.000     6.000\nAuxiliary points:\n"
                                                 "1 Spring     0.500    21.000     5.000\nAarmChanged is False"));
}

TEST(JigAarm, EditedJigPointsCarryOntoTheBodyThroughThePlacement) {
  tJigAarmData jig = PlacedArm();
  platform::ScopedScriptedMessages messages;
  // Taken by value because the edit below overwrites JigB.
  const tGeoPoint jigB = jig.JigB;
  // 602 selects the jig's B and the 2 its Y coordinate. The edit must also carry through to BodyB,
  // while InitialBody keeps the old position.
  ASSERT_TRUE(SaveAarmJigPoint(jig, 201, 602, 2, 1, jigB.Y + 1.0));
  EXPECT_TRUE(jig.AarmChanged);
  EXPECT_TRUE(Near(FromGeo(jig.BodyB), MountOnBody(jig.Part, FromGeo(jig.JigB)), 1e-12));
  // The arm grew along its jig Y: the ball joint went 1 away from the pivot line.
  EXPECT_NEAR(Dist(FromGeo(jig.BodyB), FromGeo(jig.InitialBody[1])), 1.0, 1e-9);
  ASSERT_TRUE(SaveAarmJigPoint(jig, 201, 608, 3, 1, 0.5));
  // MoveB is a displacement, so it is only turned into the body frame. Mounting it like a point
  // would add the jig's position and spoil its length of 0.5.
  EXPECT_TRUE(Near(FromGeo(jig.MoveB), VectorToBody(jig.Part, P(0, 0, 0.5)), 1e-12));
  EXPECT_NEAR(Dist(FromGeo(jig.MoveB), P(0, 0, 0)), 0.5, 1e-12);
  // The copy is taken after two accepted edits, so equality shows that an unknown point number
  // changes nothing further.
  const tJigAarmData before = jig;
  EXPECT_FALSE(SaveAarmJigPoint(jig, 201, 666, 1, 1, 3.0));
  EXPECT_EQ(jig, before);
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{"Undefined nJig=666\nO_Jig_Aarm_Unit  SaveAarmJigPoint( 666 )"});
}
