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

// The members of one side, measured by that side's corner model. The spring, shock and
// potentiometer also get their forces by the side's force laws, written into their
// records, and their load into the corner's tire-load slot (after the corner weight
// with "Add scale weight"). The laws list their lines in the force listing only for a
// listed position, as every other listing of a run.
void MeasureSideMembers(TSuspensionGeometryRecord& Geo, tKinematicModel& model, bool right, bool listing);
// The bar's twist and the third springs, delivered once both sides are measured.
// Returns the twist (degrees; 0 without a bar).
double MeasureCarMembers(TSuspensionGeometryRecord& Geo, tKinematicModel& model);
