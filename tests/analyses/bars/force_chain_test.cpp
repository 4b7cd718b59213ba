// The chain from a tyre load to the anti-roll bar on the U-bar sample: every problem
// balances, the symmetric car gives equal sides, and the drop link's share of the load
// is the one virtual work gives from the solver's own positions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analyses/bars/force_chain.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace bars;
using report_testing::tSolvedTestCar;

namespace {

std::string Samples() { return ZARIRIZ_SAMPLES_SOURCE; }

struct tVector {
  double x = 0, y = 0, z = 0;
};
tVector Sub(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
tVector Unit(const tVector& v) {
  const double d = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / d, v.y / d, v.z / d};
}
tVector Cross(const tVector& a, const tVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The six link forces and the load, each along its line, summed as forces and as moments
// about the problem's centre: what is left over.
std::array<double, 6> Unbalance(const t3Dforces& f) {
  std::array<double, 6> sum{};
  const auto add = [&](const t3Dpoint& attach, const t3Dpoint& direct, double amount) {
    const tVector u = Unit(Sub(attach, direct));
    const tVector m = Cross(Sub(attach, f.Center), u);
    const double terms[6] = {u.x, u.y, u.z, m.x, m.y, m.z};
    for (int k = 0; k < 6; ++k) sum[static_cast<std::size_t>(k)] += amount * terms[k];
  };
  for (int n = 1; n <= kForceLinks; ++n) add(f.Links[n][1].Attach, f.Links[n][1].Direct, f.GetLinkForce(1, n));
  add(f.InputForce.Attach, f.InputForce.Direct, -f.InputForce.Amount);
  return sum;
}

t3Dpoint At(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}

}  // namespace

TEST(ForceChain, EveryProblemBalancesAndTheSymmetricCarGivesEqualSides) {
  tSolvedTestCar car("DemoUbar.GEM", Samples());
  car.Compute(0.0, 0.0, 0.0);
  platform::ScopedScriptedMessages said;
  tForceChain chain;
  ComputeForceChain(car.g(), chain);
  ASSERT_EQ(said->Messages().size(), 2u) << "one summary a side";
  EXPECT_TRUE(said->Messages()[0].starts_with("RIGHT side\nLowBJ")) << said->Messages()[0];
  for (const tForceChainSide* side : {&chain.Right, &chain.Left})
    for (const t3Dforces& f : side->Problems) {
      double determinant = 0;
      ASSERT_TRUE(f.GetSolved(determinant)) << f.Name;
      for (const double r : Unbalance(f)) EXPECT_LT(std::fabs(r), 1e-6) << f.Name;
    }
  EXPECT_GT(std::fabs(chain.Right.Link), 1.0);
  EXPECT_NEAR(chain.Right.MotionRatio, chain.Left.MotionRatio, 1e-6 * std::fabs(chain.Right.MotionRatio));
  EXPECT_NEAR(chain.Right.BarReaction, chain.Left.BarReaction, 1e-6 * std::fabs(chain.Right.BarReaction));
  EXPECT_NEAR(chain.ForceRatio, 1.0, 1e-9);
  EXPECT_NEAR(chain.InverseRatio, 1.0, 1e-9);
  for (const char* line : {"RIGHT Upright", "LEFT Lower A-arm", "LEFT Swaybar Drop link"})
    EXPECT_NE(std::find(chain.Listing.begin(), chain.Listing.end(), line), chain.Listing.end()) << line;

  const tTireLoadResult none = TireLoadResult(chain.Right, 0.0);
  EXPECT_EQ(none.Drop, 0.0);
  EXPECT_EQ(none.Torque, 0.0);
  const tTireLoadResult load = TireLoadResult(chain.Right, 500.0);
  EXPECT_NEAR(load.Drop, 500.0 / chain.Right.MotionRatio, 1e-9);
  EXPECT_NEAR(load.Torque, load.Drop * chain.Right.BarReaction / 1000.0, 1e-9);
}

TEST(ForceChain, TheMotionRatioIsTheDropLinksTravelPerTyreTravel) {
  // Virtual work: the tyre's load times its rise is the drop link's force times the
  // travel of its lower end along the link, the blade held and the rest rigid.
  tSolvedTestCar design("DemoUbar.GEM", Samples());
  design.Compute(0.0, 0.0, 0.0);
  tForceChain chain;
  {
    platform::ScopedScriptedMessages said;
    ComputeForceChain(design.g(), chain);
  }
  const auto& g0 = design.g();
  for (const auto& [side, ratio] : {std::pair{0, chain.Right.MotionRatio}, {100, chain.Left.MotionRatio}}) {
    SCOPED_TRACE(side);
    const tVector u = Unit(Sub(At(g0, 35 + side), At(g0, 36 + side)));
    double along[2], rise[2];
    for (int k = 0; k < 2; ++k) {
      tSolvedTestCar car("DemoUbar.GEM", Samples());
      const double ride = k == 0 ? -0.01 : 0.01;
      car.Compute(ride, ride, 0.0);
      // Both relative to the chassis, whose bar pivot rides with it.
      const t3Dpoint chassis = At(car.g(), 33 + side);
      const tVector r = Sub(At(car.g(), 36 + side), chassis);
      along[k] = r.x * u.x + r.y * u.y + r.z * u.z;
      rise[k] = At(car.g(), 13 + side).Z - chassis.Z;
    }
    const double travel = (along[1] - along[0]) / (rise[1] - rise[0]);
    EXPECT_GT(std::fabs(travel), 0.05) << "the link moves with the arm";
    EXPECT_NEAR(std::fabs(ratio), std::fabs(travel), 0.005 * std::fabs(travel));
  }
}
