// The T-bar check on the T-bar sample solved by the kinematic solver: a rigid bar keeps
// its lengths and its part points sit on the solved points at every position, and the
// checks and views say what they should and no more.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analyses/bars/tbar_check.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace bars;
using report_testing::tSolvedTestCar;

namespace {

std::string Samples() { return ZARIRIZ_SAMPLES_SOURCE; }

int CountStarting(const std::vector<std::string>& texts, const std::string& head) {
  return static_cast<int>(
      std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.starts_with(head); }));
}

}  // namespace

TEST(TbarCheck, ARigidBarPassesEveryCheckAtEverySolvedPosition) {
  const std::pair<double, double> positions[] = {{0.0, 0.0}, {0.0, 2.0}, {1.0, 0.0}, {-1.0, -1.5}};
  for (const auto& [ride, roll] : positions) {
    SCOPED_TRACE(testing::Message() << "ride " << ride << " roll " << roll);
    tSolvedTestCar car("DemoTbar.GEM", Samples());
    car.Compute(ride, ride, roll);
    ASSERT_TRUE(HasTbarModel(car.g()));
    platform::ScopedScriptedMessages said;
    const tTbarAnalysis a = AnalyseTbar(car.g());
    EXPECT_TRUE(said->Messages().empty()) << said->Messages().front();
    for (int k = 0; k < kTbarLengths; ++k) {
      EXPECT_TRUE(a.LengthPasses[static_cast<std::size_t>(k)]) << k;
      EXPECT_NEAR(a.DynamicLength[static_cast<std::size_t>(k)], a.StaticLength[static_cast<std::size_t>(k)], 1e-3);
    }
    // The sample's bar is symmetric: its two triangulation lengths are one, static and solved.
    EXPECT_NEAR(a.StaticLength[kTrigRight], a.StaticLength[kTrigLeft], 1e-9);
    EXPECT_NEAR(a.DynamicLength[kTrigRight], a.DynamicLength[kTrigLeft], 1e-6);
    EXPECT_NEAR(a.TrigLength, a.StaticLength[kTrigRight], 1e-9);
    EXPECT_TRUE(ShownTbarChecks(a, false).empty()) << ShownTbarChecks(a, false).front();
    // The left points in the static panel are as the record keeps them: mirrored.
    EXPECT_EQ(a.Static[kArmLeft].Y, car.g().Points[135].Y);
    EXPECT_NEAR(a.Static[kVerifyMid].Y, 0.0, 1e-9);
    if (roll != 0.0) {
      EXPECT_GT(std::fabs(a.Dynamic[kArmRight].Z - a.Static[kArmRight].Z), 0.01) << "the bar moved";
    }
  }
}

TEST(TbarCheck, VerifyShowsEveryCheckAndTheThirdSpringOnlyWhenWanted) {
  tSolvedTestCar car("DemoTbar.GEM", Samples());
  car.Compute(0.0, 0.0, 2.0);
  for (const bool third : {true, false}) {
    SCOPED_TRACE(third);
    auto g = car.g();
    g.Want_Third_Spring = third;
    const tTbarAnalysis a = AnalyseTbar(g);
    const auto checks = TbarPointChecks(a);
    ASSERT_EQ(checks.size(), third ? 12u : 11u);
    for (std::size_t k = 0; k < checks.size(); ++k) EXPECT_EQ(checks[k].Number, static_cast<int>(k) + 1);
    const auto every = ShownTbarChecks(a, true);
    EXPECT_EQ(every.size(), checks.size());
    EXPECT_EQ(CountStarting(every, "T-Bar point9 is Third Spring"), third ? 1 : 0);
    // The part points that need not match are shown only on request, and say so.
    int notExpected = 0;
    for (const tTbarCheck& c : checks) {
      if (c.Text.find("DO NOT EXPECT A MATCH") == std::string::npos) continue;
      ++notExpected;
      EXPECT_TRUE(c.OnRequestOnly) << c.Number;
    }
    EXPECT_EQ(notExpected, 4);
    EXPECT_TRUE(every[0].starts_with("T-Bar Triangulation lengths\nTvarTrigLength")) << every[0];
    EXPECT_TRUE(every[0].ends_with("\nValid")) << every[0];
    // The rotated attachments end with their Z values, without a state.
    EXPECT_FALSE(every[8].ends_with("Valid")) << every[8];
  }
}

