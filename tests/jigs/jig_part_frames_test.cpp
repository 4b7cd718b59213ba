/*
 * Checks the frame a jig part gets from three body points, Attach, Direct and Target, and the
 * passage of points through it. RotateToJig builds the frame, PointOnJig measures a body point in
 * it, and MountOnBody takes the result back. A frame exists as angles and, for some axis pairs,
 * also as a matrix, so several tests pin down which form is in use and where the two differ by
 * half a turn. Messages are captured by a scripted log that has to be in place before the call
 * under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "jig_test_parts.h"
#include "jigs/jig_frame_kernel.h"
#include "jigs/jig_part.h"
#include "platform/scripted_messages.h"

using namespace jig_tests;

TEST(JigTurnAngle, BringsTheVectorOntoItsFirstAxisKeepingItsSign) {
  struct Case {
    double p, q, angle, sine, cosine;
  };
  // Turning (p, q) by the angle leaves p*cos + q*sin on the first axis and zero on the second. For
  // (-1, 1) the angle is -45, not 135, so the result is -0.707 - 0.707 = -1.414 and a negative p
  // stays negative. With p zero the sign of q chooses 90 or 270, and a zero vector gets angle 0.
  const Case cases[] = {
      {0.0, -2.0, 270.0, -1.0, 0.0}, {0.0, 0.0, 0.0, 0.0, 1.0},     {-1.0, 1.0, -45.0, -0.70710678, 0.70710678},
      {0.0, 3.0, 90.0, 1.0, 0.0},    {4.0, 3.0, 36.8698976, 0.6, 0.8},
  };
  for (const Case& c : cases) {
    const tJigTurn t = AngleSinCos(c.p, c.q);
    // The angle's tolerance is wider because the table rounds 36.86989765 to 36.8698976, which is
    // already about 5e-8 off.
    EXPECT_NEAR(t.Angle, c.angle, 1e-7) << c.p << ", " << c.q;
    EXPECT_NEAR(t.Sin, c.sine, 1e-8) << c.p << ", " << c.q;
    EXPECT_NEAR(t.Cos, c.cosine, 1e-8) << c.p << ", " << c.q;
  }
}

TEST(JigPartFrame, PartAlongXIsMeasuredFromItsAttachPoint) {
  tJigPart part = BuiltPart({P(0, 0, 0), P(10, 0, 0), P(4, 3, 0)});
  EXPECT_EQ(part.NumberAxis1, 1);
  EXPECT_EQ(part.NumberAxis2, 2);
  EXPECT_EQ(part.DirectJig, (tGeoPoint{10, 0, 0}));
  EXPECT_EQ(part.TargetJig, (tGeoPoint{4, 3, 0}));
  EXPECT_TRUE(Near(PointOnJig(part, P(4, 3, 0)), P(4, 3, 0), 1e-12));
  EXPECT_TRUE(Near(MountOnBody(part, P(4, 3, 0)), P(4, 3, 0), 1e-12));
}

TEST(JigPartFrame, ReversedPartGivesNegativeMajorCoordinatesAndAMirroredThirdAxis) {
  tJigPart part = BuiltPart({P(0, 0, 0), P(-10, 0, 0), P(-4, 3, 0)});
  EXPECT_EQ(part.DirectJig, (tGeoPoint{-10, 0, 0}));
  EXPECT_EQ(part.TargetJig, (tGeoPoint{-4, 3, 0}));
  // X and Y keep their body values here while Z changes sign, so this frame is a reflection and
  // not a rotation. Distances survive that, handedness does not.
  const t3Dpoint up = PointOnJig(part, P(0, 0, 1));
  EXPECT_TRUE(Near(up, P(0, 0, -1), 1e-12));
  EXPECT_TRUE(Near(MountOnBody(part, up), P(0, 0, 1), 1e-12));
}

TEST(JigPartFrame, TargetBelowTheAxisComesOutAboveIt) {
  // The matrix frame is the angle frame turned half a revolution about X.
  tJigPart part = BuiltPart({P(0, 0, 0), P(10, 0, 0), P(4, -3, 0)});
  // All three angles are zero although the jig target is flipped from Y = -3 to Y = 3, so the
  // angles alone do not reproduce what PointOnJig returns for this part.
  const tJigAngles angles = GetAngles(part);
  EXPECT_NEAR(angles.Angle1, 0.0, 1e-12);
  EXPECT_NEAR(angles.Angle2, 0.0, 1e-12);
  EXPECT_NEAR(angles.Angle3, 0.0, 1e-12);
  EXPECT_EQ(part.TargetJig, (tGeoPoint{4, 3, 0}));
  EXPECT_TRUE(Near(PointOnJig(part, P(4, -3, 0)), P(4, 3, 0), 1e-12));
  EXPECT_TRUE(Near(PointOnJig(part, P(0, 0, 1)), P(0, 0, -1), 1e-12));
}

TEST(JigPartFrame, AutomaticAxesFollowTheLargestDifferences) {
  struct Case {
    t3Dpoint direct, target;
    int major, minor;
  };
  // Equal Direct components go to the lower axis number: (1, 5, 5) takes Y before Z, and (5, 1, 5)
  // takes X before Z. With major Z the minor axis is the one the target deviates along less, so
  // (5, 1, 3) gives Y.
  const Case cases[] = {
      {P(5, 5, 1), P(0, 3, -3), 1, 3},  // a tie of X and Y goes to X
      {P(1, 5, 5), P(4, 0, 0), 2, 1},
      {P(5, 1, 5), P(0, 4, 0), 1, 2},
      {P(0, 0, 10), P(1, 5, 3), 3, 1},  // major Z: the larger Y deviation gives minor X
      {P(0, 0, 10), P(5, 1, 3), 3, 2},
  };
  for (const Case& c : cases) {
    const tJigPart part = BuiltPartAnyway({P(0, 0, 0), c.direct, c.target});
    EXPECT_EQ(GetAxisNumbers(part).Major, c.major);
    EXPECT_EQ(GetAxisNumbers(part).Minor, c.minor);
  }
}

TEST(JigPartFrame, VerticalMajorAxisSignsTheTargetBySide) {
  const tJigPart part = BuiltPart({P(0, 0, 0), P(0, 0, 10), P(1, 5, 3)});
  // The distance from the vertical axis, sqrt(1 + 25), becomes jig X. Its sign comes from body X
  // even though Y is larger: 1 gives plus, -1 gives minus.
  EXPECT_NEAR(part.TargetJig.X, std::sqrt(26.0), 1e-12);
  EXPECT_NEAR(part.TargetJig.Z, 3.0, 1e-12);
  const tJigPart other = BuiltPart({P(0, 0, 0), P(0, 0, 10), P(-1, 5, 3)});
  EXPECT_NEAR(other.TargetJig.X, -std::sqrt(26.0), 1e-12);
  EXPECT_TRUE(Near(PointOnJig(other, P(-1, 5, 3)), FromGeo(other.TargetJig), 1e-12));
}

TEST(JigPartFrame, BodyToJigToBodyReturnsRandomPointsForEveryAxisPair) {
  RandomPoints random(20240611);
  for (const PairCase& c : PairCases()) {
    const tJigPart part = BuiltPart(c.body, c.axes);
    // The defining points land on their jig points, and the frame keeps distances.
    EXPECT_TRUE(Near(PointOnJig(part, c.body.Direct), FromGeo(part.DirectJig), 1e-12)) << c.axes.Major << c.axes.Minor;
    EXPECT_TRUE(Near(PointOnJig(part, c.body.Target), FromGeo(part.TargetJig), 1e-12)) << c.axes.Major << c.axes.Minor;
    for (int i = 0; i < 50; ++i) {
      // The round trip alone would also pass for a frame that scales or shears, as long as
      // MountOnBody inverts it. Comparing the distance of two points before and after rules that
      // out.
      const t3Dpoint a = random.Point(), b = random.Point();
      const t3Dpoint ja = PointOnJig(part, a), jb = PointOnJig(part, b);
      EXPECT_TRUE(Near(MountOnBody(part, ja), a, 1e-12));
      EXPECT_NEAR(Dist(ja, jb), Dist(a, b), 1e-12);
    }
  }
}

TEST(JigPartFrame, RandomPartsWithChosenAxesRoundTrip) {
  RandomPoints random(77);
  for (int n = 0; n < 40; ++n) {
    const tJigTriangle body{random.Point(), random.Point(), random.Point()};
    const tJigPart part = BuiltPartAnyway(body);
    for (int i = 0; i < 10; ++i) {
      const t3Dpoint p = random.Point(100.0);
      EXPECT_TRUE(Near(MountOnBody(part, PointOnJig(part, p)), p, 1e-12));
    }
  }
}

TEST(JigPartFrame, OffsetModesPutTheChosenPointAtJigZero) {
  const tJigTriangle alongX{P(1, 2, 3), P(11, 2, 3), P(5, 5, 3)};
  const tJigTriangle alongZ{P(1, 2, 3), P(1, 2, 13), P(5, 2, 7)};
  {
    const tJigPart part = BuiltPart(alongX, {}, 1);
    // Direct lies 11 - 1 = 10 along X from Attach, so a shift of -10 brings it to zero.
    EXPECT_NEAR(part.OffsetXaxis, -10.0, 1e-12);
    EXPECT_NEAR(PointOnJig(part, alongX.Direct).X, 0.0, 1e-12);
  }
  {
    const tJigPart part = BuiltPart(alongX, {}, 2);
    EXPECT_NEAR(PointOnJig(part, alongX.Target).X, 0.0, 1e-12);
  }
  {
    const tJigPart part = BuiltPart(alongZ, {}, 3);  // no check message either
    EXPECT_NEAR(PointOnJig(part, alongZ.Target).Z, 0.0, 1e-12);
    // A vertical part is shifted along jig Z, so the X offset has to stay untouched.
    EXPECT_NEAR(part.OffsetXaxis, 0.0, 1e-12);
  }
  tJigPart part;
  Init(part, "Test");
  platform::ScopedScriptedMessages messages;
  // An undefined mode does not refuse the frame: RotateToJig still returns true, and the message
  // is the only sign of it.
  EXPECT_TRUE(RotateToJig(part, alongX, {}, 4));
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"OOP_Jig  RotateToJig has undefined XoffsetMode=4"});
}

TEST(JigPartFrame, OffsetYShiftsJigCoordinatesUntilTheNextFrame) {
  const tJigTriangle body{P(0, 0, 0), P(10, 0, 0), P(4, 3, 0)};
  tJigPart part = BuiltPart(body);
  SetOffsetY(part, 2.0);
  EXPECT_TRUE(Near(PointOnJig(part, P(4, 3, 0)), P(4, 5, 0), 1e-12));
  EXPECT_TRUE(Near(MountOnBody(part, P(4, 5, 0)), P(4, 3, 0), 1e-12));
  // Building the frame again drops the offset, so SetOffsetY has to follow RotateToJig and be
  // repeated after a rebuild.
  ASSERT_TRUE(RotateToJig(part, body));
  EXPECT_TRUE(Near(PointOnJig(part, P(4, 3, 0)), P(4, 3, 0), 1e-12));
}

// Coincident, collinear or not-a-number points are refused with one message; axes that
// name no pair say so in their own words. Either way the part stays as it was.
TEST(JigPartFrame, PointsThatDefineNoFrameLeaveThePartUnchanged) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::string noFrame = "OOP_Jig  RotateToJig  ERROR  the points define no frame for Test\nAttachPoint";
  struct Case {
    const char* name;
    tJigTriangle body;
    tJigAxes axes;
    std::string message;  // the only text shown (points), or one of them (axes)
    bool only;
  };
  // The limit is 0.001: a Direct at 1.0005 is only 0.0005 from Attach, and a target 0.0009 off the
  // line counts as on it. Naming the axes does not get collinear points past this check.
  const Case cases[] = {
      {"coincident attach and direct", {P(1, 1, 1), P(1, 1, 1), P(4, 3, 0)}, {}, noFrame, true},
      {"direct within 0.001", {P(1, 1, 1), P(1.0005, 1, 1), P(4, 3, 0)}, {}, noFrame, true},
      {"collinear", {P(0, 0, 0), P(10, 0, 0), P(4, 0, 0)}, {}, noFrame, true},
      {"collinear, axes given", {P(0, 0, 0), P(10, 0, 0), P(4, 0, 0)}, {1, 3}, noFrame, true},
      {"target within 0.001 of the line", {P(0, 0, 0), P(10, 0, 0), P(4, 0.0009, 0)}, {}, noFrame, true},
      {"coincident attach and target", {P(0, 0, 0), P(10, 0, 0), P(0, 0, 0)}, {}, noFrame, true},
      {"not a number", {P(0, 0, 0), P(10, nan, 0), P(4, 3, 0)}, {}, "OOP_Jig  RotateToJig  ERROR  a value is not a number", true},
      {"minor equal to major", {P(0, 0, 0), P(10, 0, 0), P(4, 3, 0)}, {1, 1}, "OOP_Jig  Invalid Case NumberAxis1=1\nNumberAxis2=1", false},
      {"minor -2 of major 3", {P(0, 0, 0), P(0, 0, 10), P(0, 3, 4)}, {3, -2}, "Invalid NumberAxis2 = -2", false},
      {"major out of range", {P(0, 0, 0), P(10, 0, 0), P(4, 3, 0)}, {4, 1}, "Invalid NumberAxis1 4", false},
  };
  // The starting part runs along Y from (5, 5, 5), unlike the cases below, so even a partial write
  // by a refused build would show in the comparison.
  const tJigPart built = BuiltPart({P(5, 5, 5), P(5, 15, 5), P(8, 9, 5)});
  for (const Case& c : cases) {
    tJigPart part = built;
    platform::ScopedScriptedMessages messages;
    EXPECT_FALSE(RotateToJig(part, c.body, c.axes)) << c.name;
    EXPECT_TRUE(part == built) << c.name;
    EXPECT_TRUE(Contains(messages->Messages(), c.message)) << c.name;
    if (c.only) {
      EXPECT_EQ(messages->Messages().size(), 1u) << c.name;
    }
  }
}

TEST(JigPartFrame, AFreshPartPlacesNothing) {
  tJigPart part;
  Init(part, "Fresh");
  platform::ScopedScriptedMessages messages;
  // An unbuilt part answers with -99 in all three coordinates. The tolerance of zero demands
  // exactly that value.
  EXPECT_TRUE(Near(PointOnJig(part, P(1, 2, 3)), P(-99, -99, -99), 0.0));
  EXPECT_TRUE(Contains(messages->Messages(), "OOP_Jig  PointOnJig  Invalid Case NumberAxis1=0"));
}

TEST(JigPartFrame, AttachToBodyUndoesTheAngleFrameOfTheMajorAxis) {
  // Before its matrices exist a part measures with its angles; AttachToBody turns such
  // a jig point back for the pairs 12, 21 and 31.
  for (const PairCase& c : PairCases()) {
    if (c.axes.Minor != (c.axes.Major == 1 ? 2 : 1)) continue;
    tJigPart part = BuiltPart(c.body, c.axes);
    tJigPart angleFrame = part;
    // Clearing this flag makes PointOnJig measure with the angles. It is done on a copy so that
    // the part given to AttachToBody keeps its matrix frame.
    angleFrame.HaveStaticCoords = false;
    const t3Dpoint p = P(7, -3, 2);
    const t3Dpoint jig = PointOnJig(angleFrame, p);
    EXPECT_TRUE(Near(AttachToBody(part, jig, c.body.Attach, GetAngles(part), 0.0), p, 1e-12)) << c.axes.Major;
  }
}

TEST(JigPartFrame, AttachToBodyWithTheSupplementOfAngle3TurnsHalfARevolution) {
  const tJigPart part = BuiltPart({P(0, 0, 0), P(10, 0, 0), P(4, 3, 0)});
  const tJigAngles angles = GetAngles(part);
  const t3Dpoint turned = AttachToBody(part, P(4, 3, 1), P(0, 0, 0), {angles.Angle1, angles.Angle2, 180.0 - angles.Angle3}, 0.0);
  // Half a turn about X keeps the 4 and negates the other two coordinates.
  EXPECT_TRUE(Near(turned, P(4, -3, -1), 1e-12));

  const tJigPart vertical = BuiltPart({P(0, 0, 0), P(0, 0, 10), P(3, 1, 4)});
  const tJigAngles v = GetAngles(vertical);
  platform::ScopedScriptedMessages messages;
  const t3Dpoint unturned = AttachToBody(vertical, P(3, 1, 4), P(0, 0, 0), {v.Angle1, v.Angle2, 180.0 - v.Angle3}, 0.0);
  // With major Z the angles passed in are ignored in favour of the part's own, so both calls have
  // to give the same point.
  EXPECT_TRUE(Near(unturned, AttachToBody(vertical, P(3, 1, 4), P(0, 0, 0), v, 0.0), 1e-12));
  EXPECT_TRUE(Contains(messages->Messages(), "OOP_Jig  AttachToBody  NumberAxis1=3  uses standard Angles rather than UseAngles"));
}

TEST(JigPartFrame, VectorToBodyTurnsDirectionsWithoutTheAttachPoint) {
  // A part at 45 degrees in plan whose angle and matrix frames agree.
  const tJigPart part = BuiltPart({P(1, 2, 3), P(11, 12, 3), P(1, 12, 3)});
  // Jig zero mounted on the body is the pure translation. Subtracting it from a mounted point
  // leaves only the turn, which is what VectorToBody has to return.
  const t3Dpoint origin = MountOnBody(part, P(0, 0, 0));
  for (const t3Dpoint& v : {P(1, 0, 0), P(0, 1, 0), P(0, 0, 1), P(2, -3, 5)}) {
    const t3Dpoint mounted = MountOnBody(part, v);
    EXPECT_TRUE(Near(VectorToBody(part, v), P(mounted.X - origin.X, mounted.Y - origin.Y, mounted.Z - origin.Z), 1e-12));
  }
}

TEST(JigPartFrame, AlignJigMatchResetsAPartSittingHalfATurnRound) {
  tJigPart part = BuiltPart({P(0, 0, 0), P(10, 0, 0), P(4, 3, 0)});
  // Angle3 is set by hand so that the reset to its supplement, 180 - 30 = 150, can be told from a
  // plain half turn.
  part.Angle3 = 30.0;
  double pass = 0.0;
  platform::ScopedScriptedMessages messages;
  // The jig target is where the body target measures, and away from the moved target.
  AlignJigMatch(part, {P(0, 0, 0), P(10, 0, 0), P(4, 3, 0)}, {P(0, 0, 0), P(10, 0, 0), P(4, -3, 0)},
                {P(0, 0, 0), P(10, 0, 0), P(4, 3, 0)}, pass);
  EXPECT_NEAR(part.Angle3, 150.0, 1e-12);
  EXPECT_NEAR(pass, 150.0, 1e-12);
  ASSERT_EQ(messages->Messages().size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the message and leaves the rest open.
  EXPECT_EQ(messages->Messages()[0].rfind("Reset Angle3 to   150.000 from    30.000", 0), 0u);
  EXPECT_EQ(messages->Messages()[1].rfind("OOP_Jig  AlignJigMatch\nPointJig1", 0), 0u);
}

TEST(JigPartFrame, TraceListsTheKernelAngles) {
  tJigPart part;
  Init(part, "Traced");
  // Tracing has to be on before the build, because the angles are listed while RotateToJig runs.
  SetTrace(part, true);
  platform::ScopedScriptedMessages messages;
  ASSERT_TRUE(RotateToJig(part, {P(0, 0, 0), P(10, 0, 0), P(4, 3, 0)}, {1, 2}));
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0].rfind("Rotate12\nAngle1", 0), 0u);
}

// Pair 13 measures by its angles, which may turn the target to the minor axis's
// negative side: its jig target is stored there too, and the build's check finds
// nothing to report.
TEST(JigPartFrame, APairWithoutAMatrixStoresItsTargetWhereItsAnglesPutIt) {
  // The target's distance from the X axis ends up on jig Z, for example sqrt(1 + 9) = sqrt(10),
  // with the sign of body Z. When body Z is zero, Y = 3 and Y = -3 both land at -3.
  const struct {
    t3Dpoint target, targetJig;
  } cases[] = {{P(4, 3, 0), P(4, 0, -3)}, {P(4, -3, 0), P(4, 0, -3)}, {P(4, 1, 3), P(4, 0, std::sqrt(10.0))},
               {P(4, 1, -3), P(4, 0, -std::sqrt(10.0))}};
  for (const auto& c : cases) {
    const tJigPart part = BuiltPart({P(0, 0, 0), P(10, 0, 0), c.target}, {1, 3});  // only the NEEDS message
    EXPECT_TRUE(Near(FromGeo(part.TargetJig), c.targetJig, 1e-12)) << c.target.Y << " " << c.target.Z;
    EXPECT_TRUE(Near(PointOnJig(part, c.target), c.targetJig, 1e-12)) << c.target.Y << " " << c.target.Z;
    EXPECT_TRUE(Near(MountOnBody(part, c.targetJig), c.target, 1e-12)) << c.target.Y << " " << c.target.Z;
  }
}

TEST(JigPartFrame, APairWithoutAMatrixSaysSoAndMeasuresWithItsAngles) {
  const tJigTriangle body{P(3, -2, 5), P(-9, -1, 4.5), P(7, -1, 11)};
  tJigPart part = BuiltPart(body, {1, 2});
  const tTransformMatrix pair12 = part.StaticJig;
  platform::ScopedScriptedMessages messages;
  ASSERT_TRUE(RotateToJig(part, body, {1, 3}));
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"OOP_Jig  CreateJigPoints NEEDS Matrix13"});
  // This flag, not the content of StaticJig, tells whether the matrix belongs to the current pair,
  // so code that reads the matrix has to look here first.
  EXPECT_FALSE(part.HaveStaticCoords);
  EXPECT_TRUE(part.StaticJig == pair12);  // no matrix is built: the old one stays unused
  EXPECT_TRUE(Near(PointOnJig(part, body.Direct), FromGeo(part.DirectJig), 1e-12));
  EXPECT_TRUE(Near(PointOnJig(part, body.Target), FromGeo(part.TargetJig), 1e-12));
  // Mounting, measuring and mounting again has to reach the same body point, which holds only if
  // both directions use the same angles.
  EXPECT_TRUE(Near(MountOnBody(part, P(1, 2, 3)), MountOnBody(part, PointOnJig(part, MountOnBody(part, P(1, 2, 3)))), 1e-12));
}
