#pragma once
// Import of the predecessor program's geometry files (.GEO, "Pellow"): free-format
// text without our header line. The reader fills a freshly built record, converts
// what the old program kept differently and marks the record as coming from an old
// file, so that closing it offers to save it as a geometry file.

#include <string>

#include "geometry/geometry_record.h"

// Fills the record from the file; true when the file exists and can be read, whatever
// its contents.
bool LoadPellowFile(TSuspensionGeometryRecord& record, const std::string& fileName);

// True when X, Y or Z of the point is neither exactly 0.0 nor exactly 99.0.
bool PointIsSet(const TSuspensionGeometryRecord& record, int point);

// Inverse sine in radians; pi/2 with the sign of x when |x| >= 1.
double InverseSine(double x);

// Type flags, Want flags and attachment codes that an old file does not hold, from
// the suspension type, the extended-format mark and whether the file gave attachments.
void SetOptionsFromOldType(TSuspensionGeometryRecord& record, bool extendedFormat);
