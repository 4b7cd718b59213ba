/*
 * Tests how a jig part is fitted to the moved positions of its three defining points. Alignment
 * first corrects the moved points to the part's own side lengths, then builds the moved-body
 * frame, and the mounting functions carry points between jig and moved body through it. Some axis
 * pairs get no matrix and are placed by angles instead, so expectations branch on
 * HaveDynamicCoords. Failed alignments are checked to leave the part as it was. Random points and
 * motions come from fixed seeds, so runs repeat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "jig_test_parts.h"
#include "jigs/jig_part_dynamic.h"
#include "platform/scripted_messages.h"

using namespace jig_tests;

namespace {

const tJigTriangle kAlongX{P(0, 0, 0), P(10, 0, 0), P(4, 3, 0)};

}  // namespace

// The moved direct point is 10.5 from the attach point where the part has 10, so it is pulled back
// along its line to (0, 10, 0). The attach point stays fixed.
TEST(JigPartMovedBody, MovedPointsAreBroughtToTheJigDistances) {
  tJigPart part = BuiltPart(kAlongX);
  platform::ScopedScriptedMessages messages;
  ASSERT_TRUE(AlignJigToDynamic(part, {P(0, 0, 0), P(0, 10.5, 0), P(-3, 4, 0)}, 0));
  EXPECT_TRUE(Near(FromGeo(part.DirectDynPoint), P(0, 10, 0), 1e-12));
  EXPECT_TRUE(Near(FromGeo(part.TargetDynPoint), P(-3, 4, 0), 1e-12));
  EXPECT_TRUE(Near(MountOnDynamic(part, 1), P(0, 10, 0), 1e-12));
  EXPECT_TRUE(Near(PointOnJigDynamic(part, P(0, 10, 0)), P(10, 0, 0), 1e-12));

  // A target too far from the line comes back to the jig distance, silently when the
  // normalised triangle then matches the part.
  ASSERT_TRUE(AlignJigToDynamic(part, {P(0, 0, 0), P(0, 10.5, 0), P(-6, 4, 0)}, 5));
  EXPECT_TRUE(Near(FromGeo(part.TargetDynPoint), P(-3, 4, 0), 1e-12));
  EXPECT_EQ(part.PreviousError, 5);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{});
}

// Moves a body by a known rigid motion, aligns the part to the three moved points and then expects
// other points of the body to follow the same motion, for both kinds of alignment.
TEST(JigPartMovedBody, JigPointsFollowARigidMotionOfThePartForEveryAxisPair) {
  RandomPoints random(4242);
  for (const PairCase& c : PairCases()) {
    for (bool base : {false, true}) {
      tJigPart part = BuiltPart(c.body, c.axes);
      const RigidMotion motion(random.Real(-180, 180), random.Real(-80, 80), random.Real(-180, 180), random.Point());
      const tJigTriangle moved{motion(c.body.Attach), motion(c.body.Direct), motion(c.body.Target)};
      platform::ScopedScriptedMessages messages;
      ASSERT_TRUE(base ? AlignBaseToDynamic(part, moved) : AlignJigToDynamic(part, moved, 0));
      EXPECT_EQ(messages->Messages(), AlignmentMessages(c.axes, base)) << c.axes.Major << c.axes.Minor;
      // Pair 13 gets no matrix in either alignment, and pair 23 gets none in the base alignment.
      // The alignment still returns true, so a caller has to look at HaveDynamicCoords to know
      // which way the body is placed.
      const bool matrix = !(c.axes.Major == 1 && c.axes.Minor == 3) && !(base && c.axes.Major == 2 && c.axes.Minor == 3);
      EXPECT_EQ(part.HaveDynamicCoords, matrix) << c.axes.Major << c.axes.Minor;
      if (!matrix) {
        // Without a matrix the moved body goes by its own angles: a rigid frame whose
        // major axis runs along the moved attach-direct line (either way along it).
        const t3Dpoint attach = MountOnDynamic(part, 0), direct = MountOnDynamic(part, 1);
        EXPECT_TRUE(Near(attach, moved.Attach, 1e-12)) << c.axes.Major << c.axes.Minor;
        EXPECT_NEAR(Dist(attach, direct), Dist(moved.Attach, moved.Direct), 1e-9);
        // For two vectors of equal length L the dot product reaches L * L in size only when they
        // are parallel; with L = 10 that is 100 or -100. The absolute value admits both
        // directions.
        EXPECT_NEAR(std::fabs((direct.X - attach.X) * (moved.Direct.X - moved.Attach.X) +
                              (direct.Y - attach.Y) * (moved.Direct.Y - moved.Attach.Y) +
                              (direct.Z - attach.Z) * (moved.Direct.Z - moved.Attach.Z)),
                    Dist(moved.Attach, moved.Direct) * Dist(moved.Attach, moved.Direct), 1e-9);
        const t3Dpoint p = random.Point(), q = random.Point();
        // Keeping the distance between two arbitrary points shows that the frame neither stretches
        // nor skews, which is as much as can be asked where the exact motion is not reproduced.
        EXPECT_NEAR(Dist(MountOnDynamicBody(part, p), MountOnDynamicBody(part, q)), Dist(p, q), 1e-12);
        continue;
      }
      for (int i = 0; i < 20; ++i) {
        const t3Dpoint p = random.Point();
        const t3Dpoint jig = PointOnJig(part, p);
        // Takes the body point to jig coordinates by the static frame and out again by the moved
        // one, which must equal the motion itself; the next check goes the opposite way.
        EXPECT_TRUE(Near(MountOnDynamicBody(part, jig), motion(p), 1e-12)) << c.axes.Major << c.axes.Minor;
        EXPECT_TRUE(Near(PointOnJigDynamic(part, motion(p)), jig, 1e-12));
      }
    }
  }
}

TEST(JigPartMovedBody, AnInconsistentMovedTriangleStillGivesARigidFrame) {
  RandomPoints random(9);
  tJigPart part = BuiltPart({P(2, 1, 0), P(14, 3, 1), P(6, 8, -1)});
  const RigidMotion motion(25, 10, -5, P(3, -4, 2));
  // Shifts the moved points by up to 0.02 per axis, as inexact measurements would, so their sides
  // no longer match the part.
  auto nudged = [&](const t3Dpoint& p) {
    const t3Dpoint m = motion(p);
    return P(m.X + random.Real(-0.02, 0.02), m.Y + random.Real(-0.02, 0.02), m.Z + random.Real(-0.02, 0.02));
  };
  platform::ScopedScriptedMessages messages;
  ASSERT_TRUE(AlignJigToDynamic(part, {nudged(P(2, 1, 0)), nudged(P(14, 3, 1)), nudged(P(6, 8, -1))}, 0));
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{});
  const t3Dpoint a = MountOnDynamic(part, 0), d = MountOnDynamic(part, 1), t = MountOnDynamic(part, 2);
  // The sides are compared with those of the body triangle and not with the nudged points: the
  // mounted points must have the part's dimensions to 1e-12 although the input was off by
  // hundredths.
  EXPECT_NEAR(Dist(a, d), Dist(P(2, 1, 0), P(14, 3, 1)), 1e-12);
  EXPECT_NEAR(Dist(a, t), Dist(P(2, 1, 0), P(6, 8, -1)), 1e-12);
  EXPECT_NEAR(Dist(d, t), Dist(P(14, 3, 1), P(6, 8, -1)), 1e-12);
  for (int i = 0; i < 20; ++i) {
    const t3Dpoint p = random.Point(), q = random.Point();
    EXPECT_NEAR(Dist(MountOnDynamicBody(part, p), MountOnDynamicBody(part, q)), Dist(p, q), 1e-12);
  }
}

TEST(JigPartMovedBody, MovedPointsThatDefineNoFrameLeaveThePartUnchanged) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    tJigTriangle moved;
    const char* message;
  };
  // Three ways to have no frame: no direction from attach to direct, no plane because (0, 4, 0)
  // lies on the line to (0, 10, 0), and a NaN, for which comparisons with a limit come out false.
  const Case cases[] = {
      {"coincident attach and direct", {P(1, 1, 1), P(1, 1, 1), P(3, 4, 0)},
       "OOP_Jig  NormalizeDynamicToJig  ERROR  DistDirect=zero Test"},
      {"target on the line", {P(0, 0, 0), P(0, 10, 0), P(0, 4, 0)}, "O_Coords  CrossProduct ERROR: Matrix12"},
      {"not a number", {P(0, 0, 0), P(0, 10, 0), P(nan, 4, 0)},
       "OOP_Jig  AlignJigToDynamic  ERROR  a value is not a number for Test"},
  };
  // Starts from a part with a valid alignment, so the comparison after a failure shows that the
  // earlier moved body is kept, not just that an empty one stayed empty.
  tJigPart aligned = BuiltPart(kAlongX);
  ASSERT_TRUE(AlignJigToDynamic(aligned, {P(1, 0, 0), P(1, 10, 0), P(-2, 4, 0)}, 0));
  for (const Case& c : cases) {
    tJigPart part = aligned;
    platform::ScopedScriptedMessages messages;
    EXPECT_FALSE(AlignJigToDynamic(part, c.moved, 0)) << c.name;
    EXPECT_TRUE(part == aligned) << c.name;
    EXPECT_TRUE(Contains(messages->Messages(), c.message)) << c.name;
  }
}

TEST(JigPartMovedBody, APartNeverAlignedHasNoMovedBody) {
  const tJigPart part = BuiltPart(kAlongX);
  platform::ScopedScriptedMessages messages;
  // Without an alignment the result is the marker point (-99, -99, -99) and one message; the
  // tolerance of 0 asks for exactly that point. The caller must not use it as a position.
  EXPECT_TRUE(Near(MountOnDynamicBody(part, P(4, 3, 0)), P(-99, -99, -99), 0.0));
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0],
            "MountOnDynamicBody PROBLEM Test\nVerify1     0.000     0.000     0.000\n"
            "Verify2     0.000     0.000     0.000\nVerify3     0.000     0.000     0.000\n"
            "probably an undefined object\nOOP_Jig");
}

// The numbers are 0 for attach, 1 for direct and 2 for target. Number 3 gives the marker point and
// a message.
TEST(JigPartMovedBody, OnlyTheThreeDefiningPointsCanBeMountedByNumber) {
  tJigPart part = BuiltPart(kAlongX);
  ASSERT_TRUE(AlignJigToDynamic(part, kAlongX, 0));
  platform::ScopedScriptedMessages messages;
  EXPECT_TRUE(Near(MountOnDynamic(part, 2), P(4, 3, 0), 1e-12));
  EXPECT_TRUE(Near(MountOnDynamic(part, 3), P(-99, -99, -99), 0.0));
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"OOP_Jig  MountOnDynamic( 3 is not defined"});
}

// With the offset at the direct point, PointOnJig gives 0 for it in jig X, while DirectJig still
// holds 10. The moved-body matrix counts from the attach point, so 0 lands there and 10 lands on
// the moved direct point. Without an offset both figures agree, which the rigid motion test above
// depends on.
TEST(JigPartMovedBody, MovedBodyMatricesTakeJigPointsWithoutOffsets) {
  tJigPart part = BuiltPart(kAlongX, {}, 1);  // the direct point at jig X 0
  ASSERT_TRUE(AlignJigToDynamic(part, {P(0, 0, 0), P(0, 10, 0), P(-3, 4, 0)}, 0));
  // The direct point measured with its offset (jig X 0) lands on the moved attach point.
  EXPECT_TRUE(Near(MountOnDynamicBody(part, PointOnJig(part, P(10, 0, 0))), P(0, 0, 0), 1e-12));
  EXPECT_TRUE(Near(MountOnDynamicBody(part, FromGeo(part.DirectJig)), P(0, 10, 0), 1e-12));
}

TEST(JigPartMovedBody, VerifyJigPointsComparesTheSidesOfTheTriangles) {
  const tJigPart part = BuiltPart(kAlongX);
  std::string text;
  platform::ScopedScriptedMessages messages;
  // Equal triangles fill the text but show no box, even on Show.
  EXPECT_NEAR(VerifyJigPoints(part, {P(0, 0, 0), P(10, 0, 0), P(4, 3, 0)}, "Same", tJigShow::Show, text), 0.0, 1e-12);
  EXPECT_EQ(text, "OOP_Jig  VerifyJigPoints  Test  MaxError       0.000000 Same");
  EXPECT_TRUE(messages->Messages().empty());
  // Lengthening the base from 10 to 12 also changes the side from direct to target, from 6.708 to
  // 8.544. The result is the largest difference in size, so 2.0 and not 1.836; the listing keeps
  // the sign, jig minus measured.
  EXPECT_NEAR(VerifyJigPoints(part, {P(0, 0, 0), P(12, 0, 0), P(4, 3, 0)}, "Long", tJigShow::Show, text), 2.0, 1e-12);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_TRUE(Contains(messages->Messages(), "A-C base      10.000000      12.000000      -2.000000"));
}

TEST(JigPartMovedBody, PairsWithoutAMatrixBuilderSaySoAndKeepTheOldMatrices) {
  const PairCase pair13 = PairCases()[1], pair23 = PairCases()[4];
  const RigidMotion motion(10, -5, 20, P(1, 2, 3));
  for (const PairCase& c : {pair13, pair23}) {
    for (bool base : {false, true}) {
      tJigPart part = BuiltPart(c.body, c.axes);
      // Kept to show that an alignment without a matrix builder leaves the earlier matrix in place
      // instead of writing a half-built one.
      const tTransformMatrix before = part.DynamicJig;
      platform::ScopedScriptedMessages messages;
      const tJigTriangle moved{motion(c.body.Attach), motion(c.body.Direct), motion(c.body.Target)};
      ASSERT_TRUE(base ? AlignBaseToDynamic(part, moved) : AlignJigToDynamic(part, moved, 0));
      EXPECT_EQ(messages->Messages(), AlignmentMessages(c.axes, base));
      const bool noMatrix = c.axes.Major == 1 || base;  // pair 13 always, pair 23 on the base alignment
      EXPECT_EQ(part.HaveDynamicCoords, !noMatrix) << c.axes.Major << c.axes.Minor << base;
      EXPECT_TRUE(!noMatrix || part.DynamicJig == before);
      // Points that span no plane are still refused.
      tJigPart refused = part;
      // The target repeats the attach point, so there is no plane. Pairs placed by angles must
      // refuse this as well, and leave the part as the last good alignment set it.
      EXPECT_FALSE(AlignBaseToDynamic(refused, {moved.Attach, moved.Direct, moved.Attach}));
      EXPECT_TRUE(refused == part);
    }
  }
}
