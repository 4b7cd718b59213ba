#pragma once
// The values of the shim dialog: a total move, the number of shims (or turns) and the
// shim size (or thread pitch), kept so that total = count x size and threads per inch =
// 1 / size whichever of them is typed. A size of 0.001 or less suspends the coupling:
// the typed value stays and the others are not derived from it.

#include <string>

struct tShimEntry {
  double Value = 0.0, Size = 0.0, ShimCount = 0.0;

  // The dialog opens on the caller's value and size; a size of 0.001 or less in
  // magnitude becomes an eighth.
  void Open(double value, double size);
  // Each returns true when the others were derived anew (the dialog rewrites them).
  bool TypeValue(double value);
  bool TypeShims(double count);
  bool TypeSize(double size);
  // A thread count of 0 or less is refused and changes nothing (false).
  bool TypeThreads(double threadsPerInch);

  bool Coupled() const { return Size > 0.001; }
  // The thread count shown beside a positive size.
  bool HasThreads() const { return Size > 0.0; }
  double Threads() const { return 1.0 / Size; }
};

// The dialog's number form: three decimals right-aligned in eight characters.
std::string ShimText(double value);
