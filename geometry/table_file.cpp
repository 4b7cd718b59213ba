/*
 * Reads and writes files of table layouts, moving them between text lines and the shared
 * TableLayouts. Reading parses the whole body into a tTableFileContents first and touches
 * TableLayouts only when every line has passed. Saving goes the other way: the tables are gathered
 * into such contents, turned into lines and written. The kind set by Init decides the extension,
 * the header and which tables take part, so it must be set before a read or a save.
 */
#include "geometry/table_file.h"

#include <array>
#include <set>

#include "core/checked_text_reader.h"
#include "core/file_header.h"
#include "core/file_names.h"
#include "core/file_path.h"
#include "core/io_result_handler.h"
#include "core/save_file_steps.h"
#include "core/text_file_io.h"
#include "core/text_routines.h"
#include "geometry/geometry_record.h"
#include "geometry/geo_point.h"
#include "platform/messages.h"

namespace {

constexpr int kTableFileVersion = 1;
// Ten table lines of at most a hundred columns each come to some 50 KB; a megabyte or
// ten thousand lines leaves room for any notes, and a file beyond either is damaged or
// not a table file.
constexpr tReadBound kTableFileBound{1 << 20, 10000, "table file"};
constexpr const char* kNotesLine = "Notes:";

std::string N(long long value) { return std::to_string(value); }

const char* Kind(bool userTables) { return userTables ? "TBL_FILE" : "TBQ_FILE"; }

// Leaves value alone when the text is empty or not an integer, so a caller's starting value
// survives a failure.
bool Integer(const std::string& text, int& value) {
  std::int32_t number = 0;
  if (text.empty() || !TextToInteger(text, number)) return false;
  value = number;
  return true;
}

// Yields at least one piece, even for empty text, which is why callers may take front() unchecked.
// Neighbouring separators give an empty piece: "a,,b" splits into "a", "" and "b".
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const auto next = text.find(separator, start);
    pieces.push_back(text.substr(start, next == std::string::npos ? std::string::npos : next - start));
    if (next == std::string::npos) return pieces;
    start = next + separator.size();
  }
}

bool ValidClearance(int code) { return code == -1 || (code >= 1 && code <= 4) || (code >= 101 && code <= 104); }

// One column "column\name\item,point,coordinate,file,difference[,clearance]"; an empty
// result when it is good, else what is wrong with it.
std::string ParseColumn(const std::string& piece, TableLayout& table, std::set<int>& seen) {
  // Exactly three parts are wanted, so a name that itself holds a backslash makes a fourth and is
  // refused.
  const std::vector<std::string> parts = Split(piece, "\\");
  if (parts.size() != 3) return "a column needs its number, name and values between \\ marks";
  int column = 0;
  if (!Integer(parts[0], column) || column < 1 || column > kTableColumns)
    return "column number \"" + parts[0] + "\" is not 1 to " + N(kTableColumns);
  // The set is shared by the columns of one table line; insert reports false when the number is
  // already there.
  if (!seen.insert(column).second) return "column " + N(column) + " is given twice";
  if (parts[1].empty() || parts[1].size() > static_cast<std::size_t>(kTableNameLength))
    return "column " + N(column) + " needs a name of 1 to " + N(kTableNameLength) + " characters";
  const std::vector<std::string> fields = Split(parts[2], ",");
  if (fields.size() != 5 && fields.size() != 6) return "column " + N(column) + " needs five or six values";
  // With five or six fields the first five starting values are always overwritten. Only the last
  // one matters: it leaves the clearance at -1 when the sixth field is absent.
  std::array<int, 6> v{-1, -1, -1, 1, 0, -1};
  for (std::size_t k = 0; k < fields.size(); ++k)
    if (!Integer(fields[k], v[k])) return "column " + N(column) + ": \"" + fields[k] + "\" is not a whole number";
  const auto [item, point, coordinate, file, difference, clearance] = v;
  if (!KnownTableVariable(item)) return "column " + N(column) + " names the unknown variable " + N(item);
  if (point < -1 || point > MaxPointNumber) return "column " + N(column) + " names the unknown point " + N(point);
  // Zero needs its own test because it lies inside the range -1 to 3, where -1 means no
  // coordinate.
  if (coordinate < -1 || coordinate > 3 || coordinate == 0)
    return "column " + N(column) + ": coordinate " + N(coordinate) + " is not 1, 2 or 3";
  if (file < 1 || file > 5) return "column " + N(column) + ": file " + N(file) + " is not 1 to 5";
  if (difference != 0 && difference != 1) return "column " + N(column) + ": the difference flag is not 0 or 1";
  if (!ValidClearance(clearance)) return "column " + N(column) + " names the unknown clearance " + N(clearance);
  // The entry is filled only after every check has passed, so a refused column leaves its place in
  // the table unchanged.
  TableEntry& entry = table[column];
  entry.Name = parts[1];
  entry.Item = item;
  entry.Point = point;
  entry.Coordinate = coordinate;
  entry.File = file;
  entry.Difference = difference == 1;
  entry.Clearance = clearance;
  return {};
}

