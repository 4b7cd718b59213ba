#include "mainwindow/editing/edit_rows.h"

#include <string>

#include "geometry/geometry_record.h"
#include "geometry/jig_presence.h"
#include "geometry/point_names.h"
#include "mainwindow/editing/edit_numbers.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/edit_row_values.h"
#include "mainwindow/editing/edit_rows_jigs.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/editing/undo_points.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/program_state.h"

namespace {

tEditPanelState& Panel() { return EditPanelState; }
tGeometryUnit& CurrentUnit() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature); }
int EditSides() { return MainWindowState.Display.EditSides; }

bool IsJigCode(int code) { return code >= 601 && code <= 799; }
bool IsSetupCode(int code) { return code >= 501 && code <= 598; }

// The jig boxes that show in the changed colour: for each edit number, the boxes of rows
// 1, 2, 3 and 5 whose jig point the jig makes from other data. `all` takes every jig
// point of the row; otherwise the right code (the left twin is 100 more); crank 1 or 3
// only with that bell-crank jig code.
struct tJigHighlight {
  int row;
  tAxis axis;
  int edit;
  int code;  // 0: every jig point
  int crank;  // 0: any bell-crank jig code
};
constexpr tJigHighlight kJigHighlights[] = {
    {1, tAxis::X, 211, 661, 0}, {1, tAxis::X, 212, 661, 3}, {1, tAxis::X, 213, 0, 0},   {1, tAxis::X, 214, 0, 0},
    {1, tAxis::Y, 201, 601, 0}, {1, tAxis::Y, 202, 621, 0}, {1, tAxis::Y, 211, 661, 0}, {1, tAxis::Y, 212, 661, 0},
    {1, tAxis::Y, 213, 0, 0},   {1, tAxis::Y, 214, 0, 0},   {1, tAxis::Z, 201, 601, 0}, {1, tAxis::Z, 202, 621, 0},
    {1, tAxis::Z, 211, 661, 0}, {1, tAxis::Z, 212, 661, 1}, {1, tAxis::Z, 213, 0, 0},   {1, tAxis::Z, 214, 0, 0},
    {2, tAxis::X, 201, 602, 0}, {2, tAxis::X, 202, 622, 0}, {2, tAxis::X, 203, 642, 0}, {2, tAxis::X, 211, 663, 0},
    {2, tAxis::X, 212, 663, 3}, {2, tAxis::X, 213, 0, 0},   {2, tAxis::X, 214, 0, 0},   {2, tAxis::Y, 212, 663, 0},
    {2, tAxis::Y, 213, 663, 0}, {2, tAxis::Y, 215, 663, 0}, {2, tAxis::Z, 201, 602, 0}, {2, tAxis::Z, 202, 622, 0},
    {2, tAxis::Z, 211, 663, 0}, {2, tAxis::Z, 212, 663, 1}, {2, tAxis::Z, 214, 663, 0}, {3, tAxis::X, 212, 662, 1},
    {3, tAxis::X, 214, 662, 0}, {3, tAxis::Y, 201, 603, 0}, {3, tAxis::Y, 202, 623, 0}, {3, tAxis::Y, 212, 662, 3},
    {3, tAxis::Y, 213, 662, 0}, {3, tAxis::Z, 201, 603, 0}, {3, tAxis::Z, 202, 623, 0}, {3, tAxis::Z, 212, 662, 0},
    {5, tAxis::X, 211, 671, 0},
};

void HighlightJigBoxes(int row, int code) {
  const int edit = MainWindowState.EditNumber;
  tEditRow& r = Panel().Row(row);
  for (const tJigHighlight& h : kJigHighlights) {
    if (h.row != row || h.edit != edit) continue;
    if (h.code != 0 && code != h.code && code != h.code + 100) continue;
    if (h.crank != 0 && Panel().BellCrankJigCode != h.crank) continue;
    r.BoxColor(h.axis) = tBoxColor::Yellow;
  }
}

