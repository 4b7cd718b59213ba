/*
 * Turns the display options into strings of "|key=value" items and reads them back. Two tables tie
 * each key to an accessor and a permitted range: the encoders walk one table each, while the
 * decoder tries every item against both tables and the sketch fields, so one function reads either
 * string. Most accessors reach into the option set passed in, but those made with Current, and
 * Modulus, reach the global DisplayOptions, so decoding such an item takes effect there at once. A
 * refused value leaves its option unchanged and is collected in a tOptionStringReport, which shows
 * nothing until Show is called.
 */
#include "geometry/display_option_strings.h"

#include <charconv>
#include <climits>
#include <string_view>
#include <variant>

#include "core/view_plots.h"
#include "platform/messages.h"

namespace {

using R = TGeoDisplayOptionsRecord;
using tSet = tDisplayOptionSet;

// Where an item's value lives: a flag, a number, a flag with a colour number or a text.
template <class T>
using tAccess = T& (*)(tSet&);
using tField = std::variant<tAccess<bool>, tAccess<int>, tAccess<tFlagColor>, tAccess<std::string>>;

// Taking the member pointer as a template argument gives a separate plain function for each
// option. Its deduced return type selects the alternative of tField, so the member's declared type
// decides how the item is written and read.
template <auto member>
auto& Working(tSet& s) {
  return s.Display.*member;
}
// The special displays and the rendering switches have no working copy.
template <auto member>
auto& Current(tSet&) {
  // The set is ignored, so even an encoder working on its own copy of the set reads the program's
  // current value here.
  return DisplayOptions.GeoDisplayOptions.*member;
}
template <auto member>
auto& Forces(tSet& s) {
  return s.Forces.*member;
}
template <int k>
tFlagColor& ForceMember(tSet& s) {
  return s.Forces.Member[k];
}
// The keys count from 1 and the array from 0: "Data1=" uses index 0.
template <int k>
tFlagColor& DataFile(tSet& s) {
  return s.Display.Data[k];
}
// Reading "ColorMod=" stores the divisor with which Sketch splits its numbers. The item's range
// starts at 1, which keeps a zero divisor from being read in.
int& Modulus(tSet&) { return DisplayOptions.SketchColorModulus; }

// The values an item may take (for a flag with a colour, the colour's).
struct tRange {
  // Both ends are inclusive.
  int low = INT_MIN, high = INT_MAX;
};
constexpr tRange kAny{};
// Stops at 39 because a flag with a colour is written as one number, with 40 added for "on": a
// colour of 40 would read back as colour 0 with the flag set.
constexpr tRange kColor{0, 39};

struct tItem {
  // Items are matched by prefix, so the "=" belongs to the key: without it "vRC" would also match
  // "vRCscrub=".
  std::string_view key;
  tField field;
  tRange range = kAny;
  // A number must also pass this test, when there is one.
  bool (*valid)(int) = nullptr;
  // The end markers are written as 0 and change nothing when read; the sketch-colour
  // modulus is always written as 40.
  bool fixed = false;
  // Used only when fixed is set; the accessor is then not consulted for writing.
  int written = 0;
};

// The null accessor is itself the mark of an end marker. It must not be called, so code that
// handles items has to test for fixed or IsEndMarker before it uses the field.
tItem EndMarker(std::string_view key) { return {key, tAccess<int>{nullptr}, kAny, nullptr, true, 0}; }
bool IsEndMarker(const tItem& item) {
  const auto* number = std::get_if<tAccess<int>>(&item.field);
  return number && *number == nullptr;
}

// Built once, on the first call. The order here is the order of the items in the written string.
const std::vector<tItem>& ComboItems() {
  static const std::vector<tItem> items{
      {"pOrigin=", &Working<&R::pOrigin>, kColor},
      {"pKingpin=", &Working<&R::pKingpin>, kColor},
      {"pBaseCar=", &Working<&R::pBaseCar>, kColor},
      {"pByFile=", &Working<&R::pByFile>},
      {"pShowID=", &Working<&R::pShowID>},
      {"Highlight=", &Working<&R::Highlight>},
      {"HighWidth=", &Working<&R::HighWidth>, {1, 5}},
      {"HighStyle=", &Working<&R::HighStyle>, {0, 4}},
      {"fSides=", &Forces<&tForceDisplayOptions::fSides>, {0, 3}},
      {"fProblem=", &Forces<&tForceDisplayOptions::fProblem>, {0, 1}},
      {"fSAEunits", &Forces<&tForceDisplayOptions::fSAEunits>},  // the one key without "="
      {"UseCenter=", &Forces<&tForceDisplayOptions::UseCenter>},
      {"fUpright=", &ForceMember<kForceUpright>, kColor},
      {"fUpper=", &ForceMember<kForceUpper>, kColor},
      {"fLower=", &ForceMember<kForceLower>, kColor},
      {"fPivot=", &ForceMember<kForcePivot>, kColor},
      {"fRearaxle=", &ForceMember<kForceRearaxle>, kColor},
      {"fTruckarm=", &ForceMember<kForceTruckarm>, kColor},
      {"fChassis=", &ForceMember<kForceChassis>, kColor},
      // A code that lays out no box would leave the main window blank.
      {"Layout=", &Working<&R::Layout>, kAny, &IsScreenLayoutCode},
      {"Frame=", &Working<&R::Frame>},
      {"RCwide=", &Working<&R::RCwide>, {0, 7}},
      {"vLocat=", &Working<&R::vLocat>},
      {"vRide=", &Working<&R::vRide>},
      {"vSecond=", &Working<&R::vSecond>},
      {"vCamber=", &Working<&R::vCamber>},
      {"vSteer=", &Working<&R::vSteer>},
      {"vSterX=", &Working<&R::vSterX>},
      {"vNetSt=", &Working<&R::vNetSt>},
      {"vScrub=", &Working<&R::vScrub>},
      {"vNetSc=", &Working<&R::vNetSc>},
      {"vHubRake=", &Working<&R::vHubRake>},
      {"vIC=", &Working<&R::vIC>},
      {"vTC=", &Working<&R::vTC>},
      {"vRC=", &Working<&R::vRC>},
      {"vMA=", &Working<&R::vMA>},
      {"vJack=", &Working<&R::vJack>},
      {"vJaIn=", &Working<&R::vJaIn>},
      {"vSVSA=", &Working<&R::vSVSA>},
      {"vPitch=", &Working<&R::vPitch>},
      {"vDrive=", &Working<&R::vDrive>},
      {"vSpring=", &Working<&R::vSpring>},
      {"vShock=", &Working<&R::vShock>},
      {"vData=", &Working<&R::vData>},
      {"vBar=", &Working<&R::vBar>},
      {"vBratio=", &Working<&R::vBratio>},
      {"vThird=", &Working<&R::vThird>},
      {"vMotion=", &Working<&R::vMotion>},
      {"vPlunge=", &Working<&R::vPlunge>},
      {"vPiSim=", &Working<&R::vPiSim>},
      {"vFAS=", &Working<&R::vFAS>},
      {"vTraj=", &Working<&R::vTraj>},
      {"vRCscrub=", &Working<&R::vRCscrub>},
      {"vMot2IC=", &Working<&R::vMot2IC>},
      {"vClear=", &Working<&R::vClear>},
      {"vCler2=", &Working<&R::vCler2>},
      {"vCler3=", &Working<&R::vCler3>},
      {"vCler4=", &Working<&R::vCler4>},
      {"vPoint=", &Working<&R::vPoint>},
      {"vCaster=", &Working<&R::vCaster>},
      {"vKingpin=", &Working<&R::vKingpin>},
      {"vTspin=", &Working<&R::vTspin>},
      {"vCsplit=", &Working<&R::vCsplit>},
      {"vIndex=", &Working<&R::vIndex>},
      {"vTravl=", &Working<&R::vTravl>},
      {"vAntiO=", &Working<&R::vAntiO>},
      {"vAntiI=", &Working<&R::vAntiI>},
      {"vAcker=", &Working<&R::vAcker>},
      {"vLoads=", &Working<&R::vLoads>},
      {"vTires=", &Working<&R::vTires>},
      {"vChassis=", &Working<&R::vChassis>},
      {"Data1=", &DataFile<0>, kColor},
      {"Data2=", &DataFile<1>, kColor},
      {"Data3=", &DataFile<2>, kColor},
      {"Data4=", &DataFile<3>, kColor},
      {"Data5=", &DataFile<4>, kColor},
      {"SdispB=", &Current<&R::SdispB>},
      {"Sdisp1=", &Current<&R::Sdisp1>, {0, 14}},
      {"Sdisp2=", &Current<&R::Sdisp2>, {0, 14}},
      {"Sdisp3=", &Current<&R::Sdisp3>, {0, 14}},
      EndMarker("Send="),
  };
  return items;
}

// The second string's items before its sketch items.
const std::vector<tItem>& ParmsItems() {
  // Order matters in this table: "ColorMod=" comes before the sketch items that EncodeGeoParms
  // appends, so the modulus is already in place when they are read back.
  static const std::vector<tItem> items{
      {"Sketch=", &Working<&R::Sketch>},
      {"Vehicle=", &Working<&R::Vehicle>, {0, 5}},
      {"Back=", &Working<&R::Back>, kColor},
      {"ColorMod=", &Modulus, {1, INT_MAX}, nullptr, true, 40},
      {"SkPrime=", &Working<&R::SkPrime>},
      {"SkTutor=", &Working<&R::SkTutor>},
      {"SkCandy=", &Working<&R::SkCandy>},
      {"Detail=", &Current<&R::Detail>, {0, 3}},
      {"Cutaway=", &Current<&R::Cutaway>},
      {"Shading=", &Current<&R::Shading>},
      {"Perspec=", &Current<&R::Perspec>},
      {"Panels=", &Current<&R::Panels>},
      {"NoColor=", &Current<&R::NoColor>},
      {"NoTire=", &Current<&R::NoTire>},
      {"Circum=", &Current<&R::Circum>},
      {"Grid=", &Current<&R::Grid>},
      {"Size=", &Current<&R::Size>, {1, INT_MAX}},
  };
  return items;
}

constexpr std::string_view kSketchEnd = "sEND=";
// With 40 per option, the largest sketch number is 3 * 40 + 39 = 159, which fits the three
// characters EncodeSketchColor keeps.
constexpr int kSketchOptionLimit = 3;
constexpr std::size_t kHighlightLength = 8;
constexpr std::size_t kLongString = 1000;

// The first `count` characters of a number's decimal text.
std::string Leading(int value, std::size_t count) { return std::to_string(value).substr(0, count); }

// The set is not const because the accessors return writable references; nothing is changed here.
// A flag that is on with colour 7 at "pOrigin=" comes out as "|pOrigin=47".
std::string EncodeItem(const tItem& item, tSet& set) {
  std::string value;
  // Tested first, since an end marker has no accessor to call.
  if (item.fixed) {
    value = EncodeInt(item.written);
  } else if (auto flag = std::get_if<tAccess<bool>>(&item.field)) {
    value = EncodeBoo((*flag)(set));
  } else if (auto number = std::get_if<tAccess<int>>(&item.field)) {
    value = EncodeInt((*number)(set));
  } else if (auto flagColor = std::get_if<tAccess<tFlagColor>>(&item.field)) {
    const tFlagColor& f = (*flagColor)(set);
    value = EncodeBooInt(f.On, f.Color);
  } else {
    // A "|" inside the text would end the item early when read, so it is dropped.
    value = CarriedText(std::get<tAccess<std::string>>(item.field)(set), kHighlightLength);
  }
  return "|" + std::string(item.key) + value;
}

// A string this long no longer fits the older programs' buffers: it is still used.
void CheckLength(const std::string& text, const char* routine) {
  if (text.size() <= kLongString) return;
  // The tail starts at the 1000th character, so a text of 1001 characters shows its last two.
  const std::string tail = text.substr(kLongString - 1);
  platform::ShowMessage(std::string("Geo2dialog: ") + routine + "  long WorkString " + std::to_string(text.size()) +
                        "\n" + tail.substr(0, 23) + "\n" + tail.substr(0, 80));
}

// A signed 32-bit number with leading blanks allowed and "$" for hexadecimal digits;
// anything else, the empty text included, is no number.
bool ReadNumber(std::string_view text, int& number) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // The sign comes before the "$": "-$1F" reads as -31.
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  long long magnitude = 0;
  // Reading into a wider type lets -2147483648 through, whose magnitude does not fit an int. The
  // end test refuses trailing characters, as in "12a", and the magnitude test refuses "--5",
  // because from_chars accepts a minus of its own.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (error != std::errc() || end != text.data() + text.size() || magnitude < 0) return false;
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT_MIN || value > INT_MAX) return false;
  number = static_cast<int>(value);
  return true;
}

