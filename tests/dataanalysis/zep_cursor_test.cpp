// The cursor of the analysis window: its point carried into every file by points, time
// and distance; its lines drawn and removed without drawing the plot again; the mouse
// placing it and dragging ranges; and the data box of values at the cursor.

#include <QImage>
#include <QPainter>
#include <gmock/gmock.h>

#include <cmath>

#include "core/small_dialogs.h"
#include "core/trace.h"
#include "core/view_plots.h"
#include "dataanalysis/zep_commands.h"
#include "dataanalysis/zep_cursor.h"
#include "dataanalysis/zep_data_box.h"
#include "dataanalysis/zep_feature_variable.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_layout.h"
#include "dataanalysis/zep_range.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "tests/dataanalysis/track_map_fixture.h"
#include "tests/dataanalysis/zep_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

constexpr int kWidth = 640, kHeight = 400;

// A picture of the plot as the window keeps it.
struct tPicture {
  QImage image{kWidth, kHeight, QImage::Format_RGB32};
  QPainter painter{&image};
  platform::PainterCanvas canvas{painter, kWidth, kHeight, &image};
  tCursorSurfaces Surfaces() { return {&canvas, nullptr, nullptr, nullptr}; }
};

void LayOut(platform::Canvas& canvas) {
  ViewPlots.SingleFileDisplay = AnalysisState.Files.FileCount <= 1;
  ViewPlots.DefineViewPlots({AnalysisState.View.ScreenLayout, 0, kWidth, kHeight, 9}, canvas);
}

// Distance grows 2 a point in file 1 and 3 a point in file 2; channel 2 is a wave.
const auto kChannels = [](int k, int p) {
  return k == 0 ? 2.0 * p : k == 1 ? 100.0 + p % 7 : std::sin(p / 10.0);
};

class ZepCursorTest : public ZepTest {
protected:
  void StartTwo(double interval1 = 0.1, double interval2 = 0.05) {
    one = Logged({"Distance", "Speed", "Wave"}, 1001, kChannels, interval1);
    two = Logged({"Distance", "Speed", "Wave"}, 1001, [](int k, int p) { return k == 0 ? 3.0 * p : kChannels(k, p); },
                 interval2);
    Start({one.get(), two.get()});
  }
  // The window on a lap logged at the distances of a seven-point circuit, one point a
  // unit of distance, with the circuit's map attached; false when the map was not read.
  bool OpenCircuitWithLap(TDrawMap& map) {
    testing_support::WriteWholeFile(folder.File("circuit.map"), map_fixture::MapText(7));
    map.Init(1);
    messages->answers = {platform::Answer::Yes};
    if (!map.ReadMapFile(folder.File("circuit.map"))) return false;
    lap = Logged({"Distance", "Speed"}, 666, [](int k, int p) { return k == 0 ? p : 80.0; });
    NewAnalysisWindow();
    AnalysisState.Window.ProgramName = "ZEP_TVX3";
    AttachFile(lap->data);
    AttachMap(map);
    StartAnalysisWindow();
    FinishAnalysisStartUp();
    return true;
  }
  std::unique_ptr<analysis_fixture::tLoggedFile> one, two, lap;
};

TEST_F(ZepCursorTest, EveryFileFollowsTheCursorByItsOwnTimeOrDistance) {
  StartTwo();
  tAnalysisState& st = AnalysisState;
  st.Range.CursorPoint = 100;
  const struct {
    const char* name;
    std::int32_t graphBy;
    double adjust2;
    bool matchPoints;
    std::int32_t expected;
  } kCases[] = {
      {"time, each file its own interval", GraphByTime, 0.0, false, 200},
      {"time, file 2 adjusted 2 s", GraphByTime, 2.0, false, 160},
      {"distance: the point of nearest distance", 0, 0.0, false, 67},  // 200 / 3 = 66.7
      {"distance matched point by point", 0, 0.0, true, 100},
      {"points shifted by the adjustment", GraphByPoints, -30.0, false, 130},
  };
  for (const auto& c : kCases) {
    st.Plot.GraphBy = st.Range.XaxisVar = c.graphBy;
    st.Files.FileAdjust[2] = c.adjust2;
    st.Range.MatchPoints = c.matchPoints;
    SyncFileCursors();
    EXPECT_EQ(st.Range.FileCursor[1], 100) << c.name;
    EXPECT_EQ(st.Range.FileCursor[2], c.expected) << c.name;
  }
  // A match beyond the other file's points stops at its last point.
  st.Plot.GraphBy = GraphByTime;
  st.Files.FileAdjust[2] = 0.0;
  st.Range.CursorPoint = 900;
  SyncFileCursors();
  EXPECT_EQ(st.Range.FileCursor[2], 1000);
}

