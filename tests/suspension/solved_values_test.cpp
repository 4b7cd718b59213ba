// What the solver leaves of a solved position and the one door the analyses read it
// through: a side-view centre that was not found is stored as missing in every kind of
// suspension, never the place a failed crossing or the position before left behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "geometry/point_access.h"
#include "solver_fixture.h"
#include "suspension/solved_values.h"

using solver_testing::tSolvedCar;

namespace {

constexpr int kSwingArmHeightRight = 62, kSwingArmHeightLeft = 63;

// The double A-arm test car's upper pivot axes tilted in the side view, front up: its
// arm lines then meet behind the wheel.
void TiltUpperArms(TSuspensionGeometryRecord& g) {
  for (int n : {4, 104}) g.Points[n].Z += 0.5;
  for (int n : {6, 106}) g.Points[n].Z -= 0.5;
}

// The four-link axle's upper links made parallel to its lower ones in the side view.
void ParallelLinks(TSuspensionGeometryRecord& g) {
  for (int n : {9, 109}) g.Points[n].Z = 16.8;
}

}  // namespace

TEST(SideViewCentres, ACentreNotFoundIsStoredAsMissingInEveryKindOfSuspension) {
  const struct {
    const char* name;
    const char* file;
    std::function<void(TSuspensionGeometryRecord&)> change;
    bool found;
  } cases[] = {
      {"double A-arm: arm lines parallel", "double_aarm_front.gem", {}, false},
      {"double A-arm: upper arms tilted", "double_aarm_front.gem", TiltUpperArms, true},
      {"four-link axle", "four_link_panhard_rear.gem", {}, true},
      {"four-link axle: links parallel", "four_link_panhard_rear.gem", ParallelLinks, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tSolvedCar car(c.file);
    // The car as it ships first: a centre found there must not outlive a change. The
    // links drawn parallel are parallel at the design position.
    car.Solve(1.0, 0.0, 0.0);
    if (c.change) {
      c.change(car.g());
      car.g().NeedsPrepare = true;
      car.Solve(0.0, 0.0, 0.0);
    }
    const tSolvedPosition solved(car.g());
    for (const bool right : {true, false}) {
      SCOPED_TRACE(right ? "right" : "left");
      const t3Dpoint stored = GetGeometryPoint(car.g(), right ? kRightSideViewCentre : kLeftSideViewCentre);
      const double height = car.g().Results_Vector[right ? kSwingArmHeightRight : kSwingArmHeightLeft];
      const auto corner = solved.Corner(right);
      ASSERT_TRUE(corner);
      const auto centre = corner->SideViewCentre();
      EXPECT_EQ(centre.has_value(), c.found);
      if (c.found) {
        EXPECT_TRUE(std::isfinite(stored.X) && std::isfinite(stored.Z));
        EXPECT_NEAR(stored.Z, height, 1e-9) << "the point and the result are one centre";
        EXPECT_EQ(centre->Z, stored.Z);
      } else {
        EXPECT_EQ(stored.X, -99.0);
        EXPECT_EQ(stored.Z, -99.0);
        EXPECT_EQ(height, -99.0);
        EXPECT_FALSE(corner->PitchCentreHeight());
      }
    }
  }
}
