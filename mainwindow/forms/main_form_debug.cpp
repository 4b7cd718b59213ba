// The Utility menu's looks into the running program: the geometry debug form on file 1's
// solved model, and the memory usage listing of the open files.

#include "mainwindow/compute/compute_files.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/forms/geometry_debug_form.h"
#include "mainwindow/shell/memory_usage.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kDebugFormTrace = 36;

}  // namespace

void TMainForm::ConnectDebugCommands() {
  ConnectCommand("UtilityGeometryDebug", &TMainForm::DoGeometryDebug);
  ConnectCommand("UtilitySizeCheck", [this] { ShowListing(MemoryUsageLines()); });
}

void TMainForm::DoGeometryDebug() {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1) {
    platform::ShowMessage("Must open a Geometry file before debugging.");
    return;
  }
  {
    // File 1 whichever file is current: the form only reads it.
    TGeometryDebugForm form(this);
    form.File = &st.GeoFile(1);
    platform::ShowModal(form);
  }
  if (st.TraceOn) st.TraceList.push_back("DoGeometryDebug  GEOdisplaySuspension");
  st.DisplaySuspTrace = kDebugFormTrace;
  GEOdisplaySuspension(true, *this);
}
