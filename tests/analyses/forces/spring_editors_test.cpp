// The spring sub-editors without their windows: the bar-rate calculator in both units, the
// compound editor's counting, sampling and checks on a spring with a closed-form law, and
// the bump-rubber CSV reader and processing into a spring's segments.

#include <gtest/gtest.h>

#include <fstream>

#include "analyses/forces/bar_rate_calculator.h"
#include "analyses/forces/bump_rubber_data.h"
#include "analyses/forces/compound_editor.h"
#include "analyses/forces/forces_editor.h"
#include "core/formatting.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::TempFolder;

// --- bar-rate calculator ---

TEST(BarRateCalculator, TheDefaultBarInBothColumns) {
  tBarRateCalculator bar;
  // A default record has no prepared model, so the bar keeps its own starting values and the texts
  // below describe that bar.
  bar.Start(TSuspensionGeometryRecord{});
  tBarRateCalculator::tTexts texts;
  ASSERT_TRUE(bar.Compute(texts));
  EXPECT_EQ(texts.VolumeStandard, "    10.308 cubic inches");
  EXPECT_EQ(texts.VolumeMetric, "   168.925 cubic cm");
  // The masses follow from volume and density: 168.925 cubic cm at 7.9 grams each is about 1334.5
  // grams, shown as 1.335.
  EXPECT_EQ(texts.MassStandard, "     2.942 pounds");
  EXPECT_EQ(texts.MassMetric, "     1.335 Kilegrams");
  EXPECT_EQ(texts.AngularRate, " 26842.448");
  EXPECT_EQ(texts.BarRateStandard, "   268.424");
  // The metric rate is the standard one converted: 268.424 * 4.44822 / 25.40005 is 47.008.
  EXPECT_EQ(texts.BarRateMetric, "    47.008 N/mm");
  // The same bar in newtons and millimetres from first principles.
  EXPECT_NEAR(BarRateInNewtonsPerMillimetre(bar.BarRate), bar.BarRate * 4.4482216152605 / 25.4000508, 1e-9);
  // Two calculators, one formula.
  tForcesEditor editor;
  editor.StartBarCalculator();
  EXPECT_EQ(editor.ComputeBarRate(), texts.BarRateStandard);
}

TEST(BarRateCalculator, EachEditKeepsItsPairAndItsDependents) {
  tBarRateCalculator bar;
  bar.Start(TSuspensionGeometryRecord{});
  // The bar is held in inches with 25.4000508 mm to the inch, so 25.4 mm becomes 0.999998 and not
  // exactly 1. That is why the next check needs a tolerance, while the three-decimal text still
  // reads 1.000.
  bar.Store(tBarValue::Outer, tBarColumn::Metric, 25.4);
  EXPECT_NEAR(bar.Outer, 0.999998, 1e-6);
  EXPECT_EQ(FixedPointText(bar.Shown(tBarValue::Outer, tBarColumn::Standard), 8, 3), "   1.000");
  EXPECT_NEAR(bar.Thickness, (bar.Outer - 0.75) / 2, 1e-12);  // a diameter moves the wall
  const double outer = bar.Outer;
  bar.Store(tBarValue::Thickness, tBarColumn::Standard, 0.2);
  EXPECT_EQ(bar.Outer, outer);  // the wall moves the inner diameter, never the outer
  // The wall counts on both sides of the bore, so a wall of 0.2 puts the inner diameter 0.4 below
  // the outer.
  EXPECT_NEAR(bar.Inner, outer - 0.4, 1e-12);
  // Reading the metric value and storing its double must double the inch-unit value as well, from
  // 1.178 to 2.356. This fails if Shown and Store convert with different factors.
  bar.Store(tBarValue::Modulus, tBarColumn::Metric, bar.Shown(tBarValue::Modulus, tBarColumn::Metric) * 2);
  EXPECT_NEAR(bar.Modulus, 2.356, 1e-12);
  // Storing back what is shown must change nothing: the density is held in metric, so the standard
  // column has to convert out and in again without drift.
  bar.Store(tBarValue::Density, tBarColumn::Standard, bar.Shown(tBarValue::Density, tBarColumn::Standard));
  EXPECT_NEAR(bar.DensityMetric, 7.9, 1e-12);

  tBarRateCalculator::tTexts texts;
  ASSERT_TRUE(bar.Compute(texts));
  // The good texts are copied because the failing call below writes into the same struct.
  const tBarRateCalculator::tTexts kept = texts;
  // A zero length makes Compute return false and put "Bad data" in both bar-rate texts, while the
  // volume text stays from the last good run. A caller has to look at the result, since the struct
  // can then hold a mix of old and new texts.
  bar.Store(tBarValue::Length, tBarColumn::Standard, 0.0);
  EXPECT_FALSE(bar.Compute(texts));
  EXPECT_EQ(texts.BarRateStandard, "Bad data");
  EXPECT_EQ(texts.BarRateMetric, "Bad data");
  EXPECT_EQ(texts.VolumeStandard, kept.VolumeStandard);
}

