/*
 * Runs the extreme search and the lap labelling on small hand-made data and compares the results
 * with worked values. Rows and Search build the log rows and the search settings, and
 * FindLocalMinMax returns the extremes while also filling the list box, the global Bookmarks and,
 * when its panel box is in use, the canvas. The cases therefore check the same search through
 * several outputs that have to agree. ViewPlots is global as well, so a panel is set up there
 * before the search runs. The lap labels are a separate table of cases that needs none of this
 * state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/view_plots.h"
#include "dataanalysis/bookmarks.h"
#include "dataanalysis/lap_label.h"
#include "dataanalysis/local_extremes.h"
#include "platform/recording_canvas.h"
#include "tests/dataanalysis/analysis_fixture.h"

using analysis_fixture::tLoggedFile;
using platform::RecordingCanvas;

namespace {

// DIST and LEVEL at 0.1 s a point, DIST 10 a point.
std::vector<std::vector<double>> Rows(const std::vector<double>& levels) {
  std::vector<std::vector<double>> rows;
  // The column order matters to Search, which names DIST as variable 0 and LEVEL as variable 1.
  for (std::size_t i = 0; i < levels.size(); ++i) rows.push_back({10.0 * static_cast<double>(i), levels[i]});
  return rows;
}

tLocalExtremesSearch Search(std::int32_t finish, double limit, double percent, bool peaks) {
  return {.FinishPoint = finish,
          .Variable = 1,
          .DistanceVariable = 0,
          .LimitValue = limit,
          .ResetPercent = percent,
          .SeekPeaks = peaks};
}

}  // namespace

TEST(LocalExtremes, APeakLastsUntilTheValueComesBackPastTheResetValue) {
  // Limit 100 less 10 percent gives a reset value of 90. The peak opens at 105, climbs to 120 and
  // stays open through 95 and 91, although both are under the limit.
  tLoggedFile file({"DIST", "LEVEL"}, Rows({90, 105, 120, 95, 91, 89}));
  file.data.SetDataNames("runs/run7.bin", "Lap 3", "", "");
  // The entry already in the box must be gone afterwards: only the heading and one line are
  // expected.
  std::vector<std::string> listBox = {"earlier"};
  RecordingCanvas canvas;
  const std::vector<tLocalExtreme> found = FindLocalMinMax(file.data, Search(5, 100, 10, true), listBox, canvas);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Point, 2);
  EXPECT_EQ(found[0].Value, 120);
  EXPECT_EQ(found[0].ClosedAt, 5);             // 89 <= 90
  EXPECT_NEAR(found[0].Duration, 0.4, 1e-12);  // 105, 120, 95 and 91
  EXPECT_EQ(found[0].Distance, 20);

  const std::string line = "0.200  120.00 for    0.400 seconds.20.0";
  EXPECT_EQ(listBox, (std::vector<std::string>{"Lap 3", line}));
  const std::vector<std::string>& area = Bookmarks.ListAreaLines;
  ASSERT_EQ(area.size(), 14u);
  EXPECT_EQ(area[2], "File name is \"runs/run7.bin\"");
  EXPECT_EQ(area[4], "Variable is  \"LEVEL\"");
  EXPECT_EQ(area[6], "Time range       0.000 to    0.500");
  EXPECT_EQ(area[9], "Reset Value             90.00 based on Reset percent of    10.00%");
  EXPECT_EQ(area[11], line);
  EXPECT_EQ(area[12], "Total time above limit of  100.000 is    0.400");
  EXPECT_EQ(area[13], "Finished FindLocalMinMax in OOP_Book with Nstore=1");
  ASSERT_EQ(Bookmarks.BookmarkCount(), 1);
  EXPECT_EQ(Bookmarks.Marks[0], (tBookmark{2, 120, "0.200  120.00"}));
  EXPECT_TRUE(canvas.calls.empty());  // no panel box in use
}

TEST(LocalExtremes, ValleysResetAboveTheLimitAndAnOpenOneIsReportedAtTheEnd) {
  EXPECT_EQ(ResetValue(Search(0, 10, 10, false)), 11);
  // The reset value is 11, so 10.5 keeps the first valley open although it is above the limit, and
  // 11 closes it because reaching the reset value is enough. The 8 then opens a second valley.
  tLoggedFile file({"DIST", "LEVEL"}, Rows({12, 9, 10.5, 11, 8, 7.5}));
  std::vector<std::string> listBox;
  RecordingCanvas canvas;
  const std::vector<tLocalExtreme> found = FindLocalMinMax(file.data, Search(5, 10, 10, false), listBox, canvas);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].ClosedAt, 3);
  EXPECT_EQ(found[1].Point, 5);
  EXPECT_EQ(found[1].ClosedAt, -1);
  // The second line also gives the time and distance since the first extreme.
  EXPECT_EQ(listBox.back(), "0.500  7.50 for    0.200 seconds.50.0       0.400      40.0");
  // Points 1 and 2 give 0.2 s and points 4 and 5 another 0.2 s, so the point at 10.5 is counted
  // too.
  EXPECT_EQ(Bookmarks.ListAreaLines[13], "Total time below limit of   10.000 is    0.400");
}

TEST(LocalExtremes, ManyExtremesAreAllListedTheFirstHundredStoredAndTwentyBookmarked) {
  std::vector<double> levels;
  // The odd points are the peaks, 120 of them, and the last is point 239, still open when the
  // search ends.
  for (int i = 0; i < 240; ++i) levels.push_back(i % 2 ? 200 : 0);
  tLoggedFile file({"DIST", "LEVEL"}, Rows(levels));
  // The list area is box 10, 100 pixels high: its panel holds eight lines.
  tPlotBox& panel = *ViewPlots.Box(10);
  panel = {.LeftX = 0, .TopY = 300, .RightX = 200, .BottomY = 400, .InUse = true};
  std::vector<std::string> listBox;
  RecordingCanvas canvas;
  const std::vector<tLocalExtreme> found = FindLocalMinMax(file.data, Search(239, 100, 10, true), listBox, canvas);
  EXPECT_EQ(found.size(), 120u);
  EXPECT_EQ(listBox.size(), 121u);
  EXPECT_EQ(Bookmarks.ListAreaLines.back(), "Finished FindLocalMinMax in OOP_Book with Nstore=100");
  EXPECT_EQ(Bookmarks.BookmarkCount(), MaxBookmarks);
  // The twentieth peak, index 19, lies at point 2 x 19 + 1 = 39.
  EXPECT_EQ(Bookmarks.Marks.back().Point, 39);

  const std::vector<std::string> texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[3], "LEVEL>= 100.000");
  EXPECT_EQ(texts[4], "   0.100 200.000");
  // Three peaks fit between the heading and this line, and the remainder is counted from the
  // hundred stored, not the 120 found: 100 - 3 = 97.
  EXPECT_EQ(texts[7], "97 more ... ");
  EXPECT_NE(std::ranges::find(canvas.calls, "Polyline 0,300 200,300 200,396 0,396 0,300 pen=0,0,0"),
            canvas.calls.end());
}

TEST(LapLabel, NamesTheRunFromItsFolderAndTheLapFromItsDescriptionOrDuration) {
  struct {
    const char* name;
    const char* description;
    std::int32_t last;
    tLapLabel label;
  } const cases[] = {
      {"C:\\TRACK2\\RUN12\\SESSION.BIN", "", 999, {"RUN12", "", "Lap   10.000"}},
      {"C:/TRACK2/RUN12/SESSION.BIN", "", 999, {"RUN12", "", "Lap   10.000"}},
      {"C:\\R1\\SESSION.BIN", "Qualifying lap 3 long", 0, {"R1\\SESSION.BIN", "", "ying lap 3 long"}},
      {"/data/runs/run_0042.bin", "Q3", 499, {"/data/runs/run_", "0042.bin", "Lap Q3   5.000"}},
  };
  for (const auto& c : cases) {
    // At 0.01 s a point, last point 999 means 1000 points and 10.000 s, and 499 means 5.000 s. The
    // long description comes out as its last 15 characters without a duration, and the long path
    // is split after 15 characters.
    const tLapLabel label = MakeLapLabel(c.name, c.description, c.last, 0.01);
    EXPECT_EQ(label.FirstLine, c.label.FirstLine) << c.name;
    EXPECT_EQ(label.SecondLine, c.label.SecondLine) << c.name;
    EXPECT_EQ(label.Label, c.label.Label) << c.name;
  }
}
