// One repaint of the shaded 3-D window's four view boxes (476 x 300 each, as at a
// 1,000 x 760 window) while the mouse pad turns the model: the turn of the scene's
// stores and the painting of plan, plan swapped, side and rear into Qt images. The model
// is a car's worth of panels: four tires of 1,000 panels and a body of 4,000.
// The window asks for 30 pictures a second, so a repaint must stay within 33 ms.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "views/render_scene.h"

namespace {

constexpr int kBoxWidth = 476, kBoxHeight = 300;
constexpr int kAround = 40, kTube = 25;

QGuiApplication& Application() {
  static int argc = 1;
  static char name[] = "bench_render_window";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(argc, argv);
  return application;
}

// A torus about an axis along Y through the centre, seen only from outside.
void DefineTorus(t3DsurfaceDraw& store, const t3Dpoint& c, double R, double r, std::int32_t color) {
  constexpr double kTurn = 2 * std::numbers::pi;
  const auto at = [&](int i, int j) {
    const double u = kTurn * i / kAround, v = kTurn * j / kTube;
    const double across = R + r * std::cos(v);
    return t3Dpoint{c.X + across * std::cos(u), c.Y + r * std::sin(v), c.Z + across * std::sin(u)};
  };
  for (int i = 0; i < kAround; ++i)
    for (int j = 0; j < kTube; ++j) {
      const double u = kTurn * (i + 0.5) / kAround;
      t3DpanelDefinition panel;
      panel.Corners = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
      panel.Inner = {c.X + R * std::cos(u), c.Y, c.Z + R * std::sin(u)};
      panel.Centre = c;
      panel.ComputePlanePoint = true;
      panel.DrawOption = kDrawOuterSide;
      panel.IDsurface = "Tire";
      panel.Color1 = color;
      panel.Color2 = color;
      store.DefineElement(panel);
    }
}

void RenderWindowRepaint(benchmark::State& state) {
  Application();
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw prime;
  prime.Init("Prime3D", 9000, 100);
  for (const double x : {0.0, -100.0})
    for (const double y : {30.0, -30.0}) DefineTorus(prime, {x, y, 12, 0}, 9, 3, 0x202020);
  DefineTorus(prime, {-50, 0, 18, 0}, 40, 10, 0x0000C0);  // the body's stand-in: 4,000 panels
  DefineTorus(prime, {-50, 0, 18, 0}, 20, 6, 0x00C000);
  DefineTorus(prime, {-20, 0, 25, 0}, 15, 5, 0xC00000);
  DefineTorus(prime, {-80, 0, 25, 0}, 15, 5, 0xC0C000);
  tRenderScene scene;
  scene.Prime = &prime;
  scene.View.Xc = -50;
  scene.View.Scale = 0.5;
  scene.View.Elevation = 20;
  scene.View.Rotation = 30;
  scene.DrawingEnabled = true;
  scene.Options.Shade = true;
  scene.Create();
  prime.SetReflect(-50);

  std::array<QImage, 4> images;
  for (QImage& image : images) image = QImage(kBoxWidth, kBoxHeight, QImage::Format_RGB32);
  const auto repaint = [&] {
    scene.View.Rotation += 1.0;  // one pad step
    scene.Transform();
    for (std::size_t i = 0; i < kRenderBoxes.size(); ++i) {
      QPainter painter(&images[i]);
      platform::PainterCanvas canvas(painter, kBoxWidth, kBoxHeight, &images[i]);
      scene.PaintViewBox(kRenderBoxes[i], canvas, kBoxWidth, kBoxHeight);
    }
  };
  repaint();
  for (auto _ : state) repaint();
  state.SetItemsProcessed(state.iterations());
  state.counters["panels drawn"] = prime.GetPanelsDrawn();
}

}  // namespace

BENCHMARK(RenderWindowRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
