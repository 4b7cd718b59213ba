#pragma once
// Measures between two numbered points of the design geometry (0 to 200). Left points
// are stored with the right twin's sign of Y, so a pair across the centre plane adds
// the two Y values. Neither routine changes the record.

#include "geometry/geo_point.h"

struct TSuspensionGeometryRecord;

inline constexpr double kNotMeasured = -99.0;   // a length that cannot be measured
inline constexpr double kUndefinedAngle = 999.0;

// The straight-line distance; also between two of the first three points of one jig
// block (601-603 and 621-623 the right lower and upper A-arm jigs, 641-643 the right
// upright fixture, 701 to 743 the left ones) when the jig is present. kNotMeasured for
// any other pair.
double DistanceBetweenPoints(const TSuspensionGeometryRecord& record, int first, int second);
// Degrees of the line from first to second above the horizontal (positive when second is
// higher), from the plain difference of the stored Y values; kUndefinedAngle when the
// points lie within 1e-5 of one vertical line or a number is outside 0 to 200.
double InclinationBetweenPoints(const TSuspensionGeometryRecord& record, int first, int second);

// The straight-line distance between two given points.
double PointDistance(const tGeoPoint& a, const tGeoPoint& b);
// The same angle between two given points.
double InclinationOfLine(double x1, double y1, double z1, double x2, double y2, double z2);
