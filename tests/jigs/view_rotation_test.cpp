/*
 * Holds the view rotation and its solver to small sets of points. One test checks the plain
 * rotation on an offset simple enough to work out by hand. The next uses that same rotation to
 * make the solver's input from known angles and asks for those angles back. The last gives the
 * solver goals that no rotation can meet and looks at how it reports this.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "jigs/view_rotation.h"
#include "platform/scripted_messages.h"

namespace {

t3Dpoint P(double x, double y, double z) {
  t3Dpoint p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

double Length(const t3Dpoint& p) { return std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z); }

TEST(ViewRotatePoint, ReversesXAndKeepsLengths) {
  const t3Dpoint o = P(1, 2, 3), p = P(4, -5, 9);
  const t3Dpoint flat = ViewRotatePoint(p, o, {});
  // The offset from o is (3, -7, 6); with zero angles only X changes its sign, which gives (-3,
  // -7, 6).
  EXPECT_DOUBLE_EQ(flat.X, -3.0);
  EXPECT_DOUBLE_EQ(flat.Y, -7.0);
  EXPECT_DOUBLE_EQ(flat.Z, 6.0);
  for (const tRotationAngles a : {tRotationAngles{20, 35, -10}, tRotationAngles{-80, 170, 45}})
    EXPECT_NEAR(Length(ViewRotatePoint(p, o, a)), Length(flat), 1e-12);
}

// Points placed where the solver's conditions hold at known angles: p2 on the line of
// sight through p1, p3 level with p1.
TEST(SolverRotation, FindsTheAnglesThePointsWerePlacedBy) {
  const t3Dpoint origin = P(10, -4, 12);
  for (const tRotationAngles truth :
       {tRotationAngles{25, 40, 10}, tRotationAngles{-15, -120, 5}, tRotationAngles{60, 10, -30}}) {
    // The model directions that the angles show along the line of sight and the horizontal.
    auto axis = [&](int row) {
      // Turns a unit offset along each model axis and keeps one component of the result, which
      // collects a row of the rotation matrix. The rows are square to each other, so row 0 shown
      // at truth lies wholly along view X and row 1 along view Y.
      t3Dpoint d = P(0, 0, 0);
      for (int j = 0; j < 3; ++j) {
        const t3Dpoint r =
            ViewRotatePoint(P(origin.X + (j == 0), origin.Y + (j == 1), origin.Z + (j == 2)), origin, truth);
        const double v = row == 0 ? r.X : r.Y;
        (j == 0 ? d.X : j == 1 ? d.Y : d.Z) = v;
      }
      return P(origin.X + d.X, origin.Y + d.Y, origin.Z + d.Z);
    };
    const double goals[3] = {0, 0, 0};
    // Off by 8, 6 and 5 degrees, so that the solver has to iterate to get back.
    const tRotationAngles start{truth.Elevation + 8, truth.Rotation - 6, truth.Spin + 5};
    const tRotationSolution s = SolverRotation(origin, axis(0), axis(1), start, origin, goals, 1e-9);
    ASSERT_TRUE(s.Success) << s.Problem;
    EXPECT_NEAR(s.Angles.Elevation, truth.Elevation, 1e-6);
    EXPECT_NEAR(s.Angles.Rotation, truth.Rotation, 1e-6);
    EXPECT_NEAR(s.Angles.Spin, truth.Spin, 1e-6);
    EXPECT_GT(s.Count, 3);
  }
}

TEST(SolverRotation, AnImpossibleGoalFailsWithItsReasonAndShowsNothing) {
  platform::ScopedScriptedMessages messages;
  const t3Dpoint o = P(0, 0, 0);
  const double goals[3] = {5.0, 5.0, 5.0};  // offsets longer than the unit lengths
  const tRotationSolution s = SolverRotation(o, P(1, 0, 0), P(0, 1, 0), {}, o, goals);
  EXPECT_FALSE(s.Success);
  EXPECT_NE(s.Problem.find("SolverMessage is \""), std::string::npos);
  EXPECT_TRUE(messages->log.empty());
}

}  // namespace
