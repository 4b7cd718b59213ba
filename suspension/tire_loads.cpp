/*
 * Adds up a wheel's load from values already solved for its corner, or splits two spring forces
 * between the contact points of a solid axle. GetTireLoads reads the spring's share out of the
 * tire-load slot and writes the total back into the same slot, so the slot must be filled afresh
 * before each call. GetRearaxleTireLoads works from part points and given forces instead, and
 * fills two neighbouring slots in one call. Both also store the loads and tire deflections as
 * display values; only the first writes to the force listing.
 */
#include "suspension/tire_loads.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/program_options.h"
#include "suspension/corner_reporting.h"

namespace {

// The slot's value; `absent` when the corner does not deliver it.
double SlotOr(const tVehicleSuspension& corner, tCornerSlot slot, double absent) {
  // A negative index means the corner has no such slot, so the index is tested before the value is
  // read.
  return ResultIndex(corner, slot) < 0 ? absent : ResultValue(corner, slot);
}

// The lines are built only when there is a listing to take them.
template <class MakeLines>
void Report(const tTireLoadInput& input, MakeLines makeLines) {
  if (input.ForceList == nullptr) return;
  for (std::string& line : makeLines()) input.ForceList->push_back(std::move(line));
}

using tLines = std::vector<std::string>;


}  // namespace

// Running this twice on one filling of the slot would take the first call's total, negated, for
// the spring force.
tTireLoad GetTireLoads(tVehicleSuspension& corner, const tTireLoadInput& input) {
  tTireLoad load;
  load.Total = input.StaticLoadOn ? input.StaticLoad : 0.0;

  // The tire-load slot holds the spring's force times its ratio (and the shock's and
  // data pot's); the ratio is taken as 1 here.
  const double displacement = SlotOr(corner, tCornerSlot::SpringLength, 0.0);
  const double ratio = 1.0;
  // Both sources are negated: a slot holding -300 gives a force of 300, and so does a rate of 200
  // with a displacement of -1.5 when there is no slot. With neither slot the spring adds nothing.
  const double force = ResultIndex(corner, tCornerSlot::TireLoad) >= 0 ? -ResultValue(corner, tCornerSlot::TireLoad)
                                                                      : -input.SpringRate * displacement;
  // With the ratio at 1 both branches give the same load; the 0.001 limit keeps the division from
  // a ratio near zero.
  if (ProgramOptions.Velocity)
    load.SpringLoad = std::fabs(ratio) <= 0.001 ? 0.0 : force / ratio;
  else
    load.SpringLoad = force * ratio;
  load.Total += load.SpringLoad;

  // These two only choose words for the listing; a Side of exactly 0 counts as right here, and
  // below it also keeps the bar force's sign.
  const bool shown = !corner.BasePass && corner.pValues != nullptr;
  const bool right = corner.Side >= 0.0;
  Report(input, [&] {
    return tLines{
        std::string("O_Suspen  GetTireLoads: ") + (right ? "Right" : "Left") + (shown ? " actual" : " offset"),
        "Spring displacement " + R10(displacement) + "  Motion Ratio " + R10(ratio),
        "Spring force is     " + R10(force), "Spring Tire Load is " + R10(load.SpringLoad)};
  });

  // The third spring is handled inside this block, so without a bar it adds no load even when its
  // flag is set.
  if (input.Swaybar) {
    const double barDisplacement = SlotOr(corner, tCornerSlot::BarArmMovement, kNoValue);
    load.BarRatio = SlotOr(corner, tCornerSlot::BarRatio, 1.0);
    // The twist is turned from degrees into radians: 2 degrees at a rate of 1000 on a lever of 10
    // give about 349.
    load.BarForce = input.BarTwist * input.BarRate * input.BarLever * std::numbers::pi / 180.0;
    // One twist serves both corners, so the left takes it with the opposite sign. The ratio's own
    // sign is dropped below, which leaves the side alone to decide the direction: a ratio of -0.5
    // gives about 174.5 on the right and -174.5 on the left.
    if (corner.Side < 0.0) load.BarForce = -load.BarForce;
    load.BarLoad = std::fabs(load.BarRatio) * load.BarForce;
    load.Total += load.BarLoad;
    Report(input, [&] {
      return tLines{"Swaybar twist is    " + R10(input.BarTwist) + "  Bar Rate is  " + R10(input.BarRate),
                    "Bar arm displacement" + R10(barDisplacement) + "  Motion ratio " + R10(load.BarRatio),
                    "Bar Force           " + R10(load.BarForce), "Bar Load at wheel   " + R10(load.BarLoad)};
    });
    if (input.ThirdSpring) {
      const double thirdLength = ResultValue(corner, tCornerSlot::ThirdSpringLength);
      const double thirdRatio = ResultValue(corner, tCornerSlot::ThirdSpringRatio);
      load.ThirdForce = thirdLength * input.ThirdSpringRate;
      // Half goes to each wheel. A length of -2 at a rate of 100 is a force of -200, and with a
      // ratio of 0.8 a load of 80.
      load.ThirdLoad = -load.ThirdForce * thirdRatio * 0.5;
      load.Total += load.ThirdLoad;
      Report(input, [&] {
        return tLines{"Third Spring disp.  " + R10(thirdLength) + "  Motion Ratio " + R10(thirdRatio),
                      "Third Spring force  " + R10(load.ThirdForce), "Third Spring Load   " + R10(load.ThirdLoad)};
      });
    }
  }

  StoreResultEveryPass(corner, tCornerSlot::TireLoad, load.Total);
  StoreDisplayValue(corner, "Load", 1, {0, 75, 50}, load.Total, 1.0, 0);
  StoreDisplayValue(corner, "Tire", 1, {0, 75, 40}, input.TireDeflection, 1.0, 0);
  Report(input, [&] { return tLines{"Total Tire Load is  " + R10(load.Total), ""}; });
  // The slot, the display value and the listing have taken the total as summed; only the returned
  // one goes through Marked.
  load.Total = Marked(load.Total);
  return load;
}