TEST_F(ZepCursorTest, DrawingAndErasingTheCursorLeavesThePictureAsItWas) {
  StartTwo();
  tAnalysisState& st = AnalysisState;
  st.Variables.Record(2)->Plot_Selection = 2;
  st.Variables.FeatureVar = 2;
  tPicture picture;
  LayOut(picture.canvas);
  DrawGraph(picture.canvas);
  ASSERT_TRUE(ZepCursor.CursorDrawn);
  ASSERT_TRUE(ZepCursor.LevelDrawn);
  EraseCursor(picture.Surfaces());
  const QImage plain = picture.image.copy();
  for (std::int32_t width : {0, 1}) {
    st.View.CursorWidth = width;
    DrawCursor(picture.Surfaces());
    EXPECT_NE(picture.image, plain) << width;
    const int x = ZepCursor.CursorX, y = ZepCursor.LevelY + 20;
    EXPECT_EQ(picture.image.pixel(x, y), ~plain.pixel(x, y) | 0xff000000u) << "the line inverts what lies under it";
    EraseCursor(picture.Surfaces());
    EXPECT_EQ(picture.image, plain) << width;
  }
  // Steps move the lines without leaving a trace (the boxes of cursor values beside the
  // plot show the values of the point the cursor is back at).
  StepCursor([] { CursorAdvance(20); }, picture.Surfaces());
  EXPECT_EQ(st.Range.CursorPoint, 550);
  StepCursor([] { CursorRetreat(20); }, picture.Surfaces());
  EraseCursor(picture.Surfaces());
  EXPECT_EQ(picture.image, plain);
}

TEST_F(ZepCursorTest, TheMapsCursorFollowsByDistanceAndComesOffWithoutATrace) {
  TDrawMap map;
  ASSERT_TRUE(OpenCircuitWithLap(map));
  tPicture mapPicture, subPicture;
  DrawMaps(mapPicture.canvas, subPicture.canvas);
  ASSERT_TRUE(ZepCursor.MapCursorDrawn);
  tCursorSurfaces surfaces{nullptr, nullptr, &mapPicture.canvas, &subPicture.canvas};
  EraseCursor(surfaces);
  const QImage plain = mapPicture.image.copy();
  const auto crossAt = [&](int x, int y) {
    const TDrawMap& shown = AnalysisState.Window.ZepMap;
    return std::abs(shown.MapCursorX + shown.CursorHalf - x) <= 1 && std::abs(shown.MapCursorY + shown.CursorHalf - y) <= 1;
  };
  MoveCursorTo(100, surfaces);  // distance 100: point 1 of the circuit at (100, 0)
  EXPECT_TRUE(ZepCursor.MapCursorDrawn);
  const platform::CanvasPoint point1 = AnalysisState.Window.ZepMap.MapPixel(100.0, 0.0);
  EXPECT_TRUE(crossAt(point1.x, point1.y));
  EXPECT_NE(mapPicture.image, plain);
  EraseCursor(surfaces);
  EXPECT_EQ(mapPicture.image, plain);
  DrawCursor(surfaces);

  // A click on the map places the cursor at the point of the lap nearest the map's point.
  const platform::CanvasPoint point4 = AnalysisState.Window.ZepMap.MapPixel(100.0, 200.0);
  MapMouseDown(false, tMouseButton::Left, point4.x, point4.y, surfaces);
  MapMouseUp(false, tMouseButton::Left, point4.x, point4.y, mapPicture.canvas);
  EXPECT_EQ(AnalysisState.Range.CursorPoint, 424);  // the lap at the map's distance 423.6
  // A click on the sub-map outside anything it shows finds nothing: said once, nothing moves.
  messages->log.clear();
  MapMouseDown(true, tMouseButton::Left, -50, -50, surfaces);
  EXPECT_EQ(AnalysisState.Range.CursorPoint, 424);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("DERuvir SubMap location  X=-50  Y=-50"));
  // A rectangle dragged over the map offers the stretch it holds as the range.
  const platform::CanvasPoint point2 = AnalysisState.Window.ZepMap.MapPixel(200.0, 50.0);
  messages->answers = {platform::Answer::Yes};
  MapMouseDown(false, tMouseButton::Right, point1.x - 5, point2.y - 5, surfaces);
  MapMouseMove(false, point2.x + 5, point1.y + 5, mapPicture.canvas, surfaces);
  EXPECT_TRUE(MapMouseUp(false, tMouseButton::Right, point2.x + 5, point1.y + 5, mapPicture.canvas));
  EXPECT_THAT(messages->Questions().back(), HasSubstr("Do you want this to be the new range?"));
  EXPECT_LT(AnalysisState.Range.RangeStart, AnalysisState.Range.RangeFinish);
  EXPECT_LE(AnalysisState.Range.RangeFinish, 312);  // where the track leaves the rectangle
  EXPECT_GE(AnalysisState.Range.RangeStart, 100);
  map.Done();
}

