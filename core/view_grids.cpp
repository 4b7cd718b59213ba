// Grids and scale rules drawn over the view boxes, and the legend lines of the
// magnified box. Lines and labels stay inside their box.

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "platform/label_places.h"

using tView = tDrawingUnit::tView;

namespace {

// A model point whose coordinate along the view's horizontal (or vertical) axis is value.
t3Dpoint AxisPoint(const tDrawingUnit& unit, tView view, bool vertical, double value) {
  t3Dpoint P{0.0, 0.0, 0.0};
  const bool zDown = view == tView::Rear || view == tView::Side || (view == tView::Mag && unit.MagView == 1);
  if (vertical) (zDown ? P.Z : P.X) = value;
  else (view == tView::Side ? P.X : P.Y) = value;
  return P;
}

// The pen style in force when a grid starts is back when it ends.
class tPenStyleKeeper {
public:
  explicit tPenStyleKeeper(platform::Canvas& canvas) : canvas_(canvas), style_(canvas.pen.style) {}
  ~tPenStyleKeeper() { canvas_.pen.style = style_; }
  tPenStyleKeeper(const tPenStyleKeeper&) = delete;
  tPenStyleKeeper& operator=(const tPenStyleKeeper&) = delete;

private:
  platform::Canvas& canvas_;
  platform::PenStyle style_;
};

// The rounded scale of what an axis shows: origin -/+ centre / scale. False when the
// scale or the step is too small to draw.
bool VisibleScale(double origin, int centre, double scale, double& minScale, double& maxScale, double& delta) {
  if (!(scale > 0.000001)) return false;
  const double reach = centre / scale;
  GetDataScale(false, minScale, origin - reach, origin + reach, maxScale, delta);
  return delta > 0.001;
}

// The view's word the layout wrote that a figure at (x, y) would meet, a clean pixel kept
// between them past the reach of their ink; none when it stands clear.
const platform::CanvasRect* ViewWordMet(const tDrawingUnit& unit, platform::Canvas& canvas, int x, int y,
                                        const std::string& label) {
  const int apart = 1 + platform::kTextInkReach;
  const int right = x + canvas.TextWidth(label), bottom = y + canvas.TextHeight(label);
  for (int i = 0; i < unit.ViewWordCount; ++i) {
    const platform::CanvasRect& word = unit.ViewWords[static_cast<std::size_t>(i)];
    if (x < word.right + apart && word.left < right + apart && y < word.bottom && word.top < bottom) return &word;
  }
  return nullptr;
}

bool ClearOfViewWords(const tDrawingUnit& unit, platform::Canvas& canvas, int x, int y, const std::string& label) {
  return ViewWordMet(unit, canvas, x, y, label) == nullptr;
}

// What a grid line breaks for: the view's words and, where it is written, its own label.
std::vector<platform::CanvasRect> TextsOverLine(const tDrawingUnit& unit, bool labelled,
                                                const platform::CanvasRect& label) {
  std::vector<platform::CanvasRect> texts(unit.ViewWords.begin(), unit.ViewWords.begin() + unit.ViewWordCount);
  if (labelled) texts.push_back(label);
  return texts;
}

// A figure of a scale, kept among the views' words: the rules of a scale drawn after it
// break for it, and its figures give way to it.
void KeepWord(const tDrawingUnit& unit, const platform::CanvasRect& word) {
  if (unit.ViewWordCount < static_cast<int>(unit.ViewWords.size()))
    unit.ViewWords[static_cast<std::size_t>(unit.ViewWordCount++)] = word;
}

// A figure whose ink stays inside the box from `left` to `right`.
bool InsideAcross(int x, int width, int left, int right) {
  return x >= left && x + width + platform::kTextInkReach <= right;
}

}  // namespace

