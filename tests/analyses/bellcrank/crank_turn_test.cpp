// How far the crank has turned: the shadow crank against the solver's crank, on the test
// cars at several positions and on both sides.

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "tests/analyses/bellcrank/crank_fixture.h"

using namespace crank_testing;

namespace {

t3Dpoint Sub(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }
double Dot(const t3Dpoint& a, const t3Dpoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
t3Dpoint Cross(const t3Dpoint& a, const t3Dpoint& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X, 0};
}
double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::sqrt(Dot(Sub(a, b), Sub(a, b))); }
// The arm of a point: its part square to the axis P-Q.
t3Dpoint Arm(const t3Dpoint& p, const t3Dpoint& P, const t3Dpoint& Q) {
  const t3Dpoint a = Sub(Q, P), r = Sub(p, P);
  // f is how far along P-Q the foot of the point lies, as a fraction. With P at the origin, Q at
  // (0, 2, 0) and p at (3, 1, 0) it is 2 / 4 = 0.5, and the arm is (3, 0, 0). P and Q must differ,
  // or this divides by zero.
  const double f = Dot(r, a) / Dot(a, a);
  return {r.X - f * a.X, r.Y - f * a.Y, r.Z - f * a.Z, 0};
}

}  // namespace

TEST(CrankTurn, TheShadowCrankTurnsIntoTheSolvedCrankByOneAngle) {
  // The edits are applied before the car is solved. Unequal arms keep a mix-up of the rod and
  // spring arms from passing unnoticed, and the distant rotation point makes roll and pitch shift
  // the pivot as well as turn it.
  const struct {
    std::string file;
    const char* variant;
    tCarEdit edit;
  } cars[] = {{TestCarFile("pushrod_front.gem"), "", {}},
              {SampleFile("PushDemo.gem"), "", {}},
              {SampleFile("PullDemo.gem"), "", {}},
              {TestCarFile("pushrod_front.gem"), " turning about a point away from the origin", RotationPointAway},
              {TestCarFile("pushrod_front.gem"), " with unequal crank arms, turning about a point away",
               [](TSuspensionGeometryRecord& g) { UnequalCrankArms(g), RotationPointAway(g); }}};
  const tPosition positions[] = {
      {"ride 1", 1, 0, 0}, {"roll 1", 0, 1, 0}, {"ride 1 pitch 0.5", 1, 0, 0.5}, {"roll 1 pitch 1", 0, 1, 1}};
  for (const auto& c : cars)
    for (const tPosition& at : positions) {
      const std::string& file = c.file;
      tCrankCar car(file, at, c.edit);
      ASSERT_TRUE(car.Solved) << file << c.variant << " " << at.Name;
      auto axis = car.Open();
      for (const bool right : {true, false}) {
        axis->ChooseSide(right);
        const std::string where = file + c.variant + " " + at.Name + (right ? " right" : " left");
        const tCrankPoints& now = axis->Current;
        // Once the shadow's pivot axis lies on the solved one, only a turn about that axis can
        // separate the two cranks, which is what lets a single angle describe the difference.
        EXPECT_LT(Distance(axis->ShadowPoint(0), now.P), 1e-6) << where;
        EXPECT_LT(Distance(axis->ShadowPoint(1), now.Q), 1e-6) << where;
        const double turn = axis->TurnM.Rotation;
        EXPECT_GT(turn, 0.0) << where;
        // The crank is rigid, so M and V must turn by the same angle even where their arms differ
        // in length.
        EXPECT_NEAR(axis->TurnV.Rotation, turn, 1e-6) << where;
        const t3Dpoint shadowArm = Arm(axis->TurnM.Shadow, now.P, now.Q), solvedArm = Arm(now.M, now.P, now.Q);
        // The arc tangent of the cross product's length over the dot product does not depend on
        // the arms' lengths and stays accurate at small angles, where an arc cosine loses digits.
        // It has no sign, so it matches the positive turn.
        const double between = std::atan2(std::sqrt(Dot(Cross(shadowArm, solvedArm), Cross(shadowArm, solvedArm))),
                                          Dot(shadowArm, solvedArm)) * 180.0 / std::numbers::pi;
        EXPECT_NEAR(turn, between, 1e-6) << where;
        // The solver's angle carries a sign and the analysis's turn does not, hence the absolute
        // value.
        EXPECT_NEAR(turn, std::fabs(car.car.unit.BellCrankRotationAngle(right, true)), 1e-6) << where;
      }
    }
}

TEST(CrankTurn, AtTheDesignPositionNothingHasTurned) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  ASSERT_TRUE(car.Solved);
  auto axis = car.Open();
  for (const bool right : {true, false}) {
    axis->ChooseSide(right);
    for (const tCrankTurn* t : {&axis->TurnM, &axis->TurnV}) {
      EXPECT_NEAR(t->Movement, 0.0, 1e-9);
      EXPECT_NEAR(t->Rotation, 0.0, 1e-6);
      // A radius above zero shows that the zero angle was really computed, and that this is not
      // the case of a point on the axis, which gives -99.
      EXPECT_GT(t->Radius, 0.0);
    }
  }
}

TEST(CrankTurn, APointOnTheAxisHasNoAngle) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  // M put on the design axis: no radius, so no angle, never an arc sine out of range.
  TSuspensionGeometryRecord& g = car.car.g();
  // M takes the very coordinates of P, so its distance from the axis is exactly zero and the
  // checks below can ask for equality. The change must come before Open, which copies the record.
  g.Points[31] = g.Points[29];
  auto axis = car.Open();
  EXPECT_EQ(axis->TurnM.Radius, 0.0);
  EXPECT_EQ(axis->TurnM.Rotation, -99.0);
}
