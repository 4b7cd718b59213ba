// A caption or a file's name in a picture stands whole within its room, gives way to the
// file's own name where the path is too long, and else is cut with "..." (a caption) or left
// out (a file name); never is a text drawn wider than its room.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "core/fitted_texts.h"
#include "platform/recording_canvas.h"

namespace {

const std::string kPath = "/home/designer/cars/2026/CoilDemo.gem";

TEST(FittedTexts, AFileNameIsWholeOrItsOwnNameOrNothing) {
  platform::RecordingCanvas canvas(600, 100);
  constexpr int kInset = 4;
  const int whole = canvas.TextWidth(kPath) + 2 * kInset, own = canvas.TextWidth("CoilDemo.gem") + 2 * kInset;
  const struct {
    std::string Name;
    int Room;
    std::string Shown;
  } cases[] = {{kPath, whole, kPath},
               {kPath, whole - 1, "CoilDemo.gem"},
               {"C:\\cars\\CoilDemo.gem", own, "CoilDemo.gem"},
               {kPath, own - 1, ""},
               {"CoilDemo.gem", own - 1, ""}};
  for (const auto& each : cases)
    EXPECT_EQ(FileNameThatFits(canvas, each.Name, each.Room, kInset), each.Shown) << each.Name << " in " << each.Room;
}

TEST(FittedTexts, ACaptionIsWholeOrItsFilesOwnNameOrCutWithDots) {
  platform::RecordingCanvas canvas(600, 100);
  const std::string words = "Roll Center Variation";
  const struct {
    std::string Caption;
    int Room;
    std::string Shown;
  } cases[] = {{kPath, canvas.TextWidth(kPath), kPath},
               {kPath, canvas.TextWidth(kPath) - 1, "CoilDemo.gem"},
               {words, canvas.TextWidth(words), words},
               {words, canvas.TextWidth("Roll Center...") + 1, "Roll Center..."},
               {kPath, canvas.TextWidth("Coil...") + 1, "Coil..."},
               {words, canvas.TextWidth("R...") - 1, ""}};
  for (const auto& each : cases) {
    const std::string shown = FittedCaption(canvas, each.Caption, each.Room);
    EXPECT_EQ(shown, each.Shown) << each.Caption << " in " << each.Room;
    EXPECT_LE(canvas.TextWidth(shown), each.Room) << each.Caption;
  }
}

// The file name's caption at the right of a picture keeps clear of the caption at its left.
TEST(FittedTexts, TheRightCaptionKeepsClearOfTheLeftOne) {
  platform::RecordingCanvas canvas(400, 100);
  tDrawingUnit unit;
  unit.TextHeight = canvas.TextHeight("X");
  const int end = unit.DrawCaptionLeft("Dynamic: Zero", canvas);
  EXPECT_EQ(end, canvas.TextWidth("Dynamic: Zero") + 8);
  for (const int right : {400, end + canvas.TextWidth("CoilDemo.gem") + 8, end + 8}) {
    platform::RecordingCanvas drawn(400, 100);
    unit.DrawCaptionRight(kPath, right, drawn, end);
    const auto texts = drawn.Texts();
    const bool wholeFits = canvas.TextWidth(kPath) + 8 <= right - end;
    const bool ownFits = canvas.TextWidth("CoilDemo.gem") + 8 <= right - end;
    const std::vector<std::string> expected = wholeFits ? std::vector<std::string>{kPath}
                                              : ownFits ? std::vector<std::string>{"CoilDemo.gem"}
                                                        : std::vector<std::string>{};
    EXPECT_EQ(texts, expected) << "right edge " << right;
    for (const std::string& box : drawn.CallsOf("Rectangle")) {
      int left = 0, top = 0, boxRight = 0;
      ASSERT_EQ(std::sscanf(box.c_str(), "Rectangle %d,%d,%d", &left, &top, &boxRight), 3) << box;
      EXPECT_GE(left, end) << box;
      EXPECT_EQ(boxRight, right) << box;
    }
  }
}

}  // namespace
