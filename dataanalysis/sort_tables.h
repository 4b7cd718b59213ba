#pragma once
// The sorted tables of a computed file: its positions ordered by one or two result
// variables (optionally only those where a third lies in a band), chosen variables of
// them as a table of at most 10 columns and 100 rows, and the sorted display array built
// from them, first sort variable in element 0 and second in element 1, for the carpet
// and contour plots or a data file. The source is a shallow copy of the file's results:
// nothing here writes to it. A refusal is said and changes nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "core/data_array.h"

// The display array holds at most this many elements after the two sort variables' moves.
inline constexpr std::int32_t SortedArrayLastElement = 79;
inline constexpr std::int32_t SortTableColumns = 10;
inline constexpr std::int32_t SortTableRows = 100;

// The last element named `name` cut to 8 characters; -1 when none is.
std::int32_t FindSortVariable(const tZepRealDataArray& array, const std::string& name);

class tSortTables {
public:
  tZepRealDataArray Source;  // the file's results, shared

  std::int32_t FirstSortVar = -1, SecondSortVar = -1, DiscrimVar = -1;
  bool TwoSortVariables = false, Increasing = true, Discriminate = false;
  double DiscrimMin = -0.001, DiscrimMax = 0.001;

  // The passing points in sorted order, and each point's key, from the last sort.
  std::vector<std::int32_t> SortIndex;
  std::vector<double> SortKey;
  bool Sorted = false;
  std::string ValidText;

  // The table's columns (elements and names) and its cells, column by row.
  std::vector<std::int32_t> TableColumns;
  std::vector<std::string> ColumnNames;
  std::vector<std::vector<std::string>> Cells;
  std::int32_t TableRows = 0;

  tZepRealDataArray SortedArray;
  bool SortedBuilt = false;

  tSortTables() = default;
  ~tSortTables();
  tSortTables(const tSortTables&) = delete;
  tSortTables& operator=(const tSortTables&) = delete;

  // The choices back to their start; the display array counts as not built.
  void Reset();
  std::int32_t FindVariable(const std::string& name) const { return FindSortVariable(Source, name); }

  // Orders the passing points; false (said) without a first sort variable.
  bool SortPoints();
  // The standard ride-and-roll sort: "Ride" first, "Roll" second, then a sort.
  bool StandardSort();
  // The table's columns from the selected names (at most 10 that name a variable) and its
  // cells; false (said) when there is nothing to show.
  bool CollectTableColumns(const std::vector<std::string>& selected);
  // The display array from the last sort; false (said) when it cannot be built.
  bool BuildSortedArray();
  // Writes the display array as a data file; the report lines go to memo.
  void SaveSortedArray(const std::string& fileName, std::vector<std::string>& memo) const;

  // The key's order: larger keys first, equal keys (to a 40-bit mantissa) by point.
  static double RoundedKey(double key);

private:
  void ReleaseSortedArray();
};
