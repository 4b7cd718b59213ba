#include "mainwindow/editing/panel_edit_history.h"

#include "geometry/compare_geometry.h"
#include "mainwindow/state/main_window_state.h"

namespace {

// Enough for a long session at one file; the oldest edits go first.
constexpr std::size_t kKeptEdits = 200;

bool OpenFile(int nFile) { return nFile >= 1 && nFile <= MainWindowState.nGeoFiles; }

// The history of the file now open in slot nFile: an earlier file's is dropped.
tPanelEdits& HistoryOf(int nFile) {
  tPanelEdits& history = EditPanelState.History.at(static_cast<std::size_t>(nFile));
  const std::uint64_t serial = MainWindowState.GeoFile(nFile).Serial();
  if (history.Serial != serial) history = {serial, {}};
  return history;
}

}  // namespace

void BeginPanelEdit(int nFile) {
  if (OpenFile(nFile)) CopyGeometryRecord(MainWindowState.GeoFile(nFile).Geometry(), EditPanelState.EditStart);
}

void EndPanelEdit(int nFile, int row, int code, tAxis axis) {
  if (!OpenFile(nFile)) return;
  tRecordChanges changes = tRecordChanges::Between(EditPanelState.EditStart, MainWindowState.GeoFile(nFile).Geometry());
  if (changes.Empty()) return;
  std::vector<tPanelEdit>& edits = HistoryOf(nFile).Edits;
  if (!edits.empty() && edits.back().Row == row && edits.back().Code == code && edits.back().Axis == axis) {
    edits.back().Changes.Merge(changes);
    // An edit typed back to where it began leaves nothing to take back.
    if (edits.back().Changes.Empty()) edits.pop_back();
    return;
  }
  if (edits.size() >= kKeptEdits) edits.erase(edits.begin());
  edits.push_back({row, code, axis, std::move(changes)});
}

int PanelEditCount(int nFile) {
  return OpenFile(nFile) ? static_cast<int>(HistoryOf(nFile).Edits.size()) : 0;
}

bool TakeBackLatestPanelEdit(int nFile) {
  if (PanelEditCount(nFile) == 0) return false;
  std::vector<tPanelEdit>& edits = HistoryOf(nFile).Edits;
  edits.back().Changes.TakeBack(MainWindowState.GeoFile(nFile).Geometry());
  edits.pop_back();
  return true;
}
