// Utility > "&Units": the files converted and scaled with the window's lengths following
// them, files already in the units asked for left alone, refused percentages, the
// numeric display modes with their fraction test and the eighth-inch up-down steps.

#include <gmock/gmock.h>

#include "core/formatting.h"
#include "core/program_options.h"
#include "core/small_dialogs.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/utility/unit_commands.h"
#include "tests/mainwindow/utility/utility_hooks.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::UtilityTest;

namespace {

// Checks unit conversion, scaling and the numeric display by calling the commands directly and
// reading the geometry records, the compute and view values and the texts sent to the hooks.
// Pickup points are copied before a command and compared afterwards with a single expected factor,
// which shows both a right conversion and one applied twice. Dialog answers come from
// ScopedPercent, which replaces the global dialog hooks for its lifetime. The settings and the
// window state are shared, so a test sets the values it depends on before the click.
auto& St() { return MainWindowState; }

// The one-real dialog answered with `percent`, or cancelled without one.
class ScopedPercent {
public:
  // The installed function holds a pointer to this object, so the object must stay where it was
  // built until its destructor puts the earlier hooks back.
  explicit ScopedPercent(std::optional<double> percent) {
    tSmallDialogHooks hooks;
    hooks.InputReal = [percent, this](const std::string& caption, const std::string& prompt, double& value) {
      // Noted before the answer is written, so the text shows the value the command offered.
      asked.push_back(caption + " / " + prompt + " / " + RealToText10(value));
      // Returning false with the value untouched is how a cancel is played.
      if (!percent) return false;
      value = *percent;
      return true;
    };
    previous_ = InstallSmallDialogHooks(std::move(hooks));
  }
  ~ScopedPercent() { InstallSmallDialogHooks(previous_); }
  std::vector<std::string> asked;

private:
  tSmallDialogHooks previous_;
};

// The pickup points of both sides, A to T: what the user gave, which no solve moves.
std::vector<tGeoPoint> PointsOf(const TSuspensionGeometryRecord& g) {
  // Reads entries 1 to 9 and 101 to 109, 18 points in all; entries 0 and 100 are left out. The
  // points are copied, so a later conversion of the record does not change them.
  std::vector<tGeoPoint> points;
  for (const int side : {0, 100})
    for (int n = 1; n <= 9; ++n) points.push_back(g.Points[static_cast<std::size_t>(side + n)]);
  return points;
}

// The tolerance is relative for large values and absolute for small ones: an expected 300 may be
// off by 3e-10, an expected 0.2 by 1e-12. The size check comes first because the loop indexes both
// lists, and its failure leaves this helper, not the calling test.
void ExpectPointsNear(const std::vector<tGeoPoint>& actual, const std::vector<tGeoPoint>& expected, double factor) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t n = 0; n < actual.size(); ++n)
    for (const auto& [a, e] : {std::pair{actual[n].X, expected[n].X}, std::pair{actual[n].Y, expected[n].Y},
                               std::pair{actual[n].Z, expected[n].Z}})
      EXPECT_NEAR(a, e * factor, 1e-12 * std::max(1.0, std::abs(e * factor))) << "point " << n;
}

}  // namespace

