// The older control dialog's combination string: every set of its options survives
// encode and decode, its packed items read as they always have, a part it cannot carry
// is left out rather than changed, and a damaged or foreign string decodes as far as
// its items can be read, every problem reported in the one report.

#include "geometry/combination_string.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

using R = TGeoDisplayOptionsRecord;

// The fields the string carries, as the string carries them: value displays only as
// shown or hidden.
struct tCarried {
  // Values are compared by position, so Carried must append them in the same order for every set
  // of options.
  std::vector<int> numbers;
  std::vector<bool> flags;
  std::string highlight;
  friend bool operator==(const tCarried&, const tCarried&) = default;
};

// The value displays, which the string reduces to shown or hidden. Carried, RandomOptions and the
// round trip test all walk this one list, so a field added here is drawn, carried and compared
// together.
const std::vector<int R::*>& ValueFields() {
  static const std::vector<int R::*> fields{&R::vCamber, &R::vSteer, &R::vNetSt,  &R::vScrub, &R::vNetSc, &R::vIC,
                                           &R::vRC,     &R::vJack,  &R::vSVSA,   &R::vSpring, &R::vShock, &R::vData,
                                           &R::vBar,    &R::vPlunge, &R::vClear, &R::vCaster, &R::vKingpin};
  return fields;
}

// Options stand at even places and their colours at odd ones, and RandomOptions relies on that to
// choose a range. The one exception is SketchOption_LowAarm at place 7, an option where a colour
// would be expected.
const std::vector<int R::*>& SketchFields() {
  static const std::vector<int R::*> fields{
      &R::SketchOption_Tire,    &R::SketchColor_Tire,    &R::RimSketch,           &R::SketchColor_Rim,
      &R::SketchOption_Upright, &R::SketchColor_Upright, &R::SketchOption_UppAarm, &R::SketchOption_LowAarm,
      &R::SketchOption_Spring,  &R::SketchColor_Spring,  &R::SketchOption_Shock,  &R::SketchColor_Shock,
      &R::SketchOption_DataPot, &R::SketchColor_DataPot, &R::SketchOption_Bar,    &R::SketchColor_Bar,
      &R::SketchOption_Pivot,   &R::SketchColor_Pivot,   &R::SketchOption_Rod,    &R::SketchColor_Rod,
      &R::SketchOption_Roof,    &R::SketchColor_Roof,    &R::SketchOption_Helmet, &R::SketchColor_Helmet,
      &R::SketchOption_Chassis, &R::SketchColor_Chassis, &R::SketchOption_Ground, &R::SketchColor_Ground,
      &R::SketchOption_Ack,     &R::SketchColor_Ack,     &R::SketchOption_IC,     &R::SketchColor_IC,
      &R::SketchOption_RC,      &R::SketchColor_RC,      &R::SketchOption_TC,     &R::SketchColor_TC,
      &R::SketchOption_SVSA,    &R::SketchColor_SVSA};
  return fields;
}

tCarried Carried(const tGeometryDialogOptions& s) {
  const R& d = s.Display;
  tCarried c;
  // Any value from 1 up counts as shown, and zero or a negative one as hidden: 135 and 1 compare
  // equal, as do -1 and 0.
  for (int R::*field : ValueFields()) c.flags.push_back(d.*field >= 1);
  for (int R::*field : SketchFields()) c.numbers.push_back(d.*field);
  for (const tFlagColor& f : d.Data) {
    c.flags.push_back(f.On);
    c.numbers.push_back(f.Color);
  }
  c.flags.insert(c.flags.end(), {d.pBaseCar.On, d.pByFile, d.pShowID, d.Frame, d.vSecond});
  // The two A-arm colours lie outside the display record, so they are added by hand; the string
  // packs them with the arm options, as sLowAarm=47 shows below.
  c.numbers.insert(c.numbers.end(), {d.pBaseCar.Color, d.HighWidth, d.Layout, d.Sketch, d.Vehicle, d.Back,
                                     s.UpperAarmColor, s.LowerAarmColor});
  c.highlight = d.Highlight;
  return c;
}

