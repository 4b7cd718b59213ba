// The steering-axis picture on a recording canvas (where its quadrants, panels and
// ground line fall, what the tie-rod box changes) and the steer sweep into its array.

#include <gmock/gmock.h>

#include "analyses/steering/steer_axis_views.h"
#include "analyses/steering/steer_sweep.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/steering/steering_fixture.h"

using namespace steering_testing;

namespace {

// The recorded lines drawn with a pen of the colour and width ("0,128,0/1").
int LinesWith(const platform::RecordingCanvas& canvas, const std::string& pen) {
  int n = 0;
  for (const std::string& call : canvas.CallsOf("LineTo")) n += call.find(" pen=" + pen + "/") != std::string::npos;
  return n;
}

}  // namespace

TEST(SteerViews, TheQuadrantsPanelsAndScaleComeFromTheBox) {
  platform::ScopedScriptedMessages messages;
  tSteerAxisAnalysis a;
  a.Activate(UprightCorners());
  const tSteerView v = SteerViewOf(a, true, 600, 400);
  EXPECT_EQ(v.cx, 300);
  EXPECT_EQ(v.cy, 200);
  EXPECT_EQ(std::vector<int>({v.x0, v.x1, v.y0, v.y1}), std::vector<int>({300, 450, 100, 200}));
  EXPECT_EQ(std::vector<int>({v.xa, v.ya, v.xb}), std::vector<int>({375, 150, 525}));

  tSteerAxisAnalysis wide;
  wide.Activate(UprightCorners(750.0));
  const tSteerView w = SteerViewOf(wide, false, 800, 450);
  EXPECT_DOUBLE_EQ(w.s, 0.2) << "the right contact point's Y decides for both sides";
  EXPECT_DOUBLE_EQ(w.s4, 0.8);

  // The lower views put the ground on the horizon and the hub's height on the middle row.
  platform::RecordingCanvas canvas(600, 400);
  const t3Dpoint ground = Pt(0, 30, 0), hub = Pt(0, 30, 11);
  DrawSteerLine(v, canvas, ground, hub);
  const std::vector<std::string> lines = canvas.CallsOf("LineTo");
  ASSERT_EQ(lines.size(), 3u);
  const int x = static_cast<int>(std::nearbyint((30 - v.Origin.Y) * v.s)) + v.cx / 2;
  EXPECT_THAT(lines[1], ::testing::StartsWith("LineTo " + std::to_string(x) + "," + std::to_string(v.Horizon) + "-" +
                                              std::to_string(x) + "," + std::to_string(3 * v.cy / 2)));
}

TEST(SteerViews, TheTieRodBoxSwapsTheContactLinesForTheForces) {
  platform::ScopedScriptedMessages messages;
  tSteerAxisAnalysis a;
  a.Activate(UprightCorners());
  const auto draw = [&](bool tierod) {
    platform::RecordingCanvas canvas(800, 600);
    DrawSteerViews(a, canvas, {true, tierod, false});
    return canvas;
  };
  const platform::RecordingCanvas plain = draw(false), forces = draw(true);
  // Plain: green from I to the axis point to the contact, black from I to the contact.
  EXPECT_EQ(LinesWith(plain, "0,128,0/1"), 6);
  EXPECT_EQ(LinesWith(plain, "0,128,0/3"), 0);
  EXPECT_EQ(LinesWith(plain, "128,0,0/5"), 0);
  // With the tie rod: none of those, the force triangle and the two arrows instead.
  EXPECT_EQ(LinesWith(forces, "0,128,0/1"), 0);
  EXPECT_EQ(LinesWith(forces, "128,0,0/5"), 6);
  EXPECT_EQ(LinesWith(forces, "0,128,0/3"), 2 * 5 * 3);
  EXPECT_THAT(forces.Texts(), ::testing::Contains(::testing::StartsWith("Tie-rod Lat. ")));
  EXPECT_THAT(plain.Texts(), ::testing::Not(::testing::Contains(::testing::StartsWith("Tie-rod Lat. "))));
  // The locked-wheel paths in the views and the magnified panels.
  EXPECT_EQ(LinesWith(plain, "255,0,255/5"), 20 * 5);
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
}

TEST(SteerViews, TheSteeredWheelIsDrawnOverItsOwnSideOnly) {
  platform::ScopedScriptedMessages messages;
  tSteerAxisAnalysis a;
  a.Activate(UprightCorners());
  a.SteerInput = 5.0;
  ASSERT_TRUE(a.Solve(true));
  for (const bool right : {true, false}) {
    platform::RecordingCanvas canvas(800, 600);
    const tSteerView v = DrawSteerViews(a, canvas, {right, false, false});
    canvas.calls.clear();
    DrawSteeredWheel(a, v, canvas);
    EXPECT_EQ(canvas.calls.empty(), !right);
    if (right) {
      EXPECT_THAT(canvas.Texts(), ::testing::Contains("Steering angle  " + RealToText15(a.Wheel().Toe)));
    }
  }
  // Steering to 0 estimates nothing and moves the tie-rod end by nothing.
  a.SteerInput = 0.0;
  ASSERT_TRUE(a.Solve(true));
  const tSteeredWheel& w = a.Wheel();
  for (const double v : {w.CamberEstimate, w.SecondOrderEstimate, w.ScrubEstimate, w.HeightEstimate})
    EXPECT_NEAR(v, 0.0, 1e-9);
  EXPECT_NEAR(w.LateralS, 0.0, 1e-9);
  // Each wheel's scrub on its own side: mirror images (the same toe) scrub alike.
  for (const double toe : {3.0, -3.0}) {
    a.SteerInput = toe;
    ASSERT_TRUE(a.Solve(true));
    const double right = a.Wheel().ScrubChange;
    ASSERT_TRUE(a.Solve(false));
    EXPECT_NEAR(a.Wheel().ScrubChange, right, 1e-6) << toe;
  }
}

