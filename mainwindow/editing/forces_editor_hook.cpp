#include "mainwindow/editing/forces_editor_hook.h"

#include <string>
#include <utility>

#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/rear_compute.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

tForcesEditorWindow installed;

// Runs the editor on a copy of the file's record; true when the copy came back accepted.
// An accepted edit is an edit of the file: Close and Quit offer to save it.
bool EditCopy(tGeometryUnit& file, int page) {
  MainWindowState.FitFormsToMain = false;
  tForcesEditorRequest request{file.Geometry(), page};
  installed(request);
  if (!request.Accepted) return false;
  file.Geometry() = std::move(request.Record);
  file.AcceptEdit();
  file.DudiForRecompute();
  return true;
}

// The files are computed again as the keyboard left them.
template <class Compute>
void Recompute(tMainWindowHooks& hooks, Compute compute) {
  auto& c = MainWindowState.Compute;
  if (c.CurrentCompute == 0) GEOrestoreCompute(hooks);
  if (GEOprepareCompute(hooks) && c.CurrentCompute >= 0) compute(c.CurrentCompute);
}

}  // namespace

tForcesEditorWindow InstallForcesEditor(tForcesEditorWindow editor) { return std::exchange(installed, std::move(editor)); }

bool ForcesEditorInstalled() { return static_cast<bool>(installed); }

void DoEditForces(int page, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) {
    platform::ShowMessage("RazOvuva  You must open a file before editing Spring and Bar rates");
    return;
  }
  if (!installed || !EditCopy(st.GeoFile(st.nGeoFeature), page)) return;
  Recompute(hooks, [&](int c) { GEOcomputeSuspension(c, "Edit Forces", hooks); });
}

void GeoRearEditForces(tMainWindowHooks& hooks) {
  tGeometryUnit* rear = CurrentRearFile();
  if (rear == nullptr) {
    platform::ShowMessage("RazOvuva  You must open a rear file before editing Spring and Bar rates");
    return;
  }
  if (!installed || !EditCopy(*rear, 0)) return;
  Recompute(hooks, [&](int c) { GEOcomputeRearSuspension(c, "Edit Forces", hooks); });
}
