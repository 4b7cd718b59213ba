/*
 * Carries out the commands on the one open motion path in MainWindowState and on the results held
 * by the open geometry files. A new or generated path is built in a local object first;
 * ClosePathFile must agree to give up the open one before TakeNewPath moves the new one into the
 * shared state. Saving, adding a position and printing then work on that shared path and refuse
 * when PathOpen is false. The result commands reach each file's array through Results, and
 * GenerateSarovelPath also runs the clearing before it builds its path.
 */
#include "mainwindow/files/path_commands.h"

#include "core/data_array.h"
#include "core/file_path.h"
#include "core/small_dialogs.h"
#include "geometry/geometry_record.h"
#include "geometry/path_data.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/path_files.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/files/path_editor_hook.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

// The option of a position added outside the solve-for modes.
constexpr int kDefaultPathOption = 0;
// Compute modes from this number up store their target values in the ride and roll columns of a
// path position; see AddPathPosition.
constexpr int kFirstSolveForMode = 11;

// A path made here becomes the open one and is shown wherever the window lists it.
void TakeNewPath(tPathData&& path, const std::string& status, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // The path is moved in before its name is read and the menus and name lists are refreshed, so
  // that they show the new path and not the one just closed.
  st.Path = std::move(path);
  st.PathOpen = true;
  st.Display.PathFileName = st.Path.GetPathFileName();
  hooks.SetStatusText(status);
  hooks.PrepareMenus();
  hooks.ShowPathNames();
}

// The sense is inverted: true means there is no path, the user has been told, and the caller must
// return.
bool RefuseWithoutPath() {
  if (MainWindowState.PathOpen) return false;
  platform::ShowMessage("There is no Path Data Open");
  return true;
}

// Files count from 1 to nGeoFiles. The pointer is borrowed from the geometry record and is null
// when that file has no results array, so callers test it first.
tZepRealDataArray* Results(int k) { return MainWindowState.GeoFile(k).Geometry().tResults.get(); }

}  // namespace

void NewPathFile(tMainWindowHooks& hooks) {
  if (!ClosePathFile(hooks)) return;  // the open path stays: nothing takes its place
  tPathData path;
  path.DefaultPathData();
  TakeNewPath(std::move(path), "New Path file", hooks);
  // The editor comes last because the untitled path must already be the open one.
  EditPathFile(hooks);
}

bool SavePathFile(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.PathOpen) {
    platform::ShowMessage("Must Open a Path file before saving.");
    return false;
  }
  const std::string name = st.Path.GetPathFileName();
  if (!st.Path.SavePathData(name, false)) {
    platform::ShowMessage("Did NOT save Path file " + name);
    return false;
  }
  hooks.SetStatusText("Saved Path file " + name);
  return true;
}

bool SavePathFileAs(const std::string& chosen, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.PathOpen) {
    platform::ShowMessage("Must Open a Path file before saving.");
    return false;
  }
  const std::string name = WithDefaultExtension(chosen, ".pth");
  // Taken before the save, since it is needed either way: to restore the name after a failure, or
  // to unmark the old entry in the recent list after a success.
  const std::string old = st.Path.GetPathFileName();
  if (!st.Path.SavePathData(name, true)) {
    // The path stays what it was: its old name, and the recent list untouched.
    st.Path.Data.FileName = old;
    platform::ShowMessage("Did NOT save Path file " + name);
    return false;
  }
  st.RecentFiles.PathFiles.UnmarkFilename(old);
  st.RecentFiles.PathFiles.AddFilename(name, false);
  st.Display.PathFileName = name;
  hooks.ShowRecentLists();
  hooks.PrepareMenus();
  ListLoadedFiles(hooks);
  hooks.SetStatusText("Saved Path file " + name);
  return true;
}

void SetDefaultPathFolder() {
  std::string folder;
  if (!PickDirectoryDialog(MainWindowState.ProgramDir, folder)) return;
  MainWindowSettings.PathOpenDir = folder;
  platform::ShowMessage("The Path: Open default directory is \"" + folder + "\"");
}

