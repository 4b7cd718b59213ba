/*
 * A typed total recomputes the count, while a typed count, size or thread pitch recomputes the
 * total from the count.
 */
#include "analyses/setup/shim_entry.h"

#include <cmath>

#include "core/formatting.h"

void tShimEntry::Open(double value, double size) {
  Value = value;
  // Keeps the division below away from zero; a size of -0.25 stays as it is.
  Size = std::abs(size) <= 0.001 ? 0.125 : size;
  ShimCount = Value / Size;
}

bool tShimEntry::TypeValue(double value) {
  Value = value;
  if (!Coupled()) return false;
  ShimCount = Value / Size;
  return true;
}

bool tShimEntry::TypeShims(double count) {
  ShimCount = count;
  if (!Coupled()) return false;
  Value = ShimCount * Size;
  return true;
}

bool tShimEntry::TypeSize(double size) {
  Size = size;
  if (!Coupled()) return false;
  Value = ShimCount * Size;
  return true;
}

bool tShimEntry::TypeThreads(double threadsPerInch) {
  if (threadsPerInch <= 0.0) return false;
  Size = 1.0 / threadsPerInch;
  // With a count of 4, 8 threads per inch give size 0.125 and total 0.5.
  Value = ShimCount * Size;
  return true;
}

std::string ShimText(double value) { return FixedPointText(value, 8, 3); }
