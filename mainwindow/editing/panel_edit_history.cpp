/*
 * Keeps an undo list for each open file, as the record differences each panel edit made.
 * BeginPanelEdit copies the record before a change and EndPanelEdit compares against that copy, so
 * the two must come in pairs around the change. EndPanelTyping closes the latest entry, and
 * TakeBackLatestPanelEdit reverses entries from the newest back.
 */
#include "mainwindow/editing/panel_edit_history.h"

#include <string>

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
  // A new serial means another file now sits in this slot; its record must not receive the
  // differences of the earlier one.
  if (history.Serial != serial) history = {serial, {}, 0, 0};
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
  tPanelEdits& history = HistoryOf(nFile);
  std::vector<tPanelEdit>& edits = history.Edits;
  // Repeated changes to the same row, code and axis join the latest entry until typing ends, so
  // three keystrokes in one cell are undone in one step.
  if (!edits.empty() && !edits.back().Ended && edits.back().Row == row && edits.back().Code == code &&
      edits.back().Axis == axis) {
    edits.back().Changes.Merge(changes);
    // An edit typed back to where it began leaves nothing to take back.
    if (edits.back().Changes.Empty()) {
      edits.pop_back();
      // The entry no longer counts as made, so if it was the first, the undo text again says that
      // no point has been edited.
      --history.Made;
    }
    return;
  }
  if (edits.size() >= kKeptEdits) {
    // At 200 entries the oldest goes before the new one is added, and Forgotten remembers the loss
    // for the undo text.
    edits.erase(edits.begin());
    ++history.Forgotten;
  }
  edits.push_back({row, code, axis, std::move(changes)});
  ++history.Made;
}

void EndPanelTyping(int nFile) {
  if (!OpenFile(nFile)) return;
  std::vector<tPanelEdit>& edits = HistoryOf(nFile).Edits;
  if (!edits.empty()) edits.back().Ended = true;
}

int PanelEditCount(int nFile) {
  return OpenFile(nFile) ? static_cast<int>(HistoryOf(nFile).Edits.size()) : 0;
}

// Returns false for a closed file as well as for an empty list. Made is not lowered, which lets
// NothingToUndoText tell "all undone" from "none made".
bool TakeBackLatestPanelEdit(int nFile) {
  if (PanelEditCount(nFile) == 0) return false;
  std::vector<tPanelEdit>& edits = HistoryOf(nFile).Edits;
  edits.back().Changes.TakeBack(MainWindowState.GeoFile(nFile).Geometry());
  edits.pop_back();
  return true;
}

std::string NothingToUndoText(int nFile) {
  if (!OpenFile(nFile)) return "No file is open: there is nothing to undo.";
  const tPanelEdits& history = HistoryOf(nFile);
  if (history.Made == 0) return "No point has been edited yet: there is nothing to undo.";
  if (history.Forgotten > 0)
    return "Every edit still kept has been undone (the " + std::to_string(history.Forgotten) +
           " oldest are no longer kept): there is nothing more to undo.";
  return "Every edit has been undone: there is nothing more to undo.";
}

tPanelEdits KeepPanelHistory(int nFile) { return OpenFile(nFile) ? HistoryOf(nFile) : tPanelEdits{}; }

void GivePanelHistory(int nFile, tPanelEdits history) {
  if (!OpenFile(nFile)) return;
  // The history takes the serial of the file now in the slot; with its old one HistoryOf would
  // drop it at the next call.
  history.Serial = MainWindowState.GeoFile(nFile).Serial();
  EditPanelState.History.at(static_cast<std::size_t>(nFile)) = std::move(history);
}
