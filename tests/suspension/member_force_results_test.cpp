// The forces of a solved position on the double A-arm test car (300 lb/in coil-overs):
// each spring's force is its law at the spring's displacement, its wheel force that
// force through the motion ratio, the sides mirror in ride, and the tire loads grow as
// the springs compress. Absolute member lengths give no tire loads.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/program_options.h"
#include "geometry/display_options.h"
#include "solver_fixture.h"

using solver_testing::tSolvedCar;

namespace {

constexpr const char* kCar = "double_aarm_front.gem";
constexpr std::size_t kMotion[2] = {19, 20}, kLoad[2] = {21, 22};
constexpr double kSpringRate = 300.0;

struct MemberForceResults : ::testing::Test {
  void SetUp() override {
    options = ProgramOptions;
    display = DisplayOptions;
  }
  void TearDown() override {
    ProgramOptions = options;
    DisplayOptions = display;
  }
  tProgramOptions options;
  tDisplayOptions display;
};

// A rising-rate law: 200 over the first inch of bump, 400 beyond it, 300 in droop.
void MakeCompound(tSpringForces& spring) {
  spring.UseCompound = true;
  spring.ClearSpringPortions();
  spring.StoreSpringPortion("Droop", 0.0, 5.0, 300.0);
  spring.StoreSpringPortion("Bump", 0.0, -1.0, 200.0);
  spring.StoreSpringPortion("Rubber", -1.0, -5.0, 400.0);
}

TEST_F(MemberForceResults, SpringForceIsItsLawAtTheMeasuredDisplacement) {
  for (const bool compound : {false, true}) {
    tSolvedCar car(kCar);
    if (compound) MakeCompound(car.g().RightSpring), MakeCompound(car.g().LeftSpring);
    for (const double ride : {-2.5, -0.5, 0.0, 1.5}) {
      ASSERT_FALSE(car.Solve(ride, 0, 0)) << ride;
      const TSuspensionGeometryRecord& g = car.g();
      for (const std::size_t side : {0u, 1u}) {
        const std::string where = std::string(compound ? "compound" : "simple") + " ride " + std::to_string(ride) +
                                  (side == 0 ? " right" : " left");
        const tMemberForce& spring = g.Measured.SpringMember[side];
        ASSERT_TRUE(spring.Valid) << where;
        const double x = g.Measured.SpringLength[side];
        EXPECT_EQ(spring.Length, x) << where;
        int segment = -9;
        double rate = 0.0;
        const double law = (side == 0 ? g.RightSpring : g.LeftSpring).GetSpringForce(false, x, segment, rate);
        EXPECT_DOUBLE_EQ(spring.Force, law) << where;
        EXPECT_EQ(g.Measured.SpringForce[side], spring.Force) << where;
        EXPECT_EQ(spring.Segment, segment) << where;
        EXPECT_EQ(spring.Rate, rate) << where;
        if (!compound) {
          EXPECT_NEAR(spring.Force, kSpringRate * x, 1e-9) << where;
          EXPECT_EQ(segment, -1) << where;
        } else if (x < -1.0) {
          EXPECT_EQ(segment, 2) << where << " " << x;
          EXPECT_NEAR(spring.Force, -200.0 + 400.0 * (x + 1.0), 1e-9) << where;
        }
        EXPECT_EQ(spring.Ratio, g.Results_Vector[kMotion[side]]) << where;
        EXPECT_DOUBLE_EQ(spring.WheelForce, spring.Force * spring.Ratio) << where;
        // The damper has no law in this file, so it leaves the wheel alone.
        EXPECT_FALSE(g.Measured.ShockMember[side].Valid) << where;
        EXPECT_EQ(g.Measured.SegmentCode[side], std::max(segment, 0)) << where;
        // The springs are all the wheel carries (zero base).
        EXPECT_TRUE(g.Measured.TireLoadValid[side]) << where;
        EXPECT_NEAR(g.Measured.TireLoad[side], -spring.WheelForce, 1e-9) << where;
        EXPECT_EQ(g.Results_Vector[kLoad[side]], g.Measured.TireLoad[side]) << where;
      }
    }
  }
}

TEST_F(MemberForceResults, SidesMirrorAndLoadsGrowWithCompression) {
  tSolvedCar car(kCar);
  double lastLoad = -1e9, lastLength = 1e9;
  for (const double ride : {2.0, 1.0, 0.0, -1.0, -2.0, -3.0}) {
    ASSERT_FALSE(car.Solve(ride, 0, 0)) << ride;
    const tPositionMeasures& m = car.g().Measured;
    // The motion ratios are differences of a small ride step: they mirror to about 1e-8.
    const double mirror = 1e-7 * std::max(1.0, std::fabs(m.TireLoad[0]));
    EXPECT_NEAR(m.SpringMember[0].Force, m.SpringMember[1].Force, 1e-6) << ride;
    EXPECT_NEAR(m.SpringMember[0].WheelForce, m.SpringMember[1].WheelForce, mirror) << ride;
    EXPECT_NEAR(m.TireLoad[0], m.TireLoad[1], mirror) << ride;
    EXPECT_TRUE(std::isfinite(m.TireLoad[0]) && std::isfinite(m.TireLoad[1])) << ride;
    // Lower ride is bump here: the spring shortens and the tire carries more.
    EXPECT_LT(m.SpringLength[0], lastLength) << ride;
    EXPECT_GT(m.TireLoad[0], lastLoad) << ride;
    lastLength = m.SpringLength[0], lastLoad = m.TireLoad[0];
  }
  // In bump the spring pushes the wheel down onto the ground: a load, not a lift.
  EXPECT_GT(lastLoad, 100.0);
  // The springs' forces reach the chassis summary as well.
  EXPECT_NE(car.g().JackingData.SpringVertical, 0.0);
}

// The coil-over's damper given a law of its own: it adds its wheel force to the spring's
// when both its force and its ratio count, and its segment to the code.
TEST_F(MemberForceResults, DamperWithALawAddsToTheWheel) {
  const struct {
    const char* name;
    double rate;
    bool compound;
    bool valid;
    int code;
  } cases[] = {
      {"simple", 50.0, false, true, 0},
      {"compound", 0.0, true, true, 20},
      {"next to no force", 1e-7, false, false, 0},
  };
  for (const auto& c : cases) {
    tSolvedCar car(kCar);
    for (tSpringForces* damper : {&car.g().RightDamper, &car.g().LeftDamper}) {
      damper->SetSimpleRate(c.rate);
      if (c.compound) MakeCompound(*damper);
    }
    ASSERT_FALSE(car.Solve(-2.0, 0, 0)) << c.name;
    const tPositionMeasures& m = car.g().Measured;
    for (const std::size_t side : {0u, 1u}) {
      const tMemberForce& shock = m.ShockMember[side];
      EXPECT_EQ(shock.Valid, c.valid) << c.name;
      EXPECT_EQ(m.SegmentCode[side], c.code) << c.name;
      const double shockWheel = c.valid ? shock.WheelForce : 0.0;
      EXPECT_NEAR(m.TireLoad[side], -(m.SpringMember[side].WheelForce + shockWheel), 1e-9) << c.name;
      if (!c.valid) continue;
      EXPECT_EQ(shock.Length, m.ShockLength[side]) << c.name;
      EXPECT_DOUBLE_EQ(shock.WheelForce, shock.Force * shock.Ratio) << c.name;
      if (!c.compound) {
        EXPECT_NEAR(shock.Force, c.rate * shock.Length, 1e-9) << c.name;
      }
    }
  }
}

TEST_F(MemberForceResults, ShocksStandInForMissingSprings) {
  tSolvedCar car(kCar);
  car.g().Want_Spring = false;
  ASSERT_FALSE(car.Solve(-1.0, 0, 0));
  EXPECT_FALSE(car.g().Measured.TireLoadValid[0]);
  EXPECT_THAT(car.g().tListProblem,
              ::testing::Contains("O_RivUze  SolveGeometry  BUG from March 2013\n"
                                  "Want_Seperare_Shock is TRUE but Want_Spring is false"));
  EXPECT_THAT(car.g().tListProblem,
              ::testing::Contains(::testing::StartsWith(
                  "O_RivUze  SolveGeometry  GetSpringForces using pShockR and pShockL\nRightSpringForce ")));
}

TEST_F(MemberForceResults, ScaleWeightIsTheLoadTheSpringsAddTo) {
  tSolvedCar car(kCar);
  car.g().Corner_Weight_Right = 610.0, car.g().Corner_Weight_Left = 590.0;
  ASSERT_FALSE(car.Solve(-1.5, 0, 0));
  const auto zeroBase = car.g().Measured.TireLoad;
  EXPECT_FALSE(car.g().Measured.CornerLoad[0].Valid);
  ProgramOptions.UseStaticLoad = true;
  ASSERT_FALSE(car.Solve(-1.5, 0, 0));
  const tPositionMeasures& m = car.g().Measured;
  EXPECT_TRUE(m.CornerLoad[0].Valid && m.CornerLoad[1].Valid);
  EXPECT_EQ(m.CornerLoad[0].Weight, 610.0);
  EXPECT_EQ(m.CornerLoad[1].Weight, 590.0);
  EXPECT_NEAR(m.TireLoad[0], zeroBase[0] + 610.0, 1e-9);
  EXPECT_NEAR(m.TireLoad[1], zeroBase[1] + 590.0, 1e-9);
}

TEST_F(MemberForceResults, AbsoluteLengthsGiveNoTireLoads) {
  DisplayOptions.AuxLength = true;
  tSolvedCar car(kCar);
  ASSERT_FALSE(car.Solve(-1.5, 0, 0));
  const TSuspensionGeometryRecord& g = car.g();
  for (const std::size_t side : {0u, 1u}) {
    EXPECT_FALSE(g.Measured.TireLoadValid[side]) << side;
    EXPECT_EQ(g.Measured.TireLoad[side], 0.0) << side;
    // The law still takes the spring's change from design, not its whole length.
    const tMemberForce& spring = g.Measured.SpringMember[side];
    const t3Dpart& part = *(side == 0 ? g.Model->pSpringR : g.Model->pSpringL);
    EXPECT_GT(spring.Length, 5.0) << "an absolute length";
    EXPECT_NEAR(spring.Force, kSpringRate * (spring.Length - part.GetLength()), 1e-9) << side;
  }
  EXPECT_EQ(g.JackingData.SpringVertical, 0.0) << "no spring force reached the chassis";
}

}  // namespace

