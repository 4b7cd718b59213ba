// The members of the solid model that hang on a few points: a solid axle's upper links
// as boxes from axle to chassis, the blocks a push rod stands on on the lower A-arm, and
// an upright built from its fixture. Each keeps its shape on its solved points through a
// ride sweep, and a symmetric car gets mirror images on its two sides.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "geometry/display_options.h"
#include "geometry/sketch_parameters.h"
#include "jigs/jig_upright.h"
#include "platform/messages.h"
#include "suspension/solver_hooks.h"
#include "suspension/solver_state.h"
#include "tests/suspension/solver_fixture.h"
#include "views/solid_model_install.h"
#include "views/surface_generation.h"
#include "views/surface_sets.h"

using solver_testing::tSolvedCar;

namespace {

class SolidModelMembers : public ::testing::Test {
protected:
  void SetUp() override {
    kept = InstallSolidModelHooks({});
    InstallSolidModel();
    DisplayOptions.GeoDisplayOptions.SkPrime = 1;
  }
  void TearDown() override {
    car.reset();
    InstallSolidModelHooks(kept);
  }

  TSuspensionGeometryRecord& Load(const std::string& file) {
    car = std::make_unique<tSolvedCar>(file);
    return car->g();
  }
  TSuspensionGeometryRecord& g() { return car->g(); }
  // Solves the position and fills the sets as the display does.
  void Show(double ride, double roll = 0.0) {
    ASSERT_FALSE(car->Solve(ride, roll, 0.0));
    GenerateSurfaceSets(g());
  }

  // Every corner of the member set's panels named `id`, in the order they were made.
  std::vector<t3Dpoint> Corners(const std::string& id) {
    std::vector<t3Dpoint> corners;
    const t3DsurfaceDraw& set = *SurfaceSetsOf(g()).Prime;
    for (std::int32_t i = 0; i <= set.GetNumberElements(); ++i) {
      t3DpanelDefinition panel;
      set.GetElement(i, panel);
      if (panel.IDsurface == id) corners.insert(corners.end(), panel.Corners.begin(), panel.Corners.end());
    }
    return corners;
  }
  t3Dpoint Solved(int n) {
    const tGeoPoint& p = g().CurrentPoints[static_cast<std::size_t>(n)];
    return {p.X, p.Y, p.Z, n};
  }

