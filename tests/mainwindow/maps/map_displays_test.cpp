// The map display beside the map: each Data/Maps choice draws its display of the current
// map point with the replay's corner settings; an unknown choice is said once, however
// often the box is painted; without a map nothing is drawn.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/program_options.h"
#include "mainwindow/maps/map_analysis_settings.h"
#include "mainwindow/maps/map_commands.h"
#include "mainwindow/maps/map_displays.h"
#include "mainwindow/maps/map_replay.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_state.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/fake_map.h"

using testing_support::RisingFrontTravels;
using testing_support::tFakeMap;

namespace {

// Drives the display code without a window: a test puts a fake map into the global state, picks a
// display and paints, then reads what the fake map recorded in drawings and what was said in
// messages. The canvas serves as a target of known size.
class MapDisplays : public ::testing::Test {
 protected:
  // The tests write to globals such as MainWindowState, MapView and ProgramOptions, so these are
  // reset before and after each test to keep one from setting up the next.
  void SetUp() override { platform::ResetProgramState(); }
  void TearDown() override { platform::ResetProgramState(); }

  tFakeMap& OpenMap() {
    auto map = std::make_unique<tFakeMap>(RisingFrontTravels(5));
    // The reference is taken before the pointer is moved. Moving a unique_ptr leaves the map where
    // it is, so the reference holds for as long as MainWindowState keeps that map.
    tFakeMap& kept = *map;
    MainWindowState.Map = std::move(map);
    MainWindowState.MapOpen = true;
    return kept;
  }
  void Paint() {
    platform::RecordingCanvas canvas(300, 200);
    DrawMapDisplay(canvas, 300, 200);
  }

  platform::ScopedScriptedMessages messages;
  tMainWindowHooks hooks;
};

}  // namespace

TEST_F(MapDisplays, EachChoiceDrawsItsDisplayOfTheCurrentPoint) {
  tFakeMap& map = OpenMap();
  MainWindowState.MapCurrentPoint = 3;  // the fake map's point 3 lies at distance 30
  MapAnalysisSettings.MapAdjust = {0.1, 0.2, 0.3, 0.4};
  MapAnalysisSettings.MapMultiple = {1.5, 2.0, 2.5, 3.0};
  // Multiple and adjust alternate, corner by corner: the first corner is 1.5 and 0.1, the second
  // 2.0 and 0.2.
  const tMapCornerScales corners{1.5, 0.1, 2.0, 0.2, 2.5, 0.3, 3.0, 0.4};
  // A point of -1 marks a display that is handed distances instead of a point. With the current
  // point at 30, Activity spans 1000 to each side, -970 to 1030, and Cockpit starts and ends at
  // 30. Choice 4 has its own test below.
  const struct {
    int pick;
    const char* display;
    int point;
    double start, end, scale;
  } cases[] = {{1, "GBox", 3, 0.0, 0.0, -1.0},
               {2, "Activity", -1, -970.0, 1030.0, 0.0},
               {3, "Cockpit", -1, 30.0, 30.0, 0.0},
               {5, "Bars", 3, 0.0, 0.0, 1.0}};
  for (const auto& c : cases) {
    // Emptied for each choice, so the count of one proves that a single paint makes a single
    // drawing.
    map.drawings.clear();
    ChooseMapDisplay(c.pick, hooks);
    Paint();
    ASSERT_EQ(map.drawings.size(), 1u) << c.pick;
    const tFakeMap::tDrawing& d = map.drawings[0];
    EXPECT_EQ(d.Display, c.display);
    EXPECT_EQ(d.Width, 300);
    EXPECT_EQ(d.Height, 200);
    EXPECT_EQ(d.Point, c.point) << c.pick;
    EXPECT_DOUBLE_EQ(d.Start, c.start) << c.pick;
    EXPECT_DOUBLE_EQ(d.End, c.end) << c.pick;
    EXPECT_DOUBLE_EQ(d.Scale, c.scale) << c.pick;
    if (c.point >= 0) {
      EXPECT_EQ(d.Corners, corners) << c.pick;
    }
  }
  EXPECT_TRUE(messages->Texts().empty());
}

