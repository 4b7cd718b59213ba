#pragma once
// The transform-points tool's computation: five points fixed to one wheel carrier (the
// upright of an independent corner, the axle of a solid rear axle), as the record holds
// them and where the carrier's rigid motion puts them at the record's last solved
// position. The left side is worked in the car's own co-ordinates: the record keeps a
// left point's Y mirrored, so it is negated on the way in. Nothing here changes the
// record; a record without a solved carrier gives no dynamic points and says why.

#include <array>
#include <string>

#include "geometry/geo_point.h"
#include "geometry/geometry_record.h"

inline constexpr int kTransformPointCount = 5;
using tTransformPoints = std::array<tGeoPoint, kTransformPointCount>;

// The point numbers of P1 to P5 for the record's kind and the side: hub centre H, hub
// extension K, then the lower and upper ball joints B and E and the tie rod's end S of
// an independent corner, or the axle ends E and S (S twice) of the lower and upper
// control arms of a solid rear axle.
std::array<int, kTransformPointCount> TransformPointNumbers(const TSuspensionGeometryRecord& record, bool right);

// P1 to P5 as loaded for the side, the left side's Y negated.
tTransformPoints TransformStaticPoints(const TSuspensionGeometryRecord& record, bool right);

// Where the carrier moved the points, or why there is nothing to show.
struct tTransformedPoints {
  bool Solved = false;
  tTransformPoints Dynamic{};  // only when Solved
  std::string Problem;         // the sentence the tool says once when not Solved
};
// The points carried by the side's carrier part from its static to its solved place.
// Without a solved model, with no carrier for the side, or with the side's corner left
// open at the last position (its parts stand on a solver's trial), nothing is carried.
tTransformedPoints TransformCarrierPoints(const TSuspensionGeometryRecord& record, bool right,
                                          const tTransformPoints& points);
