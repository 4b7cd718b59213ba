/*
 * Keeps the bookkeeping of the numbered plot boxes: which are claimed, which are lent to feature
 * windows and how often each was drawn. Box() turns a number into an entry and yields null outside
 * the range, which the methods taking a caller's box number rely on or check for themselves.
 * Claims and loans last until they are cleared, returned or reset.
 */
#include "core/view_plots.h"

#include <string>
#include <utility>

#include "platform/messages.h"
#include "platform/program_state.h"

tViewPlots ViewPlots;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { ViewPlots.Reset(); });

constexpr std::int32_t kFirstFeatureBox = 3, kLastFeatureBox = 7;
}  // namespace

void tViewPlots::SwapViewPlots(std::int32_t i, std::int32_t j) {
  tPlotBox* a = Box(i);
  tPlotBox* b = Box(j);
  // Only the boxes trade places; claims and draw counts stay with their numbers.
  if (a && b) std::swap(*a, *b);
}

bool tViewPlots::SelectViewPlotRange(std::int32_t Code) {
  if (Code < 1 || Code > 10) return true;
  static constexpr std::pair<std::int32_t, std::int32_t> kRanges[] = {
      {1, 12}, {1, 6}, {7, 12}, {1, 4}, {5, 8}, {9, 12}, {1, 3}, {4, 6}, {7, 9}, {10, 12}};
  const auto [first, last] = kRanges[Code - 1];
  bool free = true;
  for (std::int32_t n = first; n <= last; ++n) {
    // The loop goes on past a claimed box, so a refused range is claimed as well: after code 2 (1
    // to 6), code 5 returns false yet claims 7 and 8.
    free = free && !Claimed[n - 1];
    Claimed[n - 1] = true;
  }
  return free;
}

void tViewPlots::ClearFeatureWindows() {
  for (tPlotBox& box : Boxes) box.Feature = false;
}

void tViewPlots::PickFeatureWindow(std::int32_t& n) {
  if (n >= 1) {
    if (tPlotBox* box = Box(n)) box->Feature = false;
    n = -1;
    return;
  }
  for (std::int32_t k = kFirstFeatureBox; k <= kLastFeatureBox; ++k) {
    tPlotBox& box = *Box(k);
    if (box.InUse && !box.Feature) {
      box.Feature = true;
      n = k;
      return;
    }
  }
}

void tViewPlots::ShowFeatureWindowUse() const {
  std::string text = "OOP_View  ShowFeatureWindowUse";
  for (std::int32_t n = kFirstBox; n <= kLastBox; ++n) {
    const tPlotBox& box = *Box(n);
    text += platform::kLineBreak;
    text += (n < 10 ? " " : "") + std::to_string(n) + (box.InUse ? "T" : "F") + " " + (box.Feature ? "T" : "F");
  }
  platform::ShowMessage(text);
}

void tViewPlots::CountViewPlot(std::int32_t n) {
  if (n >= kFirstBox && n <= kLastBox) ++DrawCounts[n - 1];
}
