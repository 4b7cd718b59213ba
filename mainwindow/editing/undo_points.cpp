/*
 * Keeps and restores whole-record copies for the edit panel, colours boxes against their undo
 * values and handles the undo button. StoreUndoPoints fills one of two slots in EditPanelState and
 * RestoreUndoPoints reads them back; the button works from the panel's edit history instead.
 */
#include "mainwindow/editing/undo_points.h"

#include <chrono>
#include <cmath>
#include <string>

#include "geometry/compare_geometry.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/panel_edit_history.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// Days since 30 December 1899, the time stamp of the program's records.
double Now() {
  using namespace std::chrono;
  // The days from 30 December 1899 to 1 January 1970, where the clock's count begins; 43200
  // seconds after that gives 25569.5.
  constexpr double kDaysTo1970 = 25569.0;
  const double seconds = duration<double>(system_clock::now().time_since_epoch()).count();
  return kDaysTo1970 + seconds / 86400.0;
}

}  // namespace

void WhitenEditRows() {
  for (int r = 1; r <= kEditRows; ++r) EditPanelState.Row(r).Color.fill(tBoxColor::White);
}

tBoxColor ColorByUndo(double shown, double undo) {
  if (MainWindowState.Display.DesignRefresh) return tBoxColor::White;
  // An undo value of 12.3400 shown as 12.3404 stays white, while 12.3410 turns yellow.
  return std::fabs(undo - shown) < 0.0005 ? tBoxColor::White : tBoxColor::Yellow;
}

void StoreUndoPoints(int nFile, int editNumber) {
  const auto& st = MainWindowState;
  if (st.nGeoFiles < 1) return;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) {
    platform::ShowMessage("RazOvuva  StoreUndoPoints has invalid nGeoFeature=" + std::to_string(st.nGeoFeature));
    return;
  }
  // A mismatch is reported but does not stop the copy.
  if (nFile != st.nGeoFeature)
    platform::ShowMessage("RazOvuva  StoreUndoPoints  invalid nFile=" + std::to_string(nFile) + "\r\n" +
                          "nGeoFeature is " + std::to_string(st.nGeoFeature) +
                          " nGeoFiles=" + std::to_string(st.nGeoFiles));
  // The copy is still taken of the file named, when it is open.
  if (editNumber != 0 && nFile >= 1 && nFile <= st.nGeoFiles) {
    // The sign picks the slot, and each slot holds one copy, so a new one replaces the last.
    tUndoSlot& slot = editNumber < 0 ? EditPanelState.UndoPointsFile : EditPanelState.UndoPointsEdit;
    slot.File = nFile;
    slot.Edit = editNumber;
    slot.Time = Now();
    CopyGeometryRecord(MainWindowState.GeoFile(nFile).Geometry(), slot.Record);
  }
  WhitenEditRows();
}

void RestoreUndoPoints(int nFile, int editNumber, tMainWindowHooks& hooks) {
  auto& s = EditPanelState;
  const tUndoSlot* slot = nullptr;
  // The panel's copy must match in file and edit number; the file's copy is used only for -1.
  if (s.UndoPointsEdit.File == nFile && s.UndoPointsEdit.Edit == editNumber)
    slot = &s.UndoPointsEdit;
  else if (s.UndoPointsFile.File == nFile && editNumber == -1)
    slot = &s.UndoPointsFile;
  // A slot may name a file number that is no longer open, so the range is checked before GeoFile
  // is called.
  if (!slot || nFile < 1 || nFile > MainWindowState.nGeoFiles) return;
  tGeometryUnit& file = MainWindowState.GeoFile(nFile);
  CopyGeometryRecord(slot->Record, file.Geometry());
  file.AcceptEdit();
  file.DudiForRecompute();
  PrepareEditPanel(hooks);
}

void UndoEditButtonClick(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // The range is tested first, so the history is asked only about an open file.
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles || PanelEditCount(st.nGeoFeature) == 0) {
    // With nothing to put back, why is said plainly, not as a row's number.
    platform::ShowMessage(NothingToUndoText(st.nGeoFeature));
    return;
  }
  // The record is put back before AcceptEdit and the recompute mark, and the panel is rebuilt
  // after them, so that it shows the restored values.
  TakeBackLatestPanelEdit(st.nGeoFeature);
  tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  file.AcceptEdit();
  file.DudiForRecompute();
  PrepareEditPanel(hooks);
  RefreshAfterPointEdit(hooks);
}
