// The pivot-bearing forces of a bell crank: the three bearing models against the moment
// balance about the pivot axis, against the member-force solver's own bell-crank problem
// and against their six equilibrium equations; the geometric helpers and the set-up's
// refusals.

#include <gmock/gmock.h>

#include <cmath>

#include "analyses/bellcrank/pivot_forces.h"
#include "suspension/member_forces_corner.h"
#include "suspension/solver_model.h"
#include "suspension/static_equilibrium.h"
#include "tests/analyses/bellcrank/crank_fixture.h"

using namespace crank_testing;
using ::testing::HasSubstr;

namespace {

t3Dpoint Pt(double x, double y, double z) { return {x, y, z, 0}; }
t3Dpoint Sub(const t3Dpoint& a, const t3Dpoint& b) { return Pt(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
t3Dpoint Cross(const t3Dpoint& a, const t3Dpoint& b) {
  return Pt(a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X);
}
double Dot(const t3Dpoint& a, const t3Dpoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
double Length(const t3Dpoint& a) { return std::sqrt(Dot(a, a)); }
// The vector must have length: a zero one divides by zero and gives NaN, which fails any
// EXPECT_NEAR it reaches.
t3Dpoint Unit(const t3Dpoint& a) {
  const double l = Length(a);
  return Pt(a.X / l, a.Y / l, a.Z / l);
}

// The moment about the axis P-Q of a unit force along the line from `from` to `at`, acting at `at`.
double AxisMoment(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& from, const t3Dpoint& at) {
  // The arm may start anywhere on the axis and end anywhere on the force's line without changing
  // the result. With P (0,0,0), Q (0,0,10), from (3,10,5) and at (3,0,5), the unit force is
  // (0,-1,0), the arm (3,0,5), their cross product (5,0,-3), and the moment about the axis -3.
  // Swapping `from` and `at` flips the sign.
  return Dot(Cross(Sub(at, P), Unit(Sub(at, from))), Unit(Sub(Q, P)));
}

const tPosition kPositions[] = {{"design", 0, 0, 0}, {"ride 1", 1, 0, 0}};

}  // namespace

TEST(PivotForces, EveryBearingModelBalancesTheRodAgainstTheSpringAboutTheAxis) {
  for (const tPosition& at : kPositions) {
    tCrankCar car(TestCarFile("pushrod_front.gem"), at);
    ASSERT_TRUE(car.Solved) << at.Name;
    const TSuspensionGeometryRecord& g = car.car.g();
    const auto p = [&](int n) { return RecordPoint(g, n); };
    // Points 29 and 30 span the axis, 31 and 32 the rod, 27 and 28 the spring. A link that meets
    // the axis has no moment about it, so the spring alone must balance the 1000 in the rod. With
    // unit moments of 3 for the rod and 2 for the spring it would carry 1500. The sign is kept, so
    // a reversed link direction fails too.
    const double closedForm = 1000.0 * AxisMoment(p(29), p(30), p(31), p(32)) / AxisMoment(p(29), p(30), p(27), p(28));
    for (int method = 0; method <= 2; ++method) {
      t3DpivotForces f;
      f.Init("Pivot axis");
      std::vector<std::string> list;
      f.DefinePivotLinks(g, true, false, {}, method);
      f.ComputePivotForces(false, list, 1000.0);
      ASSERT_TRUE(f.Solved) << at.Name << " method " << method;
      // The spring force is held to a millionth of its own size, while the equilibrium error below
      // is held to a millionth of the rod load, that is 0.001.
      EXPECT_NEAR(f.LinkForce[5], closedForm, 1e-6 * std::fabs(closedForm)) << at.Name << " method " << method;
      EXPECT_LT(EquilibriumError(f), 1e-6 * 1000.0) << at.Name << " method " << method;
      EXPECT_FALSE(list.empty());
    }
    // The new model is the solver's own bell-crank problem.
    t3DpivotForces f;
    std::vector<std::string> list;
    f.DefinePivotLinks(g, true, false, {}, 1);
    f.ComputePivotForces(false, list, 1000.0);
    const std::array<double, 6> solver = SolverCrankForces(g, true, 1000.0);
    // All six forces are compared by index, so the links must stand in the solver's order as well
    // as carry its values. The failure text counts links from 1, since + binds before <<.
    for (std::size_t n = 0; n < 6; ++n) EXPECT_NEAR(f.LinkForce[n], solver[n], 1e-6) << at.Name << n + 1;
    EXPECT_THAT(car.car.messages->Texts(), ::testing::IsEmpty());
  }
}

TEST(PivotForces, TheLeftSideTakesItsOwnPointsAndMirrorsTheRightOnASymmetricCar) {
  for (const char* file : {"pushrod_front.gem"}) {
    tCrankCar car(TestCarFile(file), {"ride 1", 1, 0, 0});
    ASSERT_TRUE(car.Solved);
    // Right is stored at 0 and left at 1, although the two sides are computed in separate passes
    // with a fresh object each.
    std::array<double, 2> spring{};
    for (const bool right : {true, false}) {
      t3DpivotForces f;
      std::vector<std::string> list;
      f.DefinePivotLinks(car.car.g(), right, false, {}, 2);
      f.ComputePivotForces(false, list, 1000.0);
      ASSERT_TRUE(f.Solved);
      EXPECT_LT(EquilibriumError(f), 1e-3);
      // The left links stand on the left: negative Y.
      EXPECT_EQ(f.Center.Y < 0.0, !right);
      spring[right ? 0 : 1] = f.LinkForce[5];
    }
    // The forces are compared with their signs: mirroring the car must not turn tension into
    // compression.
    EXPECT_NEAR(spring[0], spring[1], 1e-6 * std::fabs(spring[0])) << file;
  }
  for (const char* sample : {"PushDemo.gem", "PullDemo.gem"}) {
    tCrankCar car(SampleFile(sample), {"static", 0, 0, 0});
    // An asymmetric car has no reason to give equal sides, and an unsolved one has no forces to
    // compare, so such a sample is passed over instead of failing the test.
    if (car.car.g().Want_Asymmetric || !car.Solved) continue;
    std::array<double, 2> spring{};
    for (const bool right : {true, false}) {
      t3DpivotForces f;
      std::vector<std::string> list;
      // Unlike the loop above, this one asks for the design points, which the latest model, method
      // 2, accepts.
      f.DefinePivotLinks(car.car.g(), right, true, {}, 2);
      f.ComputePivotForces(false, list, 1000.0);
      spring[right ? 0 : 1] = f.LinkForce[5];
    }
    EXPECT_NEAR(spring[0], spring[1], 1e-6 * std::fabs(spring[0])) << sample;
  }
}

TEST(PivotForces, TheQOffsetMovesQOfTheLatestModelOnlyAndTheCentreStays) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  const TSuspensionGeometryRecord& g = car.car.g();
  const t3Dpoint P = RecordPoint(g, 29), Q = RecordPoint(g, 30);
  // The three components differ in size and sign, so a swapped axis or a lost sign shows up in the
  // comparison.
  const t3Dpoint offset = Pt(0.5, -0.25, 1.0);
  for (int method = 0; method <= 2; ++method) {
    t3DpivotForces f;
    f.DefinePivotLinks(g, true, false, offset, method);
    const bool moved = method == 2;
    const t3Dpoint expectQ = moved ? Pt(Q.X + 0.5, Q.Y - 0.25, Q.Z + 1.0) : Q;
    // The models keep Q in different places: method 1 as the attachment of its fourth link, the
    // other two as the direction point of their first.
    const t3Dpoint& qOfLinks = method == 0 ? f.LinkDirect[0] : method == 1 ? f.LinkAttach[3] : f.LinkDirect[0];
    EXPECT_NEAR(Length(Sub(qOfLinks, expectQ)), 0.0, 1e-12) << method;
    // The centre is the middle of the unshifted P and Q for every method. If the offset leaked
    // into it, it would move by half of that, (0.25, -0.125, 0.5), far beyond the tolerance.
    EXPECT_NEAR(Length(Sub(f.Center, Pt((P.X + Q.X) / 2, (P.Y + Q.Y) / 2, (P.Z + Q.Z) / 2))), 0.0, 1e-12);
  }
}

TEST(PivotForces, AnAxisLevelInXHasNoOffsetAndOneWithoutLengthIsRefusedOnce) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  ASSERT_TRUE(car.Solved);
  auto& messages = car.car.messages;
  // The edits below go to this local record; the last part of the test returns to the car's own.
  TSuspensionGeometryRecord g = car.car.g();
  g.Model.reset();
  // An extent of 0.0005 in X counts as none. Proportions along X would divide by it, so both are
  // set to the marker -99 and the returned offset is 0.
  g.CurrentPoints[30].X = g.CurrentPoints[29].X + 0.0005;
  t3DpivotForces f;
  EXPECT_EQ(f.DefinePivotLinks(g, true, false, {}, 2), 0.0);
  EXPECT_EQ(f.ProporM, -99.0);
  EXPECT_EQ(f.ProporV, -99.0);
  // P and Q at one place.
  g.CurrentPoints[30] = g.CurrentPoints[29];
  messages->log.clear();
  f.DefinePivotLinks(g, true, false, {}, 2);
  std::vector<std::string> list;
  // The refusal has to carry over from the set-up: computing afterwards must neither solve, fill
  // the list nor add a second message.
  f.ComputePivotForces(false, list, 1000.0);
  EXPECT_FALSE(f.Solved);
  EXPECT_TRUE(list.empty());
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("P and Q are at one place"));
  // The older models with the design points fall back to the solved ones and say so.
  messages->log.clear();
  car.car.g().Model.reset();
  f.DefinePivotLinks(car.car.g(), true, true, {}, 0);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("only works with the LATEST Method=2"));
  // The fallback is checked by position as well as by its message: the first link of method 0
  // attaches at P, point 29, in its solved place.
  EXPECT_NEAR(Length(Sub(f.LinkAttach[0], RecordPoint(car.car.g(), 29))), 0.0, 1e-12);
}

