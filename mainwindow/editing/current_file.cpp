#include "mainwindow/editing/current_file.h"

#include "mainwindow/editing/edit_panel_state.h"

#include <string>

#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/undo_points.h"
#include "platform/messages.h"

namespace {

// The jig rows and attachment copies the edit screen reads while a file is edited.
void TakeEditOptions(const TSuspensionGeometryRecord& g) {
  auto& d = MainWindowState.Display;
  d.EditIsMacPherson = g.MacPherson_Type;
  // The record carries no second ball joint on either arm: those rows stay off.
  d.JigRowFlags = {false, false, g.MacPherson_Type, g.Want_Halfshaft};
  // The third spring has no attachment code of its own: 0 (none) while it is wanted.
  const std::pair<int, bool> parts[] = {{g.Attach_Spring, g.Want_Spring},    {g.Attach_Shock, g.Want_Shock},
                                        {g.Attach_Poten, g.Want_Data_Pot},   {g.Attach_Swaybar, g.Want_Swaybar},
                                        {0, g.Want_Third_Spring},            {g.Attach_Push_Pull, g.Want_Shock_Pivot}};
  for (std::size_t i = 0; i < d.JigAttachCodes.size(); ++i)
    d.JigAttachCodes[i] = parts[i].second ? parts[i].first : -1;
}

}  // namespace

bool SetFeatureFile(int n, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (n < 1 || n > st.nGeoFiles) {
    platform::ShowMessage("RazOvuva  invalid Feature file " + std::to_string(n) + "  nGeoFiles is " +
                          std::to_string(st.nGeoFiles));
    return false;
  }
  if (n != st.nGeoFeature) {
    // An edit belongs to the file it started on: the jig edit ends before the edit number.
    if (st.EditJigMode > 0) st.EditJigMode = 0;
    if (st.EditNumber > 0) SetEditNumber(0, hooks);
  }
  st.nGeoFeature = n;
  st.nGeoReportFile = n;
  // The state before editing, which the undo of the whole file puts back.
  StoreUndoPoints(n, -1);
  st.GeoFile(n).SetSuspensionTypeFlags();
  hooks.PrepareMenus();
  return true;
}

bool SetFeatureFile(int n) {
  tMainWindowHooks noWindow;
  return SetFeatureFile(n, noWindow);
}

bool EditFeatureFile(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) {
    platform::ShowMessage("RazOvuva bug with nGeoFeature=" + std::to_string(st.nGeoFeature));
    return false;
  }
  hooks.StopAnimation();
  GEOsaveCompute();
  const TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
  st.Display.EditIsMacPherson = g.MacPherson_Type;
  hooks.PrepareForm(7);
  st.Compute.CurrentCompute = 1;
  // Captions and up-downs of mode 1 only: editing starts without a computation.
  hooks.PreparePanel(1, false);
  st.Display.DesignNumber = 0;
  // No design is being set up: the panel's rebuilds take their undo copies again.
  EditPanelState.DesignSetup = false;
  TakeEditOptions(g);
  return true;
}

tGeometryUnit* CurrentRearFile() {
  auto& st = MainWindowState;
  if (st.nRearFeature < 1 || st.nRearFeature > st.nRearFiles) return nullptr;
  return &st.RearFile(st.nRearFeature);
}
