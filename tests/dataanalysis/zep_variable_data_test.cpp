// The Data menu's operations on the feature variable: the value list and the statistics
// of the list area, rescaling and zeroing in the caller's arrays (in files of another
// channel order by the channel's name), the unit conversions and the peak marks.

#include <gmock/gmock.h>

#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "core/text_routines.h"
#include "dataanalysis/bookmarks.h"
#include "dataanalysis/zep_value_lists.h"
#include "dataanalysis/zep_variable_changes.h"
#include "platform/recording_canvas.h"
#include "tests/dataanalysis/zep_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

// A rescale dialog that answers as the user would, and remembers what it was shown.
struct tScriptedRescale {
  // Set to false this plays the Cancel button. The factors are still written then, so a caller has
  // to go by the returned value.
  bool accept = true;
  double multiplier = 1.0, adder = 0.0;
  std::vector<tRescaleRequest> shown;
  tRescaleDialog Dialog() {
    // The returned function holds a pointer to this object, which must outlive it. The factors are
    // read when the dialog is called, not when it is made, so a test can change them between
    // calls.
    return [this](const tRescaleRequest& request, double& m, double& a) {
      // Recorded before the answer, so cancelled dialogs are counted as well.
      shown.push_back(request);
      m = multiplier;
      a = adder;
      return accept;
    };
  }
};

std::vector<std::string> Texts(const std::vector<tListLine>& lines) {
  std::vector<std::string> texts;
  for (const tListLine& line : lines) texts.push_back(line.Text);
  return texts;
}

// Two files with the same channels in a different order, so that a variable's number and its
// element in a file differ: SPEED is element 1 of the first file and element 2 of the second. Code
// that used the first file's element for both would hit TIME in the second, and the tests check
// for that.
class ZepVariableDataTest : public ZepTest {
protected:
  // File 1: TIME, SPEED, LEVEL; file 2 the same channels in another order.
  ZepVariableDataTest() {
    one = Logged({"TIME", "SPEED", "LEVEL"}, 100, [](int k, int p) { return k == 0 ? 0.1 * p : k == 1 ? 3.0 : p; });
    // The values differ from the first file's as well, LEVEL being 2 x point and SPEED 5 instead
    // of 3, so a result shows which file it came from.
    two = Logged({"LEVEL", "TIME", "SPEED"}, 100, [](int k, int p) { return k == 1 ? 0.1 * p : k == 2 ? 5.0 : 2.0 * p; });
    one->data.SetDataNames("runs/one.bin", "Lap one", "", "");
    two->data.SetDataNames("runs/two.bin", "Lap two", "", "");
  }
  // The order gives the file numbers: one is file 1 and two is file 2. The fixture keeps
  // ownership, as Start is given plain pointers.
  void StartBoth() { Start({one.get(), two.get()}); }
  std::unique_ptr<analysis_fixture::tLoggedFile> one, two;
  platform::RecordingCanvas canvas;
};

TEST_F(ZepVariableDataTest, TheValueListShowsTheRowsAboutTheCursorWithinTheFile) {
  Start({one.get()});
  AnalysisState.Variables.FeatureVar = 2;
  AnalysisState.Variables.Record(2)->Size_Param = 2;
  // Near the start the rows begin at the first point; near the end they end at the last.
  const struct {
    // A span of 40 means 41 rows. About point 50 they run from 30 to 70. Point 10 would start at
    // -10, so the rows shift to 0 to 40; point 95 would end at 115, so they shift back to 59 to
    // 99. The number of rows stays the same.
    std::int32_t centre, first, last;
  } cases[] = {{10, 0, 40}, {50, 30, 70}, {95, 59, 99}};
  for (const auto& c : cases) {
    const std::vector<tListLine> lines = ValueListLines(c.centre, 40);
    ASSERT_EQ(lines.size(), 4u + static_cast<std::size_t>(c.last - c.first + 1)) << c.centre;
    EXPECT_THAT(Texts(lines), testing::IsSupersetOf({"runs/one.bin", "Lap one", "LEVEL"}));
    EXPECT_EQ(lines[4].Text, FixedPointText(0.1 * c.first, 8, 3) + "  " + FixedPointText(c.first, 8, 2)) << c.centre;
    for (std::size_t k = 4; k < lines.size(); ++k)
      EXPECT_EQ(lines[k].Mark == tListMark::Highlight, static_cast<std::int32_t>(k) - 4 + c.first == c.centre);
  }
}

