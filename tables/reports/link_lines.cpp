#include "tables/reports/link_lines.h"

#include <string>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"

bool ClosestPointsOfLinks(const t3Dpoint& a1, const t3Dpoint& a2, const t3Dpoint& b1, const t3Dpoint& b2,
                          std::string_view caller, t3Dpoint& P, t3Dpoint& Q) {
  const double ux = a2.X - a1.X, uy = a2.Y - a1.Y, uz = a2.Z - a1.Z;
  const double wx = b2.X - b1.X, wy = b2.Y - b1.Y, wz = b2.Z - b1.Z;
  const double cx = uy * wz - uz * wy, cy = uz * wx - ux * wz, cz = ux * wy - uy * wx;
  const double uu = ux * ux + uy * uy + uz * uz, ww = wx * wx + wy * wy + wz * wz;
  // Parallel to within a microradian: any pair of facing points would do, so none is the
  // joint. A line of no length has a closest point and is left to the routine.
  if (uu > 1e-12 && ww > 1e-12 && cx * cx + cy * cy + cz * cz <= 1e-12 * uu * ww) {
    platform::ShowMessage(platform::Lines({std::string(caller) + "  The link lines are parallel: they have no virtual ball joint.",
                                           "Line 1" + ResultVectorText10(a1) + ResultVectorText10(a2),
                                           "Line 2" + ResultVectorText10(b1) + ResultVectorText10(b2)}));
    return false;
  }
  GeoMath::MinimumDistanceBetweenLines(a1, a2, b1, b2, P, Q);
  return true;
}
