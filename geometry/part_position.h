#pragma once
// The part-position record that the solver clears before it places a part: its
// leading 15 reals are the shifts of local points 0 to 4 (X, Y, Z each), then the
// tire radius, tie-rod and link-length offsets of the side.

#include <array>

inline constexpr int kPartPositionReals = 22;
// Index of the shifts' first real, of the tire radius and tie-rod offsets, of the first
// of the four link-length offsets of a rear axle and of the push-pull rod's change.
inline constexpr int kPartPositionShifts = 0;
inline constexpr int kPartPositionTireRadius = 15;
inline constexpr int kPartPositionTieRod = 16;
inline constexpr int kPartPositionLinks = 17;
inline constexpr int kPartPositionPushPull = 21;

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