TEST_F(ZepVariableDataTest, TheValueListWritesEachFormat) {
  auto file = Logged({"TIME", "X"}, 3, [](int k, int p) { return k == 0 ? p : 1.0 / 3.0 + p; });
  Start({file.get()});
  AnalysisState.Variables.FeatureVar = 1;
  // At point 0 the value is one third. Formats 1 and 3 give that many decimals, 4 still gives
  // three, and 20 fills the width with six. Each text is eight characters wide, which keeps the
  // column aligned.
  const struct {
    std::int32_t format;
    const char* value;
  } cases[] = {{0, "       0"}, {1, "     0.3"}, {3, "   0.333"}, {4, "   0.333"}, {20, "0.333333"}};
  for (const auto& c : cases) {
    AnalysisState.Variables.Record(1)->Size_Param = c.format;
    EXPECT_EQ(ValueListLines(0, 2)[4].Text, "   0.000  " + std::string(c.value)) << c.format;
  }
}

TEST_F(ZepVariableDataTest, StatisticsOfARisingChannelGiveItsRisePerSecond) {
  // X is 1, 2, 3, 4 at 0.1 second steps, so it rises 1 per step, or 10 per second. This is the
  // regression expected below.
  auto file = Logged({"TIME", "X"}, 4, [](int k, int p) { return k == 0 ? 0.1 * p : p + 1.0; });
  file->data.SetDataNames("/data/season/race/runs/laps.bin", "", "", "");
  Start({file.get()});
  AnalysisState.Variables.FeatureVar = 1;
  // StatisticsLines takes its range from the global state, whereas RangeStatistics is given its
  // range as arguments. Both are set to the same four points.
  AnalysisState.Range.RangeStart = 0;
  AnalysisState.Range.RangeFinish = 3;
  const tRangeStatistics s = RangeStatistics(file->data, 1, 0, 3);
  EXPECT_EQ(s.Count, 4);
  EXPECT_EQ(s.MinimumPoint, 0);
  EXPECT_EQ(s.MaximumPoint, 3);
  EXPECT_DOUBLE_EQ(s.Mean, 2.5);
  EXPECT_NEAR(s.Correlation, 1.0, 1e-12);
  ASSERT_TRUE(s.HasRegression);
  EXPECT_NEAR(s.Regression, 10.0, 1e-9);
  // The deviation divides by the number of points: the squares about 2.5 add up to 5, and the root
  // of 5 / 4 is 1.118. Dividing by 3 would give 1.291.
  EXPECT_THAT(Texts(StatisticsLines()),
              ElementsAre(ShortenPathName("/data/season/race/runs/laps.bin", 23), "", "X", "", "Points 4", "    0 to     3",
                          "Minimum        1.000", "   at point        0", "Maximum        4.000",
                          "   at point        3", "Mean is        2.500", "St. Deviat.    1.118",
                          "Correl time    1.000", "Regression    10.000"));
}

TEST_F(ZepVariableDataTest, StatisticsWithoutSpreadHaveNoRegression) {
  auto file = Logged({"TIME", "FLAT", "STEP"}, 4, [](int k, int p) { return k == 0 ? p : k == 1 ? 7.0 : p % 2; });
  Start({file.get()});
  // The first of equal extremes is kept.
  const tRangeStatistics flat = RangeStatistics(file->data, 1, 0, 3);
  EXPECT_EQ(flat.MinimumPoint, 0);
  EXPECT_EQ(flat.MaximumPoint, 0);
  EXPECT_DOUBLE_EQ(flat.Mean, 7.0);
  EXPECT_EQ(flat.Deviation, 0.0);
  // Without spread the usual formula would divide zero by zero. The result must be a plain 0, and
  // the flag tells callers that the regression has no meaning.
  EXPECT_EQ(flat.Correlation, 0.0);
  EXPECT_FALSE(flat.HasRegression);
  // One point: its own value is the mean.
  const tRangeStatistics single = RangeStatistics(file->data, 1, 2, 2);
  EXPECT_EQ(single.Count, 1);
  EXPECT_DOUBLE_EQ(single.Mean, 7.0);
  EXPECT_FALSE(single.HasRegression);
  // STEP runs 0, 1, 0, 1, so points 1 and 3 share the maximum and the earlier one is reported.
  EXPECT_EQ(RangeStatistics(file->data, 2, 0, 3).MaximumPoint, 1);
}

