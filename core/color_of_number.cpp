#include "core/color_of_number.h"

#include <array>

#include "core/program_options.h"

platform::Color ColorOfNumber(int number) {
  // Numbers 1 to 15: blue, green, aqua, red, purple, navy, gray, gray again (the
  // old "dark gray" entry kept its colour), teal, lime, silver, maroon, fuchsia,
  // yellow, black.
  static constexpr std::array<platform::Color, 15> kNamed{{
      {0, 0, 255}, {0, 128, 0}, {0, 255, 255}, {255, 0, 0}, {128, 0, 128},
      {0, 0, 128}, {128, 128, 128}, {128, 128, 128}, {0, 128, 128}, {0, 255, 0},
      {192, 192, 192}, {128, 0, 0}, {255, 0, 255}, {255, 255, 0}, {0, 0, 0},
  }};
  // Numbers 21 to 24: olive, tire gray, orange, tan.
  static constexpr std::array<platform::Color, 4> kExtra{{
      {128, 128, 0}, {96, 96, 96}, {255, 128, 0}, {230, 230, 210},
  }};
  if (number >= 1 && number <= 15) return kNamed[number - 1];
  if (number >= 21 && number <= 24) return kExtra[number - 21];
  switch (number) {
    case 25: return ProgramOptions.clCustom1;
    case 26: return ProgramOptions.clCustom2;
    case 27: return ProgramOptions.clCustom3;
    case 28: return ProgramOptions.clCustom4;
    default: return platform::colors::White;
  }
}

platform::Color GradeColorOfNumber(int grade) {
  static constexpr std::array<platform::Color, 5> kGrades{{
      {0, 128, 0}, {255, 255, 0}, {255, 159, 0}, {255, 0, 0}, {255, 0, 255},
  }};
  if (grade >= 1 && grade <= 5) return kGrades[static_cast<std::size_t>(grade - 1)];
  return platform::colors::Black;
}

void SetViewPlotColor(int number, platform::Canvas& canvas) {
  canvas.pen.color = ColorOfNumber(number);
  canvas.font.color = canvas.pen.color;
}
