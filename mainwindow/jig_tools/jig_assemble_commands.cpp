#include "mainwindow/jig_tools/jig_assemble_commands.h"

#include "geometry/geometry_unit.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_computations.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

constexpr int kFrontJigEdit = 204, kRearJigEdit = 222;

// The steps both commands share once the side is chosen.
void RunAssembleForm(int editNumber, int side, bool (tGeometryUnit::*abandon)(bool),
                     const tJigAssembleFormRunner& runForm, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // The assembly is an edit of the current file, which ends by giving back the compute
  // state put aside: an assembly begun outside the edit screen puts it aside first.
  if (!st.Compute.SavedComputeState.Held && !EditFeatureFile(hooks)) return;
  SetEditNumber(editNumber, hooks);
  if (st.EditJigMode < 1) {
    platform::ShowMessage("Need to JIG parts");
    return;
  }
  tGeometryUnit& unit = st.GeoFile(st.nGeoFeature);
  TSuspensionGeometryRecord copy = unit.Geometry();
  tJigAssembleRequest request{copy, editNumber, st.EditJigMode, side, MainWindowSettings.SwapXaxis};
  if (runForm(request)) {
    unit.Geometry() = std::move(copy);
    unit.AcceptEdit();
    st.EditJigMode = request.JigMode;
  }
  // The jigs were made for this assembly only: given up without asking, whatever it came to.
  (unit.*abandon)(false);
  SetEditJigMode(0, hooks);
  SetEditNumber(0, hooks);
  DoEditCompute(true, hooks);
}

bool NoFiles() {
  if (MainWindowState.nGeoFiles >= 1) return false;
  platform::ShowMessage("There are no files Open");
  return true;
}

}  // namespace

void JigAssembleDialog(int side, const tJigAssembleFormRunner& runForm, tMainWindowHooks& hooks) {
  if (NoFiles()) return;
  MainWindowState.Display.EditSides = side;
  RunAssembleForm(kFrontJigEdit, side, &tGeometryUnit::AbandonJigDoubleAarm, runForm, hooks);
}

void EditPartsJigAssembleRearClick(const tJigAssembleFormRunner& runForm, tMainWindowHooks& hooks) {
  if (NoFiles()) return;
  RunAssembleForm(kRearJigEdit, 0, &tGeometryUnit::AbandonJigRearAxle, runForm, hooks);
}
