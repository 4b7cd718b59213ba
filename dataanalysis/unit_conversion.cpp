/*
 * Converts values between units of one dimension and builds the listing of a value in its
 * equivalent units. A conversion looks up both codes in the sorted unit table, answers a pair from
 * different dimensions with -99, and otherwise follows the rule of the source's row, either a
 * ratio of sizes or a formula. For a listing, the object holds a fixed master unit and points
 * InputUnit at each candidate code in turn, so both must be set before GetEquivalent reads them.
 */
#include "dataanalysis/unit_conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/formatting.h"
#include "platform/messages.h"

namespace {

constexpr double kNoValue = -99.0;
constexpr double kKelvinOffset = 273.15, kRankineOffset = 459.67;
// The base of the Log-Exp dimension's natural logarithm, as the listings have always taken it.
constexpr double kLogBase = 2.718282;

using platform::kLineBreak;

void Say(const std::string& text) { platform::ShowMessage(text, platform::MessageKind::Warning); }

// Binary search, which works only while the table is in ascending code order. For a missing code
// it stops at the next row above, so the code is compared again: 504 lands on 505 and gives null.
const tUnitRow* FindRow(std::int32_t code) {
  const std::span<const tUnitRow> table = UnitTable();
  const auto row = std::ranges::lower_bound(table, code, {}, &tUnitRow::Code);
  return row != table.end() && row->Code == code ? &*row : nullptr;
}

// A unit a value can be converted from or to.
const tUnitRow* ConvertibleUnit(std::int32_t code) {
  // Dimension and NoValue rows carry the size 0, so a target of that kind would make GetEqualValue
  // divide by zero.
  const tUnitRow* row = FindRow(code);
  return row && row->Rule != tUnitRule::Dimension && row->Rule != tUnitRule::NoValue ? row : nullptr;
}

// Celsius is the common step between any two scales. From 612, 671.67 becomes (671.67 - 459.67 -
// 32) / 1.8 = 100, and FromCelsius(611, 100) then gives 212.
double Celsius(std::int32_t code, double x) {
  switch (code) {
    case 602: return x - kKelvinOffset;
    case 611: return (x - 32) / 1.8;
    case 612: return (x - kRankineOffset - 32) / 1.8;
    default: return x;
  }
}

double FromCelsius(std::int32_t code, double c) {
  switch (code) {
    case 602: return c + kKelvinOffset;
    case 611: return 1.8 * c + 32;
    case 612: return 1.8 * c + 32 + kRankineOffset;
    default: return c;
  }
}

double Angle(std::int32_t from, double x) {
  // Works for both angle dimensions: 5101 and 5151 leave 1, 5102 and 5152 leave 2. The target
  // needs no look, because equal codes and other dimensions have already returned.
  const bool toRadians = from % 50 == 1;
  return toRadians ? x * std::numbers::pi * (1.0 / 180) : x * 180 * (1.0 / std::numbers::pi);
}

double Squared(std::int32_t from, double x) {
  if (from == 5002) return x * x;
  return x < 0 ? kNoValue : std::sqrt(x);
}

// The four forms of one positive value v: 5201 v, 5202 its logarithm to kLogBase,
// 5203 its common logarithm, 5204 e to the power v.
double LogExp(std::int32_t from, std::int32_t to, double x) {
  const auto ln = [](double a) { return std::log2(a) / std::log2(kLogBase); };
  const double l10 = std::log10(kLogBase);
  // The last return of each case serves the one target left over, since GetEqualValue has dealt
  // with equal codes before calling.
  switch (from) {
    case 5201:
      if (x <= 0) return kNoValue;
      if (to == 5202) return ln(x);
      if (to == 5203) return std::log10(x);
      return x < 100 ? std::exp(x) : kNoValue;
    case 5202:
      if (to == 5201) return std::exp(x);
      if (to == 5203) return x * l10;
      return x < 10 ? std::exp(std::exp(x)) : kNoValue;
    case 5203: {
      // Dividing a common logarithm by log10 of the base gives the natural one: x = 1 becomes
      // about 2.3026, so v is 10.
      const double v = std::exp(x / l10);
      if (to == 5201) return v;
      if (to == 5202) return x / l10;
      return v < 100 ? std::exp(v) : kNoValue;
    }
    default: {
      if (x <= 0) return kNoValue;
      const double w = ln(x);
      // The value behind the exponential must be positive, so x has to exceed 1: 0.5 gives w =
      // -0.69 and the answer -99.
      if (w <= 0) return kNoValue;
      if (to == 5201) return w;
      if (to == 5202) return ln(w);
      return std::log10(w);
    }
  }
}

// The codes a listing offers, by the range of the listed code; -1 leaves a slot empty.
struct tEquivalentList {
  // Both ends belong to the range, which also takes in codes the list does not offer: 121 falls in
  // 100 to 130 and gets the length units.
  std::int32_t low, high;
  std::array<std::int32_t, 9> codes;
};
constexpr tEquivalentList kEquivalentLists[] = {
    {1, 2, {1, 2, -1, -1, -1, -1, -1, -1, -1}},
    {100, 130, {101, 102, 103, 111, 112, 113, 114, 115, -1}},
    {200, 230, {201, 202, 203, 211, 212, 213, 214, 215, -1}},
    {300, 330, {301, 302, 303, 311, 312, 313, 314, 315, -1}},
    {400, 430, {401, 402, 403, 411, 412, 413, 414, 415, -1}},
    {500, 530, {501, 502, 503, 505, 511, 512, -1, 514, 515}},
    {550, 580, {551, 552, 553, 561, 562, 563, -1, -1, -1}},
    {700, 730, {701, 702, 703, 711, 712, 713, 714, 721, -1}},
    {900, 930, {901, 902, 903, 904, 911, 912, 913, -1, -1}},
    {1000, 1012, {1001, 1002, 1011, 1012, -1, -1, -1, -1, -1}},
    {1100, 1112, {1101, 1102, 1111, 1112, -1, -1, -1, -1, -1}},
    {1200, 1217, {1201, 1202, 1206, 1207, 1211, 1212, 1216, 1217, -1}},
    {1250, 1275, {1251, 1252, -1, 1262, 1273, -1, -1, -1, -1}},
    {1300, 1312, {1301, 1311, -1, -1, -1, -1, -1, -1, -1}},
    {1400, 1412, {1401, 1402, 1411, -1, -1, -1, -1, -1, -1}},
    {1500, 1512, {1501, 1511, 1512, -1, -1, -1, -1, -1, -1}},
    {1600, 1617, {1601, 1602, 1606, 1607, 1611, 1612, 1616, 1617, -1}},
    {1700, 1703, {1701, 1702, 1703, -1, -1, -1, -1, -1, -1}},
    {1800, 1804, {1801, 1802, 1803, 1804, -1, -1, -1, -1, -1}},
    {3000, 3004, {3001, 3002, 3003, 3004, -1, -1, -1, -1, -1}},
    {3100, 3104, {3101, 3102, 3103, 3104, -1, -1, -1, -1, -1}},
    {5100, 5102, {5101, 5102, -1, -1, -1, -1, -1, -1, -1}},
    {5150, 5152, {5151, 5152, -1, -1, -1, -1, -1, -1, -1}},
    {5200, 5204, {5201, 5202, 5203, 5204, -1, -1, -1, -1, -1}},
};

}  // namespace