// One table line "number:title|#column|#column..."; an empty result when it is good.
std::string ParseTable(const std::string& line, bool userTables, tTableFileContents::tTable& table) {
  // The first colon ends the number, so a title may hold further colons.
  // "3:Camber|#1\Ride\0,-1,-1,1,0,-1" gives number 3, the title "Camber" and one column piece.
  const auto colon = line.find(':');
  if (colon == std::string::npos) return "a table line begins with its number and \":\"";
  // A user-table file takes numbers 0 to 9 and a quick-table file only kQuickTableNumber, so a
  // table of the other kind is refused here even if the header was let through.
  if (!Integer(line.substr(0, colon), table.Number) ||
      (userTables ? table.Number < 0 || table.Number > 9 : table.Number != kQuickTableNumber))
    return "\"" + line.substr(0, colon) + "\" is not a table number of this file";
  const std::vector<std::string> pieces = Split(line.substr(colon + 1), "|#");
  table.Title = pieces.front();
  std::set<int> seen;
  for (std::size_t k = 1; k < pieces.size(); ++k)
    if (std::string problem = ParseColumn(pieces[k], table.Columns, seen); !problem.empty()) return problem;
  return {};
}

bool IsBlank(const std::string& line) { return TrimBlanks(line).empty(); }

}  // namespace

// The columns' gatekeeper when a file is read: a variable number missing here makes ParseColumn
// refuse the column, and with it the whole file. A new special value must be added to the set
// before files can name it.
bool KnownTableVariable(int item) {
  static const std::set<int> kSpecial{900, 901, 902, 903, 910, 911, 912, 913, 914, 915,
                                      916, 917, 950, 951, 960, 961, 962, 963, 964};
  return item == -1 || (item >= 0 && item <= kResultsVectorLast) || kSpecial.count(item) > 0;
}

std::optional<tTableFileContents> ParseTableLines(const std::vector<std::string>& lines, bool userTables,
                                                  std::string& problem) {
  // The header is line 1 of the file.
  auto fail = [&](std::size_t index, const std::string& what) {
    problem = "line " + N(static_cast<long long>(index) + 2) + ": " + what;
    return std::nullopt;
  };
  tTableFileContents contents;
  std::set<int> numbers;
  std::size_t k = 0;
  // Tables end at the first line that is exactly "Notes:"; nothing after it is parsed, so notes
  // may look like table lines. Blank lines between tables are skipped but still counted for the
  // line number.
  for (; k < lines.size() && lines[k] != kNotesLine; ++k) {
    if (IsBlank(lines[k])) continue;
    tTableFileContents::tTable table;
    if (std::string what = ParseTable(lines[k], userTables, table); !what.empty()) return fail(k, what);
    if (!numbers.insert(table.Number).second) return fail(k, "table " + N(table.Number) + " is given twice");
    contents.Tables.push_back(std::move(table));
  }
  // The extra 1 steps over the "Notes:" line itself. Without such a line k has reached the end and
  // the notes stay empty.
  if (k < lines.size()) contents.Notes.assign(lines.begin() + static_cast<std::ptrdiff_t>(k) + 1, lines.end());
  return contents;
}

std::vector<std::string> TableFileLines(const tTableFileContents& contents, bool userTables) {
  std::vector<std::string> lines{FileHeaderLine(Kind(userTables), kTableFileVersion, contents.Description)};
  for (const auto& table : contents.Tables) {
    std::string line;
    EncodeGeoTable(table.Number, table.Title, table.Columns, line);
    // The clearance follows the five values of each column.
    std::string withClearance;
    // EncodeGeoTable writes five values and no clearance, so its line is cut at the column markers
    // and put together again with the sixth value on each piece.
    const std::vector<std::string> pieces = Split(line, "|#");
    withClearance = pieces.front();
    for (std::size_t k = 1; k < pieces.size(); ++k) {
      int column = 0;
      // The digits before the backslash say which column the piece came from: "1\Ride\0,-1,-1,1,0"
      // looks up column 1 and, with no clearance there, gains ",-1".
      Integer(pieces[k].substr(0, pieces[k].find('\\')), column);
      withClearance += "|#" + pieces[k] + "," + N(table.Columns[column].Clearance);
    }
    lines.push_back(withClearance);
  }
  lines.push_back(kNotesLine);
  lines.insert(lines.end(), contents.Notes.begin(), contents.Notes.end());
  return lines;
}

