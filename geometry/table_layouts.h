#pragma once
// Result-table layouts: which result variable or point coordinate of which file each
// column shows, the built-in layouts, and the one-line code that stores a layout.

#include <string>

#include "core/one_based.h"

// One column of a result table; a column with an empty name is unused.
struct TableEntry {
  int Item = -1;        // result-variable number, -1 none
  int Clearance = -1;   // extra clearance point 2 to 4 (right) or 102 to 104 (left), -1 none
  int File = 1;         // loaded file 1 to 5 whose values the column shows
  bool Difference = false;
  int Point = -1;       // point whose coordinate the column shows, -1 none
  int Coordinate = -1;  // 1 X, 2 Y, 3 Z, -1 none
  std::string Name;     // heading, at most 10 characters
  friend bool operator==(const TableEntry&, const TableEntry&) = default;
};

inline constexpr int kTableColumns = 100;
inline constexpr int kTableNameLength = 10;
inline constexpr int kQuickTableNumber = 99;
using TableLayout = OneBased<TableEntry, kTableColumns>;

// The result-table layouts of the program: the standard table (number 0), the nine
// user tables with their titles, and the quick table (number 99) with its title.
// Owner: the main window; the functions below fill them, and SetDefaultOptionsByType
// gives the standard and user tables their defaults. Every column is unused at start.
struct tTableLayouts {
  TableLayout StandardTable;
  OneBased<TableLayout, 9> UserTables;
  OneBased<std::string, 9> UserTableTitles;
  TableLayout QuickTable;
  std::string QuickTableTitle;

  void Reset() { *this = tTableLayouts{}; }
};

extern tTableLayouts TableLayouts;

// Resets every column, then sets the columns of the built-in layout (0 to 10 and 20;
// other numbers leave the reset table).
void InitializeTable(int layout, TableLayout& table);
// One variable over several files: column 1 the x variable (kind 0 ride, 1 roll, 2
// steer), columns 2 to count + 1 files 1 to count (at most 5).
void InitializeFilesTable(int fileCount, int xKind, int item, TableLayout& table);
void InitializeUserTables();
void InitializeQuickTable();

// "3:Camber|#1\Ride\0,-1,-1,1,0": number, title, then each used column.
void EncodeGeoTable(int number, const std::string& title, const TableLayout& table, std::string& text);
// Stores the columns of a code string into the table it names (0, 1 to 9, 99).
void DecodeGeoTable(const std::string& codeString);
