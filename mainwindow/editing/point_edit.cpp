#include "mainwindow/editing/point_edit.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/text_routines.h"
#include "geometry/geometry_file_lines.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/edited_point.h"
#include "mainwindow/editing/design_panel.h"
#include "mainwindow/editing/edit_check_sums.h"
#include "mainwindow/editing/edit_option_panels.h"
#include "mainwindow/editing/edit_value_edits.h"
#include "mainwindow/editing/five_link_tests.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/editing/panel_edit_history.h"
#include "mainwindow/editing/undo_points.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/value_entry.h"
#include "platform/messages.h"

namespace {

constexpr int kOrigin = 0;
constexpr int kD = 4, kE = 5, kF = 6;
constexpr int kEditScreen = 7;
constexpr int kFirstJigEdit = 200;
constexpr int kKeyboardCompute = 1;  // one position: the keyboard's ride, roll, pitch and steer

double& Coordinate(tGeoPoint& p, tAxis axis) { return AxisCoordinate(p, axis); }
double Coordinate(const tGeoPoint& p, tAxis axis) { return AxisCoordinate(const_cast<tGeoPoint&>(p), axis); }

tGeoPoint& Point(TSuspensionGeometryRecord& g, int n) { return g.Points[static_cast<std::size_t>(n)]; }

bool IsPointCode(int c) { return c >= 1 && c <= MaxPointNumber; }
bool IsJigCode(int row, int c) { return (c >= 601 && c <= 799) || (row == 4 && (c == 380 || c == 381)); }

void InvalidCode(int row, tAxis axis, int code) {
  std::string text = std::string("RazOvuva invalid ") + AxisLetter(axis) + "edit EditVariable" + std::to_string(row) +
                     "=" + std::to_string(code);
  if (row == 8 && axis == tAxis::Z)
    text += "\r\nText=" + EditPanelState.Row(row).BoxText(axis) + " CRUDY";
  platform::ShowMessage(text);
}

// Writes a value into a box with the change handlers off, as the rows show it.
void WriteBack(tEditRow& row, tAxis axis, double shown) {
  auto& st = MainWindowState;
  st.EditsLive = false;
  row.BoxText(axis) = BoxText(shown);
  st.EditsLive = true;
}

// The strut's upper mount E moves D and F with it in the coordinate edited.
void MacPhersonCoupling(TSuspensionGeometryRecord& g, int c, tAxis axis, double value) {
  if (!g.MacPherson_Type) return;
  const int sides = MainWindowState.Display.EditSides;
  if (c == kE) {
    Coordinate(Point(g, kD), axis) = value;
    Coordinate(Point(g, kF), axis) = value;
    if (sides == 0) {
      Coordinate(Point(g, LeftTwin(kD)), axis) = value;
      Coordinate(Point(g, LeftTwin(kF)), axis) = value;
    }
  } else if (c == LeftTwin(kE)) {
    if (axis == tAxis::Z) platform::ShowMessage("Make D and F equal E on the Left side");
    Coordinate(Point(g, LeftTwin(kD)), axis) = value;
    Coordinate(Point(g, LeftTwin(kF)), axis) = value;
  }
}

void Couplings(TSuspensionGeometryRecord& g, int row, int c, tAxis axis, double value) {
  const int n = MainWindowState.EditNumber;
  switch (row) {
    case 2:
      if (n == 1) TestFiveLinkLower(true);
      if (n == 15) TestFiveLinkLower(false);
      break;
    case 4:
      if (n == 15) TestFiveLinkLower(false);
      break;
    case 5:
      if (n == 1) TestFiveLinkUpper(true);
      MacPhersonCoupling(g, c, axis, value);
      break;
    case 6:
    case 8:
      if (n == 15) TestFiveLinkUpper(false);
      break;
    default: break;
  }
}

void ProcessPoint(tGeometryUnit& unit, int row, tAxis axis, int c, bool markChanged, tMainWindowHooks& hooks) {
  TSuspensionGeometryRecord& g = unit.Geometry();
  tEditRow& box = EditPanelState.Row(row);
  // A box that still shows the point as the rows wrote it keeps the point's own value:
  // its eight characters may hold fewer digits than the file does.
  const bool untouched = BoxUntouched(box.BoxText(axis), ShownCoordinate(g, c, axis));
  const std::optional<double> typed = EnteredValue(row, axis, Coordinate(Point(g, kOrigin), axis));
  if (!untouched && !typed) {
    box.BoxColor(axis) = tBoxColor::Red;
    return;
  }
  const double value = untouched ? Coordinate(Point(g, c), axis) : *typed;
  bool& locked = EditPanelState.HubSpindleLocked.at(static_cast<std::size_t>(MainWindowState.nGeoFeature));
  if ((row == 2 || row == 5) && MainWindowState.EditNumber == 1 && locked) {
    if (!AskLockFix()) {
      WriteBack(box, axis, ShownCoordinate(g, c, axis));
      return;
    }
    locked = false;
  }
  Coordinate(Point(g, c), axis) = value;
  if (MainWindowState.Display.EditSides == 0 && c <= kLeftTwinOffset) Coordinate(Point(g, LeftTwin(c)), axis) = value;
  Couplings(g, row, c, axis, value);
  AcceptEditedValue(unit, row, axis, markChanged, hooks);
}

void ProcessOrigin(tGeometryUnit& unit, tAxis axis, bool markChanged, tMainWindowHooks& hooks) {
  tEditRow& box = EditPanelState.Row(1);
  double& origin = Coordinate(Point(unit.Geometry(), kOrigin), axis);
  if (!BoxUntouched(box.BoxText(axis), origin)) {
    const std::optional<double> typed = EnteredValue(1, axis, 0.0);
    if (!typed) {
      box.BoxColor(axis) = tBoxColor::Red;
      return;
    }
    origin = *typed;
  }
  AcceptEditedValue(unit, 1, axis, markChanged, hooks);
  if (EditPanelState.OriginWarningPending) {
    EditPanelState.OriginWarningPending = false;
    platform::ShowMessage("An Origin change requires some careful work\r\nMight have to update all other Points.");
  }
}

void ProcessJigPoint(tGeometryUnit& unit, int row, tAxis axis, int c, tMainWindowHooks& hooks) {
  tEditRow& box = EditPanelState.Row(row);
  const std::optional<double> typed = EnteredValue(row, axis, 0.0);
  if (!typed) {
    box.BoxColor(axis) = tBoxColor::Red;
    return;
  }
  auto& st = MainWindowState;
  unit.SaveJigPoint(st.EditNumber, c, static_cast<int>(axis) + 1, st.Display.EditSides, *typed);
  // The jig's data now differs from its assembly: its panel says so until it is computed.
  if (st.EditJigMode >= 1) SetEditJigMode(2, hooks);
  box.BoxColor(axis) = tBoxColor::White;
  RefreshAfterPointEdit(hooks);
}

}  // namespace

