/*
 * Checks how colour numbers and grades turn into RGB colours, and that a number's colour reaches
 * both the pen and the font of a canvas. Numbers outside the table give white, while grades
 * outside 1 to 5 give black. Number 27 is read from the global ProgramOptions, so the table test
 * relies on that setting being unchanged, and the test that alters it puts it back.
 */
#include "core/color_of_number.h"

#include <gtest/gtest.h>

#include "core/program_options.h"
#include "platform/recording_canvas.h"

using platform::Color;

TEST(ColorOfNumber, MapsEveryColourNumber) {
  const struct {
    int number;
    Color color;
  } cases[] = {
      {1, {0, 0, 255}},      {2, {0, 128, 0}},      {3, {0, 255, 255}},    {4, {255, 0, 0}},
      {5, {128, 0, 128}},    {6, {0, 0, 128}},      {7, {128, 128, 128}},  {8, {128, 128, 128}},
      {9, {0, 128, 128}},    {10, {0, 255, 0}},     {11, {192, 192, 192}}, {12, {128, 0, 0}},
      {13, {255, 0, 255}},   {14, {255, 255, 0}},   {15, {0, 0, 0}},       {21, {128, 128, 0}},
      {22, {96, 96, 96}},    {23, {255, 128, 0}},   {24, {230, 230, 210}}, {25, {128, 128, 128}},
      {26, {128, 255, 255}}, {27, {64, 64, 64}},    {28, {64, 64, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorOfNumber(c.number), c.color) << c.number;
}

TEST(ColorOfNumber, EveryOtherNumberIsWhite) {
  // The smallest int is written as a subtraction because 2147483648 does not fit a 32-bit int.
  for (int number : {0, 16, 17, 20, 29, 100, -1, -99, 2147483647, -2147483647 - 1})
    EXPECT_EQ(ColorOfNumber(number), platform::colors::White) << number;
}

TEST(ColorOfNumber, CustomColoursFollowTheirSettings) {
  const Color saved = ProgramOptions.clCustom3;
  // A colour different from the table's 64, 64, 64 shows that the setting is read at each call.
  ProgramOptions.clCustom3 = {1, 2, 3};
  EXPECT_EQ(ColorOfNumber(27), (Color{1, 2, 3}));
  ProgramOptions.clCustom3 = saved;
}

TEST(GradeColorOfNumber, MapsTheFiveGradesAndBlackOtherwise) {
  const Color grades[] = {{0, 128, 0}, {255, 255, 0}, {255, 159, 0}, {255, 0, 0}, {255, 0, 255}};
  for (int grade = 1; grade <= 5; ++grade) EXPECT_EQ(GradeColorOfNumber(grade), grades[grade - 1]) << grade;
  for (int grade : {0, 6, -1}) EXPECT_EQ(GradeColorOfNumber(grade), platform::colors::Black) << grade;
}

TEST(SetViewPlotColor, SetsPenAndFont) {
  platform::RecordingCanvas canvas;
  SetViewPlotColor(12, canvas);
  EXPECT_EQ(canvas.pen.color, (Color{128, 0, 0}));
  EXPECT_EQ(canvas.font.color, (Color{128, 0, 0}));
}
