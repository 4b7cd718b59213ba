/*
 * Edits a working copy of one table layout, a column at a time, and turns it into grid cells, list
 * items and print lines. Load fills the copy and raises the column count; ChooseColumn, StepColumn
 * and TypeColumn move the current column, and the change handlers reach it through Current, which
 * yields null until Ready is set. Accepted edits set Changed, which the owner can test before
 * taking Working back. List builders and choosers must agree: variables are matched by list
 * position, points by the number that starts the item text.
 */
#include "tables/table_column_editor.h"

#include <algorithm>
#include <array>

#include "core/text_routines.h"
#include "geometry/geo_point.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "geometry/result_variables.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// ListText appears in the variable list and the grid; DefaultName is the shorter name given to a
// column that has none yet.
struct tSpecialCode {
  int Code;
  const char* ListText;
  const char* DefaultName;
};

// The values the table computes itself, in the order the variable list shows them.
constexpr std::array<tSpecialCode, 19> kSpecialCodes{{
    {900, "900 Steer L/inches", "Steer L/in"},    {901, "901 Steer R/inches", "Steer R/in"},
    {902, "902 Track L", "Track L"},              {903, "903 Track R", "Track R"},
    {910, "910 Force-Based Lat L", "FAP-Lat L"},  {911, "911 Force-Based Lat R", "FAP-Lat R"},
    {912, "912 Jack-Mot L", "Jack-Mot L"},        {913, "913 Jack-Mot R", "Jack-Mot R"},
    {914, "914 Force-Based SVSA L", "FAP-SVSA L"}, {915, "915 Force-Based SVSA R", "FAP-SVSA R"},
    {916, "916 M-SVSA L", "M-SVSA L"},            {917, "917 M-SVSA R", "M-SVSA R"},
    {950, "950 Map-X", "Map-X"},                  {951, "951 Map-Y", "Map-Y"},
    {960, "960 Lateral-G", "Lat-G"},              {961, "961 Longitudinal-G", "Long-G"},
    {962, "962 Vertical-G", "Vert-G"},            {963, "963 Vehicle_Speed", "Veh-Speed"},
    {964, "964 Vehicle_Steer", "Veh-Steer"},
}};

// Result variables 0 to kResultsVectorLast take positions 1 to kResultsVectorLast + 1, so this
// count is also the position of the first special value.
constexpr int kVariableItems = kResultsVectorLast + 2;  // "-1 None" and the result variables

// Points into the static array, so VariableItemOf can subtract the array's start to get an index.
const tSpecialCode* Special(int code) {
  const auto found = std::find_if(kSpecialCodes.begin(), kSpecialCodes.end(), [code](const tSpecialCode& s) { return s.Code == code; });
  return found == kSpecialCodes.end() ? nullptr : &*found;
}

std::string N(int value) { return std::to_string(value); }

std::string Cut(const std::string& name) { return name.substr(0, static_cast<std::size_t>(kTableNameLength)); }

// The number before the first blank of a list item; -1 without one.
int LeadingNumber(const std::string& item) {
  const auto blank = item.find(' ');
  std::int32_t number = -1;
  if (blank == std::string::npos || !TextToInteger(item.substr(0, blank), number)) return -1;
  return number;
}

// File and Difference do not count, because an empty column holds file 1 too.
bool Used(const TableEntry& e) { return !e.Name.empty() || e.Item >= 0 || e.Clearance >= 0 || e.Point >= 0; }

const char* AxisSuffix(int axis) { return axis == 1 ? " X" : axis == 2 ? " Y" : axis == 3 ? " Z" : ""; }

}  // namespace

void tTableColumnEditor::Load(const TableLayout& table, bool keepCurrentColumn) {
  Working = table;
  Changed = false;
  Grow(keepCurrentColumn);
  if (!keepCurrentColumn) CurrentColumn = 1;
}

void tTableColumnEditor::Grow(bool keepCurrentColumn) {
  int last = 1;
  for (int k = 1; k <= kTableColumns; ++k)
    if (Used(Working[k])) last = k;
  if (keepCurrentColumn) last = std::max(last, CurrentColumn);
  // The count is never lowered here, so columns that were stepped into stay in the grid while
  // still empty.
  ColumnCount = std::max(ColumnCount, last);
}

std::vector<std::string> tTableColumnEditor::VariableItems() const {
  std::vector<std::string> items{"-1 None"};
  for (int k = 0; k <= kResultsVectorLast; ++k) items.push_back(N(k) + " " + GetResultVariableName(k));
  if (!ResultVariablesOnly)
    for (const tSpecialCode& s : kSpecialCodes) items.emplace_back(s.ListText);
  return items;
}

