#pragma once
// One result-table layout under design: a working copy of its columns, the column being
// edited, and the lists its source is chosen from (result variables and the special values
// the table computes, the points used by geometry file 1, X, Y or Z, the open files). The
// design grid shows the copy: column 0 the row headings, then one column per table column
// with its number, name, variable, point, file, difference and its value at the newest
// computed position. Nothing reaches the table layouts until the owner copies it back.

#include <string>
#include <vector>

#include "geometry/table_layouts.h"

inline constexpr int kDesignGridRows = 8;
inline constexpr int kDesignValueRow = 7;

struct tTableColumnEditor {
  TableLayout Working;
  int CurrentColumn = 1;
  int ColumnCount = 1;  // columns in the grid; grows while a layout is edited
  int AxisChoice = 1;   // the coordinate chosen last, which a newly chosen point takes
  bool Ready = false;   // the change handlers act only while set
  bool Changed = false; // the copy was edited since it was loaded
  int OpenFiles = 0;
  // The older design form: result variables only, and a point keeps its coordinate
  // (none for a new point) until X, Y or Z is chosen.
  bool ResultVariablesOnly = false;

  // Puts a layout in the copy; the grid keeps at least the columns it had.
  void Load(const TableLayout& table, bool keepCurrentColumn);
  // Raises the column count to the last used column (and to the current column when kept).
  void Grow(bool keepCurrentColumn);

  // "-1 None", each result variable, then (unless ResultVariablesOnly) the special values.
  std::vector<std::string> VariableItems() const;
  // The list position of a variable code; -1 when it is not in the list.
  int VariableItemOf(int code) const;
  std::string VariableText(int code) const;
  // "-1 None", then each point geometry file 1 uses: "13 Right Lower A-arm ...".
  static std::vector<std::string> PointItems();
  // The last list position whose number is the point; -1 when there is none.
  static int FindPointItem(const std::vector<std::string>& items, int point);
  // "File #1 name" to "File #5 name".
  static std::vector<std::string> FileItems();

  std::string Cell(int column, int row) const;

  // The change handlers of the controls; each changes the current column and is ignored
  // while not Ready or without a current column.
  void ChooseVariable(int position);
  void ChoosePoint(const std::string& itemText);
  void ChooseAxis(int item);  // 0 X, 1 Y, 2 Z
  void ChooseFile(int item);  // 0 to 4
  void SetDifference(bool difference);
  void SetName(const std::string& name);
  // The column number typed; false (and no change) when it is not 1 to 100.
  bool TypeColumn(const std::string& text);
  void StepColumn(int step);
  void ChooseColumn(int column);
  // Asks, then empties the last column and drops it from the grid.
  void DeleteLastColumn();

  // The printout's lines after its first: the column count and each column's source.
  std::vector<std::string> PrintLines() const;

  TableEntry* Current();
  const TableEntry* Current() const;
};
