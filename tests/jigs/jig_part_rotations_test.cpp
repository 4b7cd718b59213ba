/*
 * Checks turning a part's target about its major axis, by a given angle or until it lies at a
 * given distance from a reference point. A part is built on the static body first; work on the
 * moved body also needs AlignJigToDynamic. A distance can be met by two turns, and the dual solve
 * chooses between them by the side on which a special point lies, which SetSpecialDirection stores
 * beforehand.
 */
#include <gtest/gtest.h>

#include <limits>

#include "jig_test_parts.h"
#include "jigs/jig_part_dynamic.h"
#include "jigs/jig_part_rotations.h"
#include "platform/scripted_messages.h"

using namespace jig_tests;

namespace {

const tJigTriangle kAlongX{P(0, 0, 0), P(10, 0, 0), P(4, 3, 0)};

// A part of the given pair moved rigidly, its moved-body frame aligned.
struct MovedPart {
  tJigPart part;
  RigidMotion motion;
  MovedPart(const PairCase& c, const RigidMotion& m) : part(BuiltPart(c.body, c.axes)), motion(m) {
    // The moved frame is aligned only after the static part and the motion exist, and turns on the
    // moved body rely on it. EXPECT is used because the ASSERT macros return from the function,
    // which a constructor does not allow.
    EXPECT_TRUE(AlignJigToDynamic(part, {motion(c.body.Attach), motion(c.body.Direct), motion(c.body.Target)}, 0));
  }
};

}  // namespace