// A set of options with every carried field drawn at random within what the string carries.
tGeometryDialogOptions RandomOptions(std::mt19937& random) {
  // Both ends of the range are included.
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  tGeometryDialogOptions s;
  R& d = s.Display;
  // Drawn far beyond 0 and 1 on purpose, so that large and negative values also have to come back
  // as plain shown or hidden.
  for (int R::*field : ValueFields()) d.*field = pick(-300, 300);
  for (std::size_t k = 0; k < SketchFields().size(); ++k)
    d.*SketchFields()[k] = k % 2 == 0 ? pick(0, 3) : pick(0, 19);
  // The loop above drew this one as a colour, up to 19. An option above 3 would be left out of the
  // string and the round trip would fail, so it is drawn again.
  d.SketchOption_LowAarm = pick(0, 3);  // beside the upper A-arm's option, without a colour of its own
  for (tFlagColor& f : d.Data) f = {pick(0, 1) == 1, pick(0, 28)};
  d.pBaseCar = {pick(0, 1) == 1, pick(0, 39)};
  d.pByFile = pick(0, 1) == 1;
  d.pShowID = pick(0, 1) == 1;
  d.Frame = pick(0, 1) == 1;
  d.vSecond = pick(0, 1) == 1;
  d.HighWidth = pick(1, 5);
  // Nine layouts are listed, so the index runs from 0 to 8; a number added to the list is not
  // drawn until that range grows.
  d.Layout = std::vector<int>{13, 104, 111, 112, 113, 114, 121, 15, 1}[static_cast<std::size_t>(pick(0, 8))];
  d.Sketch = pick(0, 3);
  d.Vehicle = pick(0, 5);
  d.Back = pick(0, 39);
  // The text has 17 letters, so a start of 16 still gives one letter and the highlight is never
  // empty. Eight characters is also as much as decoding keeps.
  d.Highlight = std::string("ChassisUpperLower").substr(static_cast<std::size_t>(pick(0, 16)), 8);
  s.UpperAarmColor = pick(0, 19);
  s.LowerAarmColor = pick(0, 19);
  return s;
}

// Splits the report into lines and keeps those that begin with DERuvir, in report order, so the
// tests need not know what other text the report holds. An empty report gives an empty list.
std::vector<std::string> Problems(const tOptionStringReport& report) {
  std::vector<std::string> lines;
  std::string text = report.Text();
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    // On a last line without a newline, end is npos and the length is far too large, but substr
    // cuts it to what is left.
    lines.push_back(text.substr(start, end - start));
    // Without this stop, npos + 1 would wrap to 0 and the loop would begin again at the first
    // line.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("DERuvir"); });
  return lines;
}

}  // namespace

TEST(CombinationString, EverySetOfOptionsComesBackWhole) {
  // The fixed seed repeats the same draws on every run, so a failing trial can be reproduced.
  std::mt19937 random(61);
  for (int trial = 0; trial < 200; ++trial) {
    const tGeometryDialogOptions original = RandomOptions(random);
    const std::string text = EncodeComboString(original);
    ASSERT_THAT(text, StartsWith("|pBaseCar="));
    // Random options stay within what the string carries, so no item may be left out; a different
    // count means that an item was lost or added.
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 53);
    // Decoded over options unlike the original in every field.
    tGeometryDialogOptions decoded = RandomOptions(random);
    decoded.KingpinOption = 2;
    tOptionStringReport report;
    ASSERT_TRUE(DecodeComboString(text, decoded, report));
    EXPECT_TRUE(report.Empty()) << report.Text();
    // Compared through Carried because the whole records may differ: a camber of 135 comes back as
    // 1.
    EXPECT_EQ(Carried(decoded), Carried(original)) << text;
    // Written again, the string differs only where a value stood at a location.
    tGeometryDialogOptions shownOrHidden = original;
    // Brings the original to the form a decoded set has, 1 for shown and 0 for hidden, before both
    // are encoded.
    for (int R::*field : ValueFields()) shownOrHidden.Display.*field = original.Display.*field >= 1 ? 1 : 0;
    EXPECT_EQ(EncodeComboString(decoded), EncodeComboString(shownOrHidden));
    EXPECT_EQ(decoded.KingpinOption, 2);  // the kingpin switch is not carried
  }
}

