// The upright's solid on its fixture: the hub, flange, brackets, steering arm and closed
// rings at their places in the hub-centred frame; a left upright is the mirror image of a
// right one; the bracket depth follows the joint's distance from the flange within 1 and 2.

#include <gtest/gtest.h>

#include "jigs/fixture_tool/fixture_upright_solid.h"

namespace {

t3Dpoint At(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

// Offset 1, spacer 0.5, flange depth 2: the flange face stands at Y = -1.5.
tUprightSolidSizes Sizes() { return {.TireDiameter = 24.0, .Offset = 1.0, .Spacer = 0.5, .FlangeDepth = 2.0,
                                     .BrakeDisc = 12.0, .RimWidth = 8.0}; }
constexpr double kFlangeY = -1.5;

TEST(FixtureUprightSolid, TheHubFlangeJointsAndRingsStandWhereTheFixturePutsThem) {
  // E 0.5 from the flange face inboard of it (Jy = O - P + E.Y), B 9 away, S at X 0.
  const tGeoPoint E{0.9, kFlangeY + 2.0 - 0.5, 5.0}, B{0.0, kFlangeY - 9.0 - 0.5, -5.0}, S{0.0, -3.0, -2.0};
  t3Dpart part;
  BuildUprightSolid(Sizes(), E, B, S, 1, part);
  EXPECT_EQ(part.GetPartName(), "Upright");
  EXPECT_LE(part.GetNumberLines(), 0);  // no lines
  EXPECT_EQ(part.GetNumberPoints(), kUprightSolidPoints - 1);
  for (int n = 0; n < kUprightSolidPoints; ++n) EXPECT_EQ(part.GetPointID(n), -1) << n;
  const t3Dpoint hub = At(part, 0), axis = At(part, 1), ground = At(part, 2);
  EXPECT_EQ(axis.Y - hub.Y, 5.0);
  EXPECT_EQ(ground.Z, -12.0);
  EXPECT_DOUBLE_EQ(At(part, 3).Y, kFlangeY);
  EXPECT_DOUBLE_EQ(At(part, 7).Y, kFlangeY - 1.0);
  // Bracket depth: E 2 from the face gives 1, B 9 away gives 2 (both measured in the hub frame).
  EXPECT_DOUBLE_EQ(At(part, 15).Y - At(part, 11).Y, 1.0);
  EXPECT_DOUBLE_EQ(At(part, 16).Y - At(part, 11).Y, 2.0);
  EXPECT_DOUBLE_EQ(At(part, 23).Y - At(part, 19).Y, 2.0);
  EXPECT_DOUBLE_EQ(At(part, 11).X, E.X - 1.0);
  EXPECT_DOUBLE_EQ(At(part, 11).Z, E.Z + 0.5);
  // A steering point at X 0 turns its arm's outer points fore: X - 1.
  EXPECT_DOUBLE_EQ(At(part, 31).X, -1.0);
  EXPECT_DOUBLE_EQ(At(part, 32).X, -1.0);
  EXPECT_DOUBLE_EQ(At(part, 31).Y, 1.0 - 0.5 + S.Y + 1.0);
  // Each ring closes on its first point; the last ring stands at offset + rim width / 20.
  for (const int first : {33, 46, 59, 72, 85}) {
    EXPECT_NEAR(At(part, first + 12).X, At(part, first).X, 1e-12);
    EXPECT_NEAR(At(part, first + 12).Z, At(part, first).Z, 1e-12);
  }
  EXPECT_DOUBLE_EQ(At(part, 33).Z, 12.0 / 20.0);
  EXPECT_DOUBLE_EQ(At(part, 97).Y, 1.0 + 8.0 / 20.0);
}

TEST(FixtureUprightSolid, TheLeftUprightIsTheMirrorImageOfTheRight) {
  const tGeoPoint E{0.9, -4.9, 4.7}, B{0.0, -3.0, -5.8}, S{-5.0, -3.4, -3.3};
  t3Dpart right, left;
  BuildUprightSolid(Sizes(), E, B, S, 1, right);
  BuildUprightSolid(Sizes(), E, B, S, 2, left);
  for (int n = 0; n < kUprightSolidPoints; ++n) {
    const t3Dpoint r = At(right, n), l = At(left, n);
    EXPECT_EQ(l.X, r.X) << n;
    EXPECT_EQ(l.Y, -r.Y) << n;
    EXPECT_EQ(l.Z, r.Z) << n;
  }
  EXPECT_DOUBLE_EQ(UprightBracketDepth(0.0, 4.5), 1.5);
}

}  // namespace
