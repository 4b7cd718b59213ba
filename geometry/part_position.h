#pragma once
// The part-position record that the solver clears before it places a part: its
// leading 15 reals are the shifts of local points 0 to 4 (X, Y, Z each), then the
// tire radius, tie-rod and link-length offsets of the side.

#include <array>

inline constexpr int kPartPositionReals = 22;

struct tPartPosition {
  std::array<double, kPartPositionReals> Values{};
  bool Flag = false;
  int Count = 0;
  friend bool operator==(const tPartPosition&, const tPartPosition&) = default;
};

// Every real 0, the flag false and the count 0.
inline void ClearPartPosition(tPartPosition& record) { record = tPartPosition{}; }

// target := source with every real multiplied by factor; flag and count copied.
inline void ScalePartPosition(const tPartPosition& source, tPartPosition& target, double factor) {
  target = source;
  for (double& value : target.Values) value *= factor;
}
