// The spring sub-editors on the user's path, painting into Qt images:
// - one edit of the compound editor: the portions counted, 201 steps sampled with
//   "Verify rates" on, the graph of 121 points prepared and painted into 600 x 400
//   (goal 16 ms);
// - a rig's CSV file of 10,001 points loaded and both data views drawn (goal 100 ms);
// - that file processed into the full table of 5,001 segments and the spring plot
//   sampled (1,001 forces over those segments) and painted (goal 100 ms).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>

#include "analyses/forces/bump_rubber_editor.h"
#include "analyses/forces/compound_editor.h"
#include "core/formatting.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"

namespace {

constexpr int kWidth = 600, kHeight = 400;

std::unique_ptr<QGuiApplication> Application() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_spring_editors";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

void Paint(QImage& image, const std::function<void(platform::Canvas&)>& draw) {
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
  draw(canvas);
}

// A rig file of 10,001 points after its zero line, in the bench's own temporary folder.
std::string RigFile() {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "bench_spring_editors_rig.csv";
  std::ofstream file(path, std::ios::binary);
  file << "Disp,Force,\n0,0,\n";
  for (int i = 0; i < kBumpPointCount; ++i)
    file << FixedPointText(i * 0.001, 0, 4) << "," << FixedPointText(i * 0.02 + i * i * 1e-5, 0, 4) << ",\n";
  return path.string();
}

void CompoundEditorEdit(benchmark::State& state) {
  auto application = Application();
  platform::ScopedScriptedMessages messages;
  tCompoundEditor editor;
  editor.Spring = NamedSpring("Bench");
  editor.Spring.UseCompound = true;
  editor.Spring.StoreSpringPortion("soft", 0, 10, 100), editor.Spring.StoreSpringPortion("hard", 10, 25, 150);
  editor.Spring.StoreSpringPortion("comp", 0, -15, 120);
  editor.Record.Ride_Start = -2, editor.Record.Ride_Finish = 2, editor.Record.Ride_Delta = 0.01;
  editor.Plot.VerifyRates = true;
  editor.Start();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  double rate = 100;
  for (auto _ : state) {
    rate = rate == 100 ? 101 : 100;
    editor.Plot.PlotStep = 0.01;  // each edit samples the sweep's 401 steps doubled to 201
    editor.StorePortion(0, tPortionField::Rate, std::to_string(rate));
    Paint(image, [&](platform::Canvas& canvas) { editor.Plot.Draw(editor.Spring, canvas, false); });
  }
  if (editor.Plot.StepsSampled != 201) state.SkipWithError("not 201 steps");
}

void LoadRigFileAndDrawBothViews(benchmark::State& state) {
  auto application = Application();
  platform::ScopedScriptedMessages messages;
  const std::string path = RigFile();
  tBumpRubberEditor editor;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    editor.Load(path);
    for (bool force : {false, true}) {
      editor.Views.ForceView = force;
      Paint(image, [&](platform::Canvas& canvas) { editor.Views.Draw(editor.Data, canvas); });
    }
  }
  std::filesystem::remove(path);
}

void ProcessIntoTheFullTableAndPlot(benchmark::State& state) {
  auto application = Application();
  platform::ScopedScriptedMessages messages;
  const std::string path = RigFile();
  tBumpRubberEditor editor;
  editor.Spring = NamedSpring("Bench");
  editor.Start();
  editor.Load(path);
  editor.Plot.PlotMin = 0, editor.Plot.PlotMax = 10, editor.Plot.PlotStep = 0.001;  // sampled at 0.01
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  bool extended = false;
  for (auto _ : state) {
    editor.Process(false, extended);
    Paint(image, [&](platform::Canvas& canvas) { editor.Plot.Draw(editor.Spring, canvas, true); });
  }
  if (editor.Spring.LastBumpPortion != kBumpPortionCount - 1 || editor.Plot.StepsSampled != 1001)
    state.SkipWithError("not the full table");
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(CompoundEditorEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadRigFileAndDrawBothViews)->Unit(benchmark::kMillisecond);
BENCHMARK(ProcessIntoTheFullTableAndPlot)->Unit(benchmark::kMillisecond);
