/*
 * Gathers the window's open file names, file count and traced point into a start record, passes it
 * to one replaceable run, and turns the answer into calls on the window's hooks.
 */
#include "mainwindow/controls/control_dialog_start.h"

#include <utility>

#include "core/text_routines.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/state/main_window_state.h"

namespace {

// Being a function-local static, the run is built at the first call, whichever caller comes first.
tControlDialogStartUp& StartUpRun() {
  static tControlDialogStartUp run = RunControlDialogStartUp;
  return run;
}

constexpr int kShortNameLength = 26;

}  // namespace

tControlDialogStartUp InstallControlDialogStartUp(tControlDialogStartUp run) {
  return std::exchange(StartUpRun(), std::move(run));
}

std::array<std::string, 5> ControlDialogFileNames() {
  auto& st = MainWindowState;
  std::array<std::string, 5> names;
  // Files count from 1 and the table from 0, so file 3 fills names[2]; an unused slot stays an
  // empty string.
  for (int k = 1; k <= st.nGeoFiles && k <= MaxGeoFiles; ++k)
    if (st.GeoFile(k).InUse()) names[k - 1] = ShortenPathName(st.GeoFile(k).GetFileName(), kShortNameLength);
  return names;
}

void DoGeometry2init(bool secondStartUp, tMainWindowHooks& hooks) {
  const auto& st = MainWindowState;
  tControlDialogStart start;
  start.FileNames = ControlDialogFileNames();
  start.nFiles = st.nGeoFiles;
  start.TracedPoint = st.nGeoFiles > 0 ? st.TracedPoint : -1;
  start.SecondStartUp = secondStartUp;
  // Calling an empty std::function throws; this return also skips the font step below.
  if (!StartUpRun()) return;
  const tControlDialogAnswer answer = StartUpRun()(start);
  if (answer.Mark) hooks.DudiRcAllFiles();
  if (answer.TraceKind >= 1) hooks.SetTraceAllFiles(answer.TraceKind);
  // The font chosen in an earlier run is the drawings' again.
  if (ControlDialogState.DrawingFont) hooks.SetDrawingFont(*ControlDialogState.DrawingFont);
}
