// The display options between the program, the control dialog's working copy and the
// settings file: accepting renews the current pair, combinations are saved under a
// name and recalled, and the choices, the combinations and a damaged current pair
// meet the next start of the program as they should.

#include <gmock/gmock.h>

#include <algorithm>

#include "core/program_options.h"
#include "core/small_dialogs.h"
#include "geometry/display_option_strings.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/controls/control_dialog_tabs.h"
#include "mainwindow/state/program_settings.h"
#include "platform/ini_file.h"
#include "platform/program_state.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/temp_folder.h"

using testing_support::MainWindowTest;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

using R = TGeoDisplayOptionsRecord;

TGeoDisplayOptionsRecord& Program() { return DisplayOptions.GeoDisplayOptions; }
tDisplayOptionSet& Working() { return ControlDialogState.Working; }

// Answers the name prompt with `name`, or cancels it when there is none.
class ScopedNamePrompt {
public:
  explicit ScopedNamePrompt(std::optional<std::string> name) {
    tSmallDialogHooks hooks;
    hooks.InputName = [name, this](const std::string& caption, const std::string&, std::string& text) {
      captions.push_back(caption);
      offered.push_back(text);
      if (!name) return false;
      text = *name;
      return true;
    };
    previous_ = InstallSmallDialogHooks(hooks);
  }
  ~ScopedNamePrompt() { InstallSmallDialogHooks(previous_); }
  std::vector<std::string> captions, offered;

private:
  tSmallDialogHooks previous_;
};

}  // namespace

TEST(ControlDialogOptions, AcceptingPutsTheWorkingCopyBackAndRenewsTheCurrentPair) {
  SetDefaultOptionsByType(0, false);
  LoadOptions();
  Working().Display.vCamber = 0;
  Working().Display.pKingpin = {true, 5};
  Working().Forces.fSides = 3;
  Working().Forces.Member[kForceUpright] = {true, 9};
  // The special displays and rendering switches are the program's own: the copy's are not used.
  Working().Display.Sdisp1 = 7;
  Program().Detail = 2;
  UpdateOptions();
  EXPECT_EQ(Program().vCamber, 0);
  EXPECT_EQ(Program().Sdisp1, 0);
  EXPECT_EQ(Program().Detail, 2);
  // The kingpin axis the Old Parts page shows is the views' too.
  EXPECT_EQ(Program().pKingpin, (tFlagColor{true, 5}));
  EXPECT_EQ(ProgramOptions.ShowForces_Sides, 3);
  EXPECT_TRUE(DisplayOptions.ShowForces_Member[kForceUpright]);
  EXPECT_EQ(DisplayOptions.ShowForces_Color[kForceUpright], 9);
  const std::string combo = MainWindowSettings.GeoCombo[kCurrentCombination - 1];
  EXPECT_THAT(combo, StartsWith("|pOrigin=55|pKingpin=45|"));
  EXPECT_THAT(combo, HasSubstr("|vCamber=0|"));
  EXPECT_THAT(MainWindowSettings.GeoParms[kCurrentCombination - 1], StartsWith("|Sketch=0|"));

  // The kingpin part lives on from one opening to the next.
  Working().Display.vCamber = 1;
  LoadOptions();
  EXPECT_EQ(Working().Display.vCamber, 0);
  EXPECT_EQ(Working().Display.pKingpin, (tFlagColor{true, 5}));
}

