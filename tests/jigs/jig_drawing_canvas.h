#pragma once
// Reading the jig drawings back from a recording canvas: the pixels their lines and
// polygons reach, the centres of their circles and where a text was written.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"

namespace jig_drawing_tests {

struct tPixel {
  int x = 0, y = 0;
};

// The corners of every line, polyline and polygon drawn.
inline std::vector<tPixel> DrawnCorners(const platform::RecordingCanvas& canvas) {
  std::vector<tPixel> corners;
  const std::regex line(R"(^LineTo (-?\d+),(-?\d+)-(-?\d+),(-?\d+) )");
  const std::regex pair(R"((-?\d+),(-?\d+))");
  std::smatch m;
  for (const std::string& call : canvas.calls) {
    if (std::regex_search(call, m, line)) {
      corners.push_back({std::stoi(m[1]), std::stoi(m[2])});
      corners.push_back({std::stoi(m[3]), std::stoi(m[4])});
      continue;
    }
    if (call.rfind("Polygon ", 0) != 0 && call.rfind("Polyline ", 0) != 0) continue;
    // Corners stand apart by blanks: "x,y x,y ...".
    const std::string shape = call.substr(0, call.find(" pen="));
    for (auto it = std::sregex_iterator(shape.begin(), shape.end(), pair); it != std::sregex_iterator(); ++it)
      corners.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
  }
  return corners;
}

inline ::testing::AssertionResult InsideCanvas(const platform::RecordingCanvas& canvas, int width, int height) {
  const auto corners = DrawnCorners(canvas);
  if (corners.empty()) return ::testing::AssertionFailure() << "nothing drawn";
  for (const tPixel& p : corners)
    if (p.x < 0 || p.x > width || p.y < 0 || p.y > height)
      return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") lies outside " << width << " x "
                                           << height;
  return ::testing::AssertionSuccess();
}

// The centres of the circles of the given diameter in pixels, in drawing order.
inline std::vector<tPixel> CircleCentres(const platform::RecordingCanvas& canvas, int diameter) {
  std::vector<tPixel> centres;
  const std::regex ellipse(R"(^Ellipse (-?\d+),(-?\d+),(-?\d+),(-?\d+) )");
  std::smatch m;
  for (const std::string& call : canvas.calls) {
    if (!std::regex_search(call, m, ellipse)) continue;
    const int left = std::stoi(m[1]), top = std::stoi(m[2]), right = std::stoi(m[3]), bottom = std::stoi(m[4]);
    if (right - left == diameter) centres.push_back({(left + right) / 2, (top + bottom) / 2});
  }
  return centres;
}

// Where the text was written first; fails the test when it was not written.
inline tPixel TextAt(const platform::RecordingCanvas& canvas, const std::string& text) {
  const std::regex place(R"(^TextOut (-?\d+),(-?\d+) ')");
  std::smatch m;
  for (const std::string& call : canvas.calls)
    if (call.find(" '" + text + "' ") != std::string::npos && std::regex_search(call, m, place))
      return {std::stoi(m[1]), std::stoi(m[2])};
  ADD_FAILURE() << "no text '" << text << "'";
  return {};
}

inline bool HasText(const platform::RecordingCanvas& canvas, const std::string& text) {
  for (const std::string& t : canvas.Texts())
    if (t == text) return true;
  return false;
}

// The polygons filled with the colour.
inline int FilledPolygons(const platform::RecordingCanvas& canvas, const platform::Color& color) {
  int count = 0;
  for (const std::string& call : canvas.calls)
    if (call.rfind("Polygon ", 0) == 0 && call.ends_with(" brush=" + platform::ToString(color))) ++count;
  return count;
}

}  // namespace jig_drawing_tests