TEST(BarRateCalculator, APreparedBarGivesItsLengthAndMeanArm) {
  TSuspensionGeometryRecord g;
  // Both flags are set before Start, which takes the length and arm from the points during that
  // call.
  g.Want_Swaybar = g.ModelPrepared = true;
  const auto place = [&](int n, double x, double y) { g.Points[static_cast<std::size_t>(n)] = {x, y, 0.0}; };
  // Points 33 to 35 are one side of the bar and 133 to 135 the other. The two sides have different
  // arms, 8 and 10, so the expected 9 can come from neither side alone; each side adds 12 to the
  // length of 24.
  place(33, 0, 12), place(34, 0, 0), place(35, 8, 12), place(133, 0, 12), place(134, 0, 0), place(135, 10, 12);
  tBarRateCalculator bar;
  bar.Start(g);
  EXPECT_DOUBLE_EQ(bar.Length, 24.0);
  EXPECT_DOUBLE_EQ(bar.Arm, 9.0);
}

// --- compound editor ---

// Extension 0 to 10 at 100 and 10 to 25 at 150, compression 0 to -15 at 120, simple 50.
tSpringForces ClosedFormSpring() {
  tSpringForces s = NamedSpring("Closed");
  s.SimpleRate = 50.0;
  s.UseCompound = true;
  // Each call appends a portion given as start, finish and rate. Compression runs away from zero
  // to a negative finish, with a positive rate.
  s.StoreSpringPortion("soft", 0, 10, 100);
  s.StoreSpringPortion("hard", 10, 25, 150);
  s.StoreSpringPortion("comp", 0, -15, 120);
  return s;
}

TEST(CompoundEditor, AClosedFormSpringGivesItsIntegralAndValidates) {
  platform::ScopedScriptedMessages messages;
  const tSpringForces s = ClosedFormSpring();
  int portion = -1;
  double rate = 0.0;
  // Each force is the sum of rate times travel over the portions crossed, with the simple rate
  // beyond the last one. At 30 that is 10 * 100 + 15 * 150 + 5 * 50 = 3500; at -20 it is -15 * 120
  // - 5 * 50 = -2050, so force carries the sign of the displacement.
  const struct {
    double x, force;
  } cases[] = {{20, 1000 + 1500}, {30, 1000 + 2250 + 250}, {-20, -1800 - 250}, {5, 500}};
  for (const auto& c : cases) {
    EXPECT_NEAR(s.GetSpringForce(false, c.x, portion, rate), c.force, 1e-9) << c.x;
    // The inverse has one answer here because the rates are positive and the force rises steadily
    // with displacement.
    EXPECT_NEAR(s.GetSpringDisplacement(c.force), c.x, 1e-9) << c.x;
  }
  s.CheckSpringPortions();
  const auto texts = messages->Messages();
  // The count covers the whole test, so it also shows that the force and displacement calls in the
  // loop said nothing.
  ASSERT_EQ(texts.size(), 2u);  // no fault, two summaries
  EXPECT_EQ(texts[0], platform::Lines({"Spring Extension (positive Displacement) has 2 segments",
                                       "from" + RealToText10(0), "to" + RealToText10(25)}));
  EXPECT_EQ(texts[1], platform::Lines({"Spring Compression (negative Displacement) has 1 segments",
                                       "from" + RealToText10(0), "to" + RealToText10(-15)}));
}

