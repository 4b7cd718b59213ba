/*
 * Turns the geometry display options into one string of "|key=value" items and reads such a string
 * back. A single item table drives both directions: each entry pairs a key with a kind of value
 * and with functions that reach the fields behind it. Encoding walks the table in order, while
 * decoding splits the text at each "|" and looks for the entry whose key starts the item. Decoding
 * changes the caller's options item by item, so an unusable item is reported and the others still
 * apply.
 */
#include "geometry/combination_string.h"

#include <climits>
#include <string_view>
#include <vector>

#include "core/view_plots.h"

namespace {

using R = TGeoDisplayOptionsRecord;
using tSet = tGeometryDialogOptions;

// A plain function pointer reaches fields at different depths of the options in the same way. It
// takes a non-const reference, because decoding writes through it.
template <class T>
using tAccess = T& (*)(tSet&);

// The return type follows the member's own type, so an entry that pairs a bool field with a number
// kind does not compile.
template <auto member>
auto& Shown(tSet& s) {
  return s.Display.*member;
}
// An element of the Data array has no member pointer of its own, hence the index. Key Data1 goes
// with element 0.
template <int k>
tFlagColor& File(tSet& s) {
  return s.Display.Data[k];
}
// The two arm colours sit in the options themselves and not in Display, so Shown cannot reach
// them.
int& UpperAarmColor(tSet& s) { return s.UpperAarmColor; }
int& LowerAarmColor(tSet& s) { return s.LowerAarmColor; }

// The kind decides how the text is built in ValueText and how it is checked in Apply; a new kind
// needs a case in both.
enum class tKind { Flag, Number, ValueCode, FlagColor, SketchColor, Text };

// Both ends are allowed; the default admits every int.
struct tRange {
  int low = INT_MIN, high = INT_MAX;
};
// Apply separates flag and colour at 40, one above this upper end, so the two must change
// together.
constexpr tRange kColor{0, 39};

// Sketch items carry option x 20 + colour in two characters.
constexpr int kSketchModulus = 20;
// The largest value carried is 3 x 20 + 19 = 79. An option of 5 would start at 100 and no longer
// fit two characters.
constexpr int kHighestSketchOption = 3;
constexpr std::size_t kHighlightLength = 8;

// Only the accessors that the kind uses are set and the rest stay null, so code must look at the
// kind before calling one. The range is checked for Number and FlagColor items alone. The Text
// item has no accessor, and its field is named directly where it is handled.
struct tItem {
  std::string_view key;
  tKind kind;
  tAccess<bool> flag = nullptr;
  tAccess<int> number = nullptr;  // a number, a value code or a sketch item's option
  tAccess<int> color = nullptr;   // a sketch item's colour
  tAccess<tFlagColor> flagColor = nullptr;
  tRange range{};
};

tItem Flag(std::string_view key, tAccess<bool> field) { return {key, tKind::Flag, field}; }
tItem Number(std::string_view key, tAccess<int> field, tRange range = {}) {
  return {key, tKind::Number, nullptr, field, nullptr, nullptr, range};
}
tItem Value(std::string_view key, tAccess<int> field) { return {key, tKind::ValueCode, nullptr, field}; }
tItem FlagColor(std::string_view key, tAccess<tFlagColor> field) {
  return {key, tKind::FlagColor, nullptr, nullptr, nullptr, field, kColor};
}
tItem Sketch(std::string_view key, tAccess<int> option, tAccess<int> color) {
  return {key, tKind::SketchColor, nullptr, option, color};
}

// The 53 items in the order of the string.
const std::vector<tItem>& Items() {
  // The order matters at the front: pBaseCar is always written, so every encoded string starts
  // with the key that IsOlderCombination looks for. Each key ends in its only "=", so no key can
  // be the beginning of another.
  static const std::vector<tItem> items{
      FlagColor("pBaseCar=", &Shown<&R::pBaseCar>),
      Flag("pByFile=", &Shown<&R::pByFile>),
      Flag("pShowID=", &Shown<&R::pShowID>),
      {"Highlight=", tKind::Text},
      Number("HighWidth=", &Shown<&R::HighWidth>, {1, 5}),
      Number("Layout=", &Shown<&R::Layout>),
      Flag("Frame=", &Shown<&R::Frame>),
      Flag("vSecond=", &Shown<&R::vSecond>),
      Value("vCamber=", &Shown<&R::vCamber>),
      Value("vSteer=", &Shown<&R::vSteer>),
      Value("vNetSt=", &Shown<&R::vNetSt>),
      Value("vScrub=", &Shown<&R::vScrub>),
      Value("vNetSc=", &Shown<&R::vNetSc>),
      Value("vIC=", &Shown<&R::vIC>),
      Value("vRC=", &Shown<&R::vRC>),
      Value("vJack=", &Shown<&R::vJack>),
      Value("vSVSA=", &Shown<&R::vSVSA>),
      Value("vSpring=", &Shown<&R::vSpring>),
      Value("vShock=", &Shown<&R::vShock>),
      Value("vData=", &Shown<&R::vData>),
      Value("vBar=", &Shown<&R::vBar>),
      Value("vPlunge=", &Shown<&R::vPlunge>),
      Value("vClear=", &Shown<&R::vClear>),
      Value("vCaster=", &Shown<&R::vCaster>),
      Value("vKingpin=", &Shown<&R::vKingpin>),
      FlagColor("Data1=", &File<0>),
      FlagColor("Data2=", &File<1>),
      FlagColor("Data3=", &File<2>),
      FlagColor("Data4=", &File<3>),
      FlagColor("Data5=", &File<4>),
      Number("Sketch=", &Shown<&R::Sketch>),
      Number("Vehicle=", &Shown<&R::Vehicle>, {0, 5}),
      Number("Back=", &Shown<&R::Back>, kColor),
      Sketch("sTire=", &Shown<&R::SketchOption_Tire>, &Shown<&R::SketchColor_Tire>),
      Sketch("sRim=", &Shown<&R::RimSketch>, &Shown<&R::SketchColor_Rim>),
      Sketch("sUpright=", &Shown<&R::SketchOption_Upright>, &Shown<&R::SketchColor_Upright>),
      Sketch("sUppAarm=", &Shown<&R::SketchOption_UppAarm>, &UpperAarmColor),
      Sketch("sLowAarm=", &Shown<&R::SketchOption_LowAarm>, &LowerAarmColor),
      Sketch("sSpring=", &Shown<&R::SketchOption_Spring>, &Shown<&R::SketchColor_Spring>),
      Sketch("sShock=", &Shown<&R::SketchOption_Shock>, &Shown<&R::SketchColor_Shock>),
      Sketch("sDataPot=", &Shown<&R::SketchOption_DataPot>, &Shown<&R::SketchColor_DataPot>),
      Sketch("sBar=", &Shown<&R::SketchOption_Bar>, &Shown<&R::SketchColor_Bar>),
      Sketch("sPivot=", &Shown<&R::SketchOption_Pivot>, &Shown<&R::SketchColor_Pivot>),
      Sketch("sRod=", &Shown<&R::SketchOption_Rod>, &Shown<&R::SketchColor_Rod>),
      Sketch("sRoof=", &Shown<&R::SketchOption_Roof>, &Shown<&R::SketchColor_Roof>),
      Sketch("sHelmet=", &Shown<&R::SketchOption_Helmet>, &Shown<&R::SketchColor_Helmet>),
      Sketch("sChassis=", &Shown<&R::SketchOption_Chassis>, &Shown<&R::SketchColor_Chassis>),
      Sketch("sGround=", &Shown<&R::SketchOption_Ground>, &Shown<&R::SketchColor_Ground>),
      Sketch("sAcker=", &Shown<&R::SketchOption_Ack>, &Shown<&R::SketchColor_Ack>),
      Sketch("sIC=", &Shown<&R::SketchOption_IC>, &Shown<&R::SketchColor_IC>),
      Sketch("sRC=", &Shown<&R::SketchOption_RC>, &Shown<&R::SketchColor_RC>),
      Sketch("sTC=", &Shown<&R::SketchOption_TC>, &Shown<&R::SketchColor_TC>),
      Sketch("sSVSA=", &Shown<&R::SketchOption_SVSA>, &Shown<&R::SketchColor_SVSA>),
  };
  return items;
}

// The highlighted part's name as the string carries it: a "|" would end the item.
std::string HighlightText(const std::string& name) { return CarriedText(name, kHighlightLength); }

// Keeps option and colour separable. Option 1 with colour 25 would be written as 45 and read back
// as option 2, colour 5.
bool SketchCarried(int option, int color) {
  return option >= 0 && option <= kHighestSketchOption && color >= 0 && color < kSketchModulus;
}

std::string ValueText(const tItem& item, tSet& set) {
  switch (item.kind) {
    case tKind::Flag: return EncodeBoo(item.flag(set));
    case tKind::Number:
    case tKind::ValueCode: return EncodeInt(item.number(set));
    case tKind::FlagColor: return EncodeBooInt(item.flagColor(set).On, item.flagColor(set).Color);
    case tKind::SketchColor:
      // Option 2 with colour 7 gives 47. EncodeComboString has already skipped pairs that would
      // need a sign or a third digit, so the cut to two characters loses nothing.
      return std::to_string(item.number(set) * kSketchModulus + item.color(set)).substr(0, 2);
    case tKind::Text: return HighlightText(set.Display.Highlight);
  }
  return {};
}

// Holds references, so the text, the options and the report must outlive it.
struct tItemDecoder {
  const std::string& whole;
  tSet& set;
  tOptionStringReport& report;

