// Files of any content met by the vicinity check: whatever the point section holds, the
// reader stops at its end or its first unreadable line, gathers only points 1 to 9 and
// 101 to 109, never counts a point twice per record, and lists only what it gathered.

#include <cmath>
#include <cstdlib>

#include "fuzz/fuzz_reader_support.h"
#include "mainwindow/tools/vicinity_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = WriteFuzzInput(data, size, "input.gem");
  tVicinityStatistics statistics;
  statistics.ReadFile(input);
  int listed = 0, lines = 0;
  for (int number = 1; number <= kVicinityEntries; ++number) {
    const tVicinityEntry& entry = statistics.Entry(number);
    if (entry.Number != number || entry.Count < 0) std::abort();
    if (number == 10 && entry.Count != 0) std::abort();
    // Only finite values are gathered, and each lies within its extremes.
    for (std::size_t k = 0; entry.Count > 0 && k < 3; ++k)
      if (!std::isfinite(entry.Min[k]) || !std::isfinite(entry.Max[k]) || entry.Min[k] > entry.Max[k]) std::abort();
    if (entry.Count >= 2) ++listed;
  }
  for (const std::string& line : statistics.Listing()) {
    if (line.size() > kVicinityFileLine) std::abort();
    ++lines;
  }
  if (lines != listed * 11) std::abort();
  return 0;
}
