// A logged run lap by lap on the demonstration run (samples/DemoRoadCourseRun.VMD): each
// lap's view starts at the point of the earlier laps' time, the fastest flying lap is the
// one the run was made with, an overlap widens the view by its points each way and stops
// at the file's ends; the bookmarks and the lap times.

#include <gmock/gmock.h>

#include <cmath>

#include "core/data_file_reader.h"
#include "dataanalysis/bookmarks.h"
#include "dataanalysis/zep_laps.h"
#include "dataanalysis/zep_menus.h"
#include "tests/dataanalysis/zep_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

const std::string kRunFile = std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoRoadCourseRun.VMD";
// The demonstration run's laps as it was made: out lap, four flying laps, in lap.
constexpr double kLapTimes[] = {75.4, 63.45, 62.91, 63.18, 63.02, 79.6};

class ZepLapsTest : public ZepTest {
protected:
  ZepLapsTest() {
    EXPECT_TRUE(ReadVemofile(kRunFile, run.data));
    Start({&run});
    messages->log.clear();
    tRecordedMenuItems items;
    PrepareFileMenus(items, {1024, 740});  // finds the fastest laps
  }
  // The first point of lap n: the first sample at or after the line, as the run was made.
  static std::int32_t LapStart(int n) {
    double t = 0.0;
    for (int k = 1; k < n; ++k) t += kLapTimes[k - 1];
    return static_cast<std::int32_t>(std::ceil(t / 0.1 - 1e-6));
  }
  // A run of `points` points 0.1 s apart whose lap table holds these times as they stand
  // (the reader's check left out).
  static std::unique_ptr<analysis_fixture::tLoggedFile> RunWithLaps(int points, std::initializer_list<double> times) {
    auto run = Logged({"Distance", "Speed"}, points, [](int k, int p) { return k == 0 ? p : 60.0; });
    tZepRealDataArray& data = run->data;
    data.pLap_Times = std::make_shared<tLapTimeTable>();
    data.pCumulative_Times = std::make_shared<tLapTimeTable>();
    std::size_t lap = 0;
    for (double time : times) (*data.pLap_Times)[++lap] = time;
    data.Number_Lap_Times = static_cast<std::int32_t>(lap);
    return run;
  }
  std::vector<std::string> Said() {
    std::vector<std::string> said = messages->Messages();
    messages->log.clear();
    return said;
  }
  struct tRun : analysis_fixture::tLoggedFile {
    tRun() : tLoggedFile({"x"}, {}) {}
  } run;
  tAnalysisRange& range = AnalysisState.Range;
  tAnalysisLaps& laps = AnalysisState.Laps;
};

TEST_F(ZepLapsTest, EachLapStartsAtTheTimeOfTheLapsBeforeIt) {
  const std::int32_t last = run.data.GetNumberPoints();
  for (int n = 1; n <= 6; ++n) {
    ASSERT_TRUE(SelectLap(n)) << n;
    EXPECT_EQ(laps.LapStartPoint, LapStart(n)) << n;
    EXPECT_EQ(range.RangeStart, LapStart(n)) << n;
    EXPECT_EQ(range.RangeFinish, std::min(LapStart(n + 1) - 1, last)) << n;
    EXPECT_EQ(laps.LapNumber, n);
    // The distance starts again at the line and grows to the lap's last point: no point
    // of a neighbouring lap is in the view.
    EXPECT_LT(run.data.GetVectorValue(range.RangeStart, 0), 30.0) << n;
    for (std::int32_t p = range.RangeStart + 1; p <= range.RangeFinish; ++p)
      ASSERT_GT(run.data.GetVectorValue(p, 0), run.data.GetVectorValue(p - 1, 0)) << n << " at " << p;
    EXPECT_LE(range.RangeStart, range.CursorPoint);
    EXPECT_LE(range.CursorPoint, range.RangeFinish);
  }
  // The in lap's last sample is the last point recorded: the whole lap is shown.
  EXPECT_EQ(range.RangeFinish, last);
  EXPECT_THAT(Said(), ElementsAre());
}

