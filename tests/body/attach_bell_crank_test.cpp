// A bell crank turned about its pivot axis until its rod end lies the rod's length from
// the rod's far end: by the orientation solve and by the point solve.

#include "body/attach_bell_crank.h"

#include <gtest/gtest.h>

#include <limits>

#include "attach_fixtures.h"
#include "core/program_options.h"
#include "core/solver_analysis.h"
#include "geometry/display_options.h"
#include "platform/scripted_messages.h"

using namespace attach_testing;

namespace {

enum class Method { Orientation, Point };

// A crank (axis points 0 and 1, rod end 2, one more point) and the positions of a
// motion: the crank turned by `turn` degrees about its axis, the axis tilted by a fifth
// of that and shifted a little on the chassis, the rod's far end where the turned rod
// end reaches it along a skew direction. As in a solved motion, each attachment starts
// from the placement that the previous position left.
class BellCrank : public ::testing::Test {
 protected:
  void MakeCrank(const std::vector<t3Dpoint>& home) {
    design = home;
    MakePart(crank, "PivotR",
             {{home[0].X, home[0].Y, home[0].Z, 29},
              {home[1].X, home[1].Y, home[1].Z, 30},
              {home[2].X, home[2].Y, home[2].Z, 31},
              {home[3].X, home[3].Y, home[3].Z, 39}});
  }
  void Position(double turn, double rod = 5.0) {
    expected.clear();
    for (const t3Dpoint& p : design) {
      const t3Dpoint turned = TurnAbout(p, design[0], design[1] - design[0], turn);
      expected.push_back(TurnAbout(turned, design[0], P(0.2, 0.9, -0.4), 0.2 * turn) + turn * P(0.01, -0.008, 0.006));
    }
    MakePart(chassis, "ChassisR",
             {{expected[0].X, expected[0].Y, expected[0].Z, 29}, {expected[1].X, expected[1].Y, expected[1].Z, 30}});
    // The rod leaves the rod end mostly along the way the crank turns it, as a push rod does.
    const t3Dpoint a = (1.0 / Distance(expected[1], expected[0])) * (expected[1] - expected[0]);
    const t3Dpoint arm = expected[2] - expected[0], radial = arm - Dot(arm, a) * a;
    const t3Dpoint tangent{a.Y * radial.Z - a.Z * radial.Y, a.Z * radial.X - a.X * radial.Z,
                           a.X * radial.Y - a.Y * radial.X, 0};
    const t3Dpoint u = (1.0 / Length(tangent)) * tangent + 0.3 * a + (0.2 / Length(radial)) * radial;
    target = expected[2] + (rod / Length(u)) * u;
    MakePart(upright, "UprightR", {{target.X, target.Y, target.Z, 17}});
    lengths = {Distance(design[2], design[0]), Distance(design[2], design[1]), rod};
  }
  void Build(const std::vector<t3Dpoint>& home, double turn) {
    MakeCrank(home);
    Position(turn);
  }
  bool Attach(Method method, std::string& problem) {
    DisplayOptions.SystemAttachRotate = method == Method::Orientation;
    return AttachBellCrank({chassis, 0, 1, 29, 30}, {upright, 0, 17}, crank, lengths, "Rocker", problem);
  }