TEST_F(ZepCursorTest, TheDriverActivityMapPlacesTheCursorInTheRangeAndDragsTheSelectionBox) {
  TDrawMap map;
  ASSERT_TRUE(OpenCircuitWithLap(map));
  tPicture mapPicture, subPicture, activity;
  DrawMaps(mapPicture.canvas, subPicture.canvas);
  tCursorSurfaces surfaces{nullptr, nullptr, &mapPicture.canvas, &subPicture.canvas};
  tAnalysisRange& range = AnalysisState.Range;
  MoveCursorTo(100, surfaces);
  const platform::CanvasPoint point4 = AnalysisState.Window.ZepMap.MapPixel(100.0, 200.0);  // distance 423.6

  // Until the activity map is shown its box takes no click.
  messages->log.clear();
  DampMapMouseDown(tMouseButton::Left, point4.x, point4.y, surfaces);
  EXPECT_EQ(range.CursorPoint, 100);
  EXPECT_THAT(messages->Messages(), ElementsAre("You must Open a map file before using the mouse"));

  AnalysisState.Window.DampMapShown = true;
  messages->log.clear();
  DampMapMouseDown(tMouseButton::Left, point4.x, point4.y, surfaces);
  DampMapMouseUp(tMouseButton::Left, point4.x, point4.y);
  EXPECT_EQ(range.CursorPoint, 424);
  EXPECT_FALSE(ZepCursor.MouseButtonDown);
  // A point outside the range viewed leaves the cursor; a click that finds no point says so.
  MoveCursorTo(100, surfaces);
  range.RangeFinish = 300;
  DampMapMouseDown(tMouseButton::Left, point4.x, point4.y, surfaces);
  EXPECT_EQ(range.CursorPoint, 100);
  DampMapMouseDown(tMouseButton::Left, -50, -50, surfaces);
  EXPECT_EQ(range.CursorPoint, 100);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("DERuvir DampMap location  X=-50  Y=-50"));

  // A right drag draws the selection box the clipboard copies, and leaves it there.
  activity.image.fill(Qt::white);
  const QImage plain = activity.image.copy();
  DampMapMouseDown(tMouseButton::Right, 10, 20, surfaces);
  DampMapMouseMove(60, 80, activity.canvas);
  DampMapMouseMove(40, 50, activity.canvas);
  EXPECT_NE(activity.image.pixel(10, 35), plain.pixel(10, 35));
  EXPECT_EQ(activity.image.pixel(60, 65), plain.pixel(60, 65));  // the first box is gone
  DampMapMouseUp(tMouseButton::Right, 40, 50);
  EXPECT_FALSE(ZepCursor.SelectionActive);
  EXPECT_EQ(std::vector<int>({ZepCursor.SelectionX1, ZepCursor.SelectionY1, ZepCursor.SelectionX2, ZepCursor.SelectionY2}),
            std::vector<int>({10, 20, 40, 50}));
  map.Done();
}

