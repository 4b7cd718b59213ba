// The fixture report: one page of a wheel's fixture drawn within the area it is given,
// the fixture coordinates in its header band, each place holding one value (the current
// set's, N/A where it has none), and the shadow suspension only on request.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "fixture_test_car.h"
#include "geometry/display_options.h"
#include "jigs/fixture_run.h"
#include "platform/scripted_messages.h"

using namespace jig_tests;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

TSuspensionGeometryRecord MetricCar() {
  TSuspensionGeometryRecord r = FixtureCar();
  constexpr double mm = 25.4000508;
  for (tGeoPoint& p : r.Points) p = {p.X * mm, p.Y * mm, p.Z * mm};
  for (double* v : {&r.Track_Loaded, &r.Track_Unload, &r.Tire_Diameter_Loaded, &r.Tire_Diameter_Unload,
                    &r.Rim_Width_Loaded, &r.Rim_Width_Unload, &r.Wheel_Offset_Loaded, &r.Wheel_Offset_Unload,
                    &r.Wheel_Spacer_Loaded, &r.Wheel_Spacer_Unload})
    *v *= mm;
  CopyWheelValuesToFixture(r);
  r.Metric_Units = true;
  return r;
}

// Every pixel a recorded call touches, as (x, y) pairs; texts by their top-left corner.
std::vector<std::pair<int, int>> TouchedPixels(const platform::RecordingCanvas& canvas) {
  std::vector<std::pair<int, int>> pixels;
  for (const std::string& call : canvas.calls) {
    int a = 0, b = 0, c = 0, d = 0;
    if (std::sscanf(call.c_str(), "LineTo %d,%d-%d,%d", &a, &b, &c, &d) == 4 ||
        std::sscanf(call.c_str(), "FillRect %d,%d,%d,%d", &a, &b, &c, &d) == 4 ||
        std::sscanf(call.c_str(), "Ellipse %d,%d,%d,%d", &a, &b, &c, &d) == 4) {
      pixels.emplace_back(a, b);
      pixels.emplace_back(c, d);
    } else if (std::sscanf(call.c_str(), "TextOut %d,%d", &a, &b) == 2) {
      pixels.emplace_back(a, b);
    }
  }
  return pixels;
}

int LinesIn(const platform::RecordingCanvas& canvas, const platform::Color& colour, int width) {
  const std::string pen = " pen=" + platform::ToString(colour) + "/" + std::to_string(width) + "/";
  int count = 0;
  for (const std::string& call : canvas.CallsOf("LineTo")) count += call.find(pen) != std::string::npos;
  return count;
}

}  // namespace

