#include "mainwindow/results/open_file_kinds.h"

#include "geometry/geometry_record.h"
#include "jigs/fixture_data.h"
#include "mainwindow/results/table_file_kinds.h"
#include "mainwindow/state/main_window_state.h"

namespace {

tMainWindowState& St() { return MainWindowState; }

// The front files (slots of GeometryArray) or the rear files (RearGeometryArray), each
// numbered on their own.
template <bool Rear>
tGeometryUnit& Slot(int n) {
  return Rear ? St().RearFile(n) : St().GeoFile(n);
}

template <bool Rear>
std::int32_t& Slots() {
  return Rear ? St().nRearFiles : St().nGeoFiles;
}

template <bool Rear>
bool UnsavedGeometry(int n) {
  const TSuspensionGeometryRecord& g = Slot<Rear>(n).Geometry();
  return g.GeometryChanged || g.OldFormatFile;
}

template <bool Rear>
bool SaveGeometry(int n, tSaveOffer why) {
  tGeometryUnit& file = Slot<Rear>(n);
  return file.SaveGeometryFile(file.GetFileName(), false, why == tSaveOffer::Leaving, false);
}

template <bool Rear>
void ReleaseGeometry(int n) {
  Slot<Rear>(n).Done();
  Slots<Rear>() = n - 1;
  if constexpr (Rear) {
    // With the last rear file the rear leaves the computation.
    if (n == 1) St().RearActive = St().RearDisplayReady = false;
  } else {
    St().nGeoFileX = n - 1;
  }
}

template <bool Rear>
constexpr tOpenFileKind kGeometryKind{Rear ? "rear geometry file" : "front geometry file",
                                      true,
                                      [] { return Slots<Rear>(); },
                                      [](int n) { return Slot<Rear>(n).GetFileName(); },
                                      UnsavedGeometry<Rear>,
                                      [](int n) { return Slot<Rear>(n).SaveQuestion(n); },
                                      SaveGeometry<Rear>,
                                      ReleaseGeometry<Rear>};

// One table set: the design tables (.tbl) or the quick table (.tbq).
template <bool UserTables>
const tTableFileKind& Tables() {
  return UserTables ? UserTableFiles() : QuickTableFiles();
}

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
                                     Tables<UserTables>().Open() = false;
                                   }};

}  // namespace

const tOpenFileKind& FrontFileKind() { return kGeometryKind<false>; }
const tOpenFileKind& RearFileKind() { return kGeometryKind<true>; }

const tOpenFileKind& PathFileKind() {
  static constexpr tOpenFileKind kind{"path file",
                                      true,
                                      [] { return St().PathOpen ? 1 : 0; },
                                      [](int) { return St().Path.GetPathFileName(); },
                                      [](int) { return St().Path.Changed; },
                                      [](int) { return St().Path.SaveQuestion(); },
                                      [](int, tSaveOffer) { return St().Path.SavePathData("", false); },
                                      [](int) {
                                        St().Path.Done();
                                        St().Path.Init();
                                        St().PathOpen = false;
                                        St().Display.PathFileName.clear();
                                      }};
  return kind;
}

const tOpenFileKind& DesignTableFileKind() { return kTableKind<true>; }
const tOpenFileKind& QuickTableFileKind() { return kTableKind<false>; }

std::span<const tOpenFileKind* const> OpenFileKinds() {
  static const tOpenFileKind* const kinds[] = {&FrontFileKind(),       &RearFileKind(),       &PathFileKind(),
                                               &DesignTableFileKind(), &QuickTableFileKind(), &FixtureFileKind()};
  return kinds;
}
