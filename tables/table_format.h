#pragma once
// The main window's table of values as fixed-width text: every cell that reads as a
// number in one chosen format, the rows newest or oldest first, the columns joined by a
// chosen number of blanks. It only reads the table.

#include <functional>
#include <string>
#include <vector>

#include "mainwindow/results/table_of_values.h"

struct tTableFormat {
  int Code = 5;    // 1 to 8: "X.X" to "XXXXXX.XXX"
  int Blanks = 1;  // 0 to 9 blanks between columns
  bool Swap = false;
  bool Skip = false;  // empty cells leave no gap
};

// The format box's items, code 1 first.
const std::vector<std::string>& TableFormatItems();
// The code whose item the text begins with, the widest first; 0 when none does.
int TableFormatCode(const std::string& text);
// The count of blanks an edit text asks for; -1 when it is not a whole number 0 to 9.
int TableFormatBlanks(const std::string& text);

// A grid of texts as the table shows it: row 0 the headings, column 0 the labels.
struct tTableCells {
  int LastEntry = -1;   // entries minus one
  int ColumnCount = 1;  // the label column and the value columns
  std::function<const std::string&(int column, int row)> Cell;
};
tTableCells CellsOf(const tTableOfValues& table);

// Line 0 holds the headings; one line per entry follows.
std::vector<std::string> FormatTable(const tTableCells& table, const tTableFormat& format);
