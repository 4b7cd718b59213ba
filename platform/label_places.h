#pragma once
// Where the texts of one drawing stand: each text's box is kept, and a text that would
// stand over one written before goes clear of it, beside it or below it, so that two
// points that fall on one place of a view read side by side ("D F") and two titles of one
// place one under the other, rather than one text on the other. One object serves one
// drawing of one canvas.
//
//   platform::LabelPlaces labels;                      // beside, for a picture's point names
//   labels.TextOut(canvas, x, y, "D");
//
//   platform::ClearTextCanvas clear(canvas);           // a whole drawing's texts, below
//   DrawTheWholePicture(clear);

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace platform {

enum class LabelClearing { Beside, Below };

// Two texts' boxes, as TextWidth and TextHeight give them, meet: they share a row of
// pixels, or stand side by side with no clean pixel between their inks (which may reach
// kTextInkReach past the boxes), and would read as one.
bool TextsMeet(const CanvasRect& a, const CanvasRect& b);

// Draws a rule of a grid or a scale along a row or a column in the canvas's pen, broken
// where it would run through one of the texts (boxes as TextWidth and TextHeight give them),
// with a clean pixel past the reach of each one's ink: a grid line goes on either side of
// its own label and of the captions over it, never through them. A slanting line is drawn
// whole. A test watching the rules is told of each piece drawn (RuleObserving).
void LineClearOfTexts(Canvas& canvas, CanvasPoint from, CanvasPoint to, std::span<const CanvasRect> texts);

// Writes the text on a patch of `ground` as far as its ink reaches: a text laid over a
// picture's grid once the grid is drawn hides the rules under it rather than lying on them.
void TextOnGround(Canvas& canvas, int x, int y, const std::string& text, Color ground);

// Who watches the rules of the grids and scales: a test that judges the texts over them.
// With none installed a rule costs one test.
struct tRuleObserving {
  std::function<void(Canvas& canvas, CanvasPoint from, CanvasPoint to)> Observer;
  void Reset() { Observer = nullptr; }
};
extern tRuleObserving RuleObserving;

class LabelPlaces {
public:
  // With a ground each text is written on a patch of it (TextOnGround).
  explicit LabelPlaces(LabelClearing clearing = LabelClearing::Beside, std::optional<Color> ground = std::nullopt)
      : clearing_(clearing), ground_(ground) {}
  // Writes the text with its top left corner at (x, y), or clear of the texts it would cover;
  // the same text asked at the same place again stands there already and is not written. A
  // text that would be moved past the canvas's edge is left out.
  void TextOut(Canvas& canvas, int x, int y, const std::string& text);

private:
  struct Placed {
    CanvasPoint asked;
    std::string text;
    CanvasRect box;
  };
  LabelClearing clearing_;
  std::optional<Color> ground_;
  std::vector<Placed> placed_;
};

// A canvas that draws on another, every text clear of the texts drawn before it (moved
// below them): for a drawing whose texts are placed at fixed steps that may meet.
class ClearTextCanvas : public Canvas {
public:
  explicit ClearTextCanvas(Canvas& target);

  void Polyline(std::span<const CanvasPoint> points) override;
  void Polygon(std::span<const CanvasPoint> points) override;
  void FlatPolygon(std::span<const CanvasPoint> points) override;
  void Lines(std::span<const CanvasLine> lines) override;
  void Rectangle(const CanvasRect& rect) override;
  void FillRect(const CanvasRect& rect) override;
  void FrameRect(const CanvasRect& rect) override;
  void Ellipse(const CanvasRect& bounds) override;
  void Arc(const CanvasRect& bounds, CanvasPoint start, CanvasPoint end) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  Color Pixel(int x, int y) override;
  void SetPixel(int x, int y, Color color) override;
  void FloodFill(int x, int y) override;
  int Width() const override { return target_.Width(); }
  int Height() const override { return target_.Height(); }
  std::string FixedPitchFamily() override { return target_.FixedPitchFamily(); }

protected:
  void DrawLine(CanvasPoint from, CanvasPoint to) override;
  void ObserveGlyph(const CanvasRect& box, const char* what) override { target_.MarkGlyph(box, what); }

private:
  // The target takes this canvas' pen, brush and font before each call.
  Canvas& Target();
  Canvas& target_;
  LabelPlaces texts_{LabelClearing::Below};
};

}  // namespace platform
