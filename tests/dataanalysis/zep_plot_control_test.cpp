// The plot records of the master variables: table size and defaults, links and value
// ranges over the files (a value stored as "no value" is no limit), number formats, the
// free band a variable added to the plot takes, and the colours it is drawn in.

#include <gmock/gmock.h>

#include "dataanalysis/zep_colors.h"
#include "dataanalysis/zep_feature_variable.h"
#include "dataanalysis/zep_plot_control.h"
#include "tests/dataanalysis/zep_fixture.h"

using ::testing::ElementsAre;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int k = 0; k < count; ++k) names.push_back("V" + std::to_string(k));
  return names;
}

// Looks the record up at each call, so after another Start() it reaches the current table. The
// pointer is not checked: v must have a record.
tPlotControlRecord& Record(int v) { return *AnalysisState.Variables.Record(v); }

class ZepPlotControlTest : public ZepTest {};

TEST_F(ZepPlotControlTest, TheTableHoldsAtLeastFortyRecordsWithTheirDefaults) {
  // Below forty variables the table still has 40 records; above that it grows to the number of
  // variables.
  for (const auto& [count, capacity] : {std::pair{12, 40}, std::pair{55, 55}}) {
    auto file = Logged(Names(count), 2, [](int, int p) { return p; });
    Start({file.get()});
    EXPECT_EQ(AnalysisState.Variables.PlotControlCapacity, capacity);
    // VarLast is the last index in use, 11 for twelve variables, and not the end of the 40
    // records.
    EXPECT_EQ(AnalysisState.Variables.VarLast, count - 1);
  }
  // 14 + 1, + 9, + 5, + 13, + 3, each brought into 1 to 15.
  EXPECT_THAT(Record(14).Plot_Color.items, ElementsAre(15, 8, 4, 12, 2));
  EXPECT_EQ(Record(14).Size_Param, 20);
  EXPECT_EQ(Record(14).Plot_Selection, 0);
}

