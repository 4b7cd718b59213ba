// The map replay driven tick by tick as the 50 ms timer would drive it: every map point
// is turned into a position by the map-analysis settings, solved and drawn once and in
// order; a point outside the map does nothing; the replay buttons pause, resume and turn
// it; JPEG frames are named by their point and refused past 9999 once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "geometry/path_data.h"
#include "mainwindow/compute/animation.h"
#include "mainwindow/compute/compute_commands.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/maps/map_analysis_settings.h"
#include "mainwindow/maps/map_analysis_window.h"
#include "mainwindow/maps/map_replay.h"
#include "mainwindow/shell/animation_steps.h"
#include "mainwindow/state/delay_timer.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "tests/mainwindow/support/fake_map.h"

using testing_support::RisingFrontTravels;
using testing_support::tFakeMap;
using testing_support::tFakeMapPoint;

namespace {

struct tDrawn {
  std::string name;
  double ride, roll;
};

class MapReplayTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void SetUp() override { InstallSolver(); }

  void OpenCar() {
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    drawn.clear();
    messages->log.clear();
  }
  tFakeMap& OpenMap(std::vector<tFakeMapPoint> points) {
    auto map = std::make_unique<tFakeMap>(std::move(points));
    tFakeMap& kept = *map;
    MainWindowState.Map = std::move(map);
    MainWindowState.MapOpen = true;
    return kept;
  }
  int TickUntilStopped(int limit) {
    int ticks = 0;
    while (MainWindowState.DelayExec > 0 && ticks < limit) {
      DelayTimerTimer(*this);
      ++ticks;
    }
    return ticks;
  }

  void PaintFiles() override {
    auto& st = MainWindowState;
    const auto& record = st.GeoFile(1).Geometry();
    drawn.push_back({st.Compute.PositionName, record.Current_Ride, record.Current_Roll});
  }
  void SetStatusText(const std::string& text) override { status = text; }
  bool SaveWindowJpeg(const std::string& fileName, std::string& /*error*/) override {
    frames.push_back(fileName);
    return true;
  }

  platform::ScopedScriptedMessages messages;
  std::vector<tDrawn> drawn;
  std::vector<std::string> frames;
  std::string status;
};

TEST_F(MapReplayTest, AReplaySolvesEachMapPointOnceInOrderAndEndsWithTheCalculationTime) {
  OpenCar();
  tFakeMap& map = OpenMap(RisingFrontTravels(5));
  StartMapAnalysis({.Start = true, .Delay = 100}, *this);
  EXPECT_EQ(MainWindowState.DelayExec, kMapReplay);
  EXPECT_TRUE(MainWindowState.MapReplayActive);
  const int ticks = TickUntilStopped(100);
  ASSERT_EQ(drawn.size(), 5u);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const double left = 0.1 * static_cast<double>(i + 1), right = left / 2;
    EXPECT_EQ(drawn[i].name, "Map " + std::to_string(i));
    // Each drawing showed its own point solved: ride the mean travel, roll the difference.
    EXPECT_NEAR(drawn[i].ride, (left + right) / 2, 1e-9) << i;
    EXPECT_NEAR(drawn[i].roll, left - right, 1e-9) << i;
  }
  // Two ticks a step at 100 ms: five points and the step that ends the run.
  EXPECT_EQ(ticks, 2 * 6);
  EXPECT_EQ(map.cursor.size(), 0u);  // the boxes draw the cursor; no window paints here
  EXPECT_FALSE(MainWindowState.MapReplayActive);
  EXPECT_EQ(status.rfind("Calculation time: ", 0), 0u) << status;
  EXPECT_NE(status.find(" E.T. "), std::string::npos);
  EXPECT_EQ(status.substr(status.size() - 6), " secs.");
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(MapReplayTest, APointBecomesAPositionByTheAdjustAndMultipleOfItsChannels) {
  struct tCase {
    const char* what;
    int option, end;
    bool steering;
    double ride, roll, left, right, rearLeft, rearRight, steer;
  };
  // LF 1.4, RF 1.0, LR 0.5, RR 0.3, steering 3.0; LF and RF adjusted by 0.4 and
  // multiplied by 1; LR and RR by 0.1 and 2; the steering by 1 and 0.5.
  const tCase cases[] = {
      {"front ride and roll", 0, 0, false, 0.8, 0.4, 0, 0, 0, 0, 0.0},
      {"rear ride and roll", 0, 1, true, 0.6, 0.4, 0, 0, 0, 0, 1.0},
      {"front spring targets", 11, 0, false, 0, 0, 1.0, 0.6, 0, 0, 0.0},
      {"rear spring targets", 11, 1, false, 0, 0, 0.8, 0.4, 0, 0, 0.0},
      {"front and rear shock targets", 12, 2, true, 0, 0, 1.0, 0.6, 0.8, 0.4, 1.0},
  };
  OpenCar();
  OpenMap({{1.4, 1.0, 0.5, 0.3, 3.0}});
  for (const tCase& c : cases) {
    auto& s = MapAnalysisSettings;
    s.Reset();
    s.MapOption = c.option;
    s.MapSuspensionEnd = c.end;
    s.MapSteering = c.steering;
    s.MapAdjust = {0.4, 0.4, 0.1, 0.1};
    s.MapMultiple = {1.0, 1.0, 2.0, 2.0};
    s.MapSteerAdjust = 1.0;
    s.MapSteerMultiple = 0.5;
    auto& k = MainWindowState.Compute;
    k = tComputeState{};
    ProcessMapPoint(0, *this);
    EXPECT_EQ(k.MasterOption, c.option) << c.what;
    EXPECT_EQ(k.PositionName, "Map 0") << c.what;
    EXPECT_NEAR(k.Steer, c.steer, 1e-12) << c.what;
    if (c.option == 0) {
      EXPECT_NEAR(k.Ride, c.ride, 1e-12) << c.what;
      EXPECT_NEAR(k.Roll, c.roll, 1e-12) << c.what;
      EXPECT_EQ(k.CurrentCompute, 1) << c.what;
    } else {
      EXPECT_NEAR(k.LeftValue, c.left, 1e-12) << c.what;
      EXPECT_NEAR(k.RightValue, c.right, 1e-12) << c.what;
      EXPECT_NEAR(k.RearLeftValue, c.rearLeft, 1e-12) << c.what;
      EXPECT_NEAR(k.RearRightValue, c.rearRight, 1e-12) << c.what;
      EXPECT_EQ(k.CurrentCompute, c.option) << c.what;
    }
  }
}