void tDrawingUnit::DrawGrids(bool WithMag, platform::Canvas& canvas) const {
  canvas.pen.style = platform::PenStyle::Dot;
  for (tView view : {tView::Plan, tView::Rear, tView::Side, tView::Mag}) {
    if (!IsOn(view) || (view == tView::Mag && (!WithMag || (MagView != 0 && MagView != 1)))) continue;
    const tViewBox& box = Box(view);
    const bool mag = view == tView::Mag;
    double minScale = 0, maxScale = 0, delta = 1;
    // Each label stands on its line; the lines are drawn once every label of the view has
    // its place, each broken where it would run through one of them or a view's word.
    struct tLabel {
      int x, y;
      std::string text;
    };
    std::vector<tLabel> labels;
    std::vector<std::pair<platform::CanvasPoint, platform::CanvasPoint>> lines;
    const auto label = [&](int x, int y, const std::string& text) {
      if (ClearOfViewWords(*this, canvas, x, y, text)) labels.push_back({x, y, text});
    };

    const double spanV = box.ScaleV > 0 ? box.Height / box.ScaleV : 1.0;
    GetDataScale(false, minScale, 0.0, spanV, maxScale, delta);
    ForGridValues(box.OriginV - spanV, box.OriginV + spanV, delta, box.OriginV, [&](double value) {
      const int row = MapPoint(view, AxisPoint(*this, view, true, value)).Pixel.y;
      if (row < box.Top + TextHeight || row > box.Top + box.Height - TextHeight) return;
      lines.push_back({{box.Left, row}, {box.Left + box.Width, row}});
      const std::string text = std::to_string(RoundPixel(value)).substr(0, 10);
      label(mag ? box.Left + box.Width - canvas.TextWidth(text) - 2 : box.Left + 2, row - TextHeight / 2, text);
    });

    const double spanH = box.ScaleH > 0 ? box.Width / box.ScaleH : 1.0;
    GetDataScale(false, minScale, 0.0, spanH, maxScale, delta);
    ForGridValues(box.OriginH - spanH, box.OriginH + spanH, delta, box.OriginH, [&](double value) {
      const int column = MapPoint(view, AxisPoint(*this, view, false, value)).Pixel.x;
      if (column < box.Left + TextHeight || column > box.Left + box.Width - TextHeight) return;
      lines.push_back({{column, box.Top}, {column, box.Top + box.Height}});
      const std::string text = std::to_string(RoundPixel(value)).substr(0, 10);
      label(column - canvas.TextWidth(text) / 2, box.Top + box.Height - TextHeight - 2, text);
    });

    std::vector<platform::CanvasRect> texts = TextsOverLine(*this, false, {});
    for (const tLabel& each : labels)
      texts.push_back({each.x, each.y, each.x + canvas.TextWidth(each.text), each.y + TextHeight});
    for (const auto& [from, to] : lines) platform::LineClearOfTexts(canvas, from, to, texts);
    if (mag && MagFilled) canvas.brush.color = MagFillColor;
    for (const tLabel& each : labels) canvas.TextOut(each.x, each.y, each.text);
    if (mag) canvas.brush.color = platform::colors::White;
  }
  canvas.pen.style = platform::PenStyle::Solid;
}

void tDrawingUnit::DrawPlanScaleX(bool FullLines, platform::Canvas& canvas) const {
  DrawHorizontalScale(tView::Plan, FullLines, canvas);
}
void tDrawingUnit::DrawRearScaleY(bool FullLines, platform::Canvas& canvas) const {
  DrawHorizontalScale(tView::Rear, FullLines, canvas);
}
void tDrawingUnit::DrawSideScaleX(bool FullLines, platform::Canvas& canvas) const {
  DrawHorizontalScale(tView::Side, FullLines, canvas);
}
void tDrawingUnit::DrawPlanScaleY(bool FullLines, bool LeftSide, bool RightSide, platform::Canvas& canvas) const {
  DrawVerticalScale(tView::Plan, FullLines, LeftSide, RightSide, canvas);
}
void tDrawingUnit::DrawRearScaleZ(bool FullLines, bool LeftSide, bool RightSide, platform::Canvas& canvas) const {
  DrawVerticalScale(tView::Rear, FullLines, LeftSide, RightSide, canvas);
}
void tDrawingUnit::DrawSideScaleZ(bool FullLines, bool LeftSide, bool RightSide, platform::Canvas& canvas) const {
  DrawVerticalScale(tView::Side, FullLines, LeftSide, RightSide, canvas);
}

