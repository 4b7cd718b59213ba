#pragma once
// The stock-car body shell of the decorative solid model (sedans and US stock cars): a
// fixed table of 339 points laid out in inches for a 110-inch wheelbase (front wheel arch
// over X = 0, rear arch over X = 110; millimetres for a file in millimetres), and the 170 panels of
// nose, hood, glass, roof, trunk, spoiler, tail, pillars, doors, fenders and quarters.
//
// The shell is closed but for its lower rim, the two wheel arches of each side, the side
// window openings and the spoiler's free edges, and it is symmetric about Y = 0.
// The builder owns nothing: the part lives in the caller's pointer.

#include <cstdint>
#include <memory>

#include "body/rigid_part.h"
#include "views/decorative_solids.h"
#include "views/surface_store.h"

inline constexpr std::int32_t kStockCarBodyLastPoint = 338;

// First points of the body's groups (the left groups mirror the right ones in Y).
namespace stock_car_body {
inline constexpr std::int32_t kNose = 3;            // 5 rows of 6, bottom row first, +Y to -Y
inline constexpr std::int32_t kTopLine = 33;        // 21 sections of 4 across the top, +Y to -Y
inline constexpr std::int32_t kFrontCorners = 117;  // 3 pairs (inner, outer) a side
inline constexpr std::int32_t kPillars = 129;       // 13 a side
inline constexpr std::int32_t kDoors = 155;         // 2 sections of 4 a side
inline constexpr std::int32_t kFrontFenderR = 171, kFrontFenderL = 217;  // 7 sections of 4, 9 arch pairs
inline constexpr std::int32_t kRearQuarterR = 263, kRearQuarterL = 301;  // 5 sections of 4, 9 arch pairs
}  // namespace stock_car_body

// Builds "Stock Car Body" anew in the file's unit, every point's X less xShift (the shell
// keeps its own size whatever the car's). False, with one message and the part left
// empty, for an X shift that is not a number.
bool CreateStockCarBody(std::unique_ptr<t3Dpart>& part, double xShift, tShellUnits units);

// Appends the 170 panels of the placed shell (the hood, glass, roof, tail and door panels
// cut 2 x DetailLevel each way from detail 1 up).
void CreateSurfaceStockCarBody(std::int32_t bodyColor, std::int32_t DetailLevel, const t3Dpart* part,
                               t3DsurfaceDraw& store);
