/*
 * Finds the geometry point nearest a place, in model units or in pixels, and keeps two picked
 * points for comparison. Both searches go up through the point numbers, replace a found point only
 * by a strictly nearer one and return -1 when they find none. In tPickedPair, Fill and Snap write
 * the coordinates and set the Known flags, and the text methods read those flags to decide whether
 * a number can be shown.
 */
#include "views/point_picking.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "geometry/point_access.h"
#include "geometry/point_names.h"
#include "platform/messages.h"

namespace {

// The highest number is itself valid, which is why the search loops run with <= and the point
// arrays must hold one entry more than it.
bool InRecord(std::int32_t point) { return point >= 0 && point <= MaxPointNumber; }

}  // namespace

std::int32_t FindClosestPoint(const TSuspensionGeometryRecord& g, std::int32_t view, double a, double b, bool say) {
  if (view != kPickRear && view != kPickSide && view != kPickPlan) return -1;
  std::int32_t nearest = -1;
  // Squared distances order the points as true ones would, so no root is needed. A point with a
  // NaN coordinate in the view's plane fails the comparison and is never taken; if all fail, the
  // result stays -1 and no message appears. No reach limit applies here.
  double best = std::numeric_limits<double>::infinity();
  for (std::int32_t n = 0; n <= MaxPointNumber; ++n) {
    const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
    const double u = view == kPickRear ? p.Y : p.X;
    const double v = view == kPickPlan ? p.Y : p.Z;
    const double d = (a - u) * (a - u) + (b - v) * (b - v);
    // A later point takes the place only when strictly nearer.
    if (d < best) {
      best = d;
      nearest = n;
    }
  }
  if (nearest >= 0 && say) platform::ShowMessage(ClosestPointText(g, nearest));
  return nearest;
}

std::string ClosestPointText(const TSuspensionGeometryRecord& g, std::int32_t n) {
  if (!InRecord(n)) return {};
  const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
  return "Closest point is " + std::to_string(n) + " " + GetPointDescription(n) + "\r\nX is " + RealToText10(p.X) +
         " Y is " + RealToText10(p.Y) + " Z is " + RealToText10(p.Z);
}

