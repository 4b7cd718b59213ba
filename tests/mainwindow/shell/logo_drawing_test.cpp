// The logo: the area filled first, the emblem inside its square at the top left, and the
// identification lines beside it on lines 0, 1, 3 and 4.

#include <gtest/gtest.h>

#include <regex>

#include "mainwindow/shell/logo_drawing.h"
#include "platform/recording_canvas.h"

TEST(Logo, TheEmblemStaysInItsSquareAndTheLinesStandBesideIt) {
  struct tCase {
    int width, height, side, textStart;
  } const cases[] = {
      {129, 17, 9, 25},     // s = 17, c = 3
      {320, 140, 132, 210},  // s = 140, c = 44
  };
  for (const tCase& c : cases) {
    platform::RecordingCanvas canvas(2 * c.width, 2 * c.height);
    DrawLogo(canvas, c.width, c.height);
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls.front(), "FillRect 0,0," + std::to_string(c.width - 1) + "," + std::to_string(c.height - 1) +
                                        " brush=240,240,240");
    // Every point the emblem draws lies inside the square of its side at (4, 4).
    const std::regex number(R"((\d+),(\d+))");
    for (const std::string& call : canvas.calls) {
      if (call.rfind("TextOut", 0) == 0 || call.rfind("FillRect", 0) == 0) continue;
      const std::string points = call.substr(0, call.find(" pen="));
      for (auto it = std::sregex_iterator(points.begin(), points.end(), number); it != std::sregex_iterator(); ++it) {
        const int x = std::stoi((*it)[1]), y = std::stoi((*it)[2]);
        EXPECT_TRUE(x >= 3 && x <= 4 + c.side + 2 && y >= 3 && y <= 4 + c.side + 2) << call;
      }
    }
    const std::vector<std::string> texts = canvas.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), kLogoLines.size());
    const int lineNumbers[] = {0, 1, 3, 4};
    for (std::size_t k = 0; k < texts.size(); ++k) {
      const std::string line = kLogoLines[k];
      const int x = c.textStart - canvas.TextWidth(line) / 4, y = 4 + lineNumbers[k] * canvas.TextHeight("X");
      EXPECT_EQ(texts[k], "TextOut " + std::to_string(x) + "," + std::to_string(y) + " '" + line + "' font=0,0,0");
    }
  }
}
