#include "geometry/design_point_measures.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "geometry/geometry_record.h"

namespace {
bool IsPointNumber(int n) { return n >= 0 && n <= MaxPointNumber; }
bool IsLeft(int n) { return n >= kLeftTwinOffset; }
const tGeoPoint& Design(const TSuspensionGeometryRecord& record, int n) {
  return record.Points[static_cast<std::size_t>(n)];
}
}  // namespace

double DistanceBetweenPoints(const TSuspensionGeometryRecord& record, int first, int second) {
  if (!IsPointNumber(first) || !IsPointNumber(second)) return kNotMeasured;
  const tGeoPoint& a = Design(record, first);
  const tGeoPoint& b = Design(record, second);
  const double dY = IsLeft(first) == IsLeft(second) ? a.Y - b.Y : a.Y + b.Y;
  return std::sqrt((a.X - b.X) * (a.X - b.X) + dY * dY + (a.Z - b.Z) * (a.Z - b.Z));
}

double InclinationOfLine(double x1, double y1, double z1, double x2, double y2, double z2) {
  const double h = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
  if (h <= 1e-5) return kUndefinedAngle;
  return std::atan((z2 - z1) / h) * 180.0 / std::numbers::pi;
}

double InclinationBetweenPoints(const TSuspensionGeometryRecord& record, int first, int second) {
  if (!IsPointNumber(first) || !IsPointNumber(second)) return kUndefinedAngle;
  const tGeoPoint& a = Design(record, first);
  const tGeoPoint& b = Design(record, second);
  return InclinationOfLine(a.X, a.Y, a.Z, b.X, b.Y, b.Z);
}
