// The equilibrium of one member: link forces known in closed form, load cases solved
// together, the coefficients of a line, the plane normal, and every layout or input that
// has no solution reported and answered with zero forces, never with numbers that are
// not one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/formatting.h"
#include "core/general_text.h"
#include "force_fixtures.h"
#include "platform/scripted_messages.h"
#include "suspension/static_equilibrium.h"

using namespace force_testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

constexpr t3Dpoint kOrigin{0, 0, 0, 0};

// A ball joint at the origin, a link along X at (0, 1, 0), and one along X and one along
// Y at (0, 0, 1). For the load (Lx, Ly, Lz, Lxy, Lyz, Lxz) the equations reduce to
// F4 = -Lxy, F6 = -Lyz, F5 = Lxz, F3 = -Lz, F2 = Lyz - Ly, F1 = Lxy - Lxz - Lx.
void DefineCrossMember(t3Dforces& f, int problems = 1) {
  f.Init(problems, "Cross member");
  f.DefineCenter(kOrigin);
  f.DefineAxisLinks(1, kOrigin, "O");
  f.DefineLink(4, {0, 1, 0, 0}, {1, 1, 0, 0}, "Y arm");
  f.DefineLink(5, {0, 0, 1, 0}, {1, 0, 1, 0}, "Z arm X");
  f.DefineLink(6, {0, 0, 1, 0}, {0, 1, 1, 0}, "Z arm Y");
}

tForceTerms CrossMemberForces(const tForceTerms& L) {
  return {L[3] - L[5] - L[0], L[4] - L[1], -L[2], -L[3], L[5], -L[4]};
}

void ExpectForces(const t3Dforces& f, int m, const tForceTerms& expected) {
  for (int n = 1; n <= kForceLinks; ++n)
    EXPECT_NEAR(f.GetLinkForce(m, n), expected[static_cast<std::size_t>(n - 1)], 1e-12) << "link " << n;
}

}  // namespace

TEST(StaticEquilibrium, LinkForcesOfAKnownMemberMatchTheClosedForm) {
  const tForceTerms loads[] = {
      {1, 0, 0, 0, 0, 0},  // a unit X force takes only the ball joint's X link, against its sense
      {0, 0, 0, 0, 0, 0},  // no load: a solution of no forces
      {0, 0, 1000, 0, 0, 0},
      {0, -250, 0, 0, 40, 0},
      {12.5, -7, 3, 2.25, -8, 1.5},
  };
  for (const tForceTerms& load : loads) {
    platform::ScopedScriptedMessages script;
    t3Dforces f;
    DefineCrossMember(f);
    f.DefineInputForces(1, load);
    f.VerifyDefinitions();
    double determinant = 0.0;
    ASSERT_TRUE(f.GetSolved(determinant));
    EXPECT_NE(determinant, 0.0);
    ExpectForces(f, 1, CrossMemberForces(load));
    ExpectBalance(f, 1, load);
    EXPECT_THAT(script->Messages(), IsEmpty());
    f.Done();
  }
}

TEST(StaticEquilibrium, AForceVectorLoadsTheMemberOnItsLine) {
  // 10 upwards at (0, 2, 1): Z force 10 and YZ torque u x r = -20.
  t3Dforces f;
  DefineCrossMember(f);
  f.DefineForceVector({0, 2, 1, 0}, {0, 2, 0, 0}, 10.0);
  f.VerifyDefinitions();
  ExpectForces(f, 1, CrossMemberForces({0, 0, 10, 0, -20, 0}));
  ExpectBalance(f, 1, LoadOfForceVector(f));
  // The same line given by a plane: the normal at P of the level plane through P, Q, R.
  t3Dforces g;
  DefineCrossMember(g);
  g.DefinePerpendicularForce({0, 2, 1, 0}, {5, 2, 1, 0}, {0, 7, 1, 0}, -10.0);
  g.VerifyDefinitions();
  for (int n = 1; n <= kForceLinks; ++n) EXPECT_NEAR(g.GetLinkForce(1, n), f.GetLinkForce(1, n), 1e-12);
}

