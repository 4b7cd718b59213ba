// The two-point part editor's work: the part's length and angles, an end slid to a new
// length, taken to a plane or given one coordinate, and what Accept writes on each side.

#include <gmock/gmock.h>

#include <cmath>

#include "geometry/geometry_record.h"
#include "mainwindow/editing/two_point_part.h"
#include "platform/scripted_messages.h"

using ::testing::ElementsAre;

namespace {

constexpr double kTight = 1e-9;

// A record whose spring runs from `a` (point 27) to `b` (point 28), the origin at `o`.
TSuspensionGeometryRecord Spring(tGeoPoint a, tGeoPoint b, tGeoPoint o = {}) {
  TSuspensionGeometryRecord g;
  g.Points[0] = o;
  g.Points[27] = a;
  g.Points[28] = b;
  return g;
}

void ExpectPoint(const t3Dpoint& p, double x, double y, double z) {
  EXPECT_NEAR(p.X, x, 1e-6);
  EXPECT_NEAR(p.Y, y, 1e-6);
  EXPECT_NEAR(p.Z, z, 1e-6);
}

}  // namespace

TEST(TwoPointPart, LengthAndAnglesOfThePart) {
  tTwoPointPart part;
  part.Load(Spring({0, 0, 0}, {3, 4, 0}), 27, 28, 0);
  EXPECT_NEAR(part.Length, 5.0, kTight);
  EXPECT_NEAR(part.StartAngles.Plan, -53.130102, 1e-6);
  EXPECT_NEAR(part.StartAngles.Rear, 270.0, kTight);
  EXPECT_NEAR(part.StartAngles.Side, 90.0, kTight);
  // The four quadrants and the axes of the direction angle.
  struct tCase {
    double x, y, degrees;
  };
  for (const tCase& c : {tCase{1, 1, 45}, {-1, 1, 135}, {-1, -1, 225}, {1, -1, -45}, {0, 2, 90}, {0, -2, 270},
                         {0, 0, 0}})
    EXPECT_NEAR(DirectionAngle(c.x, c.y), c.degrees, 1e-9) << c.x << " " << c.y;
}

TEST(TwoPointPart, ExtendSlidesTheEndAlongThePartToTheLengthTyped) {
  platform::ScopedScriptedMessages messages;
  tTwoPointPart part;
  part.Load(Spring({1, 2, 3}, {4, 6, 3}), 27, 28, 0);
  part.Length = 10.0;
  ASSERT_TRUE(part.ExtendEnd(0));
  ExpectPoint(part.Ends[0].Point, -2, -2, 3);  // twice as far from end 2, on the same line
  ExpectPoint(part.Ends[1].Point, 4, 6, 3);
  EXPECT_NEAR(part.Length, 10.0, 1e-9);
  EXPECT_TRUE(part.Ends[0].Changed);
  EXPECT_FALSE(part.Ends[1].Changed);

  part.Load(Spring({1, 1, 1}, {1, 1, 1}), 27, 28, 0);
  EXPECT_FALSE(part.ExtendEnd(1));
  EXPECT_THAT(messages->Messages(), ElementsAre("Can not extend two identical points"));
}

TEST(TwoPointPart, SolvingAnEndMeetsAPlaneOrKeepsTheLength) {
  platform::ScopedScriptedMessages messages;
  tTwoPointPart part;
  // End 2 to the plane X = 5 along the part from (0, 0, 0) through (10, 10, 4).
  part.Load(Spring({0, 0, 0}, {10, 10, 4}), 27, 28, 0);
  part.Ends[1].Problem = tEndProblem::IntersectX;
  part.Ends[1].Special.X = 5.0;
  ASSERT_TRUE(part.SolveEnd(1));
  ExpectPoint(part.Ends[1].Point, 5, 5, 2);
  // A part lying in the plane's direction never meets it: the end stays, nothing is said.
  part.Load(Spring({0, 0, 0}, {0, 10, 4}), 27, 28, 0);
  part.Ends[1].Problem = tEndProblem::IntersectX;
  part.Ends[1].Special.X = 5.0;
  EXPECT_FALSE(part.SolveEnd(1));
  ExpectPoint(part.Ends[1].Point, 0, 10, 4);

  // X from Y and Z equal to the fixed end's: X moves by the length, on the end's side.
  part.Load(Spring({2, 0, 0}, {-1, 4, 0}), 27, 28, 0);
  part.Ends[1].Problem = tEndProblem::DetermineX;
  part.Ends[1].Special = {0.0, 0.0, 0.0};
  ASSERT_TRUE(part.SolveEnd(1));
  ExpectPoint(part.Ends[1].Point, 2 - 5, 0, 0);
  EXPECT_NEAR(part.Length, 5.0, 1e-9);
  // Given coordinates farther apart than the length: no solution, the end stays.
  part.Ends[1].Problem = tEndProblem::DetermineZ;
  part.Ends[1].Special = {6.0, 4.0, 0.0};
  EXPECT_FALSE(part.SolveEnd(1));
  ExpectPoint(part.Ends[1].Point, -3, 0, 0);
  part.Ends[0].Problem = tEndProblem::None;
  EXPECT_FALSE(part.SolveEnd(0));
  EXPECT_THAT(messages->Messages(),
              ElementsAre("There is no solution to this problem\nX-distance     4.000\nY-distance     4.000\n"
                          "Diagonal       5.000",
                          "There is no problem defined.\nUse the Point 1 menu to define a problem."));
}

TEST(TwoPointPart, AcceptWritesOnlyChangedEndsOnTheirSides) {
  const tGeoPoint origin{10, 0, 5};
  struct tCase {
    int sides;
    bool right, left;
  };
  for (const tCase& c : {tCase{0, true, true}, {1, true, false}, {2, false, true}}) {
    TSuspensionGeometryRecord g = Spring({1, 1, 1}, {2, 2, 2}, origin);
    g.Points[127] = {1, 1, 1};
    g.Points[128] = {2, 2, 2};
    const TSuspensionGeometryRecord before = g;
    tTwoPointPart part;
    part.Load(g, 27, 28, c.sides);
    EXPECT_FALSE(part.Accept(g)) << "nothing changed";
    EXPECT_EQ(g.Points, before.Points);
    // Absolute coordinates: the stored point plus the origin.
    ExpectPoint(part.Ends[0].Point, 11, 1, 6);
    part.SetPoint(0, {12, 1, 6});
    ASSERT_TRUE(part.Accept(g));
    const tGeoPoint moved{2, 1, 1};
    EXPECT_EQ(g.Points[27], c.right ? moved : before.Points[27]) << c.sides;
    EXPECT_EQ(g.Points[127], c.left ? moved : before.Points[127]) << c.sides;
    EXPECT_EQ(g.Points[28], before.Points[28]);
    EXPECT_EQ(g.Points[128], before.Points[128]);
  }
}
