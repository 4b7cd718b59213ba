#pragma once
// How far a bell crank of the solved model has turned from its design place, as the
// loaded-file object reports it: the crank's rod end (push rod) or spring point, carried
// with the chassis from its design place, against where the placed crank holds it. The
// chord between the two, on the circle about the crank's pivot axis, gives the angle.

struct TSuspensionGeometryRecord;

// Degrees; negative when the carried point lies below the held one along the axis in
// which the stored point and its reference (the rod's far end or the spring's upper end)
// differ most, both sides read as stored (the left mirrored). 0 without a solved bell
// crank on that side.
double RockerRotation(const TSuspensionGeometryRecord& Geo, bool right, bool pushRod);