TEST(StaticEquilibrium, LoadCasesSolvedTogetherGiveTheirOwnForces) {
  const tForceTerms loads[3] = {{1, 2, 3, 4, 5, 6}, {0, 0, -1000, 0, 0, 0}, {-3, 0.5, 0, 0, 7, -2}};
  t3Dforces f;
  DefineCrossMember(f, 3);
  for (int m = 1; m <= 3; ++m) f.DefineInputForces(m, loads[m - 1]);
  f.VerifyDefinitions();
  for (int m = 1; m <= 3; ++m) {
    ExpectForces(f, m, CrossMemberForces(loads[m - 1]));
    ExpectBalance(f, m, loads[m - 1]);
  }
}

TEST(StaticEquilibrium, CoefficientsOfALineAndTheirSaeMirror) {
  const t3Dpoint attach{0, 0, 1, 0}, direct{0, 1, 1, 0};
  EXPECT_THAT(LineCoefficients(attach, direct, kOrigin, false), ElementsAre(0, -1, 0, 0, -1, 0));
  EXPECT_THAT(LineCoefficients(attach, direct, kOrigin, true), ElementsAre(0, -1, 0, 0, 1, 0));
  DisplayOptions.ShowForces_SAEunits = true;
  t3Dforces f;
  f.Init(1, "SAE");
  f.DefineCenter(kOrigin);
  f.DefineLink(3, attach, direct, "Z arm Y");
  EXPECT_EQ(f.ForceMatrix(5, 3), 1.0);
  EXPECT_EQ(f.ForceMatrix(2, 3), -1.0);
}

namespace {

// A skewed member: six links in general directions about a centre off the origin.
void DefineSkewedLinks(t3Dforces& f) {
  f.DefineCenter({1, 2, 3, 0});
  f.DefineLink(1, {0, 0, 0, 0}, {3, 1, 0.5, 0}, "1");
  f.DefineLink(2, {0, 0, 0, 0}, {-1, 4, 0.2, 0}, "2");
  f.DefineLink(3, {0, 0, 0, 0}, {0.3, -0.5, 2, 0}, "3");
  f.DefineLink(4, {2, 5, 1, 0}, {2.5, 1, -3, 0}, "4");
  f.DefineLink(5, {-1, 3, 4, 0}, {6, 3.5, 4.5, 0}, "5");
  f.DefineLink(6, {4, -2, 6, 0}, {4.2, 1, 8, 0}, "6");
}

}  // namespace

TEST(StaticEquilibrium, SaeUnitsLeaveTheLinkForcesAsTheyAre) {
  // The skewed member under a load off every axis.
  const auto solve = [](bool sae) {
    DisplayOptions.ShowForces_SAEunits = sae;
    t3Dforces f;
    f.Init(1, "Skewed");
    DefineSkewedLinks(f);
    f.DefineForceVector({1, 1, 1, 0}, {0.2, 0.7, -3, 0}, 750.0);
    f.VerifyDefinitions();
    ExpectBalance(f, 1, LoadOfForceVector(f));
    tForceTerms forces;
    for (int n = 1; n <= kForceLinks; ++n) forces[static_cast<std::size_t>(n - 1)] = f.GetLinkForce(1, n);
    return forces;
  };
  const tForceTerms plain = solve(false), sae = solve(true);
  for (std::size_t n = 0; n < plain.size(); ++n) EXPECT_NEAR(sae[n], plain[n], 1e-9 * std::fabs(plain[n]) + 1e-9);
}