TEST_F(ZepVariableDataTest, StatisticsListTheCompareFileBelowABandOverItsMatchingPoints) {
  StartBoth();
  AnalysisState.Variables.FeatureVar = 2;  // LEVEL: element 2 of file 1, element 0 of file 2
  AnalysisState.Files.CompareFile = 2;
  AnalysisState.Range.RangeStart = 10;
  AnalysisState.Range.RangeFinish = 20;
  const std::vector<tListLine> lines = StatisticsLines();
  // The band line separates the two files. Only the lines after it are checked, so the first
  // file's figures, 10 and 20, can't satisfy the test.
  const auto band = std::find_if(lines.begin(), lines.end(), [](const tListLine& l) { return l.Mark == tListMark::Band; });
  ASSERT_NE(band, lines.end());
  const std::vector<std::string> second = Texts({band + 1, lines.end()});
  EXPECT_THAT(second, testing::Contains("LEVEL"));
  EXPECT_THAT(second, testing::Contains("Minimum       20.000"));  // 2 x point 10 in file 2
  EXPECT_THAT(second, testing::Contains("Maximum       40.000"));
  // A compare file without the variable is not listed.
  AnalysisState.Variables.Record(2)->FileVarIndex[2] = -1;
  // An index of -1 marks the variable as absent from file 2. The band must then go too, not just
  // the figures below it.
  const std::vector<tListLine> alone = StatisticsLines();
  EXPECT_TRUE(std::none_of(alone.begin(), alone.end(), [](const tListLine& l) { return l.Mark == tListMark::Band; }));
}

TEST_F(ZepVariableDataTest, RescalingChangesTheCallersArrayAndOtherFilesOnlyWhenAskedByName) {
  StartBoth();
  AnalysisState.Variables.FeatureVar = 1;  // SPEED: 3 in file 1 (element 1), 5 in file 2 (element 2)
  tScriptedRescale dialog;
  dialog.multiplier = 2.0;
  dialog.adder = 1.0;
  // One answer for one question: file 1 is changed without asking, and only file 2 needs consent.
  messages->answers = {platform::Answer::Yes};
  ASSERT_TRUE(RescaleVariable(dialog.Dialog()));
  ASSERT_EQ(dialog.shown.size(), 1u);
  EXPECT_EQ(dialog.shown[0].Element, 1);
  EXPECT_EQ(one->data.GetVectorValue(40, 1), 7.0);   // 3 x 2 + 1
  EXPECT_EQ(two->data.GetVectorValue(40, 2), 11.0);  // 5 x 2 + 1, SPEED by name in file 2
  EXPECT_EQ(two->data.GetVectorValue(40, 1), 4.0);   // TIME, element 1 of file 2, untouched
  EXPECT_THAT(messages->Questions(), ElementsAre("Do you want to rescale file 2\nruns/two.bin\nLap two"));
  // The largest value covers both files after the change: 7 in file 1 and 11 in file 2.
  EXPECT_EQ(AnalysisState.Variables.Record(1)->Value_Max, 11.0);

  // No, Cancel and a cancelled dialog change nothing.
  for (platform::Answer answer : {platform::Answer::No, platform::Answer::Cancel}) {
    // These answers concern only file 2. File 1 is rescaled again in each pass, which is why the
    // call still returns true.
    messages->answers = {answer};
    ASSERT_TRUE(RescaleVariable(dialog.Dialog()));
    EXPECT_EQ(two->data.GetVectorValue(40, 2), 11.0);
  }
  // Three rescalings of file 1 by now: 3 becomes 7, then 15, then 31. The cancelled dialog that
  // follows must leave it at 31.
  EXPECT_EQ(one->data.GetVectorValue(40, 1), 31.0);
  dialog.accept = false;
  EXPECT_FALSE(RescaleVariable(dialog.Dialog()));
  EXPECT_EQ(one->data.GetVectorValue(40, 1), 31.0);
}

TEST_F(ZepVariableDataTest, RescalingTheCompareVariableShowsAndChangesThatFileAlone) {
  StartBoth();
  AnalysisState.Variables.FeatureVar = 1;
  tScriptedRescale dialog;
  dialog.multiplier = -1.0;
  // Here the second file is the target itself, so its own data and element are shown in the dialog
  // and nothing needs to be asked.
  ASSERT_TRUE(RescaleCompareVariable(2, dialog.Dialog()));
  EXPECT_EQ(dialog.shown.at(0).Data->GetDataName1(), "runs/two.bin");
  EXPECT_EQ(dialog.shown.at(0).Element, 2);
  EXPECT_EQ(two->data.GetVectorValue(0, 2), -5.0);
  EXPECT_EQ(one->data.GetVectorValue(0, 1), 3.0);
  EXPECT_TRUE(messages->Questions().empty());
}

