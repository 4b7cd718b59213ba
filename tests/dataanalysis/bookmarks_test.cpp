#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/view_plots.h"
#include "dataanalysis/bookmarks.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/dataanalysis/analysis_fixture.h"

using analysis_fixture::tLoggedFile;
using platform::RecordingCanvas;

namespace {

std::vector<std::int32_t> Points() {
  std::vector<std::int32_t> points;
  for (const tBookmark& mark : Bookmarks.Marks) points.push_back(mark.Point);
  return points;
}

std::vector<std::vector<double>> Rows(int count) {
  std::vector<std::vector<double>> rows;
  for (int i = 0; i < count; ++i) rows.push_back({i * 0.1, 10.0 * i});
  return rows;
}

bool Drew(const RecordingCanvas& canvas, const std::string& call) {
  return std::ranges::find(canvas.calls, call) != canvas.calls.end();
}

// Points 0 to 10 of LEVEL (10 a point) on box 1 of 400 x 300: 30 pixels a point from
// x = 50, and y = 220 - 2 x LEVEL, so point p lies at (50 + 30 p, 220 - 20 p). The label
// lanes are 18 pixels high upward from y = 294: lane 1 from 276, lane 2 from 258, lane 3 from 240.
class BookmarkPainting : public testing::Test {
protected:
  void SetUp() override {
    tPlotBox& box = *ViewPlots.Box(1);
    box.RightX = 400;
    box.BottomY = 300;
    box.InUse = true;
    RecordingCanvas setup;
    file.data.SetZepPlot({.X1 = 50,
                          .Y1 = 20,
                          .X2 = 350,
                          .Y2 = 220,
                          .XMax = 10,
                          .YaxisVariable = 1,
                          .MaxPlotValue = 100,
                          .FinishPoint = 10},
                         setup);
    Bookmarks.ShowBookmarks = true;
  }

  void Mark(std::int32_t point, const std::string& label) {
    AddBookmark(point, file.data);
    std::ranges::find(Bookmarks.Marks, point, &tBookmark::Point)->Label = label;
  }

  RecordingCanvas Paint(std::int32_t finish = 10) {
    RecordingCanvas canvas(400, 300);
    PaintBookmarks({.FinishPoint = finish, .ValueVariable = 1, .PlotVariable = 1}, file.data, file.data, canvas);
    return canvas;
  }

  tLoggedFile file{{"TIME", "LEVEL"}, Rows(11)};
};

}  // namespace

TEST(Bookmarks, AreKeptInPointOrderWithoutRepeatsUpToTwenty) {
  tLoggedFile file({"TIME", "LEVEL"}, Rows(40));
  Bookmarks.BookmarkVariable = 1;
  for (const std::int32_t p : {50, 10, 30}) AddBookmark(p, file.data);
  EXPECT_EQ(Points(), (std::vector<std::int32_t>{10, 30, 50}));
  EXPECT_EQ(Bookmarks.Marks[0].Value, 100.0);
  EXPECT_EQ(Bookmarks.Marks[2].Value, -99.0);  // beyond the file: no value
  AddBookmark(30, file.data);
  EXPECT_EQ(Bookmarks.BookmarkCount(), 3);

  for (std::int32_t p = 0; p < 20; ++p) AddBookmark(p, file.data);
  EXPECT_EQ(Bookmarks.BookmarkCount(), MaxBookmarks);
  EXPECT_TRUE(std::ranges::is_sorted(Points()));
  EXPECT_EQ(Points().back(), 50);  // the first three stayed, the 21st distinct point did not come in

  DeleteBookmark(10);
  DeleteBookmark(11);
  DeleteBookmark(77);
  EXPECT_EQ(Bookmarks.BookmarkCount(), MaxBookmarks - 2);
  EXPECT_EQ(std::ranges::count(Points(), 10), 0);

  Bookmarks.BookmarkLaneTop = 200;
  ClearBookmarks();
  EXPECT_EQ(Bookmarks.BookmarkCount(), 0);
  EXPECT_EQ(Bookmarks.BookmarkVariable, -1);
  EXPECT_EQ(Bookmarks.BookmarkLaneTop, -1);
}

TEST_F(BookmarkPainting, EachCrossSitsOnTheCurveAndEachLabelInTheFirstFreeLane) {
  Mark(2, "Mark 2");
  Mark(3, "Mark 3");
  Mark(8, "Mark 8");
  Mark(9, "Beyond");
  const RecordingCanvas canvas = Paint(8);
  EXPECT_TRUE(Drew(canvas, "FillRect 4,238,396,296 brush=255,255,255"));
  EXPECT_EQ(Bookmarks.BookmarkLaneTop, 238);
  // Point 2 at (110, 180): its cross, the line down to lane 1 and its label box there.
  const std::string pen = " pen=0,0,0/1/Solid";
  EXPECT_TRUE(Drew(canvas, "LineTo 105,175-115,185" + pen));
  EXPECT_TRUE(Drew(canvas, "LineTo 115,175-105,185" + pen));
  EXPECT_TRUE(Drew(canvas, "LineTo 110,180-110,276" + pen));
  EXPECT_TRUE(Drew(canvas, "LineTo 86,276-128,276" + pen));
  // Labels 36 pixels wide from 24 left of their point: point 3's (140) overlaps point 2's
  // label in lane 1 and goes to lane 2; point 8's has lane 1 free again.
  EXPECT_TRUE(Drew(canvas, "TextOut 90,280 'Mark 2' font=0,0,0"));
  EXPECT_TRUE(Drew(canvas, "TextOut 120,262 'Mark 3' font=0,0,0"));
  EXPECT_TRUE(Drew(canvas, "TextOut 270,280 'Mark 8' font=0,0,0"));
  EXPECT_TRUE(Drew(canvas, "LineTo 285,55-295,65" + pen));
  EXPECT_EQ(canvas.Texts().size(), 3u);  // point 9 lies beyond the painted range
}

TEST_F(BookmarkPainting, ALabelWithoutAFreeLaneGetsOnlyItsLine) {
  for (std::int32_t p = 4; p <= 7; ++p) Mark(p, "A very long label");
  const RecordingCanvas canvas = Paint();
  EXPECT_EQ(canvas.Texts().size(), 3u);
  // Point 7 at (260, 80): every lane is taken left of its label.
  EXPECT_TRUE(Drew(canvas, "LineTo 260,80-260,235 pen=0,0,0/1/Solid"));
}

TEST_F(BookmarkPainting, WithoutShownBookmarksTheLabelsAreTheValues) {
  Mark(2, "unused");
  Bookmarks.ShowBookmarks = false;
  const RecordingCanvas canvas = Paint();
  EXPECT_TRUE(Drew(canvas, "TextOut 90,280 ' 20.000' font=0,0,0"));
  EXPECT_TRUE(Drew(canvas, "LineTo 86,276-134,276 pen=0,0,0/1/Solid"));

  ViewPlots.Box(1)->InUse = false;
  EXPECT_TRUE(Paint().calls.empty());
}