// Decodes single items of one string. It holds references only, so the string, the set and the
// report must outlive it; whole is the complete string, under which problems are filed.
struct tItemDecoder {
  const std::string& whole;
  tSet& set;
  tOptionStringReport& report;

  // Reports a value that cannot be used; the item then counts as not decoded.
  bool Refuse(const char* what, const char* decoder, std::string_view key, std::string_view value) {
    // The caller passes the false on, and Item then adds its own "can not Decode" line, so one bad
    // value can leave two problems in the report.
    report.Add(whole, std::string("Geo2dialog ") + what + " " + decoder + " " + std::string(key) + "\"" +
                          std::string(value) + "\"");
    return false;
  }

  // Reads the value of a matched key; false (with the reason reported) when it cannot.
  bool Number(const char* decoder, std::string_view key, std::string_view value, tRange range, int& number) {
    // number may already hold the refused value when the range test fails, so callers read into a
    // local and assign the option only after success.
    if (!ReadNumber(value, number)) return Refuse("invalid", decoder, key, value);
    if (number < range.low || number > range.high) return Refuse("out of range", decoder, key, value);
    return true;
  }
  bool Number(const char* decoder, const tItem& item, std::string_view value, int& number) {
    if (!Number(decoder, item.key, value, item.range, number)) return false;
    if (item.valid && !item.valid(number)) return Refuse("out of range", decoder, item.key, value);
    return true;
  }

