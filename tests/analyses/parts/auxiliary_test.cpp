// The two-point analysis checked against the kinematic solver's own records on the test
// cars, on hand-placed points, and its drawings on a recording canvas.

#include <gmock/gmock.h>

#include "analyses/parts/auxiliary_analysis.h"
#include "core/data_array.h"
#include "core/formatting.h"
#include "platform/recording_canvas.h"
#include "suspension/solved_values.h"
#include "tests/analyses/parts/parts_fixture.h"

using namespace parts_testing;
using namespace auxiliary;

namespace {

// Point numbers index the table directly, so the n given here is the number an analysis later
// reports in One and Two.
void Put(tPointTable& t, int n, const t3Dpoint& p) { report_testing::SetPoint(t[static_cast<std::size_t>(n)], p.X, p.Y, p.Z); }

// X is left out because a roll turns points in the Y-Z plane and leaves X as it was.
double YZDistance(const t3Dpoint& p, const t3Dpoint& r) { return std::hypot(p.Y - r.Y, p.Z - r.Z); }

// A spring U-V on each side, solved one lower at its link end; the left twins mirrored.
TSuspensionGeometryRecord SpringRecord() {
  // Solved (a model stands beside the current points), both corners closed.
  TSuspensionGeometryRecord g = report_testing::ModelRecord("Aux.gem");
  // The track of 60 is also the number behind the scale expected in the ExplainScale test, 150 /
  // (60 * 30).
  g.Track_Loaded = 60.0;
  g.Tire_Diameter_Loaded = g.Tire_Diameter_Unload = 24.0;
  g.Rim_Width_Loaded = g.Rim_Width_Unload = 8.0;
  g.Want_Spring = true, g.Attach_Spring = 3;
  // The static table holds the left twins, 127 and 128, with the same positive Y as the right
  // points. The analysis turns the sign itself: 128 is stored at Y 24 and reported at -24.
  Put(g.Points, 27, Pt(1, 20, 30)), Put(g.Points, 28, Pt(1, 24, 10));
  Put(g.Points, 127, Pt(1, 20, 30)), Put(g.Points, 128, Pt(1, 24, 10));
  // The current table differs: left points stand at their true negative Y. V rises from Z 10 to 11
  // while U stays, so the length goes from hypot(4, 20) = 20.396 to hypot(4, 19) = 19.416.
  Put(g.CurrentPoints, 27, Pt(1, 20, 30)), Put(g.CurrentPoints, 28, Pt(1, 24, 11));
  Put(g.CurrentPoints, 127, Pt(1, -20, 30)), Put(g.CurrentPoints, 128, Pt(1, -24, 11));
  // The two contact points differ by 50 in X, so the tires do not share one place in the side
  // view.
  g.RightContactPoint = {0, 30, 0}, g.LeftContactPoint = {50, -30, 0};
  return g;
}

}  // namespace

// The spring's and the shock's change of length is the displacement the solver recorded
// for that side; the spring's derivative its motion ratio in the results.
TEST(AuxiliaryAnalysis, MembersAgreeWithTheSolversRecords) {
  for (const char* file : {"double_aarm_front.gem", "pushrod_front.gem"}) {
    tSolvedTestCar car(file);
    SolveAt(car, 1.0, 1.0);
    // The vector needs its full length before GetVector fills it; the results are then read by
    // fixed slot, 19 for the right motion ratio and 20 for the left.
    std::vector<double> results(static_cast<std::size_t>(car.g().tResults->GetVectorLength()));
    ASSERT_TRUE(car.g().tResults->GetVector(car.g().tResults->GetNumberPoints(), results));
    for (const bool right : {true, false})
      for (const int member : {Spring, Shock}) {
        SCOPED_TRACE(std::string(file) + (right ? " right " : " left ") + std::to_string(member));
        const tAuxiliaryResult r = PerformAnalysis(car.g(), {member, right, false});
        ASSERT_TRUE(r.Available);
        // -99 is the mark for a value that is not available. It has to be ruled out first, or two
        // marks would agree with each other in the next check.
        EXPECT_NE(r.Displacement, -99.0);
        EXPECT_NEAR(r.ChangeLength, r.Displacement, 1e-6);
        // A left point's number is its right twin's plus 100. The shock's derivative is not
        // compared with the results here.
        if (member == Spring) {
          EXPECT_EQ(r.One, right ? 27 : 127);
          EXPECT_EQ(r.Two, right ? 28 : 128);
          EXPECT_NEAR(r.Derivative, results[right ? 19 : 20], 1e-6);
        }
        // Both states of a left point in its true place.
        if (!right) {
          EXPECT_TRUE(r.StaticOne.Y < 0 && r.SolvedOne.Y < 0);
        }
      }
    EXPECT_TRUE(car.script->Messages().empty());
  }
}

