// The monoshock rocker on its two push rods, and the third spring's three points.

#include "body/attach_monoshock.h"

#include <gtest/gtest.h>

#include "attach_fixtures.h"
#include "core/program_options.h"
#include "platform/scripted_messages.h"

using namespace attach_testing;

namespace {

// A rocker about a lateral axis (points 0 and 1) with its right and left rod ends
// (2 and 3), and one further point. The left end lies `leftAround` degrees further round
// the axis than the right (0: side by side along the axis). The chassis axis moves a
// little, the rocker turns by `turn` degrees and slides by `slide` times the axis.
class Monoshock : public ::testing::Test {
 protected:
  void Build(double turn, double slide, double rod = 6.0, double leftAround = 0.0) {
    const t3Dpoint leftEnd = TurnAbout(P(2, -3, 2), P(0, -1, 0), P(0, 2, 0), leftAround);
    design = {P(0, -1, 0), P(0, 1, 0), P(2, 3, 2), leftEnd, P(1, 0, 3)};
    MakePart(rocker, "Monoshock",
             {{0, -1, 0, 29}, {0, 1, 0, 30}, {2, 3, 2, 31}, {leftEnd.X, leftEnd.Y, leftEnd.Z, 131}, {1, 0, 3, 39}});
    expected.clear();
    for (const t3Dpoint& p : design) {
      const t3Dpoint turned = TurnAbout(p, design[0], design[1] - design[0], turn);
      expected.push_back(TurnAbout(turned, design[0], P(0.9, 0.2, -0.4), 6.0) + P(0.3, 0.2, -0.2));
    }
    MakePart(chassis, "ChassisR",
             {{expected[0].X, expected[0].Y, expected[0].Z, 29}, {expected[1].X, expected[1].Y, expected[1].Z, 30}});
    const t3Dpoint along = slide * (expected[0] - expected[1]);
    for (t3Dpoint& p : expected) p = p + along;
    const t3Dpoint right = expected[2] + (6.0 / Length(P(0.2, 0.3, -1))) * P(0.2, 0.3, -1);
    const t3Dpoint left = expected[3] + (6.0 / Length(P(-0.1, -0.3, -1))) * P(-0.1, -0.3, -1);
    MakePart(uprightR, "UprightR", {{right.X, right.Y, right.Z, 17}});
    MakePart(uprightL, "UprightL", {{left.X, left.Y, left.Z, 117}});
    lengths = {Distance(design[2], design[0]), Distance(design[2], design[1]), rod, rod};
  }
  bool Attach(std::string& problem) {
    return AttachMonoshock({chassis, 0, 1, 29, 30}, {uprightR, 0, 17}, {uprightL, 0, 117}, rocker, lengths, problem);
  }

  std::vector<t3Dpoint> design, expected;
  tMonoshockLengths lengths;
  t3Dpart rocker, chassis, uprightR, uprightL;
};

// Rod ends side by side along the axis, and rod ends at different angles round it,
// where the left end turns with the rocker rather than keeping its offset from the right.
TEST_F(Monoshock, TheRockerTurnsAndSlidesOntoBothRods) {
  for (double leftAround : {0.0, 20.0, -35.0})
    for (double turn : {0.0, 1.0, 12.0, -20.0})
      for (double slide : {0.0, 0.1, -0.15}) {
        Build(turn, slide, 6.0, leftAround);
        ProgramOptions.SolverListing = true;
        platform::ScopedScriptedMessages messages;
        std::string problem = "Monoshock";
        EXPECT_FALSE(Attach(problem));
        EXPECT_EQ(problem, "");
        EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
        EXPECT_TRUE(ProgramOptions.SolverListing);  // the user's option is not the solver's to change
        for (int n = 0; n < 5; ++n)
          EXPECT_TRUE(Near(PointOf(rocker, n), expected[n], 1e-8))
              << leftAround << " " << turn << " " << slide << " point " << n;
        EXPECT_NEAR(Distance(PointOf(rocker, 2), PointOf(uprightR, 0)), 6.0, 1e-9);
        EXPECT_NEAR(Distance(PointOf(rocker, 3), PointOf(uprightL, 0)), 6.0, 1e-9);
        EXPECT_TRUE(KeepsItsShape(rocker, design, 1e-9));
      }
}

// A rocker whose rod end does not lie where its lengths say cannot be turned onto the
// solved point: the rods miss, and the result says so even though the solver converged.
TEST_F(Monoshock, ARodThatMissesItsLengthAfterPlacementIsAProblem) {
  Build(10.0, 0.0, 6.0, 20.0);
  lengths.Lng1 += 0.5;
  lengths.Lng2 += 0.5;
  platform::ScopedScriptedMessages messages;
  std::string problem = "Monoshock";
  EXPECT_TRUE(Attach(problem));
  EXPECT_EQ(problem.rfind("Monoshock rods miss by", 0), 0u) << problem;
}

TEST_F(Monoshock, RodsThatCannotReachEndAsAProblemWithTheSolversText) {
  Build(10.0, 0.0);
  MakePart(uprightL, "UprightL", {{40, -30, 0, 117}});
  platform::ScopedScriptedMessages messages;
  std::string problem = "Monoshock";
  EXPECT_TRUE(Attach(problem));
  EXPECT_EQ(problem.rfind("Monoshock Movement", 0), 0u) << problem;
  EXPECT_EQ(CountStarting(messages->Messages(), "O_3body  AttachBellCrank had to repeat Solver loop 7 times."), 2);
}

TEST(ThirdSpring, CopiesOriginTargetAndBaseInThatOrder) {
  t3Dpart chassis, bar, spring;
  MakePart(chassis, "ChassisR", {{1, 2, 3, 34}, {4, 5, 6, 40}});
  MakePart(bar, "Tbar", {{7, 8, 9, 39}});
  MakePart(spring, "3rd-T", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  chassis.MovePart({0, 0, 1, 0, 0, 0});
  platform::ScopedScriptedMessages messages;
  AttachThirdSpring({chassis, 1, 40}, {chassis, 0, 34}, {bar, 0, 39}, spring);
  EXPECT_TRUE(messages->Messages().empty());
  EXPECT_TRUE(Near(PointOf(spring, 0), P(4, 5, 7), 0.0));
  EXPECT_TRUE(Near(PointOf(spring, 1), P(7, 8, 9), 0.0));
  EXPECT_TRUE(Near(PointOf(spring, 2), P(1, 2, 4), 0.0));

  AttachThirdSpring({chassis, 1, 140}, {chassis, 0, 134}, {bar, 0, 139}, spring);
  EXPECT_EQ(body_testing::FirstLines(messages->Messages()),
            (std::vector<std::string>{"O_3body  VerifyPointID error  ChassisR  AttachThirdSpring Origin",
                                      "O_3body  VerifyPointID error  ChassisR  AttachThirdSpring Base",
                                      "O_3body  VerifyPointID error  Tbar  AttachThirdSpring Target"}));
  EXPECT_TRUE(Near(PointOf(spring, 1), P(7, 8, 9), 0.0));
}

}  // namespace
