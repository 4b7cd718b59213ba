// The option strings: every kind of vehicle's defaults and a set with every option
// changed survive encode, decode and encode unchanged; strings of older versions and
// damaged strings decode as far as their items can be read, the rest keeping its values.

#include "geometry/display_option_strings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/program_options.h"
#include "platform/scripted_messages.h"

using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using R = TGeoDisplayOptionsRecord;

tDisplayOptionSet CurrentSet() { return {DisplayOptions.GeoDisplayOptions, CurrentForceDisplay()}; }

tDisplayOptionSet DefaultsOf(int kind) {
  SetDefaultOptionsByType(kind, false);
  return CurrentSet();
}

// The items of a string without their leading "|".
std::vector<std::string> Items(const std::string& text) {
  std::vector<std::string> items;
  std::size_t start = text.find('|');
  while (start != std::string::npos) {
    const std::size_t next = text.find('|', start + 1);
    items.push_back(text.substr(start + 1, next == std::string::npos ? std::string::npos : next - start - 1));
    start = next;
  }
  return items;
}

// Decodes a pair into `into` and returns the pair encoded again; nothing may be reported.
std::pair<std::string, std::string> Reencoded(const std::string& combo, const std::string& parms,
                                              tDisplayOptionSet& into) {
  tOptionStringReport report;
  EXPECT_TRUE(DecodeGeoOptions(combo, into, report));
  EXPECT_TRUE(DecodeGeoOptions(parms, into, report));
  EXPECT_TRUE(report.Empty()) << report.Text();
  return {EncodeGeoCombo(into), EncodeGeoParms(into)};
}

// Every option the strings carry set away from the defaults of kind 0 (and within
// what its value text can hold); the special displays and the rendering switches are
// the current options'.
tDisplayOptionSet EveryOptionChanged() {
  tDisplayOptionSet s = DefaultsOf(0);
  TGeoDisplayOptionsRecord& d = s.Display;
  d.pOrigin = {false, 3};
  d.pKingpin = {true, 7};
  d.pBaseCar = {false, 21};
  d.pByFile = true;
  d.pShowID = false;
  d.Highlight = "Chassis";
  d.HighWidth = 2;
  d.HighStyle = 4;
  s.Forces.fSides = 2;
  s.Forces.fProblem = 1;
  s.Forces.fSAEunits = s.Forces.UseCenter = true;
  for (std::size_t k = 0; k < s.Forces.Member.size(); ++k) s.Forces.Member[k] = {true, static_cast<int>(k) + 20};
  d.Layout = 121;
  d.Frame = true;
  d.RCwide = 7;
  d.vLocat = d.vSecond = true;
  d.vRide = false;
  int code = 137;
  for (int R::*field : {&R::vCamber, &R::vSteer, &R::vSterX, &R::vNetSt, &R::vScrub, &R::vNetSc, &R::vHubRake,
                        &R::vIC, &R::vTC, &R::vRC, &R::vMA, &R::vJack, &R::vJaIn, &R::vSVSA, &R::vPitch,
                        &R::vDrive, &R::vSpring, &R::vShock, &R::vData, &R::vBar, &R::vBratio, &R::vThird,
                        &R::vMotion, &R::vPlunge, &R::vPiSim, &R::vFAS, &R::vTraj, &R::vRCscrub, &R::vMot2IC,
                        &R::vClear, &R::vCler2, &R::vCler3, &R::vCler4, &R::vPoint, &R::vCaster, &R::vKingpin,
                        &R::vTspin, &R::vCsplit, &R::vIndex, &R::vTravl, &R::vAntiO, &R::vAntiI, &R::vAcker,
                        &R::vLoads, &R::vTires, &R::vChassis})
    d.*field = code++;
  d.vTires = -1137;  // switched off, its place remembered
  for (std::size_t k = 0; k < d.Data.size(); ++k) d.Data[k] = {k % 2 == 0, static_cast<int>(k) + 9};
  d.Sketch = 1;
  d.Vehicle = 4;
  d.Back = 7;
  d.SkPrime = 3;
  d.SkTutor = d.SkCandy = 1;
  for (const tSketchItemField& item : SketchItemFields()) {
    d.*item.option = (item.defaultOption + 1) % 4;
    d.*item.color = (item.defaultColor + 5) % 29;
  }
  TGeoDisplayOptionsRecord& current = DisplayOptions.GeoDisplayOptions;
  current.SdispB = true;
  current.Sdisp1 = 9, current.Sdisp2 = 10, current.Sdisp3 = 14;
  current.Detail = 3;
  current.Cutaway = current.Shading = false;
  current.Perspec = current.Panels = current.NoColor = current.NoTire = current.Circum = current.Grid = true;
  current.Size = 25;
  return s;
}

}  // namespace

