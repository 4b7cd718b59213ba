// What an animation adds after each position besides the solution itself: one entry on
// top of a full table of values (table 1, sixteen columns) and the redraw of six data
// graphs of five open files, each over a 201-position sweep, painted into images the
// size of the window's graphs. The results are stored by the benchmark, so the figure
// holds no solver time.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include <cmath>
#include <vector>

#include "geometry/geometry_record.h"
#include "mainwindow/results/data_graphs.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"

namespace {

constexpr int kFiles = 5, kGraphs = 6, kSweepLast = 200;

void AddRowAndRedrawSixGraphsOfFiveFiles(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "bench_table_and_graphs";
  char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);
  platform::ScopedScriptedMessages messages;
  auto& st = MainWindowState;
  for (int f = 1; f <= kFiles; ++f) {
    st.GeoFile(f).Init(false);
    MakeResultsStore(st.GeoFile(f).Geometry());
    std::vector<double> vector(static_cast<std::size_t>(kResultsVectorLast) + 1);
    for (int p = 0; p <= kSweepLast; ++p) {
      const double ride = -2.0 + 0.02 * p;
      for (std::size_t e = 0; e < vector.size(); ++e) vector[e] = std::sin(ride * (1.0 + 0.1 * f) + e) * (e + 1);
      vector[0] = ride;
      st.GeoFile(f).Geometry().tResults->StoreNextVector(vector);
    }
  }
  st.nGeoFiles = st.nGeoFileX = kFiles;
  st.nGeoFeature = 1;
  st.CurrentDataPanels = kGraphs;
  st.DataGraphXVariable = 0;
  st.CurrentDataLast = kSweepLast;
  st.DataGraphVariables = {3, 5, 12, 14, 17, 19};
  InitializeTable(1, TableLayouts.StandardTable);
  RefreshTable();
  for (int k = 0; k < kTableMaxEntries; ++k) GEOcomputeTable();

  std::array<QImage, kGraphs> images;
  for (QImage& image : images) image = QImage(300, 150, QImage::Format_RGB32);
  for (auto _ : state) {
    GEOcomputeTable();
    for (int g = 1; g <= kGraphs; ++g) {
      QImage& image = images[static_cast<std::size_t>(g - 1)];
      QPainter painter(&image);
      platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
      DrawDataGraph(g, canvas);
    }
    benchmark::DoNotOptimize(TableOfValues.Cell(1, 1));
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["entries"] = TableOfValues.Entries();
  for (int f = 1; f <= kFiles; ++f) st.GeoFile(f).Done();
  st.nGeoFiles = st.nGeoFileX = 0;
}
BENCHMARK(AddRowAndRedrawSixGraphsOfFiveFiles)->Unit(benchmark::kMillisecond);

}  // namespace
