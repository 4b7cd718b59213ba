#pragma once
// The static vehicle: a copy of the base parts at the design position in an assembly of
// its own ("VehicleX"), which the sketches and reports compare the solved vehicle with,
// and the empty display parts that the corner routines draw into at every position.

struct TSuspensionGeometryRecord;
struct tKinematicModel;

// After the moving parts have their points: creates the static copies and "VehicleX".
void BuildStaticVehicle(tKinematicModel& model, const TSuspensionGeometryRecord& Geo);
// Creates the display parts and adds them to "Vehicle" (only the swing arms and the roll
// centre on a solid axle).
void BuildDisplayParts(tKinematicModel& model, const TSuspensionGeometryRecord& Geo);
