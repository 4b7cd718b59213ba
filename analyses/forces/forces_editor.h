#pragma once
// The editor of a file's elastic elements: a pair of spring-type elements chosen by the
// force option (springs, dampers, second springs or the third spring on both sides), the
// anti-roll bar rate with its small rate calculator, the third-spring rate, the tires'
// stiffness and the tire-squish option. It works on its own copy of the record; nothing
// reaches the file unless the editor is accepted.

#include <string>

#include "geometry/geometry_record.h"

enum class tForcesSide { Left, Right };

// The numbers the editor's edits store.
enum class tForcesField { SimpleRate, AdjustOffset, BarRate, ThirdRate, LeftTire, RightTire, Outer, Inner, Length, Arm };

struct tForcesEditor {
  TSuspensionGeometryRecord Record;
  int ForceOption = 0;
  bool Accepted = false;
  bool ShowRate = false;
  // The bar calculator: diameters, bar length and arm, and the rate it last computed.
  double Outer = 1.0, Inner = 0.75, Length = 30.0, Arm = 10.0, LastBarRate = 0.0;

  std::string Caption() const;
  // "Springs", "Shock or Damper", "Second Springs", "Third Spring" or "unknown " and the option.
  std::string OptionLabel() const;
  // The element a side's panel edits; nullptr for an option outside 0 to 3.
  tSpringForces* Element(tForcesSide side);
  // The calculator's start: a prepared anti-roll bar gives its full length and its mean arm.
  void StartBarCalculator();
  // "Length x 2" for a T-bar, else "Length".
  std::string LengthCaption() const;
  std::string TireUnits() const;
  // The bar rate of the calculator's four values, or "Bad data" for a length or arm of
  // 0.001 or less (the last computed rate is kept then).
  std::string ComputeBarRate();
  // A typed text: false, storing nothing, when it is not a number.
  bool Store(tForcesField field, tForcesSide side, const std::string& text);
  // "Extended Compound spring" ticked also makes the element compound.
  void SetExtended(tForcesSide side, bool extended);
  void SetCompound(tForcesSide side, bool compound);
};