TEST(DisplayOptionStrings, TheDefaultsOfEveryKindOfVehicleSurviveARoundTrip) {
  for (int kind = 0; kind <= 10; ++kind) {
    const tDisplayOptionSet defaults = DefaultsOf(kind);
    const std::string combo = EncodeGeoCombo(defaults), parms = EncodeGeoParms(defaults);
    // Decoded into the defaults of another kind, the strings say everything again.
    tDisplayOptionSet other = DefaultsOf(kind == 9 ? 4 : 9);
    EXPECT_EQ(Reencoded(combo, parms, other), std::make_pair(combo, parms)) << kind;
    EXPECT_EQ(other.Display.vCamber, defaults.Display.vCamber) << kind;
    EXPECT_EQ(other.Display.SketchColor_Tire, defaults.Display.SketchColor_Tire) << kind;
    EXPECT_EQ(other.Forces.Member, defaults.Forces.Member) << kind;
  }
  const tDisplayOptionSet defaults = DefaultsOf(0);
  const auto combo = Items(EncodeGeoCombo(defaults)), parms = Items(EncodeGeoParms(defaults));
  ASSERT_EQ(combo.size(), 81u);
  EXPECT_EQ(combo.front(), "pOrigin=55");
  EXPECT_EQ(combo[10], "fSAEunits0");
  EXPECT_EQ(combo.back(), "Send=0");
  ASSERT_EQ(parms.size(), 65u);
  EXPECT_EQ(parms.front(), "Sketch=0");
  EXPECT_EQ(parms[3], "ColorMod=40");
  EXPECT_EQ(parms[24], "sTire=134");
  EXPECT_EQ(parms.back(), "sEND=0");
}

TEST(DisplayOptionStrings, ASetWithEveryOptionChangedSurvivesARoundTrip) {
  const tDisplayOptionSet defaults = DefaultsOf(0);
  const std::string defaultCombo = EncodeGeoCombo(defaults), defaultParms = EncodeGeoParms(defaults);
  const tDisplayOptionSet changed = EveryOptionChanged();
  const std::string combo = EncodeGeoCombo(changed), parms = EncodeGeoParms(changed);

  // Every item but the markers differs from the defaults' ...
  const auto items = Items(combo + parms), defaultItems = Items(defaultCombo + defaultParms);
  ASSERT_EQ(items.size(), defaultItems.size());
  for (std::size_t k = 0; k < items.size(); ++k) {
    const bool marker = items[k] == "Send=0" || items[k] == "sEND=0" || items[k] == "ColorMod=40";
    EXPECT_NE(items[k] == defaultItems[k], !marker) << items[k];
  }
  // ... and all of them come back into the defaults.
  tDisplayOptionSet decoded = DefaultsOf(0);
  EXPECT_EQ(Reencoded(combo, parms, decoded), std::make_pair(combo, parms));
  EXPECT_EQ(decoded.Display.vChassis, changed.Display.vChassis);
  EXPECT_EQ(decoded.Display.pKingpin, (tFlagColor{true, 7}));
  EXPECT_EQ(decoded.Display.SketchOption_Tire, changed.Display.SketchOption_Tire);
  EXPECT_EQ(decoded.Forces.Member[kForceChassis], (tFlagColor{true, 26}));
  EXPECT_EQ(DisplayOptions.GeoDisplayOptions.Sdisp3, 14);
  EXPECT_EQ(DisplayOptions.GeoDisplayOptions.Size, 25);
  // What the strings do not carry stays as it was.
  EXPECT_EQ(decoded.Forces.Input, defaults.Forces.Input);
}