TEST_F(ZepCursorTest, WithoutCursorLinesTheStatusTheFilesAndTheDataBoxStillFollow) {
  StartTwo();
  tAnalysisState& st = AnalysisState;
  st.View.CursorWidth = -1;
  tPicture picture;
  LayOut(picture.canvas);
  DrawGraph(picture.canvas);
  const QImage before = picture.image.copy();
  platform::RecordingCanvas data(300, 900);
  tCursorSurfaces surfaces = picture.Surfaces();
  surfaces.Data = &data;
  st.Plot.GraphBy = GraphByTime;
  StepCursor([] { CursorAdvanceOne(); }, surfaces);
  EXPECT_FALSE(ZepCursor.CursorDrawn);
  EXPECT_EQ(picture.image, before);
  EXPECT_EQ(st.Window.StatusPanels[3], "Cursor 501");
  EXPECT_EQ(st.Range.FileCursor[2], 1000);  // 50.1 s, past file 2's end
  EXPECT_THAT(data.Texts(), Contains(HasSubstr("     501")));
}

TEST_F(ZepCursorTest, AClickPlacesTheCursorOnTheNearerPointAndOutsideThePlotNothing) {
  StartTwo();
  tAnalysisState& st = AnalysisState;
  tPicture picture;
  LayOut(picture.canvas);
  st.Range.RangeStart = 0;
  st.Range.RangeFinish = 10;
  st.Range.CursorPoint = 0;
  const tPlotBox& box = *ViewPlots.Box(1);
  const int L = box.InnerLeft, w = box.InnerRight - box.InnerLeft, y = (box.InnerTop + box.InnerBottom) / 2;
  const struct {
    double at;  // in points from the range's start
    std::int32_t expected;
  } kClicks[] = {{4.3, 4}, {4.7, 5}, {9.9, 10}};
  for (const auto& c : kClicks) {
    PlotMouseDown(tMouseButton::Left, L + static_cast<int>(std::lround(c.at * w / 10.0)), y, picture.Surfaces());
    PlotMouseUp(tMouseButton::Left, 0, 0, picture.Surfaces());
    EXPECT_EQ(st.Range.CursorPoint, c.expected) << c.at;
  }
  PlotMouseDown(tMouseButton::Left, L - 3, y, picture.Surfaces());
  PlotMouseDown(tMouseButton::Left, L + w / 2, box.InnerBottom + 5, picture.Surfaces());
  EXPECT_EQ(st.Range.CursorPoint, 10);

  // A variable on the horizontal axis: a press places, a drag does not.
  st.Plot.GraphBy = st.Range.XaxisVar = 1;
  st.Range.Xaxis_Minimum = 100.0;
  st.Range.Xaxis_Maximum = 106.0;
  st.Range.RangeFinish = 1000;
  PlotMouseMove(L + w / 2, y, picture.Surfaces());
  EXPECT_EQ(st.Range.CursorPoint, 10);
  messages->answers = {};
  PlotMouseDown(tMouseButton::Left, L + w / 2, y, picture.Surfaces());
  EXPECT_NE(st.Range.CursorPoint, 10);
  EXPECT_THAT(messages->Messages().back(), HasSubstr("DerUvir  not Increasing  Kmouse="));
}

