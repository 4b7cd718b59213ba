// The pitman-arm jig made from a geometry: the jig editor's entry builds it only for a
// car steered by a pitman arm that has none yet; the jig holds the arm on its axis 51-52
// with the tie-rod ends (19 on a steered solid axle) and turns them about that axis.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <string>

#include "core/geometry_math.h"
#include "geometry/geometry_file.h"
#include "jigs/jig_pitman_arm.h"
#include "platform/scripted_messages.h"

namespace {

TSuspensionGeometryRecord PitmanArmCar() {
  TSuspensionGeometryRecord g;
  EXPECT_TRUE(ReadNewGeometryFile(g, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/demo89.gem"));
  return g;
}

t3Dpoint Point(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

}  // namespace

TEST(PitmanArmJig, EditorMakesItOnlyForAPitmanArmCarWithoutOne) {
  platform::ScopedScriptedMessages script;
  TSuspensionGeometryRecord g = PitmanArmCar();
  ASSERT_TRUE(g.PitmanArm_Type && g.SolidAxle_Steer);
  ASSERT_FALSE(g.Have_PitmanArm);  // files bring no jigs
  CalculateJigPitman(g);
  ASSERT_TRUE(g.Have_PitmanArm);
  EXPECT_THAT(script->Texts(), ::testing::ElementsAre("CalculateJigPitmanArm"));
  const tJigAarmData& jig = g.PitmanArmJig;
  EXPECT_EQ(jig.BodyA, g.Points[51]);
  EXPECT_EQ(jig.BodyC, g.Points[52]);
  // The steered axle's tie-rod ends, the left one in true coordinates.
  EXPECT_EQ(jig.BodyP, g.Points[19]);
  EXPECT_EQ(jig.BodyQ, (tGeoPoint{g.Points[119].X, -g.Points[119].Y, g.Points[119].Z}));

  // Turning moves each tie-rod end but keeps its distances from both ends of the axis.
  const t3Dpoint P = Point(g.Points[51]), Q = Point(g.Points[52]);
  for (const double angle : {0.0, 15.0, -30.0}) {
    SCOPED_TRACE(angle);
    for (const auto& [turned, end] : {std::pair{RotateP(jig, angle), jig.BodyP}, {RotateQ(jig, angle), jig.BodyQ}}) {
      EXPECT_NEAR(GeoMath::PointDistance(turned, P), GeoMath::PointDistance(Point(end), P), 1e-9);
      EXPECT_NEAR(GeoMath::PointDistance(turned, Q), GeoMath::PointDistance(Point(end), Q), 1e-9);
      EXPECT_EQ(GeoMath::PointDistance(turned, Point(end)) < 1e-9, angle == 0.0);
    }
  }

  // A jig that is there stays as it is; a car without a pitman arm gets none.
  script->log.clear();
  g.PitmanArmJig.Notes = {"kept"};
  CalculateJigPitman(g);
  EXPECT_EQ(g.PitmanArmJig.Notes.size(), 1u);
  TSuspensionGeometryRecord rack = PitmanArmCar();
  rack.PitmanArm_Type = false;
  CalculateJigPitman(rack);
  EXPECT_FALSE(rack.Have_PitmanArm);
  EXPECT_THAT(script->Texts(), ::testing::IsEmpty());
}

TEST(PitmanArmJig, PointsThatAreNoNumberMakeNoJig) {
  TSuspensionGeometryRecord g = PitmanArmCar();
  EXPECT_EQ(PitmanArmJigFault(g), "");
  g.Points[119].Y = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(PitmanArmJigFault(g), "Point 119 is not a number.");
}
