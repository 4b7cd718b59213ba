// Every dialog the program installs, opened once as a user opens it: on a car opened and
// solved in the offscreen main window, from the click on its menu item to the dialog shown
// and painted (then closed unanswered), on the first car it serves (the cars before it,
// which its items refuse or answer with another dialog, are not timed).
// Target: every dialog within 100 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <clocale>
#include <filesystem>
#include <string>

#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "mainwindow/forms/main_form.h"
#include "platform/program_paths.h"
#include "platform/program_state.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/serving_cars.h"

using namespace installed_dialogs;

namespace {

// A folder of this process's own, so that two builds' benchmarks can run side by side.
std::string Folder() {
  const auto own = "zaririz-bench-open-dialogs-" + std::to_string(QCoreApplication::applicationPid());
  return (std::filesystem::temp_directory_path() / own).string();
}

// Opens the dialog on a fresh window with the car; the milliseconds from the click to the
// painted dialog, or a negative number when the car does not serve it.
double OpenOnce(const tInstalledDialog& dialog, const tServingCar& car) {
  // Each opening starts from the program's start state, which holds no solver and no
  // drawing of the solved car until the program installs them.
  platform::ResetProgramState();
  InstallSolver();
  InstallSolvedVehicleDrawing();
  auto window = StartMainWindow(Folder());
  if (!OpenServingCar(*window, car, Folder())) return -1.0;
  double milliseconds = -1.0;
  QElapsedTimer timer;
  timer.start();
  OpenInstalledDialog(dialog, *window, [&](QDialog& form) {
    if (form.metaObject()->className() != dialog.Class) return;  // a form it opens in turn
    form.repaint();
    milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  });
  window->close();
  return milliseconds;
}

void OpenDialog(benchmark::State& state, const tInstalledDialog& dialog) {
  platform::ScopedScriptedMessages messages;
  platform::ScopedModalRunner unscripted{[](QDialog&) { return static_cast<int>(QDialog::Rejected); }};
  for (auto _ : state) {
    double milliseconds = -1.0;
    for (const tServingCar& car : CarsServing(dialog.Class))
      if ((milliseconds = OpenOnce(dialog, car)) >= 0.0) break;
    if (milliseconds < 0.0) {
      state.SkipWithError("no car serves it");
      break;
    }
    state.SetIterationTime(milliseconds / 1000.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // As the program does: numbers are written and read with a '.' in any user's locale.
  std::setlocale(LC_NUMERIC, "C");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::filesystem::create_directories(Folder());
  InstallProgramForms();
  for (const tInstalledDialog& dialog : InstalledDialogs())
    if (!dialog.Items.empty())  // not one opened only by another dialog, on what that one hands it
      benchmark::RegisterBenchmark(("OpenDialog/" + dialog.Class).c_str(), OpenDialog, dialog)
          ->UseManualTime()
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  platform::SetSettingsFilePath("");
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
  return 0;
}
