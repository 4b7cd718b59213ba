#pragma once
// Special displays 11 to 14: the tail of the file's member-force listing, the four
// corner loads of the vehicle-dynamics calculation, and the compound springs of one
// side: the state of spring, damper, second spring and anti-roll bar at the solved
// position with a graph of their wheel forces over 20 steps of wheel travel each way.

#include "platform/canvas.h"

struct TSuspensionGeometryRecord;
struct tSolvedPositionValues;

void SketchForces(const TSuspensionGeometryRecord& record, int a, platform::Canvas& box);
void SketchVehDynLoads(int a, platform::Canvas& box);
// side 0 right (display 13), 1 left (display 14).
void SketchCompoundSprings(const TSuspensionGeometryRecord& record, const tSolvedPositionValues& solved, int a,
                           int side, platform::Canvas& box);
