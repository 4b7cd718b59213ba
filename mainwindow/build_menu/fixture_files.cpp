/*
 * Opens, creates, saves and closes the single fixture held in FixtureFile, and keeps the window's
 * display state and recent list in step with it. New and Open both begin with CloseFixtureFile and
 * go no further when it returns false. Points travel both ways: LoadFixtureFile copies them into
 * the current geometry record, and both saves fetch them from there through StoreCurrentCoords.
 * ShowFixtureState copies the open flag and name for the menus, so the flag and the recent list
 * must be settled before it is called.
 */
#include "mainwindow/build_menu/fixture_files.h"

#include <vector>

#include "core/open_file_kind.h"
#include "core/text_routines.h"
#include "geometry/geometry_record.h"
#include "jigs/fixture_data.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

tMainWindowState& St() { return MainWindowState; }

bool HaveCurrentFile() {
  const auto& st = St();
  return st.nGeoFiles >= 1 && st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles;
}

// What the menus read of the open fixture follows the fixture itself.
void ShowFixtureState(tMainWindowHooks& hooks) {
  St().Display.FixtureOpen = FixtureFile.FixtureOpen;
  St().Display.FixtureFileName = FixtureFile.FixtureOpen ? FixtureFile.FixtureData.GetFileName() : "";
  hooks.ShowRecentLists();
  hooks.PrepareMenus();
}

// Drops the fixture without offering to save it and without touching the recent list, for one
// whose creation or opening could not be completed.
void ReleaseFixture(tMainWindowHooks& hooks) {
  FixtureFile.FixtureData.Done();
  FixtureFile.FixtureOpen = false;
  ShowFixtureState(hooks);
}

// The current geometry file's fixture points into the fixture, for its side.
void StoreCurrentCoords() {
  // Needs a current geometry file; both saves test HaveCurrentFile before calling.
  const TSuspensionGeometryRecord& g = St().GeoFile(St().nGeoFeature).Geometry();
  const int side = FixtureFile.FixtureSideX;
  const double tire = side == 2 ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded;
  FixtureFile.FixtureData.StoreFixtureCoords(g.FIXcoords, g.FIX_Extra, tire, g.Description, g.Metric_Units, nullptr,
                                             side);
}

}  // namespace

bool FixtureFileIsOpen() { return FixtureFile.FixtureOpen; }

void FixtureStateChanged(tMainWindowHooks& hooks) { ShowFixtureState(hooks); }

std::string FixtureFolder() { return MainWindowSettings.FixtureDir; }

bool CloseFixtureFile(tMainWindowHooks& hooks) {
  // Having nothing to close counts as success, so New and Open can call this unconditionally.
  if (!FixtureFile.FixtureOpen) return true;
  if (!MayClose(FixtureFileKind(), 1)) return false;
  // Read before Done, because the recent list and the status text still need the name after the
  // data is released.
  const std::string name = FixtureFile.FixtureData.GetFileName();
  FixtureFile.FixtureData.Done();
  FixtureFile.FixtureOpen = false;
  St().RecentFiles.Fixture.UnmarkFilename(name);
  ShowFixtureState(hooks);
  hooks.SetStatusText("Closed Fixture file " + name);
  return true;
}

void NewFixtureFile(tMainWindowHooks& hooks) {
  if (!CloseFixtureFile(hooks)) return;
  tFixtureData& data = FixtureFile.FixtureData;
  data.Init();
  // The earlier fixture is already closed here, so a failure leaves none open.
  if (!data.DefaultFixtureData()) {
    ReleaseFixture(hooks);
    return;
  }
  FixtureFile.FixtureOpen = true;
  hooks.SetStatusText("New Fixture file " + data.GetFileName());
  ShowFixtureState(hooks);
}

