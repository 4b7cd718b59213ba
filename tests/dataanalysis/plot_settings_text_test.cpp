/*
 * Checks that EncodePlotSettings turns the global AnalysisState into one line of text and that
 * DecodePlotSettings puts such a line back. The text is a row of items closed by bars: four for
 * the plot, then Vars= and one item per shown variable with its fields split by slashes. Decoding
 * expects a settings name before these items, which encoding does not write. Since the state is
 * global, a test lays out its variables with UseVariables before it touches their records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataanalysis/analysis_state.h"
#include "dataanalysis/plot_settings_text.h"
#include "platform/scripted_messages.h"
#include "tests/dataanalysis/analysis_fixture.h"

using analysis_fixture::UseVariables;
using platform::ScopedScriptedMessages;

namespace {

// A reference to the live vector, so a write through it is what the next encode sees. Indexes
// follow the names given to UseVariables: with TIME, SPEED, RPM, index 1 is SPEED.
std::vector<tPlotControlRecord>& Records() { return AnalysisState.Variables.PlotControlData; }

}  // namespace

TEST(PlotSettingsText, EncodesTheResetStateAndEachShownVariable) {
  EXPECT_EQ(EncodePlotSettings(), "Xaxis=-2|Sieve=-1|ClrBy=0|SwapX=0|Vars=|");

  UseVariables({"TIME", "SPEED", "RPM"});
  // A selection other than 0 gives SPEED its item; TIME and RPM stay at 0 and get none. Min and
  // Max are written even with Use=0, ten characters wide.
  Records()[1].Plot_Selection = 1;
  Records()[1].Custom_Max = 100.0;
  EXPECT_EQ(EncodePlotSettings(),
            "Xaxis=-2|Sieve=-1|ClrBy=0|SwapX=0|Vars=|"
            "SPEED/Loc=1/Color=2,10,6,14,4/Filter=0/Use=0/Min=     0.000/Max=   100.000|");
}

TEST(PlotSettingsText, DecodesTheHeadAndTheNamedVariablesAndHidesTheOthers) {
  ScopedScriptedMessages script;
  UseVariables({"TIME", "SPEED", "RPM"});
  // RPM is shown beforehand but not named in the text, so the decode has to hide it.
  Records()[2].Plot_Selection = 3;
  DecodePlotSettings("Current|Xaxis=0|Sieve=-1|ClrBy=1|SwapX=0|Vars=|SPEED/Loc=2/Color=4,4,4,4,7|");
  EXPECT_TRUE(script->Messages().empty());
  EXPECT_EQ(AnalysisState.Plot.GraphBy, 0);
  EXPECT_TRUE(AnalysisState.Plot.Color_Option);
  EXPECT_EQ(Records()[1].Plot_Selection, 2);
  EXPECT_EQ(Records()[1].Plot_Color, (tPerFile<std::int32_t>{{{4, 4, 4, 4, 7}}}));
  EXPECT_EQ(Records()[2].Plot_Selection, 0);
  EXPECT_EQ(Records()[0].Plot_Selection, 0);
}

TEST(PlotSettingsText, ARoundTripRestoresEveryFieldWithWholeNumbers) {
  std::vector<std::string> names;
  // 120 channels allow three-digit indexes such as 117, 104 and 105.
  for (int i = 0; i < 120; ++i) names.push_back("CH" + std::to_string(i));
  UseVariables(names);
  tAnalysisPlot& plot = AnalysisState.Plot;
  plot.GraphBy = 117;
  plot.SieveVar = 104;
  plot.Color_Option = true;
  plot.SwapXYaxis = true;
  tPlotControlRecord& wide = Records()[105];
  wide.Plot_Selection = 11;
  wide.Plot_Color = {{{12, 3, 15, 1, 100}}};
  wide.Filter_Factor = 1000;
  wide.Use_Custom = true;
  // Twelve characters with three decimals, more than the usual ten. The fraction .125 is exact in
  // binary, so the records can be compared with ==.
  wide.Custom_Min = -1234567.125;
  wide.Custom_Max = 98765432.5;
  Records()[7].Plot_Selection = 4;
  Records()[7].Custom_Min = -1.5;
  // Must be a copy: a reference would follow the decode and compare the records with themselves.
  const std::vector<tPlotControlRecord> shown = Records();
  const std::string text = EncodePlotSettings();

  ScopedScriptedMessages script;
  UseVariables(names);
  plot = tAnalysisPlot{};
  // Without a name in front, the Xaxis item would stand in the name's place.
  DecodePlotSettings("Mine|" + text);
  EXPECT_TRUE(script->Messages().empty()) << text;
  EXPECT_EQ(Records(), shown);
  EXPECT_EQ(plot.GraphBy, 117);
  EXPECT_EQ(plot.SieveVar, 104);
  EXPECT_TRUE(plot.Color_Option);
  EXPECT_TRUE(plot.SwapXYaxis);
  EXPECT_TRUE(AnalysisState.Bands.SpecialLocationUsed);
  EXPECT_EQ(EncodePlotSettings(), text);
}

TEST(PlotSettingsText, BadItemsAreSkippedAndSaidTogetherInOneMessage) {
  struct {
    const char* text;
    std::vector<std::string> said;
  } const cases[] = {
      {"Xaxis=5", {"DERuvir  Invalid Plot definition \"Xaxis=5\""}},
      {"T|Xaxis=q|Vars=|", {"DERuvir invalid Decode Xaxis=\"q\"", "DERuvir can not Decode \"Xaxis=q\""}},
      {"T|Vars=|SPEED/Color=1,2,3,4,5,6|", {"DERuvir invalid nColor=6"}},
      {"T|Sieve=|Bogus|ClrBy=x|Vars=|SPEED/Loc=a/Color=1,b,3/Filter=/Use=u/Min=m/Max=1e/Odd=1|NOBODY/Loc=1|",
       {"DERuvir invalid Decode Sieve=\"\"", "DERuvir can not Decode \"Sieve=\"", "DERuvir can not Decode \"Bogus\"",
        "DERuvir invalid Decode ClrBy=\"x\"", "DERuvir can not Decode \"ClrBy=x\"", "DERuvir invalid Decode Loc=\"a\"",
        "DERuvir invalid Decode Color#2=\"b,3\"", "DERuvir invalid Decode Filter=\"\"",
        "DERuvir invalid Decode Use=\"u\"", "DERuvir invalid Decode Min=\"m\"", "DERuvir invalid Decode Max=\"1e\"",
        "DERuvir can not Decode Vars \"Odd=1\""}},
  };
  for (const auto& c : cases) {
    ScopedScriptedMessages script;
    UseVariables({"TIME", "SPEED"});
    // TIME starts out shown, so the check below proves that even the refused text "Xaxis=5" hides
    // the variables.
    Records()[0].Plot_Selection = 1;
    Records()[1].Plot_Color = {{{9, 9, 9, 9, 9}}};
    const tAnalysisPlot before = AnalysisState.Plot;
    DecodePlotSettings(c.text);
    // Stops here on a wrong count, as the next line reads element 0.
    ASSERT_EQ(script->Messages().size(), 1u) << c.text;
    EXPECT_EQ(script->Messages()[0], platform::Lines(c.said)) << c.text;
    EXPECT_EQ(Records()[0].Plot_Selection, 0) << c.text;
    EXPECT_EQ(AnalysisState.Plot.GraphBy, before.GraphBy) << c.text;
    EXPECT_EQ(AnalysisState.Plot.SieveVar, before.SieveVar) << c.text;
  }
  // The good colours of the lists were taken, the bad ones and the sixth left alone.
  EXPECT_EQ(Records()[1].Plot_Color, (tPerFile<std::int32_t>{{{1, 9, 3, 9, 9}}}));
}
