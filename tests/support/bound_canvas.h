#pragma once
// A recording canvas that also keeps the largest size of any coordinate a drawing hands it:
// the tests of far points check that what reaches the canvas stays within the drawing
// unit's far-pixel bound, with room for a routine's own sizes.

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/recording_canvas.h"

namespace testing_support {

class BoundCanvas : public platform::RecordingCanvas {
public:
  BoundCanvas(int width = 800, int height = 600) : RecordingCanvas(width, height) {}
  long long largest = 0;

  void Polyline(std::span<const platform::CanvasPoint> points) override {
    for (const auto& p : points) Note(p);
    RecordingCanvas::Polyline(points);
  }
  void Polygon(std::span<const platform::CanvasPoint> points) override {
    for (const auto& p : points) Note(p);
    RecordingCanvas::Polygon(points);
  }
  void Rectangle(const platform::CanvasRect& r) override {
    Note(r);
    RecordingCanvas::Rectangle(r);
  }
  void FillRect(const platform::CanvasRect& r) override {
    Note(r);
    RecordingCanvas::FillRect(r);
  }
  void Ellipse(const platform::CanvasRect& r) override {
    Note(r);
    RecordingCanvas::Ellipse(r);
  }
  void Arc(const platform::CanvasRect& r, platform::CanvasPoint start, platform::CanvasPoint end) override {
    Note(r), Note(start), Note(end);
    RecordingCanvas::Arc(r, start, end);
  }
  void TextOut(int x, int y, const std::string& text) override {
    Note(platform::CanvasPoint{x, y});
    RecordingCanvas::TextOut(x, y, text);
  }

protected:
  void DrawLine(platform::CanvasPoint from, platform::CanvasPoint to) override {
    Note(from), Note(to);
    RecordingCanvas::DrawLine(from, to);
  }

private:
  void Note(platform::CanvasPoint p) { largest = std::max({largest, std::llabs(p.x), std::llabs(p.y)}); }
  void Note(const platform::CanvasRect& r) {
    Note(platform::CanvasPoint{r.left, r.top});
    Note(platform::CanvasPoint{r.right, r.bottom});
  }
};

}  // namespace testing_support