TEST_F(MapDisplays, TheFlyingCarpetOfAMetricFileTakesTheMetricFactorReversed) {
  tFakeMap& map = OpenMap();
  ProgramOptions.MetricSetting = true;
  MapView.FlyingCarpet = true;
  ChooseMapDisplay(1, hooks);
  Paint();
  ASSERT_EQ(map.drawings.size(), 1u);
  // Choice 1 gave -1.0 without the metric setting; here the sign stays and 0.04 takes the place of
  // 1.
  EXPECT_DOUBLE_EQ(map.drawings[0].Scale, -0.04);
  EXPECT_TRUE(map.drawings[0].Prediction);
}

TEST_F(MapDisplays, AnUnknownChoiceIsSaidOncePerChoiceNotPerPaint) {
  tFakeMap& map = OpenMap();
  ChooseMapDisplay(7, hooks);
  Paint();
  Paint();
  EXPECT_EQ(messages->Texts().size(), 1u);
  EXPECT_TRUE(messages->Texts()[0].starts_with("RazOvuva  DrawMapDisplay has unknown MapDisplayPick=7"));
  // Choosing again, even the same number, lets the message be said once more; painting alone does
  // not.
  ChooseMapDisplay(7, hooks);
  Paint();
  EXPECT_EQ(messages->Texts().size(), 2u);
  EXPECT_TRUE(map.drawings.empty());
}

TEST_F(MapDisplays, SpecialDisplayWithNoneChosenTakesDisplayFiveAndSaysSoOnce) {
  OpenMap();
  MainWindowState.Redraw.SpecialDisplay[0] = 0;
  ChooseMapDisplay(4, hooks);
  EXPECT_EQ(MainWindowState.MapDisplayPick, 4);
  // The 5 is stored at the choice, before any paint, so the second choice of 4 below finds a
  // display chosen and says nothing.
  EXPECT_EQ(MainWindowState.Redraw.SpecialDisplay[0], 5);
  ASSERT_EQ(messages->Texts().size(), 1u);
  EXPECT_TRUE(messages->Texts()[0].starts_with("You have not selected a Special Display #1"));
  Paint();  // no geometry file: nothing to draw, nothing more to say
  ChooseMapDisplay(4, hooks);
  EXPECT_EQ(messages->Texts().size(), 1u);
}

TEST_F(MapDisplays, WithoutAMapNothingIsDrawnOrSaid) {
  // Set directly, without ChooseMapDisplay. 9 is none of the choices drawn above, so the silence
  // shows that a missing map is noticed before the choice is judged.
  MainWindowState.MapDisplayPick = 9;
  platform::RecordingCanvas canvas(300, 200);
  DrawMapDisplay(canvas, 300, 200);
  EXPECT_TRUE(canvas.calls.empty());
  EXPECT_TRUE(messages->Texts().empty());
}

TEST_F(MapDisplays, AClickOnTheSubMapMovesTheCursorAndAMissIsSaid) {
  tFakeMap& map = OpenMap();
  SubPaintBoxMouseDown(100, 7, hooks);  // the fake sub-map puts point 2 at x 100
  EXPECT_EQ(MainWindowState.MapCurrentPoint, 2);
  EXPECT_TRUE(MapView.CursorShown);
  platform::RecordingCanvas canvas(200, 160);
  DrawSubMapBox(canvas, 200, 160);
  ASSERT_FALSE(map.drawings.empty());
  // back() is the latest drawing, the one DrawSubMapBox just made, whatever the click itself may
  // have drawn.
  EXPECT_EQ(map.drawings.back().Display, "SubMap");
  EXPECT_EQ(map.drawings.back().Point, 2);
  messages->log.clear();  // what solving the point said without a car
  SubPaintBoxMouseDown(1000, 7, hooks);
  // A miss keeps the cursor on point 2 instead of clearing it or taking the nearest point.
  EXPECT_EQ(MainWindowState.MapCurrentPoint, 2);
  ASSERT_EQ(messages->Texts().size(), 1u);
  EXPECT_TRUE(messages->Texts()[0].starts_with("DERuvir SubMap location  X=1000  Y=7"));
}
