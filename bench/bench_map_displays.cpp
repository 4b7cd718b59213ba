// Speed of the map displays beside the map during a replay: one frame of the driver
// activity map over a 2,000-point window (every dressing on), with the view from the
// cockpit, on a 7,920-point lap drawn into an image. The replay timer ticks every 50 ms;
// a frame must stay within 16 ms so that ticks never queue.
//
//   build/bench/bench_map_displays

#include <benchmark/benchmark.h>

#include "bench/offscreen_application.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "dataanalysis/track_map.h"
#include "platform/qt/painter_canvas.h"

namespace {

constexpr int kWidth = 600, kHeight = 400;

// A lap of MaximumMapPoints points one unit apart around a wavy circle, with every
// channel moving.
void FillLap(TDrawMap& map) {
  namespace ch = map_channel;
  map.Init(1);
  map.MapData.InitVector(ch::FullLast, (ch::FullLast + 1) * 720, 20, true);
  const char* names[] = {"Distance", "X-axis",  "Y-axis",  "Angle",   "Speed",   "LateralG", "Long_G",  "RPM",
                         "Steering", "Throttle", "LF_Trav", "RF_Trav", "LR_Trav", "RR_Trav",  "RPMcalc", "InGear",
                         "SumLong",  "Nsteer",  "TireSpin", "Brakes", "Vert_G",  "Banking"};
  for (int e = 0; e <= ch::FullLast; ++e) map.MapData.NameVariable(e, names[e]);
  const double radius = MaximumMapPoints / (2.0 * 3.14159265358979);
  std::vector<double> v(ch::FullLast + 1, 0.0);
  for (int i = 0; i < MaximumMapPoints; ++i) {
    const double a = i / radius;
    v[ch::Distance] = i;
    v[ch::X] = radius * std::cos(a) + 20.0 * std::sin(7.0 * a);
    v[ch::Y] = radius * std::sin(a);
    v[ch::Angle] = a * 180.0 / 3.14159265358979 + 90.0;
    v[ch::Speed] = 80.0 + 30.0 * std::sin(5.0 * a);
    v[ch::LateralG] = 1.2 * std::sin(11.0 * a);
    v[ch::LongG] = 0.9 * std::cos(13.0 * a);
    v[ch::Steering] = 40.0 * std::sin(11.0 * a);
    v[ch::Throttle] = 0.5 + 0.5 * std::sin(13.0 * a);
    v[ch::InGear] = 1 + i % 6;
    v[ch::Nsteer] = 0.1 * std::sin(3.0 * a);
    v[ch::Brakes] = std::fmax(0.0, std::cos(13.0 * a));
    map.MapData.StoreNextVector(v);
  }
  map.Vector = v;
  map.VectorAllocated = true;
  map.HasDistance = true;
  map.Map_Points = MaximumMapPoints - 1;
  map.ThrottleMin = 0.0;
  map.ThrottleMax = 1.0;
  map.BrakesMin = 0.0;
  map.BrakesMax = 1.0;
  for (int code : {21, 5, 51, 6, 8, 24, 15, 26, 44, 30}) map.SetDampOption(code);
}

void ActivityMapAndCockpitFrame(benchmark::State& state) {
  bench_support::OffscreenApplication();
  TDrawMap map;
  FillLap(map);
  QImage image(kWidth, 2 * kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, kWidth, 2 * kHeight, &image);
  map.SetAnimationArea(0, kHeight, kWidth, 2 * kHeight, 0);
  double distance = 3000.0;
  for (auto _ : state) {
    map.DrawAnnotatedMap(canvas, 0, 0, kWidth, kHeight, distance - 1000.0, distance + 1000.0, map.MapData,
                         map_channel::Speed, platform::colors::White);
    map.DrawAnimationFrame(canvas, distance);
    distance += 1.0;
  }
  painter.end();
  map.Done();
}

// The same frame on a canvas that paints nothing: what the map itself costs.
class tNullCanvas : public platform::Canvas {
public:
  void Polyline(std::span<const platform::CanvasPoint>) override {}
  void Polygon(std::span<const platform::CanvasPoint>) override {}
  void Rectangle(const platform::CanvasRect&) override {}
  void FillRect(const platform::CanvasRect&) override {}
  void FrameRect(const platform::CanvasRect&) override {}
  void Ellipse(const platform::CanvasRect&) override {}
  void Arc(const platform::CanvasRect&, platform::CanvasPoint, platform::CanvasPoint) override {}
  void TextOut(int, int, const std::string&) override {}
  int TextWidth(const std::string& text) override { return 6 * static_cast<int>(text.size()); }
  int TextHeight(const std::string&) override { return 13; }
  platform::Color Pixel(int, int) override { return {}; }
  void SetPixel(int, int, platform::Color) override {}
  void FloodFill(int, int) override {}
  int Width() const override { return kWidth; }
  int Height() const override { return 2 * kHeight; }

protected:
  void DrawLine(platform::CanvasPoint, platform::CanvasPoint) override {}
};

void ActivityMapAndCockpitFrameWithoutPainting(benchmark::State& state) {
  TDrawMap map;
  FillLap(map);
  tNullCanvas canvas;
  map.SetAnimationArea(0, kHeight, kWidth, 2 * kHeight, 0);
  double distance = 3000.0;
  for (auto _ : state) {
    map.DrawAnnotatedMap(canvas, 0, 0, kWidth, kHeight, distance - 1000.0, distance + 1000.0, map.MapData,
                         map_channel::Speed, platform::colors::White);
    map.DrawAnimationFrame(canvas, distance);
    distance += 1.0;
  }
  map.Done();
}

}  // namespace

BENCHMARK(ActivityMapAndCockpitFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(ActivityMapAndCockpitFrameWithoutPainting)->Unit(benchmark::kMillisecond);
