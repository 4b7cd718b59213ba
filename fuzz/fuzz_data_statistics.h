#pragma once
// The statistics a data array keeps, held against its stored points: what the data file
// targets check of every run the reader opens. Each extreme of an element lies at a
// stored point and is the value stored there (an element without a counted value has no
// extreme point), and every figure is the one the array keeps when the same points are
// given to it one by one.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/data_array.h"

namespace fuzz_data {

// The same number, bit for bit, or both not a number.
inline bool Same(double a, double b) {
  return (a != a && b != b) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Aborts where the statistics disagree with the points.
inline void CheckStatisticsAgainstPoints(const tRealDataArray& array) {
  if (!array.pMinMaxInfo || !array.bMinMaxInfo) return;
  const tMinMaxInfo& info = *array.pMinMaxInfo;
  const auto elements = static_cast<std::size_t>(array.VectorLength + 1);
  const std::int32_t first = array.FirstPoint, last = array.NumberPoints;
  // The same points given one by one, from point 0 on, with the same missing values.
  tZepRealDataArray given;
  given.InitVector(array.VectorLength, array.PageSize, array.MaximumLink, true);
  given.pMinMaxInfo->pMissingValue = info.pMissingValue;
  std::vector<double> vector(elements);
  if (first >= 0)
    for (std::int32_t p = first; p <= last; ++p) {
      if (!array.GetVector(p, vector)) std::abort();
      given.StoreNextVector(vector);
    }
  const tMinMaxInfo& expected = *given.pMinMaxInfo;
  // A point of the array's own numbering, from the one given.
  const auto point = [&](std::int32_t p) { return p >= 0 ? p + first : p; };
  const auto stored = [&](std::int32_t p, std::size_t k, double value) {
    if (first < 0 || p < first || p > last || !array.GetVector(p, vector)) std::abort();
    if (!Same(vector[k], value)) std::abort();
  };
  for (std::size_t k = 0; k < elements; ++k) {
    if (info.pCountValidValues[k] != expected.pCountValidValues[k]) std::abort();
    if (info.pMinimumPoint[k] != point(expected.pMinimumPoint[k])) std::abort();
    if (info.pMaximumPoint[k] != point(expected.pMaximumPoint[k])) std::abort();
    if (info.pIncreasingPoint[k] != point(expected.pIncreasingPoint[k])) std::abort();
    if (!Same(info.pSumValidValues[k], expected.pSumValidValues[k])) std::abort();
    if (!Same(info.pSumSqValidValues[k], expected.pSumSqValidValues[k])) std::abort();
    if (info.pCountValidValues[k] == 0) {
      if (info.pMinimumPoint[k] >= 0 || info.pMaximumPoint[k] >= 0) std::abort();
      continue;
    }
    stored(info.pMinimumPoint[k], k, info.pMinimumValue[k]);
    stored(info.pMaximumPoint[k], k, info.pMaximumValue[k]);
  }
  if (first >= 0 && (info.IncreasingValues != expected.IncreasingValues ||
                     info.DecreasingValues != expected.DecreasingValues ||
                     info.IncreasingPoint != point(expected.IncreasingPoint)))
    std::abort();
  given.Done2();
}

}  // namespace fuzz_data
