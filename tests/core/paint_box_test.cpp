// A paint box draws into its own picture, the one the screen shows: the same pixels as
// the program's canvas paints into any image of the box's size, read back by pixel, and
// painted again, whole, at every paint.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "core/forms/paint_box.h"
#include "platform/messages.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"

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

// What the drawing holds for the user is shown once the message loop comes round after the
// paint, in one box, each text once, and never inside the paint.
TEST(PaintBox, WhatItsDrawingHoldsIsShownOnceAfterThePaintInOneBox) {
  platform::ScopedScriptedMessages messages;
  TPaintBox box;
  box.resize(kWidth, kHeight);
  box.OnPaint = [](platform::Canvas& canvas) {
    DrawPicture(canvas);
    platform::HoldNotice("Wheel offsets are not set");
    platform::HoldNotice("Wheel offsets are not set");
    platform::HoldNotice("The surface set is full");
  };
  box.PaintPicture();
  EXPECT_TRUE(messages->Messages().empty()) << "not before the loop comes round";
  QApplication::processEvents();
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{platform::Lines({"Wheel offsets are not set", "The surface set is full"})});
  EXPECT_FALSE(platform::NoticesHeld());
  box.OnPaint = DrawPicture;
  box.PaintPicture();
  QApplication::processEvents();
  EXPECT_EQ(messages->Messages().size(), 1u) << "once";
}
