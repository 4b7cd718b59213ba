// The special-display boxes: every display number reaches its panel, file 1 clears the
// box white and writes the captions, a number without a panel says so on yellow, and an
// invisible box is left alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "panel_fixtures.h"
#include "views/display_panel_routing.h"

using namespace panel_testing;
using platform::RecordingCanvas;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using SpecialDisplays = tSolvedCar;

TEST_F(SpecialDisplays, EachNumberDrawsItsPanel) {
  // Pairs each number with a text its panel writes. Finding that text among the others is enough
  // here; the rest of the panel is not compared.
  const std::pair<int, const char*> panels[] = {
      {1, "Camber angles shown multiplied by 10"},
      {2, "Caster Trail"},
      {3, "Kingpin Offset / Scrub Radius"},
      {4, "NetSteer"},
      {5, "Turn-Center"},
      {6, "Right"},
      {7, "Left"},
      {8, "Force L"},
      {9, "Swaybar Motion"},
      {10, "Swaybar Loads"},
      {11, "Forces"},
      {12, "VehDyn Loads"},
      {13, "Right Compound Springs"},
      {14, "Left Compound Springs"},
  };
  for (const auto& [number, caption] : panels) {
    SCOPED_TRACE(number);
    RecordingCanvas box(kBoxWidth, kBoxHeight);
    SpecialDisplay({record, solved, 1, 1}, number, true, box);
    // Must stop on an empty list, because front() needs an element.
    ASSERT_FALSE(box.calls.empty());
    // The fill has to be the very first call: a later one would paint over what the panel had
    // already drawn.
    EXPECT_EQ(box.calls.front(), "FillRect 0,0,240,240 brush=255,255,255");
    EXPECT_THAT(box.Texts(), Contains(caption));
  }
}

TEST_F(SpecialDisplays, LaterFilesAddTheirRowsWithoutClearing) {
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SpecialDisplay({record, solved, 2, 2}, 1, true, box);
  EXPECT_THAT(box.CallsOf("FillRect"), IsEmpty());
  // These two figures are the whole text, so a caption written again for a later file would fail
  // here.
  EXPECT_THAT(box.Texts(), ElementsAre("  0.500", " -1.250"));
  // The compound springs are the first file's only.
  RecordingCanvas second(kBoxWidth, kBoxHeight);
  SpecialDisplay({record, solved, 2, 2}, 13, true, second);
  // Not even a fill or a line is allowed, which is stricter than finding no text.
  EXPECT_THAT(second.calls, IsEmpty());
}

TEST_F(SpecialDisplays, UnknownNumbersSayNotAvailable) {
  // Both neighbours of the valid range 1 to 14, and a negative number.
  for (const int number : {0, 15, -3}) {
    RecordingCanvas box(kBoxWidth, kBoxHeight);
    SpecialDisplay({record, solved, 1, 1}, number, true, box);
    // Looks through all the fills, so a white one beside the yellow is accepted.
    EXPECT_THAT(box.CallsOf("FillRect"), Contains("FillRect 0,0,240,240 brush=255,255,0"));
    EXPECT_THAT(TextsAt(box, 2, 2), ElementsAre("SpecialDisplay( " + std::to_string(number) + " ) N/A"));
  }
}

TEST_F(SpecialDisplays, InvisibleBoxIsLeftAlone) {
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  // Number 1 draws its panel in the first test with the same values; only the false flag differs
  // here.
  SpecialDisplay({record, solved, 1, 1}, 1, false, box);
  EXPECT_THAT(box.calls, IsEmpty());
}

}  // namespace
