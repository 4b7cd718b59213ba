#pragma once
// Flat polygons written straight into a 32-bit image: the pixels whose centres lie inside
// (even-odd), as the painter fills without antialiasing, and a one-pixel outline through
// the corners' pixels. The solid model paints tens of thousands of small polygons a frame,
// and the painter's general path takes one to two microseconds for each of them.

#include <QImage>
#include <optional>
#include <span>

#include "platform/canvas.h"

namespace platform {

inline constexpr std::size_t kMostFlatCorners = 16;

// False, with nothing painted, for an image that is not 32 bits a pixel or a polygon of
// more than 16 corners; the caller then paints through the painter.
bool PaintFlatPolygon(QImage& image, std::span<const CanvasPoint> points, std::optional<QRgb> fill,
                      std::optional<QRgb> outline);

}  // namespace platform