TEST(StaticEquilibrium, ForcesAloneAreTheForcesOfTheSolveWithTheInverse) {
  const auto solve = [](tForceSolve kind, t3Dforces& f) {
    f.Init(3, "Skewed");
    DefineSkewedLinks(f);
    f.DefineInputForces(1, {1, 2, 3, 4, 5, 6});
    f.DefineInputForces(2, {0, 0, -1000, 0, 0, 0});
    f.DefineInputForces(3, {-3, 0.5, 0, 0, 7, -2});
    f.VerifyDefinitions(kind);
  };
  t3Dforces inverted, alone;
  solve(tForceSolve::WithInverse, inverted);
  solve(tForceSolve::LinkForcesOnly, alone);
  double detInverted = 0.0, detAlone = 0.0;
  ASSERT_TRUE(inverted.GetSolved(detInverted));
  ASSERT_TRUE(alone.GetSolved(detAlone));
  EXPECT_EQ(detAlone, detInverted);
  for (int m = 1; m <= 3; ++m) {
    for (int n = 1; n <= kForceLinks; ++n) EXPECT_EQ(alone.GetLinkForce(m, n), inverted.GetLinkForce(m, n));
    EXPECT_EQ(alone.SumLinkTorqueYZ(m, 1, 6), inverted.SumLinkTorqueYZ(m, 1, 6));
  }
}

TEST(StaticEquilibrium, PerpendicularPointIsOneUnitUpTheNormal) {
  // The plane z = 0.5 x + 0.25 y + 1.
  const t3Dpoint P{1, 2, 2, 0}, Q{3, 0, 2.5, 0}, R{0, 4, 2, 0};
  const double L = std::sqrt(0.25 + 0.0625 + 1.0);
  for (const t3Dpoint& p : {t3Dforces::PerpendicularPoint(P, Q, R), t3Dforces::PerpendicularPoint(P, R, Q)}) {
    EXPECT_NEAR(p.X, 1 - 0.5 / L, 1e-12);
    EXPECT_NEAR(p.Y, 2 - 0.25 / L, 1e-12);
    EXPECT_NEAR(p.Z, 2 + 1 / L, 1e-12);
  }
  // A vertical plane still has a normal: the horizontal one towards +Y (else +X).
  const t3Dpoint side = t3Dforces::PerpendicularPoint(kOrigin, {1, 0, 0, 0}, {0, 0, 1, 0});
  EXPECT_NEAR(side.X, 0, 1e-15);
  EXPECT_NEAR(side.Y, 1, 1e-15);
  EXPECT_NEAR(side.Z, 0, 1e-15);
  const t3Dpoint front = t3Dforces::PerpendicularPoint(kOrigin, {0, 0, 1, 0}, {0, 1, 0, 0});
  EXPECT_NEAR(front.X, 1, 1e-15);
}

TEST(StaticEquilibrium, ThreePointsOnALineDefineNoPlane) {
  platform::ScopedScriptedMessages script;
  const t3Dpoint P{1, 2, 3, 0};
  const t3Dpoint p = t3Dforces::PerpendicularPoint(P, {2, 3, 4, 0}, {4, 5, 6, 0});
  EXPECT_EQ(p.X, P.X);
  EXPECT_EQ(p.Z, P.Z);
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_THAT(script->Messages()[0], HasSubstr("three points on one line do NOT define a plane"));
}