TEST(CompoundEditor, PortionsCountByTheirNumbersAndOnlyUpwards) {
  tCompoundEditor editor;
  editor.Spring = NamedSpring("Count");
  editor.Spring.StoreSpringPortion("a", 0, 1, 10), editor.Spring.StoreSpringPortion("b", 1, 2, 10);
  editor.Spring.StoreSpringPortion("c", 2, 3, 10);
  ASSERT_EQ(editor.Spring.LastPortion, 2);
  // Row 5 is filled while 3 and 4 are still empty. LastPortion is the highest row in use, not a
  // count of filled rows, so it jumps from 2 to 5.
  EXPECT_TRUE(editor.StorePortion(5, tPortionField::Finish, "4"));
  EXPECT_EQ(editor.Spring.LastPortion, 5);
  EXPECT_TRUE(editor.StorePortion(5, tPortionField::Finish, "0"));
  EXPECT_EQ(editor.Spring.LastPortion, 5);  // clearing the last row never lowers it
  EXPECT_TRUE(editor.SpringEdited);

  // A row is in use once a displacement or the rate reaches 0.001 in size, whatever its sign. The
  // first row stays just below that in all three numbers, and its name does not help it.
  const struct {
    tSpringPortion portion;
    bool used;
  } rows[] = {{{0.0009, -0.0009, 0.0005, "named"}, false}, {{0.001, 0, 0, ""}, true},
              {{0, -0.001, 0, ""}, true},                 {{0, 0, 0.001, ""}, true}};
  for (const auto& r : rows) EXPECT_EQ(tCompoundEditor::PortionInUse(r.portion), r.used) << r.portion.ZeroDisplace;

  // Names are cut to eight characters and the edit is still accepted.
  EXPECT_TRUE(editor.StorePortion(7, tPortionField::Name, "TWELVECHARSX"));
  EXPECT_EQ(editor.Spring.Portions[7].PortionName, "TWELVECH");
  EXPECT_EQ(editor.Spring.LastPortion, 5);  // a name alone does not count
  const tSpringForces before = editor.Spring;
  // Text that is not a number is refused and the old value stays. "1,5" must fail as a whole
  // rather than be read as 1.
  EXPECT_FALSE(editor.StorePortion(3, tPortionField::Rate, "soft"));
  EXPECT_FALSE(editor.Store(tCompoundField::SimpleRate, "1,5"));
  EXPECT_TRUE(editor.Spring.Portions == before.Portions && editor.Spring.SimpleRate == before.SimpleRate);
  // A name that reads as a number is only a name.
  EXPECT_TRUE(editor.Store(tCompoundField::Name, "500"));
  EXPECT_EQ(editor.Spring.Name, "500");
  EXPECT_EQ(editor.Spring.SimpleRate, before.SimpleRate);
}

TEST(CompoundEditor, ALongSweepDoublesItsStepUntilItFits) {
  platform::ScopedScriptedMessages messages;
  tCompoundEditor editor;
  editor.Spring = ClosedFormSpring();
  editor.Record.Ride_Start = -2, editor.Record.Ride_Finish = 2, editor.Record.Ride_Delta = 0.01;
  // This has to be set before Start, because Start already runs the first sampling.
  editor.Plot.VerifyRates = true;
  editor.Start();
  // A step of 0.01 over a range of 4 would need 401 samples, so the step is doubled. A sampling
  // doubles it once at most: Start leaves 0.02 and 201 steps, the next call 0.04 and 101 steps,
  // and then it fits. SampleCount is the last index held, so 100 means 101 samples.
  EXPECT_DOUBLE_EQ(editor.Plot.PlotStep, 0.02);
  EXPECT_EQ(editor.Plot.SampleCount, 100);  // 101 counted
  EXPECT_EQ(editor.Plot.StepsSampled, 201);  // every one verified
  editor.SampleSpring();
  EXPECT_DOUBLE_EQ(editor.Plot.PlotStep, 0.04);
  editor.SampleSpring();
  EXPECT_DOUBLE_EQ(editor.Plot.PlotStep, 0.04);  // 101 steps: the last doubling
  EXPECT_TRUE(messages->Messages().empty());    // the law gives every displacement back

  // A ride step of 0 samples at a hundredth of the range.
  editor.Record.Ride_Delta = 0;
  // The range of 4 gives a step of 0.04, which is 100 steps plus the starting point.
  editor.Start();
  EXPECT_EQ(editor.Plot.StepsSampled, 101);
  EXPECT_TRUE(editor.Plot.Drawable());
}