double ShownCoordinate(const TSuspensionGeometryRecord& g, int code, tAxis axis) {
  const double origin = Coordinate(g.Points[kOrigin], axis);
  if (code == kOrigin) return origin;
  return origin + Coordinate(g.Points[static_cast<std::size_t>(code)], axis);
}

void ProcessVarEdit(int row, tAxis axis, bool markChanged, tMainWindowHooks& hooks) {
  if (!VerifyEditFileOpen()) return;
  auto& st = MainWindowState;
  tGeometryUnit& unit = st.GeoFile(st.nGeoFeature);
  tEditRow& box = EditPanelState.Row(row);
  if (!st.EditsLive) {
    if (row == 9 && axis != tAxis::X) return;
    box.BoxColor(axis) = EditPanelState.PanelRebuildActive ? tBoxColor::Yellow : tBoxColor::White;
    return;
  }
  EditPanelState.CurrentEditRow = row;
  const int c = EditPanelState.RowVariable[static_cast<std::size_t>(row)];
  // What the edit changes, with everything it moves along, is what the undo gives back.
  const int file = st.nGeoFeature;
  BeginPanelEdit(file);
  if (row == 1 && c == kOrigin)
    ProcessOrigin(unit, axis, markChanged, hooks);
  else if (IsPointCode(c) && row != 9)
    ProcessPoint(unit, row, axis, c, markChanged, hooks);
  else if (IsJigCode(row, c))
    ProcessJigPoint(unit, row, axis, c, hooks);
  else if (IsValueCodeOf(row, axis, c))
    ProcessValueEdit(unit, row, axis, c, markChanged, hooks);
  else
    InvalidCode(row, axis, c);
  EndPanelEdit(file, row, c, axis);
}