TEST(StaticEquilibrium, BadIndicesAreReportedAndChangeNothing) {
  platform::ScopedScriptedMessages script;
  t3Dforces f;
  f.Init(0, "Test");
  EXPECT_EQ(f.NumberProbs, 1);
  f.Init(4, "Test");
  EXPECT_EQ(f.NumberProbs, 3);
  f.Init(1, "Test");
  f.DefineCenter(kOrigin);
  const tMatrix9x9 before = f.ForceMatrix;
  f.DefineLink(7, {0, 0, 1, 0}, kOrigin, "Seven");
  f.DefineLink(0, {0, 0, 1, 0}, kOrigin, "Zero");
  EXPECT_EQ(f.ForceMatrix.Element, before.Element);
  f.DefineInputForces(2, {1, 0, 0, 0, 0, 0});
  EXPECT_FALSE(f.InputDefined);
  EXPECT_EQ(f.GetLinkForce(1, 0), 0.0);
  EXPECT_EQ(f.GetLinkForce(1, 7), 0.0);
  EXPECT_EQ(f.SumLinkTorque(1, 4, 3), 0.0);
  EXPECT_EQ(f.SumLinkTorqueYZ(1, 4, 3), 0.0);
  EXPECT_THAT(script->Messages(),
              ElementsAre("O_Forces  t3Dforces.Init  ERROR\nNumberProbs is 0 should be 1, 2 or 3.",
                          "O_Forces  t3Dforces.Init  ERROR\nNumberProbs is 4 should be 1, 2 or 3.",
                          "The Force calculation for Test has an invalid array value of 7\nO_Forces  DefineLink",
                          "The Force calculation for Test has an invalid array value of 0\nO_Forces  DefineLink",
                          "O_Forces  DefineInputForces( 2 error\nMust be between 1 and 1"));
}

TEST(StaticEquilibrium, MissingDefinitionsAreEachReportedAndNothingIsSolved) {
  platform::ScopedScriptedMessages script;
  t3Dforces f;
  f.Init(1, "Test");
  f.DefineAxisLinks(1, kOrigin, "O");
  f.DefineLink(5, {0, 0, 1, 0}, {1, 0, 1, 0}, "5");
  f.DefineLink(6, {0, 0, 1, 0}, {0, 1, 1, 0}, "6");
  f.DefineInputForces(1, {1, 0, 0, 0, 0, 0});
  f.VerifyDefinitions();
  double determinant = -1.0;
  EXPECT_FALSE(f.GetSolved(determinant));
  for (int n = 1; n <= kForceLinks; ++n) EXPECT_EQ(f.GetLinkForce(1, n), 0.0);
  EXPECT_THAT(script->Messages(), ElementsAre("O_Forces Test needs to define the Center point.",
                                              "O_Forces Test needs to define the Equation 4."));
}

// A problem object is reused from pass to pass: Init and Done forget every definition,
// load and result of the problem before.
TEST(StaticEquilibrium, InitAndDoneForgetTheProblemBefore) {
  for (const bool done : {false, true}) {
    platform::ScopedScriptedMessages script;
    t3Dforces f;
    DefineCrossMember(f, 3);
    for (int m = 1; m <= 3; ++m) f.DefineInputForces(m, {1, 2, 3, 4, 5, 6});
    f.VerifyDefinitions();
    ASSERT_TRUE(f.Solved);
    if (done) {
      f.Done();
      EXPECT_TRUE(f.Name.empty());
      EXPECT_EQ(f.NumberProbs, 1);
    }
    f.Init(1, "Test");
    EXPECT_EQ(f.Name, "Test");
    const t3Dforces fresh;
    EXPECT_EQ(f.ForceMatrix.Element, fresh.ForceMatrix.Element);
    EXPECT_EQ(f.RightSides.Element, fresh.RightSides.Element);
    EXPECT_EQ(f.WorkMatrix.Element, fresh.WorkMatrix.Element);
    for (int n = 1; n <= kForceLinks; ++n) EXPECT_TRUE(f.LinkNames[n].empty()) << n;
    f.DefineAxisLinks(1, kOrigin, "O");
    f.DefineLink(5, {0, 0, 1, 0}, {1, 0, 1, 0}, "5");
    f.DefineLink(6, {0, 0, 1, 0}, {0, 1, 1, 0}, "6");
    f.VerifyDefinitions();
    double determinant = -1.0;
    EXPECT_FALSE(f.GetSolved(determinant));
    EXPECT_EQ(determinant, 0.0);
    EXPECT_EQ(f.GetLinkForce(2, 1), 0.0);  // the load cases of the problem before are gone
    EXPECT_THAT(script->Messages(), ElementsAre("O_Forces Test needs to define the Center point.",
                                                "O_Forces Test needs to define the Equation 4."));
    // Defined again in full, the load not given is no load at all.
    f.DefineCenter(kOrigin);
    f.DefineLink(4, {0, 1, 0, 0}, {1, 1, 0, 0}, "Y arm");
    f.VerifyDefinitions();
    ASSERT_TRUE(f.GetSolved(determinant));
    ExpectForces(f, 1, {0, 0, 0, 0, 0, 0});
  }
}

