// One step of the animation: the delay timer's tick that reads the next path position,
// solves the double A-arm test car there and redraws it with its solid model in the
// offscreen main window. The path alternates between two ride heights, so that every
// step solves afresh. At "No delay" a step runs at every tick; it must stay well within
// the 50 ms of a tick for the live delays to hold with front and rear open.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <QDialog>
#include <filesystem>
#include <fstream>
#include <string>

#include "geometry/display_options.h"
#include "mainwindow/animation.h"
#include "mainwindow/delay_timer.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/front_files.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/solved_vehicle_drawing.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

void AnimationStepOfOneCar(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "bench_animation_step";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  platform::ScopedScriptedMessages messages;
  // The window's settings live in a folder of this run only.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zaririz-bench-animation";
  std::filesystem::create_directories(folder);
  // No first start: its initial options would wait for an answer.
  std::ofstream(folder / "zaririz.INI") << "[Constants]\nWelcome=0\n";
  platform::SetSettingsFilePath((folder / "zaririz.INI").string());
  // Any other form is closed at once.
  platform::ScopedModalRunner forms([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
  InstallSolver();
  InstallSolvedVehicleDrawing();
  {
    TMainForm window;
    window.SetProgramDir(folder.string() + "/");
    window.resize(1280, 900);
    window.show();
    // Painting is synchronous only once the window is on the (offscreen) screen.
    QApplication::processEvents();
    // The benchmark is the clock.
    window.DelayTimer->stop();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    if (!window.windowHandle() || !window.windowHandle()->isExposed()) {
      state.SkipWithError("the window was not exposed: nothing would be painted");
    } else if (!LoadGeometryFile(false, window)) {
      state.SkipWithError("the test car could not be read");
    } else {
      // The solid model of the members, as the control dialog's Solid_Model page sets it.
      DisplayOptions.GeoDisplayOptions.Sketch = 3;
      DisplayOptions.GeoDisplayOptions.SkPrime = 1;
      MainWindowState.Path.AddCurrent(0, "Up", 1.0, 0.0, 0.0, 0.0, 0.0, 0.0);
      MainWindowState.Path.AddCurrent(0, "Down", 1.1, 0.0, 0.0, 0.0, 0.0, 0.0);
      MainWindowState.PathOpen = true;
      SetAnimationDelay(tDelayChoice::None, window);
      AnimateButtonClick(window);
      for (auto _ : state) DelayTimerTimer(window);
      state.SetItemsProcessed(state.iterations());
      state.counters["messages"] = static_cast<double>(messages->log.size());
      AnimateButtonClick(window);
    }
    window.close();
  }
  platform::SetSettingsFilePath("");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

BENCHMARK(AnimationStepOfOneCar)->Unit(benchmark::kMillisecond);
