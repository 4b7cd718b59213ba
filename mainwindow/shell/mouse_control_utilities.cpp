#include "mainwindow/shell/mouse_control_utilities.h"

#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "mainwindow/build_menu/fixture_files.h"
#include "mainwindow/shell/shut_down.h"
#include "platform/messages.h"

namespace {

const TSuspensionGeometryRecord* CurrentRecord() {
  auto& st = MainWindowState;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return nullptr;
  const tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  return file.InUse() ? &file.Geometry() : nullptr;
}

}  // namespace

void ShutDownTest(tMainWindowHooks& hooks) {
  const bool done = ShutDownProgram(true, hooks);
  // The test is not the exit: the real one must still write the settings. The program
  // goes on without the files it let go, and its menus say so.
  MainWindowState.ExitDone = false;
  if (done) FixtureStateChanged(hooks);
  platform::ShowMessage(done ? "ShutDownProgram is TRUE" : "ShutDownprogram is FALSE");
}

void ReportExternalSolverCount() {
  if (const TSuspensionGeometryRecord* record = CurrentRecord())
    platform::ShowMessage("Numb_SolverExternal is " + std::to_string(record->ExternalSolverCount));
}

void DebugCamber(const std::string& text) {
  if (const TSuspensionGeometryRecord* record = CurrentRecord())
    platform::ShowMessage(platform::Lines(
        {"RazOvuva: DebugCamber( " + text + " )", FixedPointText(record->Camber_Setting_Loaded, 10, 3)}));
}