TEST(FixtureReport, TheReportStaysWithinItsArea) {
  platform::ScopedScriptedMessages messages;
  const struct {
    const char* name;
    bool metric;
    int sideX, width, height;
  } cases[] = {{"right, landscape", false, 1, 800, 600},
               {"left, narrow layout", false, 2, 800, 600},
               {"metric, portrait page", true, 0, 600, 900},
               {"small box", false, 1, 400, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSuspensionGeometryRecord r = c.metric ? MetricCar() : FixtureCar();
    platform::RecordingCanvas canvas(c.width, c.height);
    tFixtureSettings settings;
    settings.ShowShadowSuspension = true;
    double caster = 0.0;
    Edit_Fixture_Data(r, c.sideX, true, settings, caster, false, true, c.height, c.width, canvas,
                      "UpdateFixtureDisplay");
    const auto pixels = TouchedPixels(canvas);
    ASSERT_GT(pixels.size(), 500u);
    for (const auto& [x, y] : pixels) {
      EXPECT_TRUE(x >= 0 && x < c.width && y >= 0 && y < c.height) << x << "," << y;
      if (!(x >= 0 && x < c.width && y >= 0 && y < c.height)) break;
    }
    EXPECT_DOUBLE_EQ(caster, FixtureRun.FixtureCasterAngle);
  }
  EXPECT_TRUE(messages->log.empty());
}

TEST(FixtureReport, TheHeaderNamesTheSideAndListsTheFixtureCoordinates) {
  platform::ScopedScriptedMessages messages;
  for (int sideX : {1, 2}) {
    TSuspensionGeometryRecord r = FixtureCar();
    tRunner run;
    run(r, sideX, {}, false, true, true);
    const auto texts = run.canvas.Texts();
    EXPECT_THAT(texts, Contains((sideX == 2 ? "Left Side:   " : "Right Side:  ") + r.Description));
    EXPECT_THAT(texts, Contains(FixedPointText(r.FIXcoords[sideX][1].Z, 8, 3) + "  E Upper Ball Joint"));
    EXPECT_THAT(texts, Contains(FixedPointText(r.FIXcoords[sideX][4].Y, 8, 3)));
    EXPECT_THAT(texts, Contains("Toe " + FixedPointText(0.0, 8, 3)));
    // The contact point of the wheel model lies on the ground at half the track.
    EXPECT_THAT(texts, Contains("Ground" + FixedPointText(0.0, 8, 3)));
    // Under the side view the rear of a right wheel is on the left, of a left wheel the front.
    const std::string nearLabel = sideX == 2 ? "'Front'" : "'Rear'";
    const int x = (run.canvas.Width() - 1) / 2 + 10;
    int count = 0;
    for (const std::string& call : run.canvas.CallsOf("TextOut"))
      count += call.starts_with("TextOut " + std::to_string(x) + ",") && call.find(nearLabel) != std::string::npos;
    EXPECT_EQ(count, 1);
  }
  EXPECT_TRUE(messages->log.empty());
}

TEST(FixtureReport, TheShadowSuspensionIsDrawnOnlyWhenAsked) {
  platform::ScopedScriptedMessages messages;
  const platform::Color shadow = ColorOfNumber(12);
  const platform::Color upper = ColorOfNumber(DisplayOptions.GeoDisplayOptions.SketchColor_UppAarm);
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    TSuspensionGeometryRecord r = FixtureCar();
    tRunner build;
    build(r, 1);
    tFixtureSettings settings;
    settings.ShowShadowSuspension = shown;
    tRunner run;
    run(r, 1, settings, false, false, true);
    EXPECT_GT(LinesIn(run.canvas, upper, 3), 0);
    // Eight suspension lines in three views, and the shadow kingpin's two ground lines.
    EXPECT_EQ(LinesIn(run.canvas, shadow, 1), shown ? 8 * 3 + 2 : 0);
  }
}

TEST(FixtureReport, EachPlaceShowsOneValueTheCurrentSetsAndNAWhereTheSetHasNone) {
  platform::ScopedScriptedMessages messages;
  const auto kingpinTexts = [](const platform::RecordingCanvas& canvas) {
    std::vector<std::string> found;
    for (const std::string& text : canvas.Texts())
      for (const char* label : {"AxisX,Y ", "Kingpin Axis  ", "Kingpin Offset", "Spindle Axis  ", "Caster Trail"})
        if (text.starts_with(label)) found.push_back(text);
    return found;
  };
  // A page printed from a file whose fixture was never stored: the shadow set is empty, its
  // ball joints level at the origin. The page shows the current set's axis, once.
  TSuspensionGeometryRecord r = FixtureCar();
  tRunner print;
  print(r, 1, {}, false, false, true);
  std::set<std::pair<int, int>> places;
  for (const std::string& call : print.canvas.CallsOf("TextOut")) {
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(call.c_str(), "TextOut %d,%d", &x, &y), 2);
    EXPECT_TRUE(places.insert({x, y}).second) << "two texts at " << call;
  }
  const auto shown = kingpinTexts(print.canvas);
  ASSERT_EQ(shown.size(), 5u);
  for (const std::string& text : shown) {
    EXPECT_EQ(text.find("N/A"), std::string::npos) << text;
    EXPECT_EQ(text.find("-99.000"), std::string::npos) << text;
  }
  // The values a page shows once its fixture is built and stored, shadow and current alike.
  TSuspensionGeometryRecord built = FixtureCar();
  tRunner build;
  build(built, 1, {}, false, true, true);
  EXPECT_EQ(kingpinTexts(build.canvas), shown);

  // Ball joints level with each other give no axis: its values are N/A, the others stand.
  TSuspensionGeometryRecord level = FixtureCar();
  for (int n : {2, 5}) level.Points[n].Z = level.Points[LeftTwin(n)].Z = 10.0;
  tRunner levelRun;
  levelRun(level, 1, {}, false, true, true);
  const auto levelShown = kingpinTexts(levelRun.canvas);
  ASSERT_EQ(levelShown.size(), 5u);
  for (const std::string& text : levelShown) EXPECT_NE(text.find("N/A"), std::string::npos) << text;
  EXPECT_THAT(levelShown, Contains(HasSubstr("AxisX,Y      N/A     N/A")));
  EXPECT_THAT(levelRun.canvas.Texts(), Contains(HasSubstr("Lower A-Arm")));
}