bool ColorAllowedEdit(int row, tAxis axis) {
  tEditRow& box = EditPanelState.Row(row);
  if (box.BoxColor(axis) != tBoxColor::Disabled) return true;
  if (platform::AskYesNo("This field is DISABLED and is not subject to user input\r\nAre you sure you want to change "
                         "this value?")) {
    box.BoxColor(axis) = tBoxColor::Red;
    return true;
  }
  // Putting the text back must not read as the user's own typing.
  auto& st = MainWindowState;
  st.EditsLive = false;
  box.BoxColor(axis) = tBoxColor::Disabled;
  box.BoxText(axis) = "   N/A";
  st.EditsLive = true;
  return false;
}

void ValidateEdit(int row, tAxis axis) {
  auto& st = MainWindowState;
  if (!st.EditsLive || !ColorAllowedEdit(row, axis)) return;
  tEditRow& box = EditPanelState.Row(row);
  double value = 0;
  if (TextToReal(box.BoxText(axis), value)) {
    box.BoxColor(axis) = tBoxColor::White;
    // A jig value typed and not yet computed: the jig's panel turns red.
    if (st.EditJigMode >= 1) {
      st.EditJigMode = 2;
      ColorJigNeedPanel();
    }
    EditPanelState.EditTextChanged = true;
  } else {
    box.BoxColor(axis) = tBoxColor::Red;
  }
}

double& AxisCoordinate(tGeoPoint& p, tAxis axis) {
  switch (axis) {
    case tAxis::X: return p.X;
    case tAxis::Y: return p.Y;
    case tAxis::Z: break;
  }
  return p.Z;
}

void WriteBoxQuietly(int row, tAxis axis, double shown) { WriteBack(EditPanelState.Row(row), axis, shown); }

std::optional<double> StorableEntry(const std::string& text, double offset) {
  const tValueEntry entry = ValFraction(text);
  if (!entry.Read() || !GeometryFileValue(entry.value)) return std::nullopt;
  return GeometryFileValue(entry.value - offset);
}

std::string EntryRefusal(const std::string& text) {
  const std::string shown = TrimBlanks(text);
  if (!ValFraction(text).Read()) return "\"" + shown + "\" is not a number: the value stays as it was.";
  return shown + " does not fit the ten characters of a geometry file: the value stays as it was.";
}

std::optional<double> EnteredValue(int row, tAxis axis, double offset) {
  if (const std::optional<double>& handed = EditPanelState.HandedInValue) {
    if (!GeometryFileValue(*handed)) return std::nullopt;
    return GeometryFileValue(*handed - offset);
  }
  return StorableEntry(EditPanelState.Row(row).BoxText(axis), offset);
}

bool ValueHandedIn() { return EditPanelState.HandedInValue.has_value(); }

bool BoxUntouched(const std::string& text, double shown) { return !ValueHandedIn() && text == BoxText(shown); }

void ProcessVarValue(int row, tAxis axis, double shown, tMainWindowHooks& hooks) {
  EditPanelState.Row(row).BoxText(axis) = BoxText(shown);
  EditPanelState.HandedInValue = shown;
  ProcessVarEdit(row, axis, true, hooks);
  EditPanelState.HandedInValue.reset();
}

