#pragma once
// The shadow crank of one side: the design crank carried rigidly with the chassis to the
// record's solved ride, roll and pitch without turning about its pivot axis. The chord
// between a crank point's shadow and solved places is how far the crank turned there.
// Local points: 0 P, 1 Q, 2 M, 3 V (spring on the crank), 4 the shock's lower end (shock
// on the crank), 5 the data pot's lower end, 6 the anti-roll bar's attachment, 7 the
// chassis' rotation point, about which it turns in roll and pitch. No Qt.

#include "body/rigid_part.h"
#include "geometry/geometry_record.h"

// The spring's crank end V turns with the crank.
bool SpringOnCrank(const TSuspensionGeometryRecord& g);
// The shock's lower end turns with the crank.
bool ShockOnCrank(const TSuspensionGeometryRecord& g);

// The highest local point index of a shadow crank: initialise its part with it.
inline constexpr int kShadowCrankLastPoint = 7;

// Defines the side's shadow crank in `part` and places it.
void PlaceShadowCrank(const TSuspensionGeometryRecord& g, bool rightSide, t3Dpart& part);
