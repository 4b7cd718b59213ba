// Table files of any content: the reader either refuses the file, leaving the layouts
// as they were, or accepts only what its writer writes back to the same layouts.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <fstream>

#include "fuzz/fuzz_reader_support.h"
#include "geometry/table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A quick-table header is read as a quick-table file, anything else as a user-table file.
  const bool userTables = std::string(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 9)) != "VEMO_TBQ_";
  const std::string input = WriteFuzzInput(data, size, userTables ? "input.tbl" : "input.tbq");
  TableLayouts.Reset();
  InitializeTable(1, TableLayouts.UserTables[1]);
  const tTableLayouts before = TableLayouts;
  tGeoTable file;
  file.Init(userTables);
  if (!file.ReadGeoTable(input)) {
    if (!(TableLayouts.UserTables[1] == before.UserTables[1]) || !(TableLayouts.StandardTable == before.StandardTable))
      std::abort();
    return 0;
  }
  const tTableLayouts read = TableLayouts;
  const std::string output = FuzzWorkFile(userTables ? "output.tbl" : "output.tbq");
  if (!file.SaveGeoTable(output, false)) std::abort();
  // Read back over the layouts the first read began with: a file holds only its kind's tables.
  TableLayouts = before;
  tGeoTable again;
  again.Init(userTables);
  if (!again.ReadGeoTable(output)) std::abort();
  if (!(TableLayouts.StandardTable == read.StandardTable) || !(TableLayouts.QuickTable == read.QuickTable)) std::abort();
  for (int n = 1; n <= 9; ++n)
    if (!(TableLayouts.UserTables[n] == read.UserTables[n]) || TableLayouts.UserTableTitles[n] != read.UserTableTitles[n])
      std::abort();
  return 0;
}
