#pragma once
// Unit codes and the conversion between them. Every data-array channel carries a unit
// code: the hundreds (and the sub-dimensions 550, 1250 and 5150) give the dimension,
// 1 to 9 above it the metric units and 11 to 19 the inch-pound units; 0 is
// dimensionless and -1 a channel without units. One table of rows holds every unit with
// its name and value; a conversion that has no answer gives -99, never a guess.
//
// tUnitConversion lists a value in every other unit of its dimension (the analysis
// window's Units command); what goes wrong while listing is said in the listing's box.

#include <cstdint>
#include <span>
#include <string>

#include "core/one_based.h"

// How the values of a dimension convert.
enum class tUnitRule {
  Dimension,    // the row names a dimension, not a unit
  Linear,       // value x one unit's value / the other's
  Temperature,  // Celsius, Kelvin, Fahrenheit, Rankine
  Angle,        // degrees and radians
  Square,       // a value and its square root
  LogExp,       // four forms of one positive value
  Numeric,      // a number written in another base is the same number
  NoValue,      // named, but nothing converts to or from it
};

struct tUnitRow {
  std::int32_t Code;
  const char* Name;
  bool Shown;  // in the display table: GetUnitName names it and listings may offer it
  tUnitRule Rule;
  double Value;  // the unit's size in its dimension's reference unit (0: converted by its rule alone)
};

// The display table's dimensions and units and the codes only a listing's master can
// have, in code order.
std::span<const tUnitRow> UnitTable();

// The dimension of a code: the code divided by 50, the fraction dropped, times 50.
constexpr std::int32_t UnitDimension(std::int32_t code) { return code / 50 * 50; }

// x of unit `from` in unit `to`. A `from` that converts to nothing is said and gives
// -99; a `to` of another dimension, or one without value, gives -99 silently.
double GetEqualValue(std::int32_t from, std::int32_t to, double x);

// The display name of a unit or dimension code; an unknown code is said and gives "".
std::string GetUnitName(std::int32_t code);
// The display name of a unit (not a dimension); "" for any other code, said nowhere: a
// drawing asks it of every channel, whether the channel has units or not.
std::string KnownUnitName(std::int32_t code);

inline constexpr std::int32_t EquivalentSlots = 11;

struct tUnitConversion {
  std::int32_t MasterUnit = -1;  // the code of the value being listed
  std::int32_t InputUnit = -1;   // the code currently converted to
  std::string MasterName;
  OneBased<std::int32_t, EquivalentSlots> EquArray{};  // -1: an empty slot

  void Init();
  void Done() {}

  // MasterUnit := code; MasterName := its name, or said and kept when it has none.
  void DefineMasterUnit(std::int32_t code);
  void SetInputUnit(std::int32_t code) { InputUnit = code; }
  // A value of InputUnit in MasterUnit.
  double GetMasterValue(double x) const { return GetEqualValue(InputUnit, MasterUnit, x); }
  // x of MasterUnit in InputUnit, checked by converting it back: a round trip that
  // misses x by more than its tolerance (1 above 2000, 1e-6 below 0.001, else 0.001)
  // is said. The converted value is returned either way.
  double GetEquivalent(double x) const;
  // The codes a listing of InputUnit offers, by InputUnit's range; an unknown one is said.
  void PrepareEquArray();
  std::string GetDimensionName(std::int32_t code) const { return GetUnitName(UnitDimension(code)); }

  // The listing of x in every unit of code's dimension ("small" for a magnitude at most
  // 5e-4), each with its code when showCodes, shown in one box together with whatever
  // was said while making it. Returns the listing.
  std::string ShowEquivalentUnits(const std::string& channelName, std::int32_t code, bool showCodes, double x);
};
