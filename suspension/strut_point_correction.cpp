/*
 * Pulls points 4 and 6 of each side of a strut corner onto point 5, first the right side, then the
 * left. Point 5 is only read, so both moves of a side use the same target.
 */
#include "suspension/strut_point_correction.h"

#include <cmath>

#include "geometry/geometry_record.h"
#include "platform/messages.h"

namespace {

constexpr double kSamePoint = 0.001;

// Moves the point onto E when it differs; true when it did.
bool MoveOntoStrutTop(tGeoPoint& point, const tGeoPoint& top) {
  const double d = std::fabs(point.X - top.X) + std::fabs(point.Y - top.Y) + std::fabs(point.Z - top.Z);
  // Differences of 0.0004 in X, Y and Z add up to 0.0012 and move the point, though none alone
  // exceeds the limit. A sum that is not a number leaves the point alone.
  if (!(d > kSamePoint)) return false;
  // The copy is exact, so a second call finds no difference and stays silent.
  point = top;
  return true;
}

}  // namespace

void VerifyMacPhersonStrut(TSuspensionGeometryRecord& Geo) {
  for (const int side : {0, kLeftTwinOffset}) {
    const tGeoPoint& top = Geo.Points[static_cast<std::size_t>(5 + side)];
    if (MoveOntoStrutTop(Geo.Points[static_cast<std::size_t>(4 + side)], top)) {
      platform::ShowMessage(platform::Lines({"MacPherson Strut suspension must have point D equal to point E",
                                             side == 0 ? "This correction has been made for the right side."
                                                       : "This correction has been made for the left side.",
                                             "O_RivUze  VerifyMacPhersonStrut"}));
      Geo.GeometryChanged = true;
    }
    if (MoveOntoStrutTop(Geo.Points[static_cast<std::size_t>(6 + side)], top)) Geo.GeometryChanged = true;
  }
}
