#pragma once
// Procedures on parts that build design-position copies and place the two halves of a
// steering rack. The changed points are written to the current and the local point
// alike, so they are in place at once and a later placement carries them along.
// Misuse is reported by the part operations these call (an undefined point, ...).

#include <cstdint>

#include "core/point3d.h"

struct t3Dpart;

// The target takes the source's present placement as its local points (with their
// identifiers), then the source's lines.
void CopyPartPoints(const t3Dpart& source, t3Dpart& target);
// Local point 0 of B := the point `distance` from current point j of A towards
// current point k (beyond j for a negative distance; at j when j and k coincide).
void PlacePointAlongLine(const t3Dpart& a, std::int32_t j, std::int32_t k, t3Dpart& b, double distance);
// Local point 0 of the part := the point.
void PlacePointZero(const t3Dpoint& point, t3Dpart& part);
// Local points 1 of A and B := the midpoint of their current points 0.
void JoinPartsAtMidpoint(t3Dpart& a, t3Dpart& b);
