/*
 * Replaces a missing link part by two numbers taken once from the design points and applied to
 * every later position. ComputeLinkFraction measures them and ComputeLinkPosition rebuilds the
 * mount from the moved link ends and the member's upper end. Attach_Problem stands apart and only
 * reports.
 */
#include "suspension/link_mounts.h"

#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"

using namespace attach_points;

namespace {
constexpr double kTiny = 1e-9;

t3Dpoint Design(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}
}  // namespace

tLinkMount ComputeLinkFraction(const TSuspensionGeometryRecord& Geo, int u, int v, int a, int e) {
  const t3Dpoint U = Design(Geo, u), V = Design(Geo, v), A = Design(Geo, a), E = Design(Geo, e);
  const double link = Distance(A, E);
  t3Dpoint foot = A;
  // A link too short to give a direction keeps A as the foot, and the division below is skipped.
  if (link > kTiny) GeoMath::PointToLineDistance(A, E, V, foot);
  tLinkMount mount;
  mount.Fraction = link > kTiny ? Distance(A, foot) / link : 0.0;
  // With U 12 from the foot and 10 from V the offset is 2; it is negative when the member is the
  // longer.
  mount.Offset = Distance(U, foot) - Distance(U, V);
  return mount;
}

t3Dpoint ComputeLinkPosition(const tPartPoint& ChassisPoint, const tPartPoint& Slider, const tPartPoint& AxlePoint,
                             const tLinkMount& mount) {
  ChassisPoint.Part.VerifyPointID(ChassisPoint.N, ChassisPoint.ID, "ComputeLinkPosition Chassis");
  Slider.Part.VerifyPointID(Slider.N, Slider.ID, "ComputeLinkPosition Slider");
  AxlePoint.Part.VerifyPointID(AxlePoint.N, AxlePoint.ID, "ComputeLinkPosition Rearaxle");
  const t3Dpoint A = PointOf(ChassisPoint.Part, ChassisPoint.N);
  const t3Dpoint U = PointOf(Slider.Part, Slider.N);
  const t3Dpoint E = PointOf(AxlePoint.Part, AxlePoint.N);
  const t3Dpoint F = A + mount.Fraction * (E - A);
  const double l = Distance(F, U);
  if (l <= kTiny) return U;
  // The result lies l - Offset from U on the line to F: l = 13 and an offset of 2 put it 11 away.
  return U + ((l - mount.Offset) / l) * (F - U);
}

void Attach_Problem(int code, const std::string& text) {
  platform::ShowMessage(platform::Lines({"O_RIVUZE problem with Attach=" + std::to_string(code) + " to " + text,
                                         "This combination NYI: see Attach_Problem in O_RivUze: SolveGeometry"}));
}
