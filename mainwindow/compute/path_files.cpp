/*
 * Opens, closes and extends the single motion path kept in the main window state. The path, its
 * open flag, the displayed name and the mark in the recent list change together, after which the
 * hooks refresh the window. Opening goes through ClosePathFile, so a user who keeps the old path
 * also stops the new one.
 */
#include "mainwindow/compute/path_files.h"

#include "geometry/geometry_record.h"
#include "geometry/path_data.h"
#include "mainwindow/results/open_file_kinds.h"
#include "platform/messages.h"

namespace {

tMainWindowState& State() { return MainWindowState; }

}  // namespace

bool ClosePathFile(tMainWindowHooks& hooks) {
  auto& st = State();
  if (!st.PathOpen) return true;
  if (!MayClose(PathFileKind(), 1)) return false;
  // Copied before the path is reset, because the recent list and the status text need the name
  // afterwards.
  const std::string name = st.Path.GetPathFileName();
  st.Path.Done();
  st.Path.Init();
  st.PathOpen = false;
  st.Display.PathFileName.clear();
  st.RecentFiles.PathFiles.UnmarkFilename(name);
  hooks.ShowRecentLists();
  hooks.SetStatusText("Closed Path file " + name);
  hooks.ShowPathNames();
  hooks.PrepareMenus();
  return true;
}

bool OpenPathFile(tMainWindowHooks& hooks) {
  auto& st = State();
  const std::string name = st.CurrentFileName;
  // Read aside first: a refused file leaves the open path as it was (the reader has said why).
  tPathData read;
  if (!read.ReadPathData(name)) return false;
  // With no path open this succeeds at once, so a first open takes the same route.
  if (!ClosePathFile(hooks)) return false;
  // From here on nothing can refuse, so the state below changes as a whole.
  st.Path = std::move(read);
  st.PathOpen = true;
  st.Display.PathFileName = st.Path.GetPathFileName();
  hooks.SetStatusText("Open Path file " + name);
  hooks.ShowPathNames();
  st.RecentFiles.PathFiles.AddFilename(name, false);
  hooks.ShowRecentLists();
  hooks.PrepareMenus();
  return true;
}

tPathData* OpenPath() { return State().PathOpen ? &State().Path : nullptr; }

bool AddPathPoint() {
  auto& st = State();
  if (!st.PathOpen) {
    platform::ShowMessage("There is no Path Data Open");
    return false;
  }
  tPathData& path = st.Path;
  const int before = path.GetNumberPath();
  double ride = 0.0, roll = 0.0, steer = 0.0;
  // Without a current file the point is still added, with ride, roll and steer at zero.
  if (st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles) {
    const TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
    ride = g.Current_Ride, roll = g.Current_Roll, steer = g.SteerInput;
  }
  const auto& c = st.Compute;
  path.AddCurrent(0, "Point " + std::to_string(before), ride, roll, steer, c.Pitch, c.LeftValue, c.RightValue);
  // Comparing the count before and after tells whether the path accepted the point.
  return path.GetNumberPath() > before;
}
