#pragma once
// The drawing surface of every view, graph and dialog picture. One interface
// serves the screen, images and the printer (a Qt painter behind it) and tests
// (a recording canvas). Like the canvases the views were designed for, it holds
// the current pen, brush and font as public state and a pen position.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

// A colour as the views and plot settings store it in one integer: red in the low
// byte, then green, then blue (255 is red, 32768 green, 16711680 blue).
constexpr Color ColorFromValue(std::int32_t value) {
  return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
          static_cast<std::uint8_t>((value >> 16) & 0xFF)};
}
constexpr std::int32_t ColorValue(const Color& color) { return color.r | color.g << 8 | color.b << 16; }

namespace colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
}  // namespace colors

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
// How lines put their pixels: Copy paints the pen colour; Not inverts what is there, so
// that the same line drawn twice leaves the picture as it was (a cursor or a rubber band
// comes and goes without drawing the picture again). Fills, frames and text always paint.
enum class PenMode { Copy, Not };
// The hatched styles fill with lines in the brush colour and leave the gaps unpainted.
enum class BrushStyle { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

struct Pen {
  Color color = colors::Black;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
};

struct Brush {
  Color color = colors::White;
  BrushStyle style = BrushStyle::Solid;
};

struct Font {
  std::string name = "Arial";
  int size = 8;  // points
  Color color = colors::Black;
  bool bold = false;
  bool italic = false;
};

struct CanvasPoint {
  int x = 0, y = 0;
  friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

// A line from one point to another, as LineTo draws it.
struct CanvasLine {
  CanvasPoint from, to;
};

// Left and top inside, right and bottom outside, as pixel rectangles go.
struct CanvasRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

// How far a text's ink may reach past the box its advance (TextWidth) and TextHeight give
// it: the antialiased edge of a "V", a "W" or a "0" of many faces. A text laid out beside
// another, or up to an edge, keeps this much more room.
inline constexpr int kTextInkReach = 1;

class Canvas {
public:
  virtual ~Canvas() = default;

  Pen pen;
  Brush brush;
  Font font;

  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  void LineTo(int x, int y) {
    DrawLine(penPos_, {x, y});
    penPos_ = {x, y};
  }
  CanvasPoint PenPos() const { return penPos_; }

  virtual void Polyline(std::span<const CanvasPoint> points) = 0;
  virtual void Polygon(std::span<const CanvasPoint> points) = 0;  // outlined with pen, filled with brush
  // A polygon as Polygon paints it, where the pen is at most one pixel wide: the solid
  // model paints tens of thousands a frame, and a canvas may have a faster way for them.
  virtual void FlatPolygon(std::span<const CanvasPoint> points) { Polygon(points); }
  // Separate lines in the pen, each exactly as LineTo draws it: a plot of many thousand
  // segments hands them over at once, and a canvas may have a faster way for them.
  virtual void Lines(std::span<const CanvasLine> lines) {
    for (const CanvasLine& line : lines) DrawLine(line.from, line.to);
  }
  virtual void Rectangle(const CanvasRect& rect) = 0;            // outlined with pen, filled with brush
  virtual void FillRect(const CanvasRect& rect) = 0;             // brush only
  virtual void FrameRect(const CanvasRect& rect) = 0;            // one-pixel frame in the brush colour
  virtual void Ellipse(const CanvasRect& bounds) = 0;
  // Arc of the ellipse in bounds, counter-clockwise from the ray toward start to the ray toward end.
  virtual void Arc(const CanvasRect& bounds, CanvasPoint start, CanvasPoint end) = 0;
  virtual void TextOut(int x, int y, const std::string& text) = 0;  // top-left at (x, y)
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;
  virtual Color Pixel(int x, int y) = 0;
  virtual void SetPixel(int x, int y, Color color) = 0;
  // Fills with the brush the area of the colour found at (x, y).
  virtual void FloodFill(int x, int y) = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The family in which a text in columns (a listing's figures under their heads) lines up
  // on this canvas: on a canvas that draws, a monospaced face of the machine's.
  virtual std::string FixedPitchFamily() { return "Courier New"; }
  // Says that a drawing no text may lie over stands in `box` (an axis triad, the steering
  // wheel, an inset's frame, a legend's box); it paints nothing. The texts a picture lays
  // out after the drawing keep clear of the boxes marked on its canvas.
  void MarkGlyph(const CanvasRect& box, const char* what) {
    if (std::find(marked_.begin(), marked_.end(), box) == marked_.end()) marked_.push_back(box);
    ObserveGlyph(box, what);
  }
  const std::vector<CanvasRect>& MarkedGlyphs() const { return marked_; }

protected:
  virtual void DrawLine(CanvasPoint from, CanvasPoint to) = 0;
  // A canvas watched by a test tells it of each glyph marked.
  virtual void ObserveGlyph(const CanvasRect& box, const char* what) {
    (void)box;
    (void)what;
  }

private:
  CanvasPoint penPos_;
  std::vector<CanvasRect> marked_;
};

}  // namespace platform