TEST(CompoundEditor, VerifyRatesSaysTheDisagreementsOfASamplingOnce) {
  platform::ScopedScriptedMessages messages;
  tCompoundEditor editor;
  editor.Spring = ClosedFormSpring();
  // With a negative rate the force falls again after 25, from 3250 to 3200 at 26, so force no
  // longer leads back to a single displacement.
  editor.Spring.SimpleRate = -50;  // no displacement can be found beyond the portions
  // The limits are set directly and SampleSpring is called without Start, which would take the
  // sweep from the ride record.
  editor.Plot.PlotMin = 20, editor.Plot.PlotMax = 40, editor.Plot.PlotStep = 1;
  editor.Plot.VerifyRates = true;
  editor.SampleSpring();
  // Of the 21 samples from 20 to 40, the six up to 25 agree and 15 do not. They share one message
  // that gives their number, instead of one message each.
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages()[0].find(std::to_string(editor.Plot.Disagreements.size()) + " sampled"),
            std::string::npos);
  EXPECT_EQ(editor.Plot.Disagreements.size(), 15u);  // 26 to 40
}

TEST(CompoundEditor, DebugValueWorksOutTheCursorsForce) {
  platform::ScopedScriptedMessages messages;
  tCompoundEditor editor;
  editor.Spring = ClosedFormSpring();
  // At 20 the cursor is in the second portion: the force is 1000 + 1500, the rate is that
  // portion's 150, and the force converts back to 20.
  editor.Plot.CursorValue = 20;
  const std::string text = editor.DebugValue();
  EXPECT_EQ(text, platform::Lines({"Debug  GetSpringForce(" + RealToText10(20) + " )", "Force" + RealToText10(2500),
                                   "Spring Rate" + RealToText10(150), "Verify displacement" + RealToText10(20)}));
  EXPECT_FALSE(messages->Messages().empty());  // the steps were said one by one
}

// --- bump-rubber data ---

