#pragma once
// A point or vector of the model with the identifier of the point it stands for
// (a record point number, or 0 / -1 for constructed points).

#include <bit>
#include <cmath>
#include <cstdint>

struct t3Dpoint {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  std::int32_t ID = 0;
  // Fills the point to its 32 bytes, so that a copy moves two whole halves and a
  // coordinate read soon after comes straight from one of them. A copy of 28 bytes moves
  // two overlapping halves, and every read of Y after it waits for memory: the solver
  // copies points in its innermost loops.
  std::int32_t Spare = 0;
};

// The same coordinates bit for bit: 0 and -0 differ, as they can give differently
// signed results.
inline bool SameBits(const t3Dpoint& a, const t3Dpoint& b) {
  return std::bit_cast<std::uint64_t>(a.X) == std::bit_cast<std::uint64_t>(b.X) &&
         std::bit_cast<std::uint64_t>(a.Y) == std::bit_cast<std::uint64_t>(b.Y) &&
         std::bit_cast<std::uint64_t>(a.Z) == std::bit_cast<std::uint64_t>(b.Z);
}

// Every coordinate is a number (neither infinite nor NaN).
inline bool IsFinitePoint(const t3Dpoint& p) {
  return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}
