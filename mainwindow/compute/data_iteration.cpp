#include "mainwindow/compute/data_iteration.h"

#include "core/trace.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/results/data_graphs.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

bool SweepVariable(int kind) { return kind >= 0 && kind <= 2; }

}  // namespace

void ComputeDataIteration(tMainWindowHooks& hooks) {
  Trace("RazOvuva/Compute/Ride iteration");
  auto& st = MainWindowState;
  if (!SweepVariable(st.DataGraphXVariable)) {
    platform::ShowMessage("You must set the Xvar to Ride, Roll or Steer");
    return;
  }
  // Modes 2, 3 and 4 sweep ride, roll and steer; the sweep returns to the keyboard's mode.
  // The graphs wait for the whole sweep: a paint while it runs would find half a sweep.
  DataGraphs.Permitted = false;
  st.Compute.CurrentCompute = st.DataGraphXVariable + 2;
  GEOiterateCompute(false, hooks);
  DataGraphs.Permitted = true;
  hooks.DrawDataGraphs();
}

void FollowDataGraphs(tMainWindowHooks& hooks) {
  const auto& st = MainWindowState;
  if (st.CurrentDataPanels >= 1 && SweepVariable(st.DataGraphXVariable)) ComputeDataIteration(hooks);
}