// Whether a row of this rebuild has said that the file lacks the panel's jig: the
// rebuild clears it, and so does the program's reset.
bool jigMissingSaid = false;
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { jigMissingSaid = false; });

// A jig point, or the wheel triple of an upright jig (380, 381): read through the file's
// jig service; false when the file lacks the jig. Its boxes then stay empty, and the
// first such row of a rebuild lets the service say what is missing.
bool ShowJigPoint(tEditRow& r, int code) {
  const tGeometryUnit& unit = CurrentUnit();
  const int edit = MainWindowState.EditNumber;
  if (!HasJigPoint(unit.Geometry(), edit, code, EditSides())) {
    if (!jigMissingSaid) unit.GetJigPoint(edit, code, EditSides());
    jigMissingSaid = true;
    r.Text.fill("");
    return false;
  }
  const tGeoPoint p = unit.GetJigPoint(edit, code, EditSides());
  r.BoxText(tAxis::X) = BoxText(p.X);
  r.BoxText(tAxis::Y) = BoxText(p.Y);
  r.BoxText(tAxis::Z) = BoxText(p.Z);
  return true;
}

std::string PointLabel(int row, int code, const TSuspensionGeometryRecord& g) {
  if (g.PitmanArm_Type && row == 3 && code == 51) return "Pitman arm steering upper   P";
  if (g.PitmanArm_Type && row == 4 && code == 52) return "Pitman arm steering lower   Q";
  return GetPointDescription(code);
}

// A point (or the origin, code 0) in the measuring system, each box coloured by the same
// box of the undo copy.
void ShowPoint(tEditRow& r, int code) {
  const TSuspensionGeometryRecord& g = CurrentUnit().Geometry();
  const tUndoSlot& undo = Panel().UndoPointsEdit;
  const bool haveUndo = undo.File == MainWindowState.nGeoFeature;
  for (tAxis axis : kAxes) {
    const double shown = ShownCoordinate(g, code, axis);
    r.BoxText(axis) = BoxText(shown);
    r.BoxColor(axis) = haveUndo ? ColorByUndo(shown, ShownCoordinate(undo.Record, code, axis)) : tBoxColor::White;
  }
}

// The steering setup point: the move of T in the right setup record, against no move.
void ShowSetupPoint(tEditRow& r) {
  constexpr std::size_t kMoveOfT = 12;
  const auto& values = MainWindowState.Compute.SetupChangesRight.Values;
  for (tAxis axis : kAxes) {
    const double value = values[kMoveOfT + static_cast<std::size_t>(axis)];
    r.BoxText(axis) = BoxText(value);
    r.BoxColor(axis) = ColorByUndo(value, 0.0);
  }
}

void Unknown(int row, int code) {
  std::string text = "RazOvuva  PrepareVariable" + std::to_string(row) + " has nVar=" + std::to_string(code);
  if (row == 9) text += " undefined.";
  platform::ShowMessage(text);
}

void PrepareRow(int row, int code, int position) {
  auto& panel = Panel();
  if (row == 1) panel.LabelPanelShown = true;
  tEditRow& r = panel.Row(row);
  r.Position = position;
  r.Visible = true;
  r.CheckText.clear();
  if (row == 4 || row == 5) r.ControlsShown = true;
  if (!VerifyEditFileOpen()) {
    if (row >= 7) Unknown(row, code);
    return;
  }
  auto& variable = panel.RowVariable[static_cast<std::size_t>(row)];
  const TSuspensionGeometryRecord& g = CurrentUnit().Geometry();
  const bool left = EditSides() == 2;
  if (code >= (row == 1 ? 1 : 0) && code <= MaxPointNumber) {
    variable = code;
    r.Label = PointLabel(row, code, g);
    ShowPoint(r, code);
  } else if (row == 1 && code == 0) {
    variable = 0;
    r.Label = GetPointDescription(0);
    ShowPoint(r, 0);
  } else if (row == 1 && IsSetupCode(code)) {
    variable = code;
    r.Label = GetPointDescription(code - 500);
    ShowSetupPoint(r);
  } else if (IsJigCode(code)) {
    variable = code;
    if (ShowJigPoint(r, code) && (row <= 3 || row == 5)) HighlightJigBoxes(row, code);
  } else if (row == 4 && (code == 380 || code == 381)) {
    variable = code;
    r.Label = "Offset, Spacer, Tire size";
    ShowJigPoint(r, code);
  } else if (IsValueRowOf(row, code)) {
    variable = code;
    const tValueRowShown shown = ValueRowShown(g, code, left);
    r.Label = shown.Label;
    r.Text = shown.Text;
  } else if (code == -9 && (row == 4 || row == 5)) {
    r.ControlsShown = false;
  } else {
    Unknown(row, code);
  }
}

}  // namespace

