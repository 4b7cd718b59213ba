/*
 * Measures single points of solved car parts and passes each result on as a display value, for a
 * clearance also as listing lines. GetHeight and GetPinionAngle first ask HavePart for the parts
 * they read and give back kNoValue when one is absent; otherwise they return the figure through
 * Marked. The marked-point functions measure nothing: they display the caller's X, Y and Z,
 * mirrored in position for the left side.
 */
#include "suspension/chassis_points.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "body/rigid_part.h"
#include "platform/messages.h"
#include "suspension/corner_reporting.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

struct tClearance {
  std::string_view Name;
  double Row;
};
constexpr tClearance kClearances[] = {{"Clear1", 30}, {"Clear2", 20}, {"Clear3", 10}, {"Clear4", 0}};

// The side-view angle of the line from `from` to `to`, radians; level without fore-aft length.
double SideAngle(const t3Dpoint& from, const t3Dpoint& to) {
  const double dX = to.X - from.X;
  // The ratio ignores which end comes first: dX 10 with dZ 1 and dX -10 with dZ -1 both give about
  // 5.7 degrees. The 0.001 limit keeps a near-vertical line from dividing by almost nothing.
  return std::fabs(dX) <= 0.001 ? 0.0 : std::atan((to.Z - from.Z) / dX);
}

void ShowPoint(tVehicleSuspension& corner, const t3Dpoint& point, double side) {
  StoreCarDisplayValue(corner, "PointX", 1, {0, side * 25, 30}, point.X, kNoValue, 0);
  StoreCarDisplayValue(corner, "PointY", 1, {0, side * 25, 20}, point.Y, kNoValue, 0);
  StoreCarDisplayValue(corner, "PointZ", 1, {0, side * 25, 10}, point.Z, kNoValue, 0);
}

}  // namespace

double GetHeight(tVehicleSuspension& corner, int n, const std::string& name) {
  if (!HavePart(corner, corner.pChassis, "GetHeight", "chassis")) return kNoValue;
  const t3Dpoint point = PartPoint(*corner.pChassis, n);
  if (name.starts_with("Clear1")) StoreResult(corner, tCornerSlot::Clearance1, point.Z);
  const tClearance* clearance = nullptr;
  // Names match by their beginning, so "Clear2 front" still finds its row. An unknown name only
  // loses the display: its height is still listed and returned.
  for (const tClearance& c : kClearances)
    if (name.starts_with(c.Name)) clearance = &c;
  if (clearance != nullptr)
    StoreDisplayValue(corner, clearance->Name, 1, {0, 25, clearance->Row}, point.Z, kNoValue, 0);
  else
    platform::ShowMessage("O_Suspen  GetHeight has unknown NameIt=\"" + name + "\".", platform::MessageKind::Error);
  const std::string where = "   Chassis clearance:" + ListingPoint(point);
  ListSummary(corner, {"", "Height of Chassis Clearance: " + name + "  " + corner.Name, where});
  ListDetail(corner, {"", "Height of Chassis clearance: " + name + "  " + corner.Name, where});
  return Marked(point.Z);
}

double GetPinionAngle(tVehicleSuspension& corner) {
  if (!HavePart(corner, corner.pChassis, "GetPinionAngle", "chassis") ||
      !HavePart(corner, corner.pRearaxle, "GetPinionAngle", "rear-axle"))
    return kNoValue;
  const t3Dpoint I = PartPoint(*corner.pChassis, 16);
  const t3Dpoint H = PartPoint(*corner.pRearaxle, 3);
  const t3Dpoint J = PartPoint(*corner.pRearaxle, 14);
  const double pinion = (SideAngle(J, H) - SideAngle(J, I)) * kDegrees;
  StoreDisplayValue(corner, "Pinion", 1, {0, 25, 30}, pinion, kNoValue, 0);
  return Marked(pinion);
}

void ShowPointRight(tVehicleSuspension& corner, const t3Dpoint& point) { ShowPoint(corner, point, 1.0); }
void ShowPointLeft(tVehicleSuspension& corner, const t3Dpoint& point) { ShowPoint(corner, point, -1.0); }