class BumpRubberData : public ::testing::Test {
protected:
  std::string Write(const std::string& text) {
    const std::string path = folder.File("rig.csv");
    // Binary mode keeps the line ends as the test wrote them on any platform. The unnamed stream
    // closes at the end of this statement, so the file is complete before the path is handed to
    // Load. A second call replaces the same file.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // A loaded table of the given points, as a rig file holds them after its zero line.
  void LoadPoints(const std::vector<std::pair<double, double>>& points) {
    std::string text = "Disp,Force,\n0,0,\n";
    // Six decimals keep displacements such as 7.00005 apart from their neighbours, and the comma
    // after the force is needed for a line to count as data.
    for (const auto& [d, f] : points) text += FixedPointText(d, 0, 6) + "," + FixedPointText(f, 0, 6) + ",\n";
    data.Load(Write(text), memo);
    // BumpCount is the index of the last point, so this range covers the whole table, both ends
    // included.
    data.RangeStart = 0, data.RangeEnd = data.BumpCount;
  }
  TempFolder folder;
  platform::ScopedScriptedMessages messages;
  tBumpRubberData data;
  std::vector<std::string> memo;
};

TEST_F(BumpRubberData, ARigFileGivesPointsSlopesAndMarkers) {
  const std::string path = Write("Disp,Force,\r\n0,0,\r\n1,10,\r\n2,30,\r\n3,60,\r\n");
  data.Load(path, memo);
  EXPECT_EQ(memo, (std::vector<std::string>{path, "Disp,Force,"}));
  // Three points give 2, and an empty table gives -1. The leading zero line becomes neither a
  // point nor a memo line.
  ASSERT_EQ(data.BumpCount, 2);
  EXPECT_EQ(data.Disp, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(data.Force, (std::vector<double>{10, 30, 60}));
  // A slope belongs to the point that ends the interval: (30 - 10) / (2 - 1) = 20 stands at index
  // 1. The first point has no predecessor and gets 0, which is also the low end of the slope
  // range.
  EXPECT_EQ(data.Slope, (std::vector<double>{0, 20, 30}));
  EXPECT_EQ(data.FirstLoadedPoint, 1);
  EXPECT_EQ(data.MaxForcePoint, 2);
  EXPECT_EQ(data.LastLoadedPoint, 2);
  EXPECT_EQ(data.SlopeLow, 0.0);
  EXPECT_EQ(data.SlopeHigh, 30.0);
  ASSERT_EQ(messages->Messages().size(), 1u);
  // Searching backwards from position 0 makes this a test of how the message begins.
  EXPECT_EQ(messages->Messages()[0].rfind("The First Non-zero value of" + RealToText10(30), 0), 0u);

  // Two fields without the comma after the force are no data.
  const std::string bare = Write("Disp,Force\n0,0\n1,10\n2,30\n3,60\n");
  data.Load(bare, memo);
  EXPECT_EQ(data.BumpCount, -1);
  // Load starts the memo afresh: the path, then the five lines that were not taken as data.
  EXPECT_EQ(memo.size(), 6u);
}

TEST_F(BumpRubberData, AFileTooLongKeepsItsTableAndSaysWhatItLeftOut) {
  std::string text = "0,0,\n";
  for (int i = 1; i <= 20000; ++i) text += std::to_string(i) + ",1,\n";
  data.Load(Write(text), memo);
  EXPECT_EQ(data.BumpCount, kBumpPointCount - 1);
  // The points begin at 1 after the zero line, so the 10001st one kept has displacement 10001, and
  // 20000 - 10001 leaves 9999.
  EXPECT_EQ(data.Disp.back(), 10001.0);
  EXPECT_EQ(memo.back(), "9999 data lines beyond 10001 points were ignored");

  // A missing file: said once by the file handler, no points, no markers.
  messages->log.clear();
  data.Load(folder.File("gone.csv"), memo);
  EXPECT_EQ(data.BumpCount, -1);
  EXPECT_EQ(data.FirstLoadedPoint, -1);
  EXPECT_EQ(data.MaxForcePoint, -1);
  EXPECT_EQ(messages->Messages().size(), 1u);
}

TEST_F(BumpRubberData, ARangeBecomesSegmentsWithEachOption) {
  LoadPoints({{1, 10}, {2, 30}, {3, 60}});
  struct tSegment {
    std::string name;
    double start, finish, rate;
  };
  struct tCase {
    const char* name;
    double adjust;
    bool reverseDisp, reverseForce, reverseProcess;
    std::vector<tSegment> segments;
  };
  // Rates are the slopes between neighbouring points. Adjust is added to the displacements and
  // leaves the rates alone. Reverse process walks from the far end and numbers the segments in
  // that order. Reversed displacements keep the sign of the rate, while a reversed force turns it.
  const tCase cases[] = {
      {"plain", 0, false, false, false, {{"1", 1, 2, 20}, {"2", 2, 3, 30}}},
      {"adjusted", -1, false, false, false, {{"1", 0, 1, 20}, {"2", 1, 2, 30}}},
      {"reverse process", 0, false, false, true, {{"1", 3, 2, 30}, {"2", 2, 1, 20}}},
      {"reverse displacement", 0, true, false, false, {{"1", -1, -2, 20}, {"2", -2, -3, 30}}},
      {"reverse force", 0, false, true, false, {{"1", 1, 2, -20}, {"2", 2, 3, -30}}},
  };
  for (const tCase& c : cases) {
    tSpringForces spring = NamedSpring("Bump");
    // With the option already on, Process has no need to switch it on and announce it, which keeps
    // the message count at the end to one.
    spring.UseBumpRubbers = true;
    data.Adjust = c.adjust, data.ReverseDisplacement = c.reverseDisp, data.ReverseForce = c.reverseForce;
    bool extended = false;
    // The cases share one load, so Process must leave the loaded points untouched: after the
    // adjusted case the next one still starts at 3.
    ASSERT_EQ(data.Process(spring, c.reverseProcess, extended), tBumpProcess::Processed) << c.name;
    ASSERT_EQ(spring.LastBumpPortion + 1, static_cast<int>(c.segments.size())) << c.name;
    for (std::size_t i = 0; i < c.segments.size(); ++i) {
      const tSpringPortion& p = spring.BumpPortions[i];
      EXPECT_EQ(p.PortionName, c.segments[i].name) << c.name;
      EXPECT_DOUBLE_EQ(p.ZeroDisplace, c.segments[i].start) << c.name;
      EXPECT_DOUBLE_EQ(p.TargetDisplace, c.segments[i].finish) << c.name;
      EXPECT_DOUBLE_EQ(p.Rate, c.segments[i].rate) << c.name;
    }
  }
  EXPECT_TRUE(messages->Messages().size() == 1u);  // only the load marker
}

TEST_F(BumpRubberData, RangesAreHeldToTheLoadAndShortOnesRefused) {
  tSpringForces spring = NamedSpring("Bump");
  bool extended = false;
  // Nothing loaded in this opening: said, nothing done.
  EXPECT_EQ(data.Process(spring, false, extended), tBumpProcess::NotLoaded);
  EXPECT_EQ(spring.LastBumpPortion, -1);
  EXPECT_FALSE(spring.UseBumpRubbers);

  // Just the file's own zero line is dropped, so the point at 0 is kept. Up to 7 the index equals
  // the displacement; index 8 is 7.00005 and index 9 is 8.
  LoadPoints({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {7.00005, 8}, {8, 9}});
  messages->log.clear();
  // Indices 5 and 6 are two points and make a single segment, which is refused. Moving the end to
  // 7 gives three points and two segments, the least seen to pass here.
  data.RangeStart = 5, data.RangeEnd = 6;
  EXPECT_EQ(data.Process(spring, false, extended), tBumpProcess::TooFewPoints);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0],
            platform::Lines({"Need more Bump Rubber values to process", "MinData START  5", "MaxData FINISH 6"}));
  data.RangeEnd = 7;
  EXPECT_EQ(data.Process(spring, false, extended), tBumpProcess::Processed);
  EXPECT_TRUE(extended);
  EXPECT_TRUE(spring.UseBumpRubbers);
  EXPECT_EQ(messages->Messages().back(), "Extended Compound option is set TRUE");
  EXPECT_EQ(spring.LastBumpPortion, 1);
  // A near-duplicate displacement gives one segment fewer; an end past the points is the last.
  data.RangeStart = 6, data.RangeEnd = 500;
  data.Process(spring, false, extended);
  // The flag was still true from the call before. Process clears it when the option was already
  // on, so it tells about the latest call.
  EXPECT_FALSE(extended);
  EXPECT_EQ(spring.LastBumpPortion, 1);  // 6-7, 7-8 (7.00005 skipped)
  EXPECT_DOUBLE_EQ(spring.BumpPortions[1].TargetDisplace, 8.0);
}

