// A corner trial's measures: the links, the tie rod and the tire's lowest point, read
// from the placed upright in place or through the part's checked reading.

#include <gtest/gtest.h>

#include <cmath>

#include "body/rigid_part.h"
#include "core/geometry_math.h"
#include "platform/scripted_messages.h"
#include "suspension/corner_evaluators.h"

namespace {

struct tRackCorner {
  t3Dpart chassis, upright, rack;
  tCornerParts parts;
  tCornerTerms terms;
  // The design points: A, C, D, F on the chassis, B, E, S, H, K on the upright, T on the rack.
  const t3Dpoint A{100, 200, 150, 0}, C{-100, 200, 150, 0}, D{80, 300, 400, 0}, F{-80, 300, 400, 0};
  const t3Dpoint B{0, 600, 120, 0}, E{-10, 570, 420, 0}, S{-120, 590, 200, 0}, H{0, 650, 280, 0},
      K{0, 750, 280, 0}, T{-120, 250, 200, 0};

  // `highest`: the upright's last point; below 7 it lacks the hub axis end K.
  explicit tRackCorner(int highest) {
    chassis.Init("ChassisR", 10, 3);
    for (const auto& [n, p] : {std::pair{0, A}, {1, C}, {2, D}, {3, F}}) chassis.DefineLocalPoint(n, p.X, p.Y, p.Z);
    upright.Init("UprightR", 10, 12);
    for (const auto& [n, p] : {std::pair{0, B}, {1, B}, {2, E}, {3, E}, {4, S}, {5, S}, {6, H}, {7, K}})
      if (n <= highest) upright.DefineLocalPoint(n, p.X, p.Y, p.Z);
    rack.Init("RackR", 10, 1);
    rack.DefineLocalPoint(0, T.X, T.Y, T.Z);
    parts = {&chassis, &upright, &rack, 0, nullptr};
    terms.TireDiameter = 500.0;
    terms.TireRadiusTerm = -10.0;
    terms.TieRodOffset = 3.0;
  }
};

TEST(CornerEvaluators, ATrialAtTheDesignPlaceMeasuresTheDesignLinksWhereverItReadsItsPoints) {
  for (const bool takeFixed : {true, false}) {
    platform::ScopedScriptedMessages script;
    tRackCorner corner(12);
    tCornerFixedPoints fixedPoints;
    const tCornerFixedPoints* fixed = nullptr;
    if (takeFixed) {
      ASSERT_TRUE(TakeFixedPoints(tCornerEvaluator::AArack, corner.parts, corner.terms, fixedPoints));
      fixed = &fixedPoints;
    }
    tSolverArray values{}, output{};
    EvaluateCorner(tCornerEvaluator::AArack, values, output, corner.parts, corner.terms, fixed, false);
    EXPECT_NEAR(output[0], GeoMath::PointDistance(corner.A, corner.B), 1e-9) << takeFixed;
    EXPECT_NEAR(output[1], GeoMath::PointDistance(corner.C, corner.B), 1e-9) << takeFixed;
    EXPECT_NEAR(output[2], GeoMath::PointDistance(corner.D, corner.E), 1e-9) << takeFixed;
    EXPECT_NEAR(output[3], GeoMath::PointDistance(corner.F, corner.E), 1e-9) << takeFixed;
    EXPECT_NEAR(output[4], 3.0 + GeoMath::PointDistance(corner.S, corner.T), 1e-9) << takeFixed;
    // A level hub axis: the tire's lowest point lies a loaded radius below the hub.
    EXPECT_NEAR(output[5], 280.0 - (-10.0 + 250.0), 1e-9) << takeFixed;
    EXPECT_TRUE(script->Messages().empty()) << takeFixed;
  }
}

TEST(CornerEvaluators, AnUprightLackingAPointReadIsReportedAndTheLinksStillMeasured) {
  platform::ScopedScriptedMessages script;
  tRackCorner corner(6);
  tCornerFixedPoints fixedPoints;
  ASSERT_TRUE(TakeFixedPoints(tCornerEvaluator::AArack, corner.parts, corner.terms, fixedPoints));
  tSolverArray values{}, output{};
  EvaluateCorner(tCornerEvaluator::AArack, values, output, corner.parts, corner.terms, &fixedPoints, false);
  EXPECT_NEAR(output[0], GeoMath::PointDistance(corner.A, corner.B), 1e-9);
  EXPECT_NEAR(output[3], GeoMath::PointDistance(corner.F, corner.E), 1e-9);
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_NE(script->Messages()[0].find("GetPointLocation Local nPoint number"), std::string::npos)
      << script->Messages()[0];
}

}  // namespace