void PrepareVariable(int row, int code, int position) {
  platform::GatheredMessages said;
  {
    platform::ScopedMessageRoute route(said);
    PrepareRow(row, code, position);
  }
  said.ShowGathered();
}

void ShowVariableRow4Controls(bool visible) { Panel().Row(4).ControlsShown = visible; }
void ShowVariableRow5Controls(bool visible) { Panel().Row(5).ControlsShown = visible; }

void PrepareVarName(int position) {
  auto& panel = Panel();
  const int n = MainWindowState.EditNumber;
  panel.VarNameShown = true;
  panel.VarNamePosition = position;
  panel.JigDrawShown = n == 203;
  const auto& st = MainWindowState;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return;
  const bool named = (n >= 201 && n <= 203) || (n >= 206 && n <= 208) || (n >= 212 && n <= 215) ||
                     (n >= 221 && n <= 226);
  if (n == 211) return;
  if (!named) {
    platform::ShowMessage("PrepareVarName has unknown EditNumber=" + std::to_string(n));
    return;
  }
  // A missing jig has been said once already by its rows: its name stays empty.
  panel.VarName = jigMissingSaid ? std::string() : CurrentUnit().GetJigPartName(n, EditSides());
}

void SetColumnHeadings(int position, const std::string& x, const std::string& y, const std::string& z) {
  auto& panel = Panel();
  panel.HeadingsShown = true;
  panel.HeadingsPosition = position;
  panel.Headings = {x, y, z};
}

void PrepareFilenameLine(int position) {
  auto& panel = Panel();
  panel.FilenameLineShown = true;
  panel.FilenameLinePosition = position;
  FollowFileName();
  panel.UndoEditShown = MainWindowState.EditNumber < 200;
}

void FollowFileName() {
  const auto& st = MainWindowState;
  if (st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles)
    Panel().FilenameLine = "Filename: " + CurrentUnit().GetFileName();
}

void EnableVariableRow(int row, bool enabled) {
  tEditRow& r = Panel().Row(row);
  r.Enabled = enabled;
  r.Color.fill(tBoxColor::White);
}

bool VariableRowEnabledIs(int row, bool flag) { return Panel().Row(row).Enabled == flag; }

void PrepareEditNumberRows(int n) {
  const tEditNumberInfo* info = FindEditNumber(n);
  if (!info || !VerifyEditFileOpen()) return;
  const TSuspensionGeometryRecord& g = CurrentUnit().Geometry();
  auto& panel = Panel();
  jigMissingSaid = false;
  panel.HeadingsShown = false;
  panel.VarNameShown = false;
  panel.UndoEditShown = false;
  tRowOptions options;
  options.left = EditSides() == 2;
  options.rearAxle = g.RearAxle_Type;
  options.truckarm = g.Truckarm_Type;
  options.pitman = g.PitmanArm_Type;
  if (!PrepareJigPanelRows(n, options)) {
    for (const tEditRowEntry& entry : EditRowsOf(n, options)) PrepareVariable(entry.row, entry.code, entry.position);
    if (n == 10) panel.Row(5).Label = "Cross-Rocker on Pivot";
    if (n == 14) SetColumnHeadings(13, "Length", "Offset", "Shaft");
  }
  if (info->filenamePosition > 0) PrepareFilenameLine(info->filenamePosition);
  RefreshTrackCells(0, "PrepareEditPanel");
}
