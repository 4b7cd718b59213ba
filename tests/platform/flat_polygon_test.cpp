// Flat polygons written straight into an image must look as the painter paints them:
// the same filled pixels, an outline through the same corners, and the painter's own path
// wherever the image would not take them unchanged.

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "platform/qt/painter_canvas.h"

using namespace platform;

namespace {

constexpr int kSize = 64;

struct Picture {
  QImage image{kSize, kSize, QImage::Format_RGB32};
  Picture() { image.fill(Qt::white); }
};

// One polygon painted the painter's way (Polygon) or the straight way (FlatPolygon).
Picture Paint(const std::vector<CanvasPoint>& points, bool flat, PenStyle pen,
              const std::function<void(QPainter&)>& prepare = {}) {
  Picture picture;
  QPainter painter(&picture.image);
  if (prepare) prepare(painter);
  PainterCanvas canvas(painter, kSize, kSize, &picture.image);
  canvas.brush = {{200, 40, 10}, BrushStyle::Solid};
  canvas.pen = {{10, 40, 200}, 1, pen};
  if (flat) canvas.FlatPolygon(points);
  else canvas.Polygon(points);
  return picture;
}

int Differences(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

// Pixels of one image whose colour the other has nowhere within one pixel of them.
int Strays(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx)
          near = b.valid(x + dx, y + dy) && b.pixel(x + dx, y + dy) == a.pixel(x, y);
      count += !near;
    }
  return count;
}

const std::vector<std::vector<CanvasPoint>> kShapes = {
    {{10, 10}, {50, 10}, {50, 40}, {10, 40}},              // a rectangle
    {{5, 30}, {30, 3}, {58, 25}, {33, 60}},                // a turned square
    {{2, 2}, {60, 9}, {20, 17}, {7, 55}},                  // a concave quadrilateral
    {{8, 50}, {40, 8}, {40, 8}, {55, 45}},                 // a triangle with a doubled corner
    {{-30, -20}, {90, 10}, {70, 100}, {-10, 70}},          // beyond the image on every side
    {{10, 10}, {50, 50}, {50, 10}, {10, 50}},              // a bow tie
    {{20, 20}, {21, 20}, {21, 21}, {20, 21}},              // one pixel
};

TEST(FlatPolygon, FillsThePixelsThePainterFills) {
  for (std::size_t i = 0; i < kShapes.size(); ++i) {
    SCOPED_TRACE(i);
    // Only a pixel centre that lies on a slanted edge may go the other way.
    EXPECT_LE(Differences(Paint(kShapes[i], true, PenStyle::Clear).image,
                          Paint(kShapes[i], false, PenStyle::Clear).image),
              2);
  }
}

TEST(FlatPolygon, OutlinesThroughTheCornersAsThePainterDoes) {
  for (std::size_t i = 0; i < kShapes.size(); ++i) {
    SCOPED_TRACE(i);
    const QImage flat = Paint(kShapes[i], true, PenStyle::Solid).image;
    const QImage painter = Paint(kShapes[i], false, PenStyle::Solid).image;
    // The painter's lines take their steps where they please: a pixel either side, and
    // at a sharp corner a pixel more.
    EXPECT_LE(Strays(flat, painter), 1);
    EXPECT_LE(Strays(painter, flat), 1);
    for (const CanvasPoint& c : kShapes[i]) {
      if (c.x < 0 || c.x >= kSize || c.y < 0 || c.y >= kSize) continue;
      EXPECT_EQ(flat.pixel(c.x, c.y), qRgb(10, 40, 200));
    }
  }
  // Along the pixel grid both are the same to the pixel.
  EXPECT_EQ(Differences(Paint(kShapes[0], true, PenStyle::Solid).image,
                        Paint(kShapes[0], false, PenStyle::Solid).image),
            0);
}

TEST(FlatPolygon, LeavesToThePainterWhatTheImageWouldNotTakeUnchanged) {
  const auto& shape = kShapes[1];
  const std::function<void(QPainter&)> changes[] = {
      [](QPainter& p) { p.translate(3, 4); },
      [](QPainter& p) { p.setClipRect(0, 0, 30, 30); },
      [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); },
      [](QPainter& p) { p.setOpacity(0.5); },
  };
  for (const auto& change : changes)
    EXPECT_EQ(Differences(Paint(shape, true, PenStyle::Solid, change).image,
                          Paint(shape, false, PenStyle::Solid, change).image),
              0);
}

// On an image of twice the density the canvas keeps its own pixels: a polygon fills the
// device pixels the painter fills, and a pixel read is the one the canvas drew there.
TEST(FlatPolygon, AHighDensityImageIsFilledAtItsDevicePixels) {
  const std::vector<CanvasPoint> shape = {{3, 15}, {15, 2}, {29, 12}, {16, 30}};
  QImage flat(kSize, kSize, QImage::Format_RGB32), painted(kSize, kSize, QImage::Format_RGB32);
  for (QImage* image : {&flat, &painted}) {
    image->setDevicePixelRatio(2.0);
    image->fill(Qt::white);
    QPainter painter(image);
    PainterCanvas canvas(painter, kSize / 2, kSize / 2, image);
    canvas.brush = {{200, 40, 10}, BrushStyle::Solid};
    canvas.pen = {{10, 40, 200}, 1, PenStyle::Clear};
    if (image == &flat) {
      canvas.FlatPolygon(shape);
      EXPECT_EQ(canvas.Pixel(16, 15), (Color{200, 40, 10}));
      EXPECT_EQ(canvas.Pixel(1, 1), colors::White);
    } else {
      canvas.Polygon(shape);
    }
  }
  // As at one density, only pixel centres on the slanted edges may go the other way.
  EXPECT_LE(Differences(flat, painted), 8);
  EXPECT_EQ(flat.pixel(32, 30), qRgb(200, 40, 10));  // device pixels: the canvas's (16, 15)
}

TEST(FlatPolygon, FarCornersCostNothingAndPaintNothingOutside) {
  const std::vector<CanvasPoint> far = {{-1'000'000'000, 5}, {1'000'000'000, 5}, {1'000'000'000, 900'000'000},
                                        {-1'000'000'000, 900'000'000}};
  const QImage image = Paint(far, true, PenStyle::Solid).image;
  EXPECT_EQ(image.pixel(0, 4), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(30, 5), qRgb(10, 40, 200));   // the top edge
  EXPECT_EQ(image.pixel(30, 40), qRgb(200, 40, 10));  // the inside
}

}  // namespace