  bool Listed(const tItem& item, std::string_view value) {
    int number = 0;
    // Has to come before the accessors are used, because the marker's is null. The value must
    // still be a number, but it is stored nowhere.
    if (IsEndMarker(item)) return Number("DecodeInt", item, value, number);
    if (auto flag = std::get_if<tAccess<bool>>(&item.field)) {  // DecodeBoo
      // Any number above 0 switches the flag on; 0 and negative numbers switch it off.
      if (!Number("DecodeBoo", item, value, number)) return false;
      (*flag)(set) = number > 0;
    } else if (auto target = std::get_if<tAccess<int>>(&item.field)) {  // DecodeInt
      if (!Number("DecodeInt", item, value, number)) return false;
      (*target)(set) = number;
    } else if (auto flagColor = std::get_if<tAccess<tFlagColor>>(&item.field)) {  // DecodeBooInt
      // Read without a range, because the item's range applies to the colour alone and the number
      // may also carry the 40 of the flag.
      if (!Number("DecodeBooInt", item.key, value, kAny, number)) return false;
      // 7 gives off with colour 7, and 47 gives on with colour 7. A negative number stays a
      // negative colour and 80 becomes colour 40, so the test below refuses both for a 0 to 39
      // range.
      const tFlagColor decoded = number < 40 ? tFlagColor{false, number} : tFlagColor{true, number - 40};
      if (decoded.Color < item.range.low || decoded.Color > item.range.high)
        return Refuse("out of range", "DecodeBooInt", item.key, value);
      (*flagColor)(set) = decoded;
    } else {
      // Takes any text: a longer one is cut to eight characters and an empty one clears the
      // option.
      std::get<tAccess<std::string>>(item.field)(set) = std::string(value.substr(0, kHighlightLength));
    }
    return true;
  }