void GeneratePath(tGeneratedPath kind, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  const char* word = kind == tGeneratedPath::Ride ? "ride" : kind == tGeneratedPath::Roll ? "roll" : "steer";
  if (st.nGeoFiles < 1) {
    platform::ShowMessage(std::string("You must open a file before creating a ") + word + " path.");
    return;
  }
  // The limits first: a cancelled dialog leaves the open path as it was.
  const int mode = kind == tGeneratedPath::Ride ? 2 : kind == tGeneratedPath::Roll ? 3 : 4;
  if (!AskIterationLimits(mode, hooks)) return;
  if (!ClosePathFile(hooks)) return;  // the open path stays: nothing takes its place
  // Read only after AskIterationLimits has accepted, so the sweep is built from the limits just
  // confirmed.
  const auto& it = st.Iteration;
  tPathData path;
  switch (kind) {
    case tGeneratedPath::Ride: path.PrepareRidePath(it.Ride[0], it.Ride[1], it.Ride[2]); break;
    case tGeneratedPath::Roll: path.PrepareRollPath(it.Roll[0], it.Roll[1], it.Roll[2]); break;
    case tGeneratedPath::Steer: path.PrepareSteerPath(it.Steer[0], it.Steer[1], it.Steer[2]); break;
  }
  const char* status = kind == tGeneratedPath::Ride   ? "New Ride Path file"
                       : kind == tGeneratedPath::Roll ? "New Roll Path file"
                                                      : "New Steer Path file";
  TakeNewPath(std::move(path), status, hooks);
}

void GenerateSarovelPath(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1) {
    platform::ShowMessage("You must open a file before creating a Sarovel path.");
    return;
  }
  if (!ClosePathFile(hooks)) return;  // the open path stays: nothing takes its place
  // With true, the user is asked about each file holding two or more points. A No keeps that
  // file's results but does not stop the new path.
  ClearZepArrays(true);
  // No limits dialog runs here: the ride and steer limits are used as they stand in the state, and
  // the roll limits are not read.
  const auto& it = st.Iteration;
  tPathData path;
  path.PrepareSarovelPath(it.Ride[0], it.Ride[1], it.Ride[2], it.Steer[0], it.Steer[1], it.Steer[2]);
  TakeNewPath(std::move(path), "New Sarovel Path file", hooks);
}

void AddPathPosition(bool askName, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (RefuseWithoutPath()) return;
  std::string name;
  // Cancelling the name dialog does not cancel the command; the position is added with an empty
  // name.
  if (askName && !InputNameDialog("Enter a name or text", "Name the current position", name)) name.clear();
  const auto& c = st.Compute;
  // The argument order differs between the branches. In mode 11 the position keeps option 11, with
  // LeftValue and RightValue in the ride and roll places and the real ride and roll last. In mode
  // 5 it gets option 0, with ride and roll in their own places and the left and right values last.
  if (c.CurrentCompute >= kFirstSolveForMode)
    st.Path.AddCurrent(c.CurrentCompute, name, c.LeftValue, c.RightValue, c.Steer, c.Pitch, c.Ride, c.Roll);
  else
    st.Path.AddCurrent(kDefaultPathOption, name, c.Ride, c.Roll, c.Steer, c.Pitch, c.LeftValue, c.RightValue);
  st.Path.Changed = true;
  hooks.ShowPathNames();
}

void PrintPathFile(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.PathOpen) {
    platform::ShowMessage("You must open a Path file before printing");
    return;
  }
  hooks.PrepareForm(9);
  std::vector<std::string> lines;
  st.Path.ListPathData(lines);
  hooks.ShowNotes(lines);
  PrintTextDialog(lines);
}

void GraphPathNotice() { platform::ShowMessage("RazOvuva Graph Path not implemented yet"); }

void ShowZepCount() {
  auto& st = MainWindowState;
  int points = 0;
  // When nGeoFeature is outside the open files, or its file has no results array, the count stays
  // 0 and is still shown.
  if (st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles)
    if (const tZepRealDataArray* results = Results(st.nGeoFeature)) points = results->GetNumberPoints() + 1;
  platform::ShowMessage("ZEP points " + std::to_string(points));
}

void ClearZepArrays(bool ask) {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1) {
    platform::ShowMessage("RazOvuva  You must open a file before clearing ZEP");
    return;
  }
  for (int k = 1; k <= st.nGeoFiles; ++k) {
    tZepRealDataArray* results = Results(k);
    if (!results) continue;
    const int points = results->GetNumberPoints() + 1;
    // GetNumberPoints is one less than the count shown: a return of 0 means one point, which is
    // cleared without a question, while 4 means five points and asks first. A No skips only this
    // file and the loop goes on.
    if (ask && points >= 2 &&
        !platform::AskYesNo(platform::Lines({"The ZEP array has " + std::to_string(points) + " elements.",
                                             "Do you want to clear this array?"})))
      continue;
    results->ClearData();
  }
}
