// The cursor and the viewed range: moves and zooms within the file and the explicit
// limits, the range mapped into the other files by points, time or distance, the
// question about a distance that turns back, and the distance computed from the speed.

#include <gmock/gmock.h>

#include "dataanalysis/zep_commands.h"
#include "dataanalysis/zep_distance.h"
#include "dataanalysis/zep_range.h"
#include "tests/dataanalysis/zep_fixture.h"

using platform::Answer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

const auto kPoints = [](int, int p) { return double(p); };

class ZepRangeTest : public ZepTest {
protected:
  void SetUp() override {
    file = Logged({"Distance", "SPEED"}, 1001, kPoints);
    Start({file.get()});
  }
  void SetRange(std::int32_t start, std::int32_t finish, std::int32_t cursor) {
    AnalysisState.Range.RangeStart = start;
    AnalysisState.Range.RangeFinish = finish;
    AnalysisState.Range.CursorPoint = cursor;
  }
  std::pair<std::int32_t, std::int32_t> Range() const {
    return {AnalysisState.Range.RangeStart, AnalysisState.Range.RangeFinish};
  }
  std::unique_ptr<analysis_fixture::tLoggedFile> file;
};

TEST_F(ZepRangeTest, MovesAndZoomsKeepTheViewInsideTheFile) {
  EXPECT_EQ(AnalysisState.Range.MaxPoint, 1000);
  EXPECT_EQ(Range(), std::pair(0, 1000));
  EXPECT_EQ(AnalysisState.Range.CursorPoint, 500);
  const struct {
    const char* name;
    void (*move)();
    std::int32_t start, finish, cursor;
    std::pair<std::int32_t, std::int32_t> result;
  } kMoves[] = {
      {"advance half", RangeAdvanceHalfView, 100, 300, 200, {200, 400}},
      {"retreat half", RangeRetreatHalfView, 100, 300, 200, {0, 200}},
      {"advance full", RangeAdvanceFullView, 100, 300, 200, {300, 500}},
      {"retreat full", RangeRetreatFullView, 500, 700, 600, {300, 500}},
      {"advance past the end", RangeAdvanceFullView, 800, 950, 900, {850, 1000}},
      {"quarter zoom cut at the start", [] { RangeZoom(4); }, 0, 1000, 100, {0, 250}},
      {"half zoom", [] { RangeZoom(2); }, 0, 1000, 500, {250, 750}},
      {"widen", RangeWidenView, 400, 500, 450, {350, 550}},
      {"full", RangeFull, 400, 500, 450, {0, 1000}},
  };
  for (const auto& m : kMoves) {
    SetRange(m.start, m.finish, m.cursor);
    m.move();
    EXPECT_EQ(Range(), m.result) << m.name;
    EXPECT_GE(AnalysisState.Range.CursorPoint, m.result.first) << m.name;
    EXPECT_LE(AnalysisState.Range.CursorPoint, m.result.second) << m.name;
  }
}

TEST_F(ZepRangeTest, CursorStepsByAShareOfTheRangeAndAtLeastOnePoint) {
  SetRange(0, 2, 1);
  CursorAdvance(100);
  EXPECT_EQ(AnalysisState.Range.CursorPoint, 2);
  EXPECT_EQ(AnalysisState.Range.PreviousCursor, 1);
  CursorAdvanceOne();
  EXPECT_EQ(AnalysisState.Range.CursorPoint, 2);  // not beyond the range
  SetRange(100, 300, 200);
  CursorRetreat(4);
  EXPECT_EQ(AnalysisState.Range.CursorPoint, 150);
  CursorRetreat(20);
  EXPECT_EQ(AnalysisState.Range.CursorPoint, 140);
  CursorAdvanceToEnd();
  EXPECT_EQ(AnalysisState.Range.CursorPoint, 300);
  CursorMoveToMiddle();
  EXPECT_EQ(AnalysisState.Range.CursorPoint, 200);
  AnalysisState.Variables.FeatureVar = 1;
  CursorToFeatureMax();
  EXPECT_EQ(AnalysisState.Range.CursorPoint, 300);
  CursorToFeatureMin();
  EXPECT_EQ(AnalysisState.Range.CursorPoint, 100);
}

