// Speed of the least-squares fits and the sorted tables: a cubic curve fit of 10,000
// logged points (within 5 ms), a six-term contour fit of a 41 x 41 ride x roll grid
// (5 ms), one contour-plot redraw of that grid with its fit and contour lines on a
// 1200 x 800 image (16 ms), and a sort of 10,000 positions on ride and roll (10 ms).
//
//   build/bench/bench_fits

#include <benchmark/benchmark.h>

#include "bench/offscreen_application.h"

#include <cmath>
#include <string>
#include <vector>
#include <QImage>
#include <QPainter>

#include "core/data_array.h"
#include "dataanalysis/contour_fit.h"
#include "dataanalysis/curve_fit.h"
#include "dataanalysis/sort_tables.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"

namespace {

// A ride x roll grid of n x n positions: ride, roll, a camber that curves with both, a
// second result and the viewing column.
void FillGrid(tZepRealDataArray& data, int n) {
  data.InitVector(4, 12000, 20, true);
  const char* names[] = {"Ride", "Roll", "Camber R", "Toe R", "Viewing"};
  for (int k = 0; k < 5; ++k) data.NameVariable(k, names[k]);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double ride = -2.0 + 4.0 * i / (n - 1), roll = -3.0 + 6.0 * j / (n - 1);
      const double camber = -0.5 + 0.8 * ride - 0.3 * roll + 0.05 * ride * ride + 0.02 * ride * roll;
      const std::vector<double> point{ride, roll, camber, 0.1 * ride - 0.02 * roll * roll, 0.0};
      data.StoreNextVector(point);
    }
}

void CubicFitOfTenThousandPoints(benchmark::State& state) {
  const platform::ScopedScriptedMessages quiet;
  tZepRealDataArray data;
  data.InitVector(1, 16000, 20, true);
  data.NameVariable(0, "Speed");
  data.NameVariable(1, "Travel");
  for (int p = 0; p < 10000; ++p) {
    const double x = 0.01 * p;
    const std::vector<double> point{x, 1.0 + 0.5 * x - 0.02 * x * x + 0.001 * x * x * x + 0.01 * std::sin(p)};
    data.StoreNextVector(point);
  }
  tLeastSquaresFit fit;
  fit.FitData = data;
  fit.Start({0, 9999, 0, 1});
  fit.QuadraticTerm = fit.CubicTerm = true;
  for (auto _ : state) {
    fit.ComputeFit();
    benchmark::DoNotOptimize(fit.Coef3);
  }
  data.Done2();
}

void SixTermContourFitOf41By41(benchmark::State& state) {
  const platform::ScopedScriptedMessages quiet;
  tContourFit fit;
  FillGrid(fit.Data, 41);
  fit.Activate();
  for (auto& term : fit.FitTerm) term.Use = true;
  for (auto _ : state) {
    fit.PerformFit();
    benchmark::DoNotOptimize(fit.FitMean);
  }
  fit.Data.Done2();
}

void ContourRedrawOf41By41(benchmark::State& state) {
  bench_support::OffscreenApplication();
  const platform::ScopedScriptedMessages quiet;
  tContourFit fit;
  FillGrid(fit.Data, 41);
  fit.Activate();
  for (auto& term : fit.FitTerm) term.Use = true;
  fit.PerformFit();
  fit.ContourMode = fit.ShowContourLines = true;
  constexpr int kWidth = 1200, kHeight = 800;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
  for (auto _ : state) {
    fit.DrawPlot(kWidth, kHeight, canvas);
    benchmark::DoNotOptimize(image.constBits());
  }
  painter.end();
  fit.Data.Done2();
}

void SortTenThousandPositionsOnTwoKeys(benchmark::State& state) {
  const platform::ScopedScriptedMessages quiet;
  tSortTables tables;
  // 100 x 100 positions in the order a roll x ride sweep stores them.
  FillGrid(tables.Source, 100);
  tables.Reset();
  for (auto _ : state) {
    tables.StandardSort();
    benchmark::DoNotOptimize(tables.SortIndex.data());
  }
  tables.Source.Done2();
}

}  // namespace

BENCHMARK(CubicFitOfTenThousandPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(SixTermContourFitOf41By41)->Unit(benchmark::kMillisecond);
BENCHMARK(ContourRedrawOf41By41)->Unit(benchmark::kMillisecond);
BENCHMARK(SortTenThousandPositionsOnTwoKeys)->Unit(benchmark::kMillisecond);
