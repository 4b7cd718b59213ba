// The hand-over to the analysis window and what it makes of the files: the master list,
// the refused sixth file, the shared points, and the settings file's welcome and rows.

#include <gmock/gmock.h>

#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_print.h"
#include "dataanalysis/zep_settings.h"
#include "platform/recording_canvas.h"
#include "platform/ini_file.h"
#include "tests/dataanalysis/zep_fixture.h"

using platform::Answer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

const auto kRamp = [](int k, int p) { return 10.0 * k + p; };

class ZepHandOverTest : public ZepTest {
protected:
  void WriteRow(const std::string& key, const std::string& row) {
    platform::IniFile(folder.File("zaririz.INI")).WriteString("ZEP_TVX3", key, row);
  }
};

TEST_F(ZepHandOverTest, MasterListTakesEachNameOnceAndTheSixthFileIsRefused) {
  auto first = Logged({"Distance", "SPEED", "BRAKE"}, 3, kRamp);
  auto same = Logged({"Distance", "SPEED", "BRAKE"}, 3, kRamp);
  auto more = Logged({"distance", "speed", "BRAKE", "SPD2"}, 3, kRamp);
  auto brake2 = Logged({"Distance", "BRAKE2"}, 3, kRamp);
  NewAnalysisWindow();
  ASSERT_TRUE(AttachFile(first->data));
  ASSERT_TRUE(AttachFile(same->data));
  EXPECT_TRUE(AnalysisState.Files.IdenticalFiles);
  EXPECT_THAT(AnalysisState.Variables.MasterList, ElementsAre("Distance", "SPEED", "BRAKE"));
  // Names differing only in letter case are the same variable; SPD2 and BRAKE2 are new, once.
  ASSERT_TRUE(AttachFile(more->data));
  ASSERT_TRUE(AttachFile(brake2->data));
  ASSERT_TRUE(AttachFile(brake2->data));
  EXPECT_FALSE(AnalysisState.Files.IdenticalFiles);
  EXPECT_THAT(AnalysisState.Variables.MasterList, ElementsAre("Distance", "SPEED", "BRAKE", "SPD2", "BRAKE2"));
  EXPECT_FALSE(AttachFile(first->data));
  EXPECT_EQ(AnalysisState.Files.FileCount, 5);
  EXPECT_THAT(messages->Messages(), ElementsAre("ZEP can only handle 5 data files"));
  // Each file's variable is found by name, wherever the file keeps it.
  StartAnalysisWindow();
  const tPlotControlRecord& spd2 = *AnalysisState.Variables.Record(3);
  EXPECT_EQ(spd2.FileVarIndex[3], 3);
  EXPECT_EQ(spd2.FileVarIndex[1], -1);
  EXPECT_EQ(AnalysisState.Variables.Record(4)->FileVarIndex[5], 1);
}

TEST_F(ZepHandOverTest, TheWindowSharesTheCallersPoints) {
  auto caller = Logged({"Distance", "SPEED"}, 4, kRamp);
  Start({caller.get()});
  AnalysisState.Files.DataFiles[1].RescaleVariable(1, 2.0, 1.0);
  ReleaseAnalysisWindow();
  EXPECT_DOUBLE_EQ(caller->data.GetVectorValue(3, 1), (10.0 + 3) * 2 + 1);  // seen after the window has gone
  EXPECT_EQ(caller->data.GetNumberPoints(), 3);
}

TEST_F(ZepHandOverTest, SettingsRowsPlaceAndColourTheirVariableAndBadItemsAreSaidOnce) {
  auto file = Logged({"Distance", "SPEED", "RPM", "THROTTLE", "BRAKE"}, 3, kRamp);
  WriteRow("THROTTLE", "3 2 4 9 1 -1.5 2.5 2");
  WriteRow("BRAKE", "3 2 4 9 1 -1.5 2.5 2");  // the row of another index: ignored
  WriteRow("RPM", "2 x 5 y 0 z 1.5");
  Start({file.get()});
  const tPlotControlRecord& throttle = *AnalysisState.Variables.Record(3);
  EXPECT_EQ(throttle.Plot_Selection, 2);
  EXPECT_EQ(throttle.Plot_Color[1], 4);
  EXPECT_EQ(throttle.Plot_Color[2], 9);
  EXPECT_TRUE(throttle.Use_Custom);
  EXPECT_DOUBLE_EQ(throttle.Custom_Min, -1.5);
  EXPECT_DOUBLE_EQ(throttle.Custom_Max, 2.5);
  EXPECT_EQ(throttle.Size_Param, 2);
  const tPlotControlRecord& brake = *AnalysisState.Variables.Record(4);
  EXPECT_EQ(brake.Plot_Selection, 0);
  EXPECT_EQ(brake.Plot_Color[1], DefaultPlotControlRecord(4, "BRAKE").Plot_Color[1]);
  // A bad item leaves its field and the row goes on; all of them in one message.
  const tPlotControlRecord& rpm = *AnalysisState.Variables.Record(2);
  EXPECT_EQ(rpm.Plot_Selection, 0);
  EXPECT_EQ(rpm.Plot_Color[1], 5);
  EXPECT_EQ(rpm.Plot_Color[2], DefaultPlotControlRecord(2, "RPM").Plot_Color[2]);
  EXPECT_FALSE(rpm.Use_Custom);
  EXPECT_DOUBLE_EQ(rpm.Custom_Max, 1.5);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0], "DERuvir DecodeInteger problem with ShortStr\"x\"\n"
                                     "DERuvir DecodeInteger problem with ShortStr\"y\"\n"
                                     "DERuvir DecodeFloat problem with ShortStr=\"z\"");
}

