/*
 * Runs the force application point calculation on one hand-made corner and checks the height it
 * returns and stores, and the side-view value beside it. Each rig feeds fixed moments, so results
 * follow from moment over load; display options then change signs or turn rates into percentages.
 */
#include "suspension/force_application_point.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/program_options.h"
#include "geometry/display_options.h"
#include "corner_fixtures.h"

using namespace suspension_testing;

namespace {

// A corner on (0, 600, 0) with its centre of gravity at (1000, 0, 400); the force-based
// roll centre found the moment -250000 and the side-view moment 30000 of its 1000 load.
struct tForceRig : tCornerRig {
  t3Dpart sketch;
  tForceApplicationInput input;
  explicit tForceRig(double side = kRight) : tCornerRig(side) {
    sketch.Init("IC", 3, 9);
    corner.ContactPoint = {0, side * 600, 0, 0};
    corner.WorkPointGravity = {1000, 0, 400, 0};
    // The input keeps the address of this rig's own sketch, so a copied rig would still refer to
    // the sketch of the first.
    input = {&sketch, false, -250000, 30000};
  }
  double Run() { return GetForceApplicationPoint(corner, input); }
};

}  // namespace

TEST(ForceApplicationPoint, HeightAndSideViewValueWithRatesOrPercentages) {
  tForceRig rig;
  // The moment's sign is reversed: 250000 / 1000 gives 250, and the side view 30000 / 1000 gives
  // 30.
  EXPECT_NEAR(rig.Run(), 250, 1e-12);
  EXPECT_NEAR(rig.Result(tCornerSlot::ForceApplicationHeight), 250, 1e-12);
  EXPECT_EQ(rig.Value("F.A.P.")->Value2, 0.0) << "the rate, outside a rate pass";
  EXPECT_NEAR(rig.Value("FAP-SV")->Value1, 30, 1e-12);
  EXPECT_NEAR(rig.Value("FAP-SV")->Value2, 0.6, 1e-12);

  ProgramOptions.FAP2pct = 1;
  tForceRig percent(kLeft);
  percent.Run();
  // 250 over the 600 to the centre of gravity, rising inboard; 30 over the 1000 ahead.
  EXPECT_NEAR(percent.Value("F.A.P.")->Value2, 250 * 100.0 / 600, 1e-12);
  EXPECT_EQ(percent.Value("F.A.P.")->LocateY, -25);
  EXPECT_NEAR(percent.Value("FAP-SV")->Value2, 3, 1e-12);
}

TEST(ForceApplicationPoint, SaeUnitsAndRearSuspensions) {
  DisplayOptions.ShowForces_SAEunits = true;
  tForceRig front;
  EXPECT_NEAR(front.Run(), 250, 1e-12);
  EXPECT_NEAR(front.Value("FAP-SV")->Value1, -30, 1e-12);
  tForceRig rear;
  // NoSteering turns both signs against the front's: 250 becomes -250, -30 becomes 30.
  rear.input.NoSteering = true;
  EXPECT_NEAR(rear.Run(), -250, 1e-12);
  EXPECT_NEAR(rear.Value("FAP-SV")->Value1, 30, 1e-12);
}

TEST(ForceApplicationPoint, RateAgainstTheBasePass) {
  tForceRig rig;
  // The stepped pass must run first, on the same rig: its height of 249 leaves the result slot at
  // -99.
  SetDerivativeStep(rig.corner, true, -0.01);
  rig.input.Moment = -249000;
  rig.Run();
  EXPECT_EQ(rig.Result(tCornerSlot::ForceApplicationHeight), -99.0);
  SetDerivativeStep(rig.corner, false, 0);
  rig.input.Moment = -250000;
  rig.Run();
  // Height change over step: (249 - 250) / -0.01 = 100.
  EXPECT_NEAR(rig.Value("F.A.P.")->Value2, 1 / 0.01, 1e-9);
}
