// Statistics of the data array, kept per element as points arrive so that the
// extremes and the average are there without a pass over the data.
//
// A value counts when it differs from the element's missing value. An element
// whose first counted value comes after the first point starts its statistics
// there, so its extremes never show the missing value as data.

#include "core/data_array.h"

// Keeps extremes, sums, counts and the latest failure to rise for each element in the shared
// pMinMaxInfo. Points taken whole go through StartStatistics and then AccumulateStatistics; a pass
// over one element goes through UpdateMinMaxInfo or UpdateMinMaxInfoRun and has to begin at
// FirstPoint, where ResetMinMaxInfo clears the old figures. UpdateExtremes moves only the
// extremes. A count of 0 means that no value has counted yet, and the next one sets the figures as
// StartElement does. Element 0 has further flags, so it takes extra steps.
void tRealDataArray::ResetMinMaxInfo(std::int32_t element) {
  if (!bMinMaxInfo || !pMinMaxInfo || !ElementInRange(element)) return;
  tMinMaxInfo& info = *pMinMaxInfo;
  const auto k = static_cast<std::size_t>(element);
  info.pMinimumValue[k] = -99.0;
  info.pMaximumValue[k] = -99.0;
  info.pMinimumPoint[k] = -99;
  info.pMaximumPoint[k] = -99;
  info.pMissingValue[k] = MissingValue;
  info.pSumValidValues[k] = 0.0;
  info.pSumSqValidValues[k] = 0.0;
  info.pCountValidValues[k] = 0;
  info.pPreviousValue[k] = -99.0;
  info.pIncreasingPoint[k] = -1;
  if (element == 0) {
    info.IncreasingValues = true;
    info.DecreasingValues = true;
    info.IncreasingPoint = -1;
  }
}

// Checks neither pMinMaxInfo nor element, so both must be valid on entry.
void tRealDataArray::StartElement(std::int32_t element, std::int32_t point, double value) {
  tMinMaxInfo& info = *pMinMaxInfo;
  const auto k = static_cast<std::size_t>(element);
  info.pMinimumValue[k] = value;
  info.pMaximumValue[k] = value;
  info.pMinimumPoint[k] = point;
  info.pMaximumPoint[k] = point;
  info.pSumValidValues[k] = value;
  info.pSumSqValidValues[k] = value * value;
  info.pCountValidValues[k] = 1;
  info.pPreviousValue[k] = value;
  // Element 0 keeps where any of its values, counted or not, last failed to rise.
  info.pIncreasingPoint[k] = element == 0 ? info.IncreasingPoint : -1;
}

void tRealDataArray::AccumulateElement(std::int32_t element, std::int32_t point, double value) {
  tMinMaxInfo& info = *pMinMaxInfo;
  const auto k = static_cast<std::size_t>(element);
  if (info.pCountValidValues[k] == 0) {
    StartElement(element, point, value);
    return;
  }
  // An equal value keeps the earlier point. The negated test lets a NaN become the minimum, while
  // it fails the test for the maximum; the two loops below use the same forms, so all three give
  // the same figures.
  if (!(value >= info.pMinimumValue[k])) {
    info.pMinimumValue[k] = value;
    info.pMinimumPoint[k] = point;
  }
  if (value > info.pMaximumValue[k]) {
    info.pMaximumValue[k] = value;
    info.pMaximumPoint[k] = point;
  }
  info.pSumValidValues[k] += value;
  info.pSumSqValidValues[k] += value * value;
  info.pCountValidValues[k] += 1;
  // The values 1, 5, 5, 2, 9 at points 0 to 4 leave 3 here: the equal value fails at point 2, then
  // the fall at 3 replaces it. The sum is 22 and the count 5.
  if (!(value > info.pPreviousValue[k])) info.pIncreasingPoint[k] = point;
  info.pPreviousValue[k] = value;
}

