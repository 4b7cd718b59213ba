#pragma once
// A canvas that draws on another and keeps where a drawing put its texts (each one's box
// as the target measures it) and its lines (with their pen), for the tests that judge a
// picture's texts: inside the picture, over no other text, off the lines that matter.
// Over a recording canvas the boxes are its fixed estimates; over a painter canvas on an
// image they are the installed fonts'.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/line_clipping.h"
#include "platform/canvas.h"

namespace testing_support {

struct tTextBox {
  std::string Text;
  platform::CanvasRect Box;
  platform::Color Color;
};

struct tDrawnLine {
  platform::CanvasPoint From, To;
  platform::Pen Pen;
};

class TextBoxCanvas : public platform::Canvas {
public:
  explicit TextBoxCanvas(platform::Canvas& target) : target_(target) {}

  std::vector<tTextBox> Texts;
  std::vector<tDrawnLine> DrawnLines;

  void Polyline(std::span<const platform::CanvasPoint> points) override {
    for (std::size_t i = 1; i < points.size(); ++i) DrawnLines.push_back({points[i - 1], points[i], pen});
    Target().Polyline(points);
  }
  void Polygon(std::span<const platform::CanvasPoint> points) override { Target().Polygon(points); }
  void FlatPolygon(std::span<const platform::CanvasPoint> points) override { Target().FlatPolygon(points); }
  void Lines(std::span<const platform::CanvasLine> lines) override {
    for (const auto& line : lines) DrawnLines.push_back({line.from, line.to, pen});
    Target().Lines(lines);
  }
  void Rectangle(const platform::CanvasRect& rect) override { Target().Rectangle(rect); }
  void FillRect(const platform::CanvasRect& rect) override { Target().FillRect(rect); }
  void FrameRect(const platform::CanvasRect& rect) override { Target().FrameRect(rect); }
  void Ellipse(const platform::CanvasRect& bounds) override { Target().Ellipse(bounds); }
  void Arc(const platform::CanvasRect& bounds, platform::CanvasPoint start, platform::CanvasPoint end) override {
    Target().Arc(bounds, start, end);
  }
  void TextOut(int x, int y, const std::string& text) override {
    platform::Canvas& target = Target();
    // Leading and trailing blanks draw nothing.
    const auto first = text.find_first_not_of(' ');
    if (first != std::string::npos) {
      const auto last = text.find_last_not_of(' ');
      const int left = x + target.TextWidth(text.substr(0, first));
      const int right = x + target.TextWidth(text.substr(0, last + 1));
      Texts.push_back({text, {left, y, right, y + target.TextHeight(text)}, font.color});
    }
    target.TextOut(x, y, text);
  }
  int TextWidth(const std::string& text) override { return Target().TextWidth(text); }
  int TextHeight(const std::string& text) override { return Target().TextHeight(text); }
  platform::Color Pixel(int x, int y) override { return Target().Pixel(x, y); }
  void SetPixel(int x, int y, platform::Color color) override { Target().SetPixel(x, y, color); }
  void FloodFill(int x, int y) override { Target().FloodFill(x, y); }
  int Width() const override { return target_.Width(); }
  int Height() const override { return target_.Height(); }
  std::string FixedPitchFamily() override { return target_.FixedPitchFamily(); }

protected:
  void DrawLine(platform::CanvasPoint from, platform::CanvasPoint to) override {
    DrawnLines.push_back({from, to, pen});
    Target().MoveTo(from.x, from.y);
    Target().LineTo(to.x, to.y);
  }

private:
  platform::Canvas& Target() {
    target_.pen = pen, target_.brush = brush, target_.font = font;
    return target_;
  }
  platform::Canvas& target_;
};

inline bool Overlap(const platform::CanvasRect& a, const platform::CanvasRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline std::string Described(const tTextBox& t) {
  std::ostringstream out;
  out << "'" << t.Text << "' (" << t.Box.left << "," << t.Box.top << " to " << t.Box.right << "," << t.Box.bottom
      << ")";
  return out.str();
}

// The texts outside the picture, and the pairs of texts over each other, one line each.
inline std::vector<std::string> TextFaults(const std::vector<tTextBox>& texts, const platform::CanvasRect& picture) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const platform::CanvasRect& b = texts[i].Box;
    if (b.left < picture.left || b.top < picture.top || b.right > picture.right || b.bottom > picture.bottom)
      faults.push_back(Described(texts[i]) + " runs outside the picture");
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (Overlap(b, texts[j].Box)) faults.push_back(Described(texts[i]) + " lies over " + Described(texts[j]));
  }
  return faults;
}

// Whether the line passes through the box (either end inside, or crossing it).
inline bool Crosses(const tDrawnLine& line, const platform::CanvasRect& box) {
  return SegmentMeetsRect(line.From, line.To, box);
}

}  // namespace testing_support
