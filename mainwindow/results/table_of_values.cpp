#include "mainwindow/results/table_of_values.h"

#include <algorithm>
#include <set>

#include "body/values_store.h"
#include "core/formatting.h"
#include "core/program_options.h"
#include "core/save_file_steps.h"
#include "core/small_dialogs.h"
#include "core/text_routines.h"
#include "geometry/geometry_record.h"
#include "geometry/result_variables.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "suspension/solver_model.h"

tTableOfValues TableOfValues;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { TableOfValues.Reset(); });

constexpr double kNoValue = -99.0;

void SayOnce(const std::string& text) {
  if (TableOfValues.Said.insert(text).second) platform::ShowMessage(text);
}

constexpr double kNotComputedCell = -99.0;  // a cell that shows "N/A"
constexpr int kLabelWidth = 20, kCellWidth = 10;

std::string N(long long value) { return std::to_string(value); }

std::string PadRight(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

bool ColumnUsed(const TableEntry& entry) { return entry.Item >= 0 || entry.Clearance >= 0 || entry.Point >= 0; }

TSuspensionGeometryRecord& Record(int file) { return MainWindowState.GeoFile(file).Geometry(); }

// Element `item` of the last stored point of a file's results; nothing when none is stored.
std::optional<double> LastResult(int file, int item) {
  const auto& results = Record(file).tResults;
  if (!results || results->GetNumberPoints() < 0 || item > results->GetVectorLength()) return std::nullopt;
  return results->GetVectorValue(results->GetNumberPoints(), item);
}

// The first value of the k-th labelled value of a file's solved position, -99 when none.
double StoredValue(int file, const char* label, int k) {
  const auto& model = Record(file).Model;
  double first = kNoValue, second = kNoValue;
  if (model && model->pValues) model->pValues->FindValue(label, k, first, second);
  return first;
}

bool IsMapCode(int code) { return code == 950 || code == 951 || (code >= 960 && code <= 964); }

// The special value `code` (900 and above) of a file; false for a code the table does not know.
bool SpecialValue(int file, int code, double& value) {
  const tTableMapValues& map = TableOfValues.Map;
  const TSuspensionGeometryRecord& g = Record(file);
  value = kNoValue;
  switch (code) {
    case 900: value = StoredValue(file, "Steer\"", 2); return true;
    case 901: value = StoredValue(file, "Steer\"", 1); return true;
    case 902: value = -g.CurrentPoints[113].Y; return true;
    case 903: value = g.CurrentPoints[13].Y; return true;
    case 910: value = StoredValue(file, "F.A.P.", 2); return true;
    case 911: value = StoredValue(file, "F.A.P.", 1); return true;
    case 912: value = StoredValue(file, "Jack-Mot", 2); return true;
    case 913: value = StoredValue(file, "Jack-Mot", 1); return true;
    case 914: value = StoredValue(file, "FAP-SV", 2); return true;
    case 915: value = StoredValue(file, "FAP-SV", 1); return true;
    case 916: value = StoredValue(file, "M-SVSA", 2); return true;
    case 917: value = StoredValue(file, "M-SVSA", 1); return true;
    case 950: value = map.MapX; return true;
    case 951: value = map.MapY; return true;
    case 960: value = map.LateralG; return true;
    case 961: value = map.LongitudinalG; return true;
    case 962: value = map.VerticalG; return true;
    case 963: value = map.Speed; return true;
    case 964: value = map.Steering; return true;
    default: return false;
  }
}

// A value and its difference from file 1's: "N/A" when either was not computed.
std::string DifferenceCell(double value, double base) {
  return IsNoValue(value) || IsNoValue(base) ? ResultText10(kNoValue) : RealToText10(value - base);
}

// The value cell of a used column; empty when its file is not open or holds no value,
// "N/A" for a value the solution did not compute.
std::string ValueCell(const TableEntry& entry) {
  const auto& st = MainWindowState;
  const int f = entry.File;
  if (f < 1 || f > st.nGeoFiles) return {};
  const bool difference = entry.Difference && f >= 2;
  if (entry.Item < 0 && entry.Clearance < 0) {
    // Only a point: its solved coordinate.
    if (entry.Point > MaxPointNumber || entry.Coordinate < 1 || entry.Coordinate > 3) return {};
    const tGeoPoint& p = Record(f).CurrentPoints[static_cast<std::size_t>(entry.Point)];
    return RealToText10(entry.Coordinate == 1 ? p.X : entry.Coordinate == 2 ? p.Y : p.Z);
  }
  if (entry.Item < 0) {
    const int code = entry.Clearance;
    const int side = code >= 101 ? 1 : 0;
    const int k = code % 100;
    const bool known = (code >= 1 && code <= 4) || (code >= 101 && code <= 104);
    return ResultText10(known ? Record(f).Measured.Clearance[side][static_cast<std::size_t>(k - 1)] : kNoValue);
  }
  if (entry.Item < 900) {
    const std::optional<double> value = LastResult(f, entry.Item);
    if (!value) return {};
    if (!difference) return ResultText10(*value);
    const std::optional<double> base = LastResult(1, entry.Item);
    return base ? DifferenceCell(*value, *base) : std::string();
  }
  if ((entry.Item == 900 || entry.Item == 901) && !ProgramOptions.ToeSpan)
    SayOnce("This table calls for Steer/ToeSpan but the program is using degrees.");
  double value = kNoValue;
  if (!SpecialValue(f, entry.Item, value)) {
    SayOnce("GEOcomputeTable  VectorValue is " + N(entry.Item));
    return ResultText10(kNoValue);
  }
  // The map's values are the same for every file: there is nothing to subtract.
  if (difference && !IsMapCode(entry.Item)) {
    double base = kNoValue;
    SpecialValue(1, entry.Item, base);
    return DifferenceCell(value, base);
  }
  return ResultText10(value);
}

std::string TableTitle() {
  const int n = MainWindowState.Display.TableNumber;
  if (n < 100) return "Table #" + N(n);
  if (n == 100) return TableLayouts.QuickTableTitle;
  if (n <= 109) return TableLayouts.UserTableTitles[n - 100];
  return {};
}

// A field between double quotes, a quote inside it written twice, so that a heading or a
// label holding quotes or commas reads back as one field.
// The cells of a row, the units row (kUnitsRow) read from the table's layout.
constexpr int kUnitsRow = -1;
std::string RowCell(int column, int row) {
  const tTableOfValues& t = TableOfValues;
  if (row != kUnitsRow) return t.Cell(column, row);
  if (column < 1 || column > kTableColumns || !t.Used[static_cast<std::size_t>(column)]) return {};
  return TableColumnUnit(TableLayouts.StandardTable[column]);
}

// The columns a listing that skips blank columns leaves out: those without a value in any
// entry. A column is left out whole, heading and units with it, so that every value of a
// line stays under its own heading.
std::vector<bool> SkippedColumns(const tTableListing& listing) {
  const tTableOfValues& t = TableOfValues;
  std::vector<bool> skipped(static_cast<std::size_t>(std::max(t.ColumnCount, 0)), false);
  // A reader's file has no column without a name: a gap in the layout is no column of it.
  if (!listing.SkipBlankColumns && !listing.ForReader) return skipped;
  for (int c = 1; c < t.ColumnCount; ++c) {
    bool blank = true;
    for (int row = 1; row <= t.Entries() && blank; ++row) blank = t.Cell(c, row).empty();
    skipped[static_cast<std::size_t>(c)] = blank && (listing.SkipBlankColumns || t.Cell(c, 0).empty());
  }
  return skipped;
}

// A field of a row as a reader of delimited text takes it: the heading with its
// unit ("Ride (in)"), a figure bare, a cell without one "NaN", which the common readers
// take as missing. Comma lines quote the texts only; blank-separated lines join the
// words of a text by "_", so that every line holds as many fields as the heading.
std::string ReaderField(int column, int row, const tTableListing& listing) {
  std::string text = TrimBlanks(row == 0 ? TableHeading(column) : RowCell(column, row));
  if (column > 0 && row > 0) {
    double value = 0.0;
    if (text.empty() || text == "N/A") return "NaN";
    if (TextToReal(text, value)) return text;
  }
  if (listing.Comma) return CommaField(text);
  if (text.empty()) text = "-";
  for (char& c : text)
    if (c == ' ' || c == '\t') c = '_';
  return text;
}

std::string ReaderLine(int row, const tTableListing& listing, const std::vector<bool>& skipped) {
  const tTableOfValues& t = TableOfValues;
  std::string line = listing.Comma ? ReaderField(0, row, listing) : PadRight(ReaderField(0, row, listing), kLabelWidth);
  for (int c = 1; c < t.ColumnCount; ++c) {
    if (skipped[static_cast<std::size_t>(c)]) continue;
    const std::string field = ReaderField(c, row, listing);
    line += listing.Comma ? "," + field : "  " + PadRight(field, kCellWidth);
  }
  return listing.Comma ? line : TrimTrailingBlanks(line);
}

std::string TableLine(int row, const tTableListing& listing, const std::vector<bool>& skipped) {
  if (listing.ForReader) return ReaderLine(row, listing, skipped);
  const tTableOfValues& t = TableOfValues;
  const std::string label = PadRight(RowCell(0, row), kLabelWidth);
  std::string line = listing.Comma ? CommaField(label) : (row <= 0 ? "  " : "") + label;
  for (int c = 1; c < t.ColumnCount; ++c) {
    if (skipped[static_cast<std::size_t>(c)]) continue;
    const std::string cell = RowCell(c, row);
    line += listing.Comma ? "," + CommaField(TrimBlanks(cell)) : "  " + PadRight(cell, kCellWidth);
  }
  return line;
}

bool RowsEqual(int a, int b) {
  for (int c = 0; c < TableOfValues.ColumnCount; ++c)
    if (TableOfValues.Cell(c, a) != TableOfValues.Cell(c, b)) return false;
  return true;
}

}  // namespace

