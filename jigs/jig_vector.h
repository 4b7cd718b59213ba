#pragma once
// Point arithmetic of the jig model on the record's plain points, coordinates by axis
// number (1 X, 2 Y, 3 Z), the 0.001 point comparison of the jig model, the not-set
// point, and the conversions to the point types of the shared math routines. Used
// inside jigs/ only.

#include <cmath>

#include "core/geometry_math.h"
#include "core/transform_matrix.h"
#include "geometry/geo_point.h"
#include "geometry/jig_records.h"

namespace jig_vector {

inline tGeoPoint operator+(const tGeoPoint& a, const tGeoPoint& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
inline tGeoPoint operator-(const tGeoPoint& a, const tGeoPoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
inline tGeoPoint operator*(double k, const tGeoPoint& p) { return {k * p.X, k * p.Y, k * p.Z}; }

inline double Length(const tGeoPoint& p) { return std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z); }
inline double Distance(const tGeoPoint& a, const tGeoPoint& b) { return Length(a - b); }

// Coordinate `axis` (1 X, 2 Y, 3 Z) of a point.
inline double& Coord(tGeoPoint& p, int axis) { return axis == 1 ? p.X : axis == 2 ? p.Y : p.Z; }
inline double Coord(const tGeoPoint& p, int axis) { return axis == 1 ? p.X : axis == 2 ? p.Y : p.Z; }

// Two points differ when any coordinate differs by more than the tolerance.
inline bool PointsDiffer(const tGeoPoint& a, const tGeoPoint& b, double tolerance = 0.001) {
  return std::fabs(a.X - b.X) > tolerance || std::fabs(a.Y - b.Y) > tolerance || std::fabs(a.Z - b.Z) > tolerance;
}

inline bool IsFinite(const tGeoPoint& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

inline t3Dpoint To3D(const tGeoPoint& p, std::int32_t id = 0) { return {p.X, p.Y, p.Z, id}; }
// The point that says "not placed": (-99, -99, -99).
inline t3Dpoint NotSet(std::int32_t id = 0) { return To3D(kJigPointNotSet, id); }
inline bool IsNotSet(const t3Dpoint& p) { return p.X == -99.0 && p.Y == -99.0 && p.Z == -99.0; }
inline tGeoPoint ToGeo(const t3Dpoint& p) { return {p.X, p.Y, p.Z}; }
inline tCoordVector ToCoord(const tGeoPoint& p) { return {p.X, p.Y, p.Z}; }
inline tGeoPoint ToGeo(const tCoordVector& p) { return {p.X, p.Y, p.Z}; }

// M x p.
inline tGeoPoint Apply(const tTransformMatrix& m, const tGeoPoint& p) {
  tCoordVector out;
  TransformVector(m, ToCoord(p), out);
  return ToGeo(out);
}

// The foot of the perpendicular from q on the line p1-p2 and the distance from q to it.
inline double PointToLine(const tGeoPoint& p1, const tGeoPoint& p2, const tGeoPoint& q, tGeoPoint& foot) {
  t3Dpoint f;
  const double distance = GeoMath::PointToLineDistance(To3D(p1), To3D(p2), To3D(q), f);
  foot = ToGeo(f);
  return distance;
}

}  // namespace jig_vector