TEST(ControlDialogOptions, ACombinationIsSavedUnderANameAndRecalled) {
  SetDefaultOptionsByType(0, false);
  LoadOptions();
  EXPECT_FALSE(CombinationItem(3).Visible);
  Working().Display.vSteer = 137;
  {
    ScopedNamePrompt prompt("Track");
    ASSERT_TRUE(SaveCombination(3));
    EXPECT_EQ(prompt.captions, std::vector<std::string>{"Save Geometry Combination #3"});
    EXPECT_EQ(prompt.offered, std::vector<std::string>{""});
  }
  EXPECT_THAT(MainWindowSettings.GeoCombo[2], StartsWith("Track|pOrigin="));
  EXPECT_THAT(MainWindowSettings.GeoParms[2], StartsWith("Track|Sketch="));
  const tCombinationItem item = CombinationItem(3);
  EXPECT_TRUE(item.Visible);
  EXPECT_EQ(item.Caption, "&3 Track");
  {
    // Saving again offers the stored name; cancelling changes nothing.
    ScopedNamePrompt prompt(std::nullopt);
    const std::string stored = MainWindowSettings.GeoCombo[2];
    Working().Display.vSteer = 0;
    EXPECT_FALSE(SaveCombination(3));
    EXPECT_EQ(prompt.offered, std::vector<std::string>{"Track"});
    EXPECT_EQ(MainWindowSettings.GeoCombo[2], stored);
  }
  // Recalled, the combination comes back into the working copy.
  EXPECT_TRUE(RecallCombination(3));
  EXPECT_EQ(Working().Display.vSteer, 137);
  // A pair whose second string is empty applies its first; a pair of no strings nothing.
  MainWindowSettings.GeoCombo[3] = "Old|vSteer=0";
  EXPECT_TRUE(RecallCombination(4));
  EXPECT_EQ(Working().Display.vSteer, 0);
  EXPECT_FALSE(RecallCombination(5));
  // A pair without a name keeps the items' own captions.
  MainWindowSettings.GeoCombo[5] = "|vSteer=1";
  EXPECT_TRUE(CombinationItem(6).Visible);
  EXPECT_FALSE(CombinationItem(6).Caption);
}

TEST(ControlDialogOptions, ACombinationTheOlderDialogSavedIsReadByItsOwnRules) {
  SetDefaultOptionsByType(0, false);
  LoadOptions();
  // The older dialog packs option x 20 + colour: tire 3 in colour 14 is 74, the rim's own
  // style 2 in colour 4 is 44. Read with the modulus 40 and "sRim" as the tire's style,
  // the tires would be hidden.
  DisplayOptions.SketchColorModulus = 40;
  MainWindowSettings.GeoCombo[1] = "Oval|pBaseCar=52|vCamber=135|sTire=74|sRim=44|Layout=104";
  MainWindowSettings.GeoParms[1] = "Old|Sketch=2|sTire=40|SkPrime=1";
  ASSERT_TRUE(RecallCombination(2));
  const TGeoDisplayOptionsRecord& d = Working().Display;
  EXPECT_EQ(d.SketchOption_Tire, 3);
  EXPECT_EQ(d.SketchColor_Tire, 14);
  EXPECT_EQ(d.RimSketch, 2);
  EXPECT_EQ(d.SketchColor_Rim, 4);
  EXPECT_EQ(d.pBaseCar, (tFlagColor{true, 12}));
  EXPECT_EQ(d.vCamber, 1);
  EXPECT_EQ(d.Layout, 104);
  // What only the pair's second string names still applies.
  EXPECT_EQ(d.Sketch, 2);
  EXPECT_EQ(d.SkPrime, 1);
}

