// Speed of the analysis window's cursor and viewing angle over five logged runs of
// 100,000 points of 22 channels graphed by distance, with the sample track map attached:
//  - one cursor step under the live mouse (erase, place, carry into every file, draw, the
//    data box and the map's cursor) must stay within 2 ms;
//  - one tick of the animation (the cursor one point on, the map's cursor and the data
//    box) within 5 ms, so that the shortest delay the user can choose is met;
//  - the viewing angle written into the channel Viewing of all five runs within 20 ms.
//
//   build/bench/bench_zep_cursor

#include <benchmark/benchmark.h>

#include "bench/offscreen_application.h"

#include <QImage>
#include <QPainter>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/track_map.h"
#include "dataanalysis/zep_commands.h"
#include "dataanalysis/zep_cursor.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_hand_over.h"
#include "dataanalysis/zep_start_up.h"
#include "dataanalysis/zep_utility.h"
#include "platform/program_paths.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;
constexpr int kPoints = 100000, kChannels = 22, kFiles = 5;
constexpr double kLap = 2.0 * 3.14159265358979 / 600.0;

void FillRun(tZepRealDataArray& data, double phase) {
  data.InitVector(kChannels - 1, 16000, 500, true);
  data.NameVariable(0, "Distance");
  for (int k = 1; k < kChannels - 1; ++k) data.NameVariable(k, "CH" + std::to_string(k));
  data.NameVariable(kChannels - 1, "Viewing");
  data.SetTimeInterval(0.1);
  std::vector<double> point(kChannels, 0.0);
  for (int i = 0; i < kPoints; ++i) {
    point[0] = (12.0 + phase) * i;
    for (int k = 1; k < kChannels; ++k)
      point[static_cast<std::size_t>(k)] = std::sin(phase + i * kLap * (1 + k % 4)) + 0.03 * std::sin(i * 1.37 * k);
    data.StoreNextVector(point);
  }
}

// A picture with its painter and canvas, as the window keeps its boxes.
struct tPicture {
  tPicture(int width, int height) : image(width, height, QImage::Format_RGB32), painter(&image), canvas(painter, width, height, &image) {
    image.fill(Qt::white);
  }
  QImage image;
  QPainter painter;
  platform::PainterCanvas canvas;
};

// Five runs in a window started on them, with the sample lap's map.
class tFiveRuns {
public:
  tFiveRuns() {
    bench_support::OffscreenApplication();
    platform::SetSettingsFilePath((std::filesystem::temp_directory_path() / "bench_zep_no_settings.INI").string());
    for (int f = 0; f < kFiles; ++f) FillRun(runs[static_cast<std::size_t>(f)], 0.1 * f);
    map.Init(1);
    map.ReadMapFile(std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoRoadCourse.MAP");
    NewAnalysisWindow();
    AnalysisState.Window.ProgramName = "ZEP_TVX3";
    for (auto& run : runs) AttachFile(run);
    AttachMap(map);
    StartAnalysisWindow();
    FinishAnalysisStartUp();
    for (std::int32_t v = 1; v <= 6; ++v) AnalysisState.Variables.Record(v)->Plot_Selection = v <= 2 ? v + 1 : v + 4;
    AnalysisState.Variables.FeatureVar = 2;
  }
  ~tFiveRuns() {
    ReleaseAnalysisWindow();
    platform::SetSettingsFilePath("");
    map.Done();
    for (auto& run : runs) run.Done2();
  }
  std::array<tZepRealDataArray, kFiles> runs;
  TDrawMap map;
};

// The window's plot, data box and maps drawn once, as the user sees them before the cursor moves.
struct tDrawnWindow {
  tDrawnWindow() {
    ViewPlots.DefineViewPlots({AnalysisState.View.ScreenLayout, 0, kWidth, kHeight, AnalysisState.View.DividerWidth},
                              plot.canvas);
    GraphByAxis(0);
    DrawGraph(plot.canvas);
    DrawMaps(map.canvas, sub.canvas);
  }
  tPicture plot{kWidth, kHeight}, data{320, kHeight}, map{300, 300}, sub{300, 200};
  tCursorSurfaces surfaces{&plot.canvas, &data.canvas, &map.canvas, &sub.canvas};
};

void CursorStepUnderTheLiveMouse(benchmark::State& state) {
  const platform::ScopedScriptedMessages quiet;
  tFiveRuns five;
  tDrawnWindow window;
  AnalysisState.Window.LiveMouse = true;
  const tPlotBox& box = *ViewPlots.Box(1);
  const int x = (box.InnerLeft + box.InnerRight) / 2, y = (box.InnerTop + box.InnerBottom) / 2;
  int step = 0;
  for (auto _ : state) {
    PlotMouseMove(x + (step++ % 2), y, window.surfaces);
    benchmark::DoNotOptimize(window.plot.image.constBits());
  }
}

void OneAnimationTick(benchmark::State& state) {
  const platform::ScopedScriptedMessages quiet;
  tFiveRuns five;
  tDrawnWindow window;
  tAnalysisRange& range = AnalysisState.Range;
  range.CursorPoint = range.RangeStart;
  StartCursorAnimation();
  for (auto _ : state) {
    if (range.CursorPoint >= range.RangeFinish) range.CursorPoint = range.RangeStart;
    CursorAnimationTick(window.surfaces);
    benchmark::DoNotOptimize(window.plot.image.constBits());
  }
  StopCursorAnimation();
}

void ViewingAngleOfFiveRuns(benchmark::State& state) {
  const platform::ScopedScriptedMessages quiet;
  tFiveRuns five;
  double angle = 0.0;
  for (auto _ : state) {
    AnalysisState.View.ViewingAngle = angle;
    angle += 5.0;
    ProcessViewingAngle();
    benchmark::DoNotOptimize(five.runs[0].GetVectorValue(kPoints - 1, kChannels - 1));
  }
}

}  // namespace

BENCHMARK(CursorStepUnderTheLiveMouse)->Unit(benchmark::kMillisecond);
BENCHMARK(OneAnimationTick)->Unit(benchmark::kMillisecond);
BENCHMARK(ViewingAngleOfFiveRuns)->Unit(benchmark::kMillisecond);
