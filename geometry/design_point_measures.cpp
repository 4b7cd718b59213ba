#include "geometry/design_point_measures.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "geometry/geometry_record.h"
#include "geometry/jig_points.h"

namespace {
bool IsPointNumber(int n) { return n >= 0 && n <= MaxPointNumber; }
bool IsLeft(int n) { return n >= kLeftTwinOffset; }
const tGeoPoint& Design(const TSuspensionGeometryRecord& record, int n) {
  return record.Points[static_cast<std::size_t>(n)];
}

// The reserved blocks of twenty numbers of the jigs: base + 1 to base + 3 name the jig's
// first three points.
constexpr int kJigBlockSize = 20;
constexpr int kJigBlockPoints = 3;
constexpr int kFirstJigBlock = 600, kLastJigBlock = 740;

// The base of the block a number lies in, or -1.
int JigBlock(int n) {
  if (n <= kFirstJigBlock || n > kLastJigBlock + kJigBlockSize) return -1;
  return (n - 1) / kJigBlockSize * kJigBlockSize;
}

// The jig point of a block number; false for an absent jig, a reserved number or no block.
bool JigBlockPoint(const TSuspensionGeometryRecord& r, int n, tGeoPoint& point) {
  const int block = JigBlock(n);
  if (block < 0 || n - block > kJigBlockPoints) return false;
  switch (block) {
    case 600: return r.Have_RightLower && GetAarmJigPoint(r.RightLowerJig, n, point);
    case 620: return r.Have_RightUpper && GetAarmJigPoint(r.RightUpperJig, n, point);
    case 640: return r.Have_RightFix && GetUprightJigPoint(r.RightFix, n, point);
    case 700: return r.Have_LeftLower && GetAarmJigPoint(r.LeftLowerJig, n, point);
    case 720: return r.Have_LeftUpper && GetAarmJigPoint(r.LeftUpperJig, n, point);
    case 740: return r.Have_LeftFix && GetUprightJigPoint(r.LeftFix, n, point);
    default: return false;
  }
}

}  // namespace

double DistanceBetweenPoints(const TSuspensionGeometryRecord& record, int first, int second) {
  if (JigBlock(first) >= 0 && JigBlock(first) == JigBlock(second)) {
    tGeoPoint a, b;
    return JigBlockPoint(record, first, a) && JigBlockPoint(record, second, b) ? PointDistance(a, b) : kNotMeasured;
  }
  if (!IsPointNumber(first) || !IsPointNumber(second)) return kNotMeasured;
  const tGeoPoint& a = Design(record, first);
  const tGeoPoint& b = Design(record, second);
  const double dY = IsLeft(first) == IsLeft(second) ? a.Y - b.Y : a.Y + b.Y;
  return std::sqrt((a.X - b.X) * (a.X - b.X) + dY * dY + (a.Z - b.Z) * (a.Z - b.Z));
}

double PointDistance(const tGeoPoint& a, const tGeoPoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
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
