#include "mainwindow/jig_tools/jig_assemble_commands.h"

#include "geometry/geometry_unit.h"
#include "mainwindow/editing/edit_computations.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

constexpr int kRearJigEdit = 222;

}  // namespace

void EditPartsJigAssembleRearClick(const tRearAssembleFormRunner& runForm, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1) {
    platform::ShowMessage("There are no files Open");
    return;
  }
  SetEditNumber(kRearJigEdit, hooks);
  if (st.EditJigMode < 1) {
    platform::ShowMessage("Need to JIG parts");
    return;
  }
  tGeometryUnit& unit = st.GeoFile(st.nGeoFeature);
  TSuspensionGeometryRecord copy = unit.Geometry();
  int mode = st.EditJigMode;
  if (runForm(copy, kRearJigEdit, mode)) {
    unit.Geometry() = std::move(copy);
    unit.AcceptEdit();
    st.EditJigMode = mode;
  }
  // The jigs were made for this assembly only: given up without asking, whatever it came to.
  unit.AbandonJigRearAxle(false);
  SetEditJigMode(0, hooks);
  SetEditNumber(0, hooks);
  DoEditCompute(false, hooks);
}
