#pragma once
// The length of a two-point member (spring, shock, data pot, third spring, cross rocker,
// anti-roll bar link, half shaft) and its ratio to wheel travel. The part's name tells
// what it is ("SpringR", "ShockL", "PotenR", "3rd-UR", "3rd-T", "Cross", "ARBshadowR",
// "HalfsL"), and so which result slots and display value it fills. The length is the
// change from the member's design length, or the length itself with the "AuxLength"
// setting; a half shaft's plunge is always the change.

#include "geometry/corner_records.h"

// `member`: points 0 (fixed end) and 1 (moving end); it keeps the base value. With
// `velocityRatio` and the "Velocity" setting the ratio is wheel travel per member travel
// (999 for a member that did not move), otherwise member travel per wheel travel; it is
// 0 outside a rate pass. Returns the reported length.
double GetLength(tVehicleSuspension& corner, t3Dpart& member, bool velocityRatio, double& ratio);
