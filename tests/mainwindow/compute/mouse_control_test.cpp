// The mouse control panel: a drag or a scroll bar sets ride and roll by the field's
// scale and computes once per new position; limits hold the position inside the
// current file's sweep ranges; outside the keyboard mode nothing moves.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/mouse_control.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

// The field as designed: 153 by 105 pixels, centre (76, 52).
constexpr int kWidth = 153, kHeight = 105, kCx = 76, kCy = 52;

class MouseControlTest : public ::testing::Test {
protected:
  void SetUp() override {
    InstallSolver();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    ASSERT_TRUE(LoadGeometryFile(false, hooks));
    messages->log.clear();
    st.Compute.CurrentCompute = 1;
    st.MouseControlOn = true;
    st.EditsLive = true;
    DrawField();
  }
  std::optional<tMouseBarPositions> DrawField() {
    platform::RecordingCanvas canvas(kWidth, kHeight);
    const auto bars = DrawMouseField(canvas);
    drawn = canvas.calls;
    return bars;
  }
  // A drag from the centre through the given field points.
  void Drag(std::initializer_list<std::pair<int, int>> points) {
    MouseFieldDown(true);
    for (const auto& [x, y] : points) MouseFieldMove(x, y, true, hooks);
    const auto& last = *(points.end() - 1);
    MouseFieldUp(last.first, last.second, true, hooks);
  }
  TSuspensionGeometryRecord& Record() { return st.GeoFile(1).Geometry(); }

  platform::ScopedScriptedMessages messages;
  tMainWindowHooks hooks;
  tMainWindowState& st = MainWindowState;
  std::vector<std::string> drawn;
};

TEST_F(MouseControlTest, DraggingSetsRideAndRollByTheFieldScaleAndComputesOncePerNewPoint) {
  struct tCase {
    bool metric;
    int x, y;
    double ride, roll;
  } const cases[] = {
      {false, kCx + 25, kCy - 50, 2.0, 1.0},   // 25 pixels a degree of roll and an inch of ride
      {false, kCx - 10, kCy + 5, -0.2, -0.4},  // left and down are negative
      {true, kCx + 25, kCy - 1, 1.0, 1.0},     // one pixel a millimetre of ride
  };
  for (const tCase& c : cases) {
    ProgramOptions.MetricSetting = c.metric;
    st.MouseLastX = st.MouseLastY = -1;
    const int before = st.ComputeCount;
    MouseFieldDown(true);
    EXPECT_TRUE(MouseFieldMove(c.x, c.y, true, hooks));
    EXPECT_EQ(st.ComputeCount, before + 1);
    EXPECT_DOUBLE_EQ(st.Compute.Ride, c.ride) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(st.Compute.Roll, c.roll) << c.x << "," << c.y;
    // The file was solved at that position.
    EXPECT_DOUBLE_EQ(Record().Current_Ride, c.ride);
    // The pixel last taken takes nothing, nor does releasing the button there.
    EXPECT_FALSE(MouseFieldMove(c.x, c.y, true, hooks));
    MouseFieldUp(c.x, c.y, true, hooks);
    EXPECT_EQ(st.ComputeCount, before + 1);
    EXPECT_FALSE(st.MouseButtonDown);
    // Without a button held, moving takes nothing.
    EXPECT_FALSE(MouseFieldMove(kCx, kCy, true, hooks));
  }
  EXPECT_TRUE(messages->log.empty()) << messages->Texts().front();
}

TEST_F(MouseControlTest, TheScrollBarsSetRideAndRollByTheirScale) {
  MouseRideBarChange(-100, true, hooks);
  EXPECT_DOUBLE_EQ(st.Compute.Ride, 4.0);
  MouseRollBarChange(50, true, hooks);
  EXPECT_DOUBLE_EQ(st.Compute.Roll, 2.0);
  EXPECT_DOUBLE_EQ(st.Compute.Ride, 4.0);
  ProgramOptions.MetricSetting = true;
  MouseRideBarChange(-3, true, hooks);
  EXPECT_DOUBLE_EQ(st.Compute.Ride, 3.0);
  // A hidden panel takes nothing.
  MouseRideBarChange(10, false, hooks);
  EXPECT_DOUBLE_EQ(st.Compute.Ride, 3.0);
}

