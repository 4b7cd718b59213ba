// Start-up as a user meets it, in the offscreen main window: from creating the window
// to its first painted picture of the built-in demonstration car (Files > New >
// "Solid-Axle Front with Steering"), and opening a test car and drawing it. The
// application object is made once per run; its set-up is reported as a counter.
// Targets: the start-up within 300 ms, opening and drawing a car within 100 ms.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/forms/paint_box.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_paths.h"
#include "platform/program_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

// One run's application and settings folder; the settings file says the welcome has
// been seen, as for a user who has started the program before.
class tBenchProgram {
public:
  tBenchProgram() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer timer;
    timer.start();
    application_ = std::make_unique<QApplication>(argc_, argv_);
    ApplicationMilliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    // A folder of this process's own, so that two builds' benchmarks can run side by side.
    folder_ = std::filesystem::temp_directory_path() /
              ("zaririz-bench-start-up-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder_);
    platform::SetSettingsFilePath((folder_ / "zaririz.INI").string());
    InstallSolver();
    InstallSolvedVehicleDrawing();
  }
  ~tBenchProgram() {
    platform::SetSettingsFilePath("");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string Folder() const { return folder_.string() + "/"; }
  // A fresh program state and settings file for the next start.
  void Reset() const {
    platform::ResetProgramState();
    // The start state holds no solver and no drawing of the solved car until the program
    // installs them, as its main does before the window opens.
    InstallSolver();
    InstallSolvedVehicleDrawing();
    std::error_code ignored;
    std::filesystem::remove(folder_ / "zaririz.INI", ignored);
    std::ofstream(folder_ / "zaririz.INI") << "[Constants]\nWelcome=0\n";
  }

  double ApplicationMilliseconds = 0.0;

private:
  int argc_ = 1;
  char name_[16] = "bench_start_up";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
  std::filesystem::path folder_;
};

// The program of this run, made and ended by main: the application object must be gone
// before the process tears down its statics.
tBenchProgram* program = nullptr;
tBenchProgram& Program() { return *program; }

// The window as main makes it, shown and started; null (with the reason) when it could
// not be put on the offscreen screen.
std::unique_ptr<TMainForm> StartWindow(benchmark::State& state) {
  auto window = std::make_unique<TMainForm>();
  window->SetProgramDir(Program().Folder());
  window->show();
  QApplication::processEvents();
  if (!window->windowHandle() || !window->windowHandle()->isExposed()) {
    state.SkipWithError("the window was not exposed: nothing would be painted");
    return nullptr;
  }
  return window;
}

void StartUpToThePaintedDemonstrationCar(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  for (auto _ : state) {
    state.PauseTiming();
    Program().Reset();
    state.ResumeTiming();
    auto window = StartWindow(state);
    if (!window) break;
    window->Command("NewSolidFrontMenu")->trigger();
    window->repaint();
    state.PauseTiming();
    if (MainWindowState.nGeoFiles != 1) state.SkipWithError("the demonstration car did not open");
    window->close();
    window.reset();
    state.ResumeTiming();
  }
  state.counters["application_ms"] = Program().ApplicationMilliseconds;
  state.counters["messages"] = static_cast<double>(messages->log.size());
  if (!messages->log.empty()) state.SkipWithError(("the start-up said: " + messages->log.front().text).c_str());
}

void OpenATestCarAndDrawIt(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  Program().Reset();
  auto window = StartWindow(state);
  if (!window) return;
  const std::string car = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
  for (auto _ : state) {
    MainWindowState.CurrentFileName = car;
    if (!LoadGeometryFile(false, *window)) {
      state.SkipWithError("the test car could not be read");
      break;
    }
    window->PaintBox1->repaint();
    state.PauseTiming();
    CloseFileNumber(MainWindowState.nGeoFiles, *window);
    state.ResumeTiming();
  }
  state.counters["messages"] = static_cast<double>(messages->log.size());
  if (!messages->log.empty()) state.SkipWithError(("opening the car said: " + messages->log.front().text).c_str());
  window->close();
}

}  // namespace

BENCHMARK(StartUpToThePaintedDemonstrationCar)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenATestCarAndDrawIt)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  {
    tBenchProgram run;
    program = &run;
    benchmark::RunSpecifiedBenchmarks();
    program = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