TEST_F(ZepCursorTest, ARightDragAsksWhatToDoAndCancelOrNoDialogChangesNothing) {
  StartTwo();
  tAnalysisState& st = AnalysisState;
  tPicture picture;
  LayOut(picture.canvas);
  DrawGraph(picture.canvas);
  const QImage drawn = picture.image.copy();
  const tPlotBox& box = *ViewPlots.Box(1);
  const int L = box.InnerLeft, w = box.InnerRight - box.InnerLeft, y = (box.InnerTop + box.InnerBottom) / 2;
  const auto drag = [&](double from, double to) {
    PlotMouseDown(tMouseButton::Right, L + static_cast<int>(from * w), y - 20, picture.Surfaces());
    PlotMouseMove(L + static_cast<int>((from + to) / 2 * w), y, picture.Surfaces());
    PlotMouseMove(L + static_cast<int>(to * w), y + 20, picture.Surfaces());
    return PlotMouseUp(tMouseButton::Right, L + static_cast<int>(to * w), y + 20, picture.Surfaces());
  };
  // The point under a pixel of the drag, in the range 0..1000 the plot shows: its width
  // comes from the layout, so a narrower or wider box rounds to a neighbouring point.
  const auto pointAt = [&](double at) {
    return static_cast<std::int32_t>(std::lround(1000.0 * static_cast<int>(at * w) / w));
  };
  const std::int32_t p6 = pointAt(0.6), p2 = pointAt(0.2);
  EXPECT_FALSE(drag(0.2, 0.6));
  EXPECT_THAT(st.Window.StatusPanels[5], HasSubstr("not available yet"));
  EXPECT_EQ(picture.image, drawn) << "the rectangle is gone";
  EXPECT_EQ(st.Range.RangeFinish, 1000);

  tMouseActionRequest asked;
  const auto previous = InstallMouseActionChooser([&](const tMouseActionRequest& q, tMouseActionChoice& c) {
    asked = q;
    c.XaxisRange = true;
    return false;  // Cancel
  });
  EXPECT_TRUE(drag(0.6, 0.2));
  EXPECT_EQ(st.Range.RangeFinish, 1000);
  EXPECT_EQ(asked.Point1, p6);
  EXPECT_EQ(asked.Point2, p2);
  EXPECT_EQ(asked.Distance2, 2.0 * p2) << "file 1's distance grows 2 a point";
  InstallMouseActionChooser([](const tMouseActionRequest&, tMouseActionChoice& c) {
    c.XaxisRange = true;
    c.FileAdjust[2] = true;
    return true;
  });
  EXPECT_TRUE(drag(0.6, 0.2));
  EXPECT_EQ(st.Range.RangeStart, p2);
  EXPECT_EQ(st.Range.RangeFinish, p6);
  EXPECT_EQ(st.Files.FileAdjust[2], static_cast<double>(p2 - p6)) << "graphed by points: the drag in points";
  InstallMouseActionChooser(previous);
}

TEST_F(ZepCursorTest, AVerticalSelectionSetsTheFeatureVariablesLimitsBetweenItsHeights) {
  StartTwo();
  tAnalysisState& st = AnalysisState;
  tPicture picture;
  LayOut(picture.canvas);
  tPlotControlRecord& wave = *st.Variables.Record(2);
  wave.Plot_Selection = 1;
  st.Variables.FeatureVar = 2;
  wave.Use_Custom = false;
  wave.Value_Min = -1.0;
  wave.Value_Max = 1.0;
  const tBandArea band = BandOfLocation(1);
  const int h = band.BottomPlot - band.TopPlot;
  ZepCursor.SelectionY1 = band.TopPlot + h / 4;
  ZepCursor.SelectionY2 = band.TopPlot + h / 2;
  tMouseActionChoice choice;
  choice.YaxisRange = true;
  ApplyMouseAction({}, choice, picture.Surfaces());
  // A range of two units still zooms to a fraction of a unit.
  EXPECT_TRUE(wave.Use_Custom);
  EXPECT_NEAR(wave.Custom_Max, 0.5, 2.0 / h);
  EXPECT_NEAR(wave.Custom_Min, 0.0, 2.0 / h);
  ZepCursor.SelectionY2 = ZepCursor.SelectionY1;
  wave.Use_Custom = false;
  ApplyMouseAction({}, choice, picture.Surfaces());
  EXPECT_FALSE(wave.Use_Custom);
  EXPECT_THAT(messages->Messages().back(), HasSubstr("Y1=Y2 can not change vertical range"));
  wave.Plot_Selection = 0;
  ApplyMouseAction({}, choice, picture.Surfaces());
  EXPECT_EQ(messages->Messages().back(), "The Feature_Var must be on the plot do change the Y-axis.");
}