double GetEqualValue(std::int32_t from, std::int32_t to, double x) {
  const tUnitRow* source = ConvertibleUnit(from);
  if (!source) {
    Say("Unknown Master of " + std::to_string(from) + kLineBreak + "O_UnitConversionUnit  GetEqualValue");
    return kNoValue;
  }
  const tUnitRow* target = ConvertibleUnit(to);
  if (!target || UnitDimension(to) != UnitDimension(from)) return kNoValue;
  if (from == to) return x;
  // Looking at the source's rule is enough, since the convertible units of one dimension share the
  // same rule in the table.
  switch (source->Rule) {
    case tUnitRule::Temperature: return FromCelsius(to, Celsius(from, x));
    case tUnitRule::Angle: return Angle(from, x);
    case tUnitRule::Square: return Squared(from, x);
    case tUnitRule::LogExp: return LogExp(from, to, x);
    case tUnitRule::Numeric: return x;
    // 10 of 111 in 112 is 10 * 25.4000508 / 304.8006096 = 0.8333.
    default: return x * source->Value / target->Value;
  }
}

std::string GetUnitName(std::int32_t code) {
  const tUnitRow* row = FindRow(code);
  if (row && row->Shown) return row->Name;
  Say("Unknown unit code " + std::to_string(code) + kLineBreak + "O_UnitConversionUnit  GetUnitName");
  return {};
}

std::string KnownUnitName(std::int32_t code) {
  const tUnitRow* row = code > 0 ? FindRow(code) : nullptr;
  return row && row->Shown && row->Rule != tUnitRule::Dimension ? row->Name : "";
}