namespace {

// Element 0's flags follow every value, counted or not.
void JudgeElementZero(tMinMaxInfo& info, std::int32_t point, double value) {
  if (!(value > info.Previous_Value)) {
    info.IncreasingValues = false;
    info.IncreasingPoint = point;
    info.pIncreasingPoint[0] = point;
  }
  // An equal value clears both flags, since each stands for a strict order.
  if (value >= info.Previous_Value) info.DecreasingValues = false;
  info.Previous_Value = value;
}

}  // namespace

void tRealDataArray::StartStatistics(std::int32_t point, const double* values) {
  tMinMaxInfo& info = *pMinMaxInfo;
  info.IncreasingValues = true;
  info.DecreasingValues = true;
  info.IncreasingPoint = -1;
  // Elements that hold their mark at this point are left alone, so their counts must already be 0
  // from ResetMinMaxInfo.
  for (std::int32_t k = 0; k <= VectorLength; ++k)
    if (values[k] != info.pMissingValue[static_cast<std::size_t>(k)]) StartElement(k, point, values[k]);
  // Set from element 0 even if it holds its mark, because the next point is judged against it.
  info.Previous_Value = values[0];
}

// The per-append path: one tight loop over the elements.
void tRealDataArray::AccumulateStatistics(std::int32_t point, const double* values) {
  tMinMaxInfo& info = *pMinMaxInfo;
  const double* missing = info.pMissingValue.data();
  double* minimum = info.pMinimumValue.data();
  double* maximum = info.pMaximumValue.data();
  std::int32_t* minimumPoint = info.pMinimumPoint.data();
  std::int32_t* maximumPoint = info.pMaximumPoint.data();
  double* sum = info.pSumValidValues.data();
  double* sumSq = info.pSumSqValidValues.data();
  std::int32_t* count = info.pCountValidValues.data();
  double* previous = info.pPreviousValue.data();
  std::int32_t* increasingPoint = info.pIncreasingPoint.data();
  for (std::int32_t k = 0; k <= VectorLength; ++k) {
    const double v = values[k];
    if (v == missing[k]) continue;
    if (count[k] == 0) {
      StartElement(k, point, v);
      continue;
    }
    if (!(v >= minimum[k])) {
      minimum[k] = v;
      minimumPoint[k] = point;
    }
    if (v > maximum[k]) {
      maximum[k] = v;
      maximumPoint[k] = point;
    }
    sum[k] += v;
    sumSq[k] += v * v;
    count[k] += 1;
    if (!(v > previous[k])) increasingPoint[k] = point;
    previous[k] = v;
  }
  // Comes after the loop, as StartElement may have just written pIncreasingPoint[0]. Marks are
  // judged too: with a mark of -99, the values 3, -99, 5 at points 0 to 2 leave IncreasingValues
  // false and 1 as the failing point.
  JudgeElementZero(info, point, values[0]);
}

void tRealDataArray::UpdateMinMaxInfo(std::int32_t element, std::int32_t point, double value) {
  if (!bMinMaxInfo || !pMinMaxInfo || !ElementInRange(element)) return;
  tMinMaxInfo& info = *pMinMaxInfo;
  // Judged before the reset below, which overwrites the element's mark with MissingValue.
  const bool valid = value != info.pMissingValue[static_cast<std::size_t>(element)];
  if (point == FirstPoint) {
    // A pass over the element starts here: whatever it held before no longer counts.
    ResetMinMaxInfo(element);
    if (element == 0) info.Previous_Value = value;
    if (valid) StartElement(element, point, value);
    return;
  }
  if (!valid) return;
  AccumulateElement(element, point, value);
  if (element == 0) JudgeElementZero(info, point, value);
}