TEST_F(UtilityTest, MetricCarriesTheFilesAndTheWindowsLengthsAndStandardBringsThemBack) {
  Open("double_aarm_front.gem");
  ASSERT_FALSE(G().Metric_Units);
  const auto points = PointsOf(G());
  auto& st = St();
  st.Compute.Ride = 1.0;
  st.View.ViewScale = 10.0;
  st.View.ViewZcenter = 12.0;
  const int computed = st.ComputeCount;

  ConvertUnitsClick(true, hooks);
  EXPECT_TRUE(ProgramOptions.MetricSetting);
  EXPECT_TRUE(G().Metric_Units);
  EXPECT_DOUBLE_EQ(st.Compute.Ride, 25.4000508);
  EXPECT_EQ(KeyboardEditText(st.Compute.Ride), "  25.400");
  // Lengths are multiplied by the factor but the scale is divided by it, so 10 becomes about
  // 0.394, while the centre at 12 becomes 304.801.
  EXPECT_DOUBLE_EQ(st.View.ViewScale, 10.0 / LengthFactor);
  EXPECT_EQ(hooks.texts["ScaleEdit"], "   0.394");
  EXPECT_EQ(hooks.texts["ZcenterEdit"], " 304.801");
  EXPECT_EQ(st.UpDownStep, 1.0);
  EXPECT_EQ(st.UpDownFineStep, 1.0);
  ExpectPointsNear(PointsOf(G()), points, LengthFactor);
  // Conversion in either direction computes once, however many window values it changes.
  EXPECT_EQ(st.ComputeCount, computed + 1);
  EXPECT_TRUE(st.EditsLive);
  EXPECT_THAT(messages->Texts(), IsEmpty());

  ConvertUnitsClick(false, hooks);
  EXPECT_FALSE(G().Metric_Units);
  ExpectPointsNear(PointsOf(G()), points, 1.0);
  // Multiplying and dividing by the factor can leave a rounding error, so the way back is checked
  // within a tolerance, not for equality.
  EXPECT_NEAR(st.Compute.Ride, 1.0, 1e-15);
  EXPECT_NEAR(st.View.ViewScale, 10.0, 1e-14);
  EXPECT_EQ(st.UpDownStep, 0.1);
  EXPECT_EQ(st.UpDownFineStep, 0.05);
  EXPECT_EQ(st.ComputeCount, computed + 2);
}

TEST_F(UtilityTest, AFileAlreadyInTheUnitsAskedForIsNeverConvertedTwice) {
  Open("double_aarm_front.gem");
  Open("pushrod_front.gem");
  // Converted directly on the file, past the command, so the program's setting and the window's
  // lengths know nothing of it. Its points are copied after this step, as the metric reference.
  MainWindowState.GeoFile(2).ConvertUnits(true);
  const auto metricPoints = PointsOf(G(2));
  const auto standardPoints = PointsOf(G(1));
  ASSERT_EQ(St().nGeoFeature, 2);

  // The current file is metric already: the other file follows, the window's lengths do not.
  St().Compute.Ride = 1.0;
  ConvertUnitsClick(true, hooks);
  EXPECT_THAT(messages->Messages(), ElementsAre("The current file is already Metric"));
  EXPECT_TRUE(ProgramOptions.MetricSetting);
  EXPECT_TRUE(G(1).Metric_Units);
  ExpectPointsNear(PointsOf(G(1)), standardPoints, LengthFactor);
  ExpectPointsNear(PointsOf(G(2)), metricPoints, 1.0);
  // The ride stays 1.0 because the window's lengths go with the current file, which needed no
  // conversion.
  EXPECT_EQ(St().Compute.Ride, 1.0);

  messages->log.clear();
  ConvertUnitsClick(true, hooks);
  EXPECT_THAT(messages->Messages(), ElementsAre("The current file is already Metric"));
  // A second conversion would leave file 1 at about 645.16 times its first values, not 25.4.
  ExpectPointsNear(PointsOf(G(1)), standardPoints, LengthFactor);
}

TEST_F(UtilityTest, WithNoFileOpenTheUnitsOnlyChangeTheSetting) {
  ConvertUnitsClick(true, hooks);
  EXPECT_TRUE(ProgramOptions.MetricSetting);
  // No Open() ran to clear the counts, so this is the total since the fixture was built.
  EXPECT_EQ(hooks.calls["PrepareMenus"], 1);
  EXPECT_THAT(messages->Texts(), IsEmpty());
}