TEST(AuxiliaryAnalysis, AnyPointsUserOriginAndLabels) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord g = SpringRecord();
  // AuxiliaryPoints is shared state that PerformAnalysis reads for AnyPoints, and it outlives the
  // test, hence the Reset at the end. With no points chosen the lengths are 0, not the -99 mark.
  AuxiliaryPoints = {0, 0};
  tAuxiliaryResult r = PerformAnalysis(g, {AnyPoints, true, false});
  EXPECT_EQ(r.StaticLength, 0.0);
  EXPECT_EQ(r.DynamicLength, 0.0);
  EXPECT_EQ(r.ChangeLength, 0.0);
  EXPECT_EQ(r.AttachLabel, "Attached to: not relevant");
  EXPECT_EQ(r.DerivativeLabel, "Displacement is NOT AVAILABLE  Derivative is NOT AVAILABLE");

  // The user's origin moves all four points and no length.
  AuxiliaryPoints = {27, 128};
  const tAuxiliaryResult program = PerformAnalysis(g, {AnyPoints, true, false});
  // Point 0 of each table is the user's origin, so the static and solved origins can differ.
  // Static X goes from 1 to 1 + 5 = 6 and solved Z of point 128 from 11 to 11 + 3 = 14. Both ends
  // of a state move by the same amount, which is why its length stays.
  Put(g.Points, 0, Pt(5, 6, 7)), Put(g.CurrentPoints, 0, Pt(-1, 2, 3));
  r = PerformAnalysis(g, {AnyPoints, true, true});
  EXPECT_EQ(r.StaticOne.X, program.StaticOne.X + 5);
  EXPECT_EQ(r.StaticTwo.Y, program.StaticTwo.Y + 6);
  EXPECT_EQ(r.SolvedTwo.Z, program.SolvedTwo.Z + 3);
  EXPECT_DOUBLE_EQ(r.StaticLength, program.StaticLength);
  EXPECT_DOUBLE_EQ(r.DynamicLength, program.DynamicLength);
  EXPECT_EQ(program.StaticTwo.Y, -24.0) << "the static left point at its true place";
  // Points 27 and 128 lie on opposite sides and call for both tires; 27 and 28 below are both
  // right points and call for the right one alone.
  EXPECT_TRUE(program.RightTire && program.LeftTire);
  AuxiliaryPoints = {27, 28};
  r = PerformAnalysis(g, {AnyPoints, true, false});
  EXPECT_TRUE(r.RightTire);
  EXPECT_FALSE(r.LeftTire);

  const auto labels = ResultLabels(PerformAnalysis(g, {Spring, true, false}));
  // A missing label is recorded as a failure under its name, and the empty string returned lets
  // the remaining checks run.
  const auto label = [&](const std::string& name) {
    for (const auto& [n, text] : labels)
      if (n == name) return text;
    ADD_FAILURE() << name;
    return std::string();
  };
  EXPECT_EQ(label("StaticLengthLabel"), RealToText10(std::hypot(4.0, 20.0)));
  // In Z the ends are 20 apart static and 19 apart solved, and 19 - 20 = -1.
  EXPECT_EQ(label("ChangeDifZLabel"), RealToText10(-1.0)) << "solved less static, as the length";
  EXPECT_EQ(label("StaticPointOneLabel"), PointLabel(27));
  EXPECT_EQ(label("AttachLabel"), "Attached to: 3 is Lower A-arm");
  EXPECT_TRUE(messages->Messages().empty());
  AuxiliaryPoints.Reset();
}