void tRealDataArray::UpdateMinMaxInfoRun(std::int32_t element, std::int32_t point, std::span<const double> values) {
  if (!bMinMaxInfo || !pMinMaxInfo || !ElementInRange(element) || values.empty()) return;
  std::size_t i = 0;
  // The pass's first point starts it afresh; element 0 also keeps the flags of the points.
  if (point == FirstPoint) UpdateMinMaxInfo(element, point, values[i++]);
  // Element 0 goes value by value because its flags live outside the figures held below.
  if (element == 0) {
    for (; i < values.size(); ++i) UpdateMinMaxInfo(element, point + static_cast<std::int32_t>(i), values[i]);
    return;
  }
  // The same steps as AccumulateElement, on the element's figures held at hand.
  tMinMaxInfo& info = *pMinMaxInfo;
  // Loaded only now, since the first point's call may have changed the mark and the figures.
  const auto k = static_cast<std::size_t>(element);
  const double missing = info.pMissingValue[k];
  double minimum = info.pMinimumValue[k], maximum = info.pMaximumValue[k];
  std::int32_t minimumPoint = info.pMinimumPoint[k], maximumPoint = info.pMaximumPoint[k];
  double sum = info.pSumValidValues[k], sumSq = info.pSumSqValidValues[k], previous = info.pPreviousValue[k];
  std::int32_t count = info.pCountValidValues[k], increasingPoint = info.pIncreasingPoint[k];
  for (; i < values.size(); ++i) {
    const double v = values[i];
    const std::int32_t p = point + static_cast<std::int32_t>(i);
    if (v == missing) continue;
    if (count == 0) {
      minimum = maximum = v;
      minimumPoint = maximumPoint = p;
      sum = v;
      sumSq = v * v;
      count = 1;
      previous = v;
      // StartElement would copy IncreasingPoint for element 0, but that element has already
      // returned, so -1 is right for the rest.
      increasingPoint = -1;
      continue;
    }
    if (!(v >= minimum)) {
      minimum = v;
      minimumPoint = p;
    }
    if (v > maximum) {
      maximum = v;
      maximumPoint = p;
    }
    sum += v;
    sumSq += v * v;
    count += 1;
    if (!(v > previous)) increasingPoint = p;
    previous = v;
  }
  // The struct is out of date during the loop and is brought up to date once here. Because the
  // figures are loaded and stored again, a pass may come in several runs, such as points 0-9 and
  // then 10-19.
  info.pMinimumValue[k] = minimum;
  info.pMaximumValue[k] = maximum;
  info.pMinimumPoint[k] = minimumPoint;
  info.pMaximumPoint[k] = maximumPoint;
  info.pSumValidValues[k] = sum;
  info.pSumSqValidValues[k] = sumSq;
  info.pCountValidValues[k] = count;
  info.pPreviousValue[k] = previous;
  info.pIncreasingPoint[k] = increasingPoint;
}

// Sums, counts and failing points stay as they were. The bounds first and last are not checked, so
// they have to lie within the vector.
void tRealDataArray::UpdateExtremes(std::int32_t point, const double* values, std::int32_t first,
                                    std::int32_t last) {
  if (!bMinMaxInfo || !pMinMaxInfo) return;
  tMinMaxInfo& info = *pMinMaxInfo;
  for (std::int32_t element = first; element <= last; ++element) {
    const auto k = static_cast<std::size_t>(element);
    const double v = values[element];
    if (v == info.pMissingValue[k]) continue;
    // Rewriting from point 0 on rebuilds the extremes.
    if (point == 0 || info.pMinimumPoint[k] < 0) {
      info.pMinimumValue[k] = info.pMaximumValue[k] = v;
      info.pMinimumPoint[k] = info.pMaximumPoint[k] = point;
      continue;
    }
    // After a restart the range only widens: 4 at point 0, then 7 at point 1 and 2 at point 2,
    // leave 2 to 7.
    if (v < info.pMinimumValue[k]) {
      info.pMinimumValue[k] = v;
      info.pMinimumPoint[k] = point;
    }
    if (v > info.pMaximumValue[k]) {
      info.pMaximumValue[k] = v;
      info.pMaximumPoint[k] = point;
    }
  }
}
