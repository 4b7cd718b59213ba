#pragma once
// The spring and force editor, opened from the Edit menu on the current front file and
// from the rear menu on the current rear file. The editor is a window of the forces
// tools, a layer above the main window, and installs itself here; until it does, the
// items that open it stay disabled.

#include <functional>

#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_hooks.h"

struct tForcesEditorRequest {
  TSuspensionGeometryRecord Record;  // a copy; the edited record when accepted
  int ForceOption = 0;               // 0 springs, 1 dampers, 2 second springs, 3 third spring
  bool Accepted = false;
};

using tForcesEditorWindow = std::function<void(tForcesEditorRequest&)>;

// Installs the editor and returns the one it replaces.
tForcesEditorWindow InstallForcesEditor(tForcesEditorWindow editor);
bool ForcesEditorInstalled();

// Edit > "Forc&es (springs and bars)", "Shock Forces ...", "Second Spring Forces" and
// "Third Spring forces" (pages 0 to 3) on the current front file: an accepted edit
// replaces its record, marks the file changed when a save would now write other bytes,
// and the files are computed again.
void DoEditForces(int page, tMainWindowHooks& hooks);
// The rear menu's "&Forces": the springs of the current rear file.
void GeoRearEditForces(tMainWindowHooks& hooks);
