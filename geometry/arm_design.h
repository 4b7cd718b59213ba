#pragma once
// Design changes that give an A-arm of a double A-arm suspension a new length (the
// perpendicular distance of the ball joint from the inner pivot axis) by moving only
// its two inner pivots. Side codes: 0 both sides (the left points take the right
// ones' coordinates), 1 right, 2 left. Each returns true when it changed the points.

struct TSuspensionGeometryRecord;

// Scale the arm about its ball joint: both pivots move along their lines to it.
bool Extend_Upper(TSuspensionGeometryRecord& record, int side, double length);
bool Extend_Lower(TSuspensionGeometryRecord& record, int side, double length);
// Move both pivots laterally by the same amount until the arm has the length.
bool Fit_Upper(TSuspensionGeometryRecord& record, int side, double length);
bool Fit_Low_Upper(TSuspensionGeometryRecord& record, int side, double length);

// The design length of a side's arm (side 1 right, 2 left): the perpendicular distance
// of its ball joint from the line of its inner pivots; 0 when the pivots coincide.
double GetUpperArmDesignLength(const TSuspensionGeometryRecord& record, int side);
double GetLowerArmDesignLength(const TSuspensionGeometryRecord& record, int side);
