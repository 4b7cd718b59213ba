#pragma once
// Vertical and horizontal one-pixel lines written straight into a 32-bit image: every
// pixel from one end to the other, both ends included, as the painter draws them. A plot of
// a long logged run draws thousands of such lines, each through many pixels.

#include <QImage>
#include <span>
#include <vector>

#include "platform/canvas.h"

namespace platform {

// False, with nothing painted, for a line that is neither vertical nor horizontal or an
// image that is not 32 bits a pixel; the caller then draws it through the painter.
bool PaintAxisLine(QImage& image, const CanvasLine& line, QRgb color);

// The inverting pen's line (every covered pixel's colour turned to its opposite) on an
// RGB32 image; false, with nothing changed, for a slanted line or another format.
bool InvertAxisLine(QImage& image, const CanvasLine& line);

// Many lines of one colour. A tall vertical line written a pixel at a time touches a new
// row (and memory page) with every pixel: the vertical lines are kept until Finish and
// then written a band of neighbouring columns at a time, row by row. The pixels are those
// PaintAxisLine gives each line: all lines have the one colour, so their order does not
// matter.
class AxisLineWriter {
public:
  AxisLineWriter(QImage& image, QRgb color);
  ~AxisLineWriter() { Finish(); }
  AxisLineWriter(const AxisLineWriter&) = delete;
  AxisLineWriter& operator=(const AxisLineWriter&) = delete;
  // As PaintAxisLine; a vertical line may reach the image only at Finish.
  bool Add(const CanvasLine& line);
  void Finish();

private:
  struct Span {
    int x, top, bottom;
  };
  void WriteColumn(const Span& span);
  void WriteBand(std::span<const Span> spans);

  QRgb color_;
  bool fits_ = false;
  int width_ = 0, height_ = 0;
  uchar* bits_ = nullptr;
  qsizetype stride_ = 0;
  std::vector<Span> spans_;
  std::vector<std::int32_t> changes_;
};

}  // namespace platform
