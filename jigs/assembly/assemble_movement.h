#pragma once
// The movement drawings of the jig assemble form: how far the assembled corner moved from
// the corner it was given. Four views of the displacements of the arms' points, the hub
// centre and the tyre contact from one common origin; or the static ("Static", blue) and
// the assembled ("Dynamic", red) corner over each other in plan, rear or side view with
// their tyres. A left corner is drawn mirrored, like a right one.

#include "core/point3d.h"
#include "platform/canvas.h"

struct TSuspensionGeometryRecord;

enum class tMovementView { Four, Plan, Rear, Side };

struct tMovementSettings {
  int Side = 0;  // 2 and above the left corner, else the right one
  double TireDiameter = 0.0, RimWidth = 0.0;
  double UnitFactor = 1.0;          // the span of the four views: one inch, or 25 mm
  double MultiplePercent = 100.0;   // the user's drawing scale
};

// The corner's points as drawn: a left corner mirrored onto the right (Y and camber
// negated, toe as it is), with the steering axis' ground point.
struct tMovementCorner {
  t3Dpoint A, B, C, D, E, F, H, N, Ground;
  double Camber = 0.0, Toe = 0.0;
};

struct tMovementBox {
  double MinX = 0.0, MaxX = 0.0, MinY = 0.0, MaxY = 0.0, MinZ = 0.0, MaxZ = 0.0;
};

// Where the line through E and B reaches the height z; X and Y are -99 when E and B lie
// at one height.
t3Dpoint SteeringAxisGround(const t3Dpoint& E, const t3Dpoint& B, double z);
tMovementCorner MovementCorner(const TSuspensionGeometryRecord& g, int side);
// The static corner's points widened by its tyre standing on N.
tMovementBox MovementBoxOf(const tMovementCorner& corner, double tireDiameter, double rimWidth);

// Draws into a box of width by height pixels (cleared by the caller).
void DrawAssembleMovement(const TSuspensionGeometryRecord& original, const TSuspensionGeometryRecord& assembled,
                          tMovementView view, const tMovementSettings& settings, int width, int height,
                          platform::Canvas& canvas);
