#pragma once
// The plot boxes the views draw into, numbered 1 to 12 (pixel edges on the canvas and
// an in-use flag), and the view background colour number. Program-wide state: the
// views lay the boxes out; model code below the views only reads them and draws into
// a box that is in use. Reset() gives the start state: every box unused with zero
// edges, background colour number 0.

#include <array>
#include <cstdint>

struct tPlotBox {
  std::int32_t LeftX = 0, TopY = 0, RightX = 0, BottomY = 0;
  bool InUse = false;
};

struct tViewPlots {
  static constexpr std::int32_t kFirstBox = 1;
  static constexpr std::int32_t kLastBox = 12;

  std::array<tPlotBox, kLastBox> Boxes{};  // box n is entry n - 1
  std::int32_t BackgroundColor = 0;        // colour number

  void Reset() { *this = tViewPlots{}; }
  // Box n; nullptr for a number outside 1 to 12.
  const tPlotBox* Box(std::int32_t n) const { return n >= kFirstBox && n <= kLastBox ? &Boxes[n - 1] : nullptr; }
  tPlotBox* Box(std::int32_t n) { return n >= kFirstBox && n <= kLastBox ? &Boxes[n - 1] : nullptr; }
};

extern tViewPlots ViewPlots;
