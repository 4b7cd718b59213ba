#pragma once
// The results a corner model delivers into the result vector, one slot each, and the
// indices the kinematic solver gives the two corners. The right and left twins of a
// pair follow each other; results that belong to the whole car (net steer, net scrub,
// Ackermann, the roll centre, the bar twist, the Panhard rod) are the left corner's,
// and ride, roll and steer the right corner's. An index of -1 is never written.

#include <cstdint>

#include "geometry/corner_records.h"

enum class tCornerSlot : std::int32_t {
  Ride,
  Roll,
  Steer,
  Camber,
  ToeSteer,
  NetSteer,
  Ackermann,
  Scrub,
  NetScrub,
  RakeRate,  // no corner maps it
  InstantCenterLength,
  RollCenterHeight,
  RollCenterWidth,
  RollCenterMomentArm,
  SpringLength,
  SpringRatio,
  TireLoad,
  BarTwist,
  JackingHeight,
  JackingRate,
  ShockLength,
  ShockRatio,
  DataPotLength,
  DataPotRatio,
  Clearance1,
  ThirdSpringLength,
  ThirdSpringRatio,
  BarArmMovement,
  BarRatio,
  Caster,
  CasterTrail,
  KingpinAngle,
  KingpinOffset,
  HubForeAft,
  SwingArmHeight,
  SwingArmLength,
  SwingArmIncline,
  InstantCenterHeight,
  PanhardAngle,
  JackingIncline,
  ForceApplicationHeight,
  HalfShaftPlunge,
  InstantCenterLengthRate,
  Count
};
static_assert(static_cast<int>(tCornerSlot::Count) == kCornerResultSlots);

// Result-vector indices of the right and the left corner, in slot order.
inline constexpr tCornerResultMap kRightCornerResultMap{
    0,  1,  2,  3,  5,  -1, -1, 9,  -1, -1, 12, -1, -1, -1, 17, 19, 21, -1, 24, 26, 34, 36,
    38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, -1, 71, 73, 75, 77};
inline constexpr tCornerResultMap kLeftCornerResultMap{
    -1, -1, -1, 4,  6,  7,  8,  10, 11, -1, 13, 14, 15, 16, 18, 20, 22, 23, 25, 27, 35, 37,
    39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63, 65, 67, 69, 70, 72, 74, 76, 78};

// The index of a slot in the corner's map (-1 when the corner does not deliver it).
inline std::int32_t ResultIndex(const tVehicleSuspension& corner, tCornerSlot slot) {
  return corner.ResultMap[static_cast<std::size_t>(slot)];
}