TEST(CombinationString, PackedItemsReadAsTheyAlwaysHave) {
  struct tCase {
    const char* text;
    std::function<bool(const tGeometryDialogOptions&)> holds;
  };
  // A sketch item is option times 20 plus colour: 74 is 3 * 20 + 14, 47 is 2 * 20 + 7, and the
  // hexadecimal $1F is 31, option 1 with colour 11. The base car adds 40 to its colour when it is
  // on, so 52 is on with colour 12 and 9 is off with colour 9. Text before the first bar, such as
  // Oval, is passed over without a report, and a highlight is cut to eight characters.
  const tCase cases[] = {
      {"|sTire=74", [](auto& s) { return s.Display.SketchOption_Tire == 3 && s.Display.SketchColor_Tire == 14; }},
      {"|pBaseCar=52", [](auto& s) { return s.Display.pBaseCar == tFlagColor{true, 12}; }},
      {"|pBaseCar=9", [](auto& s) { return s.Display.pBaseCar == tFlagColor{false, 9}; }},
      {"|vCamber=135", [](auto& s) { return s.Display.vCamber == 1; }},
      {"|vCamber=-1", [](auto& s) { return s.Display.vCamber == 0; }},
      {"|Layout=104", [](auto& s) { return s.Display.Layout == 104; }},
      {"|sLowAarm=47", [](auto& s) { return s.Display.SketchOption_LowAarm == 2 && s.LowerAarmColor == 7; }},
      {"|sRim=21", [](auto& s) { return s.Display.RimSketch == 1 && s.Display.SketchColor_Rim == 1; }},
      {"|sAcker=$1F", [](auto& s) { return s.Display.SketchOption_Ack == 1 && s.Display.SketchColor_Ack == 11; }},
      {"Oval|Highlight=Upright|pShowID=0",
       [](auto& s) { return s.Display.Highlight == "Upright" && !s.Display.pShowID; }},
      {"|Highlight=Kingpin-Axis", [](auto& s) { return s.Display.Highlight == "Kingpin-"; }},
  };
  for (const tCase& c : cases) {
    // Fresh options and a fresh report for each case, so nothing carries over from the item
    // before.
    tGeometryDialogOptions s;
    tOptionStringReport report;
    ASSERT_TRUE(DecodeComboString(c.text, s, report)) << c.text;
    EXPECT_TRUE(c.holds(s)) << c.text;
    EXPECT_TRUE(report.Empty()) << c.text << report.Text();
  }
}

TEST(CombinationString, APartItCannotCarryIsLeftOutAndKeepsItsValue) {
  tGeometryDialogOptions s;
  s.Display.SketchOption_Upright = 3;
  s.Display.SketchColor_Upright = 23;  // 83 would read back as option 4, colour 3
  // Option 4 packs to at least 4 * 20 = 80, above the 79 that option 3 with colour 19 reaches, so
  // the item is left out whatever its colour.
  s.Display.SketchOption_Roof = 4;
  // A bar separates items, so it is dropped from the highlight and the rest of the name is kept.
  s.Display.Highlight = "A|B";
  const std::string text = EncodeComboString(s);
  EXPECT_EQ(text.find("sUpright="), std::string::npos);
  EXPECT_EQ(text.find("sRoof="), std::string::npos);
  EXPECT_NE(text.find("|Highlight=AB|"), std::string::npos);
  tGeometryDialogOptions recalled;
  // Unlike the 3 and 23 set above, so the checks below show that a missing item leaves the
  // receiving options alone.
  recalled.Display.SketchOption_Upright = 2;
  recalled.Display.SketchColor_Upright = 5;
  tOptionStringReport report;
  DecodeComboString(text, recalled, report);
  EXPECT_TRUE(report.Empty()) << report.Text();
  EXPECT_EQ(recalled.Display.SketchOption_Upright, 2);
  EXPECT_EQ(recalled.Display.SketchColor_Upright, 5);
}

