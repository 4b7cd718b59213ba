#pragma once
// The local points and lines of a solid axle's parts: the two axle halves that share the
// axle centre (each also holding a reference to the other side for the axle solve), the
// Panhard rods, truck arms and steered knuckles of one side, and the Watt's linkage with
// its two links. Points are taken from the record's design points as the corner parts
// take theirs (design_points.h); each part must have been created.

#include "suspension/solver_model.h"

struct TSuspensionGeometryRecord;

// Local indices of the axle halves that the solver and the results read.
enum tAxleLocal : int {
  kAxleLowerLink = 0,    // E, the lower link's (or truck arm's) axle mount
  kAxleUpperLink = 1,    // S, the upper link's axle mount
  kAxleContact = 2,      // N
  kAxleHub = 3,          // H (a steered axle: its end)
  kAxleHubExtension = 4, // K (a steered axle: its end again)
  kAxleLateralLink = 6,  // J on the right; on the left the bent axle's second rod (171)
  kAxleCentre = 9,
  kAxleWattsFirst = 14,  // the Watt's pivot axis (on the axle) or its two connections W
};

// The right (with the Panhard rod) or left (with the bent axle's rod) half of the axle,
// its truck arm and its steered knuckle, for each part the model holds.
void DefineRearAxleParts(tKinematicModel& model, TSuspensionGeometryRecord& Geo, tSide side);

// The Watt's bar "Watts" and its links "RodR", "RodL", when the model holds them.
void DefineWattsParts(tKinematicModel& model, const TSuspensionGeometryRecord& Geo);

// Local indices of the kingpin's upper (P) and lower (Q) points on an axle half of a
// steered axle.
int AxleKingpinUpper(const TSuspensionGeometryRecord& Geo, tSide side);