TEST_F(ZepVariableDataTest, ZeroingSubtractsTheValueAtTheCursorAndAsksForEachOtherFile) {
  auto first = Logged({"TIME", "LEVEL"}, 50, [](int k, int p) { return k == 0 ? 0.1 * p : 2.5 * p; });
  auto second = Logged({"LEVEL", "TIME"}, 50, [](int k, int p) { return k == 1 ? 0.1 * p : 100.0 + p; });
  Start({first.get(), second.get()});
  AnalysisState.Variables.FeatureVar = 1;
  AnalysisState.Range.CursorPoint = 5;  // 12.5
  messages->answers = {platform::Answer::No};
  ASSERT_TRUE(ZeroVariable());
  EXPECT_EQ(first->data.GetVectorValue(5, 1), 0.0);
  EXPECT_EQ(first->data.GetVectorValue(0, 1), -12.5);
  EXPECT_EQ(second->data.GetVectorValue(5, 0), 105.0);  // answered No
  EXPECT_EQ(messages->Questions().size(), 1u);
  messages->answers = {platform::Answer::Yes};
  // File 1 is already 0 at the cursor, so zeroing it again changes nothing, and this time file 2
  // follows. It subtracts its own value there, 105, and not that of file 1.
  ASSERT_TRUE(ZeroVariable());
  EXPECT_EQ(second->data.GetVectorValue(5, 0), 0.0);  // file 2 at its own point of the cursor
  // LEVEL is element 1 in the first file, but element 1 of the second is TIME. Had the element
  // been used instead of the name, TIME would have lost its 0.5 at the cursor and would read -0.5
  // here.
  EXPECT_EQ(second->data.GetVectorValue(0, 1), 0.0);  // its TIME untouched
}

TEST_F(ZepVariableDataTest, ZeroingAtAMissingValueLeavesTheFileAndSaysSo) {
  // -99 stands for a missing value. Subtracting it would raise the whole channel, turning the 7
  // checked below into 106.
  auto file = Logged({"TIME", "LEVEL"}, 10, [](int k, int p) { return k == 0 ? p : p == 4 ? -99.0 : p; });
  Start({file.get()});
  AnalysisState.Variables.FeatureVar = 1;
  AnalysisState.Range.CursorPoint = 4;
  ZeroVariable();
  EXPECT_EQ(file->data.GetVectorValue(7, 1), 7.0);
  EXPECT_THAT(messages->Messages(), ElementsAre(HasSubstr("no value at the cursor")));
}

