#pragma once
// What the placed dependent members give the results of a position: the lengths and
// motion ratios of springs, shocks, potentiometers, shafts, drop links and third
// springs, the turn of the bell cranks and the twist of the anti-roll bar. A member
// whose placement left a point that is not a number is not measured: its results keep
// their -99 (the placement lists it as a problem).

struct TSuspensionGeometryRecord;
struct tKinematicModel;
struct tVehicleSuspension;
class tProblemLog;

// The members of one side, measured by that side's corner model.
void MeasureSideMembers(TSuspensionGeometryRecord& Geo, tKinematicModel& model, bool right);
// The bar's twist and the third springs, delivered once both sides are measured.
void MeasureCarMembers(TSuspensionGeometryRecord& Geo, tKinematicModel& model);
