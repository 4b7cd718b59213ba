#pragma once
// The body shell of the open-wheel formula car (variant 0) and of the sports racer
// (variant 1, wider, with fenders over the wheels): cross-sections whose coordinates are
// fractions of the car's wheelbase, half track, tire diameter and tire width, so that
// the shell follows the car it is drawn on, joined by bands with filleted corners.
//
// The hull (nose, body sections and tail) is closed but for the cockpit opening, and the
// two wings are closed tubes open at their ends; the whole shell is symmetric about Y = 0.
// The builder owns nothing: the part lives in the caller's pointer.

#include <cstdint>
#include <memory>

#include "body/rigid_part.h"
#include "views/decorative_solids.h"
#include "views/surface_store.h"

inline constexpr std::int32_t kFormulaCar = 0, kSportsRacer = 1;

// First points of the groups; every section lists its points from +Y to -Y.
namespace formula_body {
inline constexpr std::int32_t kNose = 3;
inline constexpr std::int32_t kBody = 4, kBodySections = 17, kBodyWidth = 6;
inline constexpr std::int32_t kTail = 106;
inline constexpr std::int32_t kEngineCover = 107, kEngineSections = 6;
inline constexpr std::int32_t kRollHoop = 137, kHoopSections = 4;
inline constexpr std::int32_t kRearWing = 157, kFrontWing = 171, kWingWidth = 7;  // right end, then left end
inline constexpr std::int32_t kPodRight = 185, kPodLeft = 221, kPodSections = 9;
inline constexpr std::int32_t kFenderRight = 257, kFenderLeft = 301, kFenderSections = 11;
inline constexpr std::int32_t kLastPoint[2] = {256, 344};  // by variant
}  // namespace formula_body

// Builds the "Formula" part of the variant for the car's sizes. False, with one message
// and the part left empty, for a variant other than 0 or 1 or a size that is not a
// positive number.
bool CreateFormulaBody(std::int32_t variant, std::unique_ptr<t3Dpart>& part, const tVehicleSize& size);

// Appends the filleted bands of every group of the placed shell (fillets of 4 arc steps;
// the flat bands cut 2 x 2 from detail 1 up): 828 panels for the formula car and 1,068
// for the sports racer at detail 0.
void CreateSurfaceFormulaBody(std::int32_t variant, std::int32_t bodyColor, std::int32_t DetailLevel,
                              const t3Dpart* part, t3DsurfaceDraw& store);
