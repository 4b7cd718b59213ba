/*
 * Plain coordinate arithmetic for the distance and slope between two points.
 */
#include "geometry/design_point_measures.h"

#include <cmath>
#include <numbers>

double PointDistance(const tGeoPoint& a, const tGeoPoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

double InclinationOfLine(double x1, double y1, double z1, double x2, double y2, double z2) {
  const double h = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
  // Avoids dividing by almost nothing; otherwise h 3 and a rise of 3 give 45 degrees.
  if (h <= 1e-5) return kUndefinedAngle;
  return std::atan((z2 - z1) / h) * 180.0 / std::numbers::pi;
}
