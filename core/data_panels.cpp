// The data panels of the drawing unit: up to three graphs stacked on one paint box
// that share their horizontal axis, with their frames, grids and labels, the mapping of
// data values to pixels and back, and the panel lines and markers.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/color_of_number.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "platform/label_places.h"
#include "platform/messages.h"

namespace {

// Offsets are held within this bound so that pixel arithmetic stays an integer.
constexpr double kIndexLimit = 1e9;

constexpr int kYellow = 14;

// Label of a grid value by the step: finer steps show more decimals; at most 6 characters.
std::string GridLabel(double value, double delta, bool largeValuesWhole) {
  std::string text;
  if (largeValuesWhole && (std::fabs(value) > 9999 || value < -999.9)) text = FixedPointText(value, 4, 0);
  else if (delta < 0.001) text = FixedPointText(value, 6, 4);
  else if (delta < 0.01) text = FixedPointText(value, 6, 3);
  else if (delta < 0.1) text = FixedPointText(value, 4, 2);
  else if (delta >= 1) text = std::to_string(RoundPixel(value));
  else text = FixedPointText(value, 4, 1);
  return text.substr(0, 6);
}

std::string TickLabel(double value, double delta) {
  std::string text;
  if (delta <= 0.1) text = FixedPointText(value, 4, 2);
  else if (delta >= 1) text = std::to_string(RoundPixel(value));
  else text = FixedPointText(value, 4, 1);
  return text.substr(0, 6);
}

void SetPanel(tViewBox& panel, int top, int height, int width, const tDataAxis& x, double originV,
              double minScale, double maxScale) {
  panel.Left = 0;
  panel.Top = top;
  panel.Width = width;
  panel.Height = height;
  panel.CentreH = width / 2;
  panel.CentreV = height / 2;
  panel.OriginH = (x.Min + x.Max) / 2;
  panel.ScaleH = x.Max > x.Min ? width / (x.Max - x.Min) : width;
  panel.OriginV = originV;
  panel.ScaleV = maxScale > minScale ? height / (maxScale - minScale) : height;
}

int ColumnOf(const tViewBox& panel, double x) {
  return panel.CentreH + RoundPixel(std::clamp((x - panel.OriginH) * panel.ScaleH, -kIndexLimit, kIndexLimit));
}

int RowOf(const tViewBox& panel, double y) {
  return panel.Top + panel.CentreV - RoundPixel(std::clamp((y - panel.OriginV) * panel.ScaleV, -kIndexLimit, kIndexLimit));
}

// An axis with no usable step (zero or not a number) is scaled like one that asks for it.
void CompleteAxis(tDataAxis& axis) {
  if (!(axis.Delta > 0) || !std::isfinite(axis.Delta))
    GetDataScale(false, axis.MinScale, axis.MinScale, axis.MaxScale, axis.MaxScale, axis.Delta);
}

// Values of n equal steps from min to max (at least one step, at most the grid limit).
template <class Draw>
void ForEqualSteps(double min, double max, double delta, Draw draw) {
  const int m = std::clamp(GridIndex((max - min) / delta), 1, kMaxGridLines);
  for (int i = 0; i <= m; ++i) draw(min + (max - min) * i / m);
}

// The panels' texts clear of each other and inside the picture: a value or caption that
// would stand over one written before goes beside it, and one that would then run out of
// the picture is left out. The legend's place is held from the start, so that the values
// give way to it. The grid lines are drawn once a panel's texts stand, each broken where it
// would run through one of them.
class tPanelTexts {
public:
  tPanelTexts(int width, int height) : bounds_{0, 0, width, height} {}
  void Hold(platform::Canvas& canvas, int x, int y, const std::string& text) {
    if (!text.empty()) held_.push_back(Box(canvas, x, y, text));
  }
  void TextOut(platform::Canvas& canvas, int x, int y, const std::string& text) {
    if (text.empty()) return;
    platform::CanvasRect box = Box(canvas, x, y, text);
    const int width = box.right - box.left, gap = canvas.TextWidth(" ");
    for (std::size_t moves = 0; moves <= placed_.size() + held_.size(); ++moves) {
      const platform::CanvasRect* covered = nullptr;
      for (const std::vector<platform::CanvasRect>* list : {&held_, &placed_})
        for (const platform::CanvasRect& other : *list)
          if (Meets(box, other)) covered = &other;
      if (!covered) break;
      box.left = covered->right + gap;
      box.right = box.left + width;
    }
    if (box.left < bounds_.left || box.right > bounds_.right || box.top < bounds_.top || box.bottom > bounds_.bottom)
      return;
    placed_.push_back(box);
    canvas.TextOut(box.left, box.top, text);
  }
  // The legend at the place held for it, whether or not it fits whole.
  void Legend(platform::Canvas& canvas, int x, int y, const std::string& text) {
    if (!text.empty()) canvas.TextOut(x, y, text);
  }
  // A grid line of the panel, drawn by DrawLines.
  void Line(platform::CanvasPoint from, platform::CanvasPoint to, platform::PenStyle style) {
    lines_.push_back({from, to, style});
  }
  // The lines kept so far, clear of every text placed or held, in their own pens.
  void DrawLines(platform::Canvas& canvas) {
    std::vector<platform::CanvasRect> texts = held_;
    texts.insert(texts.end(), placed_.begin(), placed_.end());
    const platform::PenStyle kept = canvas.pen.style;
    for (const tLine& line : lines_) {
      canvas.pen.style = line.style;
      platform::LineClearOfTexts(canvas, line.from, line.to, texts);
    }
    canvas.pen.style = kept;
    lines_.clear();
  }

private:
  static platform::CanvasRect Box(platform::Canvas& canvas, int x, int y, const std::string& text) {
    return {x, y, x + canvas.TextWidth(text), y + canvas.TextHeight(text)};
  }
  static bool Meets(const platform::CanvasRect& a, const platform::CanvasRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }
  struct tLine {
    platform::CanvasPoint from, to;
    platform::PenStyle style;
  };
  platform::CanvasRect bounds_;
  std::vector<platform::CanvasRect> held_, placed_;
  std::vector<tLine> lines_;
};

}  // namespace

