// Steering and attached parts of the jig-built corner: the rack end moves by the
// steering value, drag-link steering carries the tie-rod point through its linkage,
// swaybar and bell crank follow their links at fixed lengths, and auxiliary points go
// with their parts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "jig_corner_fixture.h"

using namespace jig_tests;

TEST(JigSteering, SteeringValueBecomesRackTravelAndWheelAngle) {
  platform::ScopedScriptedMessages messages;
  // The first option tells what the value is: true takes it as steering-wheel degrees, false as
  // rack travel. With 2.0 of travel per turn, 180 degrees gives 180 / 360 * 2.0 = 1.0, and a
  // travel of 1.0 gives 360 * 1.0 / 2.0 = 180 degrees back. The fourth option of -1.0 turns the
  // sign of the angle but not of the travel, and the fifth lifts the point by its share of the
  // travel: 2.0 * 0.5 = 1 in Z.
  const struct {
    tJigSteeringOptions options;
    double value;
    t3Dpoint T, opposite;
    double rackTravel, steerAngle;
    t3Dpoint movedT;
  } cases[] = {
      {{true, false, 2.0, 1.0, 0.0}, 180.0, P(0, 10, 0), P(0, -10, 0), 1.0, 180.0, P(0, 11, 0)},
      {{false, false, 2.0, -1.0, 0.0}, 1.0, P(0, 10, 0), P(0, -10, 0), 1.0, -180.0, P(0, 11, 0)},
      {{false, true, 2.0, 1.0, 0.0}, 1.0, P(0, 10, 0), P(0, -10, 0), 1.0, 180.0, P(0, 11, 0)},
      {{false, false, 2.0, 1.0, 0.5}, 2.0, P(0, 10, 0), P(0, -10, 0), 2.0, 360.0, P(0, 12, 1)},
      // Along a rack line that is not square to the car.
      {{false, true, 2.0, 1.0, 0.0}, 1.0, P(3, 8, 6), P(-3, -8, 6), 1.0, 180.0,
       P(3 + 6 / std::sqrt(292.0), 8 + 16 / std::sqrt(292.0), 6)},
      // No steering box: the wheel has no angle.
      {{false, false, 0.0, 1.0, 0.0}, 1.0, P(0, 10, 0), P(0, -10, 0), 1.0, 0.0, P(0, 11, 0)},
  };
  for (const auto& c : cases) {
    tJigAarmSuspension corner;
    Init(corner, "Steer", "Test", {});
    SetOptions(corner, c.options);
    SetRackPoints(corner, c.T, c.opposite);
    t3Dpoint movedT;
    EXPECT_EQ(ProcessSteering(corner, c.value, movedT), 0);
    const tJigSteeringResults r = GetSteeringResults(corner);
    EXPECT_NEAR(r.RackTravel, c.rackTravel, 1e-12);
    EXPECT_NEAR(r.SteerMotion, c.rackTravel, 1e-12);
    EXPECT_NEAR(r.SteerAngle, c.steerAngle, 1e-12);
    // With the second option set the point moves along the line from the opposite end: (6, 16, 0)
    // of length sqrt(292) = 17.088 turns a travel of 1.0 into (0.351, 0.936, 0).
    EXPECT_TRUE(Near(movedT, c.movedT, 1e-12));
    EXPECT_TRUE(Near(r.MovedT, c.movedT, 1e-12));
    Done(corner);
  }
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

TEST(JigSteering, ARackWithoutLengthIsReportedAndMovesSideways) {
  platform::ScopedScriptedMessages messages;
  tJigAarmSuspension corner;
  Init(corner, "Steer", "Short rack", {});
  SetOptions(corner, {false, true, 2.0, 1.0, 0.0});
  // Both ends coincide, so the rack gives no direction even though the second option asks for one;
  // the point then takes its 1.0 of travel along Y.
  SetRackPoints(corner, P(0, 0, 0), P(0, 0, 0));
  t3Dpoint movedT;
  ProcessSteering(corner, 1.0, movedT);
  EXPECT_TRUE(Near(movedT, P(0, 1, 0), 1e-12));
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], ::testing::StartsWith("ProcessSteering(      1.000 )\nDynPointT"));
  EXPECT_THAT(messages->Messages()[0], ::testing::EndsWith("O_Jig_AarmSuspension: Short rack"));
}

