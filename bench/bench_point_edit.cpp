// From a value typed into the edit panel to the recomputed, redrawn picture: the double
// A-arm test car in the offscreen main window, edited on both sides with automatic
// update on, the upper ball joint's Z typed alternately as two values (so that every
// entry stores, solves and paints afresh) and left with Enter.

#include <benchmark/benchmark.h>

#include "bench/offscreen_main_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"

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
  tOffscreenMainWindow run("bench-point-edit");
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  TMainForm& window = run.Window();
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
  state.counters["messages"] = static_cast<double>(run.Messages().log.size());
}

}  // namespace

BENCHMARK(TypedPointToRedrawnPicture)->Unit(benchmark::kMillisecond);
