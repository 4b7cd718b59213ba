/*
 * Draws one small picture on two kinds of canvas and checks each by what it leaves behind: the
 * recording canvas by the text of its calls, the painter canvas by single pixels of a QImage.
 */
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"

using namespace platform;

namespace {

// The same small picture on any canvas.
void DrawSample(Canvas& canvas) {
  canvas.brush.color = {255, 255, 0};
  // Drawn before the pen turns red, so the outline keeps the default black that both tests expect.
  canvas.Rectangle({10, 10, 50, 40});
  canvas.pen.color = {255, 0, 0};
  canvas.MoveTo(0, 0);
  canvas.LineTo(99, 0);
  canvas.font.color = {0, 0, 255};
  canvas.TextOut(60, 60, "Hello");
}

}  // namespace

TEST(RecordingCanvas, RecordsCallsWithPenBrushAndPenPosition) {
  RecordingCanvas canvas;
  DrawSample(canvas);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{
                              "Rectangle 10,10,50,40 pen=0,0,0 brush=255,255,0",
                              "LineTo 0,0-99,0 pen=255,0,0/1/Solid",
                              "TextOut 60,60 'Hello' font=0,0,255",
                          }));
  // The line's end; the text drawn after it leaves the pen position alone.
  EXPECT_EQ(canvas.PenPos(), (CanvasPoint{99, 0}));
  EXPECT_EQ(canvas.Texts(), std::vector<std::string>{"Hello"});
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 1u);
}

TEST(PainterCanvas, DrawsOnAnImage) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The painter ends with this scope, before the pixels are read.
    QPainter painter(&image);
    PainterCanvas canvas(painter, image.width(), image.height(), &image);
    DrawSample(canvas);
    EXPECT_GT(canvas.TextWidth("Hello"), 0);
  }
  EXPECT_EQ(image.pixelColor(30, 25), QColor(255, 255, 0));  // inside the rectangle
  EXPECT_EQ(image.pixelColor(10, 10), QColor(0, 0, 0));      // its outline
  EXPECT_EQ(image.pixelColor(50, 0), QColor(255, 0, 0));     // the line
  // Outside the rectangle and off the line's row 0, so still the white fill.
  EXPECT_EQ(image.pixelColor(90, 30), QColor(255, 255, 255));
}
