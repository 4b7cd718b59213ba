/*
 * Picks rounded steps by walking tables ordered from the largest range to the smallest and taking
 * the first row that fits. GetDataScaleY widens its range, leaves the choice to GetDataScale and
 * then checks whether the labels fit; RoundGridStep and RoundScaleStep work alone. A range that
 * fits no row, NaN included, keeps the value set before the search. Nothing is stored between
 * calls.
 */
#include "core/scale_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/drawing_unit.h"

namespace {

// Rows of (range at least, step): a 1-2-5 series of about a fifth of the range.
struct tScaleStep {
  double rangeAtLeast;
  double delta;
};
// The rows must stay in descending order, since the first match wins: a range of 7 passes 10 and
// stops at 5, giving step 1.
constexpr std::array<tScaleStep, 35> kDataSteps{{
    {10'000'000, 2'000'000}, {5'000'000, 1'000'000}, {2'000'000, 500'000}, {1'000'000, 200'000},
    {500'000, 100'000},      {200'000, 50'000},      {100'000, 20'000},    {50'000, 10'000},
    {20'000, 5'000},         {10'000, 2'000},        {5'000, 1'000},       {2'000, 500},
    {1'000, 200},            {500, 100},             {200, 50},            {100, 20},
    {50, 10},                {20, 5},                {10, 2},              {5, 1},
    {2, 0.5},                {1, 0.2},               {0.5, 0.1},           {0.2, 0.05},
    {0.1, 0.02},             {0.05, 0.01},           {0.02, 0.005},        {0.01, 0.002},
    {0.005, 0.001},          {0.002, 0.0005},        {0.001, 0.0002},      {0.0005, 0.0001},
    {0.0002, 0.00005},       {0.0001, 0.00002},      {0.00005, 0.00001},
}};

// Rows of (range above, step, decimals) for graph axes: about three to six labels.
struct tAxisStep {
  double rangeAbove;
  double step;
  int decimals;
};
constexpr std::array<tAxisStep, 28> kAxisSteps{{
    {60'000'000, 20'000'000, 0}, {26'000'000, 10'000'000, 0}, {11'000'000, 5'000'000, 0},
    {6'000'000, 2'000'000, 0},   {2'600'000, 1'000'000, 0},   {1'100'000, 500'000, 0},
    {600'000, 200'000, 0},       {260'000, 100'000, 0},       {110'000, 50'000, 0},
    {60'000, 20'000, 0},         {26'000, 10'000, 0},         {11'000, 5'000, 0},
    {6'000, 2'000, 0},           {2'600, 1'000, 0},
    // From here the lower bound belongs to the row: 1,100 to 2,600 is 500.
    {1'100, 500, 0},             {600, 200, 0},               {260, 100, 0},
    {110, 50, 0},                {60, 20, 0},                 {26, 10, 0},
    {11, 5, 0},                  {6, 2, 0},                   {2.6, 1, 1},
    {1.1, 0.5, 1},               {0.6, 0.2, 2},               {0.26, 0.1, 2},
    {0.11, 0.05, 2},             {0.06, 0.02, 3},
}};
// Index, from zero, of the 1,100 row. A row added or removed above it must move this number too.
constexpr std::size_t kFirstInclusiveAxisRow = 14;

}  // namespace

// Clamping comes before rounding so that the result fits an int; an infinite quotient becomes an
// end of the range.
int GridIndex(double value) { return RoundPixel(std::clamp(value, -1e9, 1e9)); }

void GetDataScale(bool includeZero, double& minScale, double min, double max, double& maxScale,
                  double& delta) {
  if (includeZero) {
    if (min > 0) min = 0;
    if (max < 0) max = 0;
  }
  const double range = max - min;
  delta = 1;
  for (const auto& step : kDataSteps) {
    if (range >= step.rangeAtLeast) {
      delta = step.delta;
      break;
    }
  }
  // Truncation goes toward zero, and the extra step then puts both ends outside the data: 2.3 to
  // 8.4 has step 1 and gives 1 to 9.
  minScale = (std::trunc(min / delta) - 1) * delta;
  maxScale = (std::trunc(max / delta) + 1) * delta;
}

double GetDataScaleY(bool includeZero, int numPanels, double min, double max, int deltaHeight, int numPixels,
                     double& minScale, double& maxScale) {
  // An empty or reversed range gets a margin as if it were 0.1 long.
  const double d = max > min ? max - min : 0.1;
  double delta = 1;
  GetDataScale(includeZero, minScale, min - 0.1 * d, max + 0.1 * d, maxScale, delta);
  if (numPixels >= 1) {
    // Share of a panel's height that its labels fill. For 0 to 10 the step is 2, so 5 labels of 12
    // pixels in 4 panels on 400 pixels give 0.6, and the step becomes 4.
    const double density =
        static_cast<double>(RoundPixel((max - min) / delta)) * numPanels * deltaHeight / numPixels;
    if (density >= 0.45) {
      delta *= 2;
      minScale = (RoundPixel(min / delta) - 1) * delta;
      maxScale = RoundPixel(max / delta + 1) * delta;
    }
  }
  return delta;
}

double RoundGridStep(double min, double max) {
  const double span = max - min;
  // The bounds are exclusive: a span of exactly 50 gets 5, not 10.
  if (span > 100) return 20;
  if (span > 50) return 10;
  if (span > 10) return 5;
  if (span > 5) return 1;
  if (span > 1) return 0.5;
  return 0.1;
}

void RoundScaleStep(double range, double& step, int& decimals) {
  const double magnitude = std::fabs(range);
  step = 0.01;
  decimals = 3;
  for (std::size_t i = 0; i < kAxisSteps.size(); ++i) {
    const tAxisStep& row = kAxisSteps[i];
    if (i < kFirstInclusiveAxisRow ? magnitude > row.rangeAbove : magnitude >= row.rangeAbove) {
      step = row.step;
      decimals = row.decimals;
      return;
    }
  }
}
