// The picture of the axis analysis on a recording canvas: the triads, the labels of an
// axis seen end-on, the marker of a level member, the solved crank on request, and the
// scale warning that never comes from a paint.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>

#include "platform/recording_canvas.h"
#include "tests/analyses/bellcrank/crank_fixture.h"

using namespace crank_testing;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

// The start of a recorded line call. The closing blank ends the last number, so a line to 12
// doesn't match one to 120, and it lets a caller append the pen.
std::string Line(int x1, int y1, int x2, int y2) {
  return "LineTo " + std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," +
         std::to_string(y2) + " ";
}

// Looks for a call that begins with the text; rfind from position 0 can match nowhere but at the
// front.
bool HasCall(const platform::RecordingCanvas& canvas, const std::string& start) {
  return std::any_of(canvas.calls.begin(), canvas.calls.end(),
                     [&](const std::string& call) { return call.rfind(start, 0) == 0; });
}

// Counts whole texts, so the label "P=Q" is not counted as a "P" or a "Q".
int CountOf(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

}  // namespace

TEST(AxisDrawing, TheTriadsOfTheFrontViewShowZUpAndYRight) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  auto axis = car.Open();
  platform::RecordingCanvas canvas(axis->View.Width, axis->View.Height);
  axis->DrawAxisTriad(canvas, false);
  // The triad's origin lies three text heights in from the left edge and three up from the bottom,
  // so the test follows the canvas's font and not fixed pixels.
  const int text = canvas.TextHeight("X"), half = 3 * text, h = axis->View.Height;
  // The three arms from the triad's origin, as (dx, dy) on the screen.
  std::vector<std::pair<int, int>> arms;
  // Keeps only the lines that start at the origin of this triad; other recorded lines are skipped
  // below.
  const std::string from = "LineTo " + std::to_string(half) + "," + std::to_string(h - half) + "-";
  for (const std::string& call : canvas.CallsOf("LineTo")) {
    if (call.rfind(from, 0) != 0) continue;
    int x = 0, y = 0;
    // Reads the end point that follows the dash. Taking off the origin leaves the arm's own
    // offset, where a negative dy points up the screen.
    ASSERT_EQ(std::sscanf(call.c_str() + from.size(), "%d,%d", &x, &y), 2);
    arms.emplace_back(x - half, y - (h - half));
  }
  // The arms are expected in the order X, Y, Z. The ASSERT is needed because they are indexed
  // next.
  ASSERT_EQ(arms.size(), 3u);
  EXPECT_EQ(arms[0], std::make_pair(0, 0)) << "X seen end-on";
  EXPECT_EQ(arms[1].second, 0);
  EXPECT_GT(arms[1].first, half / 2) << "Y right";
  EXPECT_EQ(arms[2].first, 0);
  EXPECT_LT(arms[2].second, -half / 2) << "Z up";
  EXPECT_THAT(canvas.calls, Contains(HasSubstr("TextOut " + std::to_string(half - canvas.TextWidth("X") / 2) + "," +
                                               std::to_string(h - half - text / 2) + " 'X'")));
}

TEST(AxisDrawing, AnAxisSeenEndOnIsOneLabelInTheMainViewAndTwoFromAbove) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  auto axis = car.Open();
  platform::ScopedScriptedMessages messages;
  axis->ViewAlongAxis();
  platform::RecordingCanvas canvas(axis->View.Width, axis->View.Height);
  axis->DrawAxisView(canvas);
  const std::vector<std::string> texts = canvas.Texts();
  // The main view looks down the axis, so both ends fall together and share one label. The view
  // from above sees them apart and gives each its own.
  EXPECT_EQ(CountOf(texts, "P=Q"), 1);
  EXPECT_EQ(CountOf(texts, "P"), 1);
  EXPECT_EQ(CountOf(texts, "Q"), 1);
}

TEST(AxisDrawing, ALevelMemberGetsItsMarkerAndTheSolvedCrankComesOnRequest) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  platform::ScopedScriptedMessages messages;
  auto axis = car.Open(1);  // the spring level in the screen plane
  const int W = axis->View.Width;
  // The places are taken from the static points before drawing, so the marker's height comes from
  // the view and not from the picture under test.
  const tViewPlace u = axis->View.GetPixelLocation(axis->Static.U);
  const tViewPlace v = axis->View.GetPixelLocation(axis->Static.V);
  platform::RecordingCanvas canvas(W, axis->View.Height);
  axis->DrawAxisView(canvas);
  // Both pixel heights have to agree, PixB as well as PixC. The check below compares with this
  // result, so it also demands that no marker is drawn when they differ.
  const bool level = u.PixB == v.PixB && u.PixC == v.PixC;
  // The marker runs the full width of the canvas at the spring's height, as a thin dashed green
  // line.
  EXPECT_EQ(HasCall(canvas, Line(0, u.PixB, W, u.PixB) + "pen=0,128,0/1/Dash"), level);
  EXPECT_THAT(canvas.calls, Contains(HasSubstr("pen=128,0,0/3/Solid"))) << "the solved rod, maroon";
  // The same view is drawn once more on a new canvas, so maroon lines from the first picture can't
  // be found in the second.
  axis->ShowDynamic = false;
  platform::RecordingCanvas plain(W, axis->View.Height);
  axis->DrawAxisView(plain);
  EXPECT_THAT(plain.calls, ::testing::Not(Contains(HasSubstr("pen=128,0,0/")))) << "no solved crank";
  // A rod only at one height in the main view has no marker.
  axis->View.Elevation = 0, axis->View.Rotation = 0, axis->View.Spin = 0;
  platform::RecordingCanvas front(W, axis->View.Height);
  axis->DrawAxisView(front);
  EXPECT_THAT(front.calls, ::testing::Not(Contains(HasSubstr("/1/Dash"))));
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

TEST(AxisDrawing, ATinyScaleIsSaidOnceForEachScaleAndNeverWhileDrawing) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  auto axis = car.Open();
  platform::ScopedScriptedMessages messages;
  // Small enough to earn the warning, which the two paints that follow must still keep to
  // themselves.
  axis->View.Scale = 1e-6;
  platform::RecordingCanvas canvas(axis->View.Width, axis->View.Height);
  axis->DrawAxisView(canvas);
  axis->DrawAxisView(canvas);
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
  axis->CheckTriadSpan(13);
  // The second call at the same scale adds nothing, so one message stands for both. Its size of 78
  // is six times the 13 passed in.
  axis->CheckTriadSpan(13);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], ::testing::StartsWith("BoxSize is 78"));
  // Another tiny scale is a new case and is reported again, which makes two messages in all.
  axis->View.Scale = 2e-6;
  axis->CheckTriadSpan(13);
  EXPECT_EQ(messages->Messages().size(), 2u);
  // An ordinary scale gives no warning, so the count stays at two.
  axis->View.Scale = 1.0;
  axis->CheckTriadSpan(13);
  EXPECT_EQ(messages->Messages().size(), 2u);
}
