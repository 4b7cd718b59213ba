// The jig-built corner: at the design angle it gives back the declared corner, at any
// angle its members keep their lengths, the two sides are mirror images, a step that
// cannot be met says which, and the accumulators give the regression of the turns.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "jig_corner_fixture.h"

using namespace jig_tests;
using ::testing::HasSubstr;

TEST(JigCorrel, RegressionOfTheAddedPairs) {
  platform::ScopedScriptedMessages messages;
  const struct {
    std::vector<std::pair<double, double>> pairs;
    double correlation, slope, intercept;
    const char* message;  // the start of the one message, or nullptr
  } cases[] = {
      {{{0, 0}, {2, 4}}, 1.0, 2.0, 0.0, nullptr},
      {{{0, 3}, {2, 3}}, -9.0, 0.0, 3.0, "ERROR CorrelProcess  numValues 2\nCan not do Correlation"},
      {{{1, 1}, {2, 0}, {3, -1}}, -1.0, -1.0, 2.0, nullptr},
      // No variation in X: the line is flat at the mean of Y rather than no number.
      {{{2, 1}, {2, 5}}, -9.0, 0.0, 3.0, "ERROR CorrelProcess"},
      {{{1, 1}}, 7.0, 7.0, 7.0, "Correlation requires more than 2 values\nnumValues 1"},
  };
  for (const auto& c : cases) {
    tJigCorrel correl;
    Init(correl, "Test");
    correl.Correlation = correl.Slope = correl.Intercept = 7.0;
    for (auto [x, y] : c.pairs) AddValue(correl, x, y);
    messages->log.clear();
    CorrelProcess(correl);
    double r, slope, intercept;
    GetRegression(correl, r, slope, intercept);
    EXPECT_NEAR(r, c.correlation, 1e-12);
    EXPECT_NEAR(slope, c.slope, 1e-12);
    EXPECT_NEAR(intercept, c.intercept, 1e-12);
    if (c.message) {
      ASSERT_EQ(messages->Messages().size(), 1u);
      EXPECT_THAT(messages->Messages()[0], ::testing::StartsWith(c.message));
    } else {
      EXPECT_TRUE(messages->Messages().empty());
    }
  }
  tJigCorrel correl;
  Init(correl, "Range");
  for (double x : {3.0, -2.0, 5.0}) AddValue(correl, x, 2 * x);
  EXPECT_EQ(correl.Count, 3);
  EXPECT_EQ(correl.MinX, -2.0);
  EXPECT_EQ(correl.MaxY, 10.0);
  EXPECT_EQ(correl.SumXY, 2 * (9.0 + 4.0 + 25.0));
}