const tViewBox* tDrawingUnit::Panel(int nPanel) const {
  switch (nPanel) {
    case 1: return &Panel1;
    case 2: return &Panel2;
    case 3: return &Panel3;
    default: return nullptr;
  }
}

void tDrawingUnit::SetDataScales(int numberPanels, const std::string& zeroCaption1, tDataAxis x, tDataAxis y1,
                                 tDataAxis y2, const std::string& caption2, tDataAxis y3,
                                 const std::string& caption3, int n, const std::string& legend, int width,
                                 int height, platform::Canvas& canvas) {
  canvas.brush = {ColorOfNumber(kYellow), platform::BrushStyle::Solid};
  canvas.font.color = platform::colors::Black;
  canvas.pen = {};
  TextHeight = canvas.TextHeight("X");
  // The axes' values, captions and the legend stand clear of each other: a value at a
  // panel's corner goes beside the other axis' value there.
  tPanelTexts labels(width, height);
  // A legend of several lines ('\n' between them) takes a row for each.
  std::vector<std::string> legendLines;
  for (std::size_t start = 0;;) {
    const std::size_t end = legend.find('\n', start);
    legendLines.push_back(legend.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const int legendRow = (n - 1) * (TextHeight + 4) + 2;
  for (std::size_t k = 0; k < legendLines.size(); ++k)
    labels.Hold(canvas, 2, legendRow + static_cast<int>(k) * (TextHeight + 4), legendLines[k]);
  if (n == 1) canvas.Rectangle({0, 0, width, height});
  canvas.brush.color = platform::colors::White;

  for (tDataAxis* axis : {&x, &y1, &y2, &y3}) CompleteAxis(*axis);

  switch (numberPanels) {
    case 1:
      SetPanel(Panel1, 0, height - 1, width, x, (y1.Min + y1.Max) / 2, y1.MinScale, y1.MaxScale);
      break;
    case 2:
      SetPanel(Panel1, 0, height * 19 / 40, width, x, (y1.MinScale + y1.MaxScale) / 2, y1.MinScale, y1.MaxScale);
      SetPanel(Panel2, height * 21 / 40, height * 19 / 40, width, x, (y2.MinScale + y2.MaxScale) / 2, y2.MinScale,
               y2.MaxScale);
      break;
    case 3:
      SetPanel(Panel1, 0, height * 3 / 10, width, x, (y1.MinScale + y1.MaxScale) / 2, y1.MinScale, y1.MaxScale);
      SetPanel(Panel2, height * 7 / 20, height * 6 / 20, width, x, (y2.MinScale + y2.MaxScale) / 2, y2.MinScale,
               y2.MaxScale);
      SetPanel(Panel3, height * 7 / 10, height * 3 / 10, width, x, (y3.MinScale + y3.MaxScale) / 2, y3.MinScale,
               y3.MaxScale);
      break;
    default:
      platform::ShowMessage(platform::Lines({"SetDataScales  NumberPanels=" + std::to_string(numberPanels) +
                                                 " is not defined",
                                             "OOP_Draw  consult programmer"}),
                            platform::MessageKind::Error);
      return;
  }

  if (n == 1) {
    const std::array<const tDataAxis*, 3> yAxes{&y1, &y2, &y3};
    const std::array<const std::string*, 3> captions{&zeroCaption1, &caption2, &caption3};
    const std::array<const tViewBox*, 3> panels{&Panel1, &Panel2, &Panel3};
    for (std::size_t k = 0; k < panels.size() && k < static_cast<std::size_t>(numberPanels); ++k) {
      const tViewBox& panel = *panels[k];
      const tDataAxis& y = *yAxes[k];
      if (k > 0 && !captions[k]->empty()) {
        canvas.brush.color = ColorOfNumber(kYellow);
        labels.TextOut(canvas, 5, panel.Top - TextHeight - 5, *captions[k]);
        canvas.brush.color = platform::colors::White;
      }
      canvas.pen.style = platform::PenStyle::Solid;
      canvas.Rectangle({0, panel.Top, width, panel.Top + panel.Height});
      canvas.pen.style = platform::PenStyle::Dot;

      // Ticks of the shared X axis.
      auto drawTick = [&](double value) {
        const int column = GetDataXpixel(value);
        labels.Line({column, panel.Top + TextHeight}, {column, panel.Top + panel.Height - TextHeight},
                    canvas.pen.style);
        const std::string label = TickLabel(value, x.Delta);
        labels.TextOut(canvas, column - canvas.TextWidth(label) / 2, panel.Top + panel.Height - 2 * TextHeight, label);
      };
      if (numberPanels == 1) {
        const int first = GridIndex(x.MinScale / x.Delta);
        const int last = std::min(std::max(GridIndex(x.MaxScale / x.Delta), first + 1), first + kMaxGridLines);
        for (int i = first; i <= last; ++i) drawTick(i * x.Delta);
      } else {
        ForEqualSteps(x.MinScale, x.MaxScale, x.Delta, drawTick);
      }

      // Grid of the panel's own Y axis; the line of zero is solid.
      auto drawGridLine = [&](double value, bool captionZero) {
        const int row = RowOf(panel, value);
        if (!(row + 2 >= panel.Top && panel.Top + panel.Height >= row + TextHeight + 4)) return;
        const bool zero = std::fabs(value) < 0.001;
        labels.Line({0, row}, {width, row},
                    zero && (captionZero || numberPanels > 1) ? platform::PenStyle::Solid : platform::PenStyle::Dot);
        labels.TextOut(canvas, 2, row + 2,
                       zero && captionZero ? zeroCaption1 : GridLabel(value, y.Delta, numberPanels == 1));
      };
      if (numberPanels == 1) {
        const int first = GridIndex(y.MinScale / y.Delta);
        int last = GridIndex(y.MaxScale / y.Delta);
        if (first >= last) {
          platform::ShowMessage(
              platform::Lines({"Error in E-axis scale for panel 1", "MinScale1" + RealToText10(y.MinScale),
                               "MaxScale1" + RealToText10(y.MaxScale), "Delta1 is" + RealToText10(y.Delta),
                               "OOP_Draw  SetDataScales"}),
              platform::MessageKind::Error);
          last = first + 1;
        }
        last = std::min(last, first + kMaxGridLines);
        for (int i = first; i <= last; ++i) drawGridLine(i * y.Delta, !zeroCaption1.empty());
      } else {
        ForEqualSteps(y.MinScale, y.MaxScale, y.Delta, [&](double value) { drawGridLine(value, false); });
      }
      labels.DrawLines(canvas);
      canvas.pen.style = platform::PenStyle::Solid;
    }
  }
  SetViewColor(n, canvas);
  for (std::size_t k = 0; k < legendLines.size(); ++k)
    labels.Legend(canvas, 2, legendRow + static_cast<int>(k) * (TextHeight + 4), legendLines[k]);
}

int tDrawingUnit::GetDataXpixel(double x) const { return ColumnOf(Panel1, x); }

double tDrawingUnit::GetDataXvalue(int column) const {
  return Panel1.ScaleH != 0.0 ? (column - Panel1.CentreH) / Panel1.ScaleH + Panel1.OriginH : Panel1.OriginH;
}

int tDrawingUnit::GetDataYpixel(int nPanel, double y) const {
  const tViewBox* panel = Panel(nPanel);
  if (!panel) {
    platform::ShowMessage(
        platform::Lines({"ERROR in GetDataYpixel with nPanel = " + std::to_string(nPanel), "OOP_Draw"}),
        platform::MessageKind::Error);
    return 0;
  }
  return RowOf(*panel, y);
}

void tDrawingUnit::DrawBoxPanel(int nPanel, int size, double x, double y, platform::Canvas& canvas) const {
  if (std::isnan(x) || std::isnan(y)) return;
  int column = 0, row = 0;
  if (Panel(nPanel)) {
    column = GetDataXpixel(x);
    row = GetDataYpixel(nPanel, y);
  } else {
    platform::ShowMessage("OOP_Draw  DrawBoxPanel( nPanel=" + std::to_string(nPanel) + " is not defined.",
                          platform::MessageKind::Error);
  }
  if (size >= 0) {
    canvas.MoveTo(column - size, row - size);
    canvas.LineTo(column - size, row + size);
    canvas.LineTo(column + size, row + size);
    canvas.LineTo(column + size, row - size);
    canvas.LineTo(column - size, row - size);
  } else {
    const int s = -size;
    canvas.MoveTo(column - s, row - s);
    canvas.LineTo(column + s, row + s);
    canvas.MoveTo(column - s, row + s);
    canvas.LineTo(column + s, row - s);
  }
}

void tDrawingUnit::DrawPanelLine(int nPanel, platform::Canvas& canvas, double x1, double y1, double x2,
                                 double y2) const {
  if (const tViewBox* panel = Panel(nPanel)) DrawBoxLine(*panel, canvas, x1, y1, x2, y2);
}

void tDrawingUnit::DrawPanelMarker(int nPanel, platform::Canvas& canvas, double x, double y) const {
  if (const tViewBox* panel = Panel(nPanel)) DrawBoxMarker(*panel, canvas, x, y);
}

namespace {

// A data point as a pixel relative to the panel; false when it lies outside or is not a number.
bool PanelPixel(const tViewBox& box, double x, double y, int& h, int& v) {
  if (std::isnan(x) || std::isnan(y)) return false;
  h = ColumnOf(box, x);
  v = RowOf(box, y) - box.Top;
  return h >= 0 && h <= box.Width && v >= 0 && v <= box.Height;
}

}  // namespace

void tDrawingUnit::DrawBoxLine(const tViewBox& box, platform::Canvas& canvas, double x1, double y1, double x2,
                               double y2) const {
  int h1 = 0, v1 = 0, h2 = 0, v2 = 0;
  if (!PanelPixel(box, x1, y1, h1, v1) || !PanelPixel(box, x2, y2, h2, v2)) return;
  canvas.MoveTo(box.Left + h1, box.Top + v1);
  canvas.LineTo(box.Left + h2, box.Top + v2);
}

void tDrawingUnit::DrawBoxMarker(const tViewBox& box, platform::Canvas& canvas, double x, double y) const {
  int h = 0, v = 0;
  if (!PanelPixel(box, x, y, h, v)) return;
  const int cx = box.Left + h, cy = box.Top + v;
  canvas.MoveTo(cx - 3, cy - 3);
  canvas.LineTo(cx - 3, cy + 3);
  canvas.LineTo(cx + 3, cy + 3);
  canvas.LineTo(cx + 3, cy - 3);
  canvas.LineTo(cx - 3, cy - 3);
}
