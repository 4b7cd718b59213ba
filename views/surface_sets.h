#pragma once
// The three surface sets of a file's solid model and what the preparation fixed for
// them: "Prime3D" (the suspension members), "Candy3D" (body, frame, the other axle's
// tires, helmet, ground) and "Tutor3D" (theory lines and labels). A set, once made, stays
// with its record and is emptied, not freed, by every later preparation; the flags say
// which sets the present model fills. The record owns the sets (its SurfaceSets slot).

#include <array>
#include <cstdint>
#include <memory>

#include "views/surface_set_hooks.h"
#include "views/surface_store.h"

struct TSuspensionGeometryRecord;

inline constexpr std::int32_t kPrimeElements = 32000, kCandyElements = 32000, kTutorElements = 2000;
inline constexpr std::int32_t kSurfaceSetLines = 100;

struct tSurfaceSets {
  // Empty while the set does not exist (pSurface, pCandySurface, pTutorSurface).
  std::unique_ptr<t3DsurfaceDraw> Prime, Candy, Tutor;
  // Set by the preparation when the present model fills the set.
  bool PrimeGenerated = false, CandyGenerated = false, TutorGenerated = false;
  std::int32_t DetailLevel = 0;  // the Detail option when the sets were prepared
  // Wheel offsets left at -99 are said once per preparation, at the first display.
  bool FixtureWarning = false;
  // A set that ran full says so once per preparation, not at every display.
  std::array<bool, 3> FullSaid{};
};

// The record's sets, made empty when it has none; nullptr from the const form then.
tSurfaceSets& SurfaceSetsOf(TSuspensionGeometryRecord& g);
const tSurfaceSets* FindSurfaceSets(const TSuspensionGeometryRecord& g);

// The set when it exists and the present model fills it, else nullptr.
t3DsurfaceDraw* GeneratedSet(const TSuspensionGeometryRecord& g, tSurfaceSet set);

// The colour a store keeps for a colour number.
std::int32_t StoreColor(std::int32_t colourNumber);