TEST(JigCorner, DesignAngleGivesBackTheDeclaredCorner) {
  platform::ScopedScriptedMessages messages;
  tCornerRig rig;
  tJigCornerSolve solve;
  ASSERT_EQ(ProcessLowerAngle(rig.corner, 0.0, solve), kJigOK);
  const tJigAarmSuspension& c = rig.corner;
  EXPECT_TRUE(Near(c.SolveLowerBJ, rig.points.B, 1e-9));
  EXPECT_TRUE(Near(c.SolveUpperBJ, rig.points.E, 1e-9));
  EXPECT_TRUE(Near(c.SolveTierodS, rig.points.S, 1e-9));
  EXPECT_TRUE(Near(c.SolveHubH, rig.points.H, 1e-9));
  EXPECT_TRUE(Near(c.SolveHubK, rig.points.K, 1e-9));
  EXPECT_NEAR(solve.UpperAngle, 0.0, 1e-9);
  EXPECT_NEAR(solve.Camber, kCamber, 1e-9);
  EXPECT_NEAR(solve.Toe, 0.0, 1e-9);
  // The tire stands on the ground at half the track.
  EXPECT_TRUE(Near(solve.TireContact, P(0.0, kTrack / 2, 0.0), 1e-9));
  EXPECT_EQ(GetProblemText(c, -9), "OK");
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

TEST(JigCorner, MembersKeepTheirLengthsAtEveryAngleAndTheSidesMirror) {
  platform::ScopedScriptedMessages messages;
  tCornerRig right(false), left(true);
  const tJigCornerPoints& p = right.points;
  for (double angle : {-10.0, -6.5, -2.0, 1.0, 4.0, 8.0, 10.0}) {
    SCOPED_TRACE(angle);
    ASSERT_EQ(right.Solve(angle), kJigOK);
    // The left arm's jig frame is the mirror of the right one's: the same turn lowers it.
    ASSERT_EQ(left.Solve(-angle), kJigOK);
    const tJigAarmSuspension& c = right.corner;
    const struct {
      t3Dpoint a, b;
      double length;
    } members[] = {
        {c.SolveLowerBJ, p.A, Dist(p.B, p.A)},          {c.SolveLowerBJ, p.C, Dist(p.B, p.C)},
        {c.SolveUpperBJ, p.D, Dist(p.E, p.D)},          {c.SolveUpperBJ, p.F, Dist(p.E, p.F)},
        {c.SolveUpperBJ, c.SolveLowerBJ, Dist(p.E, p.B)}, {c.SolveTierodS, c.SolveTierodT, Dist(p.S, p.T)},
        {c.SolveTierodS, c.SolveLowerBJ, Dist(p.S, p.B)}, {c.SolveTierodS, c.SolveUpperBJ, Dist(p.S, p.E)},
        {c.SolveHubH, c.SolveLowerBJ, Dist(p.H, p.B)},  {c.SolveHubH, c.SolveUpperBJ, Dist(p.H, p.E)},
        {c.SolveHubK, c.SolveTierodS, Dist(p.K, p.S)},  {c.SolveHub3, c.SolveHubH, Dist(p.Hub3, p.H)},
    };
    for (const auto& m : members) EXPECT_NEAR(Dist(m.a, m.b), m.length, 1e-6);
    // The lower ball joint rises with the angle.
    EXPECT_EQ(c.SolveLowerBJ.Z > p.B.Z, angle > 0);
    const tJigAarmSuspension& l = left.corner;
    EXPECT_TRUE(Near(l.TireContact, Side(c.TireContact, true), 1e-9));
    EXPECT_TRUE(Near(l.SolveHubH, Side(c.SolveHubH, true), 1e-9));
    EXPECT_NEAR(l.Camber, c.Camber, 1e-9);
    EXPECT_NEAR(l.Toe, c.Toe, 1e-9);
  }
  // Every solve in range fed the accumulators; the lower arm's turn is its angle.
  EXPECT_EQ(right.corner.LowerCorrel.Count, 7);
  EXPECT_EQ(right.corner.UpperCorrel.Count, 7);
  right.Solve(10.5);
  EXPECT_EQ(right.corner.UprightCorrel.Count, 7);
  CorrelProcess(right.corner.UpperCorrel);
  EXPECT_GT(right.corner.UpperCorrel.Correlation, 0.99);
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

TEST(JigCorner, ProblemCodesNameTheFirstStepThatFailed) {
  platform::ScopedScriptedMessages messages;
  {
    // The lower arm swung beyond the upper arm's reach: the upright cannot follow either.
    tCornerRig rig;
    EXPECT_EQ(rig.Solve(-60.0), kJigUpperFails);
    EXPECT_EQ(rig.corner.ProblemText, "Upper BJ fails");
  }
  {
    // A rack end moved far beyond the tie rod's reach.
    tCornerRig rig;
    t3Dpoint movedT;
    ProcessSteering(rig.corner, 40.0, movedT);
    EXPECT_EQ(rig.Solve(0.0), kJigUprightFails);
    EXPECT_EQ(GetProblemText(rig.corner, -9), "Upright fails");
  }
  {
    // An upper ball joint declared below the lower one.
    tCornerRig rig;
    tJigCornerPoints low = rig.points;
    low.E.Z = low.B.Z - 0.5;
    DeclareSuspensionPoints(rig.corner, low);
    EXPECT_EQ(rig.Solve(0.0), kJigUpperBelowLower);
    EXPECT_EQ(rig.corner.ProblemText, "Upper BJ below Lower BJ");
  }
  tJigAarmSuspension corner;
  for (const auto& [code, text] : std::vector<std::pair<int, std::string>>{{0, "OK"},
                                                                           {1, "Upper BJ fails"},
                                                                           {2, "Upper BJ below Lower BJ"},
                                                                           {3, "Upright fails"},
                                                                           {5, ""},
                                                                           {6, "Upper Over-Center"},
                                                                           {7, "Lower Over-Center"},
                                                                           {8, "20 iterations without solution"},
                                                                           {11, "Bell-Crank failure"},
                                                                           {16, "Swaybar failure"}})
    EXPECT_EQ(GetProblemText(corner, code), text) << code;
}

TEST(JigCorner, OverCentreIsOneHundredPercentWhenArmAndJointLineAreStraight) {
  platform::ScopedScriptedMessages messages;
  tCornerRig rig;
  rig.Solve(0.0);
  double lower = 0, upper = 0;
  GetOverCenter(rig.corner, lower, upper);
  EXPECT_GT(lower, 0.0);
  EXPECT_LT(lower, 95.0);
  EXPECT_LT(upper, 95.0);
  // Put the upper joint on the lower arm's line beyond the ball joint.
  t3Dpoint foot;
  const double d = GeoMath::PointToLineDistance(rig.points.A, rig.points.C, rig.points.B, foot);
  const double k = (d + rig.corner.BallJointSpread) / d;
  rig.corner.SolveUpperBJ = {foot.X + k * (rig.points.B.X - foot.X), foot.Y + k * (rig.points.B.Y - foot.Y),
                             foot.Z + k * (rig.points.B.Z - foot.Z), 0};
  GetOverCenter(rig.corner, lower, upper);
  EXPECT_NEAR(lower, 100.0, 1e-9);
}

TEST(JigCorner, StrutUpperJointRunsOnTheStrutLineAtTheSpread) {
  platform::ScopedScriptedMessages messages;
  tCornerRig rig(false, true);
  for (double angle : {-6.0, 0.0, 5.0}) {
    tJigCornerSolve solve;
    EXPECT_EQ(ProcessLowerAngle(rig.corner, angle, solve), kJigOK);
    const tJigAarmSuspension& c = rig.corner;
    EXPECT_EQ(solve.UpperAngle, 0.0);
    EXPECT_NEAR(Dist(c.SolveUpperBJ, c.SolveLowerBJ), c.BallJointSpread, 1e-9);
    // On the line through the carried strut point and the top mount, on the mount's side.
    t3Dpoint foot;
    EXPECT_NEAR(GeoMath::PointToLineDistance(c.StrutGLower, c.DynPointE, c.SolveUpperBJ, foot), 0.0, 1e-9);
    EXPECT_NEAR(Dist(c.StrutGUpright, c.SolveLowerBJ), Dist(c.StaticPointG, rig.points.B), 1e-6);
  }
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

TEST(JigCorner, ProblemTitleAndResultsListing) {
  platform::ScopedScriptedMessages messages;
  tCornerRig rig;
  SetProblem(rig.corner, "Roll 2 deg");
  EXPECT_EQ(GetResultsText(rig.corner), "\r\nProblem: Roll 2 deg");
  EXPECT_EQ(rig.corner.LowerArm.Title, "Roll 2 deg");
  EXPECT_EQ(rig.corner.UpperArm.Title, "Roll 2 deg");
  ShowResults(rig.corner);
  ASSERT_FALSE(messages->Messages().empty());
  EXPECT_EQ(messages->Messages()[0], "Show Results for \nDescription: Test corner\nProblem: Roll 2 deg\n"
                                     "O_Jig_AarmSuspension_Unit  ShowResults");
}

TEST(JigCorner, TieRodsCrossingTheCentreAreReported) {
  platform::ScopedScriptedMessages messages;
  tJigAarmSuspension corner;
  Init(corner, "Crossed", "Test", {});
  tJigCornerPoints p = DoubleAarmPoints(false);
  p.S.Y = -p.S.Y;
  DeclareSuspensionPoints(corner, p);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], ::testing::StartsWith("TierodT ERROR in DeclareSuspensionPoints\nPointB"));
  EXPECT_THAT(messages->Messages()[0], HasSubstr("\nO_jig_AarmSuspension_Unit  DeclareSuspensionPoints"));
  Done(corner);
}
