/*
 * Describes each kind of open file to code that handles them all alike: how many are open, their
 * names, whether they are unsaved, and how to save, rename or release them. Front and rear
 * geometry share one set of templates, the two table sets another, and the path file has its own
 * entry. The functions capture nothing and look up MainWindowState or the table kind at each call,
 * so an entry stays valid while files open and close. OpenFileKinds gathers the entries, with the
 * fixture's, in a fixed order.
 */
#include "mainwindow/results/open_file_kinds.h"

#include "core/file_path.h"
#include "core/text_routines.h"
#include "geometry/geometry_record.h"
#include "jigs/fixture_data.h"
#include "mainwindow/results/table_file_kinds.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"

namespace {

tMainWindowState& St() { return MainWindowState; }

// A file saved under a new name: its old name, if listed as open, is no longer, and the
// new one stands first in the list.
void RenameInList(TFilenameHistory& list, const std::string& old, const std::string& name) {
  // The places of the list are counted from 1. The search stops at the first match, and an old
  // name that is not in use is left as it is.
  for (int place = 1; place <= list.Places(); ++place)
    if (list.InUse[place] && list.Names[place] == old) {
      list.UnmarkFilename(old);
      break;
    }
  list.AddFilename(name, false);
}

// The front files (slots of GeometryArray) or the rear files (RearGeometryArray), each
// numbered on their own.
template <bool Rear>
tGeometryUnit& Slot(int n) {
  // The number goes to the rear or the front files by the template argument alone; no range is
  // checked here, so n must lie between 1 and Slots.
  return Rear ? St().RearFile(n) : St().GeoFile(n);
}

template <bool Rear>
std::int32_t& Slots() {
  // Returned by reference because ReleaseGeometry writes the number as well as reading it.
  return Rear ? St().nRearFiles : St().nGeoFiles;
}

template <bool Rear>
bool UnsavedGeometry(int n) {
  const TSuspensionGeometryRecord& g = Slot<Rear>(n).Geometry();
  // A file read from an old format counts as unsaved even when nothing in it was edited.
  return g.GeometryChanged || g.OldFormatFile;
}

template <bool Rear>
bool SaveGeometry(int n, tSaveOffer why) {
  tGeometryUnit& file = Slot<Rear>(n);
  // Saved under its present name; the third argument is true only when the save is offered on
  // leaving.
  return file.SaveGeometryFile(file.GetFileName(), false, why == tSaveOffer::Leaving, false);
}

// A design started from a shipped file is saved under the name the user gives it, which
// then stands first in the kind's recent list.
template <bool Rear>
bool SaveGeometryAs(int n, const std::string& name) {
  tGeometryUnit& file = Slot<Rear>(n);
  // Taken before the save, since afterwards the file may already answer with its new name and the
  // old one could not be unmarked.
  const std::string old = file.GetFileName();
  // A failed save leaves the recent list unchanged.
  if (!file.SaveGeometryFile(name, false, false, false)) return false;
  RenameInList(Rear ? St().RecentFiles.GeoRear : St().RecentFiles.Geometry, old, name);
  return true;
}

template <bool Rear>
platform::SaveNameQuestion GeometrySaveDialog(int n) {
  // The dialog starts in the common open and save folder, with the file's own name without its
  // folder as the proposal.
  return {Rear ? "Save a 3-D Rear Geometry file" : "Save a 3-D Geometry file", "*.GEM Geometry files (*.GEM *.gem)",
          MainWindowSettings.OpenSaveDir, "gem", FileNamePart(Slot<Rear>(n).GetFileName())};
}

template <bool Rear>
void ReleaseGeometry(int n) {
  Slot<Rear>(n).Done();
  // The number drops to n - 1, which gives up slot n and all above it, so several files must be
  // released from the last one down. With three open, releasing 3 leaves 1 and 2.
  Slots<Rear>() = n - 1;
  if constexpr (Rear) {
    // With the last rear file the rear leaves the computation.
    if (n == 1) St().RearActive = St().RearDisplayReady = false;
  } else {
    // The second front file number follows the first; the rear files have no such companion.
    St().nGeoFileX = n - 1;
  }
}

// The initialisers are matched to the fields of tOpenFileKind by position, so a change in the
// order of those fields must be made here, in the table kind and in the path kind together.
template <bool Rear>
constexpr tOpenFileKind kGeometryKind{Rear ? "rear geometry file" : "front geometry file",
                                      true,
                                      [] { return Slots<Rear>(); },
                                      [](int n) { return Slot<Rear>(n).GetFileName(); },
                                      UnsavedGeometry<Rear>,
                                      [](int n) { return Slot<Rear>(n).SaveQuestion(n); },
                                      SaveGeometry<Rear>,
                                      ReleaseGeometry<Rear>,
                                      [](int n) { return Slot<Rear>(n).IsNewDesign(); },
                                      GeometrySaveDialog<Rear>,
                                      SaveGeometryAs<Rear>};

// One table set: the design tables (.tbl) or the quick table (.tbq).
template <bool UserTables>
const tTableFileKind& Tables() {
  return UserTables ? UserTableFiles() : QuickTableFiles();
}

// A new set is saved where the user says, under the name given.
template <bool UserTables>
bool SaveTablesAs(int, const std::string& chosen) {
  const tTableFileKind& kind = Tables<UserTables>();
  // The name with its extension settled is used for both the save and the recent list, so that the
  // two agree.
  const std::string name = WithDefaultExtension(chosen, UserTables ? ".tbl" : ".tbq");
  const std::string old = kind.File().GetFileName();
  // Returns before the list is touched, so a set that could not be saved keeps its old entry.
  if (!kind.File().SaveGeoTable(name, true)) return false;
  RenameInList(kind.Recent(), old, name);
  return true;
}

// A table set is either open or not, so the number of files is 0 or 1 and the functions ignore the
// file number they are given.
template <bool UserTables>
constexpr tOpenFileKind kTableKind{UserTables ? "design table set" : "quick table set",
                                   true,
                                   [] { return Tables<UserTables>().Open() ? 1 : 0; },
                                   [](int) { return Tables<UserTables>().File().GetFileName(); },
                                   [](int) { return Tables<UserTables>().File().Modified(); },
                                   [](int) { return Tables<UserTables>().File().SaveQuestion(); },
                                   [](int, tSaveOffer) { return Tables<UserTables>().File().SaveGeoTable("", false); },
                                   [](int) {
                                     Tables<UserTables>().File().Done();
                                     // Open returns a reference to the kind's flag; cleared, it
                                     // makes the number of files 0 again.
                                     Tables<UserTables>().Open() = false;
                                   },
                                   [](int) { return Tables<UserTables>().File().IsUntitled(); },
                                   [](int) -> platform::SaveNameQuestion {
                                     if (UserTables)
                                       return {"Save a Geo Table file", "*.TBL Geo Table files (*.TBL *.tbl)",
                                               MainWindowSettings.TableDir, "tbl", ""};
                                     return {"Save a Quick Table file", "*.TBQ Quick Table files (*.TBQ *.tbq)",
                                             MainWindowSettings.TableDir, "tbq", ""};
                                   },
                                   SaveTablesAs<UserTables>};

}  // namespace

