#pragma once
// Vertical and horizontal one-pixel lines written straight into a 32-bit image: every
// pixel from one end to the other, both ends included, as the painter draws them. A plot of
// a long logged run draws thousands of such lines, each through many pixels.

#include <QImage>

#include "platform/canvas.h"

namespace platform {

// False, with nothing painted, for a line that is neither vertical nor horizontal or an
// image that is not 32 bits a pixel; the caller then draws it through the painter.
bool PaintAxisLine(QImage& image, const CanvasLine& line, QRgb color);

}  // namespace platform