TEST(SteerViews, AHubAxisOfNoLengthHasNoToeOrCamber) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord g = UprightCorners();
  g.Points[11] = g.Points[10];
  tSteerAxisAnalysis a;
  a.Activate(g);
  for (const double toe : {0.0, 1.0, 2.0}) {
    a.SteerInput = toe;
    EXPECT_FALSE(a.Solve(true));
    EXPECT_EQ(a.Wheel().Toe, -99.0);
    EXPECT_EQ(a.Wheel().Camber, -99.0);
  }
  // The solver's words once, not at every solve.
  EXPECT_EQ(messages->Messages().size(), 1u);
}

TEST(SteerSweep, TheRangeGivesWholeStepsOfTheIncrement) {
  EXPECT_EQ(SteerSweepInputs({}).size(), 41u);
  EXPECT_EQ(SteerSweepInputs({}).front(), -10.0);
  EXPECT_EQ(SteerSweepInputs({}).at(1), -9.5);
  EXPECT_EQ(SteerSweepInputs({}).back(), 10.0);
  EXPECT_THAT(SteerSweepInputs({0.2, 0.8, 0.5}), ::testing::ElementsAre(0.0, 0.5, 1.0));
  for (const tSteerSweepRange bad : {tSteerSweepRange{5, 5, 0.5}, tSteerSweepRange{5, 4, 0.5},
                                     tSteerSweepRange{-1, 1, 0.001}, tSteerSweepRange{-1, 1, -0.5},
                                     tSteerSweepRange{-1e300, 1e300, 0.5}, tSteerSweepRange{0, 1e6, 0.0011}})
    EXPECT_TRUE(SteerSweepInputs(bad).empty());
  EXPECT_EQ(SteerSweepInputs({-1, 1, 0.0011}).size(), 1819u);
}

TEST(SteerSweep, TheArrayHoldsTheRightWheelsFiveChannels) {
  tSolvedTestCar car;
  SolveAt(car, 0.0);
  tSteerAxisAnalysis a;
  a.Activate(car.g());
  for (const bool metric : {false, true}) {
    tZepRealDataArray array;
    InitSteerSweepArray(array);
    int steps = 0;
    ASSERT_TRUE(RunSteerSweep(a, {-1.0, 1.0, 0.5}, metric, array, [&] { ++steps; }));
    EXPECT_EQ(steps, 5);
    ASSERT_EQ(array.GetNumberPoints(), 4);  // the last point's index
    const std::pair<int, const char*> channels[] = {{5101, "ToeSteer"},
                                                    {5101, "Camber"},
                                                    {metric ? 101 : 111, "Height"},
                                                    {metric ? 101 : 111, "Normal"},
                                                    {5101, "ToeInput"}};
    for (int e = 0; e < 5; ++e) {
      int unit = 0;
      std::string name;
      array.GetVariableNameAndUnits(e, unit, name);
      EXPECT_EQ(unit, channels[e].first) << e;
      EXPECT_EQ(name, channels[e].second) << e;
    }
    std::vector<double> v(7);
    ASSERT_TRUE(array.GetVector(4, v));
    EXPECT_EQ(v[0], 1.0);
    // The last step is the wheel the analysis holds: toe 1 on the right.
    EXPECT_NEAR(a.Wheel().Toe, 1.0, 1e-6);
    EXPECT_EQ(v[1], a.Wheel().Camber);
    EXPECT_EQ(v[2], a.Wheel().N.Z);
    EXPECT_EQ(v[3], a.Wheel().TireBottom);
    EXPECT_EQ(v[4], a.Wheel().LateralS);
    // A bad range is said and keeps what the array had.
    ASSERT_FALSE(RunSteerSweep(a, {1.0, 1.0, 0.5}, metric, array));
    EXPECT_EQ(array.GetNumberPoints(), 4);
  }
  EXPECT_THAT(car.script->Messages(), ::testing::ElementsAre("VodUravaDaze  Invalid iteration inputs.",
                                                             "VodUravaDaze  Invalid iteration inputs."));
}

TEST(SteerSweep, StepsThatDoNotConvergeAreMarkedAndNamedOnce) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord g = UprightCorners();
  g.Points[11] = g.Points[10];  // no hub axis: no toe can be reached
  tSteerAxisAnalysis a;
  a.Activate(g);
  tZepRealDataArray array;
  InitSteerSweepArray(array);
  ASSERT_TRUE(RunSteerSweep(a, {-1.0, 1.0, 1.0}, false, array));
  std::vector<double> v(7);
  for (int p = 0; p < 3; ++p) {
    ASSERT_TRUE(array.GetVector(p, v));
    EXPECT_THAT(std::vector<double>(v.begin() + 1, v.begin() + 5), ::testing::Each(-99.0)) << p;
  }
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], ::testing::HasSubstr("-1.000 0.000 1.000"));
}