const tOpenFileKind& FrontFileKind() { return kGeometryKind<false>; }
const tOpenFileKind& RearFileKind() { return kGeometryKind<true>; }

const tOpenFileKind& PathFileKind() {
  // There is a single path, held in MainWindowState, so the number is 0 or 1 here too. A static
  // constexpr object lets the function return a reference that outlives the call.
  static constexpr tOpenFileKind kind{"path file",
                                      true,
                                      [] { return St().PathOpen ? 1 : 0; },
                                      [](int) { return St().Path.GetPathFileName(); },
                                      [](int) { return St().Path.Changed; },
                                      [](int) { return St().Path.SaveQuestion(); },
                                      [](int, tSaveOffer) { return St().Path.SavePathData("", false); },
                                      [](int) {
                                        St().Path.Done();
                                        // Done is followed by Init so that the path object is
                                        // ready for the next file and not left in its finished
                                        // state.
                                        St().Path.Init();
                                        St().PathOpen = false;
                                        // The display keeps its own copy of the name, which would
                                        // otherwise go on naming the closed path.
                                        St().Display.PathFileName.clear();
                                      },
                                      // A path from a shipped file, or a new one.
                                      [](int) {
                                        // The name is compared in capitals and without its folder,
                                        // so "untitled.pth" in any folder counts as a path not yet
                                        // named.
                                        return St().Path.IsNewDesign() ||
                                               UpperCaseText(FileNamePart(St().Path.GetPathFileName())) == "UNTITLED.PTH";
                                      },
                                      [](int) -> platform::SaveNameQuestion {
                                        return {"Save a Path file", "*.PTH Path files (*.PTH *.pth)",
                                                MainWindowSettings.PathOpenDir, "pth",
                                                FileNamePart(St().Path.GetPathFileName())};
                                      },
                                      [](int, const std::string& chosen) {
                                        const std::string name = WithDefaultExtension(chosen, ".pth");
                                        const std::string old = St().Path.GetPathFileName();
                                        if (!St().Path.SavePathData(name, true)) {
                                          // Puts the old name back after a failed save, so that
                                          // the path does not carry the name of a file that was
                                          // not written.
                                          St().Path.Data.FileName = old;
                                          return false;
                                        }
                                        RenameInList(St().RecentFiles.PathFiles, old, name);
                                        return true;
                                      }};
  return kind;
}

const tOpenFileKind& DesignTableFileKind() { return kTableKind<true>; }
const tOpenFileKind& QuickTableFileKind() { return kTableKind<false>; }

std::span<const tOpenFileKind* const> OpenFileKinds() {
  // The entries have static storage, so the pointers and the span returned stay valid for as long
  // as the program runs. Code walking the span meets the kinds in this order, front geometry first
  // and the fixture last.
  static const tOpenFileKind* const kinds[] = {&FrontFileKind(),       &RearFileKind(),       &PathFileKind(),
                                               &DesignTableFileKind(), &QuickTableFileKind(), &FixtureFileKind()};
  return kinds;
}
