// Cleaning logged data: permanent smoothing in every file that has the channel, extreme
// values clipped with a question per other file, distance adjustments told as times, and
// curves coloured by a threshold.

#include <gmock/gmock.h>

#include "core/small_dialogs.h"
#include "dataanalysis/zep_conditioning.h"
#include "tests/dataanalysis/zep_fixture.h"

using platform::Answer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

// Adds to the shared fixture a way to read a whole channel back after a command has changed the
// logged data in place.
class ZepConditioningTest : public ZepTest {
protected:
  std::vector<double> Values(const analysis_fixture::tLoggedFile& file, std::int32_t element) {
    std::vector<double> values;
    tZepRealDataArray data = file.data;
    // GetNumberPoints() is the index of the last point, not a count, hence the <=: a file logged
    // with 5 points yields 5 values.
    for (std::int32_t p = 0; p <= data.GetNumberPoints(); ++p) values.push_back(data.GetVectorValue(p, element));
    return values;
  }
  static double Spike(int p) { return p == 2 ? 3.0 : 0.0; }
};

TEST_F(ZepConditioningTest, PermanentSmoothingAveragesTheLastValuesInEveryFileThatHasTheChannel) {
  auto a = Logged({"Distance", "Noise"}, 5, [](int k, int p) { return k == 0 ? p : Spike(p); });
  // Noise is channel 2 here but channel 1 in the first file, so smoothing must find it by name in
  // each file and leave the 7.0 channel alone.
  auto b = Logged({"Distance", "Other", "Noise"}, 5, [](int k, int p) { return k == 0 ? p : k == 2 ? Spike(p) : 7.0; });
  auto c = Logged({"Distance", "Other"}, 5, [](int k, int p) { return k == 0 ? p : Spike(p); });
  Start({a.get(), b.get(), c.get()});
  AnalysisState.Variables.FeatureVar = 1;  // Noise
  EXPECT_TRUE(PermanentSmoothing(3));
  // Each point from the third on is the mean of itself and the two before it: (0 + 0 + 3) / 3, (0
  // + 3 + 0) / 3 and (3 + 0 + 0) / 3 are all 1. The means must come from the unsmoothed values;
  // reusing results would make point 3 equal to 1/3.
  EXPECT_THAT(Values(*a, 1), ElementsAre(0, 0, 1, 1, 1));
  EXPECT_THAT(Values(*b, 2), ElementsAre(0, 0, 1, 1, 1));
  EXPECT_THAT(Values(*c, 1), ElementsAre(0, 0, 3, 0, 0));  // its channel 1 is another one
  // The recorded maximum follows the data down from 3, so the extremes are refreshed after
  // smoothing.
  EXPECT_EQ(AnalysisState.Variables.Record(1)->Value_Max, 1.0);
  EXPECT_TRUE(PermanentSmoothing(1));  // changes nothing, but the extremes are looked at again
  EXPECT_THAT(Values(*a, 1), ElementsAre(0, 0, 1, 1, 1));
  // One past the last variable is no valid choice, and the command refuses it by returning false.
  AnalysisState.Variables.FeatureVar = AnalysisState.Variables.VarLast + 1;
  EXPECT_FALSE(PermanentSmoothing(3));
}

TEST_F(ZepConditioningTest, ExtremeValuesAreClippedInTheFeatureFileAndInTheFilesTheUserAgrees) {
  const auto values = [](int k, int p) { return k == 0 ? p : (p == 0 ? -5.0 : p == 3 ? 50.0 : p); };
  auto a = Logged({"Distance", "Brake"}, 5, values);
  auto b = Logged({"Distance", "Brake"}, 5, values);
  auto c = Logged({"Distance", "Brake"}, 5, values);
  Start({a.get(), b.get(), c.get()});
  AnalysisState.Variables.FeatureVar = 1;
  // Answers are used in order, one per question. The feature file is clipped unasked, so Cancel
  // belongs to file 2 and Yes to file 3.
  messages->answers = {Answer::Cancel, Answer::Yes};
  EXPECT_TRUE(LimitExtremeValues(2, 10.0));
  // Code 2 caps from above: 50 becomes 10, while -5 stays because the lower side is not touched.
  EXPECT_THAT(Values(*a, 1), ElementsAre(-5, 1, 2, 10, 4));
  EXPECT_THAT(Values(*b, 1), ElementsAre(-5, 1, 2, 50, 4));  // Cancel goes on to the next file
  EXPECT_THAT(Values(*c, 1), ElementsAre(-5, 1, 2, 10, 4));
  ASSERT_EQ(messages->Questions().size(), 2u);
  EXPECT_THAT(messages->Questions()[0], HasSubstr("Do you want to limit extreme values in file 2\n"));
  EXPECT_EQ(AnalysisState.Variables.Record(1)->Value_Max, 50.0);  // file 2 kept its spike

  // Held at the last value above the limit; the limit itself before there is one.
  messages->answers = {Answer::No, Answer::No};
  LimitExtremeValues(3, 0.0);
  // Code 3 works from below. The -5 at point 0 has nothing before it to hold, so it takes the
  // limit 0; the 10 remains from the first clipping.
  EXPECT_THAT(Values(*a, 1), ElementsAre(0, 1, 2, 10, 4));
}

