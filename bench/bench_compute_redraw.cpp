// From Compute to the finished redraw of one open car at one position: the double
// A-arm test car in the offscreen main window, solved alternately at two ride heights
// (so that every press solves afresh) and painted into the main paint box.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <filesystem>
#include <string>

#include "mainwindow/forms/main_form.h"
#include "mainwindow/front_files.h"
#include "mainwindow/keyboard_panel.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/solved_vehicle_drawing.h"
#include "platform/program_paths.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

void ComputeToRedrawOfOneCar(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "bench_compute_redraw";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  platform::ScopedScriptedMessages messages;
  // The window's settings live in a folder of this run only.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zaririz-bench-compute";
  std::filesystem::create_directories(folder);
  platform::SetSettingsFilePath((folder / "zaririz.INI").string());
  InstallSolver();
  InstallSolvedVehicleDrawing();
  {
    TMainForm window;
    window.SetProgramDir(folder.string() + "/");
    window.resize(1280, 900);
    window.show();
    // Painting is synchronous only once the window is on the (offscreen) screen.
    QApplication::processEvents();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    if (!window.windowHandle() || !window.windowHandle()->isExposed()) {
      state.SkipWithError("the window was not exposed: nothing would be painted");
    } else if (!LoadGeometryFile(false, window)) {
      state.SkipWithError("the test car could not be read");
    } else {
      bool up = false;
      for (auto _ : state) {
        MainWindowState.Compute.Ride = (up = !up) ? 1.0 : 1.1;
        DoComputeButton(window);
      }
      state.SetItemsProcessed(state.iterations());
      state.counters["messages"] = static_cast<double>(messages->log.size());
    }
    window.close();
  }
  platform::SetSettingsFilePath("");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

BENCHMARK(ComputeToRedrawOfOneCar)->Unit(benchmark::kMillisecond);