  tSolidModelHooks kept;
  std::unique_ptr<tSolvedCar> car;
};

double Distance(const t3Dpoint& a, const t3Dpoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

// The distances of every corner to each of the points: constant while the member moves
// as one rigid body on them.
std::vector<double> DistancesTo(const std::vector<t3Dpoint>& corners, const std::vector<t3Dpoint>& points) {
  std::vector<double> d;
  for (const t3Dpoint& c : corners)
    for (const t3Dpoint& p : points) d.push_back(Distance(c, p));
  return d;
}

void ExpectSame(const std::vector<double>& a, const std::vector<double>& b, double tolerance) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(a[i], b[i], tolerance) << i;
}

// The corners of one side against the other side's mirrored in Y, as sets of points.
void ExpectMirrorImages(std::vector<t3Dpoint> right, std::vector<t3Dpoint> left, double tolerance) {
  ASSERT_EQ(right.size(), left.size());
  ASSERT_FALSE(right.empty());
  for (t3Dpoint& p : left) p.Y = -p.Y;
  for (const t3Dpoint& r : right) {
    const auto nearest = std::min_element(left.begin(), left.end(), [&](const t3Dpoint& a, const t3Dpoint& b) {
      return Distance(a, r) < Distance(b, r);
    });
    ASSERT_LT(Distance(*nearest, r), tolerance) << r.X << " " << r.Y << " " << r.Z;
  }
}

// A solid axle on links shows each upper link as a box from its axle mount S to its
// chassis mount T: the box's ends stand on the two mounts at the link's own length
// through the ride sweep, and the left box is the right one's mirror image.
TEST_F(SolidModelMembers, RearLinksAreBoxesOnTheirSolvedMounts) {
  Load("four_link_panhard_rear.gem");
  ASSERT_FALSE(g().Truckarm_Type);
  std::vector<double> first;
  for (const double ride : {-2.0, 0.0, 2.0}) {
    SCOPED_TRACE(ride);
    Show(ride);
    for (const auto& [id, s, t] : {std::tuple{"RearLinkR", 8, 9}, {"RearLinkL", 108, 109}}) {
      const std::vector<t3Dpoint> corners = Corners(id);
      ASSERT_EQ(corners.size(), 6u * 4u) << id;
      // Half the box's section diagonal: every corner stands that far from an end mount.
      const double half = 0.5 * std::hypot(SolidModelSize(g().SKP, 26), SolidModelSize(g().SKP, 27));
      for (const t3Dpoint& c : corners)
        EXPECT_NEAR(std::min(Distance(c, Solved(s)), Distance(c, Solved(t))), half, 2e-3) << id;
    }
    const std::vector<double> d = DistancesTo(Corners("RearLinkR"), {Solved(8), Solved(9)});
    if (first.empty()) first = d;
    ExpectSame(first, d, 2e-3);
  }
  // The Panhard rod moves the axle across in ride; at design height the car is symmetric.
  Show(0.0);
  ExpectMirrorImages(Corners("RearLinkR"), Corners("RearLinkL"), 1e-6);
  // Truck arms take the links' place.
  g().Truckarm_Type = true;
  GenerateSurfaceSets(g());
  EXPECT_TRUE(Corners("RearLinkR").empty());
}

// A link whose mounts were not solved is left out, not drawn where it stood before.
TEST_F(SolidModelMembers, ARearLinkWithoutSolvedMountsAddsNothing) {
  Load("four_link_panhard_rear.gem");
  Show(0.0);
  g().CurrentPoints[9].X = std::nan("");
  GenerateSurfaceSets(g());
  EXPECT_TRUE(Corners("RearLinkR").empty());
  EXPECT_FALSE(Corners("RearLinkL").empty());
}

// A push rod on the lower A-arm stands on a block on each leg: one unit long from the
// rod's mount, square to the leg's plane, facing up; the blocks move with the arm and
// the two sides' blocks are mirror images. Without the rod on the lower arm there are none.
TEST_F(SolidModelMembers, PushRodBlocksStandOnTheLowerArm) {
  Load("pushrod_front.gem");
  ASSERT_EQ(g().Attach_Push_Pull, 3);
  // The blocks share their name with the bell cranks' pins: they are what the rod on
  // the lower arm adds, in one run after the right side's crank.
  const auto blocks = [&] {
    std::vector<t3Dpoint> with = Corners("Axis");
    g().Attach_Push_Pull = 1;
    GenerateSurfaceSets(g());
    const std::vector<t3Dpoint> without = Corners("Axis");
    g().Attach_Push_Pull = 3;
    GenerateSurfaceSets(g());
    std::size_t first = 0;
    while (first < without.size() && Distance(with[first], without[first]) == 0.0) ++first;
    const auto begin = with.begin() + static_cast<std::ptrdiff_t>(first);
    return std::vector<t3Dpoint>(begin, begin + static_cast<std::ptrdiff_t>(with.size() - without.size()));
  };
  for (const double ride : {-1.5, 0.0, 1.5}) {
    SCOPED_TRACE(ride);
    Show(ride);
    const std::vector<t3Dpoint> added = blocks();
    ASSERT_FALSE(added.empty());
    ASSERT_EQ(added.size() % 4, 0u);  // four blocks alike
    const std::size_t each = added.size() / 4;
    const double across = 0.5 * std::hypot(1.0, 0.5);  // half the block's section diagonal
    const struct { int mount, q, r; } legs[] = {{32, 1, 2}, {32, 3, 2}, {132, 101, 102}, {132, 103, 102}};
    for (std::size_t b = 0; b < 4; ++b) {
      SCOPED_TRACE(b);
      const t3Dpoint mount = Solved(legs[b].mount), q = Solved(legs[b].q), r = Solved(legs[b].r);
      t3Dpoint centre{};
      for (std::size_t i = b * each; i < (b + 1) * each; ++i) {
        const t3Dpoint& c = added[i];
        // A corner stands at the mount or one unit out, half a section diagonal off the axis.
        const double d = Distance(c, mount);
        EXPECT_TRUE(std::fabs(d - across) < 1e-6 || std::fabs(d - std::hypot(1.0, across)) < 1e-6) << d;
        centre.X += c.X / each, centre.Y += c.Y / each, centre.Z += c.Z / each;
      }
      // The block's axis: one unit long, square to the leg's plane, facing up.
      const t3Dpoint axis{2 * (centre.X - mount.X), 2 * (centre.Y - mount.Y), 2 * (centre.Z - mount.Z), 0};
      const auto dot = [](const t3Dpoint& a, const t3Dpoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; };
      const t3Dpoint toQ{q.X - mount.X, q.Y - mount.Y, q.Z - mount.Z, 0},
          toR{r.X - mount.X, r.Y - mount.Y, r.Z - mount.Z, 0};
      EXPECT_NEAR(Distance(axis, {}), 1.0, 1e-6);
      EXPECT_NEAR(dot(axis, toQ) / Distance(toQ, {}), 0.0, 1e-6);
      EXPECT_NEAR(dot(axis, toR) / Distance(toR, {}), 0.0, 1e-6);
      EXPECT_GE(axis.Z, 0.0);
    }
    ExpectMirrorImages({added.begin(), added.begin() + static_cast<std::ptrdiff_t>(2 * each)},
                       {added.begin() + static_cast<std::ptrdiff_t>(2 * each), added.end()}, 1e-6);
  }
}

// The upright fixture measured off the car's own design gives the upright the design
// points give: the same panels on the solved wheel, mirror images on the two sides. A
// fixture without its points leaves the design's upright.
TEST_F(SolidModelMembers, AnUprightFromItsFixtureStandsWhereTheDesignUprightStands) {
  DisplayOptions.GeoDisplayOptions.SketchOption_Upright = 3;
  Load("pushrod_front.gem");
  Show(1.0);
  const std::vector<t3Dpoint> design = Corners("UprightRight");
  ASSERT_FALSE(design.empty());

  const auto stored = [&](int n) {
    const tGeoPoint& p = g().Points[static_cast<std::size_t>(n)];
    return t3Dpoint{p.X, p.Y, p.Z, n};
  };
  for (const bool right : {true, false}) {
    tJigUprightData& fixture = right ? g().RightFix : g().LeftFix;
    const int twin = right ? 0 : 100;
    Init(fixture, right ? "Right Upright" : "Left Upright", false);
    // The left side as stored (Y outward), as the right.
    ASSERT_TRUE(SetUprightPoints(
        fixture, {stored(10 + twin), stored(11 + twin), stored(5 + twin), stored(2 + twin), stored(8 + twin)}, {2, 3},
        0, {g().Wheel_Offset_Loaded, g().Wheel_Spacer_Loaded, g().Tire_Diameter_Loaded, g().Rim_Width_Loaded}));
  }
  g().Have_RightFix = g().Have_LeftFix = true;
  g().NeedsPrepare = true;
  Show(1.0);
  const std::vector<t3Dpoint> fromFixture = Corners("UprightRight");
  ASSERT_EQ(fromFixture.size(), design.size());
  for (std::size_t i = 0; i < design.size(); ++i) EXPECT_LT(Distance(fromFixture[i], design[i]), 1e-3) << i;
  ExpectMirrorImages(fromFixture, Corners("UprightLeft"), 1e-6);

  g().RightFix.JigS = kJigPointNotSet;
  g().NeedsPrepare = true;
  Show(1.0);
  const std::vector<t3Dpoint> again = Corners("UprightRight");
  ASSERT_EQ(again.size(), design.size());
  for (std::size_t i = 0; i < design.size(); ++i) EXPECT_LT(Distance(again[i], design[i]), 1e-9) << i;
  for (const std::string& line : car->ProblemLines()) ADD_FAILURE() << line;
}

// The members' set is made with the odd-surface flag standing, and clears it once made.
TEST_F(SolidModelMembers, MakingTheMembersSetClearsTheOddSurfaceFlag) {
  Load("double_aarm_front.gem");
  SolverState.OddPrimeSurfaceError = true;
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  EXPECT_FALSE(SolverState.OddPrimeSurfaceError);
  ASSERT_NE(SurfaceSetsOf(g()).Prime, nullptr);
  for (const std::string& m : car->script->Messages()) EXPECT_EQ(m.find("OddPrimeSurfaceError"), std::string::npos);
}

// With the solid-model trace on, a display holds for the window which sets it fills, how
// many panels each got and the view it turns them into, all in one text; with it off it
// holds nothing, and the model itself shows no box either way.
TEST_F(SolidModelMembers, ADisplaysTraceIsOneBox) {
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  o.SkCandy = 1;
  o.SketchOption_Ground = 3;
  Load("double_aarm_front.gem");
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  auto& v = g().View3D_Values;
  v[1] = 15.0, v[2] = 20.0, v[3] = 0.0;
  GenerateSurfaceSets(g());
  platform::TakeHeldNotices();
  const std::size_t before = car->script->Messages().size();
  SolidModelState.SolidModelTrace = true;
  GenerateSurfaceSets(g());
  const std::vector<std::string> messages = platform::TakeHeldNotices();
  ASSERT_EQ(messages.size(), 1u);
  const std::string turn =
      "About to Transform " + RealToText10(15.0) + " " + RealToText10(20.0) + " " + RealToText10(0.0);
  const auto finished = [&](const char* set, const t3DsurfaceDraw& store) {
    return std::string("O_RivUze  Show3dGeometry  finished  GenerateTireSurfaces(s)  ") + set +
           "Generate Surface parts NumberElements is " + std::to_string(store.GetNumberElements());
  };
  const tSurfaceSets& sets = SurfaceSetsOf(g());
  std::size_t at = 0;
  for (const std::string& part :
       {std::string("O_RivUze  about to GenerateSurfaces  CANDY-C"), finished("CANDY-CCC", *sets.Candy), turn,
        std::string("O_RivUze  about to GenerateSurfaces  SURFER-C"), finished("SURFER-CCC", *sets.Prime), turn}) {
    at = messages.back().find(part, at);
    ASSERT_NE(at, std::string::npos) << part << "\n" << messages.back();
  }
  SolidModelState.SolidModelTrace = false;
  GenerateSurfaceSets(g());
  EXPECT_FALSE(platform::NoticesHeld());
  EXPECT_EQ(car->script->Messages().size(), before);
}

}  // namespace