int tTableColumnEditor::VariableItemOf(int code) const {
  if (code >= -1 && code <= kResultsVectorLast) return code + 1;
  if (ResultVariablesOnly) return -1;
  const tSpecialCode* s = Special(code);
  // Code 902 is at index 2, so its position is kVariableItems + 2; ChooseVariable reverses this.
  return s ? kVariableItems + static_cast<int>(s - kSpecialCodes.data()) : -1;
}

// Ignores ResultVariablesOnly, so a column holding a special code still shows its text when the
// list does not offer it.
std::string tTableColumnEditor::VariableText(int code) const {
  if (code >= 0 && code <= kResultsVectorLast) return N(code) + " " + GetResultVariableName(code);
  const tSpecialCode* s = Special(code);
  return s ? s->ListText : "";
}

std::vector<std::string> tTableColumnEditor::PointItems() {
  std::vector<std::string> items{"-1 None"};
  if (MainWindowState.nGeoFiles < 1) return items;
  const tGeometryUnit& file = MainWindowState.GeoFile(1);
  for (int n = 0; n <= MaxPointNumber; ++n) {
    if (!file.IsPointUsed(n)) continue;
    // Point 13 gives "13 Right ...", 113 gives "113 Left ...", while 0 and 100 carry no side. The
    // number must stay first, with a blank after it, for LeadingNumber to read it back.
    const char* side = n >= 1 && n <= 99 ? " Right" : n >= 101 && n <= 199 ? " Left" : "";
    items.push_back(N(n) + side + " " + GetPointDescription(n));
  }
  return items;
}

int tTableColumnEditor::FindPointItem(const std::vector<std::string>& items, int point) {
  // Point -1 matches the "-1 None" item at position 0, so a caller that wants a real point tests
  // for more than 0.
  for (int k = static_cast<int>(items.size()) - 1; k >= 0; --k)
    if (LeadingNumber(items[static_cast<std::size_t>(k)]) == point) return k;
  return -1;
}

std::vector<std::string> tTableColumnEditor::FileItems() {
  std::vector<std::string> items;
  // Numbers beyond nGeoFiles still get an item, with an empty name, so file k is always at
  // position k - 1.
  for (int k = 1; k <= MaxGeoFiles; ++k)
    items.push_back("File #" + N(k) + " " + (k <= MainWindowState.nGeoFiles ? MainWindowState.GeoFile(k).GetFileName() : ""));
  return items;
}

std::string tTableColumnEditor::Cell(int column, int row) const {
  static constexpr std::array<const char*, kDesignGridRows> kHeadings{"Column", "Name", "Variable", "Point",
                                                                      "File",   "Difference", "", "Value"};
  // ColumnCount bounds the grid and kTableColumns the layout; both are checked before Working is
  // indexed.
  if (row < 0 || row >= kDesignGridRows || column < 0 || column > ColumnCount || column > kTableColumns) return {};
  if (column == 0) return kHeadings[static_cast<std::size_t>(row)];
  const TableEntry& e = Working[column];
  switch (row) {
    case 0: return "Col " + N(column);
    case 1: return e.Name;
    case 2: return e.Item < 0 ? "" : VariableText(e.Item);
    case 3: return e.Point < 0 ? "" : N(e.Point) + AxisSuffix(e.Coordinate);
    case 4: return e.File >= 0 ? N(e.File) : "";
    case 5: return e.Difference ? "Diff" : "";
    case kDesignValueRow: return TableColumnValue(e);
    default: return {};
  }
}

TableEntry* tTableColumnEditor::Current() {
  return Ready && CurrentColumn >= 1 && CurrentColumn <= kTableColumns ? &Working[CurrentColumn] : nullptr;
}

// Reading does not need Ready, unlike the overload the change handlers use.
const TableEntry* tTableColumnEditor::Current() const {
  return CurrentColumn >= 1 && CurrentColumn <= kTableColumns ? &Working[CurrentColumn] : nullptr;
}

void tTableColumnEditor::ChooseVariable(int position) {
  TableEntry* e = Current();
  if (!e || position < 0) return;
  int code = -1;
  std::string defaultName;
  // Position 0 is "-1 None": it clears the variable but leaves the point and the name alone.
  if (position < kVariableItems) {
    code = position - 1;
    if (code >= 0) defaultName = GetResultDataName(code);
  } else if (const auto k = static_cast<std::size_t>(position - kVariableItems); !ResultVariablesOnly && k < kSpecialCodes.size()) {
    code = kSpecialCodes[k].Code;
    defaultName = kSpecialCodes[k].DefaultName;
  } else {
    return;  // not an item of the list
  }
  e->Item = code;
  // A column has one source: a variable displaces the point here, and ChoosePoint displaces the
  // variable. A name already given is kept.
  if (code >= 0) {
    e->Point = -1;
    if (e->Name.empty()) e->Name = Cut(TrimBlanks(defaultName));
  }
  Changed = true;
}

