#pragma once
// Measures between two given points. The measures between numbered points of the
// design geometry and the jigs (DistanceBetweenPoints, InclinationBetweenPoints) are
// part of point access by number.

#include "geometry/geo_point.h"
#include "geometry/point_access.h"

// The straight-line distance between two given points.
double PointDistance(const tGeoPoint& a, const tGeoPoint& b);
// Degrees of the line from the first point to the second above the horizontal (positive
// when the second is higher); kUndefinedAngle when both lie within 1e-5 of one vertical.
double InclinationOfLine(double x1, double y1, double z1, double x2, double y2, double z2);
