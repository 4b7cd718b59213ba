/*
 * Holds the program's result-table layouts, the built-in ones they can be filled from, and the
 * conversion of a layout to and from one line of text. The Initialize functions empty a table
 * before setting its columns, while DecodeGeoTable writes over single columns of the table the
 * code names and leaves the others as they were. The encoder and decoder share the "|#" marker and
 * the field order, so a change to one needs the same change in the other.
 */
#include "geometry/table_layouts.h"

#include <algorithm>
#include <vector>

#include "core/text_routines.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tTableLayouts TableLayouts;

namespace {

// Only the registration done by the initializer matters, not the value. It stands below
// TableLayouts, which is therefore constructed before the reset can be registered.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { TableLayouts.Reset(); });

// A built-in column. Columns take file 1 unless they say otherwise.
struct tLayoutColumn {
  int column;
  const char* name;
  // A column shows either a result variable through item, a point through point and coordinate, or
  // a clearance; the ones not used stay at -1.
  int item = -1;
  int file = 1;
  bool difference = false;
  int point = -1;
  int coordinate = -1;
  int clearance = -1;
};

struct tLayout {
  int number;
  bool positionColumns;  // columns 1 to 3 show ride, roll and steer
  std::vector<tLayoutColumn> columns;
};

// The order matters: InitializeFilesTable uses its xKind of 0, 1 or 2 as the index into this list.
const std::vector<tLayoutColumn> kPositionColumns{{1, "Ride", 0}, {2, "Roll", 1}, {3, "Steer", 2}};

// The built-in table layouts.
const std::vector<tLayout>& Layouts() {
  // The values follow the member order of tLayoutColumn. {6, "d File 2", 4, 2, true} is column 6
  // showing variable 4 of file 2 as a difference; {6, "Hub Y L", -1, 1, false, 110, 2} is column 6
  // showing coordinate 2 of point 110 from file 1. Keep names within kTableNameLength: SetColumn
  // copies them uncut, and a saved file with a longer one would be refused on reading.
  static const std::vector<tLayout> layouts{
      {1, false, {{1, "Ride", 0}, {2, "Roll", 1}, {3, "Steer", 2}, {4, "Camber R", 3}, {5, "Steer R", 5},
                  {6, "NetSteer", 7}, {7, "Ackerman", 8}, {8, "Scrub R", 9}, {9, "NetScrub", 11},
                  {10, "IC lng R", 12}, {11, "RC Height", 14}, {12, "RC Width", 15}, {13, "RC moment", 16},
                  {14, "Spring R", 17}, {15, "Motion R", 19}, {16, "Clear1 R", 42}}},
      {2, true, {{5, "Camber L", 4}, {6, "d File 2", 4, 2, true}, {8, "Camber R", 3}, {9, "d File 2", 3, 2, true},
                 {11, "Steer L", 6}, {12, "d File 2", 6, 2, true}, {14, "Steer R", 5},
                 {15, "d File 2", 5, 2, true}}},
      {3, true, {{5, "Spring L", 18}, {6, "File 2", 18, 2}, {8, "Spring R", 17}, {9, "File 2", 17, 2},
                 {11, "Motion L", 20}, {12, "File 2", 20, 2}, {14, "Motion R", 19}, {15, "File 2", 19, 2}}},
      {4, true, {{5, "Shock L", 35}, {6, "File 2", 35, 2}, {8, "Shock R", 34}, {9, "File 2", 34, 2},
                 {11, "Motion L", 37}, {12, "File 2", 37, 2}, {14, "Motion R", 36}, {15, "File 2", 36, 2}}},
      {5, true, {{5, "Steer L", 6}, {6, "File 2", 6, 2}, {8, "Steer R", 5}, {9, "File 2", 5, 2},
                 {11, "NetSteer", 7}, {12, "File 2", 7, 2}, {14, "Ackermann", 8}, {15, "File 2", 8, 2}}},
      {6, true, {{5, "IClng L", 13}, {6, "Hub Y L", -1, 1, false, 110, 2}, {8, "R.C. lat", 15},
                 {9, "R.C. high", 14}, {10, "MomentArm", 16}, {12, "IClng R", 12},
                 {13, "Hub Y R", -1, 1, false, 10, 2}}},
      {7, true, {{5, "Hub X L", -1, 1, false, 110, 1}, {6, "Hub Y L", -1, 1, false, 110, 2},
                 {7, "Hub Z L", -1, 1, false, 110, 3}, {9, "Hub X R", -1, 1, false, 10, 1},
                 {10, "Hub Y R", -1, 1, false, 10, 2}, {11, "Hub Z R", -1, 1, false, 10, 3}}},
      {8, true, {{5, "Clear1 L", 43}, {6, "Clear2 L", -1, 1, false, -1, -1, 102},
                 {7, "Clear3 L", -1, 1, false, -1, -1, 103}, {8, "Clear4 L", -1, 1, false, -1, -1, 104},
                 {10, "Clear1 R", 42}, {11, "Clear2 R", -1, 1, false, -1, -1, 2},
                 {12, "Clear3 R", -1, 1, false, -1, -1, 3}, {13, "Clear4 R", -1, 1, false, -1, -1, 4}}},
      {9, true, {{4, "Camber L", 4}, {5, "Caster L", 53}, {6, "Steer L", 6}, {7, "Spring L", 18},
                 {8, "Shock L", 35}, {10, "NetSteer", 7}, {11, "RC Height", 14}, {12, "RC Width", 15},
                 {14, "Camber R", 3}, {15, "Caster R", 52}, {16, "Steer R", 5}, {17, "Spring R", 17},
                 {18, "Shock R", 34}}},
      {10, true, {{4, "Clear L", 43}, {5, "IC lng L", 13}, {6, "IC hgt L", 69}, {8, "Clear R", 42},
                  {9, "IC lng R", 12}, {10, "IC hgt R", 68}}},
      {20, false, {{1, "Ride", 0}, {2, "Steer R1", 5, 1}, {3, "Steer R2", 5, 2}, {4, "Steer R3", 5, 3},
                   {5, "Steer R4", 5, 4}, {6, "Steer R5", 5, 5}}},
  };
  return layouts;
}

// Sets every field of the entry, so nothing of an earlier column at that place remains.
void SetColumn(TableLayout& table, const tLayoutColumn& column) {
  TableEntry& entry = table[column.column];
  entry.Name = column.name;
  entry.Item = column.item;
  entry.File = column.file;
  entry.Difference = column.difference;
  entry.Point = column.point;
  entry.Coordinate = column.coordinate;
  entry.Clearance = column.clearance;
}

bool ParseInteger(const std::string& text, int& value) {
  std::int32_t number = 0;
  if (!TextToInteger(text, number)) return false;
  value = number;
  return true;
}

// Gives null for a number that names no table; DecodeEntry accepts that and stores nothing.
TableLayout* TableOfNumber(int number) {
  if (number == 0) return &TableLayouts.StandardTable;
  if (number >= 1 && number <= 9) return &TableLayouts.UserTables[number];
  if (number == kQuickTableNumber) return &TableLayouts.QuickTable;
  return nullptr;
}

// One piece between "|#" markers: column\name\item,point,coordinate,file,difference.
void DecodeEntry(const std::string& piece, TableLayout* table) {
  const auto firstSlash = piece.find('\\');
  if (firstSlash == std::string::npos || firstSlash == 0) return;
  int column = -1;
  // A number that cannot be read becomes -1, which the range test further down turns away.
  if (!ParseInteger(piece.substr(0, firstSlash), column)) column = -1;
  const auto secondSlash = piece.find('\\', firstSlash + 1);
  // Longer names are cut to kTableNameLength here, whereas the table-file reader refuses them.
  const std::string name =
      piece.substr(firstSlash + 1, secondSlash == std::string::npos ? std::string::npos : secondSlash - firstSlash - 1)
          .substr(0, kTableNameLength);
  // Values are taken only when a "," follows the first of them.
  std::vector<int> values(5, -9);
  if (secondSlash != std::string::npos) {
    const std::string rest = piece.substr(secondSlash + 1);
    if (rest.find(',') != std::string::npos) {
      std::size_t start = 0;
      // Stops after five values, so a sixth one, the clearance of a table file, is not read and
      // the entry's Clearance stays as it was. "5,-1,-1,2,1" gives variable 5, no point, no
      // coordinate, file 2 and the difference flag set.
      for (std::size_t field = 0; field < values.size() && start <= rest.size(); ++field) {
        const auto comma = rest.find(',', start);
        const std::string text = rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!ParseInteger(text, values[field])) values[field] = -9;
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    }
  }
  if (!table || column <= 0 || column > kTableColumns) return;
  TableEntry& entry = (*table)[column];
  entry.Name = name;
  entry.Item = values[0];
  entry.Point = values[1];
  entry.Coordinate = values[2];
  entry.File = values[3];
  entry.Difference = values[4] == 1;
}

}  // namespace

