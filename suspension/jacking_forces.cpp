/*
 * Resolves each spring's force into a vertical part and a moment, and turns the corners' slopes
 * and arms into one jacking force and moment. Both routines write the same JackingRecord, so order
 * matters: the right spring, then the left, which adds the two, then GetJackingMoment, which shows
 * those sums beside its own results.
 */
#include "suspension/jacking_forces.h"

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/display_options.h"
#include "platform/messages.h"
#include "suspension/corner_reporting.h"

namespace {
constexpr double kLateralLoad = 1000.0;
// The shares add up to 1, so the whole lateral load is spread over the two corners.
constexpr double kRightShare = 0.75, kLeftShare = 0.25;
}  // namespace

void GetSpringForces(tVehicleSuspension& corner, const t3Dpart* spring, bool rightSide, JackingRecord& jacking,
                     double force) {
  if (spring == nullptr) {
    platform::ShowMessage("ERROR for Dax  O_Suspen  GetSpringForces  has pSpring=nil", platform::MessageKind::Error);
    return;
  }
  // Only the jacking moment reads these, and a base pass forms none.
  if (corner.BasePass) return;
  double ux = 0, uy = 0, uz = 0, mz = 0, mx = 0, my = 0;
  GeoMath::UnitVectorAndMoment(PartPoint(*spring, 0), PartPoint(*spring, 1), corner.WorkPointGravity,
                               DisplayOptions.ShowForces_SAEunits, ux, uy, uz, mz, mx, my);
  // A spring that stands nowhere at this position has no force to give, and neither has
  // the sum it belongs to.
  const bool measured = !IsNoValue(force);
  // The unit vector and its moment are scaled by the force: 400 with uz 0.9 gives 360 vertically.
  // A no-value is passed on as such, never multiplied.
  const double vertical = measured ? Marked(force * uz) : kNoValue, moment = measured ? Marked(force * mx) : kNoValue;
  if (rightSide) {
    jacking.RightSpringVertical = vertical;
    jacking.RightSpringMoment = moment;
    return;
  }
  jacking.LeftSpringVertical = vertical;
  jacking.LeftSpringMoment = moment;
  const auto sum = [](double right, double left) {
    return IsNoValue(right) || IsNoValue(left) ? kNoValue : right + left;
  };
  // The right values come from the earlier right-side call on this record.
  jacking.SpringVertical = sum(jacking.RightSpringVertical, jacking.LeftSpringVertical);
  jacking.SpringMoment = sum(jacking.RightSpringMoment, jacking.LeftSpringMoment);
}

void GetJackingMoment(tVehicleSuspension& corner, JackingRecord& jacking) {
  if (corner.BasePass || corner.pValues == nullptr) return;
  // Slopes of 0.2 right and 0.1 left give (0.15 + 0.025) * 1000 = 175.
  jacking.Jacking = (kRightShare * jacking.RightSlope + kLeftShare * jacking.LeftSlope) * kLateralLoad;
  jacking.Moment = (kRightShare * jacking.RightArm + kLeftShare * jacking.LeftArm) * kLateralLoad;
  StoreCarDisplayValue(corner, "Jacking", 2, {0, 0, 20}, jacking.Jacking, jacking.SpringVertical, 0);
  StoreCarDisplayValue(corner, "Moment", 2, {0, 0, 30}, jacking.Moment, jacking.SpringMoment, 0);
}