  // Always returns false so that Apply can report and leave in one statement, before the field is
  // written.
  bool Refuse(const char* what, const tItem& item, std::string_view value) {
    report.Add(whole, std::string("DERuvir ") + what + " Decode " + std::string(item.key) + "\"" +
                          std::string(value) + "\"");
    return false;
  }

  // Applies a matched key's value; false (with the reason reported) when it cannot be used.
  bool Apply(const tItem& item, std::string_view value) {
    // Must come before the number is read, since a part's name is not a number.
    if (item.kind == tKind::Text) {
      set.Display.Highlight = std::string(value.substr(0, kHighlightLength));
      return true;
    }
    int number = 0;
    if (!ReadOptionNumber(value, number)) return Refuse("invalid", item, value);
    switch (item.kind) {
      case tKind::Flag: item.flag(set) = number >= 1; break;
      // Any positive number counts as 1, and zero or a negative one as 0.
      case tKind::ValueCode: item.number(set) = number >= 1 ? 1 : 0; break;
      case tKind::Number:
        if (number < item.range.low || number > item.range.high) return Refuse("out of range", item, value);
        // A code that lays out no box would leave the main window blank.
        if (item.key == "Layout=" && !IsScreenLayoutCode(number)) return Refuse("out of range", item, value);
        item.number(set) = number;
        break;
      case tKind::FlagColor: {
        // Numbers 0 to 39 are a colour with the flag off, 40 to 79 the same colours with it on: 47
        // means on with colour 7. The range check then refuses 80, which would be colour 40, and
        // negative numbers.
        const tFlagColor decoded = number < 40 ? tFlagColor{false, number} : tFlagColor{true, number - 40};
        if (decoded.Color < item.range.low || decoded.Color > item.range.high)
          return Refuse("out of range", item, value);
        item.flagColor(set) = decoded;
        break;
      }
      case tKind::SketchColor: {
        // 47 splits into option 2 and colour 7. A negative number leaves a negative option or
        // colour, which SketchCarried refuses.
        const int option = number / kSketchModulus, color = number % kSketchModulus;
        if (!SketchCarried(option, color)) return Refuse("out of range", item, value);
        item.number(set) = option;
        item.color(set) = color;
        break;
      }
      case tKind::Text: break;
    }
    return true;
  }

