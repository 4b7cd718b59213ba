/*
 * Writes texts clear of one another on a canvas, and breaks straight rules where a text stands in
 * their way. LabelPlaces keeps the box of each text it has written and moves a new one until it
 * meets none of them, so the order of drawing decides which text keeps its place. ClearTextCanvas
 * passes its drawing on to a target canvas and sends its texts through a LabelPlaces of its own.
 * LineClearOfTexts works apart from both, on the boxes its caller gives.
 */
#include "platform/label_places.h"

#include <algorithm>

#include "platform/program_state.h"

namespace platform {

tRuleObserving RuleObserving;
[[maybe_unused]] const bool kRuleObservingRegistered = RegisterProgramState([] { RuleObserving.Reset(); });

// A box's right and bottom lie one past its last pixel. With r for the ink's reach, a text beside
// a box whose right is 20 is clear of it from 21 + r on. Rows have no such margin: a box whose top
// equals the other's bottom does not meet it.
bool TextsMeet(const CanvasRect& a, const CanvasRect& b) {
  const int apart = 1 + kTextInkReach;
  return a.left < b.right + apart && b.left < a.right + apart && a.top < b.bottom && b.top < a.bottom;
}

void LineClearOfTexts(Canvas& canvas, CanvasPoint from, CanvasPoint to, std::span<const CanvasRect> texts) {
  const bool row = from.y == to.y, column = from.x == to.x;
  const auto whole = [&] {
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
    if (RuleObserving.Observer) RuleObserving.Observer(canvas, from, to);
  };
  if (!row && !column) return whole();
  // The pixels along the line, first to last, and the stretches of them each text takes.
  const int across = row ? from.y : from.x;
  const int first = row ? std::min(from.x, to.x) : std::min(from.y, to.y);
  const int last = row ? std::max(from.x, to.x) : std::max(from.y, to.y);
  std::vector<std::pair<int, int>> gaps;
  for (const CanvasRect& text : texts) {
    const bool met = row ? text.top <= across && across < text.bottom
                         : text.left - kTextInkReach <= across && across < text.right + kTextInkReach;
    if (!met) continue;
    // Both ends belong to the gap. With r for the reach, a text from left 10 to right 20 takes
    // columns 9 - r to 20 + r: its ink and one clean pixel on either side.
    if (row) gaps.emplace_back(text.left - kTextInkReach - 1, text.right + kTextInkReach);
    else gaps.emplace_back(text.top - 1, text.bottom);
  }
  if (gaps.empty()) return whole();
  std::sort(gaps.begin(), gaps.end());
  const auto draw = [&](int a, int b) {
    if (a > b) return;
    const CanvasPoint first = row ? CanvasPoint{a, across} : CanvasPoint{across, a};
    const CanvasPoint last = row ? CanvasPoint{b, across} : CanvasPoint{across, b};
    canvas.MoveTo(first.x, first.y);
    canvas.LineTo(last.x, last.y);
    if (RuleObserving.Observer) RuleObserving.Observer(canvas, first, last);
  };
  // The sorted gaps allow one sweep, start being the first pixel not yet settled. On a line from 0
  // to 50 with gaps 9 to 21 and 15 to 30 it draws 0 to 8, passes over the empty piece 22 to 14,
  // and ends with 31 to 50.
  int start = first;
  for (const auto& [gapFirst, gapLast] : gaps) {
    if (gapLast < start) continue;
    draw(start, std::min(gapFirst - 1, last));
    start = std::max(start, gapLast + 1);
    if (start > last) return;
  }
  draw(start, last);
}

void TextOnGround(Canvas& canvas, int x, int y, const std::string& text, Color ground) {
  const Brush kept = canvas.brush;
  canvas.brush = {ground, BrushStyle::Solid};
  canvas.FillRect(
      {x - 1 - kTextInkReach, y, x + canvas.TextWidth(text) + 1 + kTextInkReach, y + canvas.TextHeight(text)});
  canvas.brush = kept;
  canvas.TextOut(x, y, text);
}

void LabelPlaces::TextOut(Canvas& canvas, int x, int y, const std::string& text) {
  // The place asked for is compared, not the box, so a repeated text is recognised even if it was
  // moved the first time.
  for (const Placed& placed : placed_)
    if (placed.asked == CanvasPoint{x, y} && placed.text == text) return;
  const int width = canvas.TextWidth(text), height = canvas.TextHeight(text);
  // At least the distance TextsMeet asks for, or a moved text would still meet the one it was
  // moved past.
  const int gap = std::max(canvas.TextWidth(" "), 1 + kTextInkReach);
  CanvasRect box{x, y, x + width, y + height};
  // Each move clears one earlier text and lands past it: at most one move for each.
  for (std::size_t moves = 0; moves <= placed_.size(); ++moves) {
    const CanvasRect* covered = nullptr;
    for (const Placed& placed : placed_)
      if (TextsMeet(box, placed.box)) covered = &placed.box;
    if (!covered) break;
    if (clearing_ == LabelClearing::Beside) {
      box.left = covered->right + gap;
      box.right = box.left + width;
    } else {
      // Touching rows do not meet, so no gap is needed here.
      box.top = covered->bottom;
      box.bottom = box.top + height;
    }
  }
  // Moved past the canvas's edge, it would be cut: it is left out (a canvas of no size has
  // no edge).
  const bool moved = box.left != x || box.top != y;
  // A text left out is not recorded and takes no room from later ones. A text that was not moved
  // is written even across the edge.
  if (moved && ((canvas.Width() > 0 && box.right > canvas.Width()) || (canvas.Height() > 0 && box.bottom > canvas.Height())))
    return;
  placed_.push_back({{x, y}, text, box});
  if (ground_) TextOnGround(canvas, box.left, box.top, text, *ground_);
  else canvas.TextOut(box.left, box.top, text);
}

ClearTextCanvas::ClearTextCanvas(Canvas& target) : target_(target) {
  pen = target.pen;
  brush = target.brush;
  font = target.font;
  MoveTo(target.PenPos().x, target.PenPos().y);
}

// Measuring depends on the font, so widths and heights go through here too. The target keeps the
// last settings it was given.
Canvas& ClearTextCanvas::Target() {
  target_.pen = pen;
  target_.brush = brush;
  target_.font = font;
  return target_;
}

void ClearTextCanvas::Polyline(std::span<const CanvasPoint> points) { Target().Polyline(points); }
void ClearTextCanvas::Polygon(std::span<const CanvasPoint> points) { Target().Polygon(points); }
void ClearTextCanvas::FlatPolygon(std::span<const CanvasPoint> points) { Target().FlatPolygon(points); }
void ClearTextCanvas::Lines(std::span<const CanvasLine> lines) { Target().Lines(lines); }
void ClearTextCanvas::Rectangle(const CanvasRect& rect) { Target().Rectangle(rect); }
void ClearTextCanvas::FillRect(const CanvasRect& rect) { Target().FillRect(rect); }
void ClearTextCanvas::FrameRect(const CanvasRect& rect) { Target().FrameRect(rect); }
void ClearTextCanvas::Ellipse(const CanvasRect& bounds) { Target().Ellipse(bounds); }
void ClearTextCanvas::Arc(const CanvasRect& bounds, CanvasPoint start, CanvasPoint end) {
  Target().Arc(bounds, start, end);
}
void ClearTextCanvas::TextOut(int x, int y, const std::string& text) { texts_.TextOut(Target(), x, y, text); }
int ClearTextCanvas::TextWidth(const std::string& text) { return Target().TextWidth(text); }
int ClearTextCanvas::TextHeight(const std::string& text) { return Target().TextHeight(text); }
Color ClearTextCanvas::Pixel(int x, int y) { return Target().Pixel(x, y); }
void ClearTextCanvas::SetPixel(int x, int y, Color color) { Target().SetPixel(x, y, color); }
void ClearTextCanvas::FloodFill(int x, int y) { Target().FloodFill(x, y); }

void ClearTextCanvas::DrawLine(CanvasPoint from, CanvasPoint to) {
  // Drawn as the target's own MoveTo and LineTo draw it.
  Canvas& target = Target();
  target.MoveTo(from.x, from.y);
  target.LineTo(to.x, to.y);
}

}  // namespace platform
