/*
 * Turns a table into lines of text in a chosen number format. TableFormatCode and
 * TableFormatBlanks read the format settings from text, CellsOf wraps a table as its size and a
 * cell function, and FormatTable reads cells only through that wrapper.
 */
#include "tables/table_format.h"

#include <algorithm>
#include <cstdint>

#include "core/formatting.h"
#include "core/text_routines.h"

namespace {

// Equals the length of the format's item: code 4, "XX.XXX", is 6 wide with 3 decimals.
int Width(int code) { return code + 2; }
int Decimals(int code) { return code == 1 ? 1 : code == 2 ? 2 : 3; }

}  // namespace

const std::vector<std::string>& TableFormatItems() {
  static const std::vector<std::string> items{"X.X",     "X.XX",     "X.XXX",     "XX.XXX",
                                              "XXX.XXX", "XXXX.XXX", "XXXXX.XXX", "XXXXXX.XXX"};
  return items;
}

int TableFormatCode(const std::string& text) {
  const auto& items = TableFormatItems();
  // The widest first: "X.XX" also begins "X.X".
  for (int code = static_cast<int>(items.size()); code >= 1; --code)
    if (text.starts_with(items[static_cast<std::size_t>(code - 1)])) return code;
  return 0;
}

int TableFormatBlanks(const std::string& text) {
  std::int32_t value = 0;
  if (!TextToInteger(text, value) || value < 0 || value > 9) return -1;
  return value;
}

// The cell function holds a reference to the table, so the table must outlive the result.
tTableCells CellsOf(const tTableOfValues& table) {
  return {table.LastEntry, table.ColumnCount,
          [&table](int column, int row) -> const std::string& { return table.Cell(column, row); }};
}

std::vector<std::string> FormatTable(const tTableCells& table, const tTableFormat& format) {
  std::vector<std::string> lines;
  const int n = table.LastEntry;
  // A LastEntry of -1 still gives row 0; anything lower gives no lines.
  if (n + 1 < 0) return lines;
  // Negative Blanks count as 0, since the cast would turn them into a huge length.
  const std::string separator(static_cast<std::size_t>(std::max(0, format.Blanks)), ' ');
  const int width = Width(format.Code), decimals = Decimals(format.Code);
  lines.reserve(static_cast<std::size_t>(n + 2));
  for (int i = 0; i <= n + 1; ++i) {
    // Row 0 stays first: with LastEntry 3, Swap gives rows 0, 4, 3, 2, 1.
    const int row = format.Swap && i >= 1 ? n + 2 - i : i;
    std::string line = std::string(row == 0 ? "  " : "") + PadToWidth(table.Cell(0, row), 20);
    for (int column = 1; column < table.ColumnCount; ++column) {
      const std::string& cell = table.Cell(column, row);
      double value = 0.0;
      if (TextToReal(cell, value)) {
        line += separator + FixedPointText(value, width, decimals);
      } else if (!(format.Skip && cell.empty())) {
        // With Skip, an empty cell adds not even the separator, so later cells move left.
        line += separator + PadToWidth(cell, width);
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}
