#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "dataanalysis/track_map.h"
#include "dataanalysis/track_map_install.h"
#include "mainwindow/state/open_map.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/dataanalysis/track_map_fixture.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::RecordingCanvas;
using platform::ScopedScriptedMessages;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

bool Drew(const RecordingCanvas& canvas, const std::string& call) {
  return std::ranges::any_of(canvas.calls, [&](const std::string& c) { return c.starts_with(call); });
}

// The test circuit spans 0 to 200 in X and Y. In a 400 x 300 window it fills the height
// with 10 % margins: 1.25 pixels a unit, the window -20 to 220 both ways, centred 50
// pixels in from the left. Point 1 (100, 0) lies at pixel (200, 275), point 4 (100, 200)
// at (200, 25), points 0 and 6 (0, 0) at (75, 275), point 5 (0, 100) at (75, 150).
class TrackMapDisplay : public testing::Test {
 protected:
  void SetUp() override {
    ScopedScriptedMessages script({Answer::Yes});
    WriteWholeFile(folder.File("circuit.map"), map_fixture::MapText(7));
    map.Init(1);
    ASSERT_TRUE(map.ReadMapFile(folder.File("circuit.map")));
  }
  void TearDown() override { map.Done(); }

  void Display(RecordingCanvas& canvas) {
    tMapDisplayRequest request;
    request.Map = {0, 0, 400, 300};
    request.SubMap = {400, 0, 600, 200};
    map.DisplayMap(canvas, request);
  }

  TempFolder folder;
  TDrawMap map;
};

}  // namespace

TEST_F(TrackMapDisplay, TrackIsScaledIntoTheWindowAndColouredByAccelerations) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(400, 300);
  Display(canvas);
  EXPECT_DOUBLE_EQ(map.MapScale, 1.25);
  // Braking in a straight line (point 0), accelerating through a corner (point 1),
  // braking through a corner (point 4); the whole track highlighted 3 pixels wide.
  EXPECT_TRUE(Drew(canvas, "LineTo 75,275-200,275 pen=255,0,0/3/Solid"));
  EXPECT_TRUE(Drew(canvas, "LineTo 200,275-325,212 pen=0,128,0/3/Solid"));
  EXPECT_TRUE(Drew(canvas, "LineTo 200,25-75,150 pen=128,0,0/3/Solid"));
  // The start flag's staff points to the right of travel (down the screen for a start along +X).
  EXPECT_TRUE(Drew(canvas, "LineTo 75,275-75,300 pen=0,0,0/1/Solid"));
  EXPECT_TRUE(script->Texts().empty());
}

TEST_F(TrackMapDisplay, CursorSitsAtThePointsScaledPlaceAndPickingThatPlaceGivesThePoint) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(400, 300), sub(200, 200);
  Display(canvas);
  canvas.calls.clear();
  map.ShowMapPoint(canvas, &sub, 1, true);
  EXPECT_TRUE(map.MapCursorShown);
  EXPECT_TRUE(Drew(canvas, "LineTo 194,269-206,281 pen=128,0,128/3"));
  EXPECT_TRUE(Drew(canvas, "LineTo 206,269-194,281 pen=128,0,128/3"));

  const struct {
    int x, y;
    std::int32_t point;
  } picks[] = {{200, 275, 1}, {203, 279, 1}, {200, 25, 4}, {76, 151, 5}, {75, 275, 0}};  // 0 and 6 tie: the earlier
  for (const auto& pick : picks) {
    std::int32_t point = -1;
    double distance = -1;
    ASSERT_TRUE(map.GetNearestMapPoint(pick.x, pick.y, point, distance));
    EXPECT_EQ(point, pick.point) << pick.x << "," << pick.y;
    EXPECT_EQ(distance, map_fixture::Points()[static_cast<std::size_t>(pick.point)].Distance);
  }
}

