#pragma once
// The path editor's model: the open path's copy as a grid of text cells (one row per
// position), read back into the path on every store. The editor never touches the main
// window's path: its caller copies the path and the recent list in and takes both back.
// Invalid cells never stop the editor: they turn red and the item keeps its old value.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/filename_history.h"
#include "geometry/path_data.h"

// Columns 1 to 9 (9 is never read) and rows 1 to 2,001: item k lives in row k + 1.
inline constexpr int kPathGridColumns = 9;
inline constexpr int kPathGridRows = MaximumPath + 1;
inline constexpr int kPathOptionColumn = 7;
inline constexpr int kPathNameColumn = 8;

struct tPathGridColumn {
  const char* Heading;
  int Width;
};
// Headings and widths of columns 1 to 9.
std::span<const tPathGridColumn> PathGridColumns();

// One code of the option column and of the path option.
struct tPathOptionCode {
  int Code;
  const char* CellText;
  const char* ComboItem;  // "" for none
  const char* PopupItem;
};
// -1 Common, 0 Ride and Roll, 11 Spring ... 16 Wheel Travel, in popup order.
std::span<const tPathOptionCode> PathOptionCodes();
// The combo's items, in order ("7 Tire Deflection" last).
std::span<const char* const> PathOptionComboItems();
// What the option column shows for a code; other codes right-aligned in three characters.
std::string PathOptionCellText(int code);
// The option an option cell holds as the store reads it (leading blanks skipped, at
// most 8 characters, cut at a blank after the first character); false when none.
bool ReadPathOptionCell(const std::string& text, int& code);

class tPathEditor {
public:
  tPathData Path;
  TFilenameHistory Recent;

  // Unit state: handlers act only while Ready; EditChanged says a cell was edited since
  // the last successful Save; ClickedOptionRow is -1 until the option column is clicked.
  bool Ready = false;
  bool EditChanged = false;
  int CurrentPathOption = 0;
  int ClickedOptionRow = -1;
  // What the description edit and the notes memo hold.
  std::string DescriptionText;
  std::vector<std::string> NotesLines;

  tPathEditor();

  const std::string& Cell(int column, int row) const;
  void SetCell(int column, int row, const std::string& text);
  bool CellInvalid(int column, int row) const;

  std::string Caption() const { return "Edit Path file " + Path.GetPathFileName(); }
  // The combo item the path option shows, -1 to leave the combo's text as it is.
  int ComboIndexOfPathOption() const;

  // The grid and the unit state rebuilt from the path (Ready is left to the caller,
  // who sets it once the controls are filled).
  void Activate();
  void SetupPathGrid();
  void LoadPathGrid();
  // The grid, the path option, description and notes back into the path. Bad options
  // are said in one message.
  void StorePathGrid();

  // A cell typed by the user: validated and coloured; counts as an edit while Ready.
  void CellEdit(int column, int row, const std::string& text);
  // True when the popup of options should open (the option column was clicked).
  bool ClickCell(int column, int row);
  // A popup choice: its code's text into the clicked row's option cell.
  void ChooseOption(int code);
  void SetAllOption(const std::string& comboText);
  // False when the combo's text is no option (the combo then turns red).
  bool OptionComboChange(const std::string& comboText);
  void DescriptionChange(const std::string& text);
  void NotesChange(const std::vector<std::string>& lines);

  // Save under the path's own name; false (said) when it failed.
  bool Save();
  // Save under `name` (".pth" added to a name without an extension); false when it
  // failed, the path keeping its old name.
  bool SaveAs(std::string name);
  void Print();
  void Deactivate();

private:
  std::vector<std::array<std::string, kPathGridColumns + 1>> cells_;  // rows 0 to 2,001
  std::vector<std::array<bool, kPathGridColumns + 1>> invalid_;
};
