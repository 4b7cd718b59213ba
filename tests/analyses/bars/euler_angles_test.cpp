// The Euler angles of the parts of a jig-built corner of the double A-arm test car, solved
// at a lower-arm angle as the travel-limits analysis solves it: the matrices are true
// rotations that give the points back, the trial angle starts at the turn the part's
// two-solution solve chose and meets its distance there, and the cube sits on the jig.

#include "analyses/bars/euler_angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/formatting.h"
#include "platform/recording_canvas.h"
#include "tests/jigs/jig_corner_fixture.h"

using jig_tests::Near;
using jig_tests::P;

namespace {

t3Dpoint Of(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

// The part's analysis as the dialog opens it.
bars::tEulerAnalysis Opened(const tJigPart& part) {
  bars::tEulerAnalysis e;
  e.Part = part;
  bars::ShowMatrices(e);
  bars::RotatePart(e);
  return e;
}

void ExpectIdentity(const tTransformMatrix& M) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(M.M[i][j], i == j ? 1.0 : 0.0, 0.001) << i << "," << j;
}

class EulerAngles : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(rig.Solve(4.0), kJigOK); }
  platform::ScopedScriptedMessages said;
  jig_tests::tCornerRig rig;
};

TEST_F(EulerAngles, MatricesAreRotationsThatGiveThePointsBack) {
  for (const tJigPart* part : {&rig.corner.LowerArm, &rig.corner.UpperArm, &rig.corner.Upright}) {
    SCOPED_TRACE(part->Name_of_Part);
    const bars::tEulerAnalysis e = Opened(*part);
    ExpectIdentity(e.EulerVerify);
    EXPECT_TRUE(Near(e.BodyDirect, Of(part->DirectPoint), 0.001));
    EXPECT_TRUE(Near(e.BodyTarget, Of(part->TargetPoint), 0.001));
    EXPECT_TRUE(Near(e.JigTarget, Of(part->TargetJig), 0.001));
    // The moved triangle rebuilt through EulerDyn lands on the moved points, also for the
    // upright, whose attach point (the lower ball joint) moves with the wheel.
    EXPECT_TRUE(Near(e.DynAttach, Of(part->AttachDynPoint), 0.001));
    EXPECT_TRUE(Near(e.DynTarget, Of(part->TargetDynPoint), 0.001));
    // A turn about the major axis is rigid: the turned target keeps its distances to the
    // attach and direct points, in the static and in the moved body.
    const t3Dpoint attach = Of(part->AttachPoint), direct = Of(part->DirectPoint), target = Of(part->TargetPoint);
    EXPECT_NEAR(jig_tests::Dist(e.RotatedTarget, attach), jig_tests::Dist(target, attach), 1e-6);
    EXPECT_NEAR(jig_tests::Dist(e.RotatedTarget, direct), jig_tests::Dist(target, direct), 1e-6);
    EXPECT_NEAR(jig_tests::Dist(e.RotatedDynTarget, e.DynDirect), jig_tests::Dist(target, direct), 1e-6);
    EXPECT_GT(jig_tests::Dist(e.RotatedTarget, target), 0.01) << "turned by a real angle";
    EXPECT_EQ(e.Lines.front(), "Axis: Major/1 is " + std::to_string(part->NumberAxis1) + "  Minor/2 is " +
                                   std::to_string(part->NumberAxis2));
  }
  EXPECT_TRUE(said->Messages().empty());
}

TEST_F(EulerAngles, TheTurnTheSolveFoundMeetsItsDistance) {
  for (const tJigPart* part : {&rig.corner.UpperArm, &rig.corner.Upright}) {
    SCOPED_TRACE(part->Name_of_Part);
    bars::tEulerAnalysis e = Opened(*part);
    ASSERT_TRUE(part->Dual.Solved);
    const double radians[] = {part->Dual.AnglePlusJ, part->Dual.AngleMinusJ, part->Dual.AnglePlusK,
                              part->Dual.AngleMinusK};
    // The solve measures its turn in the sense of the target's side of the minor axis;
    // the right upright's target lies on the negative side, where the senses differ.
    EXPECT_NEAR(std::fabs(e.Angle), std::fabs(radians[part->Dual.PickCode]) * 180.0 / std::numbers::pi, 1e-9);
    EXPECT_TRUE(e.Solution) << e.RotationText;
    EXPECT_NEAR(e.Error, part->RotateDist, 0.001);
    ASSERT_TRUE(bars::SetEulerAngle(e, e.Angle > 0 ? e.Angle - 20.0 : e.Angle + 20.0));
    bars::RotatePart(e);
    EXPECT_FALSE(e.Solution) << e.RotationText;
  }
}

TEST_F(EulerAngles, StartingAngleFollowsTheChosenCaseWithinAHalfTurn) {
  struct tCase {
    int pick;
    double degrees, expected;
  } const cases[] = {{2, 190.0, -170.0}, {3, -200.0, 160.0}, {1, 180.0, 180.0}, {0, -12.5, -12.5}, {7, 45.0, 30.0}};
  for (const tCase& c : cases) {
    tJigPart part = rig.corner.UpperArm;
    ASSERT_EQ(part.NumberAxis1 * 10 + part.NumberAxis2, 12) << "turned about jig X";
    part.Dual.PickCode = c.pick;
    tJigDualSolve& d = part.Dual;
    d.AnglePlusJ = d.AngleMinusJ = d.AnglePlusK = d.AngleMinusK = 0.0;
    double* angles[] = {&d.AnglePlusJ, &d.AngleMinusJ, &d.AnglePlusK, &d.AngleMinusK};
    tGeoPoint* candidates[] = {&d.JigPlusJ, &d.JigMinusJ, &d.JigPlusK, &d.JigMinusK};
    if (c.pick <= 3) {
      *angles[c.pick] = c.degrees * std::numbers::pi / 180.0;
      tTransformMatrix turn;
      turn.SetRotationX(c.degrees);
      const tGeoPoint& b = part.TargetJig;
      tGeoPoint& to = *candidates[c.pick];
      to.X = turn.M[0][0] * b.X + turn.M[0][1] * b.Y + turn.M[0][2] * b.Z;
      to.Y = turn.M[1][0] * b.X + turn.M[1][1] * b.Y + turn.M[1][2] * b.Z;
      to.Z = turn.M[2][0] * b.X + turn.M[2][1] * b.Y + turn.M[2][2] * b.Z;
    }
    EXPECT_NEAR(Opened(part).Angle, c.expected, 1e-9) << "case " << c.pick;
  }
  tJigPart never = rig.corner.LowerArm;  // turned by its angle, never to a point
  EXPECT_DOUBLE_EQ(Opened(never).Angle, 30.0);
}

