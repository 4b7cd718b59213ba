// The special displays of a solved test car as the loaded file draws them: the frame is
// drawn once, and the panels read what the solver stored for the current position: the
// parts of the tyre loads, the bar's sway, the tyre deflections and the steering axes of
// narrow and wide cars. The load-transfer explanation takes its spring-and-bar loads
// from the same solution.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <vector>

#include "core/formatting.h"
#include "core/program_options.h"
#include "geometry/geometry_unit_hooks.h"
#include "panel_fixtures.h"
#include "platform/recording_canvas.h"
#include "tests/suspension/solver_fixture.h"
#include "views/display_panel_routing.h"
#include "views/load_transfer_explanation.h"
#include "views/panel_layout.h"
#include "views/vehicle_dynamics_state.h"

using panel_testing::TextsAt;
using platform::RecordingCanvas;
using solver_testing::tSolvedCar;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Results-vector entries: the tyre loads and the bar's twist.
constexpr int kTireLoadRight = 21, kTireLoadLeft = 22, kBarTwist = 23;

// A U-bar across the car ahead of the lower A-arms, its blades running rearward to drop
// links on the arms, and a third spring standing on a lever at the bar's middle.
void AddUbarWithThirdSpring(TSuspensionGeometryRecord& g) {
  g.Want_Swaybar = g.Want_Ubar = g.Want_Third_Spring = true;
  g.Attach_Swaybar = 3;
  g.Swaybar_Rate = 500;
  g.Third_Spring_Rate = 200;
  const struct {
    int n;
    tGeoPoint p;
  } points[] = {{33, {-12.0, 14.0, 10.0}}, {34, {-12.0, 0.0, 10.0}}, {35, {-2.0, 14.0, 10.0}},
                {36, {-2.0, 14.0, 5.9}},   {39, {-8.0, 0.0, 10.0}},  {40, {-8.0, 0.0, 18.0}}};
  for (const auto& [n, p] : points) g.Points[n] = g.Points[n + 100] = p;
  g.Model.reset();
}

// The double A-arm car with its uprights, and so its wheels, moved out (or in) by `shift`
// a side on the same arm pivots: a wider or narrower car.
void ShiftUprights(TSuspensionGeometryRecord& g, double shift) {
  for (const int n : {2, 5, 8, 10, 11, 12, 13})
    for (const int side : {0, 100}) g.Points[n + side].Y += shift;
  g.Track_Loaded += 2 * shift;
  g.Track_Unload += 2 * shift;
  g.Model.reset();
}

struct tLine {
  int x1, y1, x2, y2;
};

// The lines drawn with a pen of the width, in drawing order.
std::vector<tLine> LinesOfWidth(const RecordingCanvas& box, int width) {
  const std::regex call(R"(LineTo (-?\d+),(-?\d+)-(-?\d+),(-?\d+) pen=\d+,\d+,\d+/(\d+)/.*)");
  std::vector<tLine> lines;
  for (const std::string& line : box.CallsOf("LineTo")) {
    std::smatch m;
    if (std::regex_match(line, m, call) && std::stoi(m[5]) == width)
      lines.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])});
  }
  return lines;
}

struct SolvedPanels : ::testing::Test {
  void SetUp() override {
    before = InstallSpecialDisplayHook(nullptr);
    InstallSpecialDisplayPanels();
  }
  void TearDown() override { InstallSpecialDisplayHook(before); }
  SpecialDisplayHook before;
};

