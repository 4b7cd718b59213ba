/*
 * Holds the path editor's grid as text and moves it to and from the path record. LoadPathGrid
 * writes the record's items into cells_, edits change the cells, and StorePathGrid parses them
 * back, marking in invalid_ the cells it can't read. Saving and leaving the editor both store the
 * grid first, so the record catches up with the cells before it is used. Ready tells the user's
 * edits from the filling of the controls: while it is false, changes do not mark the path as
 * changed.
 */
#include "tables/path_editor.h"

#include <algorithm>

#include "core/file_path.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "platform/messages.h"

namespace {

// Entry 0 describes grid column 1, and the first six follow the order of the columns in ItemValue.
constexpr tPathGridColumn kColumns[] = {{"Ride", 80},  {"Roll", 80},   {"Steer", 80}, {"Pitch", 80}, {"Left", 80},
                                        {"Right", 80}, {"Option", 120}, {"Name", 200}, {"", 80}};

// Codes 11 to 16 are the digits 1 to 6 of the matching combo items plus 10; 0 stays 0, and -1 has
// no combo item.
constexpr tPathOptionCode kCodes[] = {
    {-1, "-1 Common", "", "&Common"},
    {0, "0 Ride&Roll", "0 Ride and Roll", "&0 Ride and Roll"},
    {11, "11 Spring", "1 Spring", "&1 Spring"},
    {12, "12 Shock", "2 Shock", "&2 Shock"},
    {13, "13 Data", "3 Data Pot", "&3 Data Pot"},
    {14, "14 Clear", "4 Clearance", "&4 Clearance"},
    {15, "15 Load", "5 Load", "&5 Load"},
    {16, "16 Wheel", "6 Wheel Travel", "&6 Wheel Travel"},
};

// The leading digit of these texts matters: OptionComboChange and SetAllOption read the choice
// from it.
constexpr const char* kComboItems[] = {"0 Ride and Roll", "1 Spring",   "2 Shock",        "3 Data Pot",
                                       "4 Clearance",     "5 Load",     "6 Wheel Travel", "7 Tire Deflection"};

// The texts "Set all entries to Option" writes for the digit of the combo's text.
constexpr const char* kSetAllTexts[] = {"0 Ride&Roll", "11 Spring", "12 Shock", "13 Data", "14 Clear",
                                        "15 Load",     "16 Wheel",  "18 Tire",  "8",       "9"};

// Columns count from 1, while row 0 is accepted too, which is why cells_ and invalid_ have
// kPathGridRows + 1 rows.
bool ValidCell(int column, int row) {
  return column >= 1 && column <= kPathGridColumns && row >= 0 && row <= kPathGridRows;
}

// Maps columns 1 to 6 to the record's arrays, for reading or writing depending on whether the
// record is const. Any other column ends up in Right, so callers must stay within 1 to 6.
template <class Record>
auto& ItemValue(Record& data, int column, int item) {
  switch (column) {
    case 1: return data.Ride[item];
    case 2: return data.Roll[item];
    case 3: return data.Steer[item];
    case 4: return data.Pitch[item];
    case 5: return data.Left[item];
    default: return data.Right[item];
  }
}

}  // namespace

std::span<const tPathGridColumn> PathGridColumns() { return kColumns; }
std::span<const tPathOptionCode> PathOptionCodes() { return kCodes; }
std::span<const char* const> PathOptionComboItems() { return kComboItems; }

// A code without an entry in kCodes is written as a number padded to three characters: 8 becomes
// two blanks and "8".
std::string PathOptionCellText(int code) {
  for (const auto& entry : kCodes)
    if (entry.Code == code) return entry.CellText;
  std::string text = std::to_string(code);
  return text.size() < 3 ? std::string(3 - text.size(), ' ') + text : text;
}

// Reads the number at the start of a cell text and ignores the words after it. "11 Spring" is cut
// to "11 Sprin", then at the blank to "11", which gives 11. On failure `code` is left untouched.
bool ReadPathOptionCell(const std::string& text, int& code) {
  std::string kept = TrimLeadingBlanks(text).substr(0, 8);
  if (const auto blank = kept.find(' ', 1); blank != std::string::npos) kept.resize(blank);
  std::int32_t value = 0;
  if (!TextToInteger(kept, value)) return false;
  code = value;
  return true;
}

