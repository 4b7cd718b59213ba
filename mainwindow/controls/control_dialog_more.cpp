/*
 * Writes further dialog options as a string of "|key=value" items and reads such a string back
 * into the same fields. One table, Items, pairs each key with an accessor; EncodeMoreOptions walks
 * it to write and tDecoder searches it to read. Some accessors reach what tMoreOptions leads to,
 * others the program's display options directly, so decoding changes the latter at once. An item
 * that cannot be read is reported and skipped, and the rest still apply.
 */
#include "mainwindow/controls/control_dialog_more.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using R = TGeoDisplayOptionsRecord;
using tMore = tMoreOptions;

// The const on tMoreOptions does not protect the options behind it: decoding writes through the
// same accessors that encoding reads with.
template <class T>
using tAccess = T& (*)(const tMore&);

// Both ends are allowed, and the defaults let every int through.
struct tRange {
  int low = INT_MIN, high = INT_MAX;
};
// Fore=39 is taken, while Fore=40 is reported as out of range.
constexpr tRange kColor{0, 39};
constexpr tRange kOption{0, 3};

// A text item: its longest length (0 for no limit).
struct tText {
  tAccess<std::string> field;
  std::size_t length;
};
using tField = std::variant<tAccess<bool>, tAccess<int>, tAccess<double>, tText>;

// The alternative held in field decides how the value is written and parsed. The range is checked
// for int fields only.
struct tItem {
  std::string_view key;
  tField field;
  tRange range{};
};

// With the member as a template argument, each instantiation is an ordinary function whose address
// can stand in the table.
template <auto member>
auto& Working(const tMore& m) {
  return m.Working.Display.*member;
}
// The solid model's switches have no working copy.
template <auto member>
auto& Program(const tMore&) {
  return DisplayOptions.GeoDisplayOptions.*member;
}
template <auto member>
auto& Forces(const tMore& m) {
  return m.Working.Forces.*member;
}
template <std::size_t k>
bool& Amount(const tMore& m) {
  return m.Working.Forces.Amount[k];
}
template <std::size_t k>
double& Input(const tMore& m) {
  return m.Working.Forces.Input[k];
}
template <std::size_t k>
double& Centre(const tMore& m) {
  return m.Working.Forces.Center[k];
}
template <std::size_t k>
std::string& SolidName(const tMore&) {
  return DisplayOptions.GeoDisplayOptions.SolidHighlightName[k];
}
template <auto member>
auto& Sweeps(const tMore& m) {
  return m.Sweeps.*member;
}
template <auto axis, std::size_t k>
double& Sweep(const tMore& m) {
  return (m.Sweeps.*axis)[k];
}
// A font item read makes the font the drawings take.
platform::Font& TheFont(const tMore& m) {
  // Even reading creates a font here, which is why EncodeMoreOptions passes over the font keys
  // while none is set. When decoding, a lone FontBold= item is enough to make one, with defaults
  // for the rest.
  if (!m.Font) m.Font = platform::Font{};
  return *m.Font;
}
std::string& FontName(const tMore& m) { return TheFont(m).name; }
int& FontSize(const tMore& m) { return TheFont(m).size; }
bool& FontBold(const tMore& m) { return TheFont(m).bold; }
bool& FontItalic(const tMore& m) { return TheFont(m).italic; }

constexpr std::size_t kSolidNameLength = 12;
// The font items are recognised by this beginning, so a new key that starts with it would be
// treated as one of them.
constexpr std::string_view kFontKeys = "Font";

using T = tIterationSettings;
const std::vector<tItem>& Items() {
  // Each key includes its "=", which keeps one key from being the beginning of another, so the
  // first match is the only one whatever the order.
  static const std::vector<tItem> items{
      {"vShow=", &Working<&R::vShow>},
      {"vRotate=", &Working<&R::vRotate>},
      {"vScale=", &Working<&R::vScale>},
      {"vPivRot=", &Working<&R::vPivRot>},
      {"Fore=", &Working<&R::Fore>, kColor},
      {"RimSketch=", &Working<&R::RimSketch>, kOption},
      {"fVectors=", &Forces<&tForceDisplayOptions::fVectors>},
      {"fAmount1=", &Amount<0>},
      {"fAmount2=", &Amount<1>},
      {"fAmount3=", &Amount<2>},
      {"fAmount4=", &Amount<3>},
      {"fAmount5=", &Amount<4>},
      {"fAmount6=", &Amount<5>},
      {"fAmount7=", &Amount<6>},
      {"fInputX=", &Input<0>},
      {"fInputY=", &Input<1>},
      {"fInputZ=", &Input<2>},
      {"fInputXY=", &Input<3>},
      {"fInputYZ=", &Input<4>},
      {"fInputZX=", &Input<5>},
      {"fCenterX=", &Centre<0>},
      {"fCenterY=", &Centre<1>},
      {"fCenterZ=", &Centre<2>},
      {"SolidSide=", &Program<&R::SolidSide>, {0, 2}},
      {"StripPixels=", &Program<&R::StripPixels>},
      {"SolidHighlight=", &Program<&R::SolidHighlight>},
      {"SolidName1=", tText{&SolidName<0>, kSolidNameLength}},
      {"SolidName2=", tText{&SolidName<1>, kSolidNameLength}},
      {"SolidName3=", tText{&SolidName<2>, kSolidNameLength}},
      {"IDpoint=", tText{&Working<&R::IDpoint>, 0}},
      {"RideIteration=", &Sweeps<&T::RideActive>},
      {"RideStart=", &Sweep<&T::Ride, 0>},
      {"RideFinish=", &Sweep<&T::Ride, 1>},
      {"RideStep=", &Sweep<&T::Ride, 2>},
      {"RollIteration=", &Sweeps<&T::RollActive>},
      {"RollStart=", &Sweep<&T::Roll, 0>},
      {"RollFinish=", &Sweep<&T::Roll, 1>},
      {"RollStep=", &Sweep<&T::Roll, 2>},
      {"SteerIteration=", &Sweeps<&T::SteerActive>},
      {"SteerStart=", &Sweep<&T::Steer, 0>},
      {"SteerFinish=", &Sweep<&T::Steer, 1>},
      {"SteerStep=", &Sweep<&T::Steer, 2>},
      {"IterationMode=", &Sweeps<&T::Mode>, {-1, 9}},
      {"FontName=", tText{&FontName, 0}},
      {"FontSize=", &FontSize, {1, 200}},
      {"FontBold=", &FontBold},
      {"FontItalic=", &FontItalic},
  };
  return items;
}