void InitializeTable(int layout, TableLayout& table) {
  // The reset comes before the search, so a number without a built-in layout leaves an empty
  // table; callers pass 0 for just that.
  table = TableLayout{};
  for (const auto& candidate : Layouts()) {
    if (candidate.number != layout) continue;
    // The position columns go in first; a layout that listed column 1, 2 or 3 itself would replace
    // them.
    if (candidate.positionColumns)
      for (const auto& column : kPositionColumns) SetColumn(table, column);
    for (const auto& column : candidate.columns) SetColumn(table, column);
  }
}

void InitializeFilesTable(int fileCount, int xKind, int item, TableLayout& table) {
  InitializeTable(0, table);
  // Any other kind leaves column 1 unused, while the file columns still start at 2.
  if (xKind >= 0 && xKind <= 2) {
    tLayoutColumn xColumn = kPositionColumns[static_cast<std::size_t>(xKind)];
    xColumn.column = 1;
    SetColumn(table, xColumn);
  }
  // Eight files fill columns 2 to 6 only, for files 1 to 5.
  for (int k = 1; k <= std::min(fileCount, 5); ++k) {
    TableEntry& entry = table[k + 1];
    entry.Name = "File " + std::to_string(k);
    entry.File = k;
    // An item below 1 falls back to variable 5, which the built-in layouts head as right-hand
    // steer.
    entry.Item = item < 1 ? 5 : item;
  }
}