// A limit beyond what the window can show is said with the row's other bad items, once, as
// the window starts; the row's readable items apply (a limit refused keeps what the
// variable had without the row), and the window paints.
TEST_F(ZepHandOverTest, LimitsBeyondWhatTheWindowShowsAreSaidOnceAndTheRestOfTheRowApplies) {
  auto file = Logged({"Distance", "SPEED", "RPM", "THROTTLE", "BRAKE", "STEER"}, 30, kRamp);
  Start({file.get()});
  std::vector<std::pair<double, double>> without;  // each variable's limits without a row
  for (std::int32_t v = 0; v <= 5; ++v)
    without.emplace_back(AnalysisState.Variables.Record(v)->Custom_Min, AnalysisState.Variables.Record(v)->Custom_Max);
  ReleaseAnalysisWindow();
  struct Case {
    const char* name;
    const char* row;
    bool minTaken, maxTaken;
    double min, max;  // the limits taken
  };
  const Case cases[] = {
      {"SPEED", "1 1 4 9 1 1e15 1 2", false, true, 0, 1.0},
      {"RPM", "2 2 4 9 1 -1e300 1e301 2", false, false, 0, 0},
      {"THROTTLE", "3 1 4 9 1 5 5 2", true, true, 5.0, 5.0},
      {"BRAKE", "4 2 4 9 1 nan 250 2", false, true, 0, 250.0},
      {"STEER", "5 1 4 9 1 -1.5 250 2", true, true, -1.5, 250.0},
  };
  for (const Case& c : cases) WriteRow(c.name, c.row);
  messages->log.clear();
  Start({file.get()});
  for (std::int32_t v = 1; v <= 5; ++v) {
    const Case& c = cases[v - 1];
    const tPlotControlRecord& record = *AnalysisState.Variables.Record(v);
    EXPECT_EQ(record.Plot_Color[1], 4) << c.name;
    EXPECT_EQ(record.Plot_Color[2], 9) << c.name;
    EXPECT_TRUE(record.Use_Custom) << c.name;
    EXPECT_EQ(record.Size_Param, 2) << c.name;
    EXPECT_EQ(record.Custom_Min, c.minTaken ? c.min : without[static_cast<std::size_t>(v)].first) << c.name;
    EXPECT_EQ(record.Custom_Max, c.maxTaken ? c.max : without[static_cast<std::size_t>(v)].second) << c.name;
  }
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0], "DERuvir the limit 1E15 of SPEED is beyond what the window can show\n"
                                     "DERuvir the limit -1E300 of RPM is beyond what the window can show\n"
                                     "DERuvir the limit 1E301 of RPM is beyond what the window can show\n"
                                     "DERuvir DecodeFloat problem with ShortStr=\"nan\"");
  // The window paints the variables as they now stand.
  platform::RecordingCanvas plot(640, 400);
  LayOutPlotArea(640, 400, plot);
  DrawGraph(plot);
  EXPECT_FALSE(plot.calls.empty());
}

TEST_F(ZepHandOverTest, DecodersTakeTheRowItemByItem) {
  std::vector<std::string> bad;
  std::string row = "  3 2 x 9";
  EXPECT_EQ(DecodeInteger(row, bad), 3);
  EXPECT_EQ(DecodeInteger(row, bad), 2);
  EXPECT_EQ(DecodeInteger(row, bad), -1);
  EXPECT_EQ(DecodeInteger(row, bad), 9);
  EXPECT_EQ(DecodeInteger(row, bad), -1);  // the row is empty: nothing more, nothing said
  double value = 7.0;
  EXPECT_FALSE(DecodeFloat(row, value, bad));
  EXPECT_EQ(value, 7.0);
  EXPECT_THAT(bad, ElementsAre("DERuvir DecodeInteger problem with ShortStr\"x\""));
}

TEST_F(ZepHandOverTest, TheWelcomeIsShownUntilTheUserDeclinesIt) {
  auto file = Logged({"Distance", "SPEED"}, 3, kRamp);
  Start({file.get()});
  EXPECT_TRUE(AnalysisState.Window.ShowWelcome);  // no key: shown
  messages->answers = {Answer::No};
  AskWelcome();
  EXPECT_THAT(messages->Questions().back(), HasSubstr("Welcome to the Zep program"));
  EXPECT_EQ(platform::IniFile(folder.File("zaririz.INI")).ReadString("ZEP_TVX3", "ZEPwelcome", ""), "QuietOpen");
  Start({file.get()});
  EXPECT_FALSE(AnalysisState.Window.ShowWelcome);
  const std::size_t asked = messages->Questions().size();
  AskWelcome();
  EXPECT_EQ(messages->Questions().size(), asked);
}

TEST_F(ZepHandOverTest, StartModeChoosesTheFirstHorizontalAxisAndSurvivesANewWindow) {
  auto file = Logged({"Ride", "Roll", "Steer", "Camber"}, 5, kRamp);
  SetStartMode(2);
  Start({file.get()});
  ApplyStartMode();
  EXPECT_EQ(AnalysisState.Plot.GraphBy, 2);
  NewAnalysisWindow();
  EXPECT_EQ(AnalysisState.Window.StartMode, 2);  // kept for a caller that sets none
  SetStartMode(-2);
  Start({file.get()});
  ApplyStartMode();
  EXPECT_EQ(AnalysisState.Plot.GraphBy, GraphByPoints);
}

TEST_F(ZepHandOverTest, WithoutAFileTheWindowSaysSoAndStaysEmpty) {
  NewAnalysisWindow();
  StartAnalysisWindow();
  EXPECT_THAT(messages->Messages(), ElementsAre("DERuvir has no Attached Files in Sub-program version"));
  EXPECT_FALSE(AnalysisState.Variables.PlotControlAllocated);
}

}  // namespace