  bool Sketch(const tSketchItemField& field, std::string_view value) {  // DecodeSketchColor
    int number = 0;
    if (!Number("DecodeSketchColor", field.key, value, kAny, number)) return false;
    const int modulus = DisplayOptions.SketchColorModulus;
    // With modulus 40, 85 splits into option 2 and colour 5. For -5 the option is 0 and the colour
    // -5, so the colour test is the one that refuses it.
    const int option = number / modulus, color = number % modulus;
    if (option < 0 || option > kSketchOptionLimit || color < kColor.low || color > kColor.high)
      return Refuse("out of range", "DecodeSketchColor", field.key, value);
    set.Display.*field.option = option;
    set.Display.*field.color = color;
    return true;
  }

  void Item(std::string_view item) {
    // In the lines below the decoding call stands to the left of "|| matched", so it runs even
    // after an earlier match; the other way round, short-circuiting would skip it.
    bool matched = false;
    for (const auto* items : {&ComboItems(), &ParmsItems()})
      for (const tItem& listed : *items)
        if (item.starts_with(listed.key)) matched = Listed(listed, item.substr(listed.key.size())) || matched;
    for (const tSketchItemField& field : SketchItemFields()) {
      const std::string_view key = field.key;
      if (item.starts_with(key)) matched = Sketch(field, item.substr(key.size())) || matched;
    }
    // The sketch end marker is in neither table, so it is accepted here; its number is checked and
    // dropped.
    if (item.starts_with(kSketchEnd)) {
      int ignored = 0;
      matched = Number("DecodeSketchColor", kSketchEnd, item.substr(kSketchEnd.size()), kAny, ignored) || matched;
    }
    if (!matched) report.Add(whole, "Geo2Dialog can not Decode \"" + std::string(item.substr(0, 40)) + "\"");
  }
};

}  // namespace