// Titles are not cleared here; ReadGeoTable does that itself.
void InitializeUserTables() {
  for (auto& table : TableLayouts.UserTables) InitializeTable(0, table);
}

void InitializeQuickTable() { InitializeTable(0, TableLayouts.QuickTable); }

void EncodeGeoTable(int number, const std::string& title, const TableLayout& table, std::string& text) {
  text = std::to_string(number) + ":" + title;
  for (int n = 1; n <= kTableColumns; ++n) {
    const TableEntry& entry = table[n];
    // The empty name alone marks a column as unused, so an entry without a name is not stored
    // whatever its other fields hold.
    if (entry.Name.empty()) continue;
    text += "|#" + std::to_string(n) + "\\" + entry.Name + "\\" + std::to_string(entry.Item) + "," +
            std::to_string(entry.Point) + "," + std::to_string(entry.Coordinate) + "," +
            std::to_string(entry.File) + "," + (entry.Difference ? "1" : "0");
  }
}

void DecodeGeoTable(const std::string& codeString) {
  const auto colon = codeString.find(':');
  if (colon == std::string::npos || colon == 0) {
    platform::ShowMessage(platform::Lines({"O_GeoTyp  DecodeGeoTable problem with CodeString ID", codeString}),
                          platform::MessageKind::Error);
    return;
  }
  int number = -1;
  // With -1 no title and no table match, so the pieces are walked through without storing
  // anything.
  if (!ParseInteger(codeString.substr(0, colon), number)) number = -1;
  const std::string rest = codeString.substr(colon + 1);
  if (rest.size() <= 1) return;
  // A code without any column marker changes nothing, not even the title: "3:Camber" leaves user
  // table 3 as it is.
  const auto firstMarker = rest.find("|#");
  if (firstMarker == std::string::npos) return;

  const std::string title = rest.substr(0, firstMarker);
  if (number >= 1 && number <= 9) TableLayouts.UserTableTitles[number] = title;
  if (number == kQuickTableNumber) TableLayouts.QuickTableTitle = title;

  TableLayout* table = TableOfNumber(number);
  std::size_t start = firstMarker + 2;
  // Start may equal the size when the code ends in a marker; the piece is then empty and
  // DecodeEntry passes over it.
  while (start <= rest.size()) {
    const auto next = rest.find("|#", start);
    DecodeEntry(rest.substr(start, next == std::string::npos ? std::string::npos : next - start), table);
    if (next == std::string::npos) break;
    start = next + 2;
  }
}
