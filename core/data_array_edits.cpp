// Edits of one element over all points of the data array: rescaling, clipping and
// smoothing. Each point is read, changed in that element and written back whole.

#include <algorithm>
#include <array>

#include "core/data_array.h"
#include "core/trace.h"

namespace {

// Each edit makes one upward pass from FirstPoint to NumberPoints with a buffer for a whole point,
// and a negative FirstPoint runs no pass. Rescaling and clipping hand each resulting value to
// UpdateMinMaxInfo, which starts the element's statistics afresh at FirstPoint, so the order of
// points matters. Smoothing resets the statistics itself before its pass.
constexpr std::int32_t kMaximumSmoothing = 10;

using tPointBuffer = std::array<double, 101>;

}  // namespace

// The factors compose: with 2 and 3 kept, a multiplier of 10 and an adder of 1 give 20 and 31, so
// a first-stored 5, now 13, becomes 131 either way.
void tRealDataArray::RescaleVariable(std::int32_t element, double multiplier, double adder) {
  Trace("OOP_DATA tRealDataArray.RescaleVariable");
  if (!ElementInRange(element) || !pRescaleMult || !pRescaleAdd) return;
  const auto k = static_cast<std::size_t>(element);
  // The factors map the data as first stored to the current data.
  (*pRescaleMult)[k] *= multiplier;
  (*pRescaleAdd)[k] = multiplier * (*pRescaleAdd)[k] + adder;
  // Read before the loop because UpdateMinMaxInfo puts the element's mark back to MissingValue at
  // the first point.
  const double missing = bMinMaxInfo && pMinMaxInfo ? pMinMaxInfo->pMissingValue[k] : MissingValue;
  tPointBuffer values{};
  for (std::int32_t p = FirstPoint; FirstPoint >= 0 && p <= NumberPoints; ++p) {
    GetVector(p, values);
    if (values[k] != missing) values[k] = adder + multiplier * values[k];
    UpdateMinMaxInfo(element, p, values[k]);
    StoreVector(p, values);
  }
}

void tRealDataArray::ClipVariable(std::int32_t element, std::int32_t mode, double value) {
  Trace("OOP_DATA tRealDataArray.ClipVariable");
  if (!ElementInRange(element)) return;
  const auto k = static_cast<std::size_t>(element);
  // Starting from the limit gives leading replaced values something to take. In mode 3 with value
  // 0, the values -1, 5, 0, 7 become 0, 5, 5, 7.
  double lastKept = value;
  tPointBuffer values{};
  for (std::int32_t p = FirstPoint; FirstPoint >= 0 && p <= NumberPoints; ++p) {
    GetVector(p, values);
    const double v = values[k];
    bool replace = false;
    double replacement = value;
    switch (mode) {
      case 1: replace = v < value; break;
      case 2: replace = v > value; break;
      case 3: replace = v <= value; replacement = lastKept; break;
      case 4: replace = v >= value; replacement = lastKept; break;
      default: break;
    }
    if (replace) values[k] = replacement;
    UpdateMinMaxInfo(element, p, values[k]);
    // Only this element is written: rewriting the whole point would rebuild every
    // element's extremes from it.
    if (replace) StoreVectorValue(p, element, values[k]);
    else lastKept = v;
  }
}

void tRealDataArray::SmoothVariable(std::int32_t element, std::int32_t n) {
  Trace("OOP_DATA tRealDataArray.SmoothVariable");
  if (!ElementInRange(element)) return;
  const auto k = static_cast<std::size_t>(element);
  const std::int32_t width = std::clamp(n, 1, kMaximumSmoothing);
  ResetMinMaxInfo(element);
  std::array<double, kMaximumSmoothing> window{};
  std::int32_t filled = 0, next = 0;
  tPointBuffer values{};
  for (std::int32_t p = std::max(FirstPoint, 0); FirstPoint >= 0 && p <= NumberPoints; ++p) {
    GetVector(p, values);
    // The window takes the value as read, so smoothed results never feed back. With width 3, the
    // values 3, 6, 9, 12 become 3, 4.5, 6, 9.
    window[static_cast<std::size_t>(next)] = values[k];
    next = (next + 1) % width;
    filled = std::min(filled + 1, width);
    double sum = 0.0;
    for (std::int32_t i = 0; i < filled; ++i) sum += window[static_cast<std::size_t>(i)];
    values[k] = sum / filled;
    StoreVector(p, values);
  }
}

void tRealDataArray::TraceComputeElement() { Trace("OOP_DATA tRealDataArray.ComputeElement"); }