// Whatever was written before, even a lone link or load or a refused solve, Init leaves
// the tables as a fresh problem has them.
TEST(StaticEquilibrium, InitClearsEveryTableWrittenBefore) {
  const struct {
    const char* name;
    void (*write)(t3Dforces&);
  } cases[] = {
      {"a link", [](t3Dforces& f) { f.DefineLink(2, {1, 2, 3, 0}, {4, 6, 3, 0}, "Link"); }},
      {"a load", [](t3Dforces& f) { f.DefineInputForces(1, {1, 2, 3, 4, 5, 6}); }},
      {"a force vector", [](t3Dforces& f) { f.DefineForceVector({1, 2, 3, 0}, {1, 2, 2, 0}, 5.0); }},
      {"a refused solve", [](t3Dforces& f) { f.VerifyDefinitions(); }},
      {"a solve", [](t3Dforces& f) {
         DefineCrossMember(f, 2);
         f.DefineInputForces(2, {1, 2, 3, 4, 5, 6});
         f.VerifyDefinitions();
       }},
  };
  const t3Dforces fresh;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ScopedScriptedMessages quiet;
    t3Dforces f;
    f.Init(2, "Before");
    f.DefineCenter({1, 1, 1, 0});
    c.write(f);
    f.Init(2, "After");
    EXPECT_EQ(f.ForceMatrix.Element, fresh.ForceMatrix.Element);
    EXPECT_EQ(f.RightSides.Element, fresh.RightSides.Element);
    EXPECT_EQ(f.WorkMatrix.Element, fresh.WorkMatrix.Element);
    for (int n = 1; n <= kForceLinks; ++n)
      for (int m = 1; m <= kForceProblems; ++m) {
        EXPECT_TRUE(SameBits(f.Links[n][m].Attach, kOrigin)) << n << " " << m;
        EXPECT_TRUE(SameBits(f.Links[n][m].Direct, kOrigin)) << n << " " << m;
        EXPECT_EQ(f.Links[n][m].Amount, 0.0) << n << " " << m;
      }
    // Defined again, a link's torque is taken about the origin, not the centre before.
    f.DefineLink(2, {0, 0, 1, 0}, {0, 1, 1, 0}, "Again");
    EXPECT_EQ(f.ForceMatrix(5, 2), -1.0);
  }
}

