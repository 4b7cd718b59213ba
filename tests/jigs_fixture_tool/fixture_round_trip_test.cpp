// The upright carried into its fixture and back: with nothing changed, the upright the
// fixture rebuilds is the car's, the parameters are the car's, and the fixture frame holds
// what a fixture maker relies on.

#include <gtest/gtest.h>

#include "fixture_tool_cars.h"

using namespace fixture_tool_tests;

namespace {

struct tExpectedParameters {
  double camber, toe, caster, lbj, track;
};

// The car's own parameters of a side, in right-side coordinates.
tExpectedParameters ParametersOfCar(const TSuspensionGeometryRecord& r, int side, bool newSteer) {
  const t3Dpoint B = SideAt(r, side, 2), E = SideAt(r, side, 5), H = SideAt(r, side, 10), K = SideAt(r, side, 11);
  const double hk = Dist(H, K), plan = std::hypot(K.X - H.X, K.Y - H.Y);
  return {-std::atan((K.Z - H.Z) / hk) * kDeg, -std::atan((K.X - H.X) / (newSteer ? plan : hk)) * kDeg,
          std::atan((B.X - E.X) / (B.Z - E.Z)) * kDeg, std::atan((B.X - H.X) / (B.Z - H.Z)) * kDeg, H.Y};
}

void ExpectParameters(const tFixtureParameters& p, const tExpectedParameters& e) {
  EXPECT_NEAR(p.Camber, e.camber, 1e-9);
  EXPECT_NEAR(p.ToeSteer, e.toe, 1e-9);
  EXPECT_NEAR(p.Caster, e.caster, 1e-9);
  EXPECT_NEAR(p.LBJangle, e.lbj, 1e-9);
  EXPECT_NEAR(p.HubTrack, e.track, 1e-9);
}

}  // namespace

TEST_F(FixtureToolTest, CompleteOnTheCarGivesBackTheCar) {
  for (const tCar car : {tCar::DoubleAarm, tCar::DemoFixture, tCar::TestCar}) {
    for (const bool newSteer : {false, true}) {
      for (const int side : {1, 2, 0}) {
        SCOPED_TRACE(std::string(CarName(car)) + " side " + std::to_string(side) + (newSteer ? " new steer" : ""));
        ProgramOptions.UseNewSteer = newSteer;
        const TSuspensionGeometryRecord r = LoadCar(car);
        platform::ScopedScriptedMessages said;
        tOpenTool open(r, side);
        tFixtureTool& t = open.tool;
        t.PickOperation(3);  // Complete
        EXPECT_TRUE(said->log.empty()) << said->log.front().text;
        EXPECT_FALSE(t.SolveFailed);
        const int sx = side == 2 ? 2 : 1;
        ExpectParameters(t.OriginalParameters, ParametersOfCar(r, sx, newSteer));
        EXPECT_LE(t.MaxError, 1e-4);
        // The left upright lies on the negative side, where the tool reads the car.
        EXPECT_TRUE(Near((t.CurrentSet.B), SideAt(r, sx, 2), 1e-4));
        EXPECT_TRUE(Near((t.CurrentSet.E), SideAt(r, sx, 5), 1e-4));
        EXPECT_TRUE(Near((t.CurrentSet.S), SideAt(r, sx, 8), 1e-4));
        EXPECT_TRUE(Near((t.CurrentSet.H), SideAt(r, sx, 10), 1e-4));
        EXPECT_TRUE(Near((t.CurrentSet.K), SideAt(r, sx, 11), 1e-4));
      }
    }
  }
}