void tUnitConversion::Init() { *this = tUnitConversion{}; }

void tUnitConversion::DefineMasterUnit(std::int32_t code) {
  // Stored before the lookup, so after a failure MasterUnit is new while MasterName still belongs
  // to the earlier unit.
  MasterUnit = code;
  const tUnitRow* row = FindRow(code);
  if (row && row->Rule != tUnitRule::Dimension) MasterName = row->Name;
  else
    Say("MasterUnit does not have name " + std::to_string(code) + kLineBreak +
        "O_UnitConversionUnit  DefineMasterUnit");
}

double tUnitConversion::GetEquivalent(double x) const {
  const double r = GetEqualValue(MasterUnit, InputUnit, x);
  const double b = GetMasterValue(r);
  const double d = std::fabs(x - b);
  const char* kind = nullptr;
  // Exactly 2000 and 0.001 count as middle. With x = 5000 a return of 5000.5 passes; with x = 50 a
  // return of 50.002 is said.
  if (std::fabs(x) > 2000) {
    if (d > 1) kind = "large";
  } else if (std::fabs(x) < 0.001) {
    if (d > 1e-6) kind = "small";
  } else if (d > 0.001) {
    kind = "middle";
  }
  if (kind) {
    const auto text = std::string(kind) == "small" ? RealToText15 : RealToText10;
    Say(platform::Lines({"ERROR in unit conversion Verification/" + std::string(kind),
                         "MasterUnit " + std::to_string(MasterUnit), "InputUnit =" + std::to_string(InputUnit),
                         "Valu  " + text(x), "Equal " + text(r), "Verify" + text(b),
                         "GetEquivalent in O_UnitConversion"}));
  }
  return r;
}

void tUnitConversion::PrepareEquArray() {
  // Clearing first means an unknown InputUnit leaves an empty list and not the previous one. The
  // lists fill slots 1 to 9, so 10 and 11 stay at -1.
  for (std::int32_t& slot : EquArray) slot = -1;
  const auto list = std::ranges::find_if(
      kEquivalentLists, [&](const tEquivalentList& l) { return InputUnit >= l.low && InputUnit <= l.high; });
  if (list == std::end(kEquivalentLists)) {
    Say("Unknown InputUnit value of " + std::to_string(InputUnit) + kLineBreak +
        "O_UnitConversionUnit  PrepareEquArray");
    return;
  }
  for (std::size_t k = 0; k < list->codes.size(); ++k) EquArray[static_cast<int>(k) + 1] = list->codes[k];
}

std::string tUnitConversion::ShowEquivalentUnits(const std::string& channelName, std::int32_t code, bool showCodes,
                                                 double x) {
  const auto codeText = [&](std::int32_t c) { return showCodes ? " " + std::to_string(c) : std::string(); };
  platform::GatheredMessages said;
  std::vector<std::string> lines;
  {
    // Gathers messages until the block closes. It must close before the final ShowMessage, or the
    // listing's own box would be gathered too.
    const platform::ScopedMessageRoute route(said);
    DefineMasterUnit(code);
    SetInputUnit(code);
    lines.push_back("Equivalent units for " + channelName);
    lines.push_back("Dimension is " + GetDimensionName(code));
    lines.push_back(RealToText10(x) + " " + GetUnitName(code) + codeText(code));
    PrepareEquArray();
    for (const std::int32_t e : EquArray) {
      // An empty slot is skipped and does not end the loop, since codes can follow it: the mass
      // list has a gap before 514.
      if (e < 0 || e == code) continue;
      SetInputUnit(e);
      const double a = GetEquivalent(x);
      lines.push_back((std::fabs(a) <= 5e-4 ? std::string("small") : RealToText10(a)) + " " + GetUnitName(e) +
                      codeText(e));
    }
    // Three lines are the two headings and the value itself, so the loop has added nothing.
    if (lines.size() == 3) lines.push_back("There are NO equivalent units.");
  }
  // Joined before the messages are appended, so the returned text is the listing alone even when
  // the box shows more.
  const std::string listing = platform::Lines(lines);
  if (said.Texts().empty()) {
    platform::ShowMessage(listing);
  } else {
    lines.push_back("");
    lines.insert(lines.end(), said.Texts().begin(), said.Texts().end());
    platform::ShowMessage(platform::Lines(lines), platform::MessageKind::Warning);
  }
  return listing;
}
