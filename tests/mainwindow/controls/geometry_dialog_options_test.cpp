// The older control dialog's working copy between the program's options and its
// combinations: accepting stores only what the dialog shows, its own values live on
// from one opening to the next, a combination is saved under a name in the first
// string of its pair and recalled, and a damaged one is reported once.

#include <gmock/gmock.h>

#include <optional>

#include "core/program_options.h"
#include "core/small_dialogs.h"
#include "geometry/display_option_strings.h"
#include "mainwindow/controls/geometry_dialog_options.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/scripted_messages.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

TGeoDisplayOptionsRecord& Program() { return DisplayOptions.GeoDisplayOptions; }
tGeometryDialogOptions& Working() { return GeometryDialogState.Working; }

// Answers the name prompt with `name` (or cancels it without one) for as long as it lives.
class NamePrompt {
public:
  explicit NamePrompt(std::optional<std::string> name) {
    tSmallDialogHooks hooks;
    hooks.InputName = [name, this](const std::string& caption, const std::string&, std::string& text) {
      asked.push_back(caption + " / " + text);
      if (name) text = *name;
      return name.has_value();
    };
    previous_ = InstallSmallDialogHooks(hooks);
  }
  ~NamePrompt() { InstallSmallDialogHooks(previous_); }
  std::vector<std::string> asked;  // caption / offered name

private:
  tSmallDialogHooks previous_;
};

// The options as the newer dialog may have left them: away from the defaults in fields
// the older dialog shows and in many it does not.
void OptionsOfTheNewerDialog() {
  SetDefaultOptionsByType(9, false);  // colours 23 and 26 among the sketch items
  TGeoDisplayOptionsRecord& o = Program();
  o.pOrigin = {false, 3};
  o.HighStyle = 3;
  o.vLocat = true;
  o.vRide = o.vShow = false;
  o.vSterX = 137;
  o.vSteer = 135;  // shown by the older dialog too, at a value location
  o.RCwide = 6;
  o.SkPrime = 2;
  o.Detail = 3;
  o.SketchOption_Rollcage = 1;
  o.SketchColor_UppAarm = 17;
  o.RimSketch = 2;
  o.vScale = 1.2345678;
  ProgramOptions.ShowForces_Sides = 2;
}

std::pair<std::string, std::string> NewerStrings() {
  const tDisplayOptionSet current{Program(), CurrentForceDisplay()};
  return {EncodeGeoCombo(current), EncodeGeoParms(current)};
}

}  // namespace

TEST(GeometryDialogOptions, AcceptingStoresOnlyWhatTheDialogShows) {
  platform::ScopedScriptedMessages messages;
  OptionsOfTheNewerDialog();
  const TGeoDisplayOptionsRecord before = Program();
  const auto strings = NewerStrings();

  // Passed through unchanged, every option and both option strings stay as they were.
  LoadDialogOptions();
  StoreDialogOptions();
  EXPECT_EQ(Program(), before);
  EXPECT_EQ(NewerStrings(), strings);

  // Changed in the dialog, only the fields it shows change.
  tOptionStringReport report;
  ASSERT_TRUE(DecodeComboString("|vSteer=1|sTire=74|Layout=104|sUppAarm=66|Highlight=Arb", Working(), report));
  Working().KingpinOption = 1;
  StoreDialogOptions();
  TGeoDisplayOptionsRecord expected = before;
  expected.vSteer = 1;
  expected.SketchOption_Tire = 3;
  expected.SketchColor_Tire = 14;
  expected.Layout = 104;
  expected.SketchOption_UppAarm = 3;  // the dialog's upper A-arm colour is its own
  expected.Highlight = "Arb";
  EXPECT_EQ(Program(), expected);
  EXPECT_TRUE(messages->Messages().empty());

  // The dialog's own values live on from one opening to the next, whatever the options say.
  LoadDialogOptions();
  EXPECT_EQ(Working().KingpinOption, 1);
  EXPECT_EQ(Working().UpperAarmColor, 6);
}