  // A refused value leaves matched false too, so the report is given both the reason and the
  // general line.
  void Item(std::string_view text) {
    bool matched = false;
    for (const tItem& item : Items())
      if (text.starts_with(item.key)) matched = Apply(item, text.substr(item.key.size())) || matched;
    if (!matched) report.Add(whole, "DERuvir can not Decode \"" + std::string(text) + "\"");
  }
};

}  // namespace

std::string EncodeComboString(const tGeometryDialogOptions& options) {
  // The accessors need a non-const object, so they work on a copy.
  tSet set = options;
  std::string text;
  for (const tItem& item : Items()) {
    // The key is then absent from the string, and a later decode leaves the receiver's own option
    // and colour as they were.
    if (item.kind == tKind::SketchColor && !SketchCarried(item.number(set), item.color(set))) continue;
    text += "|" + std::string(item.key) + ValueText(item, set);
  }
  return text;
}

// Returns false, with the options untouched, only when the text has no "|"; refused items show in
// the report alone. Text before the first "|" is ignored, options without an item keep their
// values, and a repeated key takes its last usable value.
bool DecodeComboString(const std::string& text, tGeometryDialogOptions& options, tOptionStringReport& report) {
  const auto first = text.find('|');
  if (first == std::string::npos) return false;
  tItemDecoder decoder{text, options, report};
  std::string_view rest = std::string_view(text).substr(first + 1);
  // A doubled "|" ends the splitting: the rest, with its "|", is the last item.
  for (bool last = false; !last;) {
    // In "|Frame=1||Back=3" Frame is applied, then "|Back=3" is taken whole, matches no key and is
    // reported. A single "|" at the end leaves an empty item, which is skipped.
    const auto next = rest.find('|');
    std::string_view item = rest;
    if (next == std::string_view::npos || next == 0) {
      last = true;
    } else {
      item = rest.substr(0, next);
      rest.remove_prefix(next + 1);
    }
    if (!item.empty()) decoder.Item(item);
  }
  return true;
}

bool IsOlderCombination(const std::string& firstString) {
  const auto first = firstString.find('|');
  return first != std::string::npos && std::string_view(firstString).substr(first + 1).starts_with("pBaseCar=");
}