TEST_F(ZepVariableDataTest, OperationsWithoutAFeatureVariableDoNothing) {
  Start({one.get()});
  // The file has three channels, so there is no variable 7. Each operation has to notice this
  // before it opens a dialog or shows a message.
  AnalysisState.Variables.FeatureVar = 7;
  tScriptedRescale dialog;
  EXPECT_FALSE(RescaleVariable(dialog.Dialog()));
  EXPECT_FALSE(ZeroVariable());
  EXPECT_FALSE(DudiPeaks(true, 1.0, canvas));
  ShowVariableUnits();
  EXPECT_TRUE(dialog.shown.empty());
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(ZepVariableDataTest, QuietPeaksUseTheGivenValueAndShowTheMarks) {
  // The level stands at 50 with single points of 150 at 5, 15, 25 and 35. The limit of 100 lies
  // between them, which gives four marks, the first at point 5.
  auto file = Logged({"TIME", "LEVEL"}, 40, [](int k, int p) { return k == 0 ? 0.1 * p : p % 10 == 5 ? 150.0 : 50.0; });
  Start({file.get()});
  AnalysisState.Variables.FeatureVar = 1;
  AnalysisState.Range.RangeStart = 0;
  AnalysisState.Range.RangeFinish = 39;
  tSmallDialogHooks noDialog;
  // Fails the test if it is called at all: with the first argument true, the limit has to come
  // from the second.
  noDialog.InputReal = [](const std::string&, const std::string&, double&) {
    ADD_FAILURE() << "a quiet call asks nothing";
    return false;
  };
  const tSmallDialogHooks previous = InstallSmallDialogHooks(noDialog);
  EXPECT_TRUE(DudiPeaks(true, 100.0, canvas));
  InstallSmallDialogHooks(previous);
  ASSERT_EQ(Bookmarks.BookmarkCount(), 4);
  EXPECT_EQ(Bookmarks.Marks[0].Point, 5);
  EXPECT_TRUE(Bookmarks.ShowBookmarks);
}

TEST_F(ZepVariableDataTest, PeaksAskTheValueFromTheCursorAndACancelChangesNothing) {
  auto file = Logged({"TIME", "LEVEL"}, 40, [](int k, int p) { return k == 0 ? 0.1 * p : p; });
  Start({file.get()});
  AnalysisState.Variables.FeatureVar = 1;
  AnalysisState.Range.CursorPoint = 12;
  std::vector<std::string> asked;
  double offered = 0.0;
  tSmallDialogHooks hooks;
  // The value comes in by reference and holds the proposal on entry. It is noted before the hook
  // returns false, which stands for Cancel.
  hooks.InputReal = [&](const std::string& caption, const std::string& prompt, double& value) {
    asked = {caption, prompt};
    offered = value;
    return false;
  };
  const tSmallDialogHooks previous = InstallSmallDialogHooks(hooks);
  EXPECT_FALSE(DudiValleys(false, 0.0, canvas));
  InstallSmallDialogHooks(previous);
  EXPECT_THAT(asked, ElementsAre("Get Maximum Valley value", "For variable LEVEL"));
  // The proposal is the channel's value at the cursor, 12 at point 12, and not the 0.0 passed in
  // the call.
  EXPECT_EQ(offered, 12.0);
  EXPECT_EQ(Bookmarks.BookmarkCount(), 0);
}

TEST_F(ZepVariableDataTest, UnitsListTheValueAtTheCursor) {
  auto file = Logged({"TIME", "SPEED"}, 10, [](int k, int p) { return k == 0 ? p : 10.0 * p; });
  file->data.NameVariableWithUnits(1, 1001, "SPEED");
  Start({file.get()});
  AnalysisState.Variables.FeatureVar = 1;
  AnalysisState.Range.CursorPoint = 3;
  ShowVariableUnits();
  ASSERT_FALSE(messages->Messages().empty());
  EXPECT_THAT(messages->Messages().back(), HasSubstr("SPEED"));
  EXPECT_THAT(messages->Messages().back(), HasSubstr("30"));
}

TEST(RescalePresets, EachPresetSetsTheWorkingValuesAndTheTableFollows) {
  analysis_fixture::tLoggedFile file({"TIME", "LEVEL"}, {{0, 1}, {1, 12.5}, {2, 4}});
  // Neither value is one that a preset below should give, so a preset that fails to write one of
  // them is noticed.
  double m = 3.0, a = 3.0;
  ASSERT_TRUE(ApplyRescalePreset("Zero offset", file.data, 1, 1, m, a));
  EXPECT_EQ(m, 1.0);
  // The cursor is at point 1, where LEVEL is 12.5, so adding -12.5 brings it to 0. The table then
  // shows 1 - 12.5 = -11.5 for the minimum and 5.833 - 12.5 = -6.667 for the average.
  EXPECT_EQ(a, -12.5);
  const std::vector<std::string> table = RescaleTableLines(file.data, 1, 1, m, a);
  EXPECT_EQ(table[0], "Point      Number  Original   Rescale");
  EXPECT_EQ(table[2], "Cursor          1    12.500     0.000");
  EXPECT_EQ(table[5], "Minimum         0     1.000   -11.500");
  EXPECT_EQ(table[6], "Average               5.833    -6.667");
  // A preset sets, it does not accumulate.
  for (int k = 0; k < 2; ++k) {
    // The second pass starts with a factor of -1. Multiplying instead of setting would turn it
    // back to 1.
    ASSERT_TRUE(ApplyRescalePreset("Change sign", file.data, 1, 1, m, a));
    EXPECT_EQ(m, -1.0);
    EXPECT_EQ(a, 0.0);
  }
  ASSERT_TRUE(ApplyRescalePreset("MPH to Km/Hr", file.data, 1, 1, m, a));
  EXPECT_EQ(m, 1.6093472);
  // Unscaling undoes the scaling so far; with a kept factor of about 0 nothing changes.
  file.data.RescaleVariable(1, 2.0, 1.0);
  ASSERT_TRUE(ApplyRescalePreset("Unscale variable", file.data, 1, 1, m, a));
  // The inverse of 2v + 1 is 0.5v - 0.5: the value 12.5 was stored as 26, and 26 x 0.5 - 0.5 gives
  // 12.5 again.
  EXPECT_EQ(m, 0.5);
  EXPECT_EQ(a, -0.5);
  // A factor of 0 wipes out the values and has no inverse. The preset must refuse and leave m at
  // the 7 set next, and so must the name tried after it.
  file.data.RescaleVariable(1, 0.0, 0.0);
  m = 7.0;
  EXPECT_FALSE(ApplyRescalePreset("Unscale variable", file.data, 1, 1, m, a));
  EXPECT_FALSE(ApplyRescalePreset("Inches", file.data, 1, 1, m, a));
  EXPECT_EQ(m, 7.0);
}

}  // namespace
