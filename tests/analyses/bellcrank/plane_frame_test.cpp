// The plane frames of the crank design: the worked declarations, every declaration's
// frame orthonormal with a round trip that gives the point back, the checks and the
// frame's own inverter.

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <random>

#include "analyses/bellcrank/plane_frame.h"
#include "platform/scripted_messages.h"

using ::testing::HasSubstr;

namespace {

using tDeclare = bool (tPlaneTransformationUnit::*)(const t3Dpoint&, const t3Dpoint&, const t3Dpoint&, int);

void ExpectPoint(const t3Dpoint& p, double x, double y, double z, double tolerance = 1e-12) {
  EXPECT_NEAR(p.X, x, tolerance);
  EXPECT_NEAR(p.Y, y, tolerance);
  EXPECT_NEAR(p.Z, z, tolerance);
}
double Dot(const t3Dpoint& a, const t3Dpoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

}  // namespace

TEST(PlaneFrame, FootBeforeAtAndBeyondTheBasePoint) {
  platform::ScopedScriptedMessages messages;
  tPlaneTransformationUnit frame;
  frame.Init();
  // The foot of (5,5,0) on the first axis is (5,0,0), 5 short of the given base point, so Propor
  // is 10 / 5 = 2. The line from (10,0,0) through (5,5,0), stretched by 2, meets the second axis
  // at (0,10,0).
  ASSERT_TRUE(frame.DeclareCoordsXY({0, 0, 0}, {10, 0, 0}, {5, 5, 0}, 0));
  ExpectPoint(frame.BasePoint, 5, 0, 0);
  EXPECT_EQ(frame.Propor, 2.0);
  EXPECT_EQ(frame.RatioMode, 1);
  ExpectPoint(frame.PerpPoint, 0, 10, 0);
  ExpectPoint(frame.UnitX, 1, 0, 0);
  ExpectPoint(frame.UnitY, 0, 1, 0);
  ExpectPoint(frame.UnitZ, 0, 0, 1);
  ExpectPoint(frame.TransformPoint({3, 5, 7}), 3, 5, 7);
  EXPECT_TRUE(frame.VerifyCoords({3, 5, 7}));
  EXPECT_EQ(frame.FrameName, "X Y");

  // With the foot at 15, beyond the base point, the line has to be followed backwards: (10,0,0) -
  // 2 * (5,5,0) is (0,-10,0). The second axis therefore points away from the given point while
  // UnitZ stays up, which makes this frame left-handed.
  ASSERT_TRUE(frame.DeclareCoordsXY({0, 0, 0}, {10, 0, 0}, {15, 5, 0}, 0));
  EXPECT_EQ(frame.RatioMode, 2);
  EXPECT_EQ(frame.Propor, 2.0);
  ExpectPoint(frame.PerpPoint, 0, -10, 0);
  ExpectPoint(frame.UnitY, 0, -1, 0);
  ExpectPoint(frame.UnitZ, 0, 0, 1);
  EXPECT_TRUE(messages->Texts().empty());

  // The foot falls on the base point, so the line through the given point runs parallel to the
  // second axis and never meets it. The declaration still succeeds, with the point's own offset
  // (0,5,0) as the perpendicular, but it reports the case.
  ASSERT_TRUE(frame.DeclareCoordsXY({0, 0, 0}, {10, 0, 0}, {10, 5, 0}, 0));
  ASSERT_EQ(messages->Texts().size(), 1u);
  EXPECT_THAT(messages->Texts()[0], HasSubstr("DeclareCoordsXY has Propor"));
  ExpectPoint(frame.PerpPoint, 0, 5, 0);
  EXPECT_EQ(frame.RatioMode, 3);
}

TEST(PlaneFrame, VerticalPlanesGetANormalWithoutAMessage) {
  platform::ScopedScriptedMessages messages;
  tPlaneTransformationUnit frame;
  // All three points have X = 0, so the normal has no Z part and "upward" cannot choose its sign;
  // +X is expected instead.
  ASSERT_TRUE(frame.DeclareCoordsYZ({0, 1, 2}, {0, 7, 3}, {0, -2, 9}, 0));
  ExpectPoint(frame.UnitX, 1, 0, 0);
  // A vertical plane at an angle to the YZ plane still has a unit normal.
  ASSERT_TRUE(frame.DeclareCoordsZX({0, 0, 0}, {0, 0, 5}, {3, 4, 1}, 0));
  // The plane holds the Z axis and the horizontal direction (3,4,0) / 5, so its normal is (4,-3,0)
  // / 5 or the opposite.
  ExpectPoint(frame.UnitY, 0.8, -0.6, 0);  // towards +X
  EXPECT_TRUE(messages->Texts().empty());
}

TEST(PlaneFrame, EveryDeclarationIsOrthonormalAndRoundTrips) {
  // Each row ties a declaration to the unit vector it must lay along the base point and to the one
  // that must come out as the plane's normal, so one loop body can check all six.
  const struct {
    const char* Name;
    tDeclare Declare;
    t3Dpoint tPlaneTransformationUnit::*First;
    t3Dpoint tPlaneTransformationUnit::*Normal;
  } kDeclarations[] = {
      {"X Y", &tPlaneTransformationUnit::DeclareCoordsXY, &tPlaneTransformationUnit::UnitX,
       &tPlaneTransformationUnit::UnitZ},
      {"X Z", &tPlaneTransformationUnit::DeclareCoordsXZ, &tPlaneTransformationUnit::UnitX,
       &tPlaneTransformationUnit::UnitY},
      {"Y X", &tPlaneTransformationUnit::DeclareCoordsYX, &tPlaneTransformationUnit::UnitY,
       &tPlaneTransformationUnit::UnitZ},
      {"Y Z", &tPlaneTransformationUnit::DeclareCoordsYZ, &tPlaneTransformationUnit::UnitY,
       &tPlaneTransformationUnit::UnitX},
      {"Z X", &tPlaneTransformationUnit::DeclareCoordsZX, &tPlaneTransformationUnit::UnitZ,
       &tPlaneTransformationUnit::UnitY},
      {"Z Y", &tPlaneTransformationUnit::DeclareCoordsZY, &tPlaneTransformationUnit::UnitZ,
       &tPlaneTransformationUnit::UnitX},
  };
  // The fixed seed repeats the same points from run to run, so a failure can be reproduced.
  // Another standard library may map the same random bits to other coordinates.
  std::mt19937 random(12345);
  std::uniform_real_distribution<double> coordinate(-30.0, 30.0);
  const auto point = [&] { return t3Dpoint{coordinate(random), coordinate(random), coordinate(random), 0}; };
  platform::ScopedScriptedMessages messages;
  for (const auto& d : kDeclarations) {
    for (int trial = 0; trial < 10; ++trial) {
      const t3Dpoint O = point(), B = point(), R = point(), probe = point();
      // A new frame for each trial keeps results of an earlier declaration from passing for this
      // one's.
      tPlaneTransformationUnit frame;
      ASSERT_TRUE((frame.*d.Declare)(O, B, R, 0)) << d.Name;
      EXPECT_EQ(frame.FrameName, d.Name);
      const t3Dpoint units[] = {frame.UnitX, frame.UnitY, frame.UnitZ};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(Dot(units[i], units[j]), i == j ? 1.0 : 0.0, 1e-12) << d.Name;
      // The base point lies on the first axis at its distance from the origin.
      const t3Dpoint base = frame.TransformPoint(B);
      const t3Dpoint& first = frame.*d.First;
      // The projection of O-B on a unit vector equals the full distance only if the two point the
      // same way, so this checks the direction and the sign of the first axis at once.
      EXPECT_NEAR(Dot(first, {B.X - O.X, B.Y - O.Y, B.Z - O.Z, 0}), Distance(O, B), 1e-9) << d.Name;
      EXPECT_NEAR(std::hypot(base.X, base.Y, base.Z), Distance(O, B), 1e-9) << d.Name;
      // The given perpendicular point lies in the plane of the first two axes.
      EXPECT_NEAR(Dot(frame.*d.Normal, {R.X - O.X, R.Y - O.Y, R.Z - O.Z, 0}), 0.0, 1e-9) << d.Name;
      // Random points practically never span a vertical plane, so the normal can be required to
      // point strictly upward.
      EXPECT_GT((frame.*d.Normal).Z, 0.0) << d.Name;
      EXPECT_LT(Distance(frame.UntransformPoint(frame.TransformPoint(probe)), probe), 1e-9) << d.Name;
      EXPECT_TRUE(frame.VerifyCoords(probe));
    }
  }
  EXPECT_TRUE(messages->Texts().empty());
}

TEST(PlaneFrame, ADeclarationWithoutAxesKeepsThePreviousFrame) {
  const struct {
    const char* Name;
    // Both rows leave no plane to span: in the first the first axis has no length, in the second
    // all three points lie on the Z axis.
    t3Dpoint O, B, R;
  } kDegenerate[] = {
      {"origin on the base point", {1, 2, 3}, {1, 2, 3}, {4, 0, 0}},
      {"perpendicular point on the first axis", {0, 0, 0}, {0, 0, 5}, {0, 0, 9}},
  };
  for (const auto& c : kDegenerate) {
    tPlaneTransformationUnit frame;
    // A valid frame has to exist first, otherwise there would be nothing for the refused
    // declarations to preserve.
    ASSERT_TRUE(frame.DeclareCoordsXY({1, 1, 1}, {2, 1, 1}, {1, 2, 1}, 0));
    const tPlaneTransformationUnit before = frame;
    for (tDeclare declare : {&tPlaneTransformationUnit::DeclareCoordsXZ, &tPlaneTransformationUnit::DeclareCoordsZX}) {
      // Opened inside the loop, so each refusal is counted from an empty log.
      platform::ScopedScriptedMessages messages;
      EXPECT_FALSE((frame.*declare)(c.O, c.B, c.R, 0)) << c.Name;
      EXPECT_EQ(messages->Texts().size(), 1u) << c.Name;
      // Tolerance 0 asks for the identical values: a frame rebuilt or normalised again on the way
      // to the refusal could differ in the last digits.
      ExpectPoint(frame.UnitX, before.UnitX.X, before.UnitX.Y, before.UnitX.Z, 0);
      ExpectPoint(frame.Origin, 1, 1, 1, 0);
      EXPECT_EQ(frame.FrameName, "X Y");
    }
  }
}

TEST(PlaneFrame, OrthogonalityCheckReportsWhenForcedOrWrong) {
  platform::ScopedScriptedMessages messages;
  EXPECT_TRUE(tPlaneTransformationUnit::VerifyOrthogonalCoords({}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, false));
  EXPECT_TRUE(messages->Texts().empty());
  // The result is false whenever a report is made, even for perfect axes when the report is
  // forced. The next call is unforced and fails on its own: its X and Y axes have a dot product of
  // 0.1.
  EXPECT_FALSE(tPlaneTransformationUnit::VerifyOrthogonalCoords({}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, true));
  EXPECT_FALSE(tPlaneTransformationUnit::VerifyOrthogonalCoords({}, {1, 0, 0}, {0.1, 1, 0}, {0, 0, 1}, false));
  ASSERT_EQ(messages->Texts().size(), 2u);
  EXPECT_THAT(messages->Texts()[0], HasSubstr("O_Plane  VerifyOrthogonalCoords"));
}

TEST(PlaneFrame, GaussJordanInvertsAndFailsCleanly) {
  using tMatrix3 = tPlaneTransformationUnit::tMatrix3;
  platform::ScopedScriptedMessages messages;
  double det = 0;
  // Preset to true, so the check below proves that a successful run clears the flag.
  bool failed = true;
  tMatrix3 identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, b{};
  EXPECT_TRUE(tPlaneTransformationUnit::ProcessGaussJordan(identity, b, det, 3, 1, failed, true, false));
  EXPECT_EQ(det, 1.0);
  EXPECT_FALSE(failed);

  // The zero in the first place cannot serve as a pivot, so rows or columns must be exchanged. The
  // determinant is -(2 * 1 * 4) = -8, and the right-hand side (2,1,8) gives 2y = 2, x = 1 and 4z =
  // 8, so the solution is (1,1,2).
  tMatrix3 swapped{{{0, 2, 0}, {1, 0, 0}, {0, 0, 4}}}, rhs{{{2, 0, 0}, {1, 0, 0}, {8, 0, 0}}};
  // The inversion works in place: the matrix becomes its inverse and the right-hand side the
  // solution, so the product check needs a copy taken beforehand.
  const tMatrix3 original = swapped;
  EXPECT_TRUE(tPlaneTransformationUnit::ProcessGaussJordan(swapped, rhs, det, 3, 1, failed, true, false));
  EXPECT_NEAR(det, -8.0, 1e-12);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      double product = 0;
      for (int k = 0; k < 3; ++k) product += original[r][k] * swapped[k][c];
      EXPECT_NEAR(product, r == c ? 1.0 : 0.0, 1e-12);
    }
  }
  EXPECT_NEAR(rhs[0][0], 1, 1e-12);
  EXPECT_NEAR(rhs[1][0], 1, 1e-12);
  EXPECT_NEAR(rhs[2][0], 2, 1e-12);
  EXPECT_TRUE(messages->Texts().empty());

  // In the first matrix the second row is twice the first, so elimination only runs out of pivots
  // on the way; the zero matrix has none from the start.
  const tMatrix3 kSingular[] = {{{{1, 2, 3}, {2, 4, 6}, {0, 1, 1}}}, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}};
  for (const tMatrix3& singular : kSingular) {
    tMatrix3 a = singular, r{};
    // Preset to the opposite of what is expected, so the flag must be raised by this very call.
    failed = false;
    messages->log.clear();
    EXPECT_FALSE(tPlaneTransformationUnit::ProcessGaussJordan(a, r, det, 3, 1, failed, true, false));
    EXPECT_TRUE(failed);
    // One box for one inversion, naming what failed and the matrix it was given.
    ASSERT_EQ(messages->Texts().size(), 1u);
    EXPECT_THAT(messages->Texts().back(), HasSubstr("ERROR: The solver"));
    EXPECT_THAT(messages->Texts().back(), HasSubstr("Can not invert this matrix."));
  }
}
