#pragma once
// A record copy read the way the axle analyses read it: a point of a point table as a
// plain model point, and an entry of the results vector of the last computed position,
// the program's no-value mark (-99) past its end.

#include <cstddef>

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

}  // namespace axles