const std::string& tTableOfValues::Cell(int column, int row) const {
  static const std::string kEmpty;
  if (row < 0 || row >= kTableRows || column < 0) return kEmpty;
  const auto& cells = Rows[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : kEmpty;
}

void tTableOfValues::SetCell(int column, int row, std::string text) {
  if (row < 0 || row >= kTableRows || column < 0 || column > kTableColumns) return;
  auto& cells = Rows[static_cast<std::size_t>(row)];
  if (static_cast<std::size_t>(column) >= cells.size()) {
    if (text.empty()) return;
    cells.resize(static_cast<std::size_t>(column) + 1);
  }
  cells[static_cast<std::size_t>(column)] = std::move(text);
}

std::string TableColumnUnit(const TableEntry& entry) {
  // A column shows its file's values in that file's units; a column of a file that is
  // not open shows nothing.
  if (!ColumnUsed(entry) || entry.File < 1 || entry.File > MainWindowState.nGeoFiles) return {};
  const std::string length = Record(entry.File).Metric_Units ? "mm" : "in";
  const std::string steer = ProgramOptions.ToeSpan ? length : "deg";
  if (entry.Item < 0) return length;  // a clearance or a point's coordinate
  if (entry.Item < kResultVariableCount) {
    switch (GetResultUnit(entry.Item)) {
      case tResultUnit::Length: return length;
      case tResultUnit::Angle: return "deg";
      case tResultUnit::Steer: return steer;
      default: return {};
    }
  }
  if (entry.Item == 900 || entry.Item == 901) return steer;
  if (entry.Item == 902 || entry.Item == 903 || entry.Item == 950 || entry.Item == 951) return length;
  if (entry.Item >= 960 && entry.Item <= 962) return "g";
  return {};
}

std::string TableHeading(int column) {
  const std::string& name = TableOfValues.Cell(column, 0);
  if (column < 1 || column > kTableColumns || name.empty()) return name;
  const std::string unit = TableColumnUnit(TableLayouts.StandardTable[column]);
  return unit.empty() ? name : name + " (" + unit + ")";
}

std::string TableColumnValue(const TableEntry& entry) { return ColumnUsed(entry) ? ValueCell(entry) : std::string(); }

void GEOcomputeTable() {
  if (MainWindowState.nGeoFiles < 1) return;
  tTableOfValues& t = TableOfValues;
  t.LastEntry = std::min(t.LastEntry + 1, kTableMaxEntries - 1);
  // The rows move down by one; the oldest drops off a full table and row 1 is made new.
  for (int r = t.LastEntry + 1; r >= 2; --r) t.Rows[static_cast<std::size_t>(r)].swap(t.Rows[static_cast<std::size_t>(r - 1)]);
  t.Rows[1].clear();
  const TableLayout& columns = TableLayouts.StandardTable;
  int lastUsed = 1;
  bool anyUsed = false;
  for (int c = 1; c <= kTableColumns; ++c) {
    t.Used[static_cast<std::size_t>(c)] = ColumnUsed(columns[c]);
    if (t.Used[static_cast<std::size_t>(c)]) {
      lastUsed = c;
      anyUsed = true;
    }
  }
  if (!anyUsed) lastUsed = 1;
  t.ColumnCount = lastUsed + 1;
  t.SetCell(0, 0, TableTitle());
  t.SetCell(0, 1, MainWindowState.Compute.PositionName);
  for (int c = 1; c <= lastUsed; ++c) {
    const TableEntry& entry = columns[c];
    t.SetCell(c, 0, t.Used[static_cast<std::size_t>(c)] ? entry.Name : std::string());
    if (t.Used[static_cast<std::size_t>(c)]) t.SetCell(c, 1, ValueCell(entry));
  }
  // Headings beyond the grid's columns would come back with a wider layout.
  auto& headings = t.Rows[0];
  if (headings.size() > static_cast<std::size_t>(t.ColumnCount)) headings.resize(static_cast<std::size_t>(t.ColumnCount));
}

void RefreshTable() {
  for (auto& row : TableOfValues.Rows) row.clear();
  TableOfValues.LastEntry = -1;
  GEOcomputeTable();
}

std::vector<std::string> TableLines(const tTableListing& listing) {
  std::vector<std::string> lines;
  const int entries = TableOfValues.Entries();
  if (entries < 1) return lines;
  const std::vector<bool> skipped = SkippedColumns(listing);
  lines.push_back(TableLine(0, listing, skipped));
  if (!listing.ForReader) lines.push_back(TableLine(kUnitsRow, listing, skipped));
  for (int k = 1; k <= entries; ++k)
    lines.push_back(TableLine(listing.OldestFirst ? entries + 1 - k : k, listing, skipped));
  return lines;
}

int SaveTableText(const std::string& fileName, bool quiet, bool comma) {
  tTableListing listing;
  listing.Comma = comma;
  listing.ForReader = true;
  listing.OldestFirst = quiet || platform::AskYesNo(platform::Lines(
                                     {"Do you want to save in reverse order?", "First point at the top and other points below.",
                                      "Default is most recent (last) first and prior points below."}));
  listing.SkipBlankColumns = quiet || platform::AskYesNo("Do you want to SKIP blank columns?");
  int count = -9;
  if (TableOfValues.Entries() > 0) {
    tCheckedTextFile file(fileName, {"Rewrite", "CloseFile"});
    if (file.Created()) {
      count = 0;
      for (const std::string& line : TableLines(listing)) {
        file.Line(line, "strX");
        ++count;
      }
      file.Close();
    }
  }
  if (!quiet) platform::ShowMessage(platform::Lines({"Saved Table as " + fileName, "with " + N(count) + " lines."}));
  return count;
}

void PrintTable(tMainWindowHooks& hooks) {
  if (TableOfValues.Entries() < 1) {
    platform::ShowMessage("There are no entries in the table.");
    return;
  }
  const bool direct = platform::AskYesNo(platform::Lines(
      {"Do you want to try printing without using the Memo?",
       "This will avoid wrapping lines but some values may be off the page.",
       "You should select a equal-width font (like Courier New) before doing this."}));
  tTableListing listing;
  listing.OldestFirst = platform::AskYesNo(platform::Lines(
      {"Do you want to print in reverse order?", "First point at top of page and other points below.",
       "Default is most recent (last) at top and prior points below."}));
  listing.SkipBlankColumns = platform::AskYesNo("Do you want to SKIP blank columns?");
  // Every page carries the headings and their units; continued columns, the rows' labels.
  const tTextHeadings headings{2, kLabelWidth + 2};
  if (direct) {
    hooks.PrintTextLines(TableLines(listing), headings);
  } else {
    PrintTextDialog(TableLines(listing), headings);
  }
}

void NameTablePosition(int row) {
  std::string name;
  if (!InputNameDialog("Name current position", "Name current position", name)) return;
  if (TableOfValues.Entries() >= row + 1) TableOfValues.SetCell(0, row + 1, name);
}

void EliminateTableDuplicates() {
  tTableOfValues& t = TableOfValues;
  const int entries = t.Entries();
  if (entries < 1) {
    platform::ShowMessage("There are no entries in the table.");
    return;
  }
  if (entries == 1) {
    platform::ShowMessage("There is only one entry in the table, thus there are no duplicates.");
    return;
  }
  int last = entries;  // the row of the oldest entry
  int duplicates = 0;
  for (int lower = entries; lower >= 2; --lower) {
    if (!RowsEqual(lower - 1, lower)) continue;
    // The older row goes; the rows below it move up and the last row is emptied.
    for (int r = lower; r < last; ++r) t.Rows[static_cast<std::size_t>(r)].swap(t.Rows[static_cast<std::size_t>(r + 1)]);
    t.Rows[static_cast<std::size_t>(last)].clear();
    --last;
    ++duplicates;
  }
  if (duplicates == 0) {
    platform::ShowMessage("There are no duplicates.");
    return;
  }
  platform::ShowMessage("Table has " + N(duplicates) + " duplicates.");
  t.LastEntry = last - 1;
}

tZepRealDataArray TableDataArray() {
  tZepRealDataArray array;
  const tTableOfValues& t = TableOfValues;
  if (t.Entries() < 2) return array;
  std::vector<int> columns;
  for (int c = 1; c < t.ColumnCount; ++c)
    if (t.Used[static_cast<std::size_t>(c)]) columns.push_back(c);
  if (columns.empty()) return array;
  array.InitVector(static_cast<std::int32_t>(columns.size()) - 1, 4000, 80, true);
  // Element names must differ: an empty or repeated heading is named after its column.
  std::set<std::string> names;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    std::string name = TrimBlanks(t.Cell(columns[k], 0)).substr(0, 8);
    if (name.empty() || !names.insert(name).second) {
      name = "Col " + N(columns[k]);
      names.insert(name);
    }
    array.NameVariable(static_cast<std::int32_t>(k), name);
  }
  std::vector<double> vector(columns.size());
  for (int row = t.Entries(); row >= 1; --row) {
    for (std::size_t k = 0; k < columns.size(); ++k) {
      const std::string& cell = t.Cell(columns[k], row);
      // A blank cell (a column of a file that is not open), a value the solution did not
      // compute and a text that is no number all hold no value: the graphs leave them out,
      // the means pass them by and the exports write them as missing.
      double value = 0.0;
      const bool number = !TrimBlanks(cell).empty() && TrimBlanks(cell) != "N/A" && TextToReal(cell, value);
      vector[k] = number ? value : kNotComputedCell;
    }
    array.StoreNextVector(vector);
  }
  return array;
}
