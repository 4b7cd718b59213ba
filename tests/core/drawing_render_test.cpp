// Pictures of the drawing unit for review, under the build folder; each test also checks
// pixels at places the mapping fixes.

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "core/drawing_unit.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"

namespace {

QImage Render(int width, int height, const std::function<void(platform::Canvas&)>& draw, const char* name) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, width, height, &image);
    draw(canvas);
  }
  const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "views2d";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(image.save(QString::fromStdString((folder / name).string())));
  return image;
}

}  // namespace

TEST(DrawingRender, FourViewsOfAnAxleWithTyresAndGrids) {
  platform::ScopedScriptedMessages script;
  tDrawingUnit unit;
  unit.Init(false);
  // Centre (0, 0, 12): 100 x 60 units fitted into 400 x 300 quarters, 3.6 pixels per unit.
  const tViewLayout layout{.n = 1, .Caption = "Axle", .X0 = 0, .Y0 = 0, .Z0 = 12, .SpanWidth = 100,
                           .SpanHeight = 60, .Area = {0, 0, 800, 600}};
  const QImage image = Render(800, 600, [&](platform::Canvas& canvas) {
    unit.DefineFourViews(layout, canvas);
    unit.DrawGrids(true, canvas);
    for (double side : {1.0, -1.0})
      unit.DrawTire3D({.Contact = {0, 30 * side, 0}, .RightSide = side > 0, .Camber = -2, .Toe = 1, .Diameter = 24,
                       .Width = 9, .GroundLines = true},
                      canvas);
    canvas.pen = {{255, 0, 0}, 3, platform::PenStyle::Solid};
    unit.DrawLine3D({0, -30, 12}, {0, 30, 12}, canvas);  // the axle at hub height
    unit.DrawMagLinePoints({0, -30, 12}, {0, 30, 12}, canvas);
    canvas.pen = {};
    canvas.brush.color = {0, 255, 0};
    unit.DrawWideLine({true, true}, {10, -20, 20}, {10, 20, 28}, 1.5, canvas);
    canvas.brush.color = platform::colors::White;
    unit.DrawPointName({0, 0, 12}, "axle", 1, canvas);
    unit.DrawCaptionRight("Render", 800, canvas);
  }, "four_views.png");
  EXPECT_TRUE(script->Messages().empty());
  // The axle runs through the centre row of the plan box (X = 0) and of the rear box (Z = 12,
  // its origin): 60 pixels left of centre is Y = -16.7, on the axle.
  EXPECT_EQ(image.pixelColor(140, 150), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(140, 450), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(400, 100), QColor(0, 0, 0));  // the vertical divider
}

TEST(DrawingRender, TwoDataPanels) {
  platform::ScopedScriptedMessages script;
  tDrawingUnit unit;
  const QImage image = Render(600, 400, [&](platform::Canvas& canvas) {
    unit.SetDataScales(2, "", {-2, 2, -2, 2, 1}, {-1, 1, -1.2, 1.2, 0.4}, {0, 10, 0, 10, 2}, "Rate", {}, "", 1,
                       "Camber and rate", 600, 400, canvas);
    canvas.pen = {{0, 0, 255}, 2, platform::PenStyle::Solid};
    for (int i = -20; i < 20; ++i) {
      const double x1 = i / 10.0, x2 = (i + 1) / 10.0;
      unit.DrawPanelLine(1, canvas, x1, std::sin(x1), x2, std::sin(x2));
      unit.DrawPanelLine(2, canvas, x1, 5 + 2 * x1, x2, 5 + 2 * x2);
    }
    unit.DrawPanelMarker(1, canvas, 0, 0);
  }, "data_panels.png");
  EXPECT_TRUE(script->Messages().empty());
  EXPECT_EQ(image.pixelColor(unit.GetDataXpixel(0.5), unit.GetDataYpixel(1, std::sin(0.5))), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(300, 200), QColor(255, 255, 0));  // the gap between the panels
}
