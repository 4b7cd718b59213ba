/*
 * Computes torsion bar stiffness, volume and weight from dimensions kept in inches, whichever
 * column they were typed in. Start sets the defaults and the derived values, Store takes an edit,
 * Shown converts for display, and Compute turns the present values into results and label texts.
 * Store leaves earlier results as they are, so Compute has to follow an edit.
 */
#include "analyses/forces/bar_rate_calculator.h"

#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "geometry/point_access.h"

namespace {

constexpr double kShortest = 0.001;

double Fourth(double x) { return x * x * x * x; }

}  // namespace

double TorsionBarRate(double outer, double inner, double modulusMillions, double length, double arm) {
  // The calculator's defaults give (1 - 0.3164) * 1178000 / (30 * 100), about 268.4 pounds per
  // inch. Length and arm are divisors, so the caller has to rule out zero, as Compute does.
  return (Fourth(outer) - Fourth(inner)) * modulusMillions * 1.0e6 / (length * arm * arm);
}

double BarRateInNewtonsPerMillimetre(double poundsPerInch) {
  return poundsPerInch * kNewtonsPerPound / kBarMillimetresPerInch;
}

bool BarLengthAndArm(const TSuspensionGeometryRecord& record, double& length, double& arm) {
  if (!record.ModelPrepared || !record.Want_Swaybar) return false;
  // The two halves are added for the length but averaged for the arm: halves of 15 give 30, arms
  // of 10 and 9 give 9.5.
  length = DistanceBetweenPoints(record, 33, 34) + DistanceBetweenPoints(record, 133, 134);
  arm = (DistanceBetweenPoints(record, 33, 35) + DistanceBetweenPoints(record, 133, 135)) / 2.0;
  return true;
}

double tBarRateCalculator::ModulusFactor() {
  return kNewtonsPerPound * 1.0e6 / (kBarMillimetresPerInch * kBarMillimetresPerInch);
}

double tBarRateCalculator::VolumeFactor() {
  return kBarMillimetresPerInch * kBarMillimetresPerInch * kBarMillimetresPerInch * 0.001;
}

void tBarRateCalculator::Start(const TSuspensionGeometryRecord& record) {
  *this = tBarRateCalculator{};
  // The return value can be ignored: on false the freshly reset defaults of 30 and 10 inches stay
  // in place.
  BarLengthAndArm(record, Length, Arm);
  Thickness = (Outer - Inner) * 0.5;
  DensityStandard = DensityMetric * kPoundsPerGram * VolumeFactor();
}

double tBarRateCalculator::Shown(tBarValue value, tBarColumn column) const {
  const bool metric = column == tBarColumn::Metric;
  const double length = metric ? kBarMillimetresPerInch : 1.0;
  switch (value) {
    case tBarValue::Outer: return Outer * length;
    case tBarValue::Inner: return Inner * length;
    case tBarValue::Thickness: return Thickness * length;
    case tBarValue::Length: return Length * length;
    case tBarValue::Arm: return Arm * length;
    case tBarValue::Modulus: return metric ? Modulus * ModulusFactor() : Modulus;
    case tBarValue::Density: return metric ? DensityMetric : DensityStandard;
  }
  return 0.0;
}

void tBarRateCalculator::Store(tBarValue value, tBarColumn column, double typed) {
  const bool metric = column == tBarColumn::Metric;
  const double inches = metric ? typed / kBarMillimetresPerInch : typed;
  switch (value) {
    case tBarValue::Outer:
      Outer = inches;
      Thickness = (Outer - Inner) * 0.5;
      break;
    case tBarValue::Inner:
      Inner = inches;
      Thickness = (Outer - Inner) * 0.5;
      break;
    case tBarValue::Thickness:
      Thickness = inches;
      // The outer diameter is held: 1.0 with a wall of 0.1 gives an inner diameter of 0.8.
      Inner = Outer - 2.0 * Thickness;
      break;
    case tBarValue::Length: Length = inches; break;
    case tBarValue::Arm: Arm = inches; break;
    case tBarValue::Modulus: Modulus = metric ? typed / ModulusFactor() : typed; break;
    case tBarValue::Density:
      // The typed column is stored exactly as entered and the other is derived from it; 7.9 metric
      // becomes about 0.2854 standard. Compute uses each for its own mass, so the two must change
      // together.
      if (metric) {
        DensityMetric = typed;
        DensityStandard = typed * kPoundsPerGram * VolumeFactor();
      } else {
        DensityStandard = typed;
        DensityMetric = typed / (kPoundsPerGram * VolumeFactor());
      }
      break;
  }
}

bool tBarRateCalculator::Compute(tTexts& texts) {
  // Tested before anything is computed, so on failure the previous Volume, AngularRate and BarRate
  // also remain.
  if (Length <= kShortest || Arm <= kShortest) {
    texts.BarRateStandard = texts.BarRateMetric = "Bad data";
    return false;
  }
  Volume = (Outer * Outer - Inner * Inner) * Length * std::numbers::pi * 0.25;
  VolumeMetric = Volume * VolumeFactor();
  AngularRate = (Fourth(Outer) - Fourth(Inner)) * Modulus * 1.0e6 / Length;
  BarRate = TorsionBarRate(Outer, Inner, Modulus, Length, Arm);
  texts.VolumeStandard = RealToText10(Volume) + " cubic inches";
  texts.VolumeMetric = RealToText10(VolumeMetric) + " cubic cm";
  texts.MassStandard = RealToText10(Volume * DensityStandard) + " pounds";
  texts.MassMetric = RealToText10(VolumeMetric * DensityMetric * 0.001) + " Kilegrams";
  texts.AngularRate = RealToText10(AngularRate);
  texts.BarRateStandard = RealToText10(BarRate);
  texts.BarRateMetric = RealToText10(BarRateInNewtonsPerMillimetre(BarRate)) + " N/mm";
  return true;
}
