/*
 * Lists the open path's positions and steps through them, loading each into the shared compute
 * state as if entered on the keyboard panel. The path itself tracks which position comes next; the
 * step stores it, carries it to the rear, refreshes the panel and then computes.
 */
#include "mainwindow/compute/path_positions.h"

#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/compute/rear_compute.h"

namespace {

constexpr int kTireSquishOption = 18;

}  // namespace

std::vector<std::string> PathPositionNames() {
  auto& st = MainWindowState;
  std::vector<std::string> names;
  if (!st.PathOpen) return names;
  // GetNumberPath is used as the last index, so the loop includes it; a value of 3 yields four
  // names, 0 to 3.
  for (int i = 0; i <= st.Path.GetNumberPath(); ++i) {
    tPathItem item;
    st.Path.GetPathItem(i, item);
    names.push_back(std::to_string(i) + ". " + item.Name.substr(0, MaximumPathNameLength));
  }
  return names;
}

void NextPathPosition(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& c = st.Compute;
  if (!st.PathOpen) return;
  int index = 0;
  tPathItem item;
  st.Path.GetNextPathItem(index, item);
  c.Ride = item.Ride, c.Roll = item.Roll, c.Steer = item.Steer, c.Pitch = item.Pitch;
  c.LeftValue = item.Left, c.RightValue = item.Right;
  c.MasterOption = item.Option;
  c.PositionName = item.Name.substr(0, MaximumPathNameLength);
  // Needs the new ride and roll in place, and does nothing while no rear files are open.
  CarryToRear(true, true, hooks);
  if (c.MasterOption == kTireSquishOption && st.nGeoFiles >= 1)
    st.GeoFile(st.nGeoFeature).Geometry().Tire_Deflection_Option = true;
  // Keeps the panel refresh below from being taken as typing, which would set the need-solve mark
  // again.
  st.EditsLive = false;
  hooks.ShowPathName(c.PositionName);
  CheckFilesSymmetry();
  hooks.SetNeedSolve(false);
  hooks.StopAnimation();
  hooks.ShowKeyboardValues();
  st.EditsLive = true;
  // The rear of a whole car takes the same step.
  ComputeCarInForce("NextButtonClick MO=" + std::to_string(c.MasterOption) + "Ride and Roll=" + RealToText10(c.Ride) +
                        " " + RealToText10(c.Roll),
                    hooks);
}
