/*
 * Answers questions about a result variable from one constant table whose row position is the
 * variable's number. The name and unit lookups share one range check, so a number outside the
 * table gives an empty name or no unit instead of a bad read. The unit code builds on the unit
 * lookup and adds the caller's choice of metric or inch and of how toe steer is shown.
 */
#include "geometry/result_variables.h"

#include <array>

namespace {

// A row carries no number of its own, so inserting or moving one renumbers the variables after it.
// With a row too few the table would still compile, but its last entry would hold null names,
// which cannot be turned into a std::string. The data names are at most eight characters long.
struct tResultVariable {
  const char* displayName;  // empty from 76 on
  const char* dataName;
  tResultUnit unit;
};

using U = tResultUnit;

// Variables 0 to 79 of the result vector.
constexpr std::array<tResultVariable, kResultVariableCount> kResultVariables{{
    {"Ride", "Ride", U::Length},
    {"Roll", "Roll", U::Angle},
    {"Steer", "Steer", U::None},
    {"Camber Right", "Camber_R", U::Angle},
    {"Camber Left", "Camber_L", U::Angle},
    {"ToeSteer Right", "Steer_R", U::Steer},
    {"ToeSteer Left", "Steer_L", U::Steer},
    {"Net Steer", "NetSteer", U::Steer},
    {"Ackerman %", "Ackerman", U::None},
    {"Scrub Right", "Scrub_R", U::Length},
    {"Scrub Left", "Scrub_L", U::Length},
    {"Net Scrub", "NetScrub", U::Length},
    {"IC length Right", "IClng_R", U::Length},
    {"IC length Left", "IClng_L", U::Length},
    {"Roll Center height", "RC_Hght", U::Length},
    {"Roll Center width", "RC_Width", U::Length},
    {"RC-CG Moment Arm", "MomentAr", U::Length},
    {"Spring Right", "Spring_R", U::Length},
    {"Spring Left", "Spring_L", U::Length},
    {"Spring Motion Ratio R", "Motion_R", U::Ratio},
    {"Spring Motion Ratio L", "Motion_L", U::Ratio},
    {"Load Right tire", "Force_R", U::None},
    {"Load Force Left", "Force_L", U::None},
    {"Rollbar Twist", "Rollbar", U::Angle},
    {"Jacking CG-Hght Right", "JackCG_R", U::Length},
    {"Jacking CG-Hght Left", "JackCG_L", U::Length},
    {"Hub Recession Right", "Stable_R", U::None},
    {"Hub Recession Left", "Stable_L", U::None},
    {"Right 1", "Right1", U::None},
    {"Right 2", "Right2", U::None},
    {"Right 3", "Right3", U::None},
    {"Right 4", "Right4", U::None},
    {"Right 5", "Right5", U::None},
    {"Right 6", "Right6", U::None},
    {"Shock Right", "Shock_R", U::Length},
    {"Shock Left", "Shock_L", U::Length},
    {"Shock Motion Ratio R", "ShckMo_R", U::Ratio},
    {"Shock Motion Ratio L", "ShckMo_L", U::Ratio},
    {"Data Pot travel Right", "Poten_R", U::Length},
    {"Data Pot travel Left", "Poten_L", U::Length},
    {"Data Motion Ratio R", "PotMot_R", U::Ratio},
    {"Data Motion Ratio L", "PotMot_L", U::Ratio},
    {"Clearance 1 Right", "Clear1_R", U::Length},
    {"Clearance 1 Left", "Clear1_L", U::Length},
    {"Third Spring Right", "Third_R", U::Length},
    {"Third Spring Left", "Third_L", U::Length},
    {"3rd Spring Motion Ratio R", "ThirdM_R", U::Ratio},
    {"3rd Spring Motion Ratio L", "ThirdM_L", U::Ratio},
    {"ARB arm movement Right", "ARBdis_R", U::Length},
    {"ARB arm movement Left", "ARBdis_L", U::Length},
    {"ARB motion ratio Ratio", "ARBmot_R", U::Ratio},
    {"ARB motion ratio Left", "ARBmot_L", U::Ratio},
    {"Caster Right", "Caster_R", U::Angle},
    {"Caster Left", "Caster_L", U::Angle},
    {"Caster Trail Right", "Trail_R", U::Length},
    {"Caster Trail Left", "Trail_L", U::Length},
    {"Kingpin Angle Right", "KingpinR", U::Angle},
    {"Kingpin Angle Left", "KingpinL", U::Angle},
    {"Kingpin Offset Right", "Offset_R", U::Length},
    {"Kingpin Offset Left", "Offset_L", U::Length},
    {"Hub Fore-aft Right", "ForeaftR", U::Length},
    {"Hub Fore-aft Left", "ForeaftL", U::Length},
    {"SVSA height Right", "SVSAhgtR", U::Length},
    {"SVSA height Left", "SVSAhgtL", U::Length},
    {"SVSA length Right", "SVSAlngR", U::Length},
    {"SVSA length Left", "SVSAlngL", U::Length},
    {"SVSA incline Right", "SVSAincR", U::Ratio},
    {"SVSA incline Left", "SVSAincL", U::Ratio},
    {"IC height Right", "IChght_R", U::Length},
    {"IC height Left", "IChght_L", U::Length},
    {"Panhard Rod angle", "Panhard", U::None},
    {"Jacking Incline R", "JackIncR", U::Ratio},
    {"Jacking Incline L", "JackIncL", U::Ratio},
    {"Force-Based Hght R", "FAPhghtR", U::Length},
    {"Force-Based Hght L", "FAPhghtL", U::Length},
    {"Display Viewing Angle", "Plunge_R", U::Length},
    {"", "Plunge_L", U::Length},
    {"", "dIClng_R", U::Length},
    {"", "dIClng_L", U::Length},
    {"", "Viewing", U::None},
}};

// The single range check for the lookups below: 0 and the last row give a pointer, -1 and
// kResultVariableCount give null. The range is tested before the cast, which would turn a negative
// number into a huge index. The pointer leads into constant data and stays valid.
const tResultVariable* Variable(int k) {
  if (k < 0 || k >= kResultVariableCount) return nullptr;
  return &kResultVariables[static_cast<std::size_t>(k)];
}

}  // namespace

