#pragma once
// What the edit panel shows and the state its commands share: the nine rows of X, Y
// and Z boxes (their codes, texts and colours), the side and part buttons, the titles,
// the two undo copies and the history of the panel's edits. The model routines write
// here and the window copies it onto its controls, so every command of the panel can be
// driven and checked without a window. Reset() gives the program's start: no rows,
// empty undo slots, no edits.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/formatting.h"  // BoxText: a real as the boxes show it
#include "geometry/geometry_record.h"
#include "geometry/record_changes.h"

// The colour of a value box: white when it holds its undo value or a valid entry,
// yellow when it differs from the undo copy (or waits for a design rebuild), red for a
// text that does not read.
// Disabled: a box the user is not meant to type into (asked before a change is taken).
enum class tBoxColor { White, Yellow, Red, Disabled };

// The X, Y and Z boxes of a row, in that order.
enum class tAxis { X = 0, Y = 1, Z = 2 };
inline constexpr std::array<tAxis, 3> kAxes{tAxis::X, tAxis::Y, tAxis::Z};
inline constexpr char AxisLetter(tAxis axis) { return "XYZ"[static_cast<int>(axis)]; }

inline constexpr int kEditRows = 9;

struct tEditRow {
  bool Visible = false, Enabled = true;
  int Position = 0;  // row position p: top = 12 * p + 44 pixels
  std::string Label;
  std::array<std::string, 3> Text;
  std::array<tBoxColor, 3> Color{};
  std::string& BoxText(tAxis axis) { return Text[static_cast<int>(axis)]; }
  tBoxColor& BoxColor(tAxis axis) { return Color[static_cast<int>(axis)]; }
  // The check value right of the boxes, and whether the label, boxes and spin controls
  // show (rows 4 and 5 stand as an empty line without them).
  std::string CheckText;
  bool ControlsShown = true;
};

// One of the three option panels of the edit panel: its caption, the combo box with its
// items and text, and the check box that shows the part's option.
struct tOptionPanel {
  bool Visible = false;
  int Position = 0;
  std::string Caption;
  bool ComboShown = true;
  std::vector<std::string> Items;
  std::string Text;
  bool CheckShown = true;
  std::string CheckCaption;
  bool Checked = false;
};

// A copy of a file's points and values taken for undo; file and edit -1 while empty.
struct tUndoSlot {
  std::int32_t File = -1, Edit = -1;
  double Time = 0.0;  // days since 30 December 1899
  TSuspensionGeometryRecord Record;
};

// One edit of a box of the panel: its row, the code the row showed and the axis, and
// what it changed in the file, couplings and all.
struct tPanelEdit {
  int Row = 0, Code = -1;
  tAxis Axis = tAxis::X;
  tRecordChanges Changes;
  bool Ended = false;  // the user ended the typing (Enter, leaving the box): a later one is a step of its own
};

// The panel's edits of one opening of a file (Serial: tGeometryUnit::Serial), latest last.
struct tPanelEdits {
  std::uint64_t Serial = 0;
  std::vector<tPanelEdit> Edits;
  // Edits made in all and those no longer kept (the oldest of a long session), so that
  // an undo with none left says why.
  int Made = 0, Forgotten = 0;
};

// A part button of the panel: its caption now and whether the rebuild placed it.
struct tPartButton {
  const char* Name;
  std::string Caption;
  bool Visible = false;
  int Left = 0;
};

struct tEditPanelValues {
  // RowVariable[n] is the code row n (1 to 9) shows, -1 none; element 0 is the row
  // edited last, which the undo of one row puts back.
  std::array<std::int32_t, 12> RowVariable{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<tEditRow, kEditRows + 1> Rows{};  // 1 to 9; 0 unused
  bool LabelPanelShown = false, FilenameLineShown = false, SideButtonsShown = true;
  int FilenameLinePosition = 0;
  std::string FilenameLine;
  std::string SideLabel, CoordsLabel = "Chassis coords";
  int CoordinateSystem = 0;  // 0 chassis, 1 jig, 2 set-up
  std::string LeftSideCaption = "&Left", RightSideCaption = "&Right", BothSidesCaption = "&Both";
  std::string EditPartName, HighlightPartPrefix;
  std::int32_t EditButtonLeft = 136, EditNumberCopy = 0, CurrentEditRow = -1;
  bool OriginWarningPending = false, DesignSetup = false;
  // A design command rebuilds the panel; a typed text then only waits (yellow).
  bool PanelRebuildActive = false;
  // A typed text read as a number since the box was entered.
  bool EditTextChanged = false;
  // The origin's explanation, or the notes of the file, in the memo of the panel.
  bool MemoShown = false;
  std::vector<std::string> MemoLines;
  std::vector<tPartButton> PartButtons;
  tUndoSlot UndoPointsFile, UndoPointsEdit;
  // Per open front file (1 to 5): the panel's own edits, what the undo button takes back
  // one at a time (panel_edit_history.h); and the file as it was before the edit being
  // processed.
  std::array<tPanelEdits, 6> History{};  // element 0 unused
  TSuspensionGeometryRecord EditStart;
  // The current file as a user's typing in a box found it (TypingFile -1: none kept): a
  // text the box refuses after values of its first keys were stored gives it back.
  std::int32_t TypingFile = -1;
  TSuspensionGeometryRecord TypingStart;
  // The sides chosen before the lateral locator, which has one set of points, made the
  // panel edit both: a part chosen after it edits those sides again.
  int SidesBeforeLateral = -1;
  // A value handed to a box as a number rather than typed (an up-down step, a compare
  // result): it stands for the box's text while the box is processed, with all its
  // digits; empty otherwise.
  std::optional<double> HandedInValue;
  // Per open front file (1 to 5): a hub-and-spindle fixture part was built from its
  // suspension, so moving B or E asks first.
  std::array<bool, 6> HubSpindleLocked{};
  // The lines around the rows: the check-sum heading, the column headings over the
  // boxes, the part-name row of the jig parts and the undo button beside the file line.
  std::string CheckSumsCaption = "Check sums";
  bool HeadingsShown = false;
  int HeadingsPosition = 0;
  std::array<std::string, 3> Headings{};
  bool VarNameShown = false, JigDrawShown = false;
  int VarNamePosition = 0;
  std::string VarName;
  bool UndoEditShown = false;
  std::array<tOptionPanel, 3> OptionPanels{};
  // Where the memo stands below the panel's top, and how much of the panel's height it
  // leaves free; the description box of the notes above it.
  int MemoTop = 0, MemoHeightMargin = 0;
  bool DescriptionShown = false;
  std::string Description;
  // The bell-crank jig's code, taken from the file when its jigs are made: the jig
  // highlights of the bell crank's rows follow it.
  std::int32_t BellCrankJigCode = 0;
  // The option lines' combos 1 to 3 (element 0 unused): a combo whose option is off
  // cannot be changed.
  std::array<bool, 4> OptionComboEnabled{true, true, true, true};
  // The code of the row whose label was double-clicked last (-1 none): the point that
  // Edit > "Dudi Point" marks in the solid-model picture.
  std::int32_t DudiVariable = -1;
  // "Draw body" beside the file line of the upright's jig mode: the fixture is drawn
  // from its body points instead of its jig points.
  bool JigDrawBody = false;
};

class tEditPanelState : public tEditPanelValues {
public:
  tEditPanelState() { Reset(); }
  tEditRow& Row(int n) { return Rows.at(static_cast<std::size_t>(n)); }
  tPartButton& Button(const std::string& name);
  void Reset();
};

extern tEditPanelState EditPanelState;

