#pragma once
// Rounded steps for graph scales and grids: 1-2-5 series chosen from a range, and the
// scale range that a step gives. Pure functions; a range that is empty, reversed or
// not a number still gives a usable positive step.

// A rounded 1-2-5 step of about a fifth of the range and the scale range that
// extends at least one step beyond it. With includeZero the range reaches zero.
void GetDataScale(bool includeZero, double& minScale, double min, double max, double& maxScale,
                  double& delta);

// The step of one of numPanels stacked panels for the range min..max with a 10 %
// margin each side; the step is doubled when its labels (deltaHeight pixels high) would
// crowd the numPixels of the axis.
double GetDataScaleY(bool includeZero, int numPanels, double min, double max, int deltaHeight, int numPixels,
                     double& minScale, double& maxScale);

// A grid step of 0.1 to 20 for a span of model lengths.
double RoundGridStep(double min, double max);

// Step and label decimals of a graph axis for a display range (its magnitude counts).
void RoundScaleStep(double range, double& step, int& decimals);

// Grid arithmetic: an index of a grid value held within +/-1e9 so that index sums stay
// integers, and the walk over the multiples of a step.
inline constexpr int kMaxGridLines = 2000;
int GridIndex(double value);

// Calls draw(k * delta) for the whole multiples of delta from round(lo / delta) to
// round(hi / delta); never more than kMaxGridLines of them (those nearest centre when
// there would be more). A step that is not positive draws nothing.
template <class Draw>
void ForGridValues(double lo, double hi, double delta, double centre, Draw draw) {
  if (!(delta > 0)) return;
  long long first = GridIndex(lo / delta), last = GridIndex(hi / delta);
  if (last - first > kMaxGridLines) {
    const long long middle = GridIndex(centre / delta);
    first = first > middle - kMaxGridLines / 2 ? first : middle - kMaxGridLines / 2;
    last = last < middle + kMaxGridLines / 2 ? last : middle + kMaxGridLines / 2;
  }
  for (long long k = first; k <= last; ++k) draw(static_cast<double>(k) * delta);
}