TEST_F(TrackMapDisplay, SubMapFollowsTheCursorAndPicksOnlyWhatItShows) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(400, 300), sub(200, 200);
  Display(canvas);
  std::int32_t point = -1;
  double distance = 0;
  EXPECT_FALSE(map.GetNearestMapPoint(500, 100, point, distance));  // nothing drawn in the sub-map yet

  map.ShowMapPoint(canvas, &sub, 3, true);
  // Five times the map's scale: the neighbours lie outside, so only point 3 is shown, in the middle.
  EXPECT_TRUE(Drew(sub, "Rectangle 0,0,200,200"));
  EXPECT_TRUE(Drew(sub, "LineTo 94,94-106,106 pen=128,0,128/3"));
  EXPECT_EQ(map.SubFirst, 2);
  EXPECT_EQ(map.SubLast, 4);
  ASSERT_TRUE(map.GetNearestMapPoint(520, 90, point, distance));
  EXPECT_EQ(point, 3);

  // The same point again leaves the sub-map as it is.
  sub.calls.clear();
  map.ShowMapPoint(canvas, &sub, 3, true);
  EXPECT_FALSE(Drew(sub, "Rectangle"));
}

TEST_F(TrackMapDisplay, CursorAtADistanceFindsItsPointAndADistanceBeyondTheLapShowsTheLast) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(400, 300);
  Display(canvas);
  canvas.calls.clear();
  map.ShowMapDistance(canvas, nullptr, 100.0, true);
  EXPECT_TRUE(Drew(canvas, "LineTo 194,269-206,281"));  // point 1
  canvas.calls.clear();
  map.ShowMapDistance(canvas, nullptr, 5000.0, true);
  EXPECT_TRUE(Drew(canvas, "LineTo 69,269-81,281"));  // point 6, back at the start
  EXPECT_TRUE(script->Texts().empty());
}

TEST_F(TrackMapDisplay, RangeIsWhereTheTrackEntersARectangleAndLeavesIt) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(400, 300);
  Display(canvas);
  double start = -1, end = -1;
  ASSERT_TRUE(map.GetMapRange(210, 285, 190, 265, start, end));  // around point 1, corners in any order
  EXPECT_EQ(start, 100.0);
  EXPECT_EQ(end, 211.8);
  start = end = -1;
  EXPECT_FALSE(map.GetMapRange(0, 0, 400, 300, start, end));  // the track never leaves the window
  EXPECT_EQ(start, -1);
}

// The file with the given pairs of " X Y" values of line A replaced.
std::string WithPositions(std::string text, const std::vector<std::pair<std::string, std::string>>& replaced) {
  for (const auto& [from, to] : replaced) text.replace(text.find(from), from.size(), to);
  return text;
}

