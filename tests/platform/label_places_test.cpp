// Texts of one drawing kept clear of each other: a text over an earlier one goes beside it
// or below it, the same text asked at the same place again is not written twice, and the
// clearing canvas draws everything else on its target as it is asked, in its own pen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/label_places.h"
#include "platform/recording_canvas.h"

using ::testing::ElementsAre;

namespace {

// The recording canvas writes 6 pixels a character and 13 a line at its 8 points.
TEST(LabelPlaces, ATextOverAnEarlierOneGoesBesideOrBelowItAndTheSameTextStandsOnce) {
  struct tCase {
    platform::LabelClearing clearing;
    const char* second;  // where "F" asked at D's place is written
  };
  for (const tCase& c : {tCase{platform::LabelClearing::Beside, "TextOut 22,20 'F' font=0,0,0"},
                         tCase{platform::LabelClearing::Below, "TextOut 10,33 'F' font=0,0,0"}}) {
    platform::RecordingCanvas canvas;
    platform::LabelPlaces labels(c.clearing);
    labels.TextOut(canvas, 10, 20, "D");
    labels.TextOut(canvas, 10, 20, "F");  // a pivot seen end on, at D's place
    labels.TextOut(canvas, 10, 20, "D");  // D again, as another line ending there names it
    labels.TextOut(canvas, 100, 20, "E");  // clear of both
    EXPECT_THAT(canvas.CallsOf("TextOut"),
                ElementsAre("TextOut 10,20 'D' font=0,0,0", c.second, "TextOut 100,20 'E' font=0,0,0"));
  }
}

// A text that would be moved past the canvas's edge is left out rather than cut there.
TEST(LabelPlaces, ATextMovedPastTheEdgeIsLeftOut) {
  for (const auto clearing : {platform::LabelClearing::Beside, platform::LabelClearing::Below}) {
    platform::RecordingCanvas canvas(30, 30);
    platform::LabelPlaces labels(clearing);
    labels.TextOut(canvas, 10, 15, "D");
    labels.TextOut(canvas, 10, 15, "FG");
    EXPECT_THAT(canvas.CallsOf("TextOut"), ElementsAre("TextOut 10,15 'D' font=0,0,0")) << static_cast<int>(clearing);
  }
}

TEST(LabelPlaces, TheClearingCanvasDrawsAllElseOnItsTargetInItsOwnPen) {
  platform::RecordingCanvas target(300, 200);
  platform::ClearTextCanvas canvas(target);
  EXPECT_EQ(canvas.Width(), 300);
  canvas.pen = {{255, 0, 0}, 3, platform::PenStyle::Dash};
  canvas.MoveTo(1, 2);
  canvas.LineTo(30, 40);
  canvas.brush.color = {0, 0, 255};
  canvas.FillRect({0, 0, 10, 10});
  canvas.TextOut(5, 5, "Rear View");
  canvas.TextOut(5, 5, "Plan View");
  EXPECT_THAT(target.calls, ElementsAre("LineTo 1,2-30,40 pen=255,0,0/3/Dash", "FillRect 0,0,10,10 brush=0,0,255",
                                        "TextOut 5,5 'Rear View' font=0,0,0", "TextOut 5,18 'Plan View' font=0,0,0"));
}

}  // namespace
