// A paint box draws into its own picture, the one the screen shows: the same pixels as
// the program's canvas paints into any image of the box's size, read back by pixel, and
// painted again, whole, at every paint.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "core/forms/paint_box.h"
#include "platform/messages.h"
#include "platform/qt/painter_canvas.h"

namespace {

constexpr int kWidth = 120, kHeight = 80;
constexpr platform::Color kRed{200, 30, 20};

void DrawPicture(platform::Canvas& canvas) {
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  canvas.brush.color = kRed;
  canvas.pen.color = kRed;
  const platform::CanvasPoint corners[] = {{10, 10}, {70, 15}, {60, 70}, {5, 50}};
  canvas.FlatPolygon(corners);
  canvas.pen.color = platform::colors::Black;
  canvas.MoveTo(0, 75);
  canvas.LineTo(119, 75);
}

TEST(PaintBox, PaintsThePictureTheCanvasPaintsIntoAnImageAndShowsItOnTheScreen) {
  TPaintBox box;
  box.resize(kWidth, kHeight);
  int paints = 0;
  box.OnPaint = [&](platform::Canvas& canvas) {
    ++paints;
    EXPECT_EQ(canvas.Width(), kWidth);
    EXPECT_EQ(canvas.Height(), kHeight);
    DrawPicture(canvas);
  };
  const QImage& picture = box.PaintPicture();
  ASSERT_EQ(picture.size(), QSize(kWidth, kHeight));

  QImage reference(kWidth, kHeight, QImage::Format_RGB32);
  {
    QPainter painter(&reference);
    platform::PainterCanvas canvas(painter, kWidth, kHeight, &reference);
    DrawPicture(canvas);
  }
  EXPECT_EQ(picture, reference);
  EXPECT_EQ(box.PixelAt(30, 30), kRed);
  EXPECT_EQ(box.PixelAt(100, 20), platform::colors::White);
  EXPECT_EQ(box.PixelAt(-1, 20), platform::colors::White);  // outside the box

  // The screen shows the picture, painted afresh.
  const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, reference);
  EXPECT_EQ(paints, 2);
}

TEST(PaintBox, APictureFollowsTheBoxsSizeAndStartsFromItsBackground) {
  TPaintBox box;
  box.resize(40, 30);
  EXPECT_TRUE(box.Picture().isNull());
  const QColor background = box.palette().color(box.backgroundRole());
  EXPECT_EQ(box.PaintPicture().pixelColor(5, 5), background);  // nothing to draw
  box.OnPaint = [](platform::Canvas& canvas) {
    canvas.brush = {kRed, platform::BrushStyle::Solid};
    canvas.FillRect({0, 0, 10, 10});
  };
  box.resize(kWidth, kHeight);
  const QImage& picture = box.PaintPicture();
  EXPECT_EQ(picture.size(), QSize(kWidth, kHeight));
  EXPECT_EQ(picture.pixelColor(5, 5), platform::ToQColor(kRed));
  EXPECT_EQ(picture.pixelColor(50, 50), background);
}

}  // namespace

// Work the drawing leaves for the paint's end (a box to show) runs once the message loop
// comes round after the paint, once however often it was asked for, and never inside it.
namespace after_paint {
int runs = 0;
bool ranInAPaint = false;
void Say() {
  ++runs;
  ranInAPaint = ranInAPaint || platform::PaintInProgress();
}
}  // namespace after_paint

TEST(PaintBox, WorkItsDrawingLeavesForThePaintsEndRunsOnceAfterIt) {
  after_paint::runs = 0;
  after_paint::ranInAPaint = false;
  TPaintBox box;
  box.resize(kWidth, kHeight);
  box.OnPaint = [](platform::Canvas& canvas) {
    DrawPicture(canvas);
    platform::RunAfterPaint(after_paint::Say);
    platform::RunAfterPaint(after_paint::Say);
  };
  box.PaintPicture();
  EXPECT_EQ(after_paint::runs, 0) << "not before the loop comes round";
  EXPECT_TRUE(platform::AfterPaintWaiting());
  QApplication::processEvents();
  EXPECT_EQ(after_paint::runs, 1);
  EXPECT_FALSE(after_paint::ranInAPaint);
  EXPECT_FALSE(platform::AfterPaintWaiting());
  QApplication::processEvents();
  EXPECT_EQ(after_paint::runs, 1) << "once";
  platform::RunAfterPaint(after_paint::Say);
  EXPECT_EQ(after_paint::runs, 2) << "asked for outside a paint, it runs at once";
}
