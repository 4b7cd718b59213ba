#include "mainwindow/editing/edit_row_handlers.h"

#include <algorithm>
#include <string>

#include "geometry/compare_geometry.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "geometry/record_changes.h"
#include "mainwindow/compute/edited_point.h"
#include "mainwindow/editing/edit_computations.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_row_values.h"
#include "mainwindow/editing/panel_edit_history.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/state/value_entry.h"
#include "platform/messages.h"

namespace {

constexpr int kNotesEdit = 40;
constexpr std::size_t kNoteLines = 10;

int RowCode(int row) { return EditPanelState.RowVariable.at(static_cast<std::size_t>(row)); }

std::string WithoutTrailingBlanks(std::string line) {
  line.erase(std::find_if(line.rbegin(), line.rend(), [](char ch) { return ch != ' '; }).base(), line.end());
  return line;
}

// The undo copy a compare result restores from, when it is a copy of the current file.
const tUndoSlot* UndoSlotOf(int result) {
  const tUndoSlot& slot = result == 1 ? EditPanelState.UndoPointsEdit : EditPanelState.UndoPointsFile;
  return slot.File == MainWindowState.nGeoFeature ? &slot : nullptr;
}

// Each box of the row gets the point as the rows show it and is processed at once with
// the point's full value, so the couplings of the row follow.
void WriteRow(int row, const tGeoPoint& stored, const tGeoPoint& origin, tMainWindowHooks& hooks) {
  tGeoPoint shown{stored.X + origin.X, stored.Y + origin.Y, stored.Z + origin.Z};
  for (tAxis axis : kAxes) ProcessVarValue(row, axis, AxisCoordinate(shown, axis), hooks);
}

}  // namespace

void VarEditChange(int row, tAxis axis, tMainWindowHooks& hooks) {
  if (MainWindowSettings.UpOnChange) {
    ProcessVarEdit(row, axis, true, hooks);
    return;
  }
  ValidateEdit(row, axis);
  // A whole number with a fraction is red while typed (it is not a plain number) but is
  // stored when the box is left, so it marks the file changed as well.
  if (MainWindowState.EditsLive && ValFraction(EditPanelState.Row(row).BoxText(axis)).Read())
    EditPanelState.EditTextChanged = true;
}

void VarEditEnter(int row, tAxis /*axis*/, tMainWindowHooks& hooks) {
  EditPanelState.EditTextChanged = false;
  // Entering shows which point the box edits. It stores nothing: the box shows the value
  // to three decimals, and storing that back would move the point without an edit.
  const auto& st = MainWindowState;
  if (st.EditsLive && st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles) GEOmarkPointUpdate(RowCode(row), hooks);
}

void VarEditExit(int row, tAxis axis, tMainWindowHooks& hooks) {
  ProcessVarEdit(row, axis, EditPanelState.EditTextChanged, hooks);
}

void VarEditBegin() {
  auto& st = MainWindowState;
  auto& panel = EditPanelState;
  panel.TypingFile = -1;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return;
  CopyGeometryRecord(st.GeoFile(st.nGeoFeature).Geometry(), panel.TypingStart);
  panel.TypingFile = st.nGeoFeature;
}

void VarEditGiveBack(int row, tAxis axis, const std::string& text, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& panel = EditPanelState;
  panel.Row(row).BoxText(axis) = text;
  panel.Row(row).BoxColor(axis) = tBoxColor::White;
  const int file = panel.TypingFile;
  if (file < 1 || file != st.nGeoFeature || file > st.nGeoFiles) return;
  tGeometryUnit& unit = st.GeoFile(file);
  const tRecordChanges typed = tRecordChanges::Between(panel.TypingStart, unit.Geometry());
  if (typed.Empty()) return;
  // Taken back as one more edit of the box: the history of the box's edits ends where
  // the typing began.
  panel.CurrentEditRow = row;
  BeginPanelEdit(file);
  typed.TakeBack(unit.Geometry());
  RefreshTrackCells(0, "VarEditGiveBack");
  AcceptEditedValue(unit, row, axis, true, hooks);
  EndPanelEdit(file, row, RowCode(row), axis);
}

void VarUpDownClick(int row, tAxis axis, bool up, tMainWindowHooks& hooks) {
  bool read = false;
  const double value = BoxValue(row, axis, read);
  if (!read) return;
  const double step = MainWindowState.UpDownStep;
  ProcessVarValue(row, axis, up ? value + step : value - step, hooks);
}

void VarEditDblClick(int row, tMainWindowHooks& hooks) { CompareEdit(row, RowCode(row), hooks); }

void VarLabelDblClick(int row) {
  EditPanelState.DudiVariable = RowCode(row);
  ShowDudiVariable();
}

void ShowDudiVariable() {
  const int code = EditPanelState.DudiVariable;
  platform::ShowMessage("Dudi Variable " + std::to_string(code) + "\r\nName " + GetPointDescription(code) +
                        "\r\nDraw Solid-Model graphic and then use Edit: Dudi Point to locate the point.");
}

void CompareEdit(int row, int code, tMainWindowHooks& hooks) {
  if (code < 1 || code > MaxPointNumber) {
    platform::ShowMessage("RazOvuva: CompareEdit can not handle nVar=" + std::to_string(code) +
                          "\r\nThe comparison feature only handles standard points.\r\n"
                          "Entries like Wheelbase and Track can not be handled at this time.");
    return;
  }
  if (!VerifyEditFileOpen()) return;
  auto& st = MainWindowState;
  TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
  const auto at = [](int n) { return static_cast<std::size_t>(n); };
  tGeoPoint point = g.Points[at(code)];
  const int result = hooks.CompareEditPoint(code, point, g.Points[0]);
  if (result == 0) {
    g.Points[at(code)] = point;
    if (code < kLeftTwinOffset && !g.Want_Asymmetric) g.Points[at(LeftTwin(code))] = point;
  }
  const tGeoPoint origin = g.Points[0];
  if (result == 0) {
    WriteRow(row, g.Points[at(code)], origin, hooks);
  } else if (result == 1 || result == 2) {
    if (const tUndoSlot* slot = UndoSlotOf(result)) WriteRow(row, slot->Record.Points[at(code)], origin, hooks);
  }
  DoEditCompute(false, hooks);
}

void EditMemoChange(std::vector<std::string>& lines) {
  auto& st = MainWindowState;
  if (!st.EditsLive || st.EditNumber != kNotesEdit || !VerifyEditFileOpen()) return;
  TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
  if (lines.size() > kNoteLines && lines.back().find_first_not_of(' ') == std::string::npos) lines.pop_back();
  if (lines.size() > kNoteLines) {
    platform::ShowMessage("The data description can only have ten lines.\r\nLines typed: " +
                          std::to_string(lines.size()) + "\r\nThe notes keep the ten lines the file holds.");
    lines = FileNoteLines(g);
    return;
  }
  for (std::size_t k = 1; k <= kNoteLines; ++k)
    g.Data_Description[static_cast<int>(k)] = k <= lines.size() ? WithoutTrailingBlanks(lines[k - 1]) : "";
  st.GeoFile(st.nGeoFeature).AcceptEdit();
}

void DesignDescripEditChange(const std::string& text) {
  auto& st = MainWindowState;
  if (!st.EditsLive || !VerifyEditFileOpen()) return;
  TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
  g.Description = text.substr(0, text.find_first_of("\r\n"));
  st.GeoFile(st.nGeoFeature).AcceptEdit();
}