TEST_F(ZepPlotControlTest, VariablesAreLinkedByNameAndTheirRangeSpansTheFiles) {
  auto first = Logged({"Distance", "SPEED", "RPM"}, 81, [](int k, int p) { return k == 1 ? p : 100.0; });
  // SPEED is variable 1 in the first file and 3 here. It runs from 0 to 80 there and from 10 to 95
  // here, so the expected 0 to 95 needs both files. A link by position would read RPM's constant
  // 1.0 instead.
  auto second = Logged({"Distance", "RPM", "LAT", "SPEED"}, 86, [](int k, int p) { return k == 3 ? 10.0 + p : 1.0; });
  auto third = Logged({"Distance", "RPM"}, 3, [](int, int p) { return p; });
  Start({first.get(), second.get(), third.get()});
  const tPlotControlRecord& speed = Record(1);
  // One index for each file place: -1 stands for the third file, which has no SPEED, and for the
  // two places without a file.
  EXPECT_THAT(speed.FileVarIndex.items, ElementsAre(1, 3, -1, -1, -1));
  EXPECT_EQ(speed.Value_Min, 0.0);
  EXPECT_EQ(speed.Value_Max, 95.0);
  EXPECT_EQ(speed.Custom_Min, 0.0);  // the custom limits follow while not in use
  EXPECT_EQ(speed.Custom_Max, 95.0);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(ZepPlotControlTest, AValueThatCouldNotBeComputedIsNoLimit) {
  // Camber could not be solved at two of the five positions.
  auto results = Logged({"Ride", "Camber", "Failed"}, 5, [](int k, int p) {
    if (k == 0) return p - 2.0;
    // Leaves 0.0, 1.0 and 2.0 at positions 0, 2 and 4, hence the limits 0 and 2. If -99 counted as
    // a value, the minimum would be -99.
    if (k == 1) return p == 1 || p == 3 ? -99.0 : 0.5 * p;
    return -99.0;
  });
  Start({results.get()});
  EXPECT_EQ(Record(1).Value_Min, 0.0);
  EXPECT_EQ(Record(1).Value_Max, 2.0);
  // An element without a single value keeps the limits it had.
  EXPECT_EQ(Record(2).Value_Min, 0.0);
  EXPECT_EQ(Record(2).Value_Max, 1.0);
}

TEST_F(ZepPlotControlTest, TheAutomaticFormatFollowsTheValueRange) {
  auto file = Logged({"Distance", "X"}, 2, [](int, int p) { return p; });
  Start({file.get()});
  // The larger magnitude alone does not decide: 0 to 50 gets format 13 but -10 to 5 gets 12, so a
  // negative low end weighs more than a positive high end.
  const struct {
    double low, high;
    std::int32_t format;
  } kCases[] = {{-0.05, 0.5, 15}, {-10, 5, 12}, {0, 10000, 10}, {0, 1000, 11}, {-1, 1, 13}, {0, 50, 13}, {-0.5, 0.9, 14}};
  for (const auto& c : kCases) {
    Record(1).Value_Min = c.low;
    Record(1).Value_Max = c.high;
    AutoFormat(1);
    EXPECT_EQ(Record(1).Size_Param, c.format) << c.low << " to " << c.high;
  }
  AnalysisState.Variables.FeatureVar = 1;
  // 20 asks for the automatic choice and is not stored. The record still holds the last case's
  // range, -0.5 to 0.9, which gives 14.
  SetFeatureFormat(20);
  EXPECT_EQ(Record(1).Size_Param, 14);  // chosen from the range, never 20
  SetFeatureFormat(3);
  EXPECT_EQ(Record(1).Size_Param, 3);
}

TEST_F(ZepPlotControlTest, VariablesAddedOneAfterAnotherDivideThePlotFurther) {
  auto file = Logged(Names(8), 2, [](int, int p) { return p; });
  Start({file.get()});
  std::vector<std::int32_t> chosen;
  InstallLocationChooser([&](std::int32_t band) {
    chosen.push_back(band);
    return 1;
  });
  // Adding a variable also moves those already on the plot: the two in bands 2 and 3 go to 4 and 5
  // when the third takes 6. The fifth variable moves nothing and takes the extra band 11.
  const std::vector<std::vector<std::int32_t>> kBandsAfter = {
      {1}, {2, 3}, {4, 5, 6}, {7, 8, 9, 10}, {7, 8, 9, 10, 11}};
  for (std::size_t n = 0; n < kBandsAfter.size(); ++n) {
    SetAutoLocate(static_cast<std::int32_t>(n));
    std::vector<std::int32_t> bands;
    for (std::size_t v = 0; v <= n; ++v) bands.push_back(Record(static_cast<int>(v)).Plot_Selection);
    EXPECT_EQ(bands, kBandsAfter[n]) << "after variable " << n;
    EXPECT_EQ(AnalysisState.Variables.FeatureVar, static_cast<std::int32_t>(n));
  }
  EXPECT_TRUE(AnalysisState.Bands.SpecialLocationUsed);
  EXPECT_TRUE(chosen.empty());
  SetAutoLocate(5);  // every band taken: the location dialog chooses
  // The chooser is called once, with 0 for a variable not yet in a band, and the 1 it returns
  // becomes the band.
  EXPECT_THAT(chosen, ElementsAre(0));
  EXPECT_EQ(Record(5).Plot_Selection, 1);
  // The installed function refers to the local vector chosen, so it must be taken out before the
  // test ends.
  InstallLocationChooser({});
  SetAutoLocate(40);
  EXPECT_THAT(messages->Messages(), ElementsAre("DERuvir error 002: SetAutoLocate has invalid Var=40"));
}

TEST_F(ZepPlotControlTest, ColoursAvoidTheBackgroundAndKeepToTheAllowedCodes) {
  auto file = Logged({"Distance", "A", "B"}, 2, [](int, int p) { return p; });
  Start({file.get()});
  tAnalysisPlot& plot = AnalysisState.Plot;
  Record(1).Plot_Color[2] = 4;
  plot.BackgroundColor = 4;
  // The colour set for this variable equals the background and would be invisible, so the
  // foreground colour is used instead.
  EXPECT_EQ(GetColorChoice(2, 1), plot.ForegroundColor);
  plot.BackgroundColor = 0;
  plot.ColorExclusions.fill(false);
  // Despite the array's name, true marks a code that may be used. From 3 the search goes up to 9;
  // from 10 it wraps round to 2, passing over entry 0 although that is true as well. A start that
  // is itself allowed is returned unchanged.
  plot.ColorExclusions[0] = plot.ColorExclusions[2] = plot.ColorExclusions[9] = true;
  EXPECT_EQ(NextAllowedColor(3), 9);
  EXPECT_EQ(NextAllowedColor(10), 2);
  EXPECT_EQ(NextAllowedColor(9), 9);
  // By file, each file in its own colour.
  ClearColorExclusions();
  plot.Color_Option = true;
  // With this option the colour comes from the file number, here 10 for file 3, and not from the
  // variable's record.
  EXPECT_EQ(GetColorChoice(3, 2), 10);
  EXPECT_EQ(ColorCode(7), ColorCode(8));
  EXPECT_EQ(ColorCode(11), (platform::Color{192, 192, 192}));
  EXPECT_EQ(ColorCode(0), platform::colors::White);
  // 16 lies beyond the last code, so black is returned and the call is reported.
  EXPECT_EQ(ColorCode(16), platform::colors::Black);
  EXPECT_THAT(messages->Messages(), ElementsAre("DERuvir has ColorCode( 16"));
}

TEST_F(ZepPlotControlTest, FeatureOperationsActOnlyOnAVariableInRange) {
  auto file = Logged({"Distance", "A", "B"}, 2, [](int, int p) { return p; });
  Start({file.get()});
  EXPECT_EQ(AnalysisState.Window.StatusPanels[2], "#0 Distance");
  SetFeatureVar(2);
  SetFeatureLocation(5);
  SetFeatureFilter(3);
  SetFeatureColor(12);
  EXPECT_EQ(Record(2).Plot_Selection, 5);
  EXPECT_EQ(Record(2).Filter_Factor, 3);
  EXPECT_EQ(Record(2).Plot_Color[1], 12);
  EXPECT_EQ(AnalysisState.Window.StatusPanels[2], "#2 B");
  // Stepping wraps at both ends: from 2, the last variable, to 0, and back again.
  NextFeatureVar();
  EXPECT_EQ(AnalysisState.Variables.FeatureVar, 0);
  PreviousFeatureVar();
  EXPECT_EQ(AnalysisState.Variables.FeatureVar, 2);
  DefaultSettings();
  EXPECT_EQ(Record(2).Plot_Selection, 0);
  EXPECT_EQ(Record(2).Custom_Max, Record(2).Value_Max);
  EXPECT_EQ(FeatureSettingsLines().front(), "B");
  // The table does hold a record 7, since it has at least 40, but only variables 0 to 2 exist. The
  // check must therefore go by the last variable and not by the table's size.
  AnalysisState.Variables.FeatureVar = 7;  // out of range: nothing happens
  SetFeatureLocation(1);
  RemoveFeatureVar();
  EXPECT_TRUE(FeatureSettingsLines().empty());
  EXPECT_EQ(GetFeatureFilter(), 0);
  // The global filter goes to the variables themselves and works even while the feature variable
  // is out of range.
  SetGlobalFilter(2);
  EXPECT_EQ(Record(0).Filter_Factor, 2);
  EXPECT_EQ(Record(1).Filter_Factor, 2);
}

}  // namespace
