// A map replay end to end: a .map file read by the track-map reader, opened and replayed
// by the main window's map commands, each point solved, and the table of values showing
// that point's longitudinal g, vertical g, speed, lateral g and steering as the file
// holds them.

#include <gtest/gtest.h>

#include <string>

#include "core/formatting.h"
#include "dataanalysis/track_map_install.h"
#include "geometry/table_layouts.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/maps/map_analysis_settings.h"
#include "mainwindow/maps/map_commands.h"
#include "mainwindow/maps/map_replay.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/shell/animation_steps.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/open_map.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "tests/dataanalysis/track_map_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::Answer;

class tQuietWindow : public tMainWindowHooks {};

TEST(MapReplayTable, TheTableShowsEachReplayedPointsChannelsAsTheMapFileHoldsThem) {
  InstallSolver();
  const tMapOpener previous = InstallMapOpener({&OpenTrackMap});
  testing_support::TempFolder folder;
  const std::string file = folder.File("circuit.map");
  testing_support::WriteWholeFile(file, map_fixture::MapText(7));
  tQuietWindow window;
  auto& st = MainWindowState;
  {
    // Standard units; no map-analysis dialog at opening.
    platform::ScopedScriptedMessages script({Answer::Yes, Answer::No});
    st.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    ASSERT_TRUE(LoadGeometryFile(false, window));
    st.CurrentFileName = file;
    ASSERT_TRUE(OpenMapFile(window));
  }
  // The table's map columns, in an order of their own.
  const int codes[] = {963, 961, 962, 960, 964};
  for (int c = 1; c <= 5; ++c) {
    TableLayouts.StandardTable[c] = {};
    TableLayouts.StandardTable[c].Item = codes[c - 1];
    TableLayouts.StandardTable[c].Name = std::to_string(codes[c - 1]);
  }
  st.Display.TableShown = true;
  // Solved for the spring, whose targets the travels set (here all at the static
  // position): the map values reach the table from solve-for types 1 on.
  MapAnalysisSettings.MapMultiple = {0.0, 0.0, 0.0, 0.0};

  platform::ScopedScriptedMessages script;
  StartMapAnalysis({.SolveFor = 11, .Start = true, .Delay = 10}, window);
  const auto& points = map_fixture::Points();
  for (std::size_t p = 0; p < points.size(); ++p) {
    SCOPED_TRACE(p);
    DelayTimerTimer(window);
    ASSERT_EQ(st.MapCurrentPoint, static_cast<int>(p));
    const map_fixture::tPointValues& v = points[p];
    const double expected[] = {v.Speed, v.LongG, v.VertG, v.LatG, v.Steer};
    for (int c = 1; c <= 5; ++c)
      EXPECT_EQ(TableOfValues.Cell(c, 1), RealToText10(expected[c - 1])) << "column " << codes[c - 1];
  }
  EXPECT_TRUE(script->Messages().empty()) << script->Messages().front();
  InstallMapOpener(previous);
  st.Map.reset();
  st.MapOpen = false;
}

}  // namespace