tPathEditor::tPathEditor() : cells_(kPathGridRows + 1), invalid_(kPathGridRows + 1) {}

const std::string& tPathEditor::Cell(int column, int row) const {
  // The result is a reference, so a cell outside the grid needs an empty string that outlives the
  // call.
  static const std::string none;
  return ValidCell(column, row) ? cells_[row][column] : none;
}

void tPathEditor::SetCell(int column, int row, const std::string& text) {
  if (ValidCell(column, row)) cells_[row][column] = text;
}

bool tPathEditor::CellInvalid(int column, int row) const { return ValidCell(column, row) && invalid_[row][column]; }

// Options 11 to 16 map to combo items 1 to 6, so 13 selects "3 Data Pot". For a value without an
// item, such as -1, the result is -1.
int tPathEditor::ComboIndexOfPathOption() const {
  const int option = Path.Data.PathOption;
  if (option == 0) return 0;
  if (option >= 11 && option <= 16) return option - 10;
  return -1;
}

// Copies the path's option, description and notes into the editor and loads the grid. Ready is
// still false on return, so filling the controls from these values does not count as an edit.
void tPathEditor::Activate() {
  Ready = false;
  CurrentPathOption = Path.Data.PathOption;
  DescriptionText = Path.Data.Description;
  NotesLines = Path.Notes;
  EditChanged = false;
  SetupPathGrid();
  ClickedOptionRow = -1;
}

void tPathEditor::SetupPathGrid() { LoadPathGrid(); }

void tPathEditor::LoadPathGrid() {
  for (auto& row : cells_) row.fill({});
  for (auto& row : invalid_) row.fill(false);
  const auto& data = Path.Data;
  // NumberPath is the index of the last item, not a count: 4 means items 0 to 4, shown in rows 1
  // to 5, and -1 leaves the grid empty.
  for (int k = 0; k <= data.NumberPath && k + 1 <= kPathGridRows; ++k) {
    auto& row = cells_[k + 1];
    for (int column = 1; column <= 6; ++column) row[column] = FixedPointText(ItemValue(data, column, k), 8, 3);
    row[kPathOptionColumn] = PathOptionCellText(data.ItemOption[k]);
    row[kPathNameColumn] = data.Name[k];
  }
}

// Writes the grid back to the record and closes gaps on the way. With rows 1 and 3 filled and row
// 2 empty, they become items 0 and 1, and NumberPath ends as 1. An empty number counts as 0; text
// that can't be read flags its cell and is not written.
void tPathEditor::StorePathGrid() {
  auto& data = Path.Data;
  std::vector<std::string> badOptions;
  int n = -1;
  for (int r = 1; r <= kPathGridRows; ++r) {
    auto& row = cells_[r];
    if (std::all_of(row.begin() + 1, row.begin() + kPathNameColumn + 1, [](const std::string& s) { return s.empty(); }))
      continue;
    ++n;
    for (int column = 1; column <= 6; ++column) {
      double value = 0.0;
      if (row[column].empty()) {
        ItemValue(data, column, n) = 0.0;
      } else if (TextToReal(row[column], value)) {
        ItemValue(data, column, n) = value;
        invalid_[r][column] = false;
      } else {
        invalid_[r][column] = true;
      }
    }
    int option = 0;
    if (row[kPathOptionColumn].empty()) {
      data.ItemOption[n] = 0;
    } else if (ReadPathOptionCell(row[kPathOptionColumn], option)) {
      data.ItemOption[n] = option;
      invalid_[r][kPathOptionColumn] = false;
    } else {
      invalid_[r][kPathOptionColumn] = true;
      badOptions.push_back("Bad data " + row[kPathOptionColumn]);
    }
    data.Name[n] = row[kPathNameColumn].substr(0, MaximumPathNameLength);
  }
  // With no filled row at all n is still -1, the value that stands for an empty path.
  data.NumberPath = n;
  data.PathOption = CurrentPathOption;
  data.Description = DescriptionText;
  Path.Notes = NotesLines;
  // One box for the whole store, however many options were bad.
  if (!badOptions.empty()) platform::ShowMessage(platform::Lines(badOptions));
}

