// A spring worked through the crank from the lower arm (its end U on the arm, V on the
// crank): the crank analyses take its ends where the solver places them, so the travel they
// show is the solver's and the crank's pivot forces balance, with equal and unequal arms.

#include <gmock/gmock.h>

#include <cmath>

#include "analyses/bellcrank/bell_crank_rotation.h"
#include "analyses/bellcrank/pivot_forces.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "suspension/design_points.h"
#include "suspension/member_force_run.h"
#include "suspension/solver_model.h"
#include "tests/analyses/bellcrank/crank_fixture.h"

using namespace crank_testing;

namespace {

// U put on the lower arm, 0.4 of the way from the middle of its pivots to its ball joint.
void SpringFromLowerArm(TSuspensionGeometryRecord& g) {
  g.Attach_Spring = 5;
  for (const int twin : {0, 100}) {
    const auto at = [&](int n) { return g.Points[static_cast<std::size_t>(n + twin)]; };
    const tGeoPoint A = at(1), C = at(3), B = at(2);
    const tGeoPoint middle{(A.X + C.X) / 2, (A.Y + C.Y) / 2, (A.Z + C.Z) / 2};
    g.Points[static_cast<std::size_t>(27 + twin)] = {
        middle.X + 0.4 * (B.X - middle.X), middle.Y + 0.4 * (B.Y - middle.Y), middle.Z + 0.4 * (B.Z - middle.Z)};
  }
}

t3Dpoint PartPoint(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

}  // namespace

TEST(SpringFromLowerArm, TheCrankAnalysesTakeTheSpringsEndsWhereTheSolverPlacesThem) {
  const struct {
    const char* name;
    tCarEdit edit;
  } cars[] = {{"equal arms", SpringFromLowerArm},
              {"unequal arms", [](TSuspensionGeometryRecord& g) { UnequalCrankArms(g), SpringFromLowerArm(g); }}};
  const tPosition positions[] = {{"ride 1", 1, 0, 0}, {"ride 1 roll 1", 1, 1, 0}};
  for (const auto& c : cars)
    for (const tPosition& at : positions) {
      tCrankCar car(TestCarFile("pushrod_front.gem"), at, c.edit);
      ASSERT_TRUE(car.Solved) << c.name << " " << at.Name;
      const TSuspensionGeometryRecord& g = car.car.g();
      for (const bool right : {true, false}) {
        const std::string where = std::string(c.name) + " " + at.Name + (right ? " right" : " left");
        const t3Dpart& spring = right ? *g.Model->pSpringR : *g.Model->pSpringL;
        const t3Dpoint U = PartPoint(spring, 0), V = PartPoint(spring, 1);
        const auto solved = [&](int n) { return SidePoint(g, n, right); };
        const tSidePoints design(g, right ? tSide::Right : tSide::Left);
        // U is where the solver hangs the spring: on the arm, at its design distances.
        EXPECT_LT(GeoMath::PointDistance(solved(27), U), 1e-9) << where;
        for (const int n : {1, 2, 3})
          EXPECT_NEAR(GeoMath::PointDistance(U, solved(n)), GeoMath::PointDistance(design.Point(27), design.Point(n)),
                      1e-6)
              << where << " to " << n;
        // The travel the rotation analysis shows is the solver's spring's.
        const double travel = GeoMath::PointDistance(U, V) - GeoMath::PointDistance(design.Point(27), design.Point(28));
        ASSERT_GT(std::fabs(travel), 0.01) << where;
        tBellCrankRotation rotation;
        rotation.Record = g;
        rotation.Activate();
        if (!right) rotation.ChooseSide(false);
        EXPECT_EQ(rotation.Labels["SpringDispLabel"], RealToText10(travel)) << where;
        EXPECT_EQ(rotation.Labels["SpringRatioLabel"],
                  RealToText10(rotation.SpringRotation / travel) + rotation.UnitText)
            << where;
        // The crank balances its rod against the spring on its pivot bearings.
        t3DpivotForces forces;
        forces.Init("Pivot axis");
        std::vector<std::string> list;
        forces.DefinePivotLinks(g, right, false, {}, 1);
        forces.ComputePivotForces(false, list, 1000.0);
        ASSERT_TRUE(forces.Solved) << where;
        EXPECT_LT(EquilibriumError(forces), 1e-6 * 1000.0) << where;
        EXPECT_GT(std::fabs(forces.LinkForce[5]), 1.0) << where << ": the spring carries load";
        // and agrees with the member-force solver's own crank problem.
        const std::array<double, 6> solver = SolverCrankForces(g, right, 1000.0);
        for (std::size_t n = 0; n < 6; ++n) EXPECT_NEAR(forces.LinkForce[n], solver[n], 1e-6) << where << " link " << n;
      }
      EXPECT_THAT(car.car.messages->Texts(), ::testing::IsEmpty()) << c.name << " " << at.Name;
    }
}