// Layouts with no unique solution: each is reported, leaves Solved false, the determinant
// 0 and every link force 0.
TEST(StaticEquilibrium, SingularLayoutsAreReportedWithZeroForces) {
  const struct {
    const char* name;
    void (*define)(t3Dforces&);
    const char* message;
  } cases[] = {
      {"six parallel links",
       [](t3Dforces& f) {
         for (int n = 1; n <= kForceLinks; ++n) f.DefineLink(n, {0, 1.0 * n, 0.5 * n, 0}, {1, 1.0 * n, 0.5 * n, 0}, "X");
       },
       "can not be inverted"},
      {"a link of two identical points",
       [](t3Dforces& f) {
         DefineCrossMember(f);
         f.DefineLink(4, {0, 1, 0, 0}, {0.0005, 1, 0, 0}, "Y arm");
       },
       "can not be inverted"},
      {"a nearly repeated link",
       [](t3Dforces& f) {
         DefineCrossMember(f);
         f.DefineLink(6, {0, 0, 1e-6, 0}, {0, 1, 1e-6, 0}, "Z arm Y");
       },
       "very small pivot="},
  };
  // Asking for the forces alone changes neither the messages nor the zero forces.
  for (const tForceSolve solve : {tForceSolve::WithInverse, tForceSolve::LinkForcesOnly})
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      platform::ScopedScriptedMessages script;
      t3Dforces f;
      f.Init(1, "Test");
      f.DefineCenter(kOrigin);
      c.define(f);
      f.DefineInputForces(1, {5, 6, 7, 8, 9, 10});
      f.VerifyDefinitions(solve);
      double determinant = -1.0;
      EXPECT_FALSE(f.GetSolved(determinant));
      EXPECT_EQ(determinant, 0.0);
      for (int n = 1; n <= kForceLinks; ++n) EXPECT_EQ(f.GetLinkForce(1, n), 0.0);
      bool reported = false;
      for (const std::string& text : script->Messages()) reported |= text.find(c.message) != std::string::npos;
      EXPECT_TRUE(reported) << ::testing::PrintToString(script->Messages());
    }
}

TEST(StaticEquilibrium, ALinkOfTwoIdenticalPointsIsReportedWithAZeroColumn) {
  platform::ScopedScriptedMessages script;
  t3Dforces f;
  f.Init(1, "Test");
  f.DefineCenter(kOrigin);
  f.DefineLink(2, {1, 2, 3, 0}, {1.0005, 2, 3, 0}, "Short");
  for (int e = 1; e <= kForceLinks; ++e) EXPECT_EQ(f.ForceMatrix(e, 2), 0.0);
  EXPECT_TRUE(f.LinkDefined[2]);
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_EQ(script->Messages()[0],
            "ERROR in DefineLink with length " + RealToText15(0.0005) +
                "\nTwo identical points do NOT define a line\nAttach " + VectorToText15(t3Dpoint{1, 2, 3, 0}) +
                "\nDirect " + VectorToText15(t3Dpoint{1.0005, 2, 3, 0}) + "\nO_Forces  t3Dforces.DefineLink");
}

// Values that are not numbers, or forces beyond the reals, are no solution.
TEST(StaticEquilibrium, NotANumberAndOverflowAreReportedWithZeroForces) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    t3Dpoint armEnd;
    tForceTerms load;
    const char* message;
  } cases[] = {
      {"a link point", {0, nan, 0, 0}, {1, 0, 0, 0, 0, 0}, "holds a value that is not a number"},
      {"a load", {0, 1, 0, 0}, {1, nan, 0, 0, 0, 0}, "holds a value that is not a number"},
      {"an infinite load", {0, 1, 0, 0}, {1, 0, 0, 0, 0, -inf}, "holds a value that is not a number"},
      {"forces beyond the reals", {0, 1, 0, 0}, {-1e308, 0, 0, 1e308, 0, 0}, "the link forces overflow"},
  };
  // Asking for the forces alone changes neither the messages nor the zero forces.
  for (const tForceSolve solve : {tForceSolve::WithInverse, tForceSolve::LinkForcesOnly})
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      platform::ScopedScriptedMessages script;
      t3Dforces f;
      DefineCrossMember(f);
      f.DefineLink(4, c.armEnd, {1, c.armEnd.Y, 0, 0}, "Y arm");
      f.DefineInputForces(1, c.load);
      f.VerifyDefinitions(solve);
      double determinant = -1.0;
      EXPECT_FALSE(f.GetSolved(determinant));
      for (int n = 1; n <= kForceLinks; ++n) EXPECT_EQ(f.GetLinkForce(1, n), 0.0);
      EXPECT_EQ(f.SumLinkTorqueYZ(1, 1, 6), 0.0);
      ASSERT_FALSE(script->Messages().empty());
      EXPECT_THAT(script->Messages().back(), HasSubstr(c.message));
      EXPECT_THAT(script->Messages().back(), HasSubstr("O_Forces Cross member"));
    }
}

