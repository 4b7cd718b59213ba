/*
 * Edits the elastic elements of the record copy and works out a bar rate from four separate
 * calculator values. ForceOption selects the elements that Element returns, and Store, SetExtended
 * and SetCompound reach them through it. The calculator's values and its result stay in the editor
 * and are not written to the record here.
 */
#include "analyses/forces/forces_editor.h"

#include <cmath>

#include "analyses/forces/bar_rate_calculator.h"
#include "core/formatting.h"
#include "core/text_routines.h"

namespace {

constexpr double kSteelModulusMillions = 1.178;
constexpr double kShortest = 0.001;

}  // namespace

std::string tForcesEditor::Caption() const { return "Spring and bar rates for " + Record.Suspension_File_Name; }

// The option numbers have to keep the same meaning here as in Element, or a panel would be
// labelled with another element's name.
std::string tForcesEditor::OptionLabel() const {
  switch (ForceOption) {
    case 0: return "Springs";
    case 1: return "Shock or Damper";
    case 2: return "Second Springs";
    case 3: return "Third Spring";
    default: return "unknown " + std::to_string(ForceOption);
  }
}

tSpringForces* tForcesEditor::Element(tForcesSide side) {
  const bool left = side == tForcesSide::Left;
  switch (ForceOption) {
    case 0: return left ? &Record.LeftSpring : &Record.RightSpring;
    case 1: return left ? &Record.LeftDamper : &Record.RightDamper;
    case 2: return left ? &Record.LeftSecond : &Record.RightSecond;
    // Both sides get the same object, so an edit on one side shows on the other.
    case 3: return &Record.ThirdSpring;
    default: return nullptr;
  }
}

void tForcesEditor::StartBarCalculator() {
  // The defaults go in before the call, so the calculator starts from known values whatever an
  // earlier session left.
  Length = 30.0, Arm = 10.0;
  BarLengthAndArm(Record, Length, Arm);
  Outer = 1.0, Inner = 0.75;
}

std::string tForcesEditor::LengthCaption() const { return Record.Want_Tbar ? "Length x 2" : "Length"; }

std::string tForcesEditor::TireUnits() const {
  // A file keeps its tire stiffness in pounds per inch in either unit system: the
  // conversion to millimetres scales the lengths and the springs, not the tires, so the
  // caption names the unit the figure beside it is in.
  return "pounds of load per inch of squish";
}

std::string tForcesEditor::ComputeBarRate() {
  // Length and arm both divide in a torsion bar's rate, so values near zero are turned away before
  // the calculation.
  if (Length <= kShortest || Arm <= kShortest) return "Bad data";
  LastBarRate = TorsionBarRate(Outer, Inner, kSteelModulusMillions, Length, Arm);
  return RealToText10(LastBarRate);
}

bool tForcesEditor::Store(tForcesField field, tForcesSide side, const std::string& text) {
  double value = 0.0;
  // The text is parsed before anything is assigned, so a bad entry leaves the old value in place.
  if (!TextToReal(text, value)) return false;
  // Just the first two fields use the element, and with it the side. For an option without an
  // element their value is dropped, yet the result is still true, as it reports on the text alone.
  tSpringForces* element = Element(side);
  switch (field) {
    case tForcesField::SimpleRate:
      if (element) element->SetSimpleRate(value);
      break;
    case tForcesField::AdjustOffset:
      if (element) element->SetAdjustOffset(value);
      break;
    case tForcesField::BarRate: Record.Swaybar_Rate = value; break;
    case tForcesField::ThirdRate: Record.Third_Spring_Rate = value; break;
    case tForcesField::LeftTire: Record.Tire_Stiffness_Left = value; break;
    case tForcesField::RightTire: Record.Tire_Stiffness_Right = value; break;
    case tForcesField::Outer: Outer = value; break;
    case tForcesField::Inner: Inner = value; break;
    case tForcesField::Length: Length = value; break;
    case tForcesField::Arm: Arm = value; break;
  }
  return true;
}

void tForcesEditor::SetExtended(tForcesSide side, bool extended) {
  tSpringForces* element = Element(side);
  if (!element) return;
  element->UseBumpRubbers = extended;
  // Clearing the extended option leaves UseCompound as it was.
  if (extended) element->UseCompound = true;
}

void tForcesEditor::SetCompound(tForcesSide side, bool compound) {
  if (tSpringForces* element = Element(side)) element->UseCompound = compound;
}