TEST(DisplayOptionStrings, AStringOfAnOlderVersionChangesOnlyWhatItNames) {
  ScopedScriptedMessages script;
  tDisplayOptionSet set = DefaultsOf(0);
  const tDisplayOptionSet before = set;
  tOptionStringReport report;
  // A named combination of an older version: two items, one key this version does not know.
  EXPECT_TRUE(DecodeGeoOptions("Track|vCamber=0|vFuture=7|vSteer=135", set, report));
  EXPECT_EQ(set.Display.vCamber, 0);
  EXPECT_EQ(set.Display.vSteer, 135);
  tDisplayOptionSet expected = before;
  expected.Display.vCamber = 0;
  expected.Display.vSteer = 135;
  EXPECT_EQ(set, expected);
  EXPECT_EQ(report.Text().substr(0, report.Text().find('\n')), "Geo2Dialog can not Decode \"vFuture=7\"");
  EXPECT_TRUE(script->Messages().empty());  // the caller shows the report, once

  // Without any "|" nothing at all is read.
  tOptionStringReport none;
  EXPECT_FALSE(DecodeGeoOptions("", set, none));
  EXPECT_FALSE(DecodeGeoOptions("vCamber=1", set, none));
  EXPECT_EQ(set, expected);
  EXPECT_TRUE(none.Empty());
}

TEST(DisplayOptionStrings, DamagedItemsAreReportedAndKeepTheirValues) {
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"|vCamber=0|HighWidth=9", "Geo2dialog out of range DecodeInt HighWidth=\"9\""},
      {"|vCamber=0|fSides=-1", "Geo2dialog out of range DecodeInt fSides=\"-1\""},
      {"|vCamber=0|vRC=x1", "Geo2dialog invalid DecodeInt vRC=\"x1\""},
      {"|vCamber=0|vRC=", "Geo2dialog invalid DecodeInt vRC=\"\""},
      {"|vCamber=0|fSAEunits=1", "Geo2dialog invalid DecodeBoo fSAEunits\"=1\""},
      {"|vCamber=0|Data2=99", "Geo2dialog out of range DecodeBooInt Data2=\"99\""},
      {"|vCamber=0|sTire=999", "Geo2dialog out of range DecodeSketchColor sTire=\"999\""},
      {"|vCamber=0|ColorMod=0", "Geo2dialog out of range DecodeInt ColorMod=\"0\""},
      // A code that lays out no box would leave the main window blank.
      {"|vCamber=0|Layout=19", "Geo2dialog out of range DecodeInt Layout=\"19\""},
      {"|vCamber=0|Layout=0", "Geo2dialog out of range DecodeInt Layout=\"0\""},
      {"|vCamber=0|vSte", "Geo2Dialog can not Decode \"vSte\""},  // cut short
  };
  for (const auto& c : cases) {
    tDisplayOptionSet set = DefaultsOf(0);
    const tDisplayOptionSet before = set;
    const TGeoDisplayOptionsRecord current = DisplayOptions.GeoDisplayOptions;
    tOptionStringReport report;
    DecodeGeoOptions(c.text, set, report);
    tDisplayOptionSet expected = before;
    expected.Display.vCamber = 0;
    EXPECT_EQ(set, expected) << c.text;
    EXPECT_EQ(DisplayOptions.GeoDisplayOptions, current) << c.text;
    EXPECT_EQ(DisplayOptions.SketchColorModulus, 20) << c.text;
    const std::string text = report.Text();
    EXPECT_EQ(text.substr(0, text.find('\n')), c.problem);
    // The item is named once more as not decoded, then the string for reference.
    EXPECT_THAT(text, HasSubstr("length of Combo " + std::to_string(std::string(c.text).size()) + "\n  1-100 " +
                                c.text + "\n101-200 \n"));
  }

  // Several damaged strings read in one action make one message.
  ScopedScriptedMessages script;
  tDisplayOptionSet set = DefaultsOf(0);
  tOptionStringReport report;
  DecodeGeoOptions("|vOld=1|vCamber=0", set, report);
  DecodeGeoOptions("|sOld=1|Sketch=1", set, report);
  report.Show();
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_THAT(script->Messages()[0], HasSubstr("\"vOld=1\""));
  EXPECT_THAT(script->Messages()[0], HasSubstr("\"sOld=1\""));
  EXPECT_EQ(set.Display.Sketch, 1);
}

