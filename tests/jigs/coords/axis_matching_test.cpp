/*
 * Checks how points are turned into and out of a body's frame, and how three view angles are
 * recovered from the angles at which the axes appear. In the search tests AxisImageAngles turns
 * known angles into targets, a search starts from given estimates, and its result is judged
 * against the known angles or their image. SolveMatchCoords searches by grid alone, while
 * SolverCoords runs a grid and then refines. ScopedScriptedMessages records what is said, so
 * several tests can also require silence.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "jigs/coords/axis_matching.h"
#include "platform/scripted_messages.h"

namespace {

t3Dpoint P(double x, double y, double z) {
  t3Dpoint p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

// The tolerance bounds each coordinate on its own, not the distance between the points; a
// tolerance of 0 demands equal values.
void ExpectNear(const t3Dpoint& a, const t3Dpoint& b, double tolerance) {
  EXPECT_NEAR(a.X, b.X, tolerance);
  EXPECT_NEAR(a.Y, b.Y, tolerance);
  EXPECT_NEAR(a.Z, b.Z, tolerance);
}

TEST(BodyFrame, TransformAndInverseGiveThePointBack) {
  platform::ScopedScriptedMessages said;
  const t3Dpoint origins[] = {P(0, 0, 0), P(12.5, -30, 7), P(-1000, 250, -3.25)};
  const tFrameAngles turns[] = {{0, 0, 0},    {45, 0, 0},     {0, -45, 0}, {0, 0, 90},     {180, 0, 0},
                                {90, 90, 90}, {-45, 45, -45}, {12, -7, 4}, {180, -90, 45}, {33.3, 170, -121}};
  const t3Dpoint points[] = {P(1, 2, 3), P(-250, 40.5, 900)};
  for (const t3Dpoint& o : origins)
    for (const tFrameAngles& a : turns)
      for (const t3Dpoint& p : points) {
        SCOPED_TRACE(testing::Message() << a.RotateXY << " " << a.RotateXZ << " " << a.RotateYZ);
        // Rounding error grows with the size of the coordinates, so the tolerance does too: 900 is
        // the largest point coordinate, and the origin at X -1000 gives 1e-12 * 1901, about
        // 1.9e-9.
        ExpectNear(BodyTransformPoint(TransformBodyPoint(p, o, a), o, a), p, 1e-12 * (1 + std::abs(o.X) + 900));
        ExpectNear(TransformBodyPoint(BodyTransformPoint(p, o, a), o, a), p, 1e-12 * (1 + std::abs(o.X) + 900));
      }
  EXPECT_TRUE(said->Texts().empty());
}

TEST(BodyFrame, UnturnedFramesOnlyShiftTheOrigin) {
  platform::ScopedScriptedMessages said;
  const t3Dpoint p = P(4, -5, 6), o = P(1, 2, 3);
  ExpectNear(TransformBodyPoint(p, o, {}), P(3, -7, 3), 0);
  ExpectNear(BodyTransformPoint(p, o, {}), P(5, -3, 9), 0);
}

// A quarter turn of yaw (X towards Y) sees a point on the car's Y axis on the frame's X.
TEST(BodyFrame, TurnsFollowTheirPlanes) {
  // The cosine of 90 degrees comes out near 6e-17 in doubles rather than 0, hence a tiny tolerance
  // instead of equality.
  ExpectNear(TransformBodyPoint(P(0, 1, 0), {}, {90, 0, 0}), P(1, 0, 0), 1e-15);
  ExpectNear(TransformBodyPoint(P(0, 0, 1), {}, {0, 90, 0}), P(1, 0, 0), 1e-15);
  ExpectNear(TransformBodyPoint(P(0, 0, 1), {}, {0, 0, 90}), P(0, 1, 0), 1e-15);
}

TEST(BodyFrame, SelfCheckSaysWhereANonNumberTurnsBreaksIt) {
  platform::ScopedScriptedMessages said;
  // A NaN survives the turn and its inverse, so the point cannot come back equal. The result is
  // dropped, because only the message matters here.
  BodyTransformPoint(P(1, 2, 3), {}, {std::nan(""), 0, 0});
  ASSERT_EQ(said->Texts().size(), 1u);
  EXPECT_NE(said->Texts()[0].find("BodyTransformPoint #1"), std::string::npos);
  EXPECT_NE(said->Texts()[0].find("Xorig vs Xinv"), std::string::npos);
}

TEST(AxisImageAngles, DirectionsOfTheUnturnedAndTurnedAxes) {
  double first = 1, second = 1;
  // Both lengths are tiny but equal, so a plain arctangent would give 45 degrees. The zeros show
  // that such an axis counts as seen end-on, and starting both outputs at 1 proves they are
  // written.
  ProjectedDirectionAngles(0.5e-4, 0.5e-4, first, second);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  ProjectedDirectionAngles(-1, 1, first, second);
  EXPECT_NEAR(first, -45, 1e-12);
  EXPECT_NEAR(second, 45, 1e-12);

  // The rear view looks along X: that axis is seen end-on and has angles 0.
  const tAxisAngles rear = AxisImageAngles({});
  const double expectFirst[3] = {0, 90, 0}, expectSecond[3] = {0, 0, 90};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(rear.First[k], expectFirst[k], 1e-12);
    EXPECT_NEAR(rear.Second[k], expectSecond[k], 1e-12);
  }
  std::array<double, 3> second3{};
  // Differences of 3 and 4 combine as the root of 9 + 16, which is 5. The optional array receives
  // only the differences of the second angles, so entry 0 stays 0 although First[0] is off by 4.
  tAxisAngles off = rear;
  off.Second[1] += 3;
  off.First[0] -= 4;
  EXPECT_NEAR(AngleMatchDistance(off, rear, &second3), 5, 1e-12);
  EXPECT_EQ(second3[1], 3);
  EXPECT_EQ(second3[0], 0);
}

TEST(SolveMatchCoords, FindsGridAnglesInTheFirstPass) {
  platform::ScopedScriptedMessages said;
  const tRotationAngles truths[] = {{30, 60, 0}, {-60, 120, 30}, {0, -150, -90}};
  for (const tRotationAngles& truth : truths) {
    const tAxisAngles targets = AxisImageAngles(truth);
    const tAxisMatch m =
        SolveMatchCoords(6, false, {truth.Elevation + 7, truth.Rotation + 11, truth.Spin - 3}, targets);
    // One pass makes 13 * 13 * 13 = 2197 trials. The result is judged by its axis image, so
    // another set of angles that shows the axes alike passes too.
    EXPECT_EQ(m.Count, 2197);
    EXPECT_LE(AngleMatchDistance(AxisImageAngles(m.Angles), targets), 1e-4);
  }
  EXPECT_TRUE(said->Texts().empty());
}

TEST(SolveMatchCoords, MatchingEstimatesComeBackAtOnce) {
  const tRotationAngles truth{12.3, -45.6, 7.8};
  const tAxisMatch m = SolveMatchCoords(6, false, truth, AxisImageAngles(truth));
  // A count of 0 means no grid trial ran, so the estimates must come back exactly, without
  // rounding.
  EXPECT_EQ(m.Count, 0);
  EXPECT_EQ(m.Angles.Elevation, truth.Elevation);
  EXPECT_EQ(m.Angles.Rotation, truth.Rotation);
  EXPECT_EQ(m.Angles.Spin, truth.Spin);
}

// Targets no angles reach (an axis pointing two ways) keep the search going to its last
// pass; the listing tells every pass in one message, the last ones at the finest step.
TEST(SolveMatchCoords, UnreachableTargetsRunEveryPassInOneListing) {
  platform::ScopedScriptedMessages said;
  tAxisAngles targets = AxisImageAngles({});
  targets.First[0] = 80;
  targets.Second[0] = 80;
  const tAxisMatch m = SolveMatchCoords(10, true, {1, 2, 3}, targets);
  // Passes are numbered from 0, so a limit of 10 gives 11 passes and 24167 trials; the listing
  // must therefore hold Iter=10 but not Iter=11.
  EXPECT_EQ(m.Count, 11 * 2197);
  ASSERT_EQ(said->Texts().size(), 1u);
  const std::string text = said->Texts()[0];
  EXPECT_NE(text.find("InitialEstimate solution with Iter=10"), std::string::npos);
  EXPECT_EQ(text.find("Iter=11"), std::string::npos);
  const auto last = text.rfind("Degree (increment)");
  EXPECT_NE(text.substr(last, 40).find("0.002"), std::string::npos);
}

TEST(SolverCoords, RefinesOffGridAngles) {
  platform::ScopedScriptedMessages said;
  const tRotationAngles truth{17.3, 41.7, -8.9};
  const tAxisSolve s = SolverCoords(false, {0, 0, 0}, AxisImageAngles(truth));
  ASSERT_TRUE(s.Success);
  // These angles are still short of the goal after two grid passes, 4394 trials, so the solver
  // must take over; a positive SolverCount shows that it did.
  EXPECT_EQ(s.GridCount, 2 * 2197);
  EXPECT_GT(s.SolverCount, 0);
  EXPECT_NEAR(s.Angles.Elevation, truth.Elevation, 5e-3);
  EXPECT_NEAR(s.Angles.Rotation, truth.Rotation, 5e-3);
  EXPECT_NEAR(s.Angles.Spin, truth.Spin, 5e-3);
  EXPECT_TRUE(said->Texts().empty());
}

// Second angles no view gives: the refinement fails, says so once with the grid's
// listing behind it, and gives the estimates back.
TEST(SolverCoords, UnreachableTargetsGiveTheEstimatesBackAndSaySoOnce) {
  platform::ScopedScriptedMessages said;
  tAxisAngles targets = AxisImageAngles({});
  targets.Second = {80, 80, 80};
  const tAxisSolve s = SolverCoords(true, {1, 2, 3}, targets);
  ASSERT_FALSE(s.Success);
  // The caller's own estimates are expected here, not the best angles the grid came across.
  EXPECT_EQ(s.Angles.Elevation, 1);
  EXPECT_EQ(s.Angles.Rotation, 2);
  EXPECT_EQ(s.Angles.Spin, 3);
  ASSERT_EQ(said->Texts().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests how the message
  // begins. The grid's listing belongs in the details of that same message, not in a second one.
  EXPECT_EQ(said->Texts()[0].rfind("The view angles matching the axes were not found.", 0), 0u);
  EXPECT_NE(said->log[0].details.find("InitialEstimate solution with Iter=1"), std::string::npos);
}

}  // namespace
