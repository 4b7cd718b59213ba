#pragma once
// The canvas on a QPainter: a widget on screen, an image or a printer page.

#include <QFontMetrics>
#include <QPainter>
#include <optional>

#include "platform/canvas.h"

namespace platform {

QColor ToQColor(const Color& color);
Color FromQColor(const QColor& color);

class PainterCanvas : public Canvas {
public:
  // The painter must be active for the life of the canvas; width and height are
  // those of the surface it paints on, in the painter's (logical) pixels. Pixel reads,
  // flood fill and the flat-polygon filler need the image the painter paints on.
  PainterCanvas(QPainter& painter, int width, int height, QImage* image = nullptr);

  void Polyline(std::span<const CanvasPoint> points) override;
  void Polygon(std::span<const CanvasPoint> points) override;
  // Written straight into the image when the painter would paint it there unchanged or
  // only scaled (a high-density image).
  void FlatPolygon(std::span<const CanvasPoint> points) override;
  // Axis-aligned lines written straight into an image, the rest in one drawLines of the
  // painter; each line as drawLine draws it.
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
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  std::string FixedPitchFamily() override;
  // A rule of a grid or a scale just drawn (platform::LineClearOfTexts), for the observer.
  void ObserveRule(CanvasPoint from, CanvasPoint to);

protected:
  void DrawLine(CanvasPoint from, CanvasPoint to) override;
  void ObserveGlyph(const CanvasRect& box, const char* what) override;

private:
  // The painter would put pixels into the image unchanged: no transform (or, when allowed,
  // a plain scale to the image's device pixels), clip, opacity, blending or antialiasing.
  bool PaintsStraightIntoImage(bool scaleAllowed = false) const;
  void ApplyPen();
  void ApplyBrush();
  void ApplyFont();
  void ObserveText(int x, int y, const QString& text);
  void ObserveFill(const CanvasRect& rect);
  // The lines a watching test is told of: those the pen paints as they stand.
  bool ObservesLines() const;
  void ObserveLine(CanvasPoint from, CanvasPoint to, const Pen& drawn);
  void ObserveOutline(const CanvasRect& rect, const Pen& drawn);

  QPainter& painter_;
  int width_, height_;
  QImage* image_;
  // The font last given to the painter and its measures: a column of text sets it once.
  Font appliedFont_;
  bool fontApplied_ = false;
  QFont qfont_;
  std::optional<QFontMetrics> metrics_;
  int ascent_ = 0, lineHeight_ = 0;
};

}  // namespace platform
