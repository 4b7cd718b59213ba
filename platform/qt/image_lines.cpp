#include "platform/qt/image_lines.h"

#include <algorithm>

namespace platform {

bool PaintAxisLine(QImage& image, const CanvasLine& line, QRgb color) {
  if (image.depth() != 32) return false;
  const int x1 = line.from.x, y1 = line.from.y, x2 = line.to.x, y2 = line.to.y;
  if (x1 != x2 && y1 != y2) return false;
  const int width = image.width(), height = image.height();
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  if (x1 == x2) {
    if (x1 < 0 || x1 >= width) return true;
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), height - 1);
    uchar* pixel = bits + static_cast<std::ptrdiff_t>(top) * stride + static_cast<std::ptrdiff_t>(x1) * 4;
    for (int y = top; y <= bottom; ++y, pixel += stride) *reinterpret_cast<QRgb*>(pixel) = color;
    return true;
  }
  if (y1 < 0 || y1 >= height) return true;
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), width - 1);
  QRgb* row = reinterpret_cast<QRgb*>(bits + static_cast<std::ptrdiff_t>(y1) * stride);
  std::fill(row + left, row + std::max(left, right + 1), color);
  return true;
}

}  // namespace platform