double BoxValue(int row, tAxis axis, bool& read) {
  auto& st = MainWindowState;
  const std::string& text = EditPanelState.Row(row).BoxText(axis);
  const int c = EditPanelState.RowVariable[static_cast<std::size_t>(row)];
  if (st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles && (c == kOrigin || IsPointCode(c)) && row != 9) {
    const double shown = ShownCoordinate(st.GeoFile(st.nGeoFeature).Geometry(), c, axis);
    read = true;
    if (text == BoxText(shown)) return shown;
  }
  const tValueEntry entry = ValFraction(text);
  read = entry.Read();
  return entry.value;
}

void AcceptEditedValue(tGeometryUnit& unit, int row, tAxis axis, bool markChanged, tMainWindowHooks& hooks) {
  // The file is marked changed exactly when a save would now write other bytes: an
  // edit that gives back the saved value clears the mark again.
  (void)markChanged;
  unit.AcceptEdit();
  // The row the undo button puts back.
  EditPanelState.RowVariable[0] = EditPanelState.CurrentEditRow;
  unit.DudiForRecompute();
  EditPanelState.Row(row).BoxColor(axis) = tBoxColor::White;
  RefreshAfterPointEdit(hooks);
}

void RefreshAfterPointEdit(tMainWindowHooks& hooks) {
  {
    // The panel's own complaints of one edit are said in one box.
    platform::GatheredMessages said;
    {
      platform::ScopedMessageRoute route(said);
      UpdateEditCheckSums();
      UpdateComboBoxes();
      // The steering axis, scrub, track and arm lengths of the design panel follow the
      // edited points.
      if (MainWindowState.Display.KingpinDisplayShown) UpdateDesignPanel();
    }
    said.ShowGathered();
  }
  // The window shows them at once: the design box with the rows and their check sums.
  hooks.ShowEditPanel();
  // An edit of the car's own points in the edit panel is solved and drawn at once; the
  // automatic update adds the rebuilt panels and the jig edits.
  auto& st = MainWindowState;
  const bool carEdit = st.CurrentForm == kEditScreen && st.EditNumber >= 1 && st.EditNumber < kFirstJigEdit;
  if (st.AllowAutoUpdate || carEdit) {
    UpdateEditGraph(hooks);
    // The solve places the hub and contact points from the wheel values: the mark
    // follows what a save would now write.
    if (st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles) st.GeoFile(st.nGeoFeature).MarkChangedByContent();
  }
  // The changed mark of the file shows in the menus (Save, the file lists).
  hooks.PrepareMenus();
  const auto& panel = EditPanelState;
  const int row = panel.RowVariable[0];
  GEOmarkPointUpdate(row >= 1 && row <= kEditRows ? panel.RowVariable[static_cast<std::size_t>(row)] : -1, hooks);
}

void UpdateEditGraph(tMainWindowHooks& hooks) {
  // The edited car is solved and drawn as the panel's Compute draws it: at the keyboard's
  // position, which editing put aside, with the display choices in force. A sweep or a
  // solve-for target is Compute's to run; an edit solves the one position.
  auto& c = MainWindowState.Compute;
  const bool putAside = c.SavedComputeState.Held && MainWindowState.CurrentForm == kEditScreen;
  if (c.CurrentCompute == 0 || putAside) RestoreKeyboardPosition(hooks);
  c.CurrentCompute = kKeyboardCompute;
  if (GEOprepareCompute(hooks)) GEOcomputeSuspension(kKeyboardCompute, "UpdateEditGraph", hooks);
}

bool AskLockFix() {
  return platform::AskQuestion("This change will alter the Hub-and-Spindle structure\r\nDo you want to create a new physical part?",
                               platform::Buttons::YesNoCancel, platform::Answer::Cancel) == platform::Answer::Yes;
}
