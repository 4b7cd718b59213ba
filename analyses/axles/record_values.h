#pragma once
// A record copy read the way the axle analyses read it: a point of a point table as a
// plain model point, and an entry of the results vector of the last computed position,
// the program's no-value mark (-99) past its end.

#include <cstddef>
#include <string>

#include "core/formatting.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"

namespace axles {

inline t3Dpoint PointOf(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

inline double ResultOf(const TSuspensionGeometryRecord& r, int k) {
  const auto i = static_cast<std::size_t>(k);
  return k >= 0 && i < r.Results_Vector.size() ? r.Results_Vector[i] : -99.0;
}

// A tyre's camber or toe as a view turns it: a result the position did not compute
// leaves the tyre upright rather than turned by the no-value mark.
inline double DrawnAngle(double angle) { return IsNoValue(angle) ? 0.0 : angle; }

// The change from b to a; not computed when either was not.
inline double Change(double a, double b) { return IsNoValue(a) || IsNoValue(b) ? -99.0 : a - b; }
// The sum; not computed when either part was not.
inline double Sum(double a, double b) { return IsNoValue(a) || IsNoValue(b) ? -99.0 : a + b; }

// A point as three result fields: a coordinate not computed shows N/A.
inline std::string ResultVectorText10(const t3Dpoint& p) {
  return ResultText10(p.X) + ResultText10(p.Y) + ResultText10(p.Z);
}

}  // namespace axles
