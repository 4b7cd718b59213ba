// Caster explained by steering the upright: the static and current axis against the
// project's solver, the steering solve that reproduces the current upright, the caster
// estimated from the camber change on a hand-made upright, and the steer sweep.

#include <gmock/gmock.h>

#include "analyses/steering/caster_theory.h"
#include "tests/analyses/steering/steering_fixture.h"

using namespace steering_testing;
using steering::tCasterTheory;

namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr std::size_t kCaster = 52, kTrail = 54, kKingpin = 56, kOffset = 58;

// An upright with a caster of 6 degrees, no kingpin inclination, camber or toe, standing
// where it was designed.
void HandMade(tCasterTheory& a) {
  a.StaticB = a.CurrentB = Pt(0, 25, 5);
  a.StaticE = a.CurrentE = Pt(10 * std::tan(6 * kRad), 25, 15);
  a.StaticH = a.CurrentH = Pt(0, 30, 11);
  a.StaticK = a.CurrentK = Pt(0, 35, 11);
  a.StaticC = a.CurrentC = a.CurrentN = Pt(0, 30, 0);
  a.TireRadius = 11.0, a.RimWidth = 6.0;
  a.DynamicCamber = 0.0;
}

}  // namespace

TEST(CasterTheory, TheStaticAndCurrentAxisAreTheSolversOnTheTestCars) {
  for (const char* file : {"double_aarm_front.gem", "pushrod_front.gem"}) {
    tSolvedTestCar car(file);
    SolveAt(car, 0.0);
    const std::vector<double>& v = car.g().Results_Vector;
    for (const bool right : {true, false}) {
      SCOPED_TRACE(std::string(file) + (right ? " right" : " left"));
      tCasterTheory a;
      a.Analyse(car.g(), right);
      const std::size_t k = right ? 0 : 1;
      // The solver gives the left side as if it stood on the right.
      const double sign = right ? 1.0 : -1.0;
      for (const steering::tAxisOnGround& axis : {a.Static, a.Dynamic}) {
        EXPECT_NEAR(axis.Caster, v[kCaster + k], 1e-9);
        EXPECT_NEAR(axis.Trail, v[kTrail + k], 1e-9);
        EXPECT_NEAR(axis.Kingpin, sign * v[kKingpin + k], 1e-9);
        EXPECT_NEAR(axis.Offset, sign * v[kOffset + k], 1e-9);
      }
      // At the current toe the solve puts the static upright where the solver put it.
      EXPECT_NEAR(Distance(a.Solution.B, a.CurrentB), 0.0, 1e-6);
      EXPECT_NEAR(Distance(a.Solution.H, a.CurrentH), 0.0, 1e-6);
      EXPECT_NEAR(a.Solution.SolveCamber, a.DynamicCamber, 1e-6);
      EXPECT_FALSE(a.DerivFormed) << "no steer, no secant";
    }
    EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
  }
}

TEST(CasterTheory, TheCamberChangeOfASteeredUprightEstimatesItsCaster) {
  platform::ScopedScriptedMessages messages;
  tCasterTheory a;
  HandMade(a);
  a.Analyse();
  EXPECT_NEAR(a.Static.Caster, 6.0, 1e-12);
  EXPECT_NEAR(a.DynamicToesteer, 0.0, 1e-12);
  a.SteerTo(1.0);
  // Turning about the tilted axis gives a camber of -asin(tan 6 sin 1) at a toe of 1.
  EXPECT_NEAR(a.Solution.SolveToesteer, 1.0, 1e-6);
  EXPECT_NEAR(a.Solution.SolveCamber, -std::asin(std::tan(6 * kRad) * std::sin(kRad)) / kRad, 1e-5);
  ASSERT_TRUE(a.DerivFormed);
  EXPECT_NEAR(a.Deriv, -0.1051, 1e-4);
  EXPECT_NEAR(a.EstimatedCaster, 6.033, 1e-3);
  EXPECT_NEAR(a.CamberDerivative, -0.1051, 1e-4);
  // The axis stays; turned back by the toe about the vertical, its side view leans less.
  EXPECT_NEAR(a.UnsteeredCaster, std::atan(std::tan(6 * kRad) * std::cos(a.Solution.SolveToesteer * kRad)) / kRad,
              1e-9);

  a.SteerTo(5.0);
  EXPECT_NEAR(a.LastSteerOffset, 5.0, 1e-12);
  EXPECT_NEAR(a.Deriv, (a.Solution.SolveCamber - a.DynamicCamber) / 5.0, 1e-6);
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
}

TEST(CasterTheory, TheSweepStoresSixtyOneStepsAndKeepsTheSteer) {
  platform::ScopedScriptedMessages messages;
  tCasterTheory a;
  HandMade(a);
  a.Analyse();
  a.SteerTo(3.0);
  const int before = a.Solves();
  a.Sweep();
  EXPECT_EQ(a.Solves() - before, 62);
  EXPECT_TRUE(a.SweepMade);
  EXPECT_NEAR(a.LastSteerOffset, 3.0, 1e-12);
  EXPECT_NEAR(a.Solution.SolveToesteer, 3.0, 1e-6);
  EXPECT_EQ(a.SweepTable.size(), 61u);
  EXPECT_NEAR(a.Entry(0).Camber, 0.0, 1e-6);
  for (const int s : {-30, -10, 10, 30}) {
    SCOPED_TRACE(s);
    EXPECT_NEAR(a.Entry(s).Camber, -std::asin(std::tan(6 * kRad) * std::sin(s * kRad)) / kRad, 1e-4);
    EXPECT_NEAR(a.Entry(s).Camber, -a.Entry(-s).Camber, 1e-6) << "a symmetric upright";
  }
  EXPECT_LE(a.MinCaster, a.MaxCaster);
  // The graph's camber rate at the steer is the derivative the solves either side gave.
  EXPECT_NEAR(a.CamberRate(3), a.CamberDerivative, 1e-6);
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
}
