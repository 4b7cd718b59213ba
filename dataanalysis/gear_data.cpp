#include "dataanalysis/gear_data.h"

#include <numbers>

namespace {

constexpr double kNoValue = -99.0;
// Wheel revolutions per minute = speed x constant / tire diameter: km/h and mm, or MPH
// and inches (63,360 inches a mile over 60 minutes).
constexpr double kMetricSpeedConstant = 1e6 / (60 * std::numbers::pi);
constexpr double kStandardSpeedConstant = 1056 / std::numbers::pi;

// A tooth pair counts when its second member is positive; then the first must be too.
bool PairUsable(std::int32_t first, std::int32_t second) { return second <= 0 || first > 0; }

bool SetUsable(const tGearData& set) {
  return set.TireDiameter > 0 && set.GearCount <= MaximumGears && PairUsable(set.PinionTeeth, set.RingTeeth) &&
         PairUsable(set.DropTeethIn, set.DropTeethOut) &&
         (!set.SecondStage || PairUsable(set.SecondTeethIn, set.SecondTeethOut));
}

// A reduction by its ratio or, when the pair counts, by its teeth; `base` where it has neither.
double Reduced(double base, double ratio, std::int32_t teethIn, std::int32_t teethOut) {
  double r = base;
  if (ratio > 0) r = base * ratio;
  if (teethOut > 0) r = base * teethOut / teethIn;
  return r;
}

}  // namespace

double tGearData::RPMForGear(std::int32_t g, double v, double& overallRatio) {
  SpeedConstant = Metric ? kMetricSpeedConstant : kStandardSpeedConstant;
  overallRatio = kNoValue;
  if (!SetUsable(*this) || g < 1 || g > GearCount) return kNoValue;
  const double drive = RingTeeth > 0 ? static_cast<double>(RingTeeth) / PinionTeeth : FinalDrive;
  double r = drive;
  if (g < GearCount || !TopGearDirect) {
    r = Reduced(drive, DropRatio, DropTeethIn, DropTeethOut);
    if (SecondStage) r = Reduced(r, SecondRatio, SecondTeethIn, SecondTeethOut);
  }
  TireFactor = TireDiameter / SpeedConstant;
  overallRatio = GearRatio[g] * r;
  return v * GearRatio[g] * r / TireFactor;
}

void tGearData::FindGear(std::int32_t startGear, double v, double rpmLimit, double adjustPercent, double& rpm,
                         std::int32_t& gear, double& overallRatio) {
  if (startGear < 1 || startGear > GearCount) startGear = 1;
  if (GearCount < startGear) return;
  if (!SetUsable(*this)) {
    rpm = kNoValue;
    gear = static_cast<std::int32_t>(kNoValue);
    overallRatio = kNoValue;
    return;
  }
  for (std::int32_t g = GearCount; g >= startGear; --g) {
    double ratio = 0.0;
    const double e = RPMForGear(g, v, ratio);
    const double f = e * (1 + ratio * adjustPercent / 100);
    if (g == GearCount || f <= rpmLimit) {
      rpm = f;
      overallRatio = ratio;
      gear = g;
    }
  }
}

void tGearData::FillMaxSpeeds() {
  for (std::int32_t g = 1; g <= GearCount && g <= MaximumGears; ++g) {
    double ratio = 0.0;
    // The engine speed grows in step with the road speed: the top speed is MaxRPM over the
    // engine speed at a speed of one.
    const double perUnitSpeed = RPMForGear(g, 1.0, ratio);
    GearMaxSpeeds[g] = perUnitSpeed > 0.0 && MaxRPM > 0 ? MaxRPM / perUnitSpeed : kNoValue;
  }
}
