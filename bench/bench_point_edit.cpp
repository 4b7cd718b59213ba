// From a value typed into the edit panel to the recomputed, redrawn picture: the double
// A-arm test car in the offscreen main window, edited on both sides with automatic
// update on, the upper ball joint's Z typed alternately as two values (so that every
// entry stores, solves and paints afresh) and left with Enter.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <filesystem>
#include <string>

#include "mainwindow/forms/main_form.h"
#include "mainwindow/front_files.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/solved_vehicle_drawing.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

void Type(QLineEdit& box, const QString& text) {
  box.selectAll();
  for (const QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &key);
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&box, &enter);
}

void TypedPointToRedrawnPicture(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "bench_point_edit";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  platform::ScopedScriptedMessages messages;
  // A first start offers its initial options; nobody is there to answer them.
  platform::ScopedModalRunner noForms{[](QDialog&) { return static_cast<int>(QDialog::Rejected); }};
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zaririz-bench-point-edit";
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
    if (!window.windowHandle() || !window.windowHandle()->isExposed()) {
      state.SkipWithError("the window was not exposed: nothing would be painted");
    } else if (!LoadGeometryFile(false, window)) {
      state.SkipWithError("the test car could not be read");
    } else {
      window.Command("FilesEditOneMenu")->trigger();
      qobject_cast<QPushButton*>(window.EditPanelControl("SuspensionButton"))->click();
      window.Command("EditAllowAutoUpdateOn")->trigger();
      auto* box = qobject_cast<QLineEdit*>(window.EditPanelControl("Var5ZEdit"));
      box->setFocus();
      const int computed = MainWindowState.ComputeCount;
      bool up = false;
      for (auto _ : state) Type(*box, (up = !up) ? "13.5" : "13.6");
      if (MainWindowState.ComputeCount - computed != static_cast<int>(state.iterations()))
        state.SkipWithError("an entry was not solved");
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

BENCHMARK(TypedPointToRedrawnPicture)->Unit(benchmark::kMillisecond);
