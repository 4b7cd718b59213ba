#pragma once
// A canvas that draws nothing and records every call as a line of text, for tests:
// "LineTo 0,0-10,5 pen=0,0,0/1/Solid", "TextOut 3,4 'Hello'", ...

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace platform {

class RecordingCanvas : public Canvas {
public:
  RecordingCanvas(int width = 640, int height = 480) : width_(width), height_(height) {}

  std::vector<std::string> calls;

  void Polyline(std::span<const CanvasPoint> points) override;
  void Polygon(std::span<const CanvasPoint> points) override;
  void Rectangle(const CanvasRect& rect) override;
  void FillRect(const CanvasRect& rect) override;
  void FrameRect(const CanvasRect& rect) override;
  void Ellipse(const CanvasRect& bounds) override;
  void Arc(const CanvasRect& bounds, CanvasPoint start, CanvasPoint end) override;
  void TextOut(int x, int y, const std::string& text) override;
  // A fixed-pitch estimate: 6 pixels per character and 13 per line at 8 points, scaled by size.
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  Color Pixel(int x, int y) override;
  void SetPixel(int x, int y, Color color) override;
  void FloodFill(int x, int y) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }

  // Calls whose text begins with the given word ("LineTo", "TextOut", ...).
  std::vector<std::string> CallsOf(const std::string& word) const;
  // The texts of every TextOut, in order.
  std::vector<std::string> Texts() const;

protected:
  void DrawLine(CanvasPoint from, CanvasPoint to) override;

private:
  int width_, height_;
  std::vector<std::string> texts_;
};

std::string ToString(const Color& color);

}  // namespace platform
