#pragma once
// Names of the point numbers: the 29-character description of every point and the
// option a point needs to be used.

#include <string>

struct TSuspensionGeometryRecord;

// Type flags of the current file, copied from its RearAxle_Type, Truckarm_Type and
// MacPherson_Type whenever a file becomes current; the point wording follows them.
inline bool PointNamesRearaxle = false;
inline bool PointNamesTruckarm = false;
inline bool PointNamesMacPherson = false;

// 29 characters, most ending in the point's letter; left twins take the wording of
// their right point except where they have their own.
std::string GetPointDescription(int n);

// The option that must be on for the point to be used, or empty.
std::string GetPointUsage(int n, const TSuspensionGeometryRecord& record);
