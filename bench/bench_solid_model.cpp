// The solid model's polygon store at 5,000, 20,000 and 80,000 panels: rows of shaded
// tires (tori of 1,000 panels, each seen only from outside) turned a little further at
// every frame, sorted back to front and painted into a 1,600 x 1,000 Qt image.
//
// SolidModelFrame: turn, sort and paint one frame (items are frames). SolidModelOnScreen:
// the same frame as the user gets it, through a shown paint box's own paint: its back
// buffer painted and copied to the screen. SolidModelSort: the depth sort alone.
// SolidModelFrameWithoutPainter: turn, sort and the renderer's own work on a canvas that
// paints nothing, to tell the store's share from the painter's.
// Each reports the heap allocations of a frame once the store is built ("allocs").

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>
#include <numbers>

#include "allocation_count.h"
#include "core/forms/paint_box.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "views/surface_store.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;
constexpr int kAround = 40, kTube = 25;  // 1,000 panels a tire

QApplication& Application() {
  static int argc = 1;
  static char name[] = "bench_solid_model";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: a widget application torn down among the program's statics crashes.
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

// Tires in rows and columns across the rear view, about as many columns as the picture's
// width asks for.
void DefineTires(t3DsurfaceDraw& store, int tires) {
  int columns = 1;
  while (columns * columns * kHeight < tires * kWidth) ++columns;
  constexpr double R = 12, r = 5, kTurn = 2 * std::numbers::pi, kSpacing = 36;
  const std::int32_t colors[] = {0x202020, 0x0000C0, 0xC00000, 0x00A000, 0x808080};
  for (int t = 0; t < tires; ++t) {
    const double cy = (t % columns) * kSpacing, cz = (t / columns) * kSpacing;
    const auto at = [&](int i, int j) {
      const double u = kTurn * i / kAround, v = kTurn * j / kTube;
      // The tire's axis along Y, as on the car.
      const double across = R + r * std::cos(v);
      return t3Dpoint{across * std::cos(u), cy + r * std::sin(v), cz + across * std::sin(u)};
    };
    for (int i = 0; i < kAround; ++i)
      for (int j = 0; j < kTube; ++j) {
        const double u = kTurn * (i + 0.5) / kAround;
        t3DpanelDefinition panel;
        panel.Corners = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
        panel.Inner = {R * std::cos(u), cy, cz + R * std::sin(u)};
        panel.Centre = {0, cy, cz};
        panel.ComputePlanePoint = true;
        panel.DrawOption = kDrawOuterSide;
        panel.IDsurface = "TireRight";
        panel.Color1 = colors[t % std::size(colors)];
        panel.Color2 = 0x00FFFF;
        store.DefineElement(panel);
      }
  }
}

struct tScene {
  explicit tScene(int panels) {
    Application();
    store.Init("Prime3D", panels, 100);
    DefineTires(store, panels / (kAround * kTube));
    store.SetReflect(40);
    store.SetViewPlot(0, kWidth, 0, kHeight);
    t3Dpoint centre;
    double size = 0;
    store.GetCenterAndSize(centre, size);
    view.Centre = centre;
    view.Angles.Elevation = 15;
    view.Angles.Rotation = 25;
    store.TransformSurface(view);
    scale = 0.8 * store.ComputeFitScale(kFitRearView, kWidth, kHeight);
  }
  // The next frame's view: a quarter of a degree further round.
  void Turn() {
    view.Angles.Rotation += 0.25;
    store.TransformSurface(view);
  }
  t3DsurfaceDraw store;
  tSolidView view;
  double scale = 0;
};

void ReportAllocations(benchmark::State& state, long long allocations) {
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations());
}

void SolidModelFrame(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tScene scene(static_cast<int>(state.range(0)));
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
  scene.Turn();
  scene.store.RenderYZ(canvas, scene.scale);  // the painter's first use sets itself up
  long long allocations = 0;
  for (auto _ : state) {
    painter.fillRect(0, 0, kWidth, kHeight, Qt::white);
    const long long before = bench_support::allocations;
    scene.Turn();
    scene.store.RenderYZ(canvas, scene.scale);
    allocations += bench_support::allocations - before;
  }
  ReportAllocations(state, allocations);
  state.counters["panels drawn"] = scene.store.GetPanelsDrawn();
}

void SolidModelOnScreen(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tScene scene(static_cast<int>(state.range(0)));
  TPaintBox box;
  box.resize(kWidth, kHeight);
  box.OnPaint = [&](platform::Canvas& canvas) {
    canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
    canvas.FillRect({0, 0, kWidth, kHeight});
    scene.store.RenderYZ(canvas, scene.scale);
  };
  box.show();
  QApplication::processEvents();  // the box is on the screen before the first frame
  scene.Turn();
  box.repaint();
  for (auto _ : state) {
    scene.Turn();
    box.repaint();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["panels drawn"] = scene.store.GetPanelsDrawn();
}

void SolidModelSort(benchmark::State& state) {
  tScene scene(static_cast<int>(state.range(0)));
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = bench_support::allocations;
    scene.store.SortElements(kSortRear);
    allocations += bench_support::allocations - before;
  }
  ReportAllocations(state, allocations);
  state.SetComplexityN(state.range(0));
}

class tNullCanvas : public platform::Canvas {
public:
  void Polyline(std::span<const platform::CanvasPoint>) override {}
  void Polygon(std::span<const platform::CanvasPoint> points) override { benchmark::DoNotOptimize(points.data()); }
  void Rectangle(const platform::CanvasRect&) override {}
  void FillRect(const platform::CanvasRect&) override {}
  void FrameRect(const platform::CanvasRect&) override {}
  void Ellipse(const platform::CanvasRect&) override {}
  void Arc(const platform::CanvasRect&, platform::CanvasPoint, platform::CanvasPoint) override {}
  void TextOut(int, int, const std::string&) override {}
  int TextWidth(const std::string&) override { return 0; }
  int TextHeight(const std::string&) override { return 0; }
  platform::Color Pixel(int, int) override { return {}; }
  void SetPixel(int, int, platform::Color) override {}
  void FloodFill(int, int) override {}
  int Width() const override { return kWidth; }
  int Height() const override { return kHeight; }

protected:
  void DrawLine(platform::CanvasPoint, platform::CanvasPoint) override {}
};

void SolidModelFrameWithoutPainter(benchmark::State& state) {
  tScene scene(static_cast<int>(state.range(0)));
  tNullCanvas canvas;
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = bench_support::allocations;
    scene.Turn();
    scene.store.RenderYZ(canvas, scene.scale);
    allocations += bench_support::allocations - before;
  }
  ReportAllocations(state, allocations);
}

}  // namespace

BENCHMARK(SolidModelFrame)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(SolidModelOnScreen)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(SolidModelSort)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(SolidModelFrameWithoutPainter)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);