TEST_F(ZepRangeTest, RangeMarkersMakeTheRangeUnlessTheyAreEqual) {
  AnalysisState.Range.RangeMarker1 = 500;
  AnalysisState.Range.RangeMarker2 = 200;
  RangeFromMarkers();
  EXPECT_EQ(Range(), std::pair(200, 500));
  AnalysisState.Range.RangeMarker1 = AnalysisState.Range.RangeMarker2 = 300;
  RangeFromMarkers();
  EXPECT_EQ(Range(), std::pair(200, 500));
  EXPECT_THAT(messages->Messages(), ElementsAre("DERuvir error invalid range markers (both are the same)"));
}

TEST_F(ZepRangeTest, TheExplicitRangeMovesInItsUnitsWithinItsLimits) {
  AnalysisState.Plot.GraphBy = 1;
  InitExplicitRange();
  EXPECT_EQ(AnalysisState.Range.Xaxis_Minimum, 0.0);
  EXPECT_EQ(AnalysisState.Range.Xaxis_Maximum, 1000.0);
  tAnalysisRange& r = AnalysisState.Range;
  r.Xaxis_Minimum = 100;
  r.Xaxis_Maximum = 300;
  RangeAdvanceHalfView();
  EXPECT_EQ(r.Xaxis_Minimum, 200.0);
  EXPECT_EQ(r.Xaxis_Maximum, 400.0);
  r.CursorPoint = 950;
  RangeZoom(2);  // a view half as wide about the cursor's value, cut at the limit
  EXPECT_EQ(r.Xaxis_Minimum, 900.0);
  EXPECT_EQ(r.Xaxis_Maximum, 1000.0);
}

TEST_F(ZepRangeTest, OtherFilesShowTheSameStretchByPointsTimeOrDistance) {
  // A second file logged twice as often, over the same distance.
  auto fine = Logged({"Distance", "SPEED"}, 2001, [](int, int p) { return p / 2.0; }, 0.05);
  Start({file.get(), fine.get()});
  tAnalysisRange& r = AnalysisState.Range;
  SetRange(100, 300, 200);
  SetRangeForAllFiles();
  EXPECT_EQ(r.FileRangeStart[2], 100);  // the same points
  EXPECT_EQ(r.FileRangeFinish[2], 300);
  AnalysisState.Plot.GraphBy = GraphByTime;
  SetRangeForAllFiles();
  EXPECT_EQ(r.FileRangeStart[2], 200);  // the same times
  EXPECT_EQ(r.FileRangeFinish[2], 600);
  AnalysisState.Plot.GraphBy = 0;
  SetRangeForAllFiles();
  EXPECT_EQ(r.FileRangeStart[2], 200);  // the same distances
  EXPECT_EQ(r.FileRangeFinish[2], 600);
  SyncFileCursors();
  EXPECT_EQ(r.FileCursor[2], 400);
  RangeFull();  // the whole feature file: every file shows all of its own points
  EXPECT_EQ(r.FileRangeStart[2], 0);
  EXPECT_EQ(r.FileRangeFinish[2], 2000);
  // An adjusted file is matched later in its own points.
  AnalysisState.Files.FileAdjust[2] = -10.0;
  AnalysisState.Plot.GraphBy = GraphByPoints;
  EXPECT_EQ(MatchPoint(2, 100), 110);
}

