// The picture of a solved file: the wire views put the solved parts where the view maps
// their points, several files overlay one canvas with their names stacked, and a file
// that has not computed a motion shows its design parts in turn colours.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/color_of_number.h"
#include "core/view_plots.h"
#include "geometry/display_options.h"
#include "platform/recording_canvas.h"
#include "tests/suspension/solver_fixture.h"
#include "views/sketch_settings.h"
#include "views/solved_vehicle_display.h"

using platform::RecordingCanvas;
using solver_testing::tSolvedCar;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr int kWidth = 800, kHeight = 500;
constexpr double kViewScale = 0.01;  // 8 pixels per inch across the 800-pixel box
constexpr double kCentreZ = 10.0;

class SolvedVehicleDisplay : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(car.Solve(1.0, 2.0, 0));
    g().Prepared_Compute_Case = 1;  // as the keyboard position leaves it
    // The main window's rear view: the view values it hands every file.
    auto& v = car.g().View3D_Values;
    v[1] = v[2] = v[3] = 0.0;
    v[4] = v[5] = 0.0, v[6] = kCentreZ;
    v[7] = kViewScale;
    DisplayOptions.GeoDisplayOptions.Data[0].Color = 1;
    DisplayOptions.GeoDisplayOptions.Data[1].Color = 4;
  }

  TSuspensionGeometryRecord& g() { return car.g(); }

  // The canvas pixel of a point in the rear view of layout 13 (box 1 the whole canvas).
  static platform::CanvasPoint Pixel(const tGeoPoint& p) {
    const double f = kWidth * kViewScale;
    return {kWidth / 2 + static_cast<int>(std::nearbyint(f * p.Y)),
            kHeight / 2 - static_cast<int>(std::nearbyint(f * (p.Z - kCentreZ)))};
  }
  static std::string LinePrefix(platform::CanvasPoint a, platform::CanvasPoint b) {
    return "LineTo " + std::to_string(a.x) + "," + std::to_string(a.y) + "-" + std::to_string(b.x) + "," +
           std::to_string(b.y) + " ";
  }
  // A line between the pixels of two points, drawn either way.
  static bool HasLine(const RecordingCanvas& canvas, const tGeoPoint& a, const tGeoPoint& b) {
    const std::string ab = LinePrefix(Pixel(a), Pixel(b)), ba = LinePrefix(Pixel(b), Pixel(a));
    return std::any_of(canvas.calls.begin(), canvas.calls.end(), [&](const std::string& call) {
      return call.rfind(ab, 0) == 0 || call.rfind(ba, 0) == 0;
    });
  }

  void Draw(RecordingCanvas& canvas, int file, bool primary) {
    Show3dGeometry(g(), {true, true, file, primary, kWidth, kHeight, &canvas});
  }

  tSolvedCar car{"double_aarm_front.gem"};
};

// Both A-arms of both sides are drawn where the rolled car has them, not at design.
TEST_F(SolvedVehicleDisplay, WireViewsDrawTheSolvedArms) {
  RecordingCanvas canvas(kWidth, kHeight);
  Draw(canvas, 1, true);
  const auto& now = g().CurrentPoints;
  for (const auto& [a, b] : {std::pair{1, 2}, {3, 2}, {4, 5}, {6, 5}, {101, 102}, {103, 102}, {104, 105}, {106, 105}})
    EXPECT_TRUE(HasLine(canvas, now[a], now[b])) << a << "-" << b;
  EXPECT_FALSE(HasLine(canvas, g().Points[1], g().Points[2])) << "the design place of the arm";
}

// The first file clears the canvas; a second one is drawn over it, its name label one
// row below the first's, and only the first draws the sketch.
TEST_F(SolvedVehicleDisplay, LaterFilesDrawOverTheFirstWithTheirNamesStacked) {
  SketchSettings.Mode = 1;
  SketchSettings.Ground = {1, 3};
  g().Suspension_File_Name = "/cars/front.gem";
  RecordingCanvas canvas(kWidth, kHeight);
  Draw(canvas, 1, true);
  const std::size_t first = canvas.calls.size();
  Draw(canvas, 2, false);
  int clears = 0;
  for (const std::string& call : canvas.CallsOf("FillRect")) clears += call.rfind("FillRect 0,0,800,500 ", 0) == 0;
  EXPECT_EQ(clears, 1);
  const int h = canvas.TextHeight("X") + 2;
  const int x = kWidth - 8 - canvas.TextWidth("/cars/front.gem");
  EXPECT_THAT(canvas.calls, Contains(HasSubstr("TextOut " + std::to_string(x) + ",2 '/cars/front.gem'")));
  // The later file's label stands below the first one's yellow, which ends h + 4 down.
  EXPECT_THAT(canvas.calls, Contains(HasSubstr("TextOut " + std::to_string(x) + "," + std::to_string(h + 4 + 2) +
                                               " '/cars/front.gem'")));
  // The ground line of the sketch (three quarters of the 55.5 track) is the first file's only.
  const tGeoPoint groundLeft{0, -0.75 * 55.5, 0}, groundRight{0, 0.75 * 55.5, 0};
  RecordingCanvas second(kWidth, kHeight);
  second.calls.assign(canvas.calls.begin() + static_cast<std::ptrdiff_t>(first), canvas.calls.end());
  EXPECT_TRUE(HasLine(canvas, groundLeft, groundRight));
  EXPECT_FALSE(HasLine(second, groundLeft, groundRight));

  // Without folders and extension when the main window asks for names only.
  RecordingCanvas named(kWidth, kHeight);
  Show3dGeometry(g(), {true, true, 1, true, kWidth, kHeight, &named}, {15, true});
  EXPECT_THAT(named.Texts(), Contains("front"));
  EXPECT_THAT(named.Texts(), Not(Contains("/cars/front.gem")));
}

