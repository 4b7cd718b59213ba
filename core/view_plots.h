#pragma once
// The plot boxes the views draw into, numbered 1 to 12: pixel edges on the canvas, the
// plotting area inside the axis margins, and whether the current layout uses the box.
// Program-wide state: the screens lay the boxes out by a layout code, model code below
// the views only reads them and draws into a box that is in use. Reset() gives the start
// state: every box unused with zero edges, no layout, no claims, no feature windows, no
// draw counts, background colour number 0.

#include <array>
#include <cstdint>

#include "platform/canvas.h"

struct tPlotBox {
  std::int32_t LeftX = 0, TopY = 0, RightX = 0, BottomY = 0;
  bool InUse = false;
  // The plotting area inside the axis margins (the box itself where there are none).
  std::int32_t InnerLeft = 0, InnerRight = 0, InnerTop = 0, InnerBottom = 0;
  bool Feature = false;  // lent to a feature window
  friend bool operator==(const tPlotBox&, const tPlotBox&) = default;
};

// The arguments of a layout: the code, the background colour number, the paint box size
// and the border left between neighbouring boxes.
struct tPlotLayout {
  std::int32_t Code = 0;
  std::int32_t BackColorNumber = 0;
  std::int32_t Width = 0, Height = 0;
  std::int32_t Border = 0;
};

// Whether a code lays out any box: 1 to 18, 20 to 99, 101 to 105, 111 to 114 and 121.
// Any other code lays out nothing, and a screen with it stays blank.
bool IsScreenLayoutCode(std::int32_t code);

struct tViewPlots {
  static constexpr std::int32_t kFirstBox = 1;
  static constexpr std::int32_t kLastBox = 12;

  std::array<tPlotBox, kLastBox> Boxes{};  // box n is entry n - 1
  std::int32_t BackgroundColor = 0;        // colour number
  std::int32_t LayoutCode = 0;
  std::int32_t PitchWidth = 0, PitchHeight = 0;  // a fifth of the paint box, less one and the border
  std::array<bool, kLastBox> Claimed{};
  std::array<std::int32_t, kLastBox> DrawCounts{};
  // Set by the data-analysis window while at most one file is attached: boxes 1 and 2
  // then keep a double right margin for the value labels.
  bool SingleFileDisplay = false;

  void Reset() { *this = tViewPlots{}; }
  // Box n; nullptr for a number outside 1 to 12.
  const tPlotBox* Box(std::int32_t n) const { return n >= kFirstBox && n <= kLastBox ? &Boxes[n - 1] : nullptr; }
  tPlotBox* Box(std::int32_t n) { return n >= kFirstBox && n <= kLastBox ? &Boxes[n - 1] : nullptr; }

  // Lays the twelve boxes out for a layout code; exactly the boxes of the layout are in
  // use afterwards (none for a code that is no layout). The canvas gives the text sizes
  // of the axis margins.
  void DefineViewPlots(const tPlotLayout& layout, platform::Canvas& canvas);

  // Fills box n, when it is in use, with the background colour; n <= 0 fills the whole
  // canvas silver. Afterwards pen and brush both take the pen colour of before.
  void ClearViewPlot(std::int32_t n, platform::Canvas& canvas) const;
  // The same for a canvas of the given size: n <= 0 fills it with the background colour.
  void ClearViewPlotArea(std::int32_t n, std::int32_t Width, std::int32_t Height, platform::Canvas& canvas) const;
  // Diagnostic picture of the boxes in use, with their corners when WithText.
  void ShowViewPlots(bool WithText, platform::Canvas& canvas) const;
  void SwapViewPlots(std::int32_t i, std::int32_t j);

  void ClearViewPlotClaims() { Claimed = {}; }
  // Claims the boxes of a range code (2: 1-6, 3: 7-12, 4: 1-4, 5: 5-8, 6: 9-12, 7: 1-3,
  // 8: 4-6, 9: 7-9, 10: 10-12, 1: all); true when none of them was claimed before. Codes
  // above 10 and below 1 claim nothing and give true.
  bool SelectViewPlotRange(std::int32_t Code);

  void ClearFeatureWindows();
  // n < 1: lends the first box of 3 to 7 that is in use and not lent yet and returns
  // its number in n (n unchanged when none is free); n >= 1: returns box n, n becomes -1.
  void PickFeatureWindow(std::int32_t& n);
  void ShowFeatureWindowUse() const;

  void ClearViewPlotCounts() { DrawCounts = {}; }
  void CountViewPlot(std::int32_t n);
};

extern tViewPlots ViewPlots;