void tTableColumnEditor::ChoosePoint(const std::string& itemText) {
  TableEntry* e = Current();
  if (!e) return;
  const int point = LeadingNumber(itemText);
  // "-1 None" reads as -1 and stops here, so choosing it leaves the column as it was.
  if (point < 0 || point > MaxPointNumber) return;
  e->Point = point;
  // A coordinate already set stays. Otherwise the last axis choice applies: after Y, AxisChoice is
  // 2 and the new point gets Y.
  if (!ResultVariablesOnly && e->Coordinate < 1) e->Coordinate = AxisChoice;
  e->Item = -1;
  Changed = true;
}

void tTableColumnEditor::ChooseAxis(int item) {
  TableEntry* e = Current();
  if (!e || item < 0 || item > 2) return;
  if (!ResultVariablesOnly) AxisChoice = item + 1;
  e->Coordinate = item + 1;
  Changed = true;
}

void tTableColumnEditor::ChooseFile(int item) {
  TableEntry* e = Current();
  if (!e || item < 0 || item >= MaxGeoFiles) return;
  e->File = item + 1;
  Changed = true;
}

void tTableColumnEditor::SetDifference(bool difference) {
  if (TableEntry* e = Current()) {
    e->Difference = difference;
    Changed = true;
  }
}

void tTableColumnEditor::SetName(const std::string& name) {
  if (TableEntry* e = Current()) {
    // An empty name is accepted, and lets the next chosen variable supply its default.
    e->Name = Cut(name);
    Changed = true;
  }
}

bool tTableColumnEditor::TypeColumn(const std::string& text) {
  std::int32_t column = 0;
  if (!TextToInteger(TrimBlanks(text), column) || column < 1 || column > kTableColumns) return false;
  ChooseColumn(column);
  return true;
}

// A step off either end stays there: 100 + 1 gives 100. Clamping also turns column 0, left after
// the only column is deleted, into 1.
void tTableColumnEditor::StepColumn(int step) { ChooseColumn(std::clamp(CurrentColumn + step, 1, kTableColumns)); }

void tTableColumnEditor::ChooseColumn(int column) {
  if (column < 1 || column > kTableColumns) return;
  CurrentColumn = column;
  // Grow reads CurrentColumn, so that must be set first.
  if (column > ColumnCount) Grow(true);
}

void tTableColumnEditor::DeleteLastColumn() {
  if (ColumnCount < 1) return;
  // Set before the question, so the last column becomes current even when the answer is No.
  CurrentColumn = ColumnCount;
  if (!platform::AskYesNo("Are you sure you want to delete the Last column?")) return;
  TableEntry& e = Working[CurrentColumn];
  e.Name.clear();
  e.Item = -1;
  e.Point = -1;
  // File 1, as in any empty column: a file of -1 would make the saved table unreadable
  // once the column is given a source again.
  e.File = 1;
  // With one column left, both numbers reach 0; Current then returns null and edits are ignored
  // until a column is chosen.
  --CurrentColumn;
  --ColumnCount;
  Changed = true;
}

std::vector<std::string> tTableColumnEditor::PrintLines() const {
  std::vector<std::string> lines{"Number of columns is " + N(ColumnCount)};
  const std::vector<std::string> points = PointItems();
  const std::vector<std::string> files = FileItems();
  const std::string indent(6, ' ');
  for (int k = 1; k <= ColumnCount; ++k) {
    const TableEntry& e = Working[k];
    lines.push_back("   Column " + N(k) + "  " + e.Name);
    if (e.Item >= 0) lines.push_back(indent + VariableText(e.Item));
    // Item 0 is "-1 None" and -1 means geometry file 1 does not use the point; neither gets a
    // line.
    if (const int item = e.Point >= 0 ? FindPointItem(points, e.Point) : -1; item > 0) {
      const char* axis = e.Coordinate == 1 ? "  X-axis" : e.Coordinate == 2 ? "  Y-axis" : e.Coordinate == 3 ? "  Z-axis" : "";
      lines.push_back(indent + points[static_cast<std::size_t>(item)] + axis);
    }
    // With fewer than two open files the whole line is left out, the Difference mark included.
    if (OpenFiles >= 2 && e.File >= 1 && e.File <= MaxGeoFiles)
      lines.push_back(indent + files[static_cast<std::size_t>(e.File - 1)] + (e.Difference ? "  Difference" : ""));
  }
  return lines;
}