TEST_F(EulerAngles, AnglesOutsideAHalfTurnAreRefused) {
  bars::tEulerAnalysis e = Opened(rig.corner.Upright);
  const double start = e.Angle;
  for (double refused : {-180.0, 180.5, -400.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(bars::SetEulerAngle(e, refused)) << refused;
    EXPECT_EQ(e.Angle, start);
  }
  for (double taken : {180.0, -179.9, 0.0}) {
    EXPECT_TRUE(bars::SetEulerAngle(e, taken)) << taken;
    EXPECT_EQ(e.Angle, taken);
  }
}

TEST_F(EulerAngles, CubeSitsOnTheJigAndTurnsWithThePart) {
  const auto corners = bars::CubeCorners(1.0);
  EXPECT_TRUE(Near(corners[0], P(1, -1, 1), 0.0));
  EXPECT_TRUE(Near(corners[7], P(-1, 1, -1), 0.0));
  EXPECT_TRUE(Near(corners[2], P(1, 1, 1), 0.0));
  bars::tEulerAnalysis e = Opened(rig.corner.LowerArm);
  e.Cube = true, e.CubeHalf = 2.0;
  bars::RotatePart(e);
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_NEAR(jig_tests::Dist(e.CubeBody[i], Of(e.Part.AttachPoint)), 2.0 * std::sqrt(3.0), 1e-9) << i;
  EXPECT_NEAR(jig_tests::Dist(e.CubeBody[0], e.CubeBody[1]), 4.0, 1e-9);
  EXPECT_NEAR(jig_tests::Dist(e.CubeBody[0], e.CubeBody[7]), 4.0 * std::sqrt(3.0), 1e-9);
}

TEST_F(EulerAngles, MatrixButtonsSayTheirChecks) {
  bars::tEulerAnalysis e = Opened(rig.corner.UpperArm);
  const auto debug = bars::DebugTexts(e);
  ASSERT_EQ(debug.size(), 2u);
  EXPECT_TRUE(debug[0].starts_with("Show EulerJig matrix\r\n"));
  EXPECT_NE(debug[1].find("is valid"), std::string::npos);
  EXPECT_NE(bars::ProductTexts(e)[1].find("Row Sum squares are valid"), std::string::npos);
  const auto rotate = bars::RotateTexts(e);
  ASSERT_EQ(rotate.size(), 10u);
  EXPECT_TRUE(rotate[2].starts_with("Show EulerRotate matrix" + RealToText10(e.Angle) + "\r\n"));
  EXPECT_TRUE(rotate[9].starts_with("Verify EulerDynamic matrix\r\n"));
  EXPECT_NE(rotate[5].find("Determinant parts"), std::string::npos) << "the detailed listing";

  // A frame that is not a rotation is caught by the product's check.
  tJigPart stretched = rig.corner.UpperArm;
  for (auto& row : stretched.StaticJig.M) row[0] *= 1.2;
  const std::string product = bars::ProductTexts(Opened(stretched))[1];
  EXPECT_EQ(product.find("Row Sum squares are valid"), std::string::npos) << product;
}

TEST_F(EulerAngles, DrawingsShowTheTurnAndTheCubeOnlyWhenOn) {
  bars::tEulerAnalysis e = Opened(rig.corner.Upright);
  const auto draw = [&e] {
    tViewingUnit v;
    v.Init(false);
    tDrawingUnit u;
    u.Init(false);
    platform::RecordingCanvas body(500, 400), jig(500, 400);
    bars::DrawEulerBody(e, v, body);
    bars::DrawEulerJig(e, u, jig);
    v.Done(), u.Done();
    return std::pair{body, jig};
  };
  const auto fuchsia = [](const platform::RecordingCanvas& c) {
    int n = 0;
    for (const std::string& call : c.calls) n += call.find("pen=255,0,255") != std::string::npos;
    return n;
  };
  auto [body, jig] = draw();
  EXPECT_EQ(fuchsia(body), 0);
  const auto bodyTexts = body.Texts();
  EXPECT_NE(std::ranges::find(bodyTexts, "Target-to-Refer"), bodyTexts.end());
  const auto texts = jig.Texts();
  const auto at = std::ranges::find(texts, "Rotate Direction");
  ASSERT_NE(at, texts.end());
  ASSERT_NE(at + 1, texts.end());
  EXPECT_EQ(*(at + 1), RealToText10(e.Direction) + (e.Direction >= 0 ? " pos" : " neg"));
  e.Cube = true, e.CubeHalf = 1.0;
  bars::RotatePart(e);
  auto [cubeBody, cubeJig] = draw();
  EXPECT_GE(fuchsia(cubeBody), 12) << "the twelve edges";
  EXPECT_TRUE(said->Messages().empty()) << "no box from a paint";
}

}  // namespace
