// A bell crank placed through its jig agrees with the same crank attached by its rod
// length, keeps to the side of its reference, and reports what it cannot place.

#include "jigs/attach_bell_crank_jig.h"

#include <gtest/gtest.h>

#include <limits>

#include "body/attach_bell_crank.h"
#include "platform/scripted_messages.h"
#include "tests/body/attach_fixtures.h"

using attach_testing::CountStarting;
using attach_testing::MakePart;
using attach_testing::Near;
using attach_testing::TurnAbout;
using namespace attach_points;

namespace {

// A crank (axis points 0 and 1, rod end 2, one more point) whose pivot axis moved a
// little on the chassis and which turned by `turn` degrees; the drop link's lower end
// lies the rod's length from the turned rod end. The reference is that lower end at
// the design position.
class CrankOnJig : public ::testing::Test {
 protected:
  // Sets up the crank at home, the place it should end up, and the chassis and lower link parts to
  // attach it to. An `axisStretch` other than 1.0 moves the second chassis axis point along the
  // axis, so the crank no longer fits it.
  void Build(const std::vector<t3Dpoint>& home, double turn, double axisStretch = 1.0) {
    design = home;
    // Both parts start identical. `crank` goes through the jig and `twin` through the rod-length
    // routine, so neither run disturbs the other's start.
    for (t3Dpart* part : {&crank, &twin})
      MakePart(*part, "ArbR",
               {{home[0].X, home[0].Y, home[0].Z, 29},
                {home[1].X, home[1].Y, home[1].Z, 30},
                {home[2].X, home[2].Y, home[2].Z, 31},
                {home[3].X, home[3].Y, home[3].Z, 39}});
    // Tests call Build more than once. Without this the first call's points would stay at indexes
    // 0 to 3 and be compared with the wrong crank.
    expected.clear();
    for (const t3Dpoint& p : home) {
      // The turn about the crank's own axis leaves points 0 and 1 in place. The second turn and
      // the shift then move all the points as one rigid body, so the expected crank keeps its
      // design shape.
      const t3Dpoint turned = TurnAbout(p, home[0], home[1] - home[0], turn);
      expected.push_back(TurnAbout(turned, home[0], P(0.2, 0.9, -0.4), 7.0) + P(0.4, -0.3, 0.2));
    }
    const t3Dpoint direct = expected[0] + axisStretch * (expected[1] - expected[0]);
    MakePart(chassis, "ChassisR",
             {{expected[0].X, expected[0].Y, expected[0].Z, 29}, {direct.X, direct.Y, direct.Z, 30}});
    // The direction is scaled to the rod's length, 4. The same vector is added to the home and to
    // the expected rod end, so both the reference and the target lie exactly one rod length from
    // their rod end.
    const t3Dpoint link = (rod / Length(P(0.3, -0.2, -1))) * P(0.3, -0.2, -1);
    reference = home[2] + link;
    target = expected[2] + link;
    MakePart(lower, "LowerR", {{target.X, target.Y, target.Z, 36}});
  }
  // Returns true when the crank could not be placed. Callers must go by this flag, since `problem`
  // can come back empty on a failure too.
  bool AttachOnJig(std::string& problem, t3Dpoint& rodEnd, const t3Dpoint& refer) {
    return AttachBellCrankJig({chassis, 0, 1, 29, 30}, {lower, 0, 36}, crank, rod, refer, "ArbR", rodEnd, problem);
  }
  static t3Dpoint P(double x, double y, double z) { return {x, y, z, 0}; }