// A lap that goes on past the end of the recording shows what there is and says so.
TEST_F(ZepLapsTest, ALapCutByTheEndOfTheRecordingSaysLessThanAFullLapIsShown) {
  auto cut = RunWithLaps(100, {5.0, 8.0});
  Start({cut.get()});
  messages->log.clear();
  ASSERT_TRUE(SelectLap(2));
  EXPECT_EQ(range.RangeStart, 50);
  EXPECT_EQ(range.RangeFinish, 99);
  EXPECT_THAT(Said(), ElementsAre(HasSubstr("The finish point for this lap is beyond the recorded data.")));
}

TEST_F(ZepLapsTest, TheFastestLapIsTheFlyingLapTheRunWasMadeWith) {
  EXPECT_EQ(laps.FastestLap, 3);
  EXPECT_EQ(laps.NextFastestLap, 5);
  EXPECT_EQ(laps.LapCount, 6);
  SelectLap(laps.FastestLap);
  EXPECT_NEAR((range.RangeFinish - range.RangeStart + 1) * 0.1, kLapTimes[2], 0.1);  // its samples
}

TEST_F(ZepLapsTest, AnOverlapWidensTheLapByItsPointsAndStopsAtTheFileStart) {
  SetLapOverlap(2.0);
  SelectLap(3);
  EXPECT_EQ(range.RangeStart, LapStart(3) - 20);
  EXPECT_EQ(range.RangeFinish, LapStart(4) - 1 + 20);
  EXPECT_EQ(laps.LapStartPoint, LapStart(3));  // the lap itself is not widened
  SelectLap(1);
  EXPECT_EQ(range.RangeStart, 0);
  EXPECT_EQ(range.RangeFinish, LapStart(2) - 1 + 20);
  // The cursor keeps its place within the lap from one lap to the next.
  range.CursorPoint = LapStart(1) + 100;
  SelectLap(2);
  EXPECT_EQ(range.CursorPoint, LapStart(2) + 100);
  // An overlap longer than the run shows the whole run.
  SetLapOverlap(1e12);
  SelectLap(3);
  EXPECT_EQ(range.RangeStart, 0);
  EXPECT_EQ(range.RangeFinish, run.data.GetNumberPoints());
}

TEST_F(ZepLapsTest, RefusedLapsChangeNothingAndSayWhy) {
  SelectLap(2);
  const tAnalysisRange before = range;
  EXPECT_FALSE(SelectLap(7));
  EXPECT_FALSE(SelectLap(0));
  EXPECT_EQ(range.RangeStart, before.RangeStart);
  EXPECT_EQ(range.RangeFinish, before.RangeFinish);
  EXPECT_EQ(laps.LapNumber, 2);
  EXPECT_THAT(Said(), ElementsAre("DERuvir invalid lap #7 of 6 laps.", "DERuvir invalid lap #0 of 6 laps."));

  // Next before any lap, Previous from the out lap.
  SelectWholeRun();
  SelectNextLap();
  SelectLap(1);
  SelectPreviousLap();
  EXPECT_THAT(Said(), ElementsAre("You must select a lap", "You must select a lap"));
  SelectNextLap();
  EXPECT_EQ(laps.LapNumber, 2);

  // Right after Run the fastest lap is not known until the menus are prepared again.
  SelectWholeRun();
  EXPECT_EQ(range.RangeStart, 0);
  EXPECT_EQ(range.RangeFinish, run.data.GetNumberPoints());
  SelectLap(laps.FastestLap);
  EXPECT_THAT(Said(), ElementsAre("DERuvir invalid lap #-1 of 6 laps."));
}