TEST_F(SolvedPanels, WheelRatePanelDrawsTheSolvedSpringForce) {
  tSolvedCar car("double_aarm_front.gem");
  EXPECT_EQ(SolvedValuesOfRecord(car.g()).Right.Compound.Spring.Ratio, 0.0) << "nothing solved: missing marks";
  ASSERT_FALSE(car.Solve(0.5, 0, 0));
  // What the solver leaves for the position, with a force that stands out.
  car.g().Measured.SpringForce[0] = 321.5;
  car.g().Measured.SpringLength[0] = 10.25;
  const tSolvedPositionValues solved = SolvedValuesOfRecord(car.g());
  EXPECT_EQ(solved.Right.SpringForce, 321.5);
  EXPECT_EQ(solved.Right.Compound.Spring.Length, 10.25);
  EXPECT_EQ(solved.Right.Compound.Spring.Ratio, car.g().Results_Vector[19]);
  EXPECT_TRUE(solved.Right.Compound.Spring.Valid) << "the spring is placed at every position";
  EXPECT_TRUE(solved.Left.Compound.Damper.Valid);
  EXPECT_FALSE(solved.Right.Compound.Second.Valid) << "the car has no potentiometer";
  EXPECT_FALSE(solved.Right.Compound.Bar.Valid) << "nor an anti-roll bar";

  RecordingCanvas box(240, 240);
  car.unit.SpecialDisplay({.Number = 6, .Pass = 1}, box);
  ASSERT_FALSE(box.calls.empty());
  EXPECT_EQ(box.calls.front(), "FillRect 0,0,240,240 brush=255,255,255");
  EXPECT_THAT(box.Texts(), Contains(Fixed7x1(321.5)));
}

TEST_F(SolvedPanels, CompoundSpringsReadTheSolvedMemberForces) {
  tSolvedCar car("double_aarm_front.gem");
  ASSERT_FALSE(car.Solve(-1.5, 0, 0));
  const tSolvedPositionValues solved = SolvedValuesOfRecord(car.g());
  const tMemberForce& spring = car.g().Measured.SpringMember[1];
  ASSERT_TRUE(spring.Valid);
  EXPECT_EQ(solved.Left.SpringRate, 300.0);
  EXPECT_EQ(solved.Left.Compound.Spring.Rate, 300.0);
  EXPECT_EQ(solved.Left.Compound.Spring.Segment, -1) << "a simple rate has no segment";
  EXPECT_EQ(solved.Left.Compound.Spring.WheelForce, spring.WheelForce);
  EXPECT_EQ(solved.Left.SpringWheelLoad, car.g().Results_Vector[kTireLoadLeft])
      << "without a bar the spring puts the whole tyre load on the wheel";
  EXPECT_EQ(solved.Left.Compound.SegmentCode, 0);
}

TEST_F(SolvedPanels, FrameIsDrawnOnceForEveryNumber) {
  tSolvedCar car("double_aarm_front.gem");
  ASSERT_FALSE(car.Solve(0, 0, 0));
  RecordingCanvas unknown(240, 240);
  car.unit.SpecialDisplay({.Number = 15, .Pass = 1}, unknown);
  EXPECT_THAT(unknown.Texts(), ElementsAre("SpecialDisplay( 15 ) N/A"));
  // A second file adds its row to the first file's box and leaves the compound springs alone.
  RecordingCanvas second(240, 240);
  car.unit.SpecialDisplay({.Number = 13, .Pass = 2, .OpenFiles = 2}, second);
  EXPECT_TRUE(second.calls.empty());
  RecordingCanvas first(240, 240);
  car.unit.SpecialDisplay({.Number = 1, .Pass = 1}, first);
  EXPECT_EQ(first.CallsOf("FillRect").size(), 1u) << "the panel does not clear the box again";
}