  const double rod = 4.0;
  std::vector<t3Dpoint> design, expected;
  t3Dpoint target, reference;
  t3Dpart crank, twin, chassis, lower;
};

TEST_F(CrankOnJig, AgreesWithTheSameCrankAttachedByItsRodLength) {
  // Anti-roll bar arms: axis along Y with the arm along X, and along X with the arm along Y.
  const std::vector<std::vector<t3Dpoint>> cranks = {
      {P(0, 0, 0), P(0, 2, 0), P(3, 1, 0.5), P(1, 1, 2)},
      {P(1, 1, 1), P(4, 1, 1), P(2, 4, 1.5), P(3, 2, 0)},
  };
  for (const auto& home : cranks) {
    for (double turn : {0.0, 10.0, -20.0, 35.0}) {
      Build(home, turn);
      platform::ScopedScriptedMessages messages;
      // The text is filled beforehand to show that a successful attach clears it.
      std::string problem = "O_RivUze  Anti-Roll Bar  Right side";
      t3Dpoint rodEnd;
      EXPECT_FALSE(AttachOnJig(problem, rodEnd, reference));
      EXPECT_EQ(problem, "");
      // The streamed front() is evaluated only when the check fails, and then the list is not
      // empty.
      EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
      EXPECT_TRUE(Near(rodEnd, expected[2], 1e-6)) << turn;
      for (int n = 0; n < 4; ++n) EXPECT_TRUE(Near(PointOf(crank, n), expected[n], 1e-6)) << turn << " " << n;
      // The shape is held to 1e-9 while positions get 1e-6: an inexact solve may leave the crank
      // slightly off its place, but a rigid move must not change its distances.
      EXPECT_TRUE(attach_testing::KeepsItsShape(crank, design, 1e-9));

      std::string twinProblem;
      // The other routine takes no reference point, only the rod end's distances to the two axis
      // points and the rod. For the first crank both distances are the square root of 10.25, about
      // 3.20.
      const tCrankLengths lengths{Distance(home[2], home[0]), Distance(home[2], home[1]), rod};
      EXPECT_FALSE(AttachBellCrankrevised({chassis, 0, 1, 29, 30}, {lower, 0, 36}, twin, lengths, "ArbR", twinProblem));
      for (int n = 0; n < 4; ++n) EXPECT_TRUE(Near(PointOf(crank, n), PointOf(twin, n), 1e-6)) << turn << " " << n;
    }
  }
}

TEST_F(CrankOnJig, AnArmAlongTheThirdAxisSaysItsPairHasNoMatrixAndStillAgrees) {
  // The axis runs along X and the arm, (1, 0.5, 3), mostly along Z, which is the 1-3 pair the
  // messages name.
  Build({P(1, 1, 1), P(4, 1, 1), P(2, 1.5, 4), P(3, 2, 0)}, 15.0);
  platform::ScopedScriptedMessages messages;
  std::string problem;
  t3Dpoint rodEnd;
  EXPECT_FALSE(AttachOnJig(problem, rodEnd, reference));
  // The whole list is compared, so an extra message or another order fails as well. The attach
  // still succeeds after these messages.
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"OOP_Jig  CreateJigPoints NEEDS Matrix13", "Need Matrix13 at line 3949"}));
  EXPECT_TRUE(Near(rodEnd, expected[2], 1e-6));
  EXPECT_TRUE(Near(PointOf(crank, 3), expected[3], 1e-6));
}

TEST_F(CrankOnJig, AReferenceOnTheOtherSidePicksTheOtherRodEnd) {
  const std::vector<t3Dpoint> home{P(0, 0, 0), P(0, 2, 0), P(3, 1, 0.5), P(1, 1, 2)};
  Build(home, 10.0);
  std::string problem;
  t3Dpoint kept, other;
  EXPECT_FALSE(AttachOnJig(problem, kept, reference));
  // The reference mirrored through the crank's plane at home: (C1 - C0) x (C2 - C0) = (1, 0, -6).
  const t3Dpoint n = (1.0 / Length(P(1, 0, -6))) * P(1, 0, -6);
  // Takes away twice the signed distance to the plane. The reference lies about 3.90 from it, so
  // the mirrored point lies 3.90 on the other side and is still one rod length from the home rod
  // end.
  const t3Dpoint mirrored = reference - (2.0 * Dot(reference - home[0], n)) * n;
  // The first attach moved the crank, so it is built afresh. Both runs then start alike and differ
  // only in the reference.
  Build(home, 10.0);
  platform::ScopedScriptedMessages messages;
  EXPECT_FALSE(AttachOnJig(problem, other, mirrored));
  // The rod end's circle about the axis meets the sphere of radius 4 about the target in two
  // points. Both are valid lengths, so only the reference decides between them.
  EXPECT_GT(Distance(kept, other), 0.1);
  EXPECT_NEAR(Distance(other, target), rod, 1e-6);
  EXPECT_NEAR(Distance(PointOf(crank, 2), target), rod, 1e-6);
  EXPECT_TRUE(attach_testing::KeepsItsShape(crank, design, 1e-9));
}