TEST_F(TrackMapDisplay, ADegenerateMapDrawsInsideItsBoxWithoutAMessage) {
  struct tCase {
    const char* what;
    std::string text;
  };
  const tCase cases[] = {
      {"one point", map_fixture::MapText(2, 1)},
      {"a straight line along Y", WithPositions(map_fixture::MapText(4), {{" 100.000000 0.000000", " 0.000000 0.000000"},
                                                                         {" 200.000000 50.000000", " 0.000000 50.000000"},
                                                                         {" 200.000000 150.000000", " 0.000000 150.000000"},
                                                                         {" 100.000000 200.000000", " 0.000000 200.000000"}})},
      {"a straight line along X", WithPositions(map_fixture::MapText(4), {{" 200.000000 50.000000", " 200.000000 0.000000"},
                                                                         {" 200.000000 150.000000", " 200.000000 0.000000"},
                                                                         {" 100.000000 200.000000", " 100.000000 0.000000"},
                                                                         {" 0.000000 100.000000", " 0.000000 0.000000"}})},
  };
  for (const tCase& c : cases) {
    ScopedScriptedMessages script({Answer::Yes});
    WriteWholeFile(folder.File("line.map"), c.text);
    TDrawMap line;
    line.Init(1);
    ASSERT_TRUE(line.ReadMapFile(folder.File("line.map"))) << c.what;
    script->log.clear();
    for (const auto& [width, height] : {std::pair{400, 300}, std::pair{300, 400}}) {
      RecordingCanvas canvas(width, height);
      tMapDisplayRequest request;
      request.Map = {0, 0, width, height};
      line.DisplayMap(canvas, request);
      line.DisplayMap(canvas, request);  // a second paint says nothing either
      int lines = 0;
      for (const std::string& call : canvas.calls) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (std::sscanf(call.c_str(), "LineTo %d,%d-%d,%d", &x1, &y1, &x2, &y2) != 4) continue;
        ++lines;
        for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
          EXPECT_TRUE(x >= 0 && x <= width && y >= 0 && y <= height) << c.what << ": " << call;
        }
      }
      EXPECT_GT(lines, 4) << c.what;  // the frame and the track
      // Every point sits inside the box, the track's spot or line in its middle.
      for (std::int32_t p = 0; p <= line.GetNumberPoints(); ++p) {
        double x = 0, y = 0;
        ASSERT_TRUE(line.GetMapXY(p, x, y));
        const platform::CanvasPoint pixel = line.MapPixel(x, y);
        EXPECT_TRUE(pixel.x > 0 && pixel.x < width && pixel.y > 0 && pixel.y < height) << c.what << " point " << p;
      }
    }
    EXPECT_TRUE(script->Texts().empty()) << c.what << ": " << script->Texts().front();
    line.Done();
  }
}

TEST(TrackMapOpener, MainWindowOpensDrawsAndPicksTheMapThroughItsInterface) {
  ScopedScriptedMessages script({Answer::Yes});
  TempFolder folder;
  WriteWholeFile(folder.File("circuit.map"), map_fixture::MapText(7));
  WriteWholeFile(folder.File("bad.map"), map_fixture::MapText(2, 9));
  const tMapOpener previous = InstallMapOpener({});
  InstallTrackMaps();
  ASSERT_TRUE(MapOpenerInstalled());

  EXPECT_EQ(OpenMapFile(folder.File("bad.map")), nullptr);
  std::unique_ptr<tMainWindowMap> map = OpenMapFile(folder.File("circuit.map"));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetNumberPoints(), 6);
  tMapVehicleState state;
  ASSERT_TRUE(map->GetVehicleState(3, 0, state));
  EXPECT_EQ(state.LongG, -0.1);
  EXPECT_EQ(state.LateralG, -0.2);
  EXPECT_EQ(state.VerticalG, 1.0);
  EXPECT_EQ(state.Speed, 95.0);
  EXPECT_EQ(state.Steering, 0.0);
  tMapTravel travel;
  ASSERT_TRUE(map->GetSuspensionTravel(4, travel));
  EXPECT_EQ(travel.RR, 1.25);

  RecordingCanvas canvas(400, 300);
  map->DisplayMap(canvas, 400, 300);
  map->ShowMapPoint(canvas, 1);
  EXPECT_TRUE(Drew(canvas, "LineTo 194,269-206,281"));
  // On a copy of the track's picture (the map box keeps one) the cross at another point
  // is all that is drawn: the track is not drawn again.
  canvas.calls.clear();
  map->ShowMapPoint(canvas, 4);
  EXPECT_FALSE(Drew(canvas, "FillRect 0,0,400,300"));
  EXPECT_TRUE(Drew(canvas, "LineTo 194,19-206,31"));
  EXPECT_LE(canvas.calls.size(), 8u);
  EXPECT_EQ(map->PickMapPoint(201, 26), 4);

  // A copy keeps its points when the original goes.
  std::unique_ptr<tMainWindowMap> copy = map->Copy();
  map.reset();
  double x = 0, y = 0;
  ASSERT_TRUE(copy->GetMapXY(4, x, y));
  EXPECT_EQ((std::array{x, y}), (std::array{100.0, 200.0}));
  InstallMapOpener(previous);
}