TEST(JigSteering, DragLinkCarriesTheTieRodPointThroughItsLinkage) {
  platform::ScopedScriptedMessages messages;
  tCornerRig rig;
  // Pitman arm and idler arm on vertical axes, joined by the cross-tie whose ends carry
  // the two tie-rod inner points.
  const tJigDragLinkPoints link{P(-8, 12, 10),  P(-7.5, 12.4, 14), P(-14, 13, 9.5), P(-16, 12, 9), P(-5, -11.65, 7.87),
                                P(-8, -12, 10), P(-7.5, -12.4, 14), P(-14, -13, 9.5), P(-5, 11.65, 7.87), 0.0};
  DeclareDraglinkSteering(rig.corner, link);
  SetRackPoints(rig.corner, link.T2, link.T);
  t3Dpoint movedT;
  ProcessSteering(rig.corner, 0.0, movedT);
  EXPECT_TRUE(Near(movedT, link.T2, 1e-9));
  ProcessSteering(rig.corner, 12.0, movedT);
  const tJigSteeringResults r = GetSteeringResults(rig.corner);
  EXPECT_NEAR(r.SteerMotion, 1.0, 1e-12);
  const auto moved = GetDragLinkPoints(rig.corner);
  // The pitman ball turned by one degree about its axis; the drag link kept its length.
  t3Dpoint foot;
  // The ball is about 6.00 from the pitman axis, so one degree moves it over a chord of 2 * 6.00 *
  // sin(0.5 degrees), about 0.105. The value of 12.0 was turned into that single degree, which
  // SteerMotion holds.
  const double radius = GeoMath::PointToLineDistance(link.PitmanPivot1, link.PitmanPivot2, link.PitmanBall, foot);
  EXPECT_NEAR(Dist(moved[2], link.PitmanBall), 2 * radius * std::sin(0.5 * std::numbers::pi / 180.0), 1e-9);
  EXPECT_NEAR(Dist(moved[2], moved[7]), Dist(link.PitmanBall, link.IdlerBall), 1e-6);
  EXPECT_NEAR(Dist(moved[7], link.IdlerPivot1), Dist(link.IdlerBall, link.IdlerPivot1), 1e-9);
  // The cross-tie is rigid: its tie-rod point keeps its distances.
  EXPECT_NEAR(Dist(moved[8], moved[2]), Dist(link.T2, link.PitmanBall), 1e-6);
  EXPECT_NEAR(Dist(moved[8], moved[7]), Dist(link.T2, link.IdlerBall), 1e-6);
  EXPECT_TRUE(Near(movedT, moved[8], 1e-12));
  // Guards the length checks above, which a linkage that stood still would pass as well.
  EXPECT_GT(Dist(movedT, link.T2), 0.05);
  // The solver must take up the steered inner point: the solved outer end stands one tie-rod
  // length from movedT, not from the declared point.
  EXPECT_EQ(rig.Solve(0.0), kJigOK);
  EXPECT_NEAR(Dist(rig.corner.SolveTierodS, movedT), rig.corner.TieRodLength, 1e-6);
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

TEST(JigSteering, SwaybarAndBellCrankFollowTheirLinksAtFixedLengths) {
  platform::ScopedScriptedMessages messages;
  tCornerRig rig;
  const t3Dpoint linkLower = P(2.0, 20.0, 5.8);  // on the lower arm
  DeclareAuxiliaryPoint(rig.corner, linkLower, 5, kAttachLowerArm);
  // The bar turns about the line X 4, Z 8. Its arm end (-4, 14, 8) is 8 from that line, with the
  // foot at (4, 14, 8), which gives the circle checked in the loop.
  DeclareSwaybar(rig.corner, P(4.0, 8.0, 8.0), P(4.0, -8.0, 8.0), P(-4.0, 14.0, 8.0), P(2.0, 20.0, 13.8), false);
  DeclareBellCrank(rig.corner, P(1.0, 9.0, 17.5), P(-2.0, 9.9, 18.7), P(1.0, 12.0, 18.5), P(0.5, 21.0, 5.0));
  for (double angle : {-5.0, 0.0, 6.0}) {
    ASSERT_EQ(rig.Solve(angle), kJigOK);
    t3Dpoint moved;
    ASSERT_TRUE(ProcessAuxiliaryPoint(rig.corner, 5, moved));
    EXPECT_NEAR(Dist(moved, rig.points.A), Dist(linkLower, rig.points.A), 1e-9);
    // The declared upper end of the link lies 8 above the point on the lower arm (13.8 against
    // 5.8), so the same lift rebuilds the declared end at angle 0, and the bar must read 0 there.
    const t3Dpoint movedLinkEnd{moved.X, moved.Y, moved.Z + 8.0, 0};
    tJigFollower bar;
    EXPECT_EQ(ProcessSwaybar(rig.corner, movedLinkEnd, bar), 0);
    EXPECT_NEAR(Dist(bar.ArmEnd, movedLinkEnd), rig.corner.SwaybarLinkLength, 1e-6);
    EXPECT_NEAR(Dist(bar.ArmEnd, P(4.0, 14.0, 8.0)), 8.0, 1e-9);
    if (angle == 0.0) {
      EXPECT_NEAR(bar.Angle, 0.0, 1e-9);
    }
    tJigFollower crank;
    EXPECT_EQ(ProcessBellCrank(rig.corner, P(0.5, 21.0, 5.0 + angle * 0.1), crank), 0);
    EXPECT_NEAR(Dist(crank.ArmEnd, P(0.5, 21.0, 5.0 + angle * 0.1)), rig.corner.BellCrankRodLength, 1e-6);
  }
  EXPECT_EQ(rig.corner.SwaybarCorrel.Count, 3);
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

TEST(JigSteering, AFollowerThatCannotReachSetsTheProblemOnlyWhenNoneIsRecorded) {
  platform::ScopedScriptedMessages messages;
  tCornerRig rig;
  DeclareSwaybar(rig.corner, P(4.0, 8.0, 8.0), P(4.0, -8.0, 8.0), P(-4.0, 14.0, 8.0), P(2.0, 20.0, 13.8), false);
  DeclareBellCrank(rig.corner, P(1.0, 9.0, 17.5), P(-2.0, 9.9, 18.7), P(1.0, 12.0, 18.5), P(0.5, 21.0, 5.0));
  // This is far beyond what the links can span, so no angle of the bar or the crank closes the
  // distance.
  const t3Dpoint farAway = P(0.0, 200.0, 0.0);
  tJigFollower result;
  ASSERT_EQ(rig.Solve(0.0), kJigOK);
  EXPECT_EQ(ProcessSwaybar(rig.corner, farAway, result), kJigSwaybarFailure);
  EXPECT_EQ(rig.corner.ProblemCode, kJigSwaybarFailure);
  EXPECT_EQ(rig.corner.ProblemText, "Swaybar failure");
  ASSERT_EQ(rig.Solve(0.0), kJigOK);
  EXPECT_EQ(ProcessBellCrank(rig.corner, farAway, result), kJigBellCrankFailure);
  EXPECT_EQ(GetProblemText(rig.corner, -9), "Bell-Crank failure");
  // An earlier problem stands.
  t3Dpoint movedT;
  // A steering value of 40 carries the tie-rod point so far that the upright cannot be solved. The
  // follower still returns its own failure, while the code and text recorded by Solve stay.
  ProcessSteering(rig.corner, 40.0, movedT);
  ASSERT_EQ(rig.Solve(0.0), kJigUprightFails);
  EXPECT_EQ(ProcessSwaybar(rig.corner, farAway, result), kJigSwaybarFailure);
  EXPECT_EQ(rig.corner.ProblemCode, kJigUprightFails);
  EXPECT_EQ(rig.corner.ProblemText, "Upright fails");
}

TEST(JigSteering, AuxiliaryPointsGoWithTheirParts) {
  platform::ScopedScriptedMessages messages;
  tCornerRig rig;
  const t3Dpoint onUpright = P(1.0, 24.0, 10.0), onUpper = P(0.0, 18.0, 15.0);
  DeclareAuxiliaryPoint(rig.corner, onUpright, 1, kAttachUpright);
  DeclareAuxiliaryPoint(rig.corner, onUpper, 9, kAttachUpperArm);
  ASSERT_EQ(rig.Solve(4.0), kJigOK);
  t3Dpoint moved;
  ASSERT_TRUE(ProcessAuxiliaryPoint(rig.corner, 1, moved));
  // A rigid part keeps the distances between its points, so the carried point is measured against
  // joints that Solve has moved with the same part.
  EXPECT_NEAR(Dist(moved, rig.corner.SolveHubH), Dist(onUpright, rig.points.H), 1e-9);
  EXPECT_NEAR(Dist(moved, rig.corner.SolveLowerBJ), Dist(onUpright, rig.points.B), 1e-9);
  ASSERT_TRUE(ProcessAuxiliaryPoint(rig.corner, 9, moved));
  EXPECT_NEAR(Dist(moved, rig.corner.SolveUpperBJ), Dist(onUpper, rig.points.E), 1e-9);
  EXPECT_FALSE(ProcessAuxiliaryPoint(rig.corner, 2, moved));  // never declared
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());

  // Numbers 1 and 9 were accepted above; 10 and 0 are refused with a message, and so is the
  // attachment 5. Point 2 stays undeclared after that refusal, and asking for it before returned
  // false without a message.
  DeclareAuxiliaryPoint(rig.corner, onUpright, 10, kAttachUpright);
  DeclareAuxiliaryPoint(rig.corner, onUpright, 2, 5);
  EXPECT_FALSE(ProcessAuxiliaryPoint(rig.corner, 0, moved));
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{
                "DeclareAuxiliaryPoint with numAux = 10 is invalid\nO_Jig_AarmSuspension_Unit  DeclareAuxiliaryPoint",
                "DeclareAuxiliaryPoint has nAttach 5\nO_Jig_AarmSuspension_Unit",
                "ProcessAuxiliaryPoint with numAux = 0 is invalid"}));
  EXPECT_FALSE(ProcessAuxiliaryPoint(rig.corner, 2, moved));

  // A strut corner has no upper arm to carry a point: nothing is stored, nothing shown.
  messages->log.clear();
  // The log was cleared so that the three messages above do not count against the silence expected
  // here. The second argument makes the corner a strut.
  tCornerRig strut(false, true);
  DeclareAuxiliaryPoint(strut.corner, onUpper, 3, kAttachUpperArm);
  EXPECT_EQ(strut.corner.AuxAttach[3], 0);
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}