TEST_F(MapReplayTest, APointOutsideTheMapDoesNothingButEndTheFrames) {
  OpenCar();
  OpenMap(RisingFrontTravels(5));
  MapAnalysisSettings.MapJpegFiles = true;
  MapAnalysisSettings.MapJpegFileName = "/tmp/S.JPG";
  MainWindowState.Compute.Ride = 0.25;
  for (const int p : {-1, 5, 70}) ProcessMapPoint(p, *this);
  EXPECT_TRUE(drawn.empty());
  EXPECT_TRUE(frames.empty());
  EXPECT_DOUBLE_EQ(MainWindowState.Compute.Ride, 0.25);
  EXPECT_TRUE(MainWindowState.Compute.PositionName.empty());
  EXPECT_FALSE(MapAnalysisSettings.MapJpegFiles);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(MapReplayTest, WithoutAMapEachCommandSaysSoOnce) {
  ProcessMapPoint(0, *this);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva  ProcessMapPoint must have a Map open."});
  messages->log.clear();
  MapAnalysisDialog(*this);
  StartMapAnalysis({.Start = true}, *this);
  EXPECT_EQ(messages->Messages(), (std::vector<std::string>{"You must Open a Map file before computing.",
                                                             "You must Open a Map file before computing."}));
  EXPECT_EQ(MainWindowState.DelayExec, kNoAnimation);
  messages->log.clear();
  ComputeMapCancel();
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"There was no Map Analysis to cancel."});
}

TEST_F(MapReplayTest, AMapWithoutPointsIsRefusedAfterTheResultsAreCleared) {
  OpenCar();
  OpenMap({});
  StartMapAnalysis({.Start = true}, *this);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"The Map \"Track.MAP\" has no entries."});
  EXPECT_EQ(MainWindowState.DelayExec, kNoAnimation);
  EXPECT_FALSE(MainWindowState.MapReplayActive);
}