bool IsPickablePoint(const TSuspensionGeometryRecord& g, std::int32_t n) {
  // The range test comes first, so the type lookup and the array access see only valid numbers.
  if (!InRecord(n) || !(PointUsedByType(g, n) || n == kGravityCentrePoint)) return false;
  const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
  return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

std::int32_t NearestDrawnPoint(const TSuspensionGeometryRecord& g, platform::CanvasPoint pixel,
                               const tDrawnAt& drawnAt) {
  std::int32_t nearest = -1;
  // The reach is squared to match d, so the limit is 100 square pixels.
  double best = kPickReach * kPickReach;
  for (std::int32_t n = 0; n <= MaxPointNumber; ++n) {
    if (!IsPickablePoint(g, n)) continue;
    const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
    const std::optional<tScreenPoint> at = drawnAt({p.X, p.Y, p.Z, n});
    if (!at) continue;
    const double dx = at->X - pixel.x, dy = at->Y - pixel.y;
    const double d = dx * dx + dy * dy;
    // Equality counts only while nothing is found, which lets in a point exactly at the reach: dx
    // = 6 and dy = 8 give d = 100. After that, a tie keeps the lower number.
    if (d < best || (d == best && nearest < 0)) {
      best = d;
      nearest = n;
    }
  }
  return nearest;
}

void tPickedPair::Fill(std::int32_t mode, const std::array<double, 4>& reals) {
  // Clearing the flags before the switch makes an unknown mode leave nothing known; old numbers
  // stay in Value but the texts no longer show them.
  Known = {};
  // The two coordinates of the view, for each point: X 0, Y 1, Z 2.
  std::pair<std::size_t, std::size_t> axes;
  switch (mode) {
    case kPickRear: axes = {1, 2}; break;
    case kPickSide: axes = {0, 2}; break;
    case kPickPlan: axes = {0, 1}; break;
    default: return;
  }
  // Point one fills entries 0 to 2 and point two entries 3 to 5. In the side view the second point
  // writes entries 3 and 5 and leaves 4, its Y, unknown. Each view leaves one axis unknown, so
  // DistanceText gives nothing until Snap supplies the rest.
  for (std::size_t point = 0; point < 2; ++point) {
    Value[3 * point + axes.first] = reals[2 * point];
    Value[3 * point + axes.second] = reals[2 * point + 1];
    Known[3 * point + axes.first] = Known[3 * point + axes.second] = true;
  }
}

bool tPickedPair::Snap(const TSuspensionGeometryRecord& g, std::size_t which, std::int32_t point, bool current) {
  if (which > 1 || !InRecord(point)) return false;
  const tGeoPoint& p = (current ? g.CurrentPoints : g.Points)[static_cast<std::size_t>(point)];
  // Only static left points change sign: a stored Y of 700 becomes -700, while a current position
  // is taken as it stands.
  const double y = !current && point >= kLeftTwinOffset ? -p.Y : p.Y;
  // Only the chosen point's three entries are written; the other point keeps its values and flags.
  Value[3 * which] = p.X;
  Value[3 * which + 1] = y;
  Value[3 * which + 2] = p.Z;
  Known[3 * which] = Known[3 * which + 1] = Known[3 * which + 2] = true;
  return true;
}

std::string tPickedPair::CoordinateText(std::size_t k) const {
  return k < Value.size() && Known[k] ? RealToText10(Value[k]) : "unknown";
}

std::string tPickedPair::DifferenceText(std::size_t axis) const {
  static constexpr const char* kNames[] = {"X", "Y", "Z"};
  if (axis > 2) return {};
  if (!Known[axis] || !Known[axis + 3]) return std::string(kNames[axis]) + " unknown";
  // The difference is point one minus point two, so X values of 5 and 8 give -3.
  return std::string(kNames[axis]) + "=" + RealToText10(Value[axis] - Value[axis + 3]);
}

std::optional<std::string> tPickedPair::DistanceText() const {
  double sum = 0.0;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    // One unknown coordinate is enough to give no distance, since a sum over fewer axes would come
    // out too short.
    if (!Known[axis] || !Known[axis + 3]) return std::nullopt;
    const double d = Value[axis] - Value[axis + 3];
    sum += d * d;
  }
  return "Dist=" + RealToText10(std::sqrt(sum));
}

std::span<const std::pair<const char*, int>> ValueHelpTopics() {
  // The table is static because the returned span only refers to it and must stay valid after the
  // call.
  static constexpr std::pair<const char*, int> kTopics[] = {
      {"Camber", 6001}, {"Steer", 6002},  {"NetStr", 6003},  {"Scrub", 6004},   {"NetScrub", 6005}, {"Ins.Cen.", 6010},
      {"Roll Cen", 6011}, {"SVSA", 6020}, {"Pitch", 6023},   {"AntiOut", 6021}, {"AntiIn", 6022},   {"Caster", 6030},
      {"Kingpin", 6031}, {"Acker-1", 6032}, {"Travel", 6033}, {"Spring", 6040}, {"Shock", 6041},    {"Poten", 6042},
      {"Twist", 6043},  {"Plunge", 6050}, {"Clear1", 6051},  {"Clear2", 6052},  {"Clear3", 6053},   {"Clear4", 6054},
      {"Load", 6060},   {"Tire", 6061},
  };
  return kTopics;
}

std::optional<int> ValueHelpTopic(std::string_view label) {
  // The first matching beginning wins, with case respected. No entry begins with another at
  // present; a longer label sharing an existing beginning would have to stand before it.
  for (const auto& [prefix, topic] : ValueHelpTopics())
    if (label.starts_with(prefix)) return topic;
  return std::nullopt;
}