// Keeps the text even if it can't be read, so the user sees what was typed, and only flags the
// cell. The name column takes any text.
void tPathEditor::CellEdit(int column, int row, const std::string& text) {
  if (!ValidCell(column, row)) return;
  cells_[row][column] = text;
  if (column <= 6) {
    double value = 0.0;
    invalid_[row][column] = !TextToReal(text, value);
  } else if (column == kPathOptionColumn) {
    std::int32_t value = 0;
    invalid_[row][column] = !TextToInteger(text, value);
  }
  if (Ready) {
    EditChanged = true;
    Path.Changed = true;
  }
}

bool tPathEditor::ClickCell(int column, int row) {
  if (column != kPathOptionColumn) return false;
  // Remembered for ChooseOption, which checks the row before it writes, so a click on the heading
  // row does no harm there.
  ClickedOptionRow = row;
  return true;
}

void tPathEditor::ChooseOption(int code) {
  if (ClickedOptionRow < 1 || ClickedOptionRow > kPathGridRows) return;
  cells_[ClickedOptionRow][kPathOptionColumn] = PathOptionCellText(code);
}

void tPathEditor::SetAllOption(const std::string& comboText) {
  const char first = comboText.empty() ? ' ' : comboText[0];
  // Beyond catching a wrong entry, this keeps the index into kSetAllTexts between 0 and 9.
  if (first < '0' || first > '9') {
    platform::ShowMessage("Invalid option " + std::string(comboText.empty() ? "" : comboText.substr(0, 1)));
    return;
  }
  const std::string text = kSetAllTexts[first - '0'];
  // The last item sits in row NumberPath + 1, hence the bound; the empty rows below stay empty and
  // are still skipped when storing.
  for (int r = 1; r <= Path.Data.NumberPath + 1 && r <= kPathGridRows; ++r) cells_[r][kPathOptionColumn] = text;
}

// Reads the number before the first blank and turns it into an option: "3 Data Pot" gives 3,
// stored as 13, while 0 stays 0. False means that the text does not start with a number, and the
// current option is kept.
bool tPathEditor::OptionComboChange(const std::string& comboText) {
  if (!Ready) return true;
  std::int32_t value = 0;
  if (!TextToInteger(comboText.substr(0, comboText.find(' ')), value)) return false;
  CurrentPathOption = value == 0 ? 0 : value + 10;
  return true;
}

// The editor's copy always follows the text; the record and its changed mark follow only once the
// editor is ready.
void tPathEditor::DescriptionChange(const std::string& text) {
  DescriptionText = text;
  if (!Ready) return;
  Path.Data.Description = text;
  Path.Changed = true;
}

void tPathEditor::NotesChange(const std::vector<std::string>& lines) {
  NotesLines = lines;
  if (!Ready) return;
  Path.Notes = lines;
  Path.Changed = true;
}

bool tPathEditor::Save() {
  // SavePathData works on the record, so the cells must reach it first.
  StorePathGrid();
  if (!Path.SavePathData("", false)) {
    platform::ShowMessage("Did NOT save Path file");
    return false;
  }
  EditChanged = false;
  return true;
}

bool tPathEditor::SaveAs(std::string name) {
  StorePathGrid();
  if (name.empty()) return false;
  name = WithDefaultExtension(name, ".pth");
  const std::string oldName = Path.Data.FileName;
  if (!Path.SavePathData(name, true)) {
    // A failed save leaves the path under the name it had.
    Path.Data.FileName = oldName;
    platform::ShowMessage("Did NOT save Path file");
    return false;
  }
  // The list of recent files is touched only after a successful save. The new entry is read from
  // the record, while the old name had to be kept from before the save.
  Recent.UnmarkFilename(oldName);
  Recent.AddFilename(Path.Data.FileName, false);
  return true;
}

void tPathEditor::Print() {
  platform::ShowMessage(platform::Lines({"The Print function is Not Yet Implemented.",
                                         "Use the Reports: Path: Print command after leaving this editor."}));
  StorePathGrid();
}

// Leaving stores the grid in the record but writes no file; the message merely tells the user that
// cells were edited.
void tPathEditor::Deactivate() {
  StorePathGrid();
  if (EditChanged) platform::ShowMessage("The Path data has been changed");
}
