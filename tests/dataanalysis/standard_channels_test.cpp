/*
 * Checks how variable names are matched to channel roles and how the shared analysis settings get
 * their defaults. UseVariables supplies the names, IdentifyStandardChannels stores the index of
 * the matching variable for each role, and the tests read the result from the global
 * AnalysisState. Because that state is shared, a test must set up whatever it reads before it
 * calls the function it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataanalysis/analysis_state.h"
#include "dataanalysis/standard_channels.h"
#include "platform/scripted_messages.h"
#include "tests/dataanalysis/analysis_fixture.h"

using analysis_fixture::UseVariables;
using platform::ScopedScriptedMessages;

// Lower-case speed_1 still matches. RPM at 1 beats ENGINE_RPM at 2, and LAT_G at 3 beats BOX_LAT
// at 4, because the lower index wins.
TEST(StandardChannels, NamesAreTestedInUpperCaseAndTheFirstMatchTakesTheRole) {
  UseVariables({"speed_1", "RPM", "ENGINE_RPM", "LAT_G", "BOX_LAT"});
  IdentifyStandardChannels();
  tStandardChannels expected = NoStandardChannels;
  expected[SpeedChan] = 0;
  expected[RPMChan] = 1;
  expected[LateralGChan] = 3;
  EXPECT_EQ(AnalysisState.StandardChannels, expected);
}

TEST(StandardChannels, EveryRoleIsFoundByEachKindOfPrefix) {
  // Variable i carries a name of role i, by the role's second or later prefix where it has one.
  UseVariables({"Distance_m", "SPEED", "ENGINE_RPM", "THROTTLE", "STEERING", "NSTEER", "BRAKES", "IN_GEAR", "BOX_LAT",
                "LON_G", "BOX_VERT", "FL_SUSP", "FR_SUSP", "RL_SUSP", "RR_SUSP", "SHOCK_FL", "FR_SHOCK", "SHOCK_LR",
                "SHOCK_RR"});
  // The shock channels only take the shock roles when the suspension roles are taken.
  IdentifyStandardChannels();
  // The names above stand in role order, so index and role must agree; a new role needs its name
  // at the same position.
  for (std::size_t role = 0; role < StandardChannelCount; ++role)
    EXPECT_EQ(AnalysisState.StandardChannels[role], static_cast<std::int32_t>(role)) << "role " << role;
  // Distance_m comes back in capitals and without its tail.
  EXPECT_EQ(GetDistanceChannelName(), "DISTANCE");
  EXPECT_EQ(GetSpeedChannelName(), "SPEED");
}

// With no suspension channel present, LF_SHOCK takes the front left suspension role and only
// LF_SHOCK2 reaches the shock role. The single shock_rr therefore leaves its shock role at -1,
// meaning none.
TEST(StandardChannels, AShockChannelFillsTheSuspensionRoleFirst) {
  UseVariables({"TIME", "LF_SHOCK", "LF_SHOCK2", "shock_rr"});
  IdentifyStandardChannels();
  EXPECT_EQ(AnalysisState.StandardChannels[FrontLeftChan], 1);
  EXPECT_EQ(AnalysisState.StandardChannels[FrontLeftShockChan], 2);
  EXPECT_EQ(AnalysisState.StandardChannels[RearRightChan], 3);
  EXPECT_EQ(AnalysisState.StandardChannels[RearRightShockChan], -1);
}

TEST(StandardChannels, IdentifyingGivesEverySettingItsDefaultAlsoWithoutPlotRecords) {
  UseVariables({"SPEED"});
  IdentifyStandardChannels();
  // The speed role was filled by the first call, so emptying the variables proves that the second
  // call clears old matches.
  AnalysisState.Variables = tAnalysisVariables{};
  AnalysisState.Settings.MapColorCursor = 9;
  AnalysisState.Settings.GearColor[3] = 1;
  AnalysisState.Plot.ShowDataBox = false;
  AnalysisState.Plot.LineWidthOption = 2;

  IdentifyStandardChannels();
  EXPECT_EQ(AnalysisState.StandardChannels, NoStandardChannels);
  EXPECT_EQ(AnalysisState.Settings.MapColorCursor, 5);
  EXPECT_EQ(AnalysisState.Settings.GearColor[3], 13);
  EXPECT_EQ(AnalysisState.Settings.RevLimit, 8000.0);
  EXPECT_TRUE(AnalysisState.Plot.ShowDataBox);
  EXPECT_EQ(AnalysisState.Plot.LineWidthOption, 0);
  EXPECT_EQ(GetSpeedChannelName(), "");

  // With two files the display choices stay the user's.
  AnalysisState.Files.FileCount = 2;
  AnalysisState.Plot.ShowDataBox = false;
  IdentifyStandardChannels();
  EXPECT_FALSE(AnalysisState.Plot.ShowDataBox);
}

// Colours run from 1 to 15 and then start again: the second colour, 9, moved on by 14 gives 23,
// which wraps to 8.
TEST(AnalysisState, DefaultColoursWrapAroundThePalette) {
  const tPerFile<std::int32_t> first{{{1, 9, 5, 13, 3}}}, fifteenth{{{15, 8, 4, 12, 2}}};
  EXPECT_EQ(DefaultPlotControlRecord(0, "A").Plot_Color, first);
  EXPECT_EQ(DefaultPlotControlRecord(14, "B").Plot_Color, fifteenth);
  // Names are cut to eight characters.
  EXPECT_EQ(DefaultPlotControlRecord(3, "LONG_NAME_X").Name, "LONG_NAM");
}

// Each row holds runs of one, two, three and five values, each rising to 100.
TEST(AnalysisState, SpecialLocationDividesThePlotByLayout) {
  struct {
    std::int32_t layout;
    tSpecialBands bands;
  } const cases[] = {
      {0, {{{100, 50, 100, 33, 67, 100, 25, 50, 75, 80, 100}}}},
      {1, {{{100, 67, 100, 50, 75, 100, 50, 67, 83, 92, 100}}}},
      {2, {{{100, 50, 100, 40, 80, 100, 35, 70, 80, 90, 100}}}},
      {7, {{{100, 50, 100, 33, 67, 100, 25, 50, 75, 87, 100}}}},
  };
  for (const auto& c : cases) {
    SetSpecialLocation(c.layout);
    EXPECT_EQ(AnalysisState.Bands.SpecialBands, c.bands) << c.layout;
    EXPECT_EQ(AnalysisState.Bands.SpecialLayout, c.layout);
  }
}

TEST(AnalysisState, MasterFileNamesKeepTwentyCharactersOfFilesOneToFive) {
  ScopedScriptedMessages script;
  SetMasterFileName(5, "a_rather_long_session_name.bin");
  EXPECT_EQ(GetMasterFileName(5), "a_rather_long_sessio");
  SetMasterFileName(6, "lost.bin");
  // The refused index is reported and nothing is stored, so reading it back gives an empty name.
  EXPECT_EQ(script->Messages(), std::vector<std::string>{"Zep_Base  SetMasterFileName( invalid nFile=6 )"});
  EXPECT_EQ(GetMasterFileName(6), "");
  EXPECT_EQ(GetMasterFileName(0), "");

  AnalysisState.Plot.ColorExclusions[0] = AnalysisState.Plot.ColorExclusions[9] = true;
  ClearColorExclusions();
  EXPECT_EQ(AnalysisState.Plot.ColorExclusions, (std::array<bool, AnalysisColorCodes>{}));
}