TEST(PivotForces, AxesAndPerpendiculars) {
  platform::ScopedScriptedMessages messages;
  struct tAxesCase {
    // Axes are numbered 1 for X, 2 for Y and 3 for Z. In a tie the earlier axis takes the higher
    // rank, so (2,3,2) has Y as major, X as middle and Z as minor.
    t3Dpoint B;
    int major, minor, middle;
  };
  // Ties go to the earlier axis.
  const tAxesCase axes[] = {{Pt(3, 2, 1), 1, 3, 2}, {Pt(1, 1, 1), 1, 3, 2}, {Pt(1, 2, 2), 2, 1, 3},
                            {Pt(2, 3, 2), 2, 3, 1}, {Pt(0, 1, 1), 2, 1, 3}, {Pt(1, 2, 3), 3, 1, 2},
                            {Pt(2, 1, 3), 3, 2, 1}, {Pt(2, 2, 3), 3, 2, 1}};
  for (const tAxesCase& c : axes) {
    int major = 0, minor = 0, middle = 0;
    t3DpivotForces::GetMajorMinorAxes(Pt(0, 0, 0), c.B, major, minor, middle);
    EXPECT_EQ(major, c.major) << c.B.X << c.B.Y << c.B.Z;
    EXPECT_EQ(minor, c.minor) << c.B.X << c.B.Y << c.B.Z;
    EXPECT_EQ(middle, c.middle) << c.B.X << c.B.Y << c.B.Z;
  }
  const t3Dpoint A = Pt(1, 2, 3), B = Pt(4, -2, 8);
  const t3Dpoint d = Sub(B, A);
  // The second number names the axis along which the perpendicular has no extent. For d = (3,-4,5)
  // and the pair 1, 3 it lies along (4,3,0), scaled to the length of d, about 7.07.
  const int pairs[6][2] = {{1, 3}, {1, 2}, {2, 3}, {2, 1}, {3, 1}, {3, 2}};
  for (const auto& pair : pairs) {
    // The helper returns a point, not a direction, so A is subtracted before lengths and angles
    // are tested.
    const t3Dpoint r = Sub(t3DpivotForces::GetPerpInXYZplane(A, B, pair[0], pair[1]), A);
    EXPECT_NEAR(Length(r), Length(d), 1e-9) << pair[0] << pair[1];
    EXPECT_NEAR(Dot(r, d), 0.0, 1e-9) << pair[0] << pair[1];
    EXPECT_EQ(pair[1] == 1 ? r.X : pair[1] == 2 ? r.Y : r.Z, 0.0);
  }
  // An axis along X: the perpendiculars stand on Y and Z at full length.
  const t3Dpoint y = Sub(t3DpivotForces::GetPerpInXYZplane(A, Pt(6, 2, 3), 1, 3), A);
  const t3Dpoint z = Sub(t3DpivotForces::GetPerpInXYZplane(A, Pt(6, 2, 3), 1, 2), A);
  EXPECT_NEAR(Length(Sub(y, Pt(0, 5, 0))), 0.0, 1e-12);
  EXPECT_NEAR(Length(Sub(z, Pt(0, 0, 5))), 0.0, 1e-12);
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
  // A pair that does not make a plane is said and gives A.
  EXPECT_NEAR(Length(Sub(t3DpivotForces::GetPerpInXYZplane(A, B, 2, 2), A)), 0.0, 0.0);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("is not possible"));
  // The proportion along the axis, and none on an axis without extent there.
  EXPECT_NEAR(t3DpivotForces::GetProporPerpendicular(Pt(0, 0, 0), Pt(10, 0, 0), Pt(4, 5, 6), 1), 0.4, 1e-12);
  EXPECT_EQ(t3DpivotForces::GetProporPerpendicular(Pt(0, 0, 0), Pt(0.0005, 10, 0), Pt(4, 5, 6), 1), -99.0);
  // The upward normal.
  const t3Dpoint n = t3DpivotForces::GetPlaneNormalPoint(Pt(0, 0, 0), Pt(1, 0, 1), Pt(0, 1, 0));
  // (1,0,1) x (0,1,0) is (-1,0,1), which already points up; the opposite order would give a
  // negative Z. With the first point at the origin, the returned point equals the normal itself.
  EXPECT_NEAR(Length(Sub(n, Unit(Pt(-1, 0, 1)))), 0.0, 1e-12);
}