// A lap table made without the reader's check (lap 2 lasting -4.49e307 s, a lap that
// ends long before it starts): the lap is refused and says so, the view is kept, and
// the laps after it give a view that never ends before it starts.
TEST_F(ZepLapsTest, ALapThatCannotBePlacedIsRefusedAndNoViewEndsBeforeItStarts) {
  auto damaged = RunWithLaps(300, {5.0, -4.49e307, 6.0});
  Start({damaged.get()});
  messages->log.clear();
  ASSERT_TRUE(SelectLap(1));
  const tAnalysisRange before = range;
  EXPECT_FALSE(SelectLap(2));
  EXPECT_THAT(Said(), ElementsAre("DERuvir lap #2 of 3 laps can not be placed on the run."));
  EXPECT_EQ(range.RangeStart, before.RangeStart);
  EXPECT_EQ(range.RangeFinish, before.RangeFinish);
  for (double overlap : {0.0, 20.0}) {
    SetLapOverlap(overlap);
    SelectLap(3);
    EXPECT_LE(range.RangeStart, range.RangeFinish);
    EXPECT_LE(range.RangeStart, range.CursorPoint);
    EXPECT_LE(range.CursorPoint, range.RangeFinish);
  }
}

TEST_F(ZepLapsTest, TheLapTimesAreListedOnePerLap) {
  std::vector<std::string> lines;
  ASSERT_TRUE(LapTimeLines(lines));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "Number of laps is 6");
  EXPECT_EQ(lines[3], "Lap #3      62.910");
}

TEST_F(ZepLapsTest, BookmarksAreKeptListedAndVisitedWithinTheView) {
  AnalysisState.Variables.FeatureVar = 4;  // Speed
  ShowBookmarkOption();
  EXPECT_EQ(Bookmarks.BookmarkVariable, 4);
  ShowBookmarkOption();  // the same feature variable twice: no bookmark variable
  EXPECT_EQ(Bookmarks.BookmarkVariable, -1);
  ShowBookmarkOption();
  for (std::int32_t p : {900, 300, 600}) {
    range.CursorPoint = p;
    AddBookmarkAtCursor();
  }
  AddBookmarkAtCursor();  // a point is bookmarked once
  ASSERT_EQ(Bookmarks.BookmarkCount(), 3);
  EXPECT_EQ(Bookmarks.Marks[0].Point, 300);
  ListBookmarks();
  const std::vector<std::string> said = Said();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].substr(0, 10), "Bookmarks\n");
  EXPECT_THAT(said[0], HasSubstr("\n  1      300 "));

  SelectLap(2);  // points 754 to 1388: only the bookmark at 900 lies in view
  range.CursorPoint = 1000;
  EXPECT_FALSE(GoToBookmark(1));
  EXPECT_EQ(range.CursorPoint, 1000);
  EXPECT_TRUE(GoToBookmark(3));
  EXPECT_EQ(range.CursorPoint, 900);
  EXPECT_FALSE(GoToBookmark(4));
  EXPECT_THAT(Said(), ElementsAre("DERuvir  Bookmark Tab4 is not defined."));

  tRecordedMenuItems items;
  PrepareBookmarkMenu(items);
  EXPECT_TRUE(items.Item("BookmarkTab3").Visible());
  EXPECT_FALSE(items.Item("BookmarkTab4").Visible());
  EXPECT_EQ(items.Item("BookmarkTab1").Caption(), "&1 ");
  EXPECT_TRUE(items.Item("BookmarkShowOption").Checked());

  range.CursorPoint = 900;
  DeleteBookmarkAtCursor();
  EXPECT_EQ(Bookmarks.BookmarkCount(), 2);
  ClearAllBookmarks();
  EXPECT_EQ(Bookmarks.BookmarkCount(), 0);
  ListBookmarks();
  EXPECT_THAT(Said(), ElementsAre("There are no bookmarks."));
}

TEST_F(ZepLapsTest, AFileWithoutLapTimesHasNoLapsToShow) {
  auto plain = Logged({"Distance", "Speed"}, 50, [](int k, int p) { return k == 0 ? p : 60.0; });
  Start({plain.get()});
  EXPECT_FALSE(FeatureHasLapTimes());
  std::vector<std::string> lines;
  ASSERT_TRUE(LapTimeLines(lines));
  EXPECT_THAT(lines, ElementsAre("Number of laps is 0"));
  EXPECT_THAT(Said(), ElementsAre("DERuvir  There are no lap times"));
  NewAnalysisWindow();
  EXPECT_FALSE(LapTimeLines(lines));
  EXPECT_THAT(Said(), ElementsAre("DERuvir You must OPEN a file before showing Lap times"));
}

}  // namespace
