// Speed of a map replay step in the offscreen main window, on the 629-point sample lap and
// on a lap of 7,920 points (the most a map holds): the delay timer's tick that moves to the
// next map point, solves the double A-arm test car there and shows it, with the map box,
// the sub-map and the channel bars painted. The car is the same at both lengths, so that
// the ratio shows what the map itself costs a step: its track is unchanged between steps.
// A step must stay within 16 ms, and the longer map within 1.2 times the shorter.
//
//   taskset -c 3 build/bench/bench_map_replay_step --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <cmath>
#include <fstream>
#include <string>

#include "bench/offscreen_main_window.h"

#include "core/forms/paint_box.h"
#include "dataanalysis/track_map_install.h"
#include "mainwindow/compute/animation.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/maps/map_commands.h"
#include "mainwindow/maps/map_replay.h"
#include "mainwindow/shell/animation_steps.h"
#include "mainwindow/state/delay_timer.h"
#include "mainwindow/state/main_window_state.h"

namespace {

constexpr int kLongMapPoints = 7920;
const std::string kSampleLap = "DemoRoadCourse.MAP";

// A lap of `points` points one foot apart around a wavy circle, every channel moving, as
// a .map file of version 07.
void WriteLongLap(const std::string& file, int points) {
  std::ofstream out(file, std::ios::binary);
  const double pi = 3.14159265358979, radius = points / (2.0 * pi);
  char line[256];
  out << "VEMO_MAP_FILE_07 Long lap\r\n";
  std::snprintf(line, sizeof line, "%10d%10.1f%10.1f%10.1f%10.1f%10.1f%10.1f%10.1f%10.1f\r\n", points - 1, 0.0, 0.0,
                0.0, 0.0, -radius - 30.0, radius + 30.0, -radius, radius);
  out << line << "     0.100     0.000     0.000     0.000     0.000     0.000     0.000     0.000\r\n";
  out << "Setup_Description\r\nEND\r\n";
  for (int i = 0; i < points; ++i) {
    const double a = i / radius;
    const double x = radius * std::cos(a) + 20.0 * std::sin(7.0 * a), y = radius * std::sin(a);
    const double travel = 0.5 * std::sin(9.0 * a), steer = 40.0 * std::sin(11.0 * a);
    std::snprintf(line, sizeof line, "%10.3f%10.1f%10.1f%10.1f%10.3f%10.3f%10.1f\r\n", 0.1 * i, x, y,
                  a * 180.0 / pi + 90.0, travel, -travel, double(i));
    out << line;
    std::snprintf(line, sizeof line, "%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f\r\n",
                  1.2 * std::sin(11.0 * a), 0.9 * std::cos(13.0 * a), 80.0 + 30.0 * std::sin(5.0 * a),
                  6000.0 + 1500.0 * std::sin(3.0 * a), steer, 0.5 + 0.5 * std::sin(13.0 * a), travel, -travel,
                  6000.0, double(1 + i % 6));
    out << line;
    std::snprintf(line, sizeof line, "%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f\r\n", 0.0, 0.0, 0.0,
                  std::fmax(0.0, std::cos(13.0 * a)), 1.0, 0.0);
    out << line;
  }
}

void ReplayStep(benchmark::State& state) {
  tOffscreenMainWindow run("bench-map-replay");
  TMainForm& window = run.Window();
  window.DelayTimer->stop();  // the benchmark is the clock
  InstallTrackMaps();
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  const bool longLap = state.range(0) == kLongMapPoints;
  const std::string file = longLap ? MainWindowState.ProgramDir + "long_lap.MAP"
                                   : std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + kSampleLap;
  if (longLap) WriteLongLap(file, kLongMapPoints);
  MainWindowState.CurrentFileName = file;
  if (!OpenMapFile(window) || MainWindowState.Map->GetNumberPoints() + 1 != state.range(0)) {
    state.SkipWithError("the map was not opened whole");
    return;
  }
  ChooseMapDisplay(5, window);  // the channel bars move with every point
  AnimationState.MapReplayWrap = true;
  StartMapAnalysis({.SolveFor = 0, .Start = true, .Delay = 10}, window);
  QApplication::processEvents();
  auto* mapBox = qobject_cast<TPaintBox*>(window.ControlWidget("MapPaintBox"));
  int paints = 0;
  if (mapBox) {
    auto paint = mapBox->OnPaint;
    mapBox->OnPaint = [&paints, paint](platform::Canvas& canvas) {
      ++paints;
      paint(canvas);
    };
  }
  for (auto _ : state) {
    DelayTimerTimer(window);
    QApplication::processEvents();
  }
  state.counters["map points"] = MainWindowState.Map->GetNumberPoints() + 1;
  state.counters["map paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
  state.counters["messages"] = static_cast<double>(run.Messages().log.size());
  StopAnimation();
  if (mapBox) mapBox->OnPaint = nullptr;
}

}  // namespace

BENCHMARK(ReplayStep)->Arg(629)->Arg(kLongMapPoints)->Unit(benchmark::kMillisecond);