std::string EncodeBoo(bool flag) { return flag ? "1" : "0"; }

// Every number is written whole: cut to its first two characters, as the first
// programs did, a remembered value location (-137) came back as -1 and was lost.
std::string EncodeInt(int value) { return std::to_string(value); }

// The two characters cover colours 0 to 39 with the flag on or off, that is 0 to 79.
std::string EncodeBooInt(bool flag, int value) { return Leading(flag ? value + 40 : value, 2); }

// Option 2 with colour 5 gives 85. The factor 40 must equal the value written for "ColorMod=", by
// which the reader divides.
std::string EncodeSketchColor(int option, int color) { return Leading(option * 40 + color, 3); }

bool ReadOptionNumber(std::string_view text, int& number) { return ReadNumber(text, number); }

// Bars are removed before the cut, so the length counts the remaining characters: "A|BC" with
// length 2 gives "AB". A length of 0 means no limit.
std::string CarriedText(const std::string& text, std::size_t length) {
  std::string carried;
  for (char c : text)
    if (c != '|') carried += c;
  return length > 0 ? carried.substr(0, length) : carried;
}

std::string EncodeGeoCombo(const tDisplayOptionSet& working) {
  // A copy, because the accessors need a writable set while the caller's is const.
  tSet set = working;
  std::string text;
  for (const tItem& item : ComboItems()) text += EncodeItem(item, set);
  CheckLength(text, "EncodeGeoCombo");
  return text;
}