TEST_F(BumpRubberData, TheExtendedSpringFollowsItsSegments) {
  LoadPoints({{0, 0}, {1, 10}, {2, 30}, {3, 60}});
  // Starting at index 1 leaves 0 to 1 without a segment, and the spring's simple rate fills that
  // gap.
  data.RangeStart = 1;
  tSpringForces spring = NamedSpring("Bump");  // simple rate 1000
  bool extended = false;
  ASSERT_EQ(data.Process(spring, false, extended), tBumpProcess::Processed);
  int portion = -1;
  double rate = 0;
  // The force at 2.5 is 1 * 1000 up to the first segment, 1 * 20 across it and 0.5 * 30 in the
  // second.
  EXPECT_NEAR(spring.GetSpringForce(false, 2.5, portion, rate), 1000 + 20 + 15, 1e-9);
  EXPECT_EQ(rate, 30.0);
}

TEST_F(BumpRubberData, AFullTableIsSaidOnceWithWhatWasLeftOut) {
  std::vector<std::pair<double, double>> points;
  // This fills the point table exactly, so nothing is lost in loading and the limit reached is
  // that of the segments. The spacing of 0.01 is wide enough that no point is skipped as a
  // near-duplicate.
  for (int i = 0; i < kBumpPointCount; ++i) points.emplace_back(i * 0.01, i * 2.0);
  LoadPoints(points);
  messages->log.clear();
  tSpringForces spring = NamedSpring("Long");
  spring.UseBumpRubbers = true;
  bool extended = false;
  data.Process(spring, false, extended);
  EXPECT_EQ(spring.LastBumpPortion, kBumpPortionCount - 1);
  ASSERT_EQ(messages->Messages().size(), 1u);
  // The 10001 points make 10000 segments, of which the spring takes 5001 and leaves out 4999. The
  // first ones are kept and one message covers the rest.
  EXPECT_NE(messages->Messages()[0].find("4999 segments were left out"), std::string::npos);
}

}  // namespace
