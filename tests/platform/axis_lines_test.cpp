// Lines along the axes are written straight into the image, a plot's many vertical lines a
// band of columns at a time: the picture must be the painter's, line for line.

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "platform/qt/painter_canvas.h"

using namespace platform;

namespace {

// Not a multiple of the bands' width, so the last band is cut by the edge.
constexpr int kWidth = 203, kHeight = 157;

// A background in which every pixel differs from its neighbours.
QImage Background() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) image.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, (x * y) & 255));
  return image;
}

QImage ThroughCanvas(const std::vector<CanvasLine>& lines, PenMode mode, bool oneCall) {
  QImage image = Background();
  QPainter painter(&image);
  PainterCanvas canvas(painter, kWidth, kHeight, &image);
  canvas.pen = {{200, 30, 90}, 1, PenStyle::Solid, mode};
  if (oneCall) {
    canvas.Lines(lines);
  } else {
    for (const CanvasLine& l : lines) {
      canvas.MoveTo(l.from.x, l.from.y);
      canvas.LineTo(l.to.x, l.to.y);
    }
  }
  return image;
}

QImage ThroughPainter(const std::vector<CanvasLine>& lines, PenMode mode) {
  QImage image = Background();
  QPainter painter(&image);
  QPen pen(QColor(200, 30, 90));
  pen.setWidth(1);
  painter.setPen(pen);
  if (mode == PenMode::Not) painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  for (const CanvasLine& l : lines) painter.drawLine(l.from.x, l.from.y, l.to.x, l.to.y);
  return image;
}

// Byte for byte, the unused alpha byte of the format included.
bool Same(const QImage& a, const QImage& b) {
  return a.size() == b.size() && a.format() == b.format() &&
         std::equal(a.constBits(), a.constBits() + a.sizeInBytes(), b.constBits());
}

struct LineSet {
  const char* name;
  std::vector<CanvasLine> lines;
};

std::vector<LineSet> LineSets() {
  std::mt19937 random(17);
  const auto any = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  LineSet few{"a few lines", {{{5, 5}, {5, 40}}, {{60, 90}, {10, 90}}, {{3, 3}, {50, 70}}}};
  // A plot's spans: a tall one in nearly every column, with the slanted joins between them.
  LineSet plot{"a plot's columns", {}};
  int row = 80;
  for (int x = 0; x < kWidth; ++x) {
    const int low = std::max(0, row - any(0, 60)), high = std::min(kHeight - 1, row + any(0, 60));
    plot.lines.push_back({{x, any(0, 1) ? low : high}, {x, any(0, 1) ? high : low}});
    const int next = any(10, kHeight - 10);
    if (x + 1 < kWidth) plot.lines.push_back({{x, row}, {x + 1, next}});
    row = next;
  }
  // Out of order, overlapping, reaching past every edge, single pixels, far apart in a band.
  LineSet scattered{"scattered lines", {}};
  for (int i = 0; i < 400; ++i) {
    const int x = any(-5, kWidth + 5), y = any(-5, kHeight + 5);
    switch (i % 4) {
      case 0: scattered.lines.push_back({{x, y}, {x, any(-20, kHeight + 20)}}); break;
      case 1: scattered.lines.push_back({{x, y}, {any(-20, kWidth + 20), y}}); break;
      case 2: scattered.lines.push_back({{x, y}, {x, y}}); break;
      default: scattered.lines.push_back({{x, 0}, {x, 1}}); scattered.lines.push_back({{x, kHeight - 2}, {x, kHeight}});
    }
  }
  return {few, plot, scattered};
}

TEST(AxisLines, OneColoursLinesGiveThePaintersPixels) {
  for (const LineSet& set : LineSets()) {
    const QImage expected = ThroughPainter(set.lines, PenMode::Copy);
    EXPECT_TRUE(Same(ThroughCanvas(set.lines, PenMode::Copy, true), expected)) << set.name << " in one call";
    EXPECT_TRUE(Same(ThroughCanvas(set.lines, PenMode::Copy, false), expected)) << set.name << " line by line";
    EXPECT_FALSE(Same(expected, Background())) << set.name;
  }
}

TEST(AxisLines, InvertedLinesAreThePaintersAndComeOffDrawnAgain) {
  for (const LineSet& set : LineSets()) {
    const QImage once = ThroughCanvas(set.lines, PenMode::Not, false);
    EXPECT_TRUE(Same(once, ThroughPainter(set.lines, PenMode::Not))) << set.name;
    std::vector<CanvasLine> twice = set.lines;
    twice.insert(twice.end(), set.lines.begin(), set.lines.end());
    EXPECT_TRUE(Same(ThroughCanvas(twice, PenMode::Not, false), Background())) << set.name;
  }
}

// A frame is written as four lines; it must be the painter's outline, also where it
// reaches past the edges or is a single row or column.
TEST(AxisLines, FramesGiveThePaintersOutline) {
  const std::vector<CanvasRect> frames = {
      {10, 12, 60, 50}, {0, 0, kWidth, kHeight}, {-7, 30, 40, kHeight + 9}, {150, -3, kWidth + 20, 20},
      {20, 100, 21, 140}, {30, 70, 90, 71}, {5, 5, 7, 7}};
  for (const CanvasRect& frame : frames) {
    QImage expected = Background();
    {
      QPainter painter(&expected);
      painter.setPen(QPen(QColor(20, 140, 60), 1));
      painter.drawRect(frame.left, frame.top, frame.Width() - 1, frame.Height() - 1);
    }
    QImage image = Background();
    {
      QPainter painter(&image);
      PainterCanvas canvas(painter, kWidth, kHeight, &image);
      canvas.brush.color = {20, 140, 60};
      canvas.FrameRect(frame);
    }
    EXPECT_TRUE(Same(image, expected)) << frame.left << "," << frame.top << " " << frame.right << "," << frame.bottom;
    EXPECT_FALSE(Same(image, Background()));
  }
}

}  // namespace
