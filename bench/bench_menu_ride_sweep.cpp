// A ride sweep of 2,001 positions chosen from the Compute menu of the offscreen main
// window: the iteration limits dialog answered at once, the sweep of the double A-arm
// test car, the return to the keyboard position and the redraw at the end. Set beside
// bench_ride_sweep (the same sweep headless): the window may add at most half of it.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <filesystem>
#include <string>

#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/front_files.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/solved_vehicle_drawing.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

constexpr int kPositions = 2001;

// Answers the limits dialog: ride from -4 to 4 in 2,000 steps, Compute.
int AnswerLimits(QDialog& dialog) {
  dialog.show();
  const std::pair<const char*, const char*> ride[] = {
      {"RideStartEdit", "-4"}, {"RideFinishEdit", "4"}, {"RideDeltaEdit", "0.004"}};
  for (const auto& [name, text] : ride)
    if (auto* edit = dialog.findChild<QLineEdit*>(name)) edit->setText(text);
  if (auto* compute = dialog.findChild<QPushButton*>("ComputeButton")) compute->click();
  dialog.hide();
  return dialog.result();
}

void RideSweepFromTheMenu(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "bench_menu_ride_sweep";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  platform::ScopedScriptedMessages messages;
  platform::ScopedModalRunner runner(AnswerLimits);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zaririz-bench-menu-sweep";
  std::filesystem::create_directories(folder);
  platform::SetSettingsFilePath((folder / "zaririz.INI").string());
  InstallSolver();
  InstallSolvedVehicleDrawing();
  {
    TMainForm window;
    window.SetProgramDir(folder.string() + "/");
    window.resize(1280, 900);
    window.show();
    QApplication::processEvents();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    QAction* ride = window.Command("ComputeRideMenu");
    if (!window.windowHandle() || !window.windowHandle()->isExposed()) {
      state.SkipWithError("the window was not exposed: nothing would be painted");
    } else if (!LoadGeometryFile(false, window) || !ride) {
      state.SkipWithError("the test car could not be read");
    } else {
      const auto& results = MainWindowState.GeoFile(1).Geometry().tResults;
      for (auto _ : state) ride->trigger();
      // The sweep's positions and the keyboard position the run returns to.
      if (results->GetNumberPoints() != kPositions) state.SkipWithError("the sweep did not store every position");
      state.SetItemsProcessed(state.iterations() * kPositions);
    }
    window.close();
  }
  platform::SetSettingsFilePath("");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

BENCHMARK(RideSweepFromTheMenu)->Unit(benchmark::kMillisecond);