TEST_F(MainWindowTest, TheChoicesAndTheCombinationsSurviveARestart) {
  {
    auto window = StartWindow();
    LoadOptions();
    Working().Display.vCamber = 0;
    Working().Display.vSteer = 135;
    Working().Display.Data[1] = {false, 9};
    Working().Forces.fProblem = 1;
    UpdateOptions();
    MainWindowSettings.GeoCombo[0] = "Wet|vCamber=1";
    window->close();
  }
  platform::ResetProgramState();
  auto window = StartWindow();
  EXPECT_EQ(Program().vCamber, 0);
  EXPECT_EQ(Program().vSteer, 135);
  EXPECT_EQ(Program().Data[1], (tFlagColor{false, 9}));
  EXPECT_EQ(DisplayOptions.ShowForces_Problem, 1);
  EXPECT_EQ(MainWindowSettings.GeoCombo[0], "Wet|vCamber=1");
  EXPECT_EQ(CombinationItem(1).Caption, "&1 Wet");
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(MainWindowTest, ADamagedCurrentPairIsReportedOnceAndTheRestOfTheSettingsStay) {
  testing_support::WriteWholeFile(SettingsFile(),
                                  "[Constants]\nUp8=1\nGeoComboC=|vCamber=0|vSteer=9x|HighWidth=77|vRC\n"
                                  "GeoParmsC=|Sketch=1|sTire=1|sRim\nGeoCombo2=Dry|vCamber=1\nSomeoneElses=kept\n");
  auto window = StartWindow();
  ASSERT_EQ(messages->Messages().size(), 1u);
  const std::string report = messages->Messages()[0];
  for (const char* problem : {"Geo2dialog invalid DecodeInt vSteer=\"9x\"",
                              "Geo2dialog out of range DecodeInt HighWidth=\"77\"",
                              "Geo2Dialog can not Decode \"vRC\"", "Geo2Dialog can not Decode \"sRim\""})
    EXPECT_THAT(report, HasSubstr(problem));
  // What could be read applies; the rest keeps the defaults.
  EXPECT_EQ(Program().vCamber, 0);
  EXPECT_EQ(Program().vSteer, 1);
  EXPECT_EQ(Program().HighWidth, 5);
  EXPECT_EQ(Program().Sketch, 1);
  EXPECT_EQ(Program().SketchColor_Tire, 1);
  EXPECT_TRUE(MainWindowSettings.Up8);
  window->close();

  const platform::IniFile ini(SettingsFile());
  EXPECT_EQ(ini.ReadString("Constants", "SomeoneElses", ""), "kept");
  EXPECT_EQ(ini.ReadString("Constants", "GeoCombo2", ""), "Dry|vCamber=1");
  // The current pair is written whole again.
  EXPECT_THAT(ini.ReadString("Constants", "GeoComboC", ""), HasSubstr("|vCamber=0|vSteer=1|"));
  EXPECT_THAT(ini.ReadString("Constants", "GeoParmsC", ""), HasSubstr("|sRim="));
}

TEST(ControlDialogTabs, ValuePackagesSetTheirListAndLeaveTheRest) {
  platform::ScopedScriptedMessages script;
  TGeoDisplayOptionsRecord o;
  o.vMA = o.vMotion = o.vTspin = 7;  // outside every package
  o.vTraj = o.vSterX = 1;
  o.vRotate = true;
  ASSERT_TRUE(ApplyValuePackage("Minimum", o));
  EXPECT_TRUE(o.vRide);
  EXPECT_FALSE(o.vSecond || o.vRotate);
  for (int R::*field : {&R::vCamber, &R::vSteer, &R::vScrub, &R::vSpring, &R::vClear}) EXPECT_EQ(o.*field, 1);
  for (int R::*field : {&R::vNetSt, &R::vTraj, &R::vSterX, &R::vJack}) EXPECT_EQ(o.*field, 0);
  ASSERT_TRUE(ApplyValuePackage("Standard", o));
  EXPECT_EQ(o.vFAS, 1);
  EXPECT_EQ(o.vJack, 0);
  ASSERT_TRUE(ApplyValuePackage("None", o));
  EXPECT_FALSE(o.vRide);
  EXPECT_EQ(o.vCamber, 0);
  EXPECT_EQ(o.vMA + o.vMotion + o.vTspin, 21);
  EXPECT_TRUE(script->Messages().empty());
  EXPECT_FALSE(ApplyValuePackage("Most", o));
  EXPECT_EQ(script->Messages(), std::vector<std::string>{"Geo2dialog unknown ValueComboBox entry of \"Most\""});

  // In value-by-location mode values never conflict; switching off keeps a location.
  o.vLocat = true;
  o.vRC = o.vMA = 1;
  const auto& checks = ValueChecks();
  const auto rollCentre =
      std::find_if(checks.begin(), checks.end(), [](const tValueCheck& c) { return c.field == &R::vRC; });
  ASSERT_NE(rollCentre, checks.end());
  EXPECT_EQ(ResolveValueConflict(o, &R::vRC, rollCentre->conflicts.at(0)), nullptr);
  int code = 137;
  SwitchValueOff(code);
  EXPECT_EQ(code, -137);
  code = 1;
  SwitchValueOff(code);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(script->Questions().empty());
}

TEST(ControlDialogTabs, TheForceStatusNamesWhatIsMissingInOrder) {
  tForceDisplayOptions forces;
  EXPECT_EQ(ForceDisplayShortcomings(forces),
            (std::vector<std::string>{"You must select some PARTS, such as Upright or an A-arm",
                                      "You must select RIGHT, LEFT or BOTH sides",
                                      "You must specify an input FORCE or TORQUE"}));
  forces.Member[kForceChassis].On = true;
  forces.fSides = 2;
  forces.Input[5] = -0.001;
  EXPECT_TRUE(ForceDisplayShortcomings(forces).empty());
}
