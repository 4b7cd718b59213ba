#include "platform/qt/image_polygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace platform {
namespace {

constexpr std::size_t kMostCorners = kMostFlatCorners;

class tPixels {
public:
  explicit tPixels(QImage& image)
      : bits_(image.bits()), stride_(image.bytesPerLine()), width_(image.width()), height_(image.height()) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits_ + static_cast<std::ptrdiff_t>(y) * stride_); }
  void Set(int x, int y, QRgb color) const {
    if (x >= 0 && x < width_ && y >= 0 && y < height_) Row(y)[x] = color;
  }

private:
  uchar* bits_;
  qsizetype stride_;
  int width_, height_;
};

// Each row whose pixel centres lie between the polygon's lowest and highest corner: the
// crossings of the row's centre line with the edges, paired off from the left.
void Fill(const tPixels& pixels, std::span<const CanvasPoint> p, QRgb color) {
  int top = p[0].y, bottom = p[0].y;
  for (const CanvasPoint& c : p) top = std::min(top, c.y), bottom = std::max(bottom, c.y);
  const std::size_t n = p.size();
  for (int y = std::max(top, 0); y < std::min(bottom, pixels.Height()); ++y) {
    const double centre = y + 0.5;  // never a corner's row, so no crossing is counted twice
    std::array<double, kMostCorners> crossings;
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const CanvasPoint& a = p[i];
      const CanvasPoint& b = p[(i + 1) % n];
      if ((a.y < centre) == (b.y < centre)) continue;
      const double x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
      std::size_t k = count++;
      for (; k > 0 && crossings[k - 1] > x; --k) crossings[k] = crossings[k - 1];
      crossings[k] = x;
    }
    QRgb* row = pixels.Row(y);
    for (std::size_t k = 0; k + 1 < count; k += 2) {
      // The pixels whose centres x + 0.5 lie in (left, right]: a centre on an edge goes
      // to the polygon on the edge's left, as the painter has it.
      // Clamped to the row first, the values are not negative, where truncation is floor.
      const int left = static_cast<int>(std::clamp(crossings[k] + 0.5, 0.0, double(pixels.Width())));
      const int right = static_cast<int>(std::clamp(crossings[k + 1] + 0.5, 0.0, double(pixels.Width())));
      if (left < right) std::fill(row + left, row + right, color);
    }
  }
}

// The part of the line a-b inside the rectangle [0, width - 1] x [0, height - 1], by its
// parameter range; false when none is.
bool ClipLine(double& x0, double& y0, double& x1, double& y1, int width, int height) {
  double from = 0.0, to = 1.0;
  const double dx = x1 - x0, dy = y1 - y0;
  const auto keep = [&](double p, double q) {  // p t <= q
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0) from = std::max(from, t);
    else to = std::min(to, t);
    return from <= to;
  };
  if (!keep(-dx, x0) || !keep(dx, width - 1 - x0) || !keep(-dy, y0) || !keep(dy, height - 1 - y0)) return false;
  x1 = x0 + to * dx, y1 = y0 + to * dy;
  x0 = x0 + from * dx, y0 = y0 + from * dy;
  return true;
}

bool Inside(const tPixels& pixels, CanvasPoint p) {
  return p.x >= 0 && p.x < pixels.Width() && p.y >= 0 && p.y < pixels.Height();
}

// Bresenham's line with both ends, clipped first when an end lies outside, so that far
// corners cost nothing.
void Line(const tPixels& pixels, CanvasPoint a, CanvasPoint b, QRgb color) {
  int x = a.x, y = a.y, xEnd = b.x, yEnd = b.y;
  const bool inside = Inside(pixels, a) && Inside(pixels, b);
  if (!inside) {
    double x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
    if (!ClipLine(x0, y0, x1, y1, pixels.Width(), pixels.Height())) return;
    x = static_cast<int>(std::lround(x0)), y = static_cast<int>(std::lround(y0));
    xEnd = static_cast<int>(std::lround(x1)), yEnd = static_cast<int>(std::lround(y1));
  }
  const int dx = std::abs(xEnd - x), dy = -std::abs(yEnd - y);
  const int sx = x < xEnd ? 1 : -1, sy = y < yEnd ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    if (inside) pixels.Row(y)[x] = color;
    else pixels.Set(x, y, color);
    if (x == xEnd && y == yEnd) return;
    const int twice = 2 * error;
    if (twice >= dy) error += dy, x += sx;
    if (twice <= dx) error += dx, y += sy;
  }
}

}  // namespace

bool PaintFlatPolygon(QImage& image, std::span<const CanvasPoint> points, std::optional<QRgb> fill,
                      std::optional<QRgb> outline) {
  const QImage::Format format = image.format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    return false;
  if (points.size() > kMostCorners) return false;
  if (points.empty()) return true;
  const tPixels pixels(image);
  if (fill) Fill(pixels, points, *fill | 0xFF000000u);
  if (outline)
    for (std::size_t i = 0; i < points.size(); ++i)
      Line(pixels, points[i], points[(i + 1) % points.size()], *outline | 0xFF000000u);
  return true;
}

}  // namespace platform
