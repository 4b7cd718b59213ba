#pragma once
// Shape parts of the solid model: a member drawn as a rigid part whose local points
// describe its shape, created once per model and placed on the solved points after every
// position. Point 0 of every shape is its local origin, point 1 lies on its major axis at
// its length and point 2 off that axis; the aligners place a shape by these three.
//
// The caller owns each part through a part pointer: a generator creates the part when
// the pointer is empty and otherwise defines its points again in place. A refused input
// (a size of zero or less, an unknown axis, points that coincide) is said once and
// leaves the part and its placement as they were. The aligners only move a part; an
// alignment that misses its points by more than 0.001 is said in one message and the part
// keeps the placement it reached.

#include <cstdint>
#include <memory>
#include <string_view>

#include "body/rigid_part.h"
#include "views/surface_store.h"

using tShapePart = std::unique_ptr<t3Dpart>;

// MajorAxis: the axis a shape is built along.
inline constexpr std::int32_t kAlongX = 1;
inline constexpr std::int32_t kAlongMinusY = 2;
inline constexpr std::int32_t kAlongZ = 3;

// The box between its section planes: A and B, C and D, E and F bound it on the three
// axes (for a box along X: X from A to Length + B, Y from C to D, Z from E to F; along -Y:
// X from A to B, Y from C to -(Length + D), Z from E to F). The bounds may come in either
// order; a box of no length or of no extent on an axis is refused.
struct tBoxSizes {
  double Length = 0.0;
  double A = 0.0, B = 0.0, C = 0.0, D = 0.0, E = 0.0, F = 0.0;
};

// The colours of a shape's three groups of faces.
struct tShapeColors {
  std::int32_t A = 0, B = 0, C = 0;
};

// Sides of the car.
inline constexpr std::int32_t kRightSide = 1;
inline constexpr std::int32_t kLeftSide = 2;

// The box part: 11 points (0 to 2 the aligners' points, 3 to 10 the corners) and its 12
// edges. Along Z it is built along X, with a message that the axis is not built yet.
void CreateBox(std::int32_t MajorAxis, std::string_view name, tShapePart& part, const tBoxSizes& sizes);
// The six faces of a placed box (corners 3 to 10), seen only from outside, however the
// box is turned and whichever way round its bounds were given (so the side, 1 right or
// 2 left, changes nothing): the two faces across its Z bounds in colour A, across its Y
// bounds in colour B, across its X bounds in colour C (a box along -Y has its X and Y
// faces the other way about).
void CreateSurfaceBox(const tShapeColors& colors, std::int32_t side, std::string_view ID, const t3Dpart* box,
                      t3DsurfaceDraw& surface);
// The cylinder part: 29 points (0 to 2, then a ring of CylinderStations + 1 points at each
// end, start and end alternating) and the line from point 0 to point 1.
void CreateCylinder(std::int32_t MajorAxis, std::string_view name, tShapePart& part, double Length, double Diameter);
// Releases the part and empties the pointer.
void FreePart(tShapePart& part);
// Gives the target the placement (translation and angles) of the suspension part it
// stands for.
void CopyPlacement(const t3Dpart& source, t3Dpart* target);

// The three points a part is aligned on.
struct tAlignPoints {
  t3Dpoint Base;    // point 0 lands here
  t3Dpoint Target;  // point 1 lands on the line through it along the major axis of Base-Target
  t3Dpoint Refer;   // point 2 takes its MinorAxis coordinate (1 X, 2 Y, 3 Z; 0 or 9: X = 0)
};
// Moves the part so that point 0 lands on Base, point 1 on Target across the axis along
// which Base and Target lie farthest apart (at the part's own length, on the target's
// side), and point 2 on Refer's MinorAxis coordinate, by the least turn about the line
// that does it. A point that misses by more than 0.001 is said; with checkReference point
// 2 is checked against Refer whole.
void AlignMatch(const tAlignPoints& points, std::int32_t MinorAxis, bool checkReference, t3Dpart* part);
// Turns the part about its point 0, placed on Base, so that its point 1 points at Target
// at the part's own length; MinorAxis (0, 1 or 9 X, 2 Y, 3 Z) is the coordinate of point 2
// that stays 0 relative to Base, which fixes the turn about the line. MajorAxis names the
// axis the part was built along (1, 2 or 3).
void AlignDirection(const t3Dpoint& Base, const t3Dpoint& Target, std::int32_t MajorAxis, std::int32_t MinorAxis,
                    t3Dpart* part);