TEST_F(MemberForceResults, ASweepListsTheForcesOfItsLastPositionOnly) {
  tSolvedCar sweep(kCar);
  sweep.g().Ride_Start = -1.0, sweep.g().Ride_Finish = 1.0, sweep.g().Ride_Delta = 0.5;
  sweep.Compute(2);
  ASSERT_EQ(sweep.StoredPositions(), 5);
  tSolvedCar single(kCar);
  single.g().Current_Ride = 1.0;
  single.Compute(1);
  const std::vector<std::string>&listed = sweep.g().tListForcces, &alone = single.g().tListForcces;
  ASSERT_FALSE(alone.empty());
  EXPECT_EQ(listed.size(), alone.size());
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "O_Suspen  GetTireLoads: Right actual"), 1);
  // The final pass: from the forces of the right spring at the ride itself on.
  const auto finalPass = [](const std::vector<std::string>& lines) {
    const auto last = std::find(lines.rbegin(), lines.rend(), "Spring displacement      0.634 of Right spring");
    return last == lines.rend() ? std::vector<std::string>{} : std::vector<std::string>(last.base() - 1, lines.end());
  };
  ASSERT_GT(finalPass(alone).size(), 10u);
  EXPECT_EQ(finalPass(listed), finalPass(alone));
}