TEST(DisplayOptionStrings, ItemsAndValueTexts) {
  EXPECT_EQ(EncodeInt(7), "7");
  EXPECT_EQ(EncodeInt(25), "25");
  EXPECT_EQ(EncodeInt(-3), "-3");
  // A remembered value location is written whole: cut to "-1" it came back as a value
  // switched off with no location.
  EXPECT_EQ(EncodeInt(-135), "-135");
  EXPECT_EQ(EncodeInt(10024), "10024");
  EXPECT_EQ(EncodeBooInt(true, 9), "49");
  EXPECT_EQ(EncodeBooInt(false, 9), "9");
  EXPECT_EQ(EncodeSketchColor(3, 14), "134");

  tDisplayOptionSet set = DefaultsOf(0);
  tOptionStringReport report;
  DecodeGeoOptions("|pOrigin=9|pBaseCar=49|vSteer= 7|vRC=$1F|fSAEunits1|Highlight=Chassis-frame", set, report);
  EXPECT_EQ(set.Display.pOrigin, (tFlagColor{false, 9}));
  EXPECT_EQ(set.Display.pBaseCar, (tFlagColor{true, 9}));
  EXPECT_EQ(set.Display.vSteer, 7);
  EXPECT_EQ(set.Display.vRC, 31);
  EXPECT_TRUE(set.Forces.fSAEunits);
  EXPECT_EQ(set.Display.Highlight, "Chassis-");

  // A sketch item takes the modulus in force: 40 from this version's strings, 20 before.
  DecodeGeoOptions("|sTire=54", set, report);
  EXPECT_EQ(set.Display.SketchOption_Tire, 2);
  EXPECT_EQ(set.Display.SketchColor_Tire, 14);
  DecodeGeoOptions("|ColorMod=40|sTire=134", set, report);
  EXPECT_EQ(DisplayOptions.SketchColorModulus, 40);
  EXPECT_EQ(set.Display.SketchOption_Tire, 3);
  // Rim and hub share the tire's option.
  DecodeGeoOptions("|sRim=81", set, report);
  EXPECT_EQ(set.Display.SketchOption_Tire, 2);
  EXPECT_EQ(set.Display.SketchColor_Rim, 1);
  EXPECT_EQ(set.Display.SketchColor_Tire, 14);

  // A doubled "|" is tolerated; three make the rest one item; a closing "|" ends cleanly.
  DecodeGeoOptions("|vCamber=2||vSteer=3|", set, report);
  EXPECT_EQ(set.Display.vCamber, 2);
  EXPECT_EQ(set.Display.vSteer, 3);
  EXPECT_TRUE(report.Empty()) << report.Text();
  DecodeGeoOptions("|vCamber=4|||vSteer=5|vRC=6", set, report);
  EXPECT_EQ(set.Display.vCamber, 4);
  EXPECT_EQ(set.Display.vSteer, 3);
  EXPECT_EQ(set.Display.vRC, 31);
  EXPECT_THAT(report.Text(), HasSubstr("can not Decode \"|vSteer=5|vRC=6\""));
}

TEST(DisplayOptionStrings, NamedCombinations) {
  EXPECT_EQ(CombinationName("Track|pOrigin=55"), "Track");
  EXPECT_EQ(CombinationName("|pOrigin=55"), "");
  EXPECT_EQ(CombinationName(""), "");
  EXPECT_EQ(NamedCombination("Track", "|pOrigin=55|Send=0"), "Track|pOrigin=55|Send=0");
  EXPECT_EQ(NamedCombination("Wet|Dry", "|Sketch=0"), "WetDry|Sketch=0");
}

TEST(DisplayOptions, SketchAndForceDefaults) {
  SetDefaultOptionsByType(4, false);
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  EXPECT_EQ(o.SketchOption_Ack, 1);
  EXPECT_EQ(o.SketchColor_Tire, 14);
  EXPECT_EQ(o.Vehicle, 2);
  SetDefaultOptionsByType(9, false);
  EXPECT_EQ(o.SketchOption_Ack, 0);
  EXPECT_EQ(o.SketchOption_RC, 0);
  EXPECT_EQ(o.SketchColor_Tire, 8);
  EXPECT_EQ(o.SketchColor_LowBase, 26);

  SetDefaultOptionsByType(7, false);
  tForceDisplayOptions forces = CurrentForceDisplay();
  EXPECT_EQ(forces.fSides, 3);
  EXPECT_EQ(forces.Member[kForceUpper], (tFlagColor{true, 11}));
  EXPECT_EQ(forces.Member[kForceLower], (tFlagColor{true, 3}));
  EXPECT_EQ(forces.Member[kForceChassis], (tFlagColor{false, 2}));
  forces.fProblem = 1;
  forces.Member[kForcePivot] = {true, 5};
  forces.Amount[kForcePivot] = true;
  forces.Center = {1, 2, 3};
  forces.fVectors = true;
  ApplyForceDisplay(forces);
  EXPECT_EQ(DisplayOptions.ShowForces_Color[kForcePivot], 5);
  EXPECT_TRUE(DisplayOptions.ShowForces_Member[kForcePivot]);
  EXPECT_EQ(CurrentForceDisplay(), forces);
}
