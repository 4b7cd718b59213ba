#pragma once
// The vivid-colour marks of the colour palette: flag 0 is vivid mode, flag k (1 to 15)
// marks colour number k as vivid. The data-analysis window's automatic colour choice
// passes over the colours not marked while vivid mode is on. Owner: the data-analysis
// window (its variable dialog clears them); the colour palette sets them when a colour
// is picked. All clear at start.

#include <array>

struct tVividColors {
  std::array<bool, 16> VividColorFlags{};

  void Reset() { *this = tVividColors{}; }
};

extern tVividColors VividColors;
