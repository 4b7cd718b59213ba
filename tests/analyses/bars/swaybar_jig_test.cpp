// Each half of the U-bar sample's bar on its jig: at rest nothing twists, in pure roll
// the two halves agree with each other, with the chord and with the solver's own bar
// twist, and the drop link's lever is the moment of a unit force about the bar's axis.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/bars/swaybar_jig.h"
#include "core/formatting.h"
#include "core/program_options.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace bars;
using report_testing::tSolvedTestCar;

namespace {

std::string Samples() { return ZARIRIZ_SAMPLES_SOURCE; }

struct tVec {
  double x, y, z;
};
tVec Sub(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
double Dot(const tVec& a, const tVec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tVec Unit(const tVec& a) {
  const double d = std::sqrt(Dot(a, a));
  return {a.x / d, a.y / d, a.z / d};
}
tVec Cross(const tVec& a, const tVec& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// |((B - X) x u) . a|: the lever of a unit force along the link about the bar's axis.
double Lever(const tJigBarPoints& self, const tJigBarPoints& other) {
  return std::fabs(Dot(Cross(Sub(self.Blade, self.Bar), Unit(Sub(self.Blade, self.Attach))),
                       Unit(Sub(other.Bar, self.Bar))));
}

}  // namespace

TEST(SwaybarJig, AtRestNothingTwistsAndTheTwoHalvesMatch) {
  tSolvedTestCar car("DemoUbar.GEM", Samples());
  car.Compute(0.0, 0.0, 0.0);
  auto g = car.g();
  for (std::size_t n = 0; n < g.Points.size(); ++n) {
    g.CurrentPoints[n] = g.Points[n];
    if (n > 100) g.CurrentPoints[n].Y = -g.Points[n].Y;
  }
  platform::ScopedScriptedMessages said;
  tSwaybarJig jig;
  ComputeSwaybarJig(g, false, jig);
  EXPECT_TRUE(said->Messages().empty()) << said->Messages().front();
  EXPECT_EQ(BarType(jig), "U-bar");
  for (const tSwaybarJigSide* s : {&jig.Right, &jig.Left}) {
    EXPECT_NEAR(s->JigTwist, 0.0, 1e-9);
    EXPECT_NEAR(s->Chord, 0.0, 1e-9);
    EXPECT_NEAR(s->Twist, 0.0, 1e-6);
    EXPECT_NE(s->Verify, "N/A");
  }
  EXPECT_TRUE(jig.Match);
  EXPECT_NEAR(jig.TotalError, std::fabs(jig.RecordTotalTwist), 1e-6);
}

TEST(SwaybarJig, InRollTheHalvesTheChordAndTheSolverAgree) {
  // The solver measures the twist in the bar's jig frame too (its side-view measure
  // projects the blades' turns and differs in the third decimal).
  ProgramOptions.NewTwist = true;
  tSolvedTestCar car("DemoUbar.GEM", Samples());
  car.Compute(0.0, 0.0, 2.0);
  platform::ScopedScriptedMessages said;
  tSwaybarJig jig;
  ComputeSwaybarJig(car.g(), false, jig);
  const tSwaybarJigSide& r = jig.Right;
  const tSwaybarJigSide& l = jig.Left;
  EXPECT_GT(std::fabs(r.Twist), 0.1) << "the bar twisted";
  EXPECT_NEAR(r.Twist, l.Twist, 0.001);
  EXPECT_TRUE(jig.Match);
  // The chord of one blade against the other half's rigid shadow is the turn that half's
  // jig sees of it.
  EXPECT_NEAR(std::fabs(r.Twist), std::fabs(l.JigTwist), 1e-6);
  EXPECT_NEAR(std::fabs(l.Twist), std::fabs(r.JigTwist), 1e-6);
  // The solver's own total twist of the same position.
  EXPECT_NEAR(std::fabs(r.Twist), std::fabs(jig.RecordTotalTwist), 1e-6);
  // The levers in the jig frame are those of the body.
  EXPECT_NEAR(std::fabs(r.StaticFactor), Lever(r.Static, l.Static), 1e-9);
  EXPECT_NEAR(std::fabs(l.StaticFactor), Lever(l.Static, r.Static), 1e-9);
  EXPECT_NEAR(std::fabs(r.DynamicFactor), Lever(r.Dynamic, l.Dynamic), 1e-9);
  EXPECT_NEAR(std::fabs(l.DynamicFactor), Lever(l.Dynamic, r.Dynamic), 1e-9);
  EXPECT_EQ(r.StaticFactor > 0, r.DynamicFactor > 0);
  EXPECT_EQ(l.StaticFactor > 0, l.DynamicFactor > 0);

  std::vector<std::string> listing;
  const auto boxes = VerifySwaybarJig(jig, listing);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_TRUE(boxes[0].starts_with("Swaybar Jig verification\nLeft  ")) << boxes[0];
  EXPECT_TRUE(boxes[2].starts_with("ComputeForces: Left Static\nResult1")) << boxes[2];
  EXPECT_FALSE(listing.empty());
  const auto cross = CrossProductTexts(jig);
  ASSERT_EQ(cross.size(), 6u);
  EXPECT_TRUE(cross[1].starts_with("Cross Product analysis: LEFT side\nLeft Blade Static ")) << cross[1];
  EXPECT_TRUE(said->Messages().empty()) << said->Messages().front();

  tDrawingUnit unit;
  unit.Init(false);
  for (const int side : {0, 1, 2}) {
    platform::RecordingCanvas canvas(800, 600);
    DrawSwaybarBodyView(jig, false, side, 100, unit, canvas);
    const auto texts = canvas.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), side == 0 ? RightLeftText(jig) : std::string()),
              side == 0 ? 1 : 0);
  }
  platform::RecordingCanvas jigView(400, 300);
  DrawSwaybarJigView(jig, 100, jigView);
  EXPECT_FALSE(jigView.CallsOf("LineTo").empty());
}

TEST(SwaybarJig, ATwistThatCannotBeHadIsNoValue) {
  EXPECT_EQ(ChordTwist(1.0, 0.0, 1), -99.0) << "a blade on the bar's axis";
  EXPECT_EQ(ChordTwist(2.5, 1.0, 1), -99.0) << "a chord longer than the arc's";
  EXPECT_NEAR(ChordTwist(2.0 * std::sin(0.1), 1.0, -1), -0.2 * 180.0 / std::numbers::pi, 1e-12);
  tSwaybarJig jig;
  jig.Right.DynamicFactor = 2.0;
  EXPECT_EQ(RightLeftText(jig), "Right/Left = " + ResultText15(-99.0) + ResultText15(-99.0));
  jig.Left.DynamicFactor = 4.0;
  EXPECT_EQ(RightLeftText(jig), "Right/Left = " + RealToText15(0.5) + RealToText15(2.0));
}