tAxleTireLoads GetRearaxleTireLoads(tVehicleSuspension& corner, const tAxleTireLoadInput& input) {
  // A missing part ends the call before any slot or display value is written.
  if (!HavePart(corner, input.RearaxleL, "GetRearaxleTireLoads", "left rear-axle") ||
      !HavePart(corner, input.RearaxleR, "GetRearaxleTireLoads", "right rear-axle"))
    return {kNoValue, kNoValue};
  // Only the lateral places matter: each load balances the axle's moments about the
  // other contact point.
  const double NL = PartPoint(*input.RearaxleL, 2).Y, VL = PartPoint(*input.RearaxleL, 7).Y;
  const double NR = PartPoint(*input.RearaxleR, 2).Y, VR = PartPoint(*input.RearaxleR, 7).Y;
  const double FL = input.LeftSpringForce, FR = input.RightSpringForce;
  // The first value is the right load, from moments about the left contact point. With contact
  // points at Y -30 and 30, mounts at -20 and 20, and forces of -300 left and -500 right, the
  // right load is -28000 / -60, about 466.7, and the left 20000 / 60, about 333.3. Together they
  // make 800, the spring forces' sum with its sign turned.
  const tAxleTireLoads loads{MarkedRatio(-(FR * (NL - VR) + FL * (NL - VL)), NL - NR),
                             MarkedRatio(-(FL * (NR - VL) + FR * (NR - VR)), NR - NL)};
  const std::int32_t left = ResultIndex(corner, tCornerSlot::TireLoad);
  std::vector<double>* results = corner.pResults.get();
  // The right load goes one place below the left, so the index must be at least 1 as well as
  // inside the vector.
  if (results != nullptr && left >= 1 && static_cast<std::size_t>(left) < results->size()) {
    (*results)[static_cast<std::size_t>(left) - 1] = loads.Right;
    (*results)[static_cast<std::size_t>(left)] = loads.Left;
  }
  StoreCarDisplayValue(corner, "Load", 1, {0, 75, 50}, loads.Right, 1.0, 0);
  StoreCarDisplayValue(corner, "Load", 1, {0, -75, 50}, loads.Left, 1.0, 0);
  StoreCarDisplayValue(corner, "Tire", 1, {0, 75, 40}, input.RightDeflection, 1.0, 0);
  StoreCarDisplayValue(corner, "Tire", 1, {0, -75, 40}, input.LeftDeflection, 1.0, 0);
  return loads;
}