// The right wheel-rate panel (the left mirrors it) shows the bar's and the third
// spring's forces beside their rates, and under the tyre load what spring, bar and third
// spring put on the wheel: together that load. In roll the bar pushes the two sides apart
// with equal forces.
TEST_F(SolvedPanels, WheelRatePanelShowsWhatEachMemberPutsOnTheWheel) {
  tSolvedCar car("double_aarm_front.gem");
  AddUbarWithThirdSpring(car.g());
  ASSERT_FALSE(car.Solve(0.5, 2.0, 0)) << ::testing::PrintToString(car.ProblemLines());
  const tPositionMeasures& m = car.g().Measured;
  constexpr int kRight = 240 - 7 * 6 - 2, kLower = 160, kPitch = 13;  // "X,XXX.X"; the first file's rows
  for (const int side : {0, 1}) {
    SCOPED_TRACE(side == 0 ? "right" : "left");
    const tWheelLoadParts& load = m.WheelLoads[static_cast<std::size_t>(side)];
    RecordingCanvas box(240, 240);
    car.unit.SpecialDisplay({.Number = 6 + side, .Pass = 1}, box);
    EXPECT_THAT(TextsAt(box, kRight, 2 * kPitch + 2), ElementsAre(Fixed7x1(load.BarForce)));
    EXPECT_THAT(TextsAt(box, kRight, 3 * kPitch + 2), ElementsAre(Fixed7x1(load.ThirdForce)));
    EXPECT_THAT(TextsAt(box, kRight, kLower + 2 * kPitch + 2), ElementsAre(Fixed7x1(load.Spring)));
    EXPECT_THAT(TextsAt(box, kRight, kLower + 3 * kPitch + 2), ElementsAre(Fixed7x1(load.BarLoad)));
    EXPECT_THAT(TextsAt(box, kRight, kLower + 4 * kPitch + 2), ElementsAre(Fixed7x1(load.ThirdLoad)));
    EXPECT_NEAR(load.Spring + load.BarLoad + load.ThirdLoad,
                car.g().Results_Vector[static_cast<std::size_t>(kTireLoadRight + side)], 1e-9);
    EXPECT_GT(std::fabs(load.BarForce), 10.0);
    EXPECT_GT(std::fabs(load.ThirdForce), 1.0);
  }
  EXPECT_NEAR(m.WheelLoads[0].BarForce, -m.WheelLoads[1].BarForce, 1e-9);
}

// The swaybar-motion panel shows how far each blade turned; the bar's twist is the one
// blade's turn against the other's.
TEST_F(SolvedPanels, SwaybarMotionPanelShowsEachBladesTurn) {
  tSolvedCar car("double_aarm_front.gem");
  AddUbarWithThirdSpring(car.g());
  ASSERT_FALSE(car.Solve(0.5, 2.0, 0));
  const auto& sway = car.g().Measured.BarSway;
  RecordingCanvas box(240, 240);
  car.unit.SpecialDisplay({.Number = 9, .Pass = 1}, box);
  constexpr int kRow = 3 * 13 + 2;  // the first file's second row
  EXPECT_THAT(TextsAt(box, 2, kRow), ElementsAre(RealToTrimmedText10(sway[1])));
  EXPECT_THAT(TextsAt(box, 240 - 7 * 6 - 2, kRow), ElementsAre(RealToTrimmedText10(sway[0])));
  EXPECT_NEAR(sway[0] - sway[1], car.g().Results_Vector[kBarTwist], 1e-9);
  EXPECT_GT(sway[0] - sway[1], 1.0) << "the car rolls onto its right wheel";

  tSolvedCar plain("double_aarm_front.gem");
  ASSERT_FALSE(plain.Solve(0.5, 2.0, 0));
  EXPECT_EQ(SolvedValuesOfRecord(plain.g()).Right.SwayValue, -99.0) << "no bar, no sway";
}

// After the tyre-deflection solve the tyre-load panel shows each tyre's deflection, the
// one that carries the tyre's load on its stiffness.
TEST_F(SolvedPanels, TireLoadPanelShowsTheSolvedDeflections) {
  tSolvedCar car("double_aarm_front.gem");
  car.g().Tire_Deflection_Option = true;
  ProgramOptions.UseStaticLoad = true;
  car.Compute(18);
  const TSuspensionGeometryRecord& g = car.g();
  RecordingCanvas box(240, 240);
  car.unit.SpecialDisplay({.Number = 8, .Pass = 1}, box);
  constexpr int kRow = 240 - 5 * 15;  // the first file's deflection row
  EXPECT_THAT(TextsAt(box, 2, kRow), ElementsAre(Fixed7x3(g.Tire_Deflection_2)));
  EXPECT_THAT(TextsAt(box, 240 - 8 * 6 - 2, kRow), ElementsAre(Fixed7x3(g.Tire_Deflection_1)));
  EXPECT_NEAR(-g.Tire_Deflection_1 * g.Tire_Stiffness_Right, g.Results_Vector[kTireLoadRight], 1.0);
  EXPECT_NEAR(-g.Tire_Deflection_2 * g.Tire_Stiffness_Left, g.Results_Vector[kTireLoadLeft], 1.0);
  EXPECT_GT(std::fabs(g.Tire_Deflection_1), 0.1);
}