TEST_F(MapReplayTest, FramesAreNamedByTheirPointAndRefusedPast9999Once) {
  MapAnalysisSettings.MapJpegFiles = true;
  for (const int n : {7, 123, 4567}) SaveJpegFrame("/out/Lap.JPG", n, *this);
  SaveJpegFrame("/out/lower.jpg", 8, *this);
  EXPECT_EQ(frames, (std::vector<std::string>{"/out/Lap0007.JPG", "/out/Lap0123.JPG", "/out/Lap4567.JPG"}));
  EXPECT_TRUE(messages->Messages().empty());
  // A replay past point 9999 says so once and goes on without frames.
  OpenCar();
  OpenMap(RisingFrontTravels(2));
  MapAnalysisSettings.MapJpegFileName = "/out/Lap.JPG";
  SaveJpegFrame("/out/Lap.JPG", 10000, *this);
  ProcessMapPoint(1, *this);
  EXPECT_EQ(frames.size(), 3u);
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{"The creation of Jpeg files is limited to 9999 points.\nThis is file number 10000"});
  EXPECT_FALSE(MapAnalysisSettings.MapJpegFiles);
}

TEST_F(MapReplayTest, TheButtonsPauseResumeAndTurnAReplay) {
  OpenCar();
  OpenMap(RisingFrontTravels(5));
  MainWindowState.NormalAnimationDelay = 500;
  StartMapAnalysis({.Start = true, .Delay = 10}, *this);
  for (int tick = 0; tick < 3; ++tick) DelayTimerTimer(*this);  // points 0, 1, 2
  ASSERT_EQ(drawn.size(), 3u);
  MapReplayButton(tMapButton::Pause);
  EXPECT_EQ(MainWindowState.DelayExec, kNoAnimation);
  for (int tick = 0; tick < 5; ++tick) DelayTimerTimer(*this);
  EXPECT_EQ(drawn.size(), 3u);
  // "<" resumes backward at the normal delay, not the fast one.
  MapReplayButton(tMapButton::Reverse);
  EXPECT_EQ(MainWindowState.DelayExec, kMapReplay);
  EXPECT_EQ(MainWindowState.AnimationDelay, 500);
  TickUntilStopped(1000);
  EXPECT_EQ(drawn.back().name, "Map 0");
  EXPECT_EQ(drawn.size(), 5u);  // 1 and 0 on the way back
  EXPECT_FALSE(MainWindowState.MapReplayActive);
  // Once the replay is over the buttons do nothing, and "Stop animation" says the state.
  MapReplayButton(tMapButton::Fast);
  EXPECT_EQ(MainWindowState.DelayExec, kNoAnimation);
  MapStopAnimation();
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Stop animation  DelayExec=0"});
}

TEST_F(MapReplayTest, TheDialogsAnswersSetTheReplay) {
  OpenCar();
  OpenMap(RisingFrontTravels(3));
  tMapAnalysisDialogRequest seen;
  const auto previous = InstallMapAnalysisWindow([&seen](tMapAnalysisDialogRequest& request) {
    seen.AnimationDelay = request.AnimationDelay;
    seen.Map = std::move(request.Map);
    request.Accepted = true;
    request.AnimationDelay = 10;
    request.LimitToesteer = true;
    request.ToesteerLimit = 0.5;
    request.JpegFiles = true;
    request.JpegFileName = "/out/Run.JPG";
  });
  MainWindowState.AnimationDelay = MainWindowState.NormalAnimationDelay = 250;
  MapAnalysisDialog(*this);
  InstallMapAnalysisWindow(previous);
  ASSERT_TRUE(seen.Map);
  EXPECT_EQ(seen.Map->GetNumberPoints(), 2);  // a copy of the open map
  EXPECT_EQ(seen.AnimationDelay, 250);
  EXPECT_EQ(MainWindowState.AnimationDelay, 10);
  EXPECT_EQ(MainWindowState.NormalAnimationDelay, 250);  // the fast delay is never the normal one
  // The steering input is held where the toe steer reaches 30 degrees, without a
  // question; the keyboard's steer stays as it was.
  const tSteerLimitOption& held = ProgramOptions.SteerLimitOption;
  EXPECT_TRUE(held.Active);
  EXPECT_GT(held.Limit, 0.0);
  EXPECT_DOUBLE_EQ(held.Target, 30.0);
  EXPECT_EQ(MainWindowState.Compute.Steer, 0.0);
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{
                "The limit on toesteer must be positive and at least than 1.0\nThe limit will be set at 30 degrees."});
  EXPECT_EQ(MainWindowState.DelayExec, kMapReplay);
  TickUntilStopped(100);
  EXPECT_EQ(frames, (std::vector<std::string>{"/out/Run0000.JPG", "/out/Run0001.JPG", "/out/Run0002.JPG"}));
}