TEST(AuxiliaryAnalysis, AUserOriginWithNoSolvedPlaceLeavesTheSolvedSideNA) {
  // Steered to -5 the test car's right tie rod cannot reach: the right corner, which
  // carries the user's origin, stays open while the left one closes.
  tSolvedTestCar car;
  car.Compute(0.0, 0.0, 0.0, -5.0);
  const tSolvedPosition solved(car.g());
  // These two conditions are what the test rests on: if the right corner closed, point 0 would
  // have a solved place and nothing would be left to mark.
  ASSERT_FALSE(solved.Closed(true));
  ASSERT_TRUE(solved.Closed(false));
  // Both points belong to the closed left corner, so without the user's origin the analysis is
  // fully solved.
  AuxiliaryPoints = {127, 128};
  const tAuxiliaryResult plain = PerformAnalysis(car.g(), {AnyPoints, false, false});
  EXPECT_TRUE(plain.Solved);
  EXPECT_NE(plain.DynamicLength, -99.0);
  ASSERT_FALSE(solved.Point(0));
  // One missing origin takes away the whole solved state, including lengths that need no origin.
  // The static length stays because the static origin comes from the other table.
  const tAuxiliaryResult shifted = PerformAnalysis(car.g(), {AnyPoints, false, true});
  EXPECT_FALSE(shifted.Solved);
  EXPECT_EQ(shifted.DynamicLength, -99.0);
  EXPECT_EQ(shifted.ChangeLength, -99.0);
  EXPECT_DOUBLE_EQ(shifted.StaticLength, plain.StaticLength);
  AuxiliaryPoints.Reset();
}

TEST(AuxiliaryAnalysis, SaysWhatTheMemberLacksAtEveryRun) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord g = SpringRecord();
  g.Attach_Spring = 7;
  // Two identical runs must leave two messages, so the warning may not be held back after its
  // first showing.
  for (int run = 1; run <= 2; ++run) PerformAnalysis(g, {Spring, false, false});
  ASSERT_EQ(messages->Messages().size(), 2u);
  EXPECT_TRUE(messages->Messages()[1].starts_with("Warning: The Lower-Link attachment is a special case:\nuse Analysis: "
                                                  "Spring Attached to Lower Link for proper analysis\nAux.gem\n"));
  // An unused spring brings one message and loses its displacement and derivative, yet its two
  // points are still measured.
  g.Attach_Spring = 3, g.Want_Spring = false;
  const tAuxiliaryResult r = PerformAnalysis(g, {Spring, true, false});
  EXPECT_EQ(messages->Messages().back(), "This Spring/Shock/Data Pot is not currently used.");
  EXPECT_EQ(messages->Messages().size(), 3u);
  EXPECT_EQ(r.DerivativeLabel, "Displacement is NOT AVAILABLE  Derivative is NOT AVAILABLE");
  EXPECT_NEAR(r.StaticLength, std::hypot(4.0, 20.0), 1e-12) << "the points are still shown";
  // An attachment number without a name leaves the label empty after the colon, and the number
  // appears in the message instead. The analysis has to run before the last message is read.
  g.Want_Spring = true, g.Attach_Spring = 12;
  EXPECT_EQ(PerformAnalysis(g, {Spring, true, false}).AttachLabel, "Attached to: ");
  EXPECT_EQ(messages->Messages().back(), "GeoAuxiliaryUnit  unknown nAttach is 12");
}

