#pragma once
// Places the four chassis tube points on the A-arm pivot axes: each axis extended by its
// own length beyond each pivot, lowered in Y by the tube size so the tubes sit beside the
// mounts. The user sees the points and accepts them or not; a refusal changes nothing.

struct TSuspensionGeometryRecord;

// Side 0 both (the left points take the same values), 1 right, 2 left (not available).
// True when the user accepted the new points.
bool AlignTubes(TSuspensionGeometryRecord& record, int side, double tubeSize);
