// The Watt's linkage's design measures and the place of its bar: the axis code and the
// lever ratio (and its sign) by the bar's layout, a bar turned by a sideways move keeps its
// distances to the pivot axis and its length, and a move the bar cannot reach is
// noticed once with the coordinate set to 0.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/scripted_messages.h"
#include "suspension/rear_axle_notices.h"
#include "suspension/watts_location.h"

namespace {

// A bar about an axis along X through (7, 0, 12): right end M above, left end below,
// by the given heights, links 18 long to each side.
TSuspensionGeometryRecord Linkage(double rightZ, double leftZ) {
  TSuspensionGeometryRecord g;
  g.Points[29] = {6, 0, 12}, g.Points[30] = {8, 0, 12};
  g.Points[31] = {7, 0, rightZ}, g.Points[32] = {7, 18, rightZ};
  g.Points[75] = {7, 0, leftZ}, g.Points[76] = {7, -18, leftZ};
  return g;
}

t3Dpoint P3(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

}  // namespace

TEST(WattsLocation, AxisCodeAndLeverRatioFollowTheBarsLayout) {
  const struct {
    double rightZ, leftZ;
    int code;
    double ratio;
  } cases[] = {
      {15.5, 8.5, 1, 1.0},    // ends either side of the centre, right end on top
      {8.5, 15.5, -1, 1.0},   // right end below
  };
  for (const auto& c : cases) {
    platform::ScopedScriptedMessages script;
    RearAxleNotices.Reset();
    InitialWattsLocation(Linkage(c.rightZ, c.leftZ));
    EXPECT_EQ(WattsLinkage.WattsMajorAxis, c.code);
    EXPECT_NEAR(WattsLinkage.CentreFraction, 0.5, 1e-12);
    EXPECT_NEAR(WattsLinkage.LeverRatio, c.ratio, 1e-12);
    EXPECT_THAT(script->Messages(), ::testing::IsEmpty());
  }
  // Both ends above the centre: the left end lies on the right end's side.
  platform::ScopedScriptedMessages script;
  InitialWattsLocation(Linkage(15.5, 14.0));
  EXPECT_NEAR(WattsLinkage.LeverRatio, -2.0 / 3.5, 1e-12);
}

TEST(WattsLocation, TurnedBarKeepsItsDistancesAndLength) {
  platform::ScopedScriptedMessages script;
  RearAxleNotices.Reset();
  const TSuspensionGeometryRecord g = Linkage(15.5, 8.5);
  InitialWattsLocation(g);
  const t3Dpoint P = P3(g.Points[29]), Q = P3(g.Points[30]);
  for (const double move : {-1.0, -0.3, 0.4, 1.5}) {
    SCOPED_TRACE(move);
    const tWattsBarEnds ends = ComputeWattsLocation(P, Q, P3(g.Points[31]), P3(g.Points[75]), move, RearAxleNotices);
    EXPECT_NEAR(ends.Right.Y, move, 1e-12);
    EXPECT_NEAR(GeoMath::PointDistance(ends.Right, P), WattsLinkage.WattsDistMP1, 1e-9);
    EXPECT_NEAR(GeoMath::PointDistance(ends.Right, Q), WattsLinkage.RightEndToQ, 1e-7);
    EXPECT_NEAR(GeoMath::PointDistance(ends.Right, ends.Left), WattsLinkage.BarLength, 1e-7);
    // The bar turns about its centre: the left end swings the other way.
    EXPECT_NEAR(ends.Left.Y, -move, 1e-7);
  }
  EXPECT_THAT(script->Messages(), ::testing::IsEmpty());
}

TEST(WattsLocation, MoveBeyondTheBarIsNoticedOnceWithTheHeightZero) {
  platform::ScopedScriptedMessages script;
  RearAxleNotices.Reset();
  const TSuspensionGeometryRecord g = Linkage(15.5, 8.5);
  InitialWattsLocation(g);
  const t3Dpoint P = P3(g.Points[29]), Q = P3(g.Points[30]);
  for (int trial = 0; trial < 3; ++trial) {
    const tWattsBarEnds ends = ComputeWattsLocation(P, Q, P3(g.Points[31]), P3(g.Points[75]), 10.0, RearAxleNotices);
    EXPECT_EQ(ends.Right.Z, 0.0);
  }
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_THAT(script->Messages()[0], ::testing::StartsWith("O_RivUze  ComputeWattsLocation  error1 Root="));
  ASSERT_EQ(RearAxleNotices.Met().size(), 1u);
}
