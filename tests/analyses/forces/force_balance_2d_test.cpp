// The plane balance of three links and one input: a hand-worked case, random layouts that
// must give back their input force and torque, the singular layouts, and the drawing's
// rule that a force below 1 in size draws no arrow.

#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "analyses/forces/force_balance_2d.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

namespace {

using ::testing::HasSubstr;

// The resultant of the solved link forces: X force, Y force and torque about the centre.
std::array<double, 3> Resultant(const t2Dforces& f) {
  // The braces set all three sums to zero before the loop adds to them.
  std::array<double, 3> sum{};
  for (int n = 1; n <= 3; ++n) {
    double ux, uy, arm;
    // Links are numbered from 1 but stored from 0, hence n - 1; the second index 0 picks the first
    // problem. The call gives the unit direction of the link's line and its arm about the centre.
    t2Dforces::LineCoefficients(f.LinkAttach[n - 1][0], f.LinkDirect[n - 1][0], f.Center, ux, uy, arm);
    const double force = f.GetLinkForce(n);
    sum[0] += force * ux, sum[1] += force * uy, sum[2] += force * arm;
  }
  return sum;
}

// The load of 100 acts at X = 5, midway between the vertical links at 0 and 10. Moments about the
// origin give 100 x 5 = F3 x 10, so F3 is 50 and F2 the other 50. Nothing pushes along X, so link
// 1 carries nothing.
TEST(PlaneBalance, AWorkedCaseSharesTheLoadBetweenTheTwoVerticalLinks) {
  platform::ScopedScriptedMessages script;
  t2Dforces f;
  f.Init(1, "Hand");
  f.DefineCenter({0, 0});
  f.DefineLink(1, {0, 0}, {-1, 0}, "Along X");
  f.DefineLink(2, {0, 0}, {0, -1}, "Left");
  f.DefineLink(3, {10, 0}, {10, -1}, "Right");
  f.DefineInputForce({5, 0}, {5, -1}, 100);
  f.ComputeForces();
  EXPECT_TRUE(f.Solved);
  EXPECT_NEAR(f.GetLinkForce(1), 0, 1e-12);
  EXPECT_NEAR(f.GetLinkForce(2), 50, 1e-12);
  EXPECT_NEAR(f.GetLinkForce(3), 50, 1e-12);
  // GetForce takes the problem number first and the link second; with a single problem it must
  // agree with GetLinkForce.
  EXPECT_EQ(f.GetForce(1, 3), f.GetLinkForce(3));
  EXPECT_TRUE(script->log.empty());
  f.Done();
}

TEST(PlaneBalance, RandomLayoutsGiveBackTheirInputForceAndTorque) {
  platform::ScopedScriptedMessages script;
  // The fixed seed makes a run repeatable with one compiler and library. Another may draw other
  // layouts, since the standard fixes neither the distribution's method nor the order in which
  // arguments are evaluated.
  std::mt19937 random(136);
  std::uniform_real_distribution<double> at(-20, 20);
  int solved = 0;
  for (int trial = 0; trial < 200; ++trial) {
    t2Dforces f;
    f.Init(1, "Random");
    f.DefineCenter({at(random), at(random)});
    for (int n = 1; n <= 3; ++n) f.DefineLink(n, {at(random), at(random)}, {at(random), at(random)}, "L");
    const t2Dpoint a{at(random), at(random)}, d{at(random), at(random)};
    f.DefineInputForce(a, d, 250.0);
    double ux, uy, arm;
    t2Dforces::LineCoefficients(a, d, f.Center, ux, uy, arm);
    f.ComputeForces();
    // Solving divides by the determinant, so a small one magnifies rounding beyond the 1e-9
    // allowed below.
    if (!f.Solved || std::fabs(f.Determinant) < 0.05) continue;  // near-singular draws say nothing
    ++solved;
    const auto sum = Resultant(f);
    // The link forces add up to the input itself, not to its opposite: that is the sign convention
    // this test holds.
    EXPECT_NEAR(sum[0], 250 * ux, 1e-9) << trial;
    EXPECT_NEAR(sum[1], 250 * uy, 1e-9) << trial;
    EXPECT_NEAR(sum[2], 250 * arm, 1e-9) << trial;
    f.Done();
  }
  // Guards against a test that passes because nearly all the draws were skipped.
  EXPECT_GT(solved, 150);
}

TEST(PlaneBalance, ParallelOrConcurrentLinksAreSingular) {
  struct tCase {
    const char* name;
    std::array<std::pair<t2Dpoint, t2Dpoint>, 3> links;
  };
  // Three parallel links cannot resist a force across them, and three links through one point
  // cannot resist a torque about it. The third case has a link 0.0005 long, which counts as having
  // no direction.
  const tCase cases[] = {
      {"parallel", {{{{0, 0}, {0, -1}}, {{3, 0}, {3, -1}}, {{7, 2}, {7, -5}}}}},
      {"through one point", {{{{1, 1}, {0, 0}}, {{1, 1}, {5, 1}}, {{1, 1}, {1, 4}}}}},
      {"a link of no length", {{{{0, 0}, {0.0005, 0}}, {{0, 0}, {0, 1}}, {{5, 0}, {5, 1}}}}},
  };
  for (const tCase& c : cases) {
    platform::ScopedScriptedMessages script;
    t2Dforces f;
    f.Init(1, "Singular");
    f.DefineCenter({0, 0});
    for (int n = 1; n <= 3; ++n) f.DefineLink(n, c.links[n - 1].first, c.links[n - 1].second, "L");
    f.DefineInputForce({2, 0}, {2, -1}, 100);
    f.ComputeForces();
    EXPECT_FALSE(f.Solved) << c.name;
    // The failure must be reported as well as flagged.
    EXPECT_FALSE(script->log.empty()) << c.name;
    f.Done();
  }
}

TEST(PlaneBalance, MisuseIsReportedAndRefused) {
  platform::ScopedScriptedMessages script;
  t2Dforces f;
  f.Init(0, "Empty");
  EXPECT_EQ(f.MomentRatio(), -99.9);  // no input amount
  // The one message comes from Init; MomentRatio returned its mark without adding another.
  ASSERT_EQ(script->log.size(), 1u);
  EXPECT_THAT(script->log[0].text, HasSubstr("NumberProbs is 0 should be 1, 2 or 3."));
  // With no problems defined, the allowed range of 1 to 0 is empty, so even problem 1 is refused.
  // This call and the next add one message each.
  f.DefineInputForces(1, 1, 2, 3);
  f.DefineInputForce({0, 0}, {1, 0}, 5);
  ASSERT_EQ(script->log.size(), 3u);
  EXPECT_THAT(script->log[1].text, HasSubstr("Must be between 1 and 0"));
  EXPECT_FALSE(f.InputDefined);
  f.DefineLink(4, {0, 0}, {1, 0}, "Bad");
  EXPECT_THAT(script->log.back().text, HasSubstr("has an invalid array value of 4"));
  f.ComputeForces();  // no centre and no links
  EXPECT_FALSE(f.Solved);
  EXPECT_THAT(script->log.back().text, HasSubstr("needs to define the Equation 3."));
  f.DefineInputForce({0, 0}, {1, 0}, 0);
  // Starts at 1 so that the 0 expected below proves ShowMoment wrote to it.
  double ratio = 1;
  std::vector<std::string> list;
  f.ShowMoment("No input", ratio, list);
  EXPECT_EQ(ratio, 0.0);
  f.Done();
}

TEST(PlaneBalance, ADrawingShowsArrowsOnlyForForcesOfOneOrMore) {
  platform::ScopedScriptedMessages script;
  t2Dforces f;
  f.Init(1, "Draw");
  t2DdrawData data;
  data.P = {{{0, 10}, {5, 0}, {2, 8}, {2, 20}, {4, 9}, {-5, 9}, {3, 2}, {-5, 1}, {5, 0}, {5, 5}}};
  // Each call draws on its own canvas, so counts do not add up between calls. It counts the
  // recorded lines containing "/5/", each match adding 1.
  const auto arrows = [&](double input, double f1) {
    data.Amount = input, data.F1 = f1, data.F2 = data.F3 = 0;
    platform::RecordingCanvas canvas(400, 300);
    f.Draw(data, 1, true, 0, 0, 400, 300, canvas);
    int wide = 0;
    for (const std::string& call : canvas.CallsOf("LineTo")) wide += call.find("/5/") != std::string::npos;
    return wide;
  };
  // The limit applies to the size, whatever the sign: 0.5 and -0.9 are both under 1, while -50
  // below adds a second arrow of four lines.
  EXPECT_EQ(arrows(0.5, -0.9), 0);
  EXPECT_EQ(arrows(100, 0), 4);       // a shaft, two head lines and the bar
  EXPECT_EQ(arrows(100, -50), 8);
  EXPECT_GT(f.Scale, 0);
  // The bounds always hold the origin.
  EXPECT_LE(f.MinX, 0);
  EXPECT_LE(f.MinY, 0);
  f.Done();
}

}  // namespace
