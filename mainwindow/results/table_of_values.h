#pragma once
// The table of values: a running log of results under the views. Every computation adds
// one entry on top (row 1, the newest) read from the open files' results by the current
// table layout (TableLayouts.StandardTable); older entries move down and, once 1,000 are
// held, the oldest drops off. Row 0 holds the headings, column 0 the labels. The table
// can be listed as text or comma-separated lines, saved, printed and reduced to its
// distinct entries. The window shows the cells; the model keeps them.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "geometry/table_layouts.h"
#include "mainwindow/state/main_window_hooks.h"

inline constexpr int kTableRows = 1001;  // the headings and at most 1,000 entries
inline constexpr int kTableMaxEntries = kTableRows - 1;

// The current map point's values, which the map replay stores for the table (0 until then).
struct tTableMapValues {
  double MapX = 0.0, MapY = 0.0;
  double LateralG = 0.0, LongitudinalG = 0.0, VerticalG = 0.0, Speed = 0.0, Steering = 0.0;
};

struct tTableOfValues {
  // Cells by row, then column; a row holds no more columns than were ever written.
  std::vector<std::vector<std::string>> Rows = std::vector<std::vector<std::string>>(kTableRows);
  std::int32_t ColumnCount = 1;   // columns the grid shows: labels and 1 to the last used
  std::int32_t LastEntry = -1;    // number of entries minus one
  std::array<bool, kTableColumns + 1> Used{};  // the column shows a value (set at each fill)
  tTableMapValues Map;

  // What a fill found wrong with the table's definition, said once each: a row is filled
  // after every computation, and an animation would otherwise say it at every step.
  std::set<std::string> Said;

  void Reset() { *this = tTableOfValues{}; }
  const std::string& Cell(int column, int row) const;
  void SetCell(int column, int row, std::string text);
  int Entries() const { return LastEntry + 1; }
};

extern tTableOfValues TableOfValues;

// What a used column shows at the newest computed position, as the table writes it;
// empty for an unused column, a file that is not open or a variable not yet stored.
std::string TableColumnValue(const TableEntry& entry);

// The unit of a used column's values ("in", "mm", "deg"), empty for a ratio, a count or
// a value the table does not know the unit of.
std::string TableColumnUnit(const TableEntry& entry);
// The heading of grid column `column` (1 on) with its unit: "Camber R (deg)"; column 0
// is the table's title.
std::string TableHeading(int column);

// Adds one entry built from the current results; nothing when no file is open.
void GEOcomputeTable();
// Empties every cell and adds the first entry again (when a file is open).
void RefreshTable();

// How a listing of the table is written: the headings, the units of each column under
// them, then the entries. Comma-separated lines quote every field and write a quote
// inside one twice; text lines pad the label to 20 characters and the cells to 10.
struct tTableListing {
  bool Comma = false;         // comma-separated quoted fields, else padded text
  bool OldestFirst = false;   // the entries oldest first (reverse order)
  bool SkipBlankColumns = false;  // a column with no value in any entry is left out whole
  // For a reader of delimited text (the saved files): one heading line with each unit in
  // its heading ("Ride (in)"), no units line, a field a column on every line, figures
  // bare and "NaN" where a cell holds none; a gap of the layout (no heading, no value) is
  // no column.
  bool ForReader = false;
};
// The lines of the table: the headings, the units (not for a reader), then the entries
// (none for an empty table).
std::vector<std::string> TableLines(const tTableListing& listing);

// Writes the table to a file. Unless quiet, asks for the order and the blank columns
// and ends with the count of lines written (-9 when nothing was). Returns that count.
int SaveTableText(const std::string& fileName, bool quiet, bool comma);
// Prints the table: asked through the memo's print form, or straight to the printer
// through the window (hooks.PrintTextLines). An empty table is said, and nothing asked.
void PrintTable(tMainWindowHooks& hooks);
// Asks for a name and writes it as the label of entry row + 1.
void NameTablePosition(int row);
// Removes every entry equal to the entry above it, labels included.
void EliminateTableDuplicates();

// The table as a data array: one element per used column named by its heading, one
// point per entry, oldest first; a blank cell, or one that does not read as a number,
// holds the no-value mark (-99), as a value not computed does.
// Empty (no elements) with fewer than two entries.
tZepRealDataArray TableDataArray();