// ---- the data box ----

class ZepDataBoxTest : public ZepCursorTest {
protected:
  std::vector<std::string> Box() {
    platform::RecordingCanvas data(300, 900);
    SyncFileCursors();
    ShowDataBoxValues(nullptr, &data);
    return data.Texts();
  }
};

TEST_F(ZepDataBoxTest, OneFileHasNoComparisonAndAFormatCodeGivesItsDecimals) {
  auto file = Logged({"Distance", "Speed"}, 11, [](int k, int p) { return k == 0 ? p : p == 3 ? -99.0 : 2.5; });
  Start({file.get()});
  tAnalysisState& st = AnalysisState;
  st.Variables.Record(1)->Size_Param = 2;
  st.Variables.FeatureVar = 0;
  st.Range.CursorPoint = 5;
  const std::vector<std::string> box = Box();
  EXPECT_THAT(box, Contains("       5 Point    "));
  EXPECT_THAT(box, Contains("   0.500 Time     "));
  EXPECT_THAT(box, Contains("    2.50 Speed   "));
  st.Range.CursorPoint = 3;
  EXPECT_THAT(Box(), Contains("         Speed   ")) << "no number for a value that is not there";
}

TEST_F(ZepDataBoxTest, AnotherFileComparesWithTheFeatureFileAndAShortTimeDifferenceIsSigned) {
  StartTwo(0.1, 0.1);
  tAnalysisState& st = AnalysisState;
  st.Plot.GraphBy = 0;
  st.Range.CursorPoint = 300;  // distance 600: point 200 of file 2
  st.Variables.FeatureVar = 1;
  st.Files.CompareFile = 1;
  // File 2 against the feature file at the cursor: ten seconds later there.
  std::vector<std::string> box = Box();
  EXPECT_THAT(box, Contains("     300 Point    "));
  EXPECT_THAT(box, Contains("     200 Point         300"));
  EXPECT_THAT(box, Contains("  20.000 Time+10.00  30.000"));  // a long gain keeps its sign too
  EXPECT_THAT(box, Contains(HasSubstr("+Speed   "))) << "the feature variable's line is marked";
  st.Range.CursorPoint = 150;
  EXPECT_THAT(Box(), Contains("  10.000 Time+5.00  15.000"));
  // The feature file compares with the compare file; graphed by points, no difference.
  st.Files.CompareFile = 2;
  EXPECT_THAT(Box(), Contains("  15.000 Time-5.00  10.000"));
  st.Plot.GraphBy = GraphByPoints;
  SetRangeForAllFiles();
  EXPECT_THAT(Box(), Contains("  15.000 Time       15.000"));
}

TEST_F(ZepDataBoxTest, ADisagreementWithTheFilesCursorsGoesToTheTraceAndTheFreshMatchIsShown) {
  StartTwo(0.1, 0.1);
  tAnalysisState& st = AnalysisState;
  st.Plot.GraphBy = 0;
  st.Range.CursorPoint = 300;
  SyncFileCursors();
  st.Range.FileCursor[2] = 7;
  platform::RecordingCanvas data(300, 900);
  messages->log.clear();
  ShowDataBoxValues(nullptr, &data);
  EXPECT_TRUE(messages->Texts().empty()) << "no box while the box is drawn";
  bool traced = false;
  for (int k = 0; k < 10; ++k) traced |= TraceRingEntry(k).find("ShowDataBoxValues for nFile=2") != std::string::npos;
  EXPECT_TRUE(traced);
  EXPECT_THAT(data.Texts(), Contains("     200 Point         300"));
}