// Before a motion is computed the design parts are drawn one by one in colours 1 to 15
// on a white box, whatever background the views have.
TEST_F(SolvedVehicleDisplay, BeforeAMotionTheDesignPartsShowInTurnColours) {
  g().Prepared_Compute_Case = 0;
  DisplayOptions.GeoDisplayOptions.Back = 14;
  DisplayOptions.GeoDisplayOptions.pByFile = true;
  RecordingCanvas canvas(kWidth, kHeight);
  Draw(canvas, 1, true);
  ASSERT_FALSE(canvas.calls.empty());
  EXPECT_EQ(canvas.calls.front(), "FillRect 0,0,800,500 brush=255,255,255");
  EXPECT_TRUE(HasLine(canvas, g().Points[2], g().Points[5])) << "the upright's steering axis at design";
  std::set<std::string> pens;
  for (const std::string& call : canvas.CallsOf("LineTo")) pens.insert(call.substr(call.find("pen=")));
  EXPECT_GE(pens.size(), 5u);
  EXPECT_THAT(canvas.Texts(), Not(Contains(HasSubstr("Ride")))) << "no values of a solved position";
}

}  // namespace

namespace {

// The lines of a solved rear axle seen from behind: its sketch (the lateral-location row
// in a colour of its own) and its wire views, at ride 1 and roll 2. A Watt's linkage
// leaves the Panhard rod's points unset: nothing of a rod may be drawn from them.
struct tLateralLocation {
  const char* file;
  bool panhardRod;
};

TEST(SolvedAxleDisplay, ALateralRodIsDrawnOnlyWhereTheCarHasOne) {
  constexpr platform::Color kRodColour{255, 0, 255};  // colour number 13, used by nothing else here
  for (const tLateralLocation& c : {tLateralLocation{"four_link_panhard_rear.gem", true}, {"watts_link_rear.gem", false}}) {
    SCOPED_TRACE(c.file);
    tSolvedCar car{c.file};
    ASSERT_FALSE(car.Solve(1.0, 2.0, 0));
    car.g().Prepared_Compute_Case = 1;
    auto& v = car.g().View3D_Values;
    v[1] = v[2] = v[3] = v[4] = v[5] = 0.0;
    v[6] = kCentreZ, v[7] = kViewScale;
    SketchSettings.Reset();
    SketchSettings.Mode = 1;
    // The links row stays off: it draws a Watt's linkage in the lateral-location colour.
    for (tSketchItem* item : {&SketchSettings.Ground, &SketchSettings.RearAxle}) *item = {1, 1};
    SketchSettings.Panhard = {1, 13};
    RecordingCanvas canvas(kWidth, kHeight);
    Show3dGeometry(car.g(), {true, true, 1, true, kWidth, kHeight, &canvas});
    SketchSettings.Reset();

    const std::vector<std::string> lines = canvas.CallsOf("LineTo");
    ASSERT_GT(lines.size(), 20u);
    const bool rodColour = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find("pen=" + platform::ToString(kRodColour)) != std::string::npos;
    });
    EXPECT_EQ(rodColour, c.panhardRod);
    // Nothing starts or ends at the ground centre, where unset points would put a rod.
    const platform::CanvasPoint centre{kWidth / 2, kHeight / 2 + static_cast<int>(kWidth * kViewScale * kCentreZ)};
    for (const std::string& line : lines) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      ASSERT_EQ(std::sscanf(line.c_str(), "LineTo %d,%d-%d,%d", &x1, &y1, &x2, &y2), 4) << line;
      for (const auto& [x, y] : {std::pair{x1, y1}, {x2, y2}})
        EXPECT_FALSE(std::abs(x - centre.x) <= 4 && std::abs(y - centre.y) <= 4) << line;
    }
  }
}

}  // namespace