TEST_F(UtilityTest, ScaleFileScalesEveryFileAndRefusesAPercentageAtOrBelowZero) {
  Open("double_aarm_front.gem");
  const auto points = PointsOf(G());
  auto& st = St();
  st.Compute.Ride = 1.5;
  st.View.ViewScale = 8.0;
  for (const double refused : {0.0, -50.0}) {
    // Built inside the loop, so the dialog hooks are back in place before the next percentage is
    // tried.
    ScopedPercent percent(refused);
    ScaleFileClick(hooks);
    EXPECT_THAT(messages->Messages(), ElementsAre("The scale percentage must be above 0;\nnothing was scaled."));
    // Without this the second round would find two messages where one is expected.
    messages->log.clear();
  }
  {
    ScopedPercent cancelled(std::nullopt);
    ScaleFileClick(hooks);
    EXPECT_THAT(cancelled.asked,
                ElementsAre("Get Scale factor (percentage) / Current Scale is    100.000 /    100.000"));
  }
  // One comparison covers both refusals and the cancel, since an effect of any of them would still
  // show here.
  ExpectPointsNear(PointsOf(G()), points, 1.0);
  EXPECT_EQ(st.Compute.Ride, 1.5);
  EXPECT_EQ(st.UpDownStep, 0.1);

  // 200 percent is a factor of 2: points and ride double, 1.5 to 3.0, while the view scale halves
  // from 8 to 4, so the drawing keeps its size.
  ScopedPercent twice(200.0);
  ScaleFileClick(hooks);
  ExpectPointsNear(PointsOf(G()), points, 2.0);
  EXPECT_FALSE(G().Metric_Units);
  EXPECT_FALSE(ProgramOptions.MetricSetting);
  EXPECT_EQ(st.Compute.Ride, 3.0);
  EXPECT_EQ(st.View.ViewScale, 4.0);
  EXPECT_EQ(st.UpDownStep, 1.0);
  EXPECT_EQ(st.UpDownFineStep, 1.0);
}

TEST_F(UtilityTest, AFractionModeShowsItsTestOnceAndADecimalModeShowsNothing) {
  St().EditsLive = true;
  NumericDisplayClick(20, hooks);
  EXPECT_EQ(ProgramOptions.SystemFraction, 20);
  ASSERT_EQ(messages->Messages().size(), 1u);
  const std::vector<std::string> lines = FractionTestLines(20);
  // The message must be the same text that FractionTestLines builds: a heading and ten values, of
  // which the first and the last are checked below.
  EXPECT_EQ(messages->Messages()[0], platform::Lines(lines));
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "Test Fraction with SystemFraction = 20");
  EXPECT_EQ(lines[1], " 5.010 =" + InchFractionText(20, 5.01));
  EXPECT_EQ(lines[10], "-99999.380 =" + InchFractionText(20, -99999.38));

  messages->log.clear();
  NumericDisplayClick(20, hooks);
  NumericDisplayClick(0, hooks);
  EXPECT_EQ(ProgramOptions.SystemFraction, 0);
  EXPECT_THAT(messages->Texts(), IsEmpty());
  // Three clicks but two menu updates, counted from the start of the test: the repeated click on
  // 20 finds that mode already set.
  EXPECT_EQ(hooks.calls["PrepareMenus"], 2);
}

TEST_F(UtilityTest, TheEighthUpDownStepIsForInchesOnly) {
  St().EditsLive = true;
  // Set directly, without converting anything, because the command's refusal is judged with no
  // file open.
  ProgramOptions.MetricSetting = true;
  UpDownEighthClick(hooks);
  EXPECT_FALSE(MainWindowSettings.Up8);
  EXPECT_THAT(messages->Messages(), ElementsAre("The 1/8 inch Up-Down only applies to Standard units, not Metric"));
  ProgramOptions.MetricSetting = false;
  UpDownEighthClick(hooks);
  EXPECT_TRUE(MainWindowSettings.Up8);
  EXPECT_EQ(St().UpDownStep, 0.125);
  // The item is a toggle: a second click takes the step from 0.125 back to the usual 0.1.
  UpDownEighthClick(hooks);
  EXPECT_FALSE(MainWindowSettings.Up8);
  EXPECT_EQ(St().UpDownStep, 0.1);
}

TEST(ViewScaleText, ShowsMoreDecimalsAsTheScaleShrinks) {
  // Each text is eight characters wide, and decimals are added as leading zeros use up the digits.
  // The negative case stops at five decimals because its sign takes a place: -0.000050 would need
  // nine.
  const std::pair<double, const char*> cases[] = {{10.0 / LengthFactor, "   0.394"},
                                                  {0.005, "  0.0050"},
                                                  {0.0005, " 0.00050"},
                                                  {0.00005, "0.000050"},
                                                  {-0.00005, "-0.00005"}};
  for (const auto& [scale, text] : cases) EXPECT_EQ(ViewScaleText(scale), text) << scale;
}