TEST(CombinationString, ADamagedStringAppliesWhatCanBeReadAndReportsTheRest) {
  tGeometryDialogOptions s;
  // Starts hidden, so that the readable vSteer=1 further on makes a visible change.
  s.Display.vSteer = 0;
  const tGeometryDialogOptions before = s;
  tOptionStringReport report;
  // No "|" at all: nothing is read.
  EXPECT_FALSE(DecodeComboString("Dry vCamber=0", s, report));
  EXPECT_EQ(s, before);
  EXPECT_TRUE(report.Empty());

  // True although most items are damaged: the string has a bar, and a bad item does not end the
  // decoding. Here 83 would unpack to option 4, colour 3, and is refused as a whole.
  ASSERT_TRUE(DecodeComboString(
      "Wet|vCamber=x|vSteer=1|sTire=83|HighWidth=9|Data2=-3|Vehicle=|pOrigin=55|sTire=-5|vIC=1||vRC=1|vNetSt=1", s,
      report));
  // A known item with a bad value gives two lines, first what is wrong with the value and then the
  // item itself. An unknown one such as pOrigin gives only the second. The lines follow the order
  // of the string, which ElementsAre also checks.
  EXPECT_THAT(Problems(report),
              ElementsAre("DERuvir invalid Decode vCamber=\"x\"", "DERuvir can not Decode \"vCamber=x\"",
                          "DERuvir out of range Decode sTire=\"83\"", "DERuvir can not Decode \"sTire=83\"",
                          "DERuvir out of range Decode HighWidth=\"9\"", "DERuvir can not Decode \"HighWidth=9\"",
                          "DERuvir out of range Decode Data2=\"-3\"", "DERuvir can not Decode \"Data2=-3\"",
                          "DERuvir invalid Decode Vehicle=\"\"", "DERuvir can not Decode \"Vehicle=\"",
                          "DERuvir can not Decode \"pOrigin=55\"", "DERuvir out of range Decode sTire=\"-5\"",
                          "DERuvir can not Decode \"sTire=-5\"",
                          // A doubled "|" makes the rest of the string one item.
                          "DERuvir can not Decode \"|vRC=1|vNetSt=1\""));
  // What could be read applies; every field named by a damaged item keeps its value.
  tGeometryDialogOptions expected = before;
  expected.Display.vSteer = 1;
  expected.Display.vIC = 1;
  // Compares the whole record, so a half applied item would show, such as a tire colour of 3 taken
  // from the refused 83.
  EXPECT_EQ(s, expected);
}

TEST(CombinationString, AStringOfTheNewerDialogAppliesTheItemsBothKnow) {
  tDisplayOptionSet newer;
  newer.Display.vCamber = 135;
  newer.Display.vSteer = 0;
  newer.Display.pBaseCar = {false, 7};
  newer.Display.Highlight = "Shock";
  newer.Display.Data[4] = {false, 21};
  newer.Display.Layout = 121;
  tGeometryDialogOptions older;
  // Set to known values before decoding, so that any change to the sketch fields would be noticed.
  older.Display.SketchOption_Tire = 1;
  older.Display.SketchColor_Tire = 2;
  tOptionStringReport report;
  ASSERT_TRUE(DecodeComboString("Mine" + EncodeGeoCombo(newer), older, report));
  // The newer dialog's 135 arrives only as shown.
  EXPECT_EQ(older.Display.vCamber, 1);
  EXPECT_EQ(older.Display.vSteer, 0);
  EXPECT_EQ(older.Display.pBaseCar, (tFlagColor{false, 7}));
  EXPECT_EQ(older.Display.Highlight, "Shock");
  EXPECT_EQ(older.Display.Data[4], (tFlagColor{false, 21}));
  EXPECT_EQ(older.Display.Layout, 121);
  // The sketch items stand in the newer dialog's second string, which is not read.
  EXPECT_EQ(older.Display.SketchOption_Tire, 1);
  EXPECT_EQ(older.Display.SketchColor_Tire, 2);
  // Every other item of the newer string is reported, and nothing else.
  const auto problems = Problems(report);
  // Of 81 items 30 are known to both dialogs, which leaves 51. An unknown item gives a single
  // line, so the number of lines is the number of unread items; an item added to either dialog
  // changes these figures.
  EXPECT_EQ(problems.size(), 81u - 30u);
  for (const char* item : {"pOrigin=", "HighStyle=", "fSides=", "fSAEunits", "vRide=", "Send="})
    EXPECT_THAT(problems, ::testing::Contains(StartsWith(std::string("DERuvir can not Decode \"") + item))) << item;
}
