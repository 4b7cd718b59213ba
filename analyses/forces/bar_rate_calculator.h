#pragma once
// The spring and bar rate calculator: the angular rate, the rate at the arm, the volume
// and the weight of a solid or tubular torsion bar, every input held in inches and
// pounds and shown also in millimetres and grams. The values are the calculator's own;
// nothing of the geometry it starts from is ever written.

#include <string>

#include "geometry/geometry_record.h"

// The program's unit constants: millimetres per inch (not 25.4), kilograms per pound and
// the standard gravity.
inline constexpr double kBarMillimetresPerInch = 25.4000508;
inline constexpr double kKilogramsPerPound = 0.45359237;
inline constexpr double kStandardGravity = 9.80665;
inline constexpr double kNewtonsPerPound = kKilogramsPerPound * kStandardGravity;
inline constexpr double kPoundsPerGram = 0.002204624;

// The rate at the arm of a bar in pounds per inch, with the modulus in millions (it
// carries the factor of the polar moment of area, 1.178 for steel); the one formula of
// both calculators.
double TorsionBarRate(double outer, double inner, double modulusMillions, double length, double arm);
// A bar's rate in pounds per inch as newtons per millimetre.
double BarRateInNewtonsPerMillimetre(double poundsPerInch);
// The bar's length and arm of a geometry whose model was prepared with an anti-roll bar:
// the axis points 33 and 133 to the mid-points 34 and 134 (the whole bar's length), and to
// the blades 35 and 135 (the mean arm). False, leaving both, for any other geometry.
bool BarLengthAndArm(const TSuspensionGeometryRecord& record, double& length, double& arm);

// The values of one edit: the inch (standard) or the metric column.
enum class tBarValue { Outer, Inner, Thickness, Length, Arm, Modulus, Density };
enum class tBarColumn { Standard, Metric };

struct tBarRateCalculator {
  double Outer = 1.0, Inner = 0.75, Thickness = 0.125, Length = 30.0, Arm = 10.0;
  double Modulus = 1.178;                    // millions, as entered
  double DensityMetric = 7.9;                // gram per cubic centimetre
  double DensityStandard = 0.0;              // pound per cubic inch
  double Volume = 0.0, VolumeMetric = 0.0;   // cubic inches, cubic centimetres
  double AngularRate = 0.0, BarRate = 0.0;   // pound-inches per radian, pounds per inch

  // Modulus in millions to newtons per square millimetre, and cubic inches to cubic cm.
  static double ModulusFactor();
  static double VolumeFactor();

  // The defaults, with the bar's length and arm from a geometry that has one.
  void Start(const TSuspensionGeometryRecord& record);
  // The value as an edit of the column shows it (before the 8-character cut).
  double Shown(tBarValue value, tBarColumn column) const;
  // Stores a value typed into a column's edit and keeps the values that depend on it
  // (a new thickness moves the inner diameter, a new diameter the thickness).
  void Store(tBarValue value, tBarColumn column, double typed);

  // The result labels; false (every text left) for a bar or arm of 0.001 inch or less,
  // whose rate labels read "Bad data".
  struct tTexts {
    std::string VolumeStandard, VolumeMetric, MassStandard, MassMetric, AngularRate, BarRateStandard,
        BarRateMetric;
  };
  bool Compute(tTexts& texts);
};