TEST_F(ZepDataBoxTest, AClickBelowTheFirstFileFindsTheVariableInTheFilesBlock) {
  StartTwo();
  const int lh = 10;
  const auto rowAt = [&](int row) { return DataBoxVariableAt(2 + row * lh + 1, lh); };
  EXPECT_EQ(rowAt(5), 0);  // below the header and the four lines of file 1's names
  EXPECT_EQ(rowAt(7), 2);
  EXPECT_EQ(rowAt(8), -1) << "file 2's names";
  EXPECT_EQ(rowAt(12), 0) << "file 2's first variable: wrapped by L + 5";
  EXPECT_EQ(rowAt(14), 2);
  EXPECT_EQ(rowAt(4), -1);
}

// A sweep beside a run of other channels, the run the feature file: the box opens on the
// run's block, a click on any line finds the variable written there, and the steps from
// one feature variable to the next go round the run's own channels.
TEST_F(ZepDataBoxTest, TheBoxOpensOnTheFeatureFilesChannelsAndAClickFindsTheLineWritten) {
  auto sweep = Logged({"Ride", "Roll", "Camber"}, 11, kChannels);
  auto run = Logged({"Speed", "Roll"}, 11, kChannels);
  Start({sweep.get(), run.get()});
  ASSERT_TRUE(SelectFeatureFile(2));
  const tAnalysisVariables& variables = AnalysisState.Variables;
  EXPECT_EQ(variables.FeatureVar, 1) << "Ride, which the run lacks, gave way to its first channel";
  platform::RecordingCanvas data(300, 900);
  ShowDataBoxValues(nullptr, &data);
  const int lh = DataLineHeight(data);
  // Line by line: the title, the run's names, Roll and Speed, the sweep's names and its
  // three channels, then nothing.
  const std::int32_t none = -1;
  const std::int32_t expected[] = {none, none, none, none, none, 1, 3, none, none, none, none, 0, 1, 2, none};
  for (int line = 0; line < static_cast<int>(std::size(expected)); ++line) {
    EXPECT_EQ(DataBoxVariableAt(2 + line * lh + 1, lh), expected[line]) << line;
    const std::string written = "TextOut 2," + std::to_string(2 + line * lh) + " ";
    const auto call = std::ranges::find_if(data.calls, [&](const std::string& c) { return c.starts_with(written); });
    if (expected[line] != none) {
      ASSERT_NE(call, data.calls.end()) << line;
      EXPECT_THAT(*call, HasSubstr(variables.Record(expected[line])->Name)) << line;
    }
  }
  EXPECT_EQ(data.Texts()[2], GetMasterFileName(2));
  std::vector<std::int32_t> stepped;
  for (int k = 0; k < 3; ++k) {
    NextFeatureVar();
    stepped.push_back(variables.FeatureVar);
  }
  PreviousFeatureVar();
  stepped.push_back(variables.FeatureVar);
  EXPECT_THAT(stepped, ElementsAre(3, 1, 3, 1));
}

// ---- commands ----

