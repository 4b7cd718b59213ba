// The main paint box's picture of an opened and computed car, drawn as the window
// draws it: the solved A-arms are in it, and the load-transfer explanation reads the
// spring loads of the solved position.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "views/vehicle_dynamics_state.h"

using platform::RecordingCanvas;
using testing_support::MainWindowTest;
using testing_support::TestCar;
using ::testing::Contains;

namespace {

constexpr int kWidth = 800, kHeight = 500;
constexpr double kCentreZ = 10.0;

class SolvedVehicleDrawingTest : public MainWindowTest {
protected:
  // Opens the car, computes it rolled 2 degrees and looks at it from behind.
  void SetUp() override {
    MainWindowState.CurrentFileName = TestCar("double_aarm_front.gem");
    ASSERT_TRUE(LoadGeometryFile(false, hooks));
    MainWindowState.Compute.Roll = 2.0;
    GEOkeyboardCompute(hooks);
    ASSERT_EQ(g().Current_Roll, 2.0);
    auto& view = MainWindowState.View;
    view.Elevation = view.Rotation = view.Spin = 0.0;
    view.ViewXcenter = view.ViewYcenter = 0.0;
    view.ViewZcenter = kCentreZ;
    view.ViewScale = 1.0;  // 0.01 of the box width a length unit
  }

  TSuspensionGeometryRecord& g() { return MainWindowState.GeoFile(1).Geometry(); }

  static platform::CanvasPoint Pixel(const tGeoPoint& p) {
    const double f = kWidth * 0.01;
    return {kWidth / 2 + static_cast<int>(std::nearbyint(f * p.Y)),
            kHeight / 2 - static_cast<int>(std::nearbyint(f * (p.Z - kCentreZ)))};
  }
  // A line between the pixels of two solved points, drawn either way.
  bool HasLine(const RecordingCanvas& canvas, int a, int b) {
    const auto prefix = [](platform::CanvasPoint p, platform::CanvasPoint q) {
      return "LineTo " + std::to_string(p.x) + "," + std::to_string(p.y) + "-" + std::to_string(q.x) + "," +
             std::to_string(q.y) + " ";
    };
    const platform::CanvasPoint pa = Pixel(g().CurrentPoints[a]), pb = Pixel(g().CurrentPoints[b]);
    return std::any_of(canvas.calls.begin(), canvas.calls.end(), [&](const std::string& call) {
      return call.rfind(prefix(pa, pb), 0) == 0 || call.rfind(prefix(pb, pa), 0) == 0;
    });
  }

  tMainWindowHooks hooks;
};

TEST_F(SolvedVehicleDrawingTest, BothAArmsOfTheSolvedCarAreDrawn) {
  RecordingCanvas canvas(kWidth, kHeight);
  DrawMainPicture(canvas);
  // Lower arm A-B and C-B, upper arm D-E and F-E, on both sides.
  for (const auto& [a, b] : {std::pair{1, 2}, {3, 2}, {4, 5}, {6, 5}, {101, 102}, {103, 102}, {104, 105}, {106, 105}})
    EXPECT_TRUE(HasLine(canvas, a, b)) << a << "-" << b;
}

TEST_F(SolvedVehicleDrawingTest, ExplanationShowsTheSpringLoadsOfTheSolvedPosition) {
  VehicleDynamics.ExplanationFlag = 1;
  VehicleDynamics.ExplanationStep = 11;
  RecordingCanvas canvas(kWidth, kHeight);
  DrawMainPicture(canvas);
  // The car has springs and no bar: they put the whole tyre loads on the wheels.
  const double right = g().Results_Vector[21], left = g().Results_Vector[22];
  EXPECT_GT(std::fabs(right), 50.0);
  EXPECT_THAT(canvas.Texts(),
              Contains("Spring Bar Loads " + RealToText10(left) + " left " + RealToText10(right) + " right"));
}

// The contrast of a colour with white as the accessibility guidelines measure it.
double ContrastWithWhite(const platform::Color& colour) {
  const auto linear = [](std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double luminance = 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
  return 1.05 / (luminance + 0.05);
}

// Each of the five files' stand-in sketches is drawn in a colour of its own that reads
// on the white box (graphics need 3 to 1).
TEST_F(SolvedVehicleDrawingTest, EveryFilesSketchColourReadsOnWhite) {
  std::set<std::int32_t> colours;
  for (int n = 1; n <= 5; ++n) {
    const std::int32_t number = StandInSketchColour(n);
    colours.insert(number);
    const platform::Color colour = ColorOfNumber(number);
    EXPECT_GE(ContrastWithWhite(colour), 3.0) << "file " << n;
    RecordingCanvas canvas(kWidth, kHeight);
    MainWindowState.GeoFile(1).Show3dsuspension({.ViewMode = n, .Switch = true, .FirstSwitch = true, .SecondSwitch = true, .Width = kWidth, .Height = kHeight},
                                               MainViewValues(), canvas);
    const std::vector<std::string> lines = canvas.CallsOf("LineTo");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find("pen=" + platform::ToString(colour)) != std::string::npos;
    })) << "file " << n;
  }
  EXPECT_EQ(colours.size(), 5u);
}

}  // namespace