// The steering limit as the map-analysis dialog leaves it: measured on the free steering
// whatever limit was in force, taken only when the dialog is accepted, and switched off
// by unticking its box.
TEST_F(MapReplayTest, TheDialogsSteeringLimitIsMeasuredFreeTakenOnDoneAndClearedByUnticking) {
  OpenCar();
  OpenMap(RisingFrontTravels(3));
  struct tAnswer {
    bool accepted, limit;
    double target;
  };
  tAnswer answer{true, true, 30.0};
  bool shownLimit = false;
  const auto previous = InstallMapAnalysisWindow([&](tMapAnalysisDialogRequest& request) {
    shownLimit = request.LimitToesteer;
    request.Accepted = answer.accepted;
    request.LimitToesteer = answer.limit;
    request.ToesteerLimit = answer.target;
  });
  auto& limit = ProgramOptions.SteerLimitOption;
  MapAnalysisDialog(*this);
  ASSERT_TRUE(limit.Active);
  const double free = limit.Limit;
  // Half the target, half the limit: the toe steer is measured as a rate.
  StopAnimation();
  answer.target = 15.0;
  MapAnalysisDialog(*this);
  EXPECT_TRUE(shownLimit);
  // (Each measure starts the solver from the last solution: equal to its accuracy.)
  EXPECT_NEAR(limit.Limit, free / 2, 1e-3 * free);
  // With a far smaller limit in force the measure is the same: the trial inputs run free.
  StopAnimation();
  limit.Limit = free / 50;
  answer.target = 30.0;
  MapAnalysisDialog(*this);
  EXPECT_NEAR(limit.Limit, free, 1e-3 * free);

  // Cancel leaves the limit, the delay and the frames as they were, and starts nothing.
  StopAnimation();
  const double kept = limit.Limit;
  const int delay = MainWindowState.AnimationDelay;
  answer = {false, false, 5.0};
  MapAnalysisDialog(*this);
  EXPECT_TRUE(limit.Active);
  EXPECT_EQ(limit.Limit, kept);
  EXPECT_EQ(MainWindowState.AnimationDelay, delay);
  EXPECT_EQ(MainWindowState.DelayExec, kNoAnimation);
  // Done with the box unticked switches the limit off.
  answer = {true, false, 30.0};
  MapAnalysisDialog(*this);
  EXPECT_FALSE(limit.Active);
  EXPECT_EQ(MainWindowState.DelayExec, kMapReplay);
  InstallMapAnalysisWindow(previous);
  EXPECT_TRUE(messages->Messages().empty());
}

}  // namespace

TEST_F(MapReplayTest, AReplayThatCreatesAPathRecordsEachSolvedPointAndStopsRecordingAtARefusal) {
  struct tCase {
    int pathOption;
    int added;     // points the path takes
    int messages;  // the refusal, once
  };
  for (const tCase& c : {tCase{0, 5, 0}, tCase{11, 0, 1}}) {
    OpenCar();
    OpenMap(RisingFrontTravels(5));
    tPathData& path = MainWindowState.Path;
    path.DefaultPathData();
    path.Data.PathOption = c.pathOption;
    MainWindowState.PathOpen = true;
    StartMapAnalysis({.Start = true, .Delay = 100}, *this);
    MainWindowState.MapCreatePath = true;  // "Do you want to create a PATH file?" Yes
    TickUntilStopped(100);
    ASSERT_EQ(path.GetNumberPath(), 5 + c.added) << c.pathOption;
    for (int i = 0; i < c.added; ++i) {
      const double left = 0.1 * (i + 1), right = left / 2;
      EXPECT_EQ(path.Data.Name[static_cast<std::size_t>(6 + i)], "Point " + std::to_string(5 + i));
      // The position as solved at that point, not the one before it.
      EXPECT_NEAR(path.Data.Ride[static_cast<std::size_t>(6 + i)], (left + right) / 2, 1e-9) << i;
      EXPECT_NEAR(path.Data.Roll[static_cast<std::size_t>(6 + i)], left - right, 1e-9) << i;
    }
    EXPECT_EQ(static_cast<int>(messages->Messages().size()), c.messages) << c.pathOption;
    EXPECT_EQ(drawn.size(), 5u);
    MainWindowState.PathOpen = false;
  }
}