std::string EncodeGeoParms(const tDisplayOptionSet& working) {
  tSet set = working;
  std::string text;
  for (const tItem& item : ParmsItems()) text += EncodeItem(item, set);
  for (const tSketchItemField& field : SketchItemFields())
    text += "|" + std::string(field.key) + EncodeSketchColor(set.Display.*field.option, set.Display.*field.color);
  // Closes the sketch items, which come from SketchItemFields and not from the table above.
  text += "|" + std::string(kSketchEnd) + EncodeInt(0);
  CheckLength(text, "EncodeGeoParms");
  return text;
}

// True means only that the text held a "|"; items that failed are found in the report. Items
// decoded before a failing one stay applied, and those after it are still read.
bool DecodeGeoOptions(const std::string& text, tDisplayOptionSet& working, tOptionStringReport& report) {
  // Whatever stands before the first bar, such as the name put there by NamedCombination, is
  // skipped.
  const auto first = text.find('|');
  if (first == std::string::npos) return false;
  tItemDecoder decoder{text, working, report};
  std::string_view rest = std::string_view(text).substr(first + 1);
  for (bool last = false; !last;) {
    // Lets a doubled bar pass: in "a||b" the rest after a is "|b", and dropping its bar leaves b
    // as the next item.
    if (rest.starts_with('|')) rest.remove_prefix(1);
    const auto next = rest.find('|');
    std::string_view item = rest;
    // Without a further bar, or with one still in front after the removal above, all that remains
    // is taken as the last item.
    if (next == std::string_view::npos || next == 0) {
      last = true;
    } else {
      item = rest.substr(0, next);
      rest.remove_prefix(next + 1);
    }
    // A string that ends in a bar leaves an empty last item, which is not an error.
    if (!item.empty()) decoder.Item(item);
  }
  return true;
}

void tOptionStringReport::Add(const std::string& text, std::string problem) {
  // Problems in a row for the same string share one entry. Only the last entry is compared, so a
  // string that returns after another one starts a new entry.
  if (strings_.empty() || strings_.back().text != text) strings_.push_back({text, {}});
  strings_.back().problems.push_back(std::move(problem));
}

std::string tOptionStringReport::Text() const {
  // The listing shows at most the first 700 characters of a string, in rows of 100.
  constexpr std::size_t kPart = 100, kParts = 7;
  std::string out;
  for (const tString& s : strings_) {
    if (!out.empty()) out += "\n";
    for (const std::string& problem : s.problems) out += problem + "\n";
    out += "length of Combo " + std::to_string(s.text.size());
    for (std::size_t k = 0; k < kParts; ++k) {
      const std::string from = std::to_string(k * kPart + 1), to = std::to_string((k + 1) * kPart);
      // Pads the start position to three characters so that the rows line up: "  1-100" above
      // "101-200". The min keeps the unsigned subtraction from wrapping.
      const std::string label = std::string(3 - std::min<std::size_t>(3, from.size()), ' ') + from + "-" + to + " ";
      // substr throws when it starts beyond the end, so rows past a short string get only their
      // label.
      out += "\n" + label + (k * kPart < s.text.size() ? s.text.substr(k * kPart, kPart) : std::string());
    }
  }
  return out;
}

void tOptionStringReport::Show() const {
  if (!Empty()) platform::ShowMessage(Text(), platform::MessageKind::Warning);
}

std::string CombinationName(const std::string& firstString) {
  // Without a bar, or with the bar in first place, the string has no name and the result is empty.
  const auto bar = firstString.find('|');
  return bar != std::string::npos && bar >= 1 ? firstString.substr(0, bar) : std::string();
}

std::string NamedCombination(const std::string& name, const std::string& optionString) {
  std::string clean;
  // A bar left in the name would make CombinationName cut it short and the decoder take the rest
  // of it for an item.
  for (char c : name)
    if (c != '|') clean += c;
  // Leaves one bar between name and items whether or not the options bring their own: "A" with
  // "|Back=3" or with "Back=3" gives "A|Back=3".
  return clean + "|" + (optionString.starts_with('|') ? optionString.substr(1) : optionString);
}