TEST_F(ZepRangeTest, ADistanceThatTurnsBackIsAskedAboutByTheCommandsThatChooseIt) {
  // Two laps, the distance back to 0 at the second.
  auto laps = Logged({"Distance", "SPEED"}, 200, [](int k, int p) { return k == 0 ? (p % 100) * 10.0 : 60.0; });
  Start({laps.get()});
  AnalysisState.Plot.GraphBy = AnalysisState.Range.XaxisVar = 0;
  messages->answers = {Answer::Yes, Answer::No};
  SetRangeForAllFiles();
  EXPECT_THAT(messages->Questions().back(), HasSubstr("This variable is not all increasing."));
  EXPECT_TRUE(AnalysisState.Range.ExplicitXaxis);
  EXPECT_EQ(AnalysisState.Range.Xaxis_Minimum, 0.0);
  EXPECT_EQ(AnalysisState.Range.Xaxis_Maximum, 990.0);
  EXPECT_FALSE(BaseRangeUsable());
  CheckBaseIncreasing();  // answered No: asked again next time
  EXPECT_THAT(messages->Questions().back(), HasSubstr("Base variable is not always Increasing.  See point 100"));
  EXPECT_FALSE(BaseRangeUsable());
  messages->answers = {Answer::Yes};
  CheckBaseIncreasing();
  EXPECT_TRUE(BaseRangeUsable());
  const std::size_t asked = messages->Questions().size();
  CheckBaseIncreasing();
  EXPECT_EQ(messages->Questions().size(), asked);

  // A distance that holds no value at all (every point its missing value) has no least or
  // greatest point: no range is offered, and no value of a point not stored is taken.
  auto missing = Logged({"Distance", "SPEED"}, 200, [](int k, int) { return k == 0 ? -99.0 : 60.0; });
  Start({missing.get()});
  AnalysisState.Plot.GraphBy = AnalysisState.Range.XaxisVar = 0;
  AnalysisState.Range.ExplicitXaxis = false;
  messages->log.clear();
  SetRangeForAllFiles();
  EXPECT_TRUE(messages->log.empty());
  EXPECT_FALSE(AnalysisState.Range.ExplicitXaxis);
}

TEST_F(ZepRangeTest, DistanceIsTheRunningSumOfTheSpeed) {
  auto logged = Logged({"SPEED", "DISTANCE"}, 1001, [](int k, int) { return k == 0 ? 60.0 : 0.0; });
  Start({logged.get()});
  messages->answers = {Answer::Yes};
  ComputeDistance();
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_THAT(messages->Questions()[0], HasSubstr("The Time Interval is     0.100 and total time   100.000"));
  EXPECT_THAT(messages->Questions()[0], HasSubstr("If Speed is in MPH then the total distance is  8800.000 feet"));
  EXPECT_THAT(messages->Questions()[0], HasSubstr("This represents a lap length of     1.667 miles."));
  tZepRealDataArray& data = logged->data;  // the caller's own points
  EXPECT_NEAR(data.GetVectorValue(0, 1), 8.8, 1e-9);
  EXPECT_NEAR(data.GetVectorValue(1000, 1), 8808.8, 1e-6);
  EXPECT_NEAR(AnalysisState.Laps.LapLength, 8808.8, 1e-6);
  EXPECT_NEAR(AnalysisState.Variables.Record(1)->Value_Max, 8808.8, 1e-6);
  // What it had to say comes in one box at the end.
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("Lap distance variables located in Zep_Base"));
  EXPECT_THAT(messages->Messages()[0], HasSubstr("LapLength     8808.800"));
}

TEST_F(ZepRangeTest, DistanceSkipsFilesWithoutTheChannelsAndNeedsAFile) {
  auto noSpeed = Logged({"Distance", "RPM"}, 10, kPoints);
  Start({noSpeed.get(), file.get()});
  messages->answers = {Answer::No};
  ComputeDistance();
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("DERuvir: Data: Compute Distance has no Speed channel"));
  EXPECT_EQ(messages->Questions().size(), 1u);  // the second file was offered
  EXPECT_EQ(file->data.GetVectorValue(5, 0), 5.0);  // answered No: unchanged
  NewAnalysisWindow();
  ComputeDistance();
  EXPECT_EQ(messages->Messages().back(), "Must open a file before ComputeDistance");
}

}  // namespace

namespace {

TEST_F(ZepRangeTest, ARangeBeyondANewFeatureFileBecomesTheWholeFileAndNeverRunsBackwards) {
  auto shortRun = Logged({"Distance", "SPEED"}, 26, kPoints);
  Start({file.get(), shortRun.get()});
  const struct {
    std::int32_t start, finish;
    std::pair<std::int32_t, std::int32_t> result;
  } kRanges[] = {
      {900, 1000, {0, 25}},  // a lap of the long run lies beyond the short one
      {10, 500, {10, 25}},   // a range that reaches into the file keeps what it reaches
  };
  for (const auto& c : kRanges) {
    SelectFeatureFile(1);
    SetRange(c.start, c.finish, (c.start + c.finish) / 2);
    SelectFeatureFile(2);
    EXPECT_EQ(Range(), c.result) << c.start;
    EXPECT_GE(AnalysisState.Range.CursorPoint, c.result.first);
    EXPECT_LE(AnalysisState.Range.CursorPoint, c.result.second);
  }
}

}  // namespace