TEST_F(ZepConditioningTest, AFeatureVariableTheFeatureFileLacksClipsNothing) {
  auto a = Logged({"Distance"}, 5, [](int, int p) { return p; });
  auto b = Logged({"Distance", "Brake"}, 5, [](int, int p) { return 100.0 * p; });
  Start({a.get(), b.get()});
  // Variable 1 is Brake, known to the window only through file 2, while file 1 is the feature
  // file.
  AnalysisState.Variables.FeatureVar = 1;
  EXPECT_FALSE(LimitExtremeValues(2, 1.0));
  EXPECT_THAT(Values(*b, 1), ElementsAre(0, 100, 200, 300, 400));
  EXPECT_THAT(messages->Messages(), ElementsAre(HasSubstr("The feature file has no variable Brake")));
  // The refusal comes before the loop over the other files, so the user is not asked about a
  // clipping that will not happen.
  EXPECT_TRUE(messages->Questions().empty());
}

TEST_F(ZepConditioningTest, DistanceAdjustmentsAreToldAsTimesAtTheFeatureSpeed) {
  auto a = Logged({"Distance", "Speed"}, 5, [](int k, int p) { return k == 0 ? p : 60.0; });
  auto b = Logged({"Distance", "Speed"}, 5, [](int k, int p) { return k == 0 ? p : 60.0; });
  Start({a.get(), b.get()});
  AnalysisState.Range.XaxisVar = 0;
  // FileAdjust is indexed by file number, counted from 1. An adjustment of 44 at speed 60 is told
  // as 0.5, that is 88 distance units a second, the ratio between miles per hour and feet per
  // second.
  AnalysisState.Files.FileAdjust[2] = 44.0;
  AdjustTime();
  EXPECT_THAT(messages->Messages(), ElementsAre("Distance adjustments can be converted to equivalent time as follows:"
                                                "\nSpeed of Feature lap is     60.000"
                                                "\nFile 2 with Adjust=    44.000 time is      0.500"));
  // The log accumulates, so it is emptied to let the next check see only the refusal.
  messages->log.clear();
  AnalysisState.Range.XaxisVar = GraphByTime;
  AdjustTime();
  EXPECT_THAT(messages->Messages(),
              ElementsAre("DERuvir  You must View with X-axis=0 or Distance in order to align data."));

  // Without a speed channel the one listing says so once, whatever the adjusted files.
  auto c = Logged({"Distance", "Rpm"}, 5, [](int, int p) { return p; });
  auto d = Logged({"Distance", "Rpm"}, 5, [](int, int p) { return p; });
  // Files 2 and 3 both carry an adjustment, which gives the listing two occasions to repeat the
  // sentence about the missing speed.
  Start({c.get(), d.get(), c.get()});
  AnalysisState.Range.XaxisVar = 0;
  AnalysisState.Files.FileAdjust[2] = 10.0;
  AnalysisState.Files.FileAdjust[3] = -10.0;
  messages->log.clear();
  AdjustTime();
  ASSERT_THAT(messages->Messages(), ElementsAre(HasSubstr("Speed of Feature lap is    -99.000")));
  const std::string said = messages->Messages()[0];
  // First and last occurrence coincide only if the sentence is not repeated. Both searches would
  // also agree on npos if it were absent, which the check below rules out.
  EXPECT_EQ(said.find("Can not calculate Time adjustment because Speed is unknown or zero."),
            said.rfind("Can not calculate Time adjustment because Speed is unknown or zero."));
  EXPECT_NE(said.find("Can not calculate Time adjustment"), std::string::npos);
}

TEST_F(ZepConditioningTest, DrawingByColourSetsEveryFilesStyleAndOffClearsIt) {
  NewAnalysisWindow();
  ApplyDrawByColor();  // no file: only the flag
  EXPECT_TRUE(AnalysisState.Settings.ColorByOn);
  auto a = Logged({"Distance", "Throttle"}, 5, [](int, int p) { return p; });
  Start({a.get()});
  AnalysisState.Variables.FeatureVar = 1;
  // The threshold and the feature variable must be set before ApplyDrawByColor, which writes them
  // into each file's plot style.
  AnalysisState.Settings.ColorByValue = 2.5;
  ApplyDrawByColor();
  // A reference into the file's own style, so the checks after DrawByColorOff see its changes
  // without fetching it again.
  const tZepPlotInfo& info = *a->data.pZepPlotInfo;
  EXPECT_EQ(info.ColorVariable, 1);
  EXPECT_TRUE(info.ColorByValue);
  EXPECT_EQ(info.ColorThreshold, 2.5);
  EXPECT_EQ(info.HighColor, 255);  // red above
  DrawByColorOff();
  EXPECT_FALSE(AnalysisState.Settings.ColorByOn);
  // Off is -1 because 0 is a real channel, here Distance.
  EXPECT_EQ(info.ColorVariable, -1);
  EXPECT_FALSE(info.ColorByValue);
}

}  // namespace