TEST(TbarCheck, AMovedPointFailsItsCheckAndAMovedBladeItsLengths) {
  // Exactly 0.001 passes a panel check and fails a point check.
  EXPECT_TRUE(LengthCheckPasses(0.0, 0.001));
  EXPECT_FALSE(LengthCheckPasses(0.0, 0.0011));
  EXPECT_FALSE(PointCheckPasses(0.001));
  EXPECT_TRUE(PointCheckPasses(0.0009));

  tSolvedTestCar car("DemoTbar.GEM", Samples());
  car.Compute(0.0, 0.0, 1.0);
  auto g = car.g();
  g.CurrentPoints[35].Z += 0.5;  // the solved right blade away from the bar's
  platform::ScopedScriptedMessages said;
  const tTbarAnalysis a = AnalyseTbar(g);
  EXPECT_TRUE(a.LengthPasses[kTrigRight] && a.LengthPasses[kTrigLeft]) << "the triangulation is the part's";
  EXPECT_FALSE(a.LengthPasses[kLinkRight]);
  EXPECT_TRUE(a.LengthPasses[kLinkLeft]);
  EXPECT_EQ(said->Messages(), std::vector<std::string>{"ERROR in right attachment length"});
  const auto shown = ShownTbarChecks(a, false);
  ASSERT_EQ(shown.size(), 2u) << "the right blade and the arm's middle";
  EXPECT_TRUE(shown[0].starts_with("T-Bar point2 is nZarb")) << shown[0];
  EXPECT_TRUE(shown[0].ends_with("\nERROR")) << shown[0];
  EXPECT_TRUE(shown[1].starts_with("T-Bar point4 is")) << shown[1];
}

TEST(TbarCheck, TheViewsDrawTheBarWhereItsPointsAreAndNothingWithoutATrack) {
  tSolvedTestCar car("DemoTbar.GEM", Samples());
  car.Compute(0.0, 0.0, 2.0);
  const tTbarAnalysis a = AnalyseTbar(car.g());
  platform::RecordingCanvas canvas(1200, 600);
  DrawTbarViews(car.g(), a, {}, canvas);
  // The arm from blade to blade in the rear view: purple, width 7, at the scale of the track.
  const double s = static_cast<double>(1200 * 100 / 200) / car.g().Track_Loaded;
  const auto px = [&](double v) { return static_cast<int>(std::nearbyint(s * v)); };
  const t3Dpoint& r = a.Part[2];
  const t3Dpoint& l = a.Part[3];
  const std::string arm = "LineTo " + std::to_string(400 + px(r.Y)) + "," + std::to_string(500 - px(r.Z)) + "-" +
                          std::to_string(400 + px(l.Y)) + "," + std::to_string(500 - px(l.Z)) + " pen=128,0,128/7";
  const auto lines = canvas.CallsOf("LineTo");
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& c) { return c.starts_with(arm); }))
      << arm;
  const auto texts = canvas.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "3R"), texts.end());
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Rear view"), 1);

  // Names off: no labels; debug: the three texts at the bottom left.
  platform::RecordingCanvas quiet(1200, 600);
  DrawTbarViews(car.g(), a, {100, false, true}, quiet);
  const auto quietTexts = quiet.Texts();
  EXPECT_EQ(std::find(quietTexts.begin(), quietTexts.end(), "3R"), quietTexts.end());
  EXPECT_EQ(std::count_if(quietTexts.begin(), quietTexts.end(),
                          [](const std::string& t) {
                            return t.starts_with("Third base") || t.starts_with("Other axis") ||
                                   t.starts_with("Right Trig");
                          }),
            3);

  auto flat = car.g();
  flat.Track_Loaded = 0.0;
  EXPECT_FALSE(TbarViewsDrawable(flat));
  platform::RecordingCanvas none(1200, 600);
  DrawTbarViews(flat, a, {}, none);
  EXPECT_TRUE(none.calls.empty());
}

TEST(TbarCheck, TheDebugPlotFindsTheLastTbarPartAndTheArrowsNeverReachNothing) {
  std::vector<std::string> said;
  EXPECT_EQ(TbarPartNumber({"Part 0  Origin", "Part 7  Tbar", "Part 9  TbarX"}, said), 9);
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0], "strX Part 7  Tbar\nstrY 7  Tbar\nstrZ 7\nTbar_Number 7");
  said.clear();
  EXPECT_EQ(TbarPartNumber({"Part 0  Origin", "PartTbar"}, said), -1);
  EXPECT_TRUE(said.empty()) << "an item without a blank is passed over";

  const struct {
    int from;
    bool up;
    int to;
  } steps[] = {{100, true, 150}, {100, false, 66}, {1, true, 1}, {1, false, 1}, {2, false, 1}};
  for (const auto& s : steps) EXPECT_EQ(StepTbarMultiple(s.from, s.up), s.to) << s.from << " " << s.up;
}
