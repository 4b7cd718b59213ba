// The part displays as a user opens them, the files solved once beforehand: the
// third-spring report of five open files (the U-bar and the T-bar sample by turns) with
// the drawing of file 1 into 1000 x 400, no more than 100 ms; the T-bar report of the
// same five files (each T-bar's three-angle solve with its log and the model's placement
// of a copy) with the redraw, no more than 100 ms; and the load report of the double
// A-arm test car with its three sketches, no more than 100 ms.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "analyses/parts/load_analysis.h"
#include "analyses/parts/tbar_analysis.h"
#include "analyses/parts/third_spring_drawing.h"
#include "offscreen_application.h"
#include "platform/scripted_messages.h"
#include "test_car.h"
#include "views/display_panel_routing.h"
#include "views/force_panels.h"
#include "views/springing_panels.h"

namespace {

constexpr int kWidth = 1000, kHeight = 400;

// A sample solved at ride 1 with roll 1.
bool SolvedSample(tGeometryUnit& unit, const char* file, benchmark::State& state) {
  InstallSolver();
  unit.Init(false);
  if (!unit.ReadGeometryFile(std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + file, false)) {
    state.SkipWithError("the sample could not be read");
    return false;
  }
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Ride_Start = g.Ride_Finish = 1.0, g.Ride_Delta = 1.0, g.Roll_Value = 1.0;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  return true;
}

// Five open files, the U-bar and the T-bar sample by turns.
struct tFiveFiles {
  std::array<tGeometryUnit, 2> units;
  std::vector<TSuspensionGeometryRecord> files;
  bool Load(benchmark::State& state) {
    if (!SolvedSample(units[0], "DemoUbar.GEM", state) || !SolvedSample(units[1], "DemoTbar.GEM", state)) return false;
    for (int i = 0; i < 5; ++i) files.push_back(units[static_cast<std::size_t>(i % 2)].Geometry());
    return true;
  }
  ~tFiveFiles() {
    files.clear();
    for (tGeometryUnit& unit : units) unit.Done();
  }
};

void ThirdSpringReport(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tFiveFiles five;
  if (!five.Load(state)) return;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    tThirdSpringDrawing drawing;
    const auto lines = ThirdSpringAnalysis(five.files, false, drawing.Kept);
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) { DrawThirdSpring(five.files[0], drawing, canvas); });
    benchmark::DoNotOptimize(lines.size());
  }
}
BENCHMARK(ThirdSpringReport)->Unit(benchmark::kMillisecond);

void TbarReport(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tFiveFiles five;
  if (!five.Load(state)) return;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    const auto lines = TbarAnalysis(five.files);
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) { DrawThirdSpring(five.files[0], {}, canvas); });
    benchmark::DoNotOptimize(lines.size());
  }
}
BENCHMARK(TbarReport)->Unit(benchmark::kMillisecond);

void LoadReport(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 1.0, 0.0, state)) return;
  const TSuspensionGeometryRecord& g = unit.Geometry();
  QImage box(kWidth / 3, kHeight / 3, QImage::Format_RGB32);
  for (auto _ : state) {
    const tLoadAnalysis report = PerformLoadAnalysis(g, false);
    const tSolvedPositionValues solved = SolvedValuesOfRecord(g);
    bench_support::DrawOnImage(box, [&](platform::Canvas& canvas) { SketchWheelRate(g, solved, 1, -1, canvas); });
    bench_support::DrawOnImage(box, [&](platform::Canvas& canvas) { SketchWheelRate(g, solved, 1, 1, canvas); });
    bench_support::DrawOnImage(box, [&](platform::Canvas& canvas) { SketchTireLoad(g, solved, 1, canvas); });
    benchmark::DoNotOptimize(report.Lines.size());
  }
  unit.Done();
}
BENCHMARK(LoadReport)->Unit(benchmark::kMillisecond);

}  // namespace