TEST(GeometryDialogOptions, ACombinationIsSavedUnderANameAndRecalledWithoutAMessage) {
  platform::ScopedScriptedMessages messages;
  SetDefaultOptionsByType(0, false);
  LoadDialogOptions();
  Working().Display.Layout = 104;
  Working().Display.vCamber = 135;
  Working().LowerAarmColor = 9;
  MainWindowSettings.GeoParms[1] = "Dry|Sketch=2";
  {
    NamePrompt prompt("Oval");
    ASSERT_TRUE(SaveComboString(2));
    EXPECT_EQ(prompt.asked, std::vector<std::string>{"Save Geometry Combination #2 / "});
  }
  EXPECT_THAT(MainWindowSettings.GeoCombo[1], StartsWith("Oval|pBaseCar="));
  EXPECT_EQ(MainWindowSettings.GeoParms[1], "Dry|Sketch=2");
  EXPECT_EQ(CombinationItem(2).Caption, "&2 Oval");
  {
    // Saving again offers the stored name; cancelling changes nothing.
    NamePrompt prompt(std::nullopt);
    const std::string stored = MainWindowSettings.GeoCombo[1];
    EXPECT_FALSE(SaveComboString(2));
    EXPECT_EQ(prompt.asked, std::vector<std::string>{"Save Geometry Combination #2 / Oval"});
    EXPECT_EQ(MainWindowSettings.GeoCombo[1], stored);
  }

  Working().Display.Layout = 13;
  Working().Display.vCamber = 0;
  Working().LowerAarmColor = 0;
  ASSERT_TRUE(RecallComboString(2));
  EXPECT_EQ(Working().Display.Layout, 104);
  EXPECT_EQ(Working().Display.vCamber, 1);  // shown at its standard place
  EXPECT_EQ(Working().LowerAarmColor, 9);
  EXPECT_TRUE(messages->Messages().empty());
  // A pair without strings holds nothing to recall.
  EXPECT_FALSE(RecallComboString(5));
}

TEST(GeometryDialogOptions, ADamagedCombinationIsReportedOnceAndTheStoreStays) {
  platform::ScopedScriptedMessages messages;
  MainWindowSettings.GeoCombo[2] = "Bad|vCamber=x|vSteer=0|sTire=99|vIC=1";
  MainWindowSettings.GeoCombo[9] = "|pOrigin=55|vCamber=0";  // the default pair, in the newer format
  const auto combos = MainWindowSettings.GeoCombo;
  const auto parms = MainWindowSettings.GeoParms;
  Working().Display.vCamber = Working().Display.vSteer = 1;
  Working().Display.vIC = 0;
  const int tire = Working().Display.SketchOption_Tire;

  ASSERT_TRUE(RecallComboString(3));
  ASSERT_EQ(messages->Messages().size(), 1u);
  for (const char* problem : {"DERuvir invalid Decode vCamber=\"x\"", "DERuvir can not Decode \"vCamber=x\"",
                              "DERuvir out of range Decode sTire=\"99\"", "length of Combo 37"})
    EXPECT_THAT(messages->Messages()[0], HasSubstr(problem));
  EXPECT_EQ(Working().Display.vCamber, 1);
  EXPECT_EQ(Working().Display.SketchOption_Tire, tire);
  EXPECT_EQ(Working().Display.vSteer, 0);
  EXPECT_EQ(Working().Display.vIC, 1);

  ASSERT_TRUE(RecallComboString(kDefaultCombination));
  ASSERT_EQ(messages->Messages().size(), 2u);
  EXPECT_THAT(messages->Messages()[1], HasSubstr("DERuvir can not Decode \"pOrigin=55\""));
  EXPECT_EQ(Working().Display.vCamber, 0);
  EXPECT_EQ(MainWindowSettings.GeoCombo, combos);
  EXPECT_EQ(MainWindowSettings.GeoParms, parms);
}

TEST(GeometryDialogOptions, TheRollCentreSwitchIsHandedBackOnlyWhenAccepted) {
  struct tMarks : tMainWindowHooks {
    int marks = 0;
    void DudiRcAllFiles() override { ++marks; }
  };
  struct tCase {
    bool on, switched, accepted, onAfter;
    int marks;
  };
  // Cancel changes nothing, a mark already on included; Accept hands the switch back.
  for (const tCase& c : {tCase{false, true, false, false, 0}, tCase{false, true, true, true, 1},
                         tCase{true, false, false, true, 0}, tCase{true, false, true, false, 0}}) {
    MainWindowState.DudiRcOn = c.on;
    tMarks hooks;
    FinishGeometryDialog({c.switched, c.accepted}, hooks);
    EXPECT_EQ(MainWindowState.DudiRcOn, c.onAfter) << c.on << c.switched << c.accepted;
    EXPECT_EQ(hooks.marks, c.marks) << c.on << c.switched << c.accepted;
  }
}