// Each steering axis in the kingpin panel is drawn about its own wheel: under its own
// caption, inside the box, and leaning inboard at the top as it does on the car seen
// from behind, however narrow or wide the car.
TEST_F(SolvedPanels, KingpinAxesStandUnderTheirCaptionsForAnyTrack) {
  constexpr int kBox = 240;
  for (const auto& [name, shift] : {std::pair{"narrow", -8.0}, {"test car", 0.0}, {"wide", 20.0}}) {
    SCOPED_TRACE(name);
    tSolvedCar car("double_aarm_front.gem");
    ShiftUprights(car.g(), shift);
    ASSERT_FALSE(car.Solve(0.5, 1.0, 0)) << ::testing::PrintToString(car.ProblemLines());
    EXPECT_NEAR(car.g().RightContactPoint.Y, 27.75 + shift, 0.5);
    RecordingCanvas box(kBox, kBox);
    car.unit.SpecialDisplay({.Number = 3, .Pass = 1}, box);
    EXPECT_TRUE(panel_testing::LinesWithin(box, 0));
    // The axes B-E, drawn wide, the right one first; B is the lower end.
    const std::vector<tLine> axes = LinesOfWidth(box, 3);
    ASSERT_EQ(axes.size(), 2u);
    const tLine& right = axes[0];
    const tLine& left = axes[1];
    EXPECT_GT(std::min(right.x1, right.x2), kBox / 2);
    EXPECT_LT(std::max(left.x1, left.x2), kBox / 2);
    EXPECT_LT(right.y2, right.y1);
    EXPECT_LT(right.x2, right.x1) << "the right axis leans to the car's middle";
    EXPECT_GT(left.x2, left.x1) << "the left axis leans to the car's middle";
  }
}

// The explanation's spring-and-bar loads are what spring and bar put on each wheel at
// the solved position, and its net roll keeps their moment: without a bar that is the
// whole tyre load, with a bar the tyre load less the third spring's part.
TEST_F(SolvedPanels, ExplanationTakesTheSpringAndBarLoadsOfTheSolvedPosition) {
  VehicleDynamics.LateralG = 1.0;
  VehicleDynamics.FrontSplit = 0.6;
  for (const bool bar : {false, true}) {
    SCOPED_TRACE(bar ? "with bar" : "springs only");
    tSolvedCar car("double_aarm_front.gem");
    if (bar) AddUbarWithThirdSpring(car.g());
    ASSERT_FALSE(car.Solve(0.5, 2.0, 0));
    const TSuspensionGeometryRecord& g = car.g();
    const auto& parts = g.Measured.WheelLoads;
    const tSolvedPositionValues solved = SolvedValuesOfRecord(g);
    const tLoadTransfer q = ComputeLoadTransfer({g, solved, g.Model->pValues.get()});
    EXPECT_NEAR(q.LoadRight, g.Results_Vector[kTireLoadRight] - parts[0].ThirdLoad, 1e-9);
    EXPECT_NEAR(q.LoadLeft, g.Results_Vector[kTireLoadLeft] - parts[1].ThirdLoad, 1e-9);
    EXPECT_GT(q.LoadRight, 50.0) << "the car rolls onto its right wheel";
    EXPECT_LT(q.LoadLeft, -50.0);
    EXPECT_EQ(ExplanationCaption(q, 11), "Spring Bar Loads " + RealToText10(q.LoadLeft) + " left " +
                                             RealToText10(q.LoadRight) + " right");
    // Both springs resist the roll, and the net roll moment keeps their part.
    EXPECT_GT(q.SpringMomentRight, 0.0);
    EXPECT_GT(q.SpringMomentLeft, 0.0);
    ASSERT_NE(q.NetRoll, -99.0);
    EXPECT_NEAR(q.MomentRight + q.MomentLeft - q.NetRoll, q.SpringMomentRight + q.SpringMomentLeft, 1e-9);
  }
}

}  // namespace
