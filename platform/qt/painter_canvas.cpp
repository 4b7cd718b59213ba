/*
 * Draws canvas calls through a QPainter, with shortcuts that write pixels straight into the image.
 * Drawing calls copy the canvas's current pen, brush or font into the painter first, because other
 * calls set the painter's pen and brush directly and leave them changed. PaintsStraightIntoImage
 * decides whether a shortcut may be tried, and a shortcut that declines falls back to the painter.
 * With an observer installed, straight lines, outlines, solid rectangle fills and texts are
 * reported to it as well, in logical coordinates rather than device pixels.
 */
#include "platform/qt/painter_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPolygon>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/image_lines.h"
#include "platform/qt/image_polygon.h"
#include "platform/qt/paint_observer.h"

namespace platform {
namespace {

QPolygon ToQPolygon(std::span<const CanvasPoint> points) {
  QPolygon polygon;
  polygon.reserve(static_cast<int>(points.size()));
  for (const auto& p : points) polygon << QPoint(p.x, p.y);
  return polygon;
}

// The colour as the image stores it, without a QColor on the way: the solid model asks
// for it tens of thousands of times a frame.
QRgb ToQRgb(const Color& color) { return qRgb(color.r, color.g, color.b); }

// Right and bottom of a CanvasRect lie one past the last pixel, so width and height are passed on,
// not the corners: QRect's own right() is left + width - 1.
QRect ToQRect(const CanvasRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

Qt::PenStyle ToQtStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Clear: return Qt::NoPen;
  }
  // Reached only by a value outside the enumerators. With no default label, compilers can warn
  // when a new style has no case.
  return Qt::SolidLine;
}

Qt::BrushStyle ToQtStyle(BrushStyle style) {
  switch (style) {
    case BrushStyle::Solid: return Qt::SolidPattern;
    case BrushStyle::Clear: return Qt::NoBrush;
    case BrushStyle::Horizontal: return Qt::HorPattern;
    case BrushStyle::Vertical: return Qt::VerPattern;
    case BrushStyle::FDiagonal: return Qt::FDiagPattern;
    case BrushStyle::BDiagonal: return Qt::BDiagPattern;
    case BrushStyle::Cross: return Qt::CrossPattern;
    case BrushStyle::DiagCross: return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

// Lines drawn with the inverting pen: the painter inverts the pixels it covers for as
// long as the scope lasts, then paints again.
class PenModeScope {
public:
  PenModeScope(QPainter& painter, PenMode mode) : painter_(painter), inverting_(mode == PenMode::Not) {
    if (!inverting_) return;
    kept_ = painter_.compositionMode();
    // This operation reads only the destination's bits, so the pen's colour plays no part and
    // drawing the same line a second time restores the pixels.
    painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
  }
  ~PenModeScope() {
    if (inverting_) painter_.setCompositionMode(kept_);
  }
  PenModeScope(const PenModeScope&) = delete;
  PenModeScope& operator=(const PenModeScope&) = delete;

private:
  QPainter& painter_;
  bool inverting_;
  QPainter::CompositionMode kept_ = QPainter::CompositionMode_SourceOver;
};

}  // namespace

QColor ToQColor(const Color& color) { return QColor(color.r, color.g, color.b); }

// Alpha is dropped; the components already run from 0 to 255, so the casts lose nothing.
Color FromQColor(const QColor& color) {
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height, QImage* image)
    : painter_(painter), width_(width), height_(height), image_(image) {
  // Begin goes out on construction, so one canvas should serve a whole paint: a second one made on
  // the same device tells the observer that everything reported before is painted over.
  if (PaintObserving.Observer) PaintObserving.Observer->Begin(painter_.device());
}

// Sets colour, width and style only; the pen's mode is left to PenModeScope in the line calls. A
// width of 0 is Qt's cosmetic pen, still one pixel wide.
void PainterCanvas::ApplyPen() {
  QPen qpen(ToQColor(pen.color));
  qpen.setWidth(pen.width);
  qpen.setStyle(ToQtStyle(pen.style));
  painter_.setPen(qpen);
}

void PainterCanvas::ApplyBrush() {
  painter_.setBrush(QBrush(ToQColor(brush.color), ToQtStyle(brush.style)));
}

std::string PainterCanvas::FixedPitchFamily() { return FixedPitchFont().family().toStdString(); }

void PainterCanvas::ApplyFont() {
  // The colour is not compared because TextOut sets it as the painter's pen each time. Comparing
  // the painter's own font catches a change made on the painter behind the canvas's back.
  const bool same = fontApplied_ && font.name == appliedFont_.name && font.size == appliedFont_.size &&
                    font.bold == appliedFont_.bold && font.italic == appliedFont_.italic && painter_.font() == qfont_;
  if (same) return;
  QFont qfont(QString::fromStdString(font.name));
  // Qt refuses a point size of zero or less, so such a size becomes 8.
  qfont.setPointSize(font.size > 0 ? font.size : 8);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  painter_.setFont(qfont);
  // Read back rather than kept from qfont: the painter resolves the font for its device, and both
  // the measures and the next comparison must use that resolved font.
  qfont_ = painter_.font();
  metrics_.emplace(qfont_);
  ascent_ = metrics_->ascent();
  lineHeight_ = metrics_->height();
  appliedFont_ = font;
  fontApplied_ = true;
}

void PainterCanvas::DrawLine(CanvasPoint from, CanvasPoint to) {
  ApplyPen();
  // Reported before drawing, since the direct write below returns early.
  if (ObservesLines()) ObserveLine(from, to, pen);
  // A line along an axis goes straight into the image: the cursor's inverted lines cross
  // the whole plot at every step of the mouse.
  if (pen.width <= 1 && pen.style == PenStyle::Solid && PaintsStraightIntoImage()) {
    const CanvasLine line{from, to};
    // Both writers return false for a line they do not take, and the painter then draws it.
    const bool written = pen.mode == PenMode::Not ? InvertAxisLine(*image_, line)
                                                  : PaintAxisLine(*image_, line, ToQRgb(pen.color));
    if (written) return;
  }
  // The scope must open after the attempt above: an inverting composition mode would make
  // PaintsStraightIntoImage answer false.
  const PenModeScope mode(painter_, pen.mode);
  painter_.drawLine(from.x, from.y, to.x, to.y);
}

void PainterCanvas::Lines(std::span<const CanvasLine> lines) {
  ApplyPen();
  if (ObservesLines())
    for (const CanvasLine& line : lines) ObserveLine(line.from, line.to, pen);
  // Lines along the axes go straight into the image; the others through the painter.
  const bool plain = PaintsStraightIntoImage() && pen.width <= 1 && pen.style == PenStyle::Solid &&
                     pen.mode == PenMode::Copy;
  // Has an effect only when plain is false, as plain requires the copying mode.
  const PenModeScope mode(painter_, pen.mode);
  std::vector<QLine> qlines;
  qlines.reserve(lines.size());
  if (plain) {
    // Lines the writer refuses are collected and drawn after the accepted ones. The changed order
    // cannot be seen, because all share one opaque colour.
    AxisLineWriter axisLines(*image_, ToQRgb(pen.color));
    for (const CanvasLine& l : lines)
      if (!axisLines.Add(l)) qlines.emplace_back(l.from.x, l.from.y, l.to.x, l.to.y);
  } else {
    for (const CanvasLine& l : lines) qlines.emplace_back(l.from.x, l.from.y, l.to.x, l.to.y);
  }
  if (!qlines.empty()) painter_.drawLines(qlines.data(), static_cast<int>(qlines.size()));
}

void PainterCanvas::Polyline(std::span<const CanvasPoint> points) {
  ApplyPen();
  if (ObservesLines())
    for (std::size_t i = 1; i < points.size(); ++i) ObserveLine(points[i - 1], points[i], pen);
  const PenModeScope mode(painter_, pen.mode);
  painter_.drawPolyline(ToQPolygon(points));
}

// Qt joins the last point to the first and fills by the odd-even rule, so an area the outline
// covers twice stays empty. FlatPolygon falls back to this.
void PainterCanvas::Polygon(std::span<const CanvasPoint> points) {
  ApplyPen();
  ApplyBrush();
  painter_.drawPolygon(ToQPolygon(points));
}

bool PainterCanvas::PaintsStraightIntoImage(bool scaleAllowed) const {
  const QTransform& device = painter_.deviceTransform();
  // Transform types are ordered, so "up to TxScale" also lets a plain shift through; the dx and dy
  // tests exclude it. On an image with a device pixel ratio of 2 the transform is a scale, so only
  // callers that allow scaling pass.
  const bool placed = scaleAllowed ? device.type() <= QTransform::TxScale && device.dx() == 0.0 && device.dy() == 0.0
                                   : device.isIdentity();
  // The image may be given while the painter paints on another device; pixels written into it
  // would then miss the surface. The remaining tests name painter state that a direct write would
  // ignore. Pen and brush are for the caller to check.
  return image_ && painter_.device() == image_ && placed && !painter_.hasClipping() &&
         painter_.opacity() >= 1.0 && painter_.compositionMode() == QPainter::CompositionMode_SourceOver &&
         !painter_.testRenderHint(QPainter::Antialiasing);
}

void PainterCanvas::FlatPolygon(std::span<const CanvasPoint> points) {
  // The filler writes device pixels: a canvas on a high-density image is scaled to them;
  // a shift or anything beyond a scale goes through the painter.
  const QTransform& device = painter_.deviceTransform();
  // The limit on corners also keeps the mapping below inside its fixed array.
  const bool plain = PaintsStraightIntoImage(true) && pen.width <= 1 &&
                     (pen.style == PenStyle::Solid || pen.style == PenStyle::Clear) &&
                     (brush.style == BrushStyle::Solid || brush.style == BrushStyle::Clear) &&
                     points.size() <= kMostFlatCorners;
  if (!plain) return Polygon(points);
  // An empty optional tells the filler to leave that part out: a clear brush gives no fill, a
  // clear pen no outline.
  const auto fill = brush.style == BrushStyle::Solid ? std::optional(ToQRgb(brush.color)) : std::nullopt;
  const auto outline = pen.style == PenStyle::Solid ? std::optional(ToQRgb(pen.color)) : std::nullopt;
  if (device.isIdentity()) {
    if (!PaintFlatPolygon(*image_, points, fill, outline)) Polygon(points);
    return;
  }
  std::array<CanvasPoint, kMostFlatCorners> mapped;
  // Corners are rounded to the nearest device pixel, halves away from zero: at scale 1.5 the
  // corner (3, 5) becomes 4.5 and 7.5, hence (5, 8).
  for (std::size_t i = 0; i < points.size(); ++i)
    mapped[i] = {static_cast<int>(std::lround(points[i].x * device.m11())),
                 static_cast<int>(std::lround(points[i].y * device.m22()))};
  // The fallback gets the unmapped points, because the painter applies the scale itself.
  if (!PaintFlatPolygon(*image_, std::span(mapped.data(), points.size()), fill, outline)) Polygon(points);
}

// Qt strokes a one-pixel outline over width + 1 columns, hence the one taken off: left 5 and width
// 10 pass 9 and paint columns 5 to 14.
void PainterCanvas::Rectangle(const CanvasRect& rect) {
  ApplyPen();
  ApplyBrush();
  // The fill is reported before the outline, since a fill covers what was reported under it and
  // the outline lies on top.
  if (PaintObserving.Observer && brush.style == BrushStyle::Solid) ObserveFill(rect);
  if (ObservesLines()) ObserveOutline(rect, pen);
  // The outline lies inside the rectangle, as on the canvases the views were made for.
  painter_.drawRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
}

void PainterCanvas::FillRect(const CanvasRect& rect) {
  // A hatched brush is not reported as a fill: what lies beneath still shows between its lines.
  if (PaintObserving.Observer && brush.style == BrushStyle::Solid) ObserveFill(rect);
  if (brush.style == BrushStyle::Solid)
    painter_.fillRect(ToQRect(rect), ToQColor(brush.color));
  else if (brush.style != BrushStyle::Clear)
    painter_.fillRect(ToQRect(rect), QBrush(ToQColor(brush.color), ToQtStyle(brush.style)));
}

// Takes its colour from the brush, whatever the brush's style, and is one pixel wide whatever the
// canvas's pen. The painter's pen and brush stay changed until the next ApplyPen or ApplyBrush.
void PainterCanvas::FrameRect(const CanvasRect& rect) {
  if (PaintObserving.Observer) ObserveOutline(rect, {brush.color, 1, PenStyle::Solid, PenMode::Copy});
  painter_.setPen(QPen(ToQColor(brush.color), 1));
  painter_.setBrush(Qt::NoBrush);
  // A frame is four lines along the axes: straight into the image, as the painter would
  // draw them (a solved car frames its whole plot once for every part it draws).
  const int right = rect.left + rect.Width() - 1, bottom = rect.top + rect.Height() - 1;
  // A frame only one pixel wide or high has no two distinct sides and goes to the painter.
  if (right > rect.left && bottom > rect.top && PaintsStraightIntoImage()) {
    const QRgb colour = ToQRgb(brush.color);
    const CanvasLine sides[] = {{{rect.left, rect.top}, {right, rect.top}},
                                {{rect.left, bottom}, {right, bottom}},
                                {{rect.left, rect.top}, {rect.left, bottom}},
                                {{right, rect.top}, {right, bottom}}};
    // Each side or none: only an image of another depth is refused, and then at once.
    bool written = true;
    for (const CanvasLine& side : sides) written = written && PaintAxisLine(*image_, side, colour);
    if (written) return;
  }
  painter_.drawRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
}

// Neither ellipses nor arcs are reported: the observer has no call for a curve.
void PainterCanvas::Ellipse(const CanvasRect& bounds) {
  ApplyPen();
  ApplyBrush();
  painter_.drawEllipse(ToQRect(bounds));
}

// Start and end only give directions from the centre and need not lie on the curve; the arc runs
// counter-clockwise from one to the other.
void PainterCanvas::Arc(const CanvasRect& bounds, CanvasPoint start, CanvasPoint end) {
  ApplyPen();
  const double cx = (bounds.left + bounds.right) / 2.0;
  const double cy = (bounds.top + bounds.bottom) / 2.0;
  // Screen y grows downward: angles are measured counter-clockwise as seen.
  const double a0 = std::atan2(cy - start.y, start.x - cx) * 180.0 / M_PI;
  const double a1 = std::atan2(cy - end.y, end.x - cx) * 180.0 / M_PI;
  double span = a1 - a0;
  // In bounds 0 to 100, a start at (50, 0) is 90 degrees and an end at (100, 50) is 0, so the span
  // of -90 becomes 270. Equal directions give the whole ellipse. Qt counts sixteenths of a degree:
  // 1440 and 4320 here.
  if (span <= 0) span += 360.0;
  painter_.drawArc(ToQRect(bounds), static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
}

// y is the top of the text line, while drawText wants the baseline, so the ascent is added.
// ApplyFont must run first, as it sets the ascent.
void PainterCanvas::TextOut(int x, int y, const std::string& text) {
  ApplyFont();
  painter_.setPen(ToQColor(font.color));
  const QString qtext = QString::fromStdString(text);
  painter_.drawText(x, y + ascent_, qtext);
  if (PaintObserving.Observer) ObserveText(x, y, qtext);
}

void PainterCanvas::ObserveText(int x, int y, const QString& text) {
  // The ink of the glyphs, not the font's line: the space a line keeps for accents and
  // descenders is free for the line above or below to use.
  const QRect ink = metrics_->tightBoundingRect(text);
  // Text without ink, such as blanks only, is not reported.
  if (ink.isEmpty()) return;
  const int baseline = y + ascent_;
  // Ink is measured from the baseline, negative upwards: with y 100, ascent 12, ink top -9 and ink
  // height 9, the baseline is 112 and the box runs from 103 to 112.
  const CanvasRect box{x + ink.left(), baseline + ink.top(), x + ink.left() + ink.width(),
                       baseline + ink.top() + ink.height()};
  std::vector<CanvasRect> words;
  for (qsizetype start = 0; start < text.size();) {
    if (text[start].isSpace()) {
      ++start;
      continue;
    }
    qsizetype end = start;
    while (end < text.size() && !text[end].isSpace()) ++end;
    const QRect word = metrics_->tightBoundingRect(text.mid(start, end - start));
    // The advance of all text before the word, blanks included, places it: at x 10, with an
    // advance of 20 and ink starting 1 further on, left is 31.
    const int left = x + metrics_->horizontalAdvance(text.left(start)) + word.left();
    if (!word.isEmpty())
      words.push_back({left, baseline + word.top(), left + word.width(), baseline + word.top() + word.height()});
    start = end;
  }
  PaintObserving.Observer->Text(painter_.device(), {0, 0, width_, height_}, box, text.toStdString(), words);
}

bool PainterCanvas::ObservesLines() const {
  // An inverted line is a cursor or a rubber band, drawn again to go away as the mouse moves.
  return PaintObserving.Observer && pen.style != PenStyle::Clear && pen.mode == PenMode::Copy;
}

// Uses the observer without testing it, as do ObserveFill and ObserveText, so callers must test
// first. A width of 0 is reported as the one pixel it paints.
void PainterCanvas::ObserveLine(CanvasPoint from, CanvasPoint to, const Pen& drawn) {
  Pen observed = drawn;
  observed.width = std::max(drawn.width, 1);
  PaintObserving.Observer->Line(painter_.device(), from, to, observed, false);
}

void PainterCanvas::ObserveRule(CanvasPoint from, CanvasPoint to) {
  if (PaintObserving.Observer) PaintObserving.Observer->Line(painter_.device(), from, to, pen, true);
}

void PainterCanvas::ObserveOutline(const CanvasRect& rect, const Pen& drawn) {
  // An empty rectangle has no outline, and the subtraction below would turn its sides around.
  if (rect.Width() < 1 || rect.Height() < 1) return;
  const int right = rect.right - 1, bottom = rect.bottom - 1;
  for (const CanvasLine& side :
       {CanvasLine{{rect.left, rect.top}, {right, rect.top}}, CanvasLine{{rect.left, bottom}, {right, bottom}},
        CanvasLine{{rect.left, rect.top}, {rect.left, bottom}}, CanvasLine{{right, rect.top}, {right, bottom}}})
    ObserveLine(side.from, side.to, drawn);
}

void PainterCanvas::ObserveFill(const CanvasRect& rect) { PaintObserving.Observer->Fill(painter_.device(), rect); }

void PainterCanvas::ObserveGlyph(const CanvasRect& box, const char* what) {
  if (PaintObserving.Observer) PaintObserving.Observer->Glyph(painter_.device(), box, what);
}

// Measures the advance, so trailing blanks count. ApplyFont comes first because metrics_ is empty
// until a font has been applied.
int PainterCanvas::TextWidth(const std::string& text) {
  ApplyFont();
  return metrics_->horizontalAdvance(QString::fromStdString(text));
}

// One line's height in the current font, whatever the text holds.
int PainterCanvas::TextHeight(const std::string&) {
  ApplyFont();
  return lineHeight_;
}

Color PainterCanvas::Pixel(int x, int y) {
  if (!image_) return colors::White;
  // When the painter paints on this image, the logical point is mapped to its device pixel: at
  // scale 2, (10, 5) reads (20, 10). Otherwise the point is used as it stands. Without an image,
  // or outside it, the answer is white.
  const QPoint at = painter_.device() == image_ ? painter_.deviceTransform().map(QPoint(x, y)) : QPoint(x, y);
  if (!image_->valid(at)) return colors::White;
  return FromQColor(image_->pixelColor(at));
}

void PainterCanvas::SetPixel(int x, int y, Color color) {
  painter_.setPen(QPen(ToQColor(color), 1));
  painter_.drawPoint(x, y);
}

// Recolours the pixels joined to the start through their four sides and exactly of its colour;
// diagonal contact does not join. It writes into the image past the painter, so a clip does not
// hold it back, and the brush's style is ignored.
void PainterCanvas::FloodFill(int x, int y) {
  if (!image_) return;
  const QPoint start = painter_.device() == image_ ? painter_.deviceTransform().map(QPoint(x, y)) : QPoint(x, y);
  if (!image_->valid(start)) return;
  const QRgb target = image_->pixel(start);
  const QRgb fill = ToQColor(brush.color).rgb();
  // Needed for the loop to end: if both colours were equal, filled pixels would still match the
  // target and be pushed again forever.
  if (target == fill) return;
  // An explicit stack instead of recursion, so a large area cannot exhaust the call stack.
  std::vector<QPoint> stack{start};
  while (!stack.empty()) {
    const QPoint p = stack.back();
    stack.pop_back();
    // Neighbours are pushed unchecked and may be pushed several times; this test drops points
    // outside the image and those already filled.
    if (!image_->valid(p) || image_->pixel(p) != target) continue;
    image_->setPixel(p, fill);
    stack.push_back({p.x() + 1, p.y()});
    stack.push_back({p.x() - 1, p.y()});
    stack.push_back({p.x(), p.y() + 1});
    stack.push_back({p.x(), p.y() - 1});
  }
}

}  // namespace platform