// A rigid axle carries its springs to both tires: the two loads balance the spring
// forces (their sum) and their moments about the car's centre line, in ride and in roll.
TEST_F(MemberForceResults, RigidAxleTireLoadsBalanceTheSpringForces) {
  tSolvedCar car("four_link_panhard_rear.gem");
  ASSERT_TRUE(car.g().RearAxle_Type && car.g().Want_Spring);
  constexpr int kContact = 2, kSpringSeat = 7;  // the axle halves' lateral load points
  const struct {
    double ride, roll;
  } positions[] = {{2, 0}, {-1.5, 0}, {0, 2}, {-1, -3}};
  for (const auto& p : positions) {
    const std::string where = "ride " + std::to_string(p.ride) + " roll " + std::to_string(p.roll);
    ASSERT_FALSE(car.Solve(p.ride, p.roll, 0)) << where;
    const TSuspensionGeometryRecord& g = car.g();
    const tPositionMeasures& m = g.Measured;
    const t3Dpart &right = *g.Model->pRearaxleR, &left = *g.Model->pRearaxleL;
    const double loadR = m.TireLoad[0], loadL = m.TireLoad[1], FR = m.SpringForce[0], FL = m.SpringForce[1];
    EXPECT_GT(std::fabs(FR) + std::fabs(FL), 10.0) << where << ": the springs work";
    EXPECT_NEAR(loadR + loadL, -(FR + FL), 1e-9 * (std::fabs(FR) + std::fabs(FL))) << where;
    const auto y = [](const t3Dpart& part, int n) { return tSolvedCar::At(part, n).Y; };
    EXPECT_NEAR(loadR * y(right, kContact) + loadL * y(left, kContact),
                -(FR * y(right, kSpringSeat) + FL * y(left, kSpringSeat)), 1e-6 * (std::fabs(FR) + std::fabs(FL)))
        << where;
    EXPECT_EQ(g.Results_Vector[kLoad[0]], loadR) << where;
    EXPECT_EQ(g.Results_Vector[kLoad[1]], loadL) << where;
  }
}
