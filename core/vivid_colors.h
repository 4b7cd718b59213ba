#pragma once
// The vivid-colour marks of the colour palette: flag 0 is vivid mode, flag k (1 to 15)
// marks colour number k as vivid. The data-analysis window's automatic colour choice
// passes over the colours not marked while vivid mode is on. All clear at start.

#include <array>

inline std::array<bool, 16> VividColorFlags{};