TEST(JigPartRotation, TurningByAnAngleSwingsTheTargetAboutTheMajorAxis) {
  tJigPart part = BuiltPart(kAlongX);
  platform::ScopedScriptedMessages messages;
  EXPECT_TRUE(Near(RotateTarget(part, 90.0), P(4, 0, 3), 1e-12));
  // Turns do not add up: after the 90 degree call, angle 0 gives the built target again.
  EXPECT_TRUE(Near(RotateTarget(part, 0.0), P(4, 3, 0), 1e-12));
  EXPECT_TRUE(Near(RotateTarget(part, 180.0), P(4, -3, 0), 1e-12));
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(JigPartRotation, TurnedTargetsKeepTheirDistancesToThePivotsOnBothBodies) {
  RandomPoints random(31);
  for (const PairCase& c : PairCases()) {
    MovedPart moved(c, RigidMotion(40, -20, 65, P(5, 6, -7)));
    SetOffsetY(moved.part, 2.5);  // offsets play no part in a turn
    const t3Dpoint A = c.body.Attach, D = c.body.Direct, T = c.body.Target;
    platform::ScopedScriptedMessages messages;
    for (int i = 0; i < 10; ++i) {
      const double angle = random.Real(-360, 360);
      const t3Dpoint turned = RotateTarget(moved.part, angle);
      // Attach and Direct lie on the turning axis, so no angle may change the target's distance
      // from either. A difference would mean a wrong axis or the Y offset leaking into the radius.
      EXPECT_NEAR(Dist(turned, A), Dist(T, A), 1e-12);
      EXPECT_NEAR(Dist(turned, D), Dist(T, D), 1e-12);
      // Turning on the moved body has to equal turning on the static body and then applying the
      // motion.
      EXPECT_TRUE(Near(RotateTargetDynamic(moved.part, angle), moved.motion(turned), 1e-12));
    }
    EXPECT_TRUE(Near(RotateTarget(moved.part, 360.0), T, 1e-12));
    EXPECT_TRUE(messages->Messages().empty()) << c.axes.Major << c.axes.Minor;
  }
}

TEST(JigPartRotation, TurningToADistanceFromAReferencePoint) {
  tJigPart part = BuiltPart(kAlongX);
  platform::ScopedScriptedMessages messages;
  // The target circles the X axis at radius 3 and the reference is 5 away from it, so 5 - 3 = 2 is
  // the shortest reachable distance, met only at 90 degrees.
  const tJigPointSolution s = RotateJigToPoint(part, P(4, 0, 5), tJigBody::Static, 2.0, tJigShow::Show);
  EXPECT_TRUE(s.Success);
  EXPECT_NEAR(s.Angle, 90.0, 1e-12);
  EXPECT_TRUE(Near(s.BodyB, P(4, 0, 3), 1e-12));
  EXPECT_NEAR(part.RotateHeight, 2.0, 1e-12);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(JigPartRotation, UnreachableDistancesPlaceNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    t3Dpoint refer;
    double dist;
    const char* message;
  };
  // From (4, 0, 5) the reachable distances run from 5 - 3 = 2 to 5 + 3 = 8, so 1 and 10 both fail.
  // From (6, 0, 5) the offset along the axis is 2, more than the distance of 1.
  const Case cases[] = {
      {"shorter than the offset along the axis", P(6, 0, 5), 1.0, "ERROR  RotateJigToPoint  Offset larger than Dist"},
      {"reference on the axis", P(7, 0, 0), 4.0, "SolveTriangle fails because DistAT"},
      {"beyond the far side", P(4, 0, 5), 10.0, "SolveTriangle fails because X"},
      {"within the near side", P(4, 0, 5), 1.0, "SolveTriangle fails because X"},
      {"not a number", P(4, 0, 5), nan, "OOP_Jig  RotateJigToPoint  ERROR  a value is not a number for Test"},
  };
  for (const Case& c : cases) {
    tJigPart part = BuiltPart(kAlongX);
    platform::ScopedScriptedMessages messages;
    const tJigPointSolution s = RotateJigToPoint(part, c.refer, tJigBody::Static, c.dist, tJigShow::Show);
    EXPECT_FALSE(s.Success) << c.name;
    EXPECT_EQ(s.Angle, -99.0) << c.name;
    // A failed solve returns the zero point, which is also a valid position, so callers have to
    // look at Success.
    EXPECT_TRUE(Near(s.BodyB, P(0, 0, 0), 0.0)) << c.name;
    EXPECT_TRUE(Contains(messages->Messages(), c.message)) << c.name;
  }
}

TEST(JigPartRotation, BothSolutionsOfADistanceAreFoundAndTheSpecialPointPicks) {
  RandomPoints random(808);
  for (const PairCase& c : PairCases()) {
    MovedPart moved(c, RigidMotion(-30, 15, 120, P(-2, 8, 3)));
    tJigPart& part = moved.part;
    const t3Dpoint A = c.body.Attach, D = c.body.Direct, T = c.body.Target;
    // A reference and a distance that some turn of the target reaches.
    const t3Dpoint refer = random.Point(20.0);
    // Measuring to a target that was really turned guarantees that at least one solution exists.
    const double dist = Dist(refer, RotateTarget(part, random.Real(-180, 180)));
    const t3Dpoint movedRefer = moved.motion(refer);

    platform::ScopedScriptedMessages messages;
    const tJigPointSolution one = RotateJigToPoint(part, refer, tJigBody::Static, dist, tJigShow::Show);
    EXPECT_TRUE(one.Success) << c.axes.Major << c.axes.Minor;
    EXPECT_NEAR(Dist(one.BodyB, refer), dist, 1e-9);

    // The special point on either side of the part picks either solution.
    t3Dpoint picked[2];
    for (int side = 0; side < 2; ++side) {
      const t3Dpoint normalEnd = MountOnBody(part, P(0, 0, 0));
      const t3Dpoint third = MountOnBody(part, FromGeo(part.Cross_Jig));
      const double s = side == 0 ? 10.0 : -10.0;
      // The difference of the two mounted points is a direction free of the translation. The
      // special point is set off from the static target along it, although the solve below works
      // on the moved body.
      SetSpecialDirection(part, P(T.X + s * (third.X - normalEnd.X), T.Y + s * (third.Y - normalEnd.Y),
                                  T.Z + s * (third.Z - normalEnd.Z)));
      const tJigDualSolution dual = RotateJigToPointDual(part, movedRefer, tJigBody::Moved, dist, tJigShow::Show);
      EXPECT_TRUE(dual.Success) << c.axes.Major << c.axes.Minor;
      for (const t3Dpoint& found : {dual.BodyB, dual.AltBodyB}) {
        EXPECT_NEAR(Dist(found, movedRefer), dist, 1e-9);
        EXPECT_NEAR(Dist(found, moved.motion(A)), Dist(T, A), 1e-9);
        EXPECT_NEAR(Dist(found, moved.motion(D)), Dist(T, D), 1e-9);
      }
      EXPECT_GT(Dist(dual.BodyB, dual.AltBodyB), 1e-6);
      picked[side] = dual.BodyB;
      const tJigDualSolve details = GetDualSolveDetails(part);
      EXPECT_TRUE(details.Solved);
      EXPECT_EQ(details.PickText, details.PickCode < 2 ? "Pick Dual" : "Pick Third");
    }
    // Moving the special point to the other side has to switch the chosen solution.
    EXPECT_GT(Dist(picked[0], picked[1]), 1e-6) << c.axes.Major << c.axes.Minor;
    EXPECT_TRUE(messages->Messages().empty()) << c.axes.Major << c.axes.Minor;
  }
}

TEST(JigPartRotation, DualSolveWithoutASpecialPointSaysSo) {
  MovedPart moved({{1, 2}, kAlongX}, RigidMotion(0, 0, 0, P(0, 0, 0)));
  platform::ScopedScriptedMessages messages;
  const tJigDualSolution dual = RotateJigToPointDual(moved.part, P(4, 0, 5), tJigBody::Moved, 2.0, tJigShow::Quiet);
  EXPECT_TRUE(dual.Success);
  EXPECT_TRUE(Contains(messages->Messages(), "SpecialDirection UNDEFINED    -9.000\nOOP_Jig  tJigPart.RotateJigToPointDual  Test"));
  // Undefined counts as negative: family 1 is kept exactly when its direction is negative.
  const tJigDualSolve details = GetDualSolveDetails(moved.part);
  const bool negative = details.Text1.ends_with(" neg");
  EXPECT_EQ(details.PickText, negative ? "Pick Dual" : "Pick Third");
}

TEST(JigPartRotation, DirectionIsTheCosineToTheNormalOfThePartsPlane) {
  tJigPart part = BuiltPart(kAlongX);
  ASSERT_TRUE(AlignJigToDynamic(part, kAlongX, 0));
  const t3Dpoint solved = P(4, 3, 0);  // the plane's normal there is +Z
  // Only the direction from the solved point counts, not its length: (0, 0, 5) gives 1, and (0, 5,
  // 0) lies in the plane and gives 0.
  EXPECT_NEAR(GetDirection(part, P(4, 3, 5), solved, "", tJigShow::Quiet, tJigBody::Moved), 1.0, 1e-12);
  EXPECT_NEAR(GetDirection(part, P(4, 3, -5), solved, "", tJigShow::Quiet, tJigBody::Moved), -1.0, 1e-12);
  EXPECT_NEAR(GetDirection(part, P(4, 8, 0), solved, "", tJigShow::Quiet, tJigBody::Moved), 0.0, 1e-12);
  SetSpecialDirection(part, P(4, 3, -2));
  EXPECT_NEAR(part.SpecialDirection, -1.0, 1e-12);
  EXPECT_NEAR(GetDirectionResults(part).Special, -1.0, 1e-12);
}