TEST(AuxiliaryAnalysis, FrameTransformTurnsAboutTheRotationPoint) {
  const t3Dpoint R = Pt(0, 2, 10);
  // The last point lies straight below R, at the same Y and 14 lower, so a roll moves it mostly
  // sideways.
  for (const t3Dpoint& p : {Pt(1, 20, 30), Pt(-3, -24, 5), Pt(0, 2, -4)}) {
    const t3Dpoint same = FrameTransform(p, 0, 0, R);
    EXPECT_NEAR(same.Y, p.Y, 1e-12);
    EXPECT_NEAR(same.Z, p.Z, 1e-12);
    for (const double roll : {1.0, -2.5, 30.0}) {
      const t3Dpoint turned = FrameTransform(p, 0, roll, R);
      EXPECT_EQ(turned.X, p.X);
      EXPECT_NEAR(YZDistance(turned, R), YZDistance(p, R), 1e-12);
      // Turning back by the opposite roll restores the point because the second argument is 0 and
      // R is the same in both calls.
      const t3Dpoint back = FrameTransform(turned, 0, -roll, R);
      EXPECT_NEAR(back.Y, p.Y, 1e-12);
      EXPECT_NEAR(back.Z, p.Z, 1e-12);
    }
  }
  // The second argument is a plain lift in Z when there is no roll: 12 + 1 = 13.
  EXPECT_NEAR(FrameTransform(Pt(0, 2, 12), 1.0, 0, R).Z, 13.0, 1e-12);
}

TEST(DrawAuxiliaryView, DrawsTheChosenViewWithoutSayingAnything) {
  platform::ScopedScriptedMessages messages;
  const TSuspensionGeometryRecord g = SpringRecord();
  AuxiliaryPoints = {28, 128};
  tAuxiliaryResult r = PerformAnalysis(g, {AnyPoints, true, false});
  ASSERT_TRUE(r.RightTire && r.LeftTire);
  for (const bool right : {true, false}) {
    // The drawing takes its side from the result, so one analysis serves both passes once this
    // field is changed.
    r.RightSide = right;
    platform::RecordingCanvas c(600, 400);
    DrawAuxiliaryView(g, r, {Side, false, false, 1.0, 0.0}, c);  // both tires well inside
    // A tire circle is 72 thin black strokes; drawing both tires would give 144.
    EXPECT_EQ(LinesOf(c, "0,0,0/1"), 72) << "one tire circle, of the chosen side";
    EXPECT_THAT(c.Texts(), testing::IsSupersetOf({"Blue is static", "Red is dynamic", "Aux.gem"}));
    // The single wide red stroke is the solved member between the two points.
    EXPECT_EQ(LinesOf(c, "255,0,0/3"), 1);
  }
  // Two points in one place: nothing to fit, drawn at one pixel per unit, said by the
  // analysis once and never by the drawing.
  AuxiliaryPoints = {27, 27};
  r = PerformAnalysis(g, {AnyPoints, true, false});
  EXPECT_EQ(EstimateScale(r, Rear, 600, 400), 1.0);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages()[0].find("Both SpanWidth and Spanheight are very small"), std::string::npos);
  for (const int view : {Rear, Side, Plan, ThreeViews}) {
    platform::RecordingCanvas c(600, 400);
    // All four views run with both flags on and a scale of 100, and the message count below must
    // still be the one left by the analysis.
    DrawAuxiliaryView(g, r, {view, true, true, 100.0, 0.0}, c);
  }
  EXPECT_EQ(messages->Messages().size(), 1u);
  AuxiliaryPoints.Reset();
}

TEST(ExplainScale, GivesTheScaleOfTheTrackOrTheMark) {
  TSuspensionGeometryRecord g = SpringRecord();
  const tAuxiliaryResult r = PerformAnalysis(g, {Spring, true, false});
  auto texts = ExplainScale(g, r, 150.0, 600, 400, Rear);
  EXPECT_NE(texts[0].find("Scale is " + RealToText10(150.0 / (60.0 * 30.0)) + " based on Track_Loaded"), std::string::npos)
      << texts[0];
  EXPECT_TRUE(texts[1].starts_with("Scale Analysis: different scale factors"));
  // The result r was made with the old track, so what changes here is the track ExplainScale reads
  // for itself. A zero track must give the -99 mark rather than a division whose inf or nan
  // reaches the texts.
  g.Track_Loaded = 0;
  texts = ExplainScale(g, r, 150.0, 600, 400, Rear);
  EXPECT_NE(texts[0].find("Scale is " + RealToText10(-99.0)), std::string::npos);
  for (const std::string& t : texts) {
    EXPECT_EQ(t.find("inf"), std::string::npos);
    EXPECT_EQ(t.find("nan"), std::string::npos);
  }
}
