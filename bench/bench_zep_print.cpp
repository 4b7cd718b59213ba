// Speed of the analysis window's printout and bitmap: the graph of a logged run of
// 100,000 points of 22 channels, six of them plotted, drawn at the printer's resolution
// on a page of a PDF file (within 500 ms), and the plot of a 1200 x 800 paint box saved
// as a bitmap file (within 30 ms).
//
//   build/bench/bench_zep_print

#include <benchmark/benchmark.h>

#include "bench/logged_run.h"
#include "bench/offscreen_application.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_hand_over.h"
#include "dataanalysis/zep_print.h"
#include "dataanalysis/zep_start_up.h"
#include "platform/program_paths.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"

namespace {

constexpr int kBoxWidth = 1200, kBoxHeight = 800;
constexpr std::int32_t kPlotted[][2] = {{4, 2}, {5, 3}, {6, 7}, {7, 8}, {8, 9}, {9, 10}};

std::filesystem::path Scratch(const std::string& name) { return std::filesystem::temp_directory_path() / name; }

// The window's state on the run, its six channels placed.
class tOpenRun {
public:
  tOpenRun() {
    bench_support::OffscreenApplication();
    platform::SetSettingsFilePath(Scratch("bench_zep_print_no_settings.INI").string());
    bench_support::FillLoggedRun(run_);
    NewAnalysisWindow();
    AnalysisState.Window.ProgramName = "ZEP_TVX3";
    AttachFile(run_);
    StartAnalysisWindow();
    FinishAnalysisStartUp();
    for (const auto& [variable, band] : kPlotted) AnalysisState.Variables.Record(variable)->Plot_Selection = band;
  }
  ~tOpenRun() {
    ReleaseAnalysisWindow();
    platform::SetSettingsFilePath("");
    run_.Done2();
  }
  tOpenRun(const tOpenRun&) = delete;
  tOpenRun& operator=(const tOpenRun&) = delete;

private:
  platform::ScopedScriptedMessages quiet_;
  tZepRealDataArray run_;
};

void PrintGraphToPdf(benchmark::State& state) {
  const tOpenRun open;
  const std::string pdf = Scratch("bench_zep_print.pdf").string();
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    QPainter painter(&printer);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    platform::PainterCanvas canvas(painter, page.width(), page.height());
    DrawGraphPage(canvas);
    painter.end();
  }
  std::filesystem::remove(pdf);
}

void SavePlotAsBitmap(benchmark::State& state) {
  const tOpenRun open;
  QImage plot(kBoxWidth, kBoxHeight, QImage::Format_RGB32);
  {
    QPainter painter(&plot);
    platform::PainterCanvas canvas(painter, kBoxWidth, kBoxHeight, &plot);
    LayOutPlotArea(kBoxWidth, kBoxHeight, canvas);
    DrawGraph(canvas);
  }
  const QString bitmap = QString::fromStdString(Scratch("bench_zep_print.bmp").string());
  for (auto _ : state) {
    const QImage copy = plot.copy(0, 0, kBoxWidth, kBoxHeight);
    benchmark::DoNotOptimize(copy.save(bitmap, "BMP"));
  }
  std::filesystem::remove(bitmap.toStdString());
}

}  // namespace

BENCHMARK(PrintGraphToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(SavePlotAsBitmap)->Unit(benchmark::kMillisecond);
