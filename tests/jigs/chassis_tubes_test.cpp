#include <gtest/gtest.h>

#include "geometry/geometry_record.h"
#include "jigs/chassis_tubes.h"
#include "platform/scripted_messages.h"

namespace {

TEST(AlignTubes, TheTubesExtendEachPivotAxisByItsLengthAndOnlyWhenAccepted) {
  TSuspensionGeometryRecord g;
  g.Points[1] = {10, 20, 5};  // lower front
  g.Points[3] = {-6, 22, 5};  // lower rear
  g.Points[4] = {8, 24, 14};  // upper front
  g.Points[6] = {-4, 25, 15};
  const tPointTable before = g.Points;
  {
    platform::ScopedScriptedMessages messages{platform::Answer::No};
    EXPECT_FALSE(AlignTubes(g, 0, 1.5));
    EXPECT_EQ(g.Points, before);
    EXPECT_FALSE(g.Want_Chassis_Tubes);
  }
  platform::ScopedScriptedMessages messages{platform::Answer::Yes};
  ASSERT_TRUE(AlignTubes(g, 0, 1.5));
  EXPECT_TRUE(g.Want_Chassis_Tubes);
  // Lower F lies beyond A on the axis from C, one axis length away, lowered by the tube size.
  EXPECT_EQ(g.Points[81], (tGeoPoint{26, 16.5, 5}));
  EXPECT_EQ(g.Points[82], (tGeoPoint{-22, 22.5, 5}));
  EXPECT_EQ(g.Points[83], (tGeoPoint{20, 21.5, 13}));
  EXPECT_EQ(g.Points[84], (tGeoPoint{-16, 24.5, 16}));
  for (int n = 81; n <= 84; ++n) EXPECT_EQ(g.Points[n + 100], g.Points[n]) << n;
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_EQ(messages->Questions()[0].rfind("Align chassis tubes to upper and lower A-arms\r\nUpper F", 0), 0u);

  // The left side alone is refused and changes nothing.
  const tPointTable aligned = g.Points;
  EXPECT_FALSE(AlignTubes(g, 2, 1.5));
  EXPECT_EQ(g.Points, aligned);
}

}  // namespace
