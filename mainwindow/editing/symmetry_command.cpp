/*
 * Checks the current file's two sides against each other and, if they agree, clears its asymmetric
 * mark, returns the panel to both sides and recomputes. A failed check leaves before anything is
 * changed.
 */
#include "mainwindow/editing/symmetry_command.h"

#include <string>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_hooks.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// Compared with CurrentForm and passed to PrepareForm, so the screen is rebuilt only when it is
// the one showing.
constexpr int kEditScreen = 7;
constexpr int kBothSides = 0;

}  // namespace

void BuildSymmetryClick(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!VerifyEditFileOpen()) {
    platform::ShowMessage("RazOvuva  invalid nGeoFeature=" + std::to_string(st.nGeoFeature));
    return;
  }
  tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  TSuspensionGeometryRecord& g = file.Geometry();
  const std::string name = g.Suspension_File_Name;
  // Each difference is reported by the test itself; nothing is copied.
  if (!file.VerifySymmetric(false, false)) {
    platform::ShowMessage("The file is asymmetric\r\nFilename " + name);
    return;
  }
  // Kept before the flag is cleared, because both the AcceptEdit below and the closing message
  // depend on what it was. A file that was not marked has no change to accept.
  const bool wasMarked = g.Want_Asymmetric;
  g.Want_Asymmetric = false;
  if (wasMarked) file.AcceptEdit();
  if (st.Display.EditSides == 1 || st.Display.EditSides == 2) {
    st.Display.EditSides = kBothSides;
    if (st.CurrentForm == kEditScreen) hooks.PrepareForm(kEditScreen);
  }
  // All files are put up for recompute before the compute is started, not just the one checked.
  DudiAllFilesForRecompute();
  DoComputeButton(hooks);
  platform::ShowMessage(wasMarked ? "The file is symmetric\r\nbut it was marked Asymmetric\r\n"
                                    "SAVING the file will correct this minor problem.\r\nFilename " + name
                                  : "The file is symmetric\r\nFilename " + name);
}
