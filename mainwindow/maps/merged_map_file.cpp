/*
 * Joins a map and its results into one data array and saves it. MergeMapAndResults checks the
 * size, names the elements and copies point by point; WriteMergedMapFile runs it on a temporary
 * array and writes that to disk.
 */
#include "mainwindow/maps/merged_map_file.h"

#include <algorithm>
#include <vector>

#include "core/data_array.h"
#include "platform/messages.h"

namespace {

constexpr std::int32_t kMergedPageSize = 12000, kMergedLastPage = 180;

}  // namespace

bool MergeMapAndResults(tZepRealDataArray& map, tZepRealDataArray& results, tZepRealDataArray& merged) {
  const std::int32_t m = map.GetVectorLength(), r = results.GetVectorLength();
  // m and r are last indexes, so the merged last index is m + r + 1. With 22 channels (m = 21) and
  // 79 results (r = 78) it is 100, which makes 101 elements and just fits; one more channel is
  // refused.
  const std::int32_t last = m + r + 1;
  if (last + 1 > kMaximumMergedElements) {
    platform::ShowMessage(platform::Lines(
        {"RazOvuva  SaveMergedMapFile: the map's " + std::to_string(m + 1) + " channels and the " +
             std::to_string(r + 1) + " results",
         "are more than the " + std::to_string(kMaximumMergedElements) + " values a data file holds for a point.",
         "No merged file was saved."}));
    return false;
  }
  // Emptied only after the size check, so a refusal leaves the caller's array as it was.
  merged.Done2();
  merged.InitVector(last, kMergedPageSize, kMergedLastPage, true);
  for (std::int32_t i = 0; i <= m; ++i) merged.NameVariable(i, map.GetVariableName(i));
  for (std::int32_t j = 0; j <= r; ++j) merged.NameVariable(m + 1 + j, results.GetVariableName(j));
  std::vector<double> vector(static_cast<std::size_t>(last + 1), tRealDataArray::MissingValue);
  const std::span<double> all(vector);
  for (std::int32_t i = 0; i <= map.GetNumberPoints(); ++i) {
    std::fill(vector.begin(), vector.end(), tRealDataArray::MissingValue);
    // Both spans view the same buffer: the map fills elements 0 to m, the results m + 1 to last,
    // matching the names given above.
    map.GetVector(i, all.first(static_cast<std::size_t>(m + 1)));
    // A point the run did not reach has no result: it is not the previous point's.
    results.GetVector(i, all.subspan(static_cast<std::size_t>(m + 1)));
    merged.StoreNextVector(vector);
  }
  return true;
}

bool WriteMergedMapFile(tZepRealDataArray& map, tZepRealDataArray& results, const std::string& fileName) {
  tZepRealDataArray merged;
  if (!MergeMapAndResults(map, results, merged)) return false;
  std::vector<std::string> memo;
  merged.SaveVemofile(fileName, memo);
  merged.Done2();
  return true;
}
