/*
 * Checks lengths and inclinations measured between numbered points, which may be design points or
 * points of a jig. Pairs that cannot be measured give kUndefinedLength or kUndefinedAngle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/design_point_measures.h"
#include "geometry/geometry_record.h"
#include "platform/scripted_messages.h"

namespace {

TEST(DesignPointMeasures, DistancesAcrossTheCentrePlaneAddTheStoredY) {
  TSuspensionGeometryRecord r;
  r.Points[2] = {0, 20, 5};
  r.Points[102] = {0, 20, 5};  // the left twin, stored with the right's sign of Y
  r.Points[3] = {3, 16, 5};
  // The twins lie on opposite sides, so 20 + 20 = 40. Points 2 and 3 share a side and differ by 3
  // and 4, giving 5.
  EXPECT_DOUBLE_EQ(DistanceBetweenPoints(r, 2, 102), 40);
  EXPECT_DOUBLE_EQ(DistanceBetweenPoints(r, 2, 3), 5);
  EXPECT_EQ(DistanceBetweenPoints(r, 2, 201), kUndefinedLength);
  r.Points[5] = {0, 20, 15};
  // These points differ in Z alone, so there is no horizontal run to divide by. From point 3 the
  // run is 5 and the rise 10.
  EXPECT_EQ(InclinationBetweenPoints(r, 2, 5), kUndefinedAngle);
  EXPECT_NEAR(InclinationBetweenPoints(r, 3, 5), std::atan(10.0 / 5) * 180 / 3.141592653589793, 1e-12);
}

TEST(DesignPointMeasures, JigBlocksMeasureOnlyTheirFirstThreePointsOfAPresentJig) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord r;
  r.RightLowerJig.JigA = {0, 0, 0};
  r.RightLowerJig.JigC = {6, 8, 0};
  r.LeftFix.JigE = {0, 0, 1};
  r.LeftFix.JigS = {0, 0, 4};
  EXPECT_EQ(DistanceBetweenPoints(r, 601, 603), kUndefinedLength);  // the jig is absent
  r.Have_RightLower = true;
  r.Have_LeftFix = true;
  EXPECT_DOUBLE_EQ(DistanceBetweenPoints(r, 601, 603), 10);
  EXPECT_DOUBLE_EQ(DistanceBetweenPoints(r, 743, 742), 3);  // tie-rod point to upper ball joint
  EXPECT_EQ(DistanceBetweenPoints(r, 601, 650), kUndefinedLength);  // two blocks
  EXPECT_EQ(DistanceBetweenPoints(r, 605, 606), kUndefinedLength);  // reserved numbers
  EXPECT_EQ(DistanceBetweenPoints(r, 601, 1), kUndefinedLength);
  // Unmeasurable pairs are reported through the return value alone.
  EXPECT_TRUE(messages->Messages().empty());
}

}  // namespace