bool LoadFixtureFile(const std::string& name, tMainWindowHooks& hooks) {
  if (!CloseFixtureFile(hooks)) return false;
  // The side the user works on; reading takes the file's own side.
  const int wanted = FixtureFile.FixtureSideX;
  tFixtureData& data = FixtureFile.FixtureData;
  data.Init();
  if (!data.ReadFixtureData(name)) {
    // The read may have changed the side, so it is put back here as well as on the path below. A
    // user working on side 1 who opens a file made for side 2 is still on side 1 afterwards.
    FixtureFile.FixtureSideX = wanted;
    ReleaseFixture(hooks);
    return false;
  }
  FixtureFile.FixtureOpen = true;
  hooks.SetStatusText("Open Fixture file " + data.GetFileName());
  bool taken = true;
  // Without a current geometry file the fixture still opens; its points are just not copied
  // anywhere.
  if (HaveCurrentFile()) {
    TSuspensionGeometryRecord& g = St().GeoFile(St().nGeoFeature).Geometry();
    // Taken into copies first: a declined side leaves the geometry as it was.
    tFixturePoints coords = g.FIXcoords;
    tFixtureExtras extras = g.FIX_Extra;
    // The tire, description and notes are received because the call fills them in; only the points
    // and extras reach the geometry.
    double tire = 0.0;
    std::string description;
    std::vector<std::string> notes;
    taken = data.GetFixtureCoords(coords, extras, tire, description, g.Metric_Units, notes, wanted);
    if (taken) {
      g.FIXcoords = coords;
      g.FIX_Extra = extras;
      St().GeoFile(St().nGeoFeature).AcceptEdit();
    }
  }
  FixtureFile.FixtureSideX = wanted;
  if (!taken) {
    ReleaseFixture(hooks);
    return false;
  }
  // Added only once the points have been taken, and ahead of ShowFixtureState, which has the
  // recent lists shown again.
  St().RecentFiles.Fixture.AddFilename(data.GetFileName(), false);
  ShowFixtureState(hooks);
  return true;
}

void OpenRecentFixtureFile(int n, tMainWindowHooks& hooks) {
  const std::string name = St().RecentFiles.Fixture.GetFilename(n);
  if (!name.empty()) LoadFixtureFile(name, hooks);
}

void SaveFixtureFile(tMainWindowHooks& hooks) {
  if (!FixtureFile.FixtureOpen) {
    platform::ShowMessage("Must Open a Fixture file before saving.");
    return;
  }
  tFixtureData& data = FixtureFile.FixtureData;
  // With no geometry file open, the fixture is saved with the points it already holds.
  if (HaveCurrentFile()) StoreCurrentCoords();
  const std::string name = data.GetFileName();
  if (data.SaveFixtureData("", false, FixtureFile.FixtureSideX))
    hooks.SetStatusText("Saved Fixture file " + name);
  else
    platform::ShowMessage("Did NOT save Fixture file " + name);
}

bool SaveFixtureFileAs(const std::string& name, tMainWindowHooks& hooks) {
  if (!FixtureFile.FixtureOpen) {
    platform::ShowMessage("You must open a file before you save");
    return false;
  }
  tFixtureData& data = FixtureFile.FixtureData;
  if (HaveCurrentFile()) StoreCurrentCoords();
  // Kept from before the save, which can change the name: a failure puts it back, a success
  // unmarks its entry in the recent list.
  const std::string oldName = data.GetFileName();
  if (!data.SaveFixtureData(name, true, FixtureFile.FixtureSideX)) {
    // The fixture keeps the name it has on disk.
    data.Rec.FileName = oldName;
    return false;
  }
  St().RecentFiles.Fixture.UnmarkFilename(oldName);
  St().RecentFiles.Fixture.AddFilename(data.GetFileName(), false);
  ShowFixtureState(hooks);
  return true;
}

tWindowRect ScreenShareRect(int percent, int screenWidth, int screenHeight) {
  // Multiplying before dividing keeps the integer share: 90 percent of 1366 is 122940 / 100 =
  // 1229, whereas 90 / 100 first would give 0.
  return {0, 0, percent * screenWidth / 100, percent * screenHeight / 100};
}

bool LowerBallJointEditChange(tLowerBallJointEdit edit, const std::string& text) {
  double value = 0.0;
  // The text is parsed whichever edit it came from, so the result tells good from bad even for the
  // edits whose value is not kept.
  if (!TextToReal(text, value)) return false;
  tFixtureValues& f = St().Fixture;
  if (edit == tLowerBallJointEdit::ForwardArm) f.LBJForward = value;
  if (edit == tLowerBallJointEdit::RearwardArm) f.LBJRearward = value;
  return true;
}