TEST_F(CrankOnJig, ARodThatCannotReachIsAProblemWithoutSolverText) {
  Build({P(0, 0, 0), P(0, 2, 0), P(3, 1, 0.5), P(1, 1, 2)}, 10.0);
  // The rod end circles the axis at a radius of about 3.04, so it can get at most 6.08 from its
  // expected place. With the target moved by 30, the gap stays at least 30 - 4 - 6.08 = 19.9, far
  // beyond the rod's 4.
  MakePart(lower, "LowerR", {{target.X + 30, target.Y, target.Z, 36}});
  platform::ScopedScriptedMessages messages;
  std::string problem = "Anti-Roll Bar";
  t3Dpoint rodEnd;
  EXPECT_TRUE(AttachOnJig(problem, rodEnd, reference));
  EXPECT_EQ(problem, "");
  EXPECT_EQ(CountStarting(messages->Messages(), "RotateJigToPoint  FAILURE with ABC_Jig: ArbR"), 1);
  // The axis is still attached although the rod is not, and `rodEnd` reports where the crank's rod
  // end really stands.
  EXPECT_TRUE(Near(PointOf(crank, 0), expected[0], 1e-9));
  EXPECT_TRUE(Near(PointOf(crank, 2), rodEnd, 1e-6));
}

TEST_F(CrankOnJig, ACrankThatMissesItsAxisIsReportedAndCanBeDebugged) {
  // The crank's axis points are 2 apart and the chassis points 2.02, so the second one misses by
  // 0.02.
  Build({P(0, 0, 0), P(0, 2, 0), P(3, 1, 0.5), P(1, 1, 2)}, 10.0, 1.01);
  // The scripted Yes answers the debug question, which brings out the four GetDirection reports
  // counted below.
  platform::ScopedScriptedMessages messages({platform::Answer::Yes});
  std::string problem;
  t3Dpoint rodEnd;
  AttachOnJig(problem, rodEnd, reference);
  const auto texts = messages->Messages();
  ASSERT_EQ(messages->Questions(), std::vector<std::string>{"Do you want to Debug the GetDirection function?"});
  EXPECT_EQ(CountStarting(texts, "Verify Solution in AttachBellCrankJig  ArbR\nDummyP Jig"), 1);
  EXPECT_EQ(CountStarting(texts, "Verify Solution in AttachBellCrankJig  ArbR\nPick "), 1);
  for (const char* label : {"Bpos", "Bneg", "3pos", "3neg"})
    EXPECT_EQ(CountStarting(texts, std::string("GetDirection  RotateJigToPointDual: ") + label), 1) << label;
  EXPECT_TRUE(attach_testing::KeepsItsShape(crank, design, 1e-9));
}

TEST_F(CrankOnJig, ATargetThatIsNotANumberEndsAsAReportedProblem) {
  Build({P(0, 0, 0), P(0, 2, 0), P(3, 1, 0.5), P(1, 1, 2)}, 10.0);
  // Comparisons with NaN are false, so a limit test alone may let it through. The attach must
  // still end, return true and leave the crank's shape intact.
  lower.MovePart({std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0, 0});
  platform::ScopedScriptedMessages messages;
  std::string problem;
  t3Dpoint rodEnd;
  EXPECT_TRUE(AttachOnJig(problem, rodEnd, reference));
  EXPECT_TRUE(attach_testing::KeepsItsShape(crank, design, 1e-9));
}

}  // namespace
