/*
 * Checks the decorations of values in both forms: as characters in a string, which CanvasText
 * turns into UTF-8, and as glyphs drawn with lines. A code picks the decoration, and the sign of
 * the value or of its Y location picks the direction. The recording canvas keeps each drawing call
 * as text, so that coordinates and pens can be compared exactly.
 */
#include "body/value_glyphs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

using platform::RecordingCanvas;
using ::testing::ElementsAre;

namespace {

// Strings of one character, so that the expected texts can be joined with +.
const std::string R(1, kRightArrowCharacter), L(1, kLeftArrowCharacter), U(1, kUpArrowCharacter),
    D(1, kDownArrowCharacter), Deg(1, static_cast<char>(248));

}  // namespace

TEST(ValueDecorations, FollowTheSignOfTheValueOrOfItsSide) {
  struct tCase {
    int code;
    double value, locateY;
    bool second;
    std::string expected;
  };
  // Code 1 goes by the value: 1 gives right, -1 left, 0 nothing. Code 2 goes by the side: 1.5
  // gives left at Y = -75 and right at 75. For code 17, 0.0004 is too small to count and 0.001 is
  // not. The unknown code 99 gives an empty text.
  const tCase cases[] = {
      {0, 1, 40, false, ""},           {1, 1, 40, false, R},         {1, -1, 40, false, L},
      {1, 0, 40, false, ""},           {2, 1.5, -75, false, L},      {2, 1.5, 75, true, R},
      {3, 1, 40, false, L},            {4, 1, 40, false, Deg + L},   {4, -1, 40, true, Deg + R},
      {5, 1, 40, false, L + R},        {5, -1, 40, false, R + L},    {6, 1, 40, false, R + L},
      {7, -2, 40, false, D},           {8, 1, -40, false, R},        {9, 1, 40, false, "i"},
      {9, 1, 40, true, "%"},           {17, 0.0004, 40, false, ""},  {17, -0.001, 40, false, U},
      {17, 0.001, 40, false, D},       {17, 0.001, 40, true, L},     {20, 5, 40, false, ""},
      {99, 5, 40, false, ""},
  };
  for (const tCase& c : cases)
    EXPECT_EQ(DecorationCharacters(c.code, c.value, c.locateY, c.second), c.expected)
        << "code " << c.code << " value " << c.value;
  EXPECT_EQ(CanvasText("1.5" + R + L + U + D + Deg), "1.5\u2192\u2190\u2191\u2193\u00B0");
}

TEST(ValueGlyphs, ArrowsFillOneCharacterCell) {
  RecordingCanvas canvas;  // "X" is 6 by 13 pixels
  // The cell runs from x 10 to 16, so the stem stands in its middle at 13.
  DrawUpArrow(canvas, 10, 20);
  DrawRightArrow(canvas, 10, 20);
  EXPECT_THAT(canvas.calls, ElementsAre("LineTo 13,21-13,31 pen=0,0,0/1/Solid", "LineTo 10,24-13,21 pen=0,0,0/1/Solid",
                                        "LineTo 13,21-16,24 pen=0,0,0/1/Solid", "LineTo 11,25-15,25 pen=0,0,0/1/Solid",
                                        "LineTo 12,22-15,25 pen=0,0,0/1/Solid",
                                        "LineTo 15,25-12,28 pen=0,0,0/1/Solid"));
  // The canvas adds to its list, so the earlier calls must go before the next comparison.
  canvas.calls.clear();
  DrawDegreeDudi(canvas, 10, 20);
  EXPECT_THAT(canvas.calls, ElementsAre("Ellipse 12,21,16,25 pen=0,0,0 brush=255,255,255"));
}

TEST(ValueGlyphs, ValueArrowsUseAPenByTheFontAndDrawEachGlyphInItsCell) {
  RecordingCanvas canvas;
  // The red pen must not show in the arrows: they are drawn in black.
  canvas.pen.color = {255, 0, 0};
  DrawValueArrow(5, false, 100, -2.0, 40, 50, canvas);
  ASSERT_EQ(canvas.calls.size(), 6u);
  EXPECT_EQ(canvas.calls[0], "LineTo 101,55-105,55 pen=0,0,0/1/Solid");  // right arrow first
  // One cell is 6 pixels, which takes the start from 101 to 107.
  EXPECT_EQ(canvas.calls[3], "LineTo 107,55-111,55 pen=0,0,0/1/Solid");  // left arrow one cell on

  canvas.calls.clear();
  // The larger font makes the pen 2 pixels wide and the arrow longer.
  canvas.font.size = 10;  // 16 pixels high
  DrawValueArrow(8, false, 100, 1.0, 40, 50, canvas);
  EXPECT_EQ(canvas.calls[0], "LineTo 101,57-106,57 pen=0,0,0/2/Solid");
  canvas.calls.clear();
  DrawValueArrow(17, false, 100, 1.0, 40, 50, canvas);
  DrawValueArrow(1, false, 100, 0.0, 40, 50, canvas);
  EXPECT_TRUE(canvas.calls.empty());
  // With code 1, a second value gets the letters MR as text.
  DrawValueArrow(1, true, 100, 1.0, 40, 50, canvas);
  EXPECT_THAT(canvas.Texts(), ElementsAre("MR"));
}