std::string RealText(double value) {
  char buffer[32];
  // Without a precision, to_chars gives the shortest text that reads back as the same double, with
  // a point in any locale. The longest such text has 24 characters and fits the buffer.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "0";
}

bool ReadReal(std::string_view text, double& value) {
  double read = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
  // The whole text must be used up, so "1.5x" and an empty text are refused. from_chars accepts
  // "inf" and "nan", hence the finite test. On refusal value keeps what it had.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(read)) return false;
  value = read;
  return true;
}

// Holds references only, so it must not outlive the arguments of DecodeMoreOptions. The whole
// string is kept for the reports.
struct tDecoder {
  const std::string& whole;
  const tMore& more;
  tOptionStringReport& report;

  // The constant false lets Apply report and leave in one statement.
  bool Refuse(const char* what, std::string_view key, std::string_view value) {
    report.Add(whole, std::string("Geo2dialog ") + what + " " + std::string(key) + "\"" + std::string(value) + "\"");
    return false;
  }

  bool Apply(const tItem& item, std::string_view value) {
    int number = 0;
    if (auto flag = std::get_if<tAccess<bool>>(&item.field)) {
      // Any number above 0 switches the flag on; 0 and negative numbers switch it off.
      if (!ReadOptionNumber(value, number)) return Refuse("invalid", item.key, value);
      (*flag)(more) = number > 0;
    } else if (auto target = std::get_if<tAccess<int>>(&item.field)) {
      if (!ReadOptionNumber(value, number)) return Refuse("invalid", item.key, value);
      // Checked before the write, so a refused number leaves the field as it was.
      if (number < item.range.low || number > item.range.high) return Refuse("out of range", item.key, value);
      (*target)(more) = number;
    } else if (auto real = std::get_if<tAccess<double>>(&item.field)) {
      double read = 0;
      if (!ReadReal(value, read)) return Refuse("invalid", item.key, value);
      (*real)(more) = read;
    } else {
      const tText& text = std::get<tText>(item.field);
      // The font's name is only given along with a font that exists on the machine
      // reading it; an empty one would be no font at all.
      if (item.key.starts_with(kFontKeys) && value.empty()) return Refuse("invalid", item.key, value);
      // EncodeMoreOptions passes the text through the same call with the same length, so both
      // directions treat it alike.
      text.field(more) = CarriedText(std::string(value), text.length);
    }
    return true;
  }

  void Item(std::string_view text) {
    for (const tItem& item : Items())
      if (text.starts_with(item.key)) {
        // The result is dropped because Apply has already reported a refusal; returning here keeps
        // the item from also being reported as unknown.
        Apply(item, text.substr(item.key.size()));
        return;
      }
    // At most 40 characters of an unknown item are quoted.
    report.Add(whole, "Geo2Dialog can not Decode \"" + std::string(text.substr(0, 40)) + "\"");
  }
};

}  // namespace

std::string EncodeMoreOptions(const tMoreOptions& more) {
  std::string text;
  for (const tItem& item : Items()) {
    // Without a font the string has no font items, and decoding it leaves the reader's font alone.
    if (item.key.starts_with(kFontKeys) && !more.Font) continue;
    std::string value;
    if (auto flag = std::get_if<tAccess<bool>>(&item.field)) value = EncodeBoo((*flag)(more));
    else if (auto number = std::get_if<tAccess<int>>(&item.field)) value = std::to_string((*number)(more));
    else if (auto real = std::get_if<tAccess<double>>(&item.field)) value = RealText((*real)(more));
    else value = CarriedText(std::get<tText>(item.field).field(more), std::get<tText>(item.field).length);
    text += "|" + std::string(item.key) + value;
  }
  return text;
}

bool DecodeMoreOptions(const std::string& text, const tMoreOptions& more, tOptionStringReport& report) {
  // Whatever stands before the first bar is passed over. "Name|Fore=5||vShow=1" yields the items
  // "Fore=5" and "vShow=1", the empty one between them being skipped.
  const auto first = text.find('|');
  if (first == std::string::npos) return false;
  tDecoder decoder{text, more, report};
  std::string_view rest = std::string_view(text).substr(first + 1);
  while (!rest.empty()) {
    const auto next = rest.find('|');
    const std::string_view item = rest.substr(0, next);
    if (!item.empty()) decoder.Item(item);
    // After the last item next is npos, and npos + 1 wraps to 0; without this exit nothing would
    // be removed and the loop would not end.
    if (next == std::string_view::npos) break;
    rest.remove_prefix(next + 1);
  }
  // True means that a bar was found, even if every item was refused; the refusals are in the
  // report.
  return true;
}