TEST(StaticEquilibrium, AxisLinkNamesAreCutToTenCharacters) {
  t3Dforces f;
  f.Init(1, "A name longer than fifteen");
  EXPECT_EQ(f.Name, "A name longer t");
  f.DefineAxisLinks(1, kOrigin, "Ball joint");
  EXPECT_EQ(f.LinkNames[1], "Ball joint");
  f.DefineAxisLinks(1, kOrigin, "Joint");
  EXPECT_THAT(f.LinkNames.items, ElementsAre("Joint-X", "Joint-Y", "Joint-Z", "", "", ""));
}

TEST(StaticEquilibrium, TorqueSumsOfLinksAboutThePresentCentre) {
  t3Dforces f;
  DefineCrossMember(f);
  const tForceTerms load{0, 0, 10, 0, -20, 6};
  f.DefineInputForces(1, load);
  f.VerifyDefinitions();
  // Over all six links the sums are the load's torques.
  EXPECT_NEAR(f.SumLinkTorqueYZ(1, 1, 6), -20, 1e-12);
  EXPECT_NEAR(f.SumLinkTorque(1, 1, 6), 6, 1e-12);
  // Link 6 alone (force 20 along -Y at (0, 0, 1)); with SAE units turned on after the
  // solve its YZ torque is taken mirrored.
  EXPECT_EQ(f.SumLinkTorqueYZ(1, 6, 6), -20.0);
  DisplayOptions.ShowForces_SAEunits = true;
  EXPECT_EQ(f.SumLinkTorqueYZ(1, 6, 6), 20.0);
  DisplayOptions.ShowForces_SAEunits = false;
  // Link 5 alone (force 6 along -X at (0, 0, 1)) about a centre moved to (0, 0, 3).
  f.DefineCenter({0, 0, 3, 0});
  EXPECT_NEAR(f.SumLinkTorque(1, 5, 5), 6 * -2.0, 1e-12);
}

TEST(StaticEquilibrium, ListingsShowTheEquationsAndTheirCheck) {
  t3Dforces f;
  DefineCrossMember(f);
  const tForceTerms load{1, 2, 3, 4, 5, 6};
  f.DefineInputForces(1, load);
  std::vector<std::string> list;
  f.ListEquations(list);
  f.VerifyDefinitions();
  f.VerifyResult(list);
  f.ShowSumResults(1, 6, "Member", true, list);
  f.ShowDeterminant(list);
  ASSERT_GE(list.size(), 9u);
  EXPECT_EQ(list[0], "");
  EXPECT_EQ(list[1], "t3Dforces: Cross member");
  EXPECT_EQ(list[2], "Variable      O-X        O-Y        O-Z        Y arm      Z arm X    Z arm Y   ");
  EXPECT_EQ(list[3], "X force        -1.000      0.000      0.000     -1.000     -1.000      0.000 =      1.000");
  EXPECT_EQ(list[7], "YZ torque       0.000      0.000      0.000      0.000      0.000     -1.000 =      5.000");
  // The check of each equation gives back its load.
  const std::size_t verify = IndexOf(list, "t3Dforces: Verify Result: Cross member");
  ASSERT_LT(verify + 8, list.size());
  for (std::size_t e = 0; e < 6; ++e)
    EXPECT_THAT(list[verify + 3 + e], ::testing::EndsWith(" = Check " + RealToText10(load[e])));
  // The totals of the sum table are the load too.
  const std::size_t totals = IndexOf(list, "Totals                    1.000      2.000      3.000      4.000      5.000      6.000");
  EXPECT_LT(totals, list.size());
  EXPECT_EQ(list.back(), "Show Determinant: " + RealToText15(f.Determinant) + " " + GeneralText(f.Determinant));
}