  std::vector<t3Dpoint> design, expected;
  t3Dpoint target;
  tCrankLengths lengths;
  t3Dpart crank, chassis, upright;
};

const std::vector<t3Dpoint> kCrankAlongY{P(0, 0, 0), P(0, 2, 0), P(3, 1, 0), P(-1, 1, 2)};

TEST_F(BellCrank, BothMethodsTurnTheCrankByTheKnownAngle) {
  // Axes along Y, X and Z, each with its arm across it.
  const std::vector<std::vector<t3Dpoint>> cranks = {
      kCrankAlongY,
      {P(1, 1, 1), P(4, 1, 1), P(2, 1, 4), P(3, 2, 0)},
      {P(0, 0, 0), P(0.3, 0.2, 3), P(2, -2, 1), P(1, 1, 1)},
  };
  const double path[] = {0, 5, 10, 15, 20, 25, 15, 5, -5, -15, -25};
  for (const auto& home : cranks) {
    for (Method method : {Method::Orientation, Method::Point}) {
      MakeCrank(home);
      for (double turn : path) {
        Position(turn);
        ProgramOptions.SolverListing = true;
        platform::ScopedScriptedMessages messages;
        std::string problem = "O_RivUze  Bell Crank  Right side";
        EXPECT_FALSE(Attach(method, problem));
        EXPECT_EQ(problem, "");
        EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
        EXPECT_TRUE(ProgramOptions.SolverListing);  // the user's option is not the solver's to change
        for (int n = 0; n < 4; ++n)
          EXPECT_TRUE(Near(PointOf(crank, n), expected[n], 1e-8))
              << home[1].X << " " << int(method) << " turn " << turn << " point " << n;
        EXPECT_NEAR(Distance(PointOf(crank, 2), target), lengths.Lng3, 1e-9);
        EXPECT_TRUE(KeepsItsShape(crank, design, 1e-9));
      }
    }
  }
}

// With the switch on, AttachBellCrank is the orientation solve: the same placement,
// messages and result, also when the rod cannot reach.
TEST_F(BellCrank, TheNewMethodSwitchMakesAttachBellCrankTheOrientationSolve) {
  for (double rod : {5.0, 30.0}) {
    std::vector<std::string> texts[2];
    std::vector<t3Dpoint> placed[2];
    std::string problems[2];
    bool results[2];
    for (int k = 0; k < 2; ++k) {
      Build(kCrankAlongY, 20.0);
      MakePart(upright, "UprightR", {{target.X, target.Y, target.Z + rod - 5.0, 17}});
      platform::ScopedScriptedMessages messages;
      problems[k] = "Rocker";
      DisplayOptions.SystemAttachRotate = true;
      results[k] =
          k == 0 ? AttachBellCrank({chassis, 0, 1, 29, 30}, {upright, 0, 17}, crank, lengths, "R", problems[k])
                 : AttachBellCrankrevised({chassis, 0, 1, 29, 30}, {upright, 0, 17}, crank, lengths, "R", problems[k]);
      texts[k] = messages->Texts();
      placed[k] = CurrentPoints(crank);
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(problems[0], problems[1]);
    EXPECT_EQ(texts[0], texts[1]);
    for (int n = 0; n < 4; ++n) EXPECT_TRUE(Near(placed[0][n], placed[1][n], 0.0));
  }
}

// Both methods fail their seventh run and return the solver's text; the orientation
// solve first says that the rod cannot reach and still keeps the crank on its axis.
TEST_F(BellCrank, ARodThatCannotReachEndsAsAProblemWithTheSolversText) {
  const struct {
    Method method;
    const char* solver;
    const char* says;
  } cases[] = {
      {Method::Orientation, "Bell Crank Rotation #2 Rocker",
       "There is a problem solving for the Swaybar (Anti-Roll bar) or Bell Crank."},
      {Method::Point, "Bell Crank Rotation #1 Rocker",
       "O_3body  AttachBellCrank had to repeat Solver loop 7 times.\nTotalCount is "},
  };
  for (const auto& c : cases) {
    Build(kCrankAlongY, 10.0);
    MakePart(upright, "UprightR", {{target.X + 40, target.Y, target.Z, 17}});
    platform::ScopedScriptedMessages messages;
    std::string problem = "Rocker";
    EXPECT_TRUE(Attach(c.method, problem));
    EXPECT_EQ(problem.rfind(c.solver, 0), 0u) << problem;
    const auto texts = messages->Messages();
    EXPECT_EQ(CountStarting(texts, c.says), 1);
    if (c.method == Method::Orientation) {
      EXPECT_EQ(body_testing::FirstLine(texts.front()), "Bell Crank can not work:PivotR");
      EXPECT_LE(texts.back().size(), 255u);
      EXPECT_TRUE(Near(PointOf(crank, 0), expected[0], 1e-9));
      EXPECT_TRUE(KeepsItsShape(crank, design, 1e-9));
    }
  }
}

// The reach check measures the rod across the target's offset along the axis from the
// plane of the rod end's circle: a target 80 along the axis is reached by a rod longer
// than that (here it is placed exactly) and not by one shorter.
TEST_F(BellCrank, TheReachCheckCountsTheTargetsOffsetAlongTheAxis) {
  const t3Dpoint T = P(10, 100, 40);
  const struct {
    double rod;
    bool alarm;
  } cases[] = {{Distance(P(50, 20, 0), T), false}, {95.0, false}, {79.0, true}};
  for (const auto& c : cases) {
    MakeCrank({P(0, 0, 0), P(0, 40, 0), P(50, 20, 0), P(10, 20, 5)});
    MakePart(chassis, "ChassisR", {{0, 0, 0, 29}, {0, 40, 0, 30}});
    MakePart(upright, "UprightR", {{T.X, T.Y, T.Z, 17}});
    lengths = {Distance(design[2], design[0]), Distance(design[2], design[1]), c.rod};
    platform::ScopedScriptedMessages messages;
    std::string problem = "Rocker";
    const bool failed = Attach(Method::Orientation, problem);
    EXPECT_EQ(CountStarting(messages->Messages(), "Bell Crank can not work:PivotR"), c.alarm ? 1 : 0) << c.rod;
    if (c.alarm) continue;
    EXPECT_FALSE(failed) << c.rod;
    EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
    EXPECT_NEAR(Distance(PointOf(crank, 2), T), c.rod, 1e-9);
    EXPECT_TRUE(KeepsItsShape(crank, design, 1e-9));
  }
}

TEST_F(BellCrank, ARunCutShortIsRepeatedWithFinerStepsAndReported) {
  Build(kCrankAlongY, 20.0);
  ProgramOptions.MaxIterations = 1;
  platform::ScopedScriptedMessages messages;
  std::string problem = "Rocker";
  EXPECT_FALSE(Attach(Method::Point, problem));
  EXPECT_EQ(CountStarting(messages->Messages(), "O_3body  AttachBellCrank had to repeat Solver loop "), 1);
  // The point solve keeps the solver's question when a run is cut short.
  EXPECT_TRUE(Contains(messages->Questions(), "Do you accept the final result?"));
  EXPECT_TRUE(Near(PointOf(crank, 2), expected[2], 1e-6));
}

TEST_F(BellCrank, TargetsThatAreNotNumbersEndAsReportedProblems) {
  for (Method method : {Method::Orientation, Method::Point}) {
    Build(kCrankAlongY, 10.0);
    upright.MovePart({std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0, 0});
    platform::ScopedScriptedMessages messages;
    std::string problem = "Rocker";
    EXPECT_TRUE(Attach(method, problem));
    EXPECT_FALSE(problem.empty());
  }
}

TEST_F(BellCrank, TheSolverAnalysisOpensWhenAsked) {
  Build(kCrankAlongY, 10.0);
  std::vector<std::string> shown;
  InstallSolverAnalysisHook([&shown](const tSolverAnalysisData& data) { shown.push_back(data.Name); });
  DisplayOptions.ShowBellCrankSolver = true;
  std::string problem;
  EXPECT_FALSE(Attach(Method::Orientation, problem));
  EXPECT_EQ(shown, std::vector<std::string>{"Bell Crank Rotation #2 Rocker"});
}

TEST(ProjectPointOnLine, GivesTheDistanceAndTheFootOfThePerpendicular) {
  t3Dpoint foot;
  EXPECT_DOUBLE_EQ(ProjectPointOnLine(P(0, 0, 0), P(10, 0, 0), P(3, 4, 0), foot), 4.0);
  EXPECT_TRUE(Near(foot, P(3, 0, 0), 1e-12));
  EXPECT_DOUBLE_EQ(ProjectPointOnLine(P(1, 1, 1), P(1, 1, 5), P(4, 5, 9), foot), 5.0);
  EXPECT_TRUE(Near(foot, P(1, 1, 9), 1e-12));
  // Two line points that nearly coincide give their midpoint.
  EXPECT_DOUBLE_EQ(ProjectPointOnLine(P(0, 0, 0), P(0.01, 0, 0), P(3, 4, 0), foot),
                   Distance(P(0.005, 0, 0), P(3, 4, 0)));
  EXPECT_TRUE(Near(foot, P(0.005, 0, 0), 1e-12));
}

}  // namespace
