#include "mainwindow/build_menu/swap_fore_aft.h"

#include <cstddef>

#include "platform/messages.h"

namespace {

// Slot n's point: independent suspension (lower A, B, C, P; upper D, E, F, Q; then the
// left twins) and solid rear axle (left T, S, A, E; right T, S, A, E).
constexpr std::array<int, tSwapForeAft::kSlots + 1> kIndependent{0,   1,   2,   3,   73,  4,   5,   6,  74,
                                                                 101, 102, 103, 173, 104, 105, 106, 174};
constexpr std::array<int, tSwapForeAft::kSlots + 1> kRearAxle{0, 109, 108, 101, 105, 9, 8, 1, 5,
                                                              0, 0,   0,   0,   0,   0, 0, 0};

// W of the first slot takes S of the second and the other way round.
void Exchange(tSwapForeAft& s, int first, int second) {
  s.W[static_cast<std::size_t>(first)] = s.S[static_cast<std::size_t>(second)];
  s.W[static_cast<std::size_t>(second)] = s.S[static_cast<std::size_t>(first)];
}

}  // namespace

int tSwapForeAft::PointOfSlot(int n) const {
  return (RearAxle ? kRearAxle : kIndependent)[static_cast<std::size_t>(n)];
}

void tSwapForeAft::Load(const TSuspensionGeometryRecord& g) {
  RearAxle = g.RearAxle_Type;
  FiveLink = g.FiveLink_Type;
  S = {};
  for (int n = 1; n <= kSlots; ++n)
    if (const int point = PointOfSlot(n); point > 0) S[static_cast<std::size_t>(n)] = g.Points[static_cast<std::size_t>(point)];
  W = S;
}

void tSwapForeAft::Swap(const tSwapChoice& c) {
  W = S;
  // Slots of a panel: forward, ball joint, rearward, second ball joint; right then left.
  const auto swapPanel = [this](int right, int left, bool rightTicked, bool leftTicked) {
    if (RearAxle || rightTicked) {
      Exchange(*this, right, right + 2);
      if (Pairs()) Exchange(*this, right + 1, right + 3);
    }
    if (leftTicked && !RearAxle) {
      Exchange(*this, left, left + 2);
      if (Pairs()) Exchange(*this, left + 1, left + 3);
    }
  };
  if (c.Upper) swapPanel(5, 13, c.UpperRight, c.UpperLeft);
  if (c.Lower) swapPanel(1, 9, c.LowerRight, c.LowerLeft);
}

void tSwapForeAft::WriteBack(TSuspensionGeometryRecord& g) const {
  const int slots = RearAxle ? 8 : kSlots;
  for (int n = 1; n <= slots; ++n) g.Points[static_cast<std::size_t>(PointOfSlot(n))] = W[static_cast<std::size_t>(n)];
  if (RearAxle) platform::ShowMessage("Implement Rearaxle needs testing");
}