// Sets the kind and forgets the file's name, text and flags. The layouts in TableLayouts are not
// touched.
void tGeoTable::Init(bool userTables) {
  userTables_ = userTables;
  fileName_.clear();
  description_.clear();
  notes_.clear();
  modified_ = false;
  untitled_ = false;
}

void tGeoTable::DefaultGeoTable() {
  fileName_ = std::string("Untitled") + Extension();
  untitled_ = true;
  description_.clear();
  notes_.clear();
}

// The order keeps a failed read harmless: header, body and parsing each return false before the
// first change to TableLayouts or to the members.
bool tGeoTable::ReadGeoTable(const std::string& fileName) {
  if (!CheckNamesAFile(fileName)) return false;
  const std::string name = WithDefaultExtension(fileName, Extension());
  std::string description;
  bool oldFormat = false;
  std::int32_t version = 0;
  std::vector<std::string> lines;
  {
    // The header passes the check every reader makes, with its questions; a refused header
    // or a file that does not read leaves everything as it was.
    tCheckedTextReader file(name, kTableFileBound, "Reset");
    if (!file.Header("Description", Kind(userTables_), kTableFileVersion, oldFormat, version, description)) return false;
    const bool read = file.RemainingLines("ReadLn", lines);
    // Close stands first in the test so that it also runs after a failed read.
    if (!file.Close("CloseFile") || !read) return false;
  }
  std::string problem;
  std::optional<tTableFileContents> contents = ParseTableLines(lines, userTables_, problem);
  if (!contents) {
    platform::ShowMessage(platform::Lines({"The table file " + name + " is not read:", problem}),
                          platform::MessageKind::Error);
    return false;
  }
  // Said once the file is read: a file refused for its body has nothing old to keep.
  if (oldFormat)
    platform::ShowMessage(platform::Lines({"O_Table  The file \"" + name + "\" is an Old Format File",
                                           "These should not exist for GeoTable files."}));
  contents->Description = std::move(description);
  // A file replaces every table of its kind: those it does not list are empty.
  if (userTables_) {
    // No built-in layout has number 0, so this simply empties the table.
    InitializeTable(0, TableLayouts.StandardTable);
    InitializeUserTables();
    for (std::string& title : TableLayouts.UserTableTitles) title.clear();
  } else {
    InitializeQuickTable();
    TableLayouts.QuickTableTitle.clear();
  }
  for (const auto& table : contents->Tables) {
    // The standard table has no title in TableLayouts, so one given on its line is dropped.
    if (table.Number == 0) TableLayouts.StandardTable = table.Columns;
    if (table.Number >= 1 && table.Number <= 9) {
      TableLayouts.UserTables[table.Number] = table.Columns;
      TableLayouts.UserTableTitles[table.Number] = table.Title;
    }
    if (table.Number == kQuickTableNumber) {
      TableLayouts.QuickTable = table.Columns;
      TableLayouts.QuickTableTitle = table.Title;
    }
  }
  fileName_ = name;
  description_ = contents->Description;
  notes_ = contents->Notes;
  modified_ = untitled_ = false;
  return true;
}

bool tGeoTable::SaveGeoTable(const std::string& newName, bool asNew) {
  std::string name = newName.empty() ? fileName_ : newName;
  name = WithDefaultExtension(name, Extension());
  const std::string untitled = std::string("UNTITLED") + (userTables_ ? ".TBL" : ".TBQ");
  if (!ConfirmSaveName(name, "The Table filename ", "Save As", "the Table file", untitled, asNew)) return false;
  tTableFileContents contents;
  contents.Description = description_;
  contents.Notes = notes_;
  if (userTables_) {
    // All ten tables are written, unused ones too; an empty table 4 without a title becomes the
    // line "4:", which reads back as a table without columns.
    contents.Tables.push_back({0, "", TableLayouts.StandardTable});
    for (int n = 1; n <= 9; ++n)
      contents.Tables.push_back({n, TableLayouts.UserTableTitles[n], TableLayouts.UserTables[n]});
  } else {
    contents.Tables.push_back({kQuickTableNumber, TableLayouts.QuickTableTitle, TableLayouts.QuickTable});
  }
  tCheckedTextFile file(name);
  if (!file.Created()) return false;
  for (const std::string& line : TableFileLines(contents, userTables_)) file.Line(line, "Writeln");
  if (!file.Close()) return false;
  // Name and flags change only after Close has succeeded, so after a failed save the set still
  // counts as modified if it was before.
  fileName_ = name;
  modified_ = untitled_ = false;
  return true;
}

std::string tGeoTable::SaveQuestion() const { return "Do you want to SAVE the GeoTable file " + FileNamePart(fileName_); }

void tGeoTable::Done() { Init(userTables_); }
