#pragma once
// Whether a loaded file holds the jig that a jig point of an edit number is read from:
// the editor asks before it reads, so a jig the file lacks is said once, not per point.

struct TSuspensionGeometryRecord;

// True when tGeometryUnit::GetJigPoint (nEdit, nJig, side) reads the point from a jig
// the record holds; says nothing.
bool HasJigPoint(const TSuspensionGeometryRecord& g, int nEdit, int nJig, int side);