TEST_F(MouseControlTest, LimitsHoldThePositionInsideTheSweepRangesEitherWayRound) {
  st.MouseUseLimits = true;
  st.nGeoFeature = 1;
  for (const bool downward : {false, true}) {
    Record().Ride_Start = downward ? 2.0 : -1.0;
    Record().Ride_Finish = downward ? -1.0 : 2.0;
    Record().Roll_Start = -3.0, Record().Roll_Finish = 3.0;
    st.Compute.Ride = st.Compute.Roll = 0.0;
    st.MouseLastX = st.MouseLastY = -1;
    const int before = st.ComputeCount;
    Drag({{kCx + 10, kCy - 100}});
    EXPECT_DOUBLE_EQ(st.Compute.Ride, 2.0);
    EXPECT_DOUBLE_EQ(st.Compute.Roll, 0.4);
    EXPECT_EQ(st.ComputeCount, before + 1);
    // Further out clamps to the same position: nothing is computed again.
    Drag({{kCx + 10, kCy - 102}, {kCx + 10, kCy - 120}});
    EXPECT_EQ(st.ComputeCount, before + 1);
  }
  // With no current file the limits do not apply.
  st.nGeoFeature = 0;
  Drag({{kCx, kCy - 100}});
  EXPECT_DOUBLE_EQ(st.Compute.Ride, 4.0);
}

TEST_F(MouseControlTest, OutsideTheKeyboardModeADragIsRefusedOnceAndMovesNothing) {
  st.Compute.CurrentCompute = 2;
  const int before = st.ComputeCount;
  Drag({{kCx + 5, kCy}, {kCx + 10, kCy}, {kCx + 15, kCy}});
  MouseRollBarChange(20, true, hooks);
  EXPECT_EQ(messages->Messages(), (std::vector<std::string>(2, "Mouse control only works with Keyboard control")));
  EXPECT_EQ(st.Compute.Roll, 0.0);
  EXPECT_EQ(st.ComputeCount, before);
}

TEST_F(MouseControlTest, TheFieldShowsTheCentreThePositionAndTheLimits) {
  ASSERT_EQ(st.MouseCentreX, kCx);
  ASSERT_EQ(st.MouseCentreY, kCy);
  const auto has = [&](const std::string& call) { return std::count(drawn.begin(), drawn.end(), call) > 0; };
  const auto ellipses = [&] {
    std::vector<std::string> found;
    for (const std::string& call : drawn)
      if (call.rfind("Ellipse", 0) == 0) found.push_back(call.substr(0, call.find(" pen")));
    return found;
  };
  st.Compute.Ride = 1.0;  // 25 pixels up
  st.Compute.Roll = -0.5;
  EXPECT_EQ(DrawField(), (tMouseBarPositions{-25, -12}));  // -12.5 goes to the even neighbour
  EXPECT_EQ(ellipses(), (std::vector<std::string>{"Ellipse 71,47,81,57", "Ellipse 59,22,69,32"}));
  // Outside the keyboard mode only the centre is marked, and the bars are left alone.
  st.Compute.CurrentCompute = 2;
  EXPECT_EQ(DrawField(), std::nullopt);
  EXPECT_EQ(ellipses().size(), 1u);
  // The sweep ranges in red when the limits are on.
  const auto limitCalls = [&] {
    return std::count_if(drawn.begin(), drawn.end(),
                         [](const std::string& call) { return call.find("pen=255,0,0") != std::string::npos; });
  };
  EXPECT_EQ(limitCalls(), 0);
  st.MouseUseLimits = true;
  st.nGeoFeature = 1;
  Record().Ride_Start = -1.0, Record().Ride_Finish = 2.0, Record().Roll_Start = -2.0, Record().Roll_Finish = 1.0;
  DrawField();
  EXPECT_EQ(limitCalls(), 1);
  EXPECT_TRUE(has("Rectangle 26,2,101,77 pen=255,0,0 brush=255,255,255"));
  // Off, nothing is drawn.
  st.MouseControlOn = false;
  EXPECT_EQ(DrawField(), std::nullopt);
  EXPECT_TRUE(drawn.empty());
}

}  // namespace