void tDrawingUnit::DrawHorizontalScale(tView view, bool FullLines, platform::Canvas& canvas) const {
  const tViewBox& box = Box(view);
  double minScale = 0, maxScale = 0, delta = 1;
  if (!VisibleScale(box.OriginH, box.CentreH, box.ScaleH, minScale, maxScale, delta)) return;
  const tPenStyleKeeper keeper(canvas);
  const int bottom = box.Top + box.Height;
  // Every tick keeps its line; the labels go on every `every`-th tick (zero among them),
  // so that the widest stands a space clear of the next.
  int widest = 0;
  ForGridValues(minScale, maxScale, delta, box.OriginH, [&](double value) {
    const int column = MapPoint(view, AxisPoint(*this, view, false, value)).Pixel.x;
    const int width = canvas.TextWidth(RealToTrimmedText10(value));
    if (InsideAcross(column - width / 2, width, box.Left, box.Left + box.Width)) widest = std::max(widest, width);
  });
  const double pitch = delta * box.ScaleH;
  const long long every =
      std::max(1LL, static_cast<long long>(std::ceil((widest + canvas.TextWidth(" ")) / std::max(pitch, 1e-9))));
  ForGridValues(minScale, maxScale, delta, box.OriginH, [&](double value) {
    const int column = MapPoint(view, AxisPoint(*this, view, false, value)).Pixel.x;
    if (column < box.Left || column > box.Left + box.Width) return;
    canvas.pen.style = platform::PenStyle::Dot;
    const std::string label = RealToTrimmedText10(value);
    const int width = canvas.TextWidth(label);
    const int left = column - width / 2;
    const int top = bottom - TextHeight - 5;
    const bool labelled = std::llround(value / delta) % every == 0 &&
                          InsideAcross(left, width, box.Left, box.Left + box.Width) &&
                          ClearOfViewWords(*this, canvas, left, top, label);
    // A labelled tick breaks for its label.
    const platform::CanvasRect labelBox{left, top, left + width, top + TextHeight};
    platform::LineClearOfTexts(canvas, {column, bottom}, {column, FullLines ? box.Top : bottom - 3 * TextHeight},
                               TextsOverLine(*this, labelled, labelBox));
    if (labelled) canvas.TextOut(left, top, label);
  });
}

void tDrawingUnit::DrawVerticalScale(tView view, bool FullLines, bool LeftSide, bool RightSide,
                                     platform::Canvas& canvas) const {
  const tViewBox& box = Box(view);
  double minScale = 0, maxScale = 0, delta = 1;
  if (!VisibleScale(box.OriginV, box.CentreV, box.ScaleV, minScale, maxScale, delta)) return;
  const tPenStyleKeeper keeper(canvas);
  const int right = box.Left + box.Width;
  const int tick = FullLines ? box.Width : 3 * TextHeight;
  ForGridValues(minScale, maxScale, delta, box.OriginV, [&](double value) {
    const int row = MapPoint(view, AxisPoint(*this, view, true, value)).Pixel.y;
    if (row < box.Top || row > box.Top + box.Height) return;
    // The top and bottom bands of a box carry its title and its corner words ("Front",
    // "Rear"): a label stands only between them.
    const int band = TextHeight + 6;
    const bool labelFits = row + 2 >= box.Top + band && row + 2 + TextHeight <= box.Top + box.Height - band;
    const std::string label = RealToTrimmedText10(value);
    canvas.pen.style = platform::PenStyle::Dot;
    const std::vector<platform::CanvasRect> words = TextsOverLine(*this, false, {});
    if (LeftSide) {
      platform::LineClearOfTexts(canvas, {box.Left, row}, {box.Left + tick, row}, words);
      if (labelFits && ClearOfViewWords(*this, canvas, box.Left + 2, row + 2, label)) {
        canvas.TextOut(box.Left + 2, row + 2, label);
        KeepWord(*this, {box.Left + 2, row + 2, box.Left + 2 + canvas.TextWidth(label), row + 2 + TextHeight});
      }
    }
    if (RightSide) {
      platform::LineClearOfTexts(canvas, {right, row}, {right - tick, row}, words);
      const int left = right - canvas.TextWidth(label) - 2;
      if (labelFits && left >= box.Left && ClearOfViewWords(*this, canvas, left, row + 2, label)) {
        canvas.TextOut(left, row + 2, label);
        KeepWord(*this, {left, row + 2, left + canvas.TextWidth(label), row + 2 + TextHeight});
      }
    }
  });
}

int tDrawingUnit::LeftClearOfViewWords(platform::Canvas& canvas, int x, int y, const std::string& text) const {
  // Each step lands past one word it met: at most one step for each. A text that would
  // run past the picture's edge there stays where it was asked.
  int left = x;
  for (int steps = 0; steps <= ViewWordCount; ++steps) {
    const platform::CanvasRect* word = ViewWordMet(*this, canvas, left, y, text);
    if (!word) break;
    left = word->right + std::max(canvas.TextWidth(" "), 1 + platform::kTextInkReach);
  }
  return left + canvas.TextWidth(text) + platform::kTextInkReach <= canvas.Width() ? left : x;
}

void tDrawingUnit::DrawMagLegend(const std::string& Text, const std::string& Title, int n, int Count,
                                 platform::Canvas& canvas) const {
  if (!MagOn) return;
  const int d = (n - Count - 1) * (TextHeight + 2);
  const int bottom = MagBox.Top + MagBox.Height + d;
  if (n == 1) {
    canvas.font.color = platform::colors::Black;
    canvas.TextOut(MagBox.Left + 4, bottom - TextHeight - 6, Title);
  }
  SetViewColor(n, canvas);
  canvas.TextOut(MagBox.Left + 4, bottom - 4, Text);
  canvas.font.color = platform::colors::Black;
}
