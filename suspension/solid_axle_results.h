#pragma once
// The results of a solved position that belong to a solid axle, in the corner model's
// order: each side's contact check, tire spin, caster and side-view swing arm (the left
// side then the axle's force application point, unless a Watt's link locates it), and,
// once both sides are measured, the axle's roll centre on the left corner. The corner
// routines write the result slots, values and listings; these calls keep the record's
// special points (the side-view instant centres and the roll centre) with them.

#include "suspension/solver_model.h"

struct TSuspensionGeometryRecord;

void DeriveAxleSide(TSuspensionGeometryRecord& Geo, tKinematicModel& model, tSide side);
void DeriveAxleRollCentre(TSuspensionGeometryRecord& Geo, tKinematicModel& model);