TEST_F(ZepCursorTest, TheViewingAngleWritesTheChannelViewingAndNothingElse) {
  std::vector<std::string> names{"Ride", "Roll"};
  for (int k = 2; k <= 10; ++k) names.push_back("Scrub" + std::to_string(k));
  names.push_back("Viewing");
  const auto values = [](int k, int p) { return k == 0 ? 1.0 + p : k == 1 ? 0.5 * p : 10.0 * k + p; };
  auto results = Logged(names, 50, values);
  auto logged = Logged({"Ride", "Roll", "Speed"}, 50, values);
  Start({results.get(), logged.get()});
  double answer = 0.0;
  tSmallDialogHooks hooks;
  hooks.InputReal = [&](const std::string& caption, const std::string& prompt, double& v) {
    EXPECT_EQ(caption, "Get Viewing angle");
    EXPECT_EQ(prompt, "For variable #11 Viewing");
    v = answer;
    return true;
  };
  const tSmallDialogHooks previous = InstallSmallDialogHooks(hooks);
  for (double angle : {0.0, 90.0}) {
    answer = angle;
    messages->log.clear();
    ASSERT_TRUE(SetViewingAngle());
    for (int p : {0, 17, 49}) {
      const double expected = angle == 0.0 ? values(0, p) : -values(1, p);
      EXPECT_NEAR(results->data.GetVectorValue(p, 11), expected, 1e-9) << angle << " at " << p;
      for (int k = 0; k <= 10; ++k) EXPECT_EQ(results->data.GetVectorValue(p, k), values(k, p)) << k;
      for (int k = 0; k <= 2; ++k) EXPECT_EQ(logged->data.GetVectorValue(p, k), values(k, p)) << k;
    }
    EXPECT_EQ(messages->Messages().size(), 1u) << "the file without the channel is said once";
    EXPECT_THAT(messages->Messages().back(), HasSubstr("file 2"));
  }
  EXPECT_EQ(AnalysisState.Plot.GraphBy, 11);
  InstallSmallDialogHooks(previous);

  // With fewer than eleven variables nothing happens.
  auto small = Logged({"Ride", "Roll", "Viewing"}, 5, values);
  Start({small.get()});
  EXPECT_FALSE(SetViewingAngle());
  EXPECT_EQ(small->data.GetVectorValue(3, 2), values(2, 3));
}

TEST_F(ZepCursorTest, ACancelledExplicitEndLeavesTheExplicitRangeOnAndTheEndAsItWas) {
  StartTwo();
  tAnalysisRange& r = AnalysisState.Range;
  r.Xaxis_Maximum = 42.0;
  for (auto ask : {&AskExplicitMaximum, &AskExplicitMinimum}) {
    r.ExplicitXaxis = false;
    EXPECT_FALSE(ask());  // no dialog answers: cancelled
    EXPECT_TRUE(r.ExplicitXaxis);
  }
  EXPECT_EQ(r.Xaxis_Maximum, 42.0);
  tSmallDialogHooks hooks;
  hooks.InputReal = [](const std::string& caption, const std::string&, double& v) {
    EXPECT_EQ(caption, "Get X-axis maximum value");
    v = 7.5;
    return true;
  };
  const tSmallDialogHooks previous = InstallSmallDialogHooks(hooks);
  EXPECT_TRUE(AskExplicitMaximum());
  EXPECT_EQ(r.Xaxis_Maximum, 7.5);
  InstallSmallDialogHooks(previous);
  EXPECT_TRUE(ExplicitRangeOff());
  EXPECT_FALSE(ExplicitRangeOff());
}

TEST_F(ZepCursorTest, TheVerticalZoomCentresOnTheValueAtTheCursor) {
  StartTwo();
  tAnalysisState& st = AnalysisState;
  st.Variables.FeatureVar = 1;  // Speed: 100 to 106
  tPlotControlRecord& speed = *st.Variables.Record(1);
  st.Range.CursorPoint = 3;     // 103
  const struct {
    std::int32_t code;
    double span;
  } kZooms[] = {{-1, 12.0}, {0, 6.0}, {1, 3.0}, {3, 0.75}, {7, 6.0}};
  for (const auto& z : kZooms) {
    speed.Use_Custom = false;
    speed.Value_Min = 100.0;
    speed.Value_Max = 106.0;
    EXPECT_TRUE(ZoomVertical(z.code));
    EXPECT_TRUE(speed.Use_Custom);
    EXPECT_DOUBLE_EQ(speed.Custom_Max - speed.Custom_Min, z.span) << z.code;
    EXPECT_DOUBLE_EQ((speed.Custom_Max + speed.Custom_Min) / 2, 103.0) << z.code;
  }
  EXPECT_EQ(messages->Messages().back(), "DERuvir  ZoomVertical( 7 ) is undefined.");
  // A second zoom works on the limits in use.
  ZoomVertical(1);
  EXPECT_DOUBLE_EQ(speed.Custom_Max - speed.Custom_Min, 3.0);
}

}  // namespace