// An empty text does not prove that the number is out of range, since the last rows have an empty
// display name too.
std::string GetResultVariableName(int k) {
  const tResultVariable* variable = Variable(k);
  return variable ? variable->displayName : "";
}

// Each row has a data name, so here an empty text does mean a number outside the table.
std::string GetResultDataName(int k) {
  const tResultVariable* variable = Variable(k);
  return variable ? variable->dataName : "";
}

// None stands both for a variable without a unit and for a number outside the table; callers
// cannot tell the two apart by it.
tResultUnit GetResultUnit(int k) {
  const tResultVariable* variable = Variable(k);
  return variable ? variable->unit : tResultUnit::None;
}

// Turns the unit kind into a code using the two display choices. Variable 5, "ToeSteer Right", is
// of kind Steer: with toeSteerAsLength and metric set it gives kUnitLengthMetric, and without
// toeSteerAsLength it gives kUnitAngle whatever metric says. Variable 3, "Camber Right", is a
// plain Angle and ignores both choices.
int GetResultUnitCode(int k, bool metric, bool toeSteerAsLength) {
  // Chosen once because lengths and toe steer shown as a length must use the same code.
  const int lengthCode = metric ? kUnitLengthMetric : kUnitLengthInch;
  switch (GetResultUnit(k)) {
    case tResultUnit::Length: return lengthCode;
    case tResultUnit::Angle: return kUnitAngle;
    case tResultUnit::Ratio: return kUnitRatio;
    case tResultUnit::Steer: return toeSteerAsLength ? lengthCode : kUnitAngle;
    case tResultUnit::None: return kNoUnit;
  }
  // Reached only for a value outside the enumeration, as each kind returns above.
  return kNoUnit;
}
