// The result tables as text: the sweep display of a 2,001-position sweep with all ten
// tables, and a 2,001-row table of values in fixed columns. The target is 50 ms each.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/data_array.h"
#include "tables/sweep_display.h"
#include "tables/table_format.h"

namespace {

// Both benchmarks build their input before the timed loop, so the loop measures only the making of
// text. One fills a results store and reports it through the shared SweepDisplayState; the other
// lays out a grid of ready-made strings.
constexpr int kPositions = 2001;

void SweepDisplayOfAllTenTables(benchmark::State& state) {
  tZepRealDataArray results;
  results.InitVector(79, 8000, 20, false);
  std::vector<double> v(80, 0.0);
  for (int i = 0; i < kPositions; ++i) {
    // Runs evenly from -5.0 at i = 0 through 0.0 at i = 1000 to 5.0 at i = 2000; slots 1 and 2
    // stay zero.
    v[0] = -5.0 + 0.005 * i;
    for (std::size_t k = 3; k < v.size(); ++k) v[k] = static_cast<double>(k) + v[0];
    results.StoreNextVector(v);
  }
  SweepDisplayState.Reset();
  SweepDisplayState.Tables.fill(true);
  tSweepDisplay display("bench.gem", false, &results);
  display.ScanSweepResults();
  SweepDisplayState.SortOperation = 0;
  std::size_t lines = 0;
  for (auto _ : state) {
    const auto memo = display.ProduceReport();
    lines = memo.size();
    benchmark::DoNotOptimize(memo.data());
  }
  state.counters["lines"] = static_cast<double>(lines);
  // The state is global and the library may call this function several times, so the settings must
  // not outlast it.
  SweepDisplayState.Reset();
}
BENCHMARK(SweepDisplayOfAllTenTables)->Unit(benchmark::kMillisecond);

void FormattingATableOf2001Rows(benchmark::State& state) {
  constexpr int kColumns = 12;
  // Row 0 holds the headings and column 0 the row labels, hence one extra each way.
  std::vector<std::vector<std::string>> cells(kPositions + 1, std::vector<std::string>(kColumns + 1));
  for (int column = 1; column <= kColumns; ++column) cells[0][static_cast<std::size_t>(column)] = "Col " + std::to_string(column);
  for (int row = 1; row <= kPositions; ++row) {
    cells[static_cast<std::size_t>(row)][0] = "Ride " + std::to_string(row);
    for (int column = 1; column <= kColumns; ++column)
      cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::to_string(row * 0.01 + column);
  }
  // The callback takes column before row, the reverse of the grid's indexing. Its explicit
  // reference return type avoids copying a string per cell inside the timed loop.
  const tTableCells table{kPositions - 1, kColumns + 1, [&cells](int column, int row) -> const std::string& {
                            return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                          }};
  for (auto _ : state) {
    const auto lines = FormatTable(table, tTableFormat{});
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(FormattingATableOf2001Rows)->Unit(benchmark::kMillisecond);

}  // namespace
