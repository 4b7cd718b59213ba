// The pitch-forces dialog's side-view balances without its window: against the side-view
// instant centres of solved cars, under the "SAE units" force option, and the torque band.

#include <gtest/gtest.h>

#include <algorithm>

#include "analyses/forces/force_sketch.h"
#include "analyses/forces/pitch_forces.h"
#include "geometry/display_options.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/forces/link_forces_fixtures.h"

using link_force_testing::Cars;
using link_force_testing::LinesIn;

namespace {

// Each test starts from this state: the record first, then Activate, which works from it, then one
// Solve. Afterwards both entries of Sides hold results, and the copy returned can be changed
// freely.
tPitchForces Opened(const TSuspensionGeometryRecord& record) {
  tPitchForces f;
  f.Record = record;
  f.Activate();
  f.Solve(1);
  return f;
}

}  // namespace

TEST(PitchForces, SolvedCarsJackAsTheirSideViewCentresPredict) {
  for (const auto& car : Cars()) {
    report_testing::tSolvedTestCar solved(car.File, car.Folder);
    solved.Compute(0, 0);
    const tPitchForces f = Opened(solved.g());
    for (const char* side : {"Right", "Left"}) {
      // The flags are looked up with at(), so a label missing from the map throws instead of
      // passing as not red.
      EXPECT_FALSE(f.Red.at(std::string(side) + "VertLabel")) << car.File << side;
      EXPECT_FALSE(f.Red.at(std::string(side) + "TorqueLabel")) << car.File << side;
    }
    // A symmetric car: the same answer on both wheels.
    EXPECT_NEAR(f.Sides[0].Lower, f.Sides[1].Lower, 1e-6) << car.File;
    EXPECT_NEAR(f.Sides[0].Jacking, f.Sides[1].Jacking, 1e-6) << car.File;
    EXPECT_TRUE(solved.script->Messages().empty()) << car.File;
  }
}

TEST(PitchForces, SaeUnitsTurnTheLinkForcesButNotTheJacking) {
  report_testing::tSolvedTestCar solved("SarovelFront2.GEM", report_testing::SampleFolder());
  solved.Compute(0, 0);
  const tPitchForces plain = Opened(solved.g());
  // The option is a global that the balance reads while it runs, so it is set only around the one
  // call. Left on, it would turn the signs in the tests that follow.
  DisplayOptions.ShowForces_SAEunits = true;
  const tPitchForces sae = Opened(solved.g());
  DisplayOptions.ShowForces_SAEunits = false;
  for (std::size_t side = 0; side < 2; ++side) {
    EXPECT_NEAR(sae.Sides[side].Lower, -plain.Sides[side].Lower, 1e-9);
    EXPECT_NEAR(sae.Sides[side].Upper, -plain.Sides[side].Upper, 1e-9);
    EXPECT_NEAR(sae.Sides[side].Jacking, plain.Sides[side].Jacking, 1e-9);
    // This value is compared exactly, unlike the solved ones: the option must not enter into it at
    // all.
    EXPECT_EQ(sae.Sides[side].GeoJacking, plain.Sides[side].GeoJacking);
  }
}

TEST(PitchForces, RightTwiceListsTheSameAndTheBandFollowsTheTorque) {
  report_testing::tSolvedTestCar solved;
  solved.Compute(0, 0);
  tPitchForces f = Opened(solved.g());
  f.Solve(0);
  const auto once = f.Memo;
  f.Solve(0);
  // Solving the same side again must replace the listing. If it were appended to, the second run
  // would hold 14 lines instead of 7.
  EXPECT_EQ(f.Memo, once);
  EXPECT_EQ(once.size(), 7u);
  // The torques are written straight into the solved sides and only Draw runs after that, so the
  // picture depends on these two numbers and not on a new balance.
  const auto bandLines = [&](double torque) {
    f.Sides[0].SumTorque = torque;
    f.Sides[1].SumTorque = 0;
    platform::RecordingCanvas canvas(1000, 400);
    f.Draw(canvas);
    return LinesIn(canvas, force_colors::Lime, 3);
  };
  // The count without torque is the base to subtract, as the picture may hold other lines of the
  // same kind. A torque of 1000 in either direction must add 11 + 20 + 4 = 35 to it.
  const int none = bandLines(0);
  EXPECT_EQ(bandLines(49), none);  // only the dotted line
  // Ten degrees: a radial line at each of 0 to 10, two arcs between them, four head lines.
  EXPECT_EQ(bandLines(1000) - none, 11 + 2 * 10 + 4);
  EXPECT_EQ(bandLines(-1000) - none, 11 + 2 * 10 + 4);
}

TEST(PitchForces, AnotherSuspensionOrNoWheelbaseLeavesThePictureBare) {
  report_testing::tSolvedTestCar solved;
  solved.Compute(0, 0);
  TSuspensionGeometryRecord strut = solved.g();
  strut.MacPherson_Type = true;
  tPitchForces f = Opened(strut);
  platform::RecordingCanvas canvas;
  f.Draw(canvas);
  EXPECT_TRUE(canvas.calls.empty());
  EXPECT_TRUE(f.Memo.empty());
  // The label is present but empty: callers may read it with at() even when the suspension was
  // turned away.
  EXPECT_EQ(f.Labels.at("RightLowerLabel"), "") << "no balance ran";
  TSuspensionGeometryRecord noBase = solved.g();
  noBase.Wheelbase = 0;
  platform::RecordingCanvas frame;
  Opened(noBase).Draw(frame);
  // Just the lines are counted here, so other calls to the canvas are allowed, whereas the strut
  // above must leave no call at all.
  EXPECT_EQ(frame.CallsOf("LineTo").size(), 0u);
  EXPECT_TRUE(solved.script->Messages().empty());
}
