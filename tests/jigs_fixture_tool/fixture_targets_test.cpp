// The fixture frame a fixture maker reads, the upright steered to target settings under
// each calculation option, and what Compute writes into the car.

#include <gtest/gtest.h>

#include <vector>

#include "fixture_tool_cars.h"

using namespace fixture_tool_tests;

namespace {

t3Dpoint FromGeo(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

// Pairs are listed in the order (0,1), (0,2) and so on, so n points give n(n-1)/2 lengths: four
// give 6, five give 10. Two lists can be compared index by index only when their points are passed
// in the same order.
std::vector<double> Distances(const std::vector<t3Dpoint>& points) {
  std::vector<double> d;
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = i + 1; j < points.size(); ++j) d.push_back(Dist(points[i], points[j]));
  return d;
}

// The order H, K, B, E, S fixes what an index means in a failure: entry 0 is H-K, entry 1 is H-B.
std::vector<double> UprightDistances(const tFixtureUprightSet& s) { return Distances({s.H, s.K, s.B, s.E, s.S}); }

// std::to_string writes six decimals, so the tool gets the value rounded by up to 5e-7. That still
// fits the 1e-6 allowed for lengths and the 1e-4 for angles below.
void Type(tFixtureTool& t, tFixtureEdit edit, double value) { t.EnterEdit(edit, std::to_string(value), true); }

}  // namespace

// Distances do not depend on the frame, so the joints in the fixture can be held against the car's
// although the upright is turned and shifted between the two.
TEST_F(FixtureToolTest, TheFixtureFrameHoldsTheUprightSquareAndTheJointsApart) {
  const TSuspensionGeometryRecord r = LoadCar(tCar::DoubleAarm);
  for (const int side : {1, 2, 0}) {
    SCOPED_TRACE(side);
    platform::ScopedScriptedMessages said;
    tOpenTool open(r, side);
    const tFixtureTool& t = open.tool;
    // A request for both sides (0) is checked through the right side; the left is compared with it
    // at the end of the loop.
    const int sx = side == 2 ? 2 : 1;
    const t3Dpoint E = FromGeo(t.Geometry.FIXcoords[sx][1]), B = FromGeo(t.Geometry.FIXcoords[sx][2]),
                   S = FromGeo(t.Geometry.FIXcoords[sx][3]);
    EXPECT_NEAR(B.X, 0.0, 1e-6);
    // The hub centre of the fixture frame lies at the offset less the spacer from Y 0.
    const double d = FixtureExtra(t.Geometry.FIX_Extra, sx, 1) - FixtureExtra(t.Geometry.FIX_Extra, sx, 2);
    const t3Dpoint H{0.0, -d, 0.0, 0};
    // The points are given as 10, 5, 2, 8 to match H, E, B, S in the next list.
    const std::vector<double> car = Distances({SideAt(r, sx, 10), SideAt(r, sx, 5), SideAt(r, sx, 2), SideAt(r, sx, 8)});
    const std::vector<double> fixture = Distances({H, E, B, S});
    for (std::size_t i = 0; i < car.size(); ++i) EXPECT_NEAR(fixture[i], car[i], 1e-6) << i;
    // The upright in the fixture: hub axis level and square to the car's length.
    t3Dpoint h, k;
    t.Upright.GetPointLocation3(6, h);
    t.Upright.GetPointLocation3(7, k);
    EXPECT_NEAR(k.X - h.X, 0.0, 1e-6);
    EXPECT_NEAR(k.Z - h.Z, 0.0, 1e-6);
    // With both sides requested, tolerance 0 demands that the left fixture points equal the right
    // ones exactly, with no sign change.
    if (side == 0) {
      for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(Near(FromGeo(t.Geometry.FIXcoords[2][n]), FromGeo(t.Geometry.FIXcoords[1][n]), 0));
    }
    EXPECT_TRUE(said->log.empty());
  }
}

// Even options steer by the lower ball joint angle, odd ones by caster. Options 0 and 1 also take
// a hub track, 2 and 3 keep the car's lower arm lengths, and 4 and 5 take typed ones.
TEST_F(FixtureToolTest, EveryOptionSteersTheUprightToItsTargetsAndComputeWritesThem) {
  const TSuspensionGeometryRecord r = LoadCar(tCar::DoubleAarm);
  for (int option = 0; option <= 5; ++option) {
    for (const int side : {1, 2}) {
      SCOPED_TRACE("option " + std::to_string(option) + " side " + std::to_string(side));
      platform::ScopedScriptedMessages said;
      tOpenTool open(r, side, option);
      tFixtureTool& t = open.tool;
      t.PickOperation(3);  // Complete
      ASSERT_EQ(t.FixtureCalcOption, option);
      // A copy, so that the edits and the solve below cannot shift the values the targets are
      // built from.
      const tFixtureParameters was = t.Parameters;
      const std::vector<double> rigid = UprightDistances(t.CurrentSet);
      const double camber = was.Camber + 1.0, toe = was.ToeSteer - 0.2;
      const double angle = (option % 2 ? was.Caster : was.LBJangle) + 2.0;
      Type(t, tFixtureEdit::Camber, camber);
      Type(t, tFixtureEdit::ToeSteer, toe);
      Type(t, option % 2 ? tFixtureEdit::Caster : tFixtureEdit::LBJangle, angle);
      // The mirrored left hub lies at negative Y, so taking 0.5 off moves it outward just as
      // adding 0.5 does on the right: -30 becomes -30.5, 30 becomes 30.5.
      const double track = was.HubTrack + (side == 2 ? -0.5 : 0.5);
      if (option <= 1) Type(t, tFixtureEdit::HubTrack, track);
      const double fore = t.DesignArmLengths[0] + 0.25, rear = t.DesignArmLengths[1] + 0.25;
      if (option >= 4) {
        Type(t, tFixtureEdit::LowerForeward, fore);
        Type(t, tFixtureEdit::LowerRearward, rear);
      }
      t.Redo();
      ASSERT_EQ(t.FixtureCalcOption, option);
      EXPECT_FALSE(t.SolveFailed);
      EXPECT_TRUE(said->log.empty()) << said->log.front().text;

      const tFixtureUprightSet& c = t.CurrentSet;
      const double hk = Dist(c.H, c.K);
      // The angle is the arcsine of the rise over the full length H-K. With K 1 above H and a
      // length of 5, it is -asin(0.2), about -11.54 degrees.
      EXPECT_NEAR(-std::asin((c.K.Z - c.H.Z) / hk) * kDeg, camber, 1e-4);
      EXPECT_NEAR(-std::asin((c.K.X - c.H.X) / hk) * kDeg, toe, 1e-4);
      // Caster is measured from B to E, the lower ball joint angle from B to H; only the one the
      // option steers has a target to meet.
      const t3Dpoint& other = option % 2 ? c.E : c.H;
      EXPECT_NEAR(std::atan((c.B.X - other.X) / (c.B.Z - other.Z)) * kDeg, angle, 1e-4);
      EXPECT_NEAR(t.ComputedContact.Z, 0.0, 1e-6);
      // The inboard arm points come from the untouched car, because the solve moves the upright
      // and not the pivots.
      const t3Dpoint A = SideAt(r, side, 1), C = SideAt(r, side, 3);
      if (option <= 1) {
        EXPECT_NEAR(c.H.Y, track, 1e-6);
        // The side chooses the wheelbase field: the left contact stands at Wheelbase_Offset, the
        // right one at Wheelbase_Loaded.
        EXPECT_NEAR(t.ComputedContact.X, side == 2 ? r.Wheelbase_Offset : r.Wheelbase_Loaded, 1e-6);
      } else {
        EXPECT_NEAR(Dist(A, c.B), option >= 4 ? fore : Dist(A, SideAt(r, side, 2)), 1e-6);
        EXPECT_NEAR(Dist(C, c.B), option >= 4 ? rear : Dist(C, SideAt(r, side, 2)), 1e-6);
      }
      // All ten distances must survive the solve, which shows that the upright was moved as one
      // rigid body.
      const std::vector<double> now = UprightDistances(c);
      for (std::size_t i = 0; i < now.size(); ++i) EXPECT_NEAR(now[i], rigid[i], 1e-6) << i;

      // Compute: the car's hub, rebuilt from what was written, is where the tool has it.
      ASSERT_TRUE(t.ImplementDynamicPart());
      // The hub is recomputed on a copy from the written wheel values, so a wrong track, camber or
      // toe shows up as a displaced hub. That detour gets 1e-3, while B, which is compared as
      // written, gets 1e-9.
      TSuspensionGeometryRecord written = t.Geometry;
      SetHubPoints(written);
      const int hub = side == 2 ? 110 : 10;
      EXPECT_NEAR(side == 2 ? written.Camber_Setting_Unload : written.Camber_Setting_Loaded, t.Parameters.Camber, 1e-12);
      EXPECT_TRUE(Near(SideAt(written, side, 10), c.H, 1e-3)) << hub;
      EXPECT_TRUE(Near(SideAt(written, side, 13), t.ComputedContact, 1e-3));
      EXPECT_TRUE(Near(SideAt(written, side, 2), c.B, 1e-9));
    }
  }
}

TEST_F(FixtureToolTest, ComputeRightAfterOpeningWritesTheCarBackOnItsSideOnly) {
  const TSuspensionGeometryRecord r = LoadCar(tCar::DoubleAarm);
  for (const int side : {1, 2, 0}) {
    SCOPED_TRACE(side);
    platform::ScopedScriptedMessages said;
    tOpenTool open(r, side);
    tFixtureTool& t = open.tool;
    ASSERT_TRUE(t.ImplementDynamicPart());
    const TSuspensionGeometryRecord& g = t.Geometry;
    EXPECT_TRUE(g.GeometryChanged);
    // Side 0 makes both flags true, so each check below covers one side or both without a case of
    // its own.
    const bool right = side != 2, left = side != 1;
    EXPECT_EQ(t.FixtureImplemented[1], right);
    EXPECT_EQ(t.FixtureImplemented[2], left);
    for (const int n : {2, 5, 8}) {
      EXPECT_TRUE(Near(At(g, n), At(r, n), right ? 1e-4 : 0.0)) << n;
      // For side 0 the left joints are compared with the right ones just written, without
      // mirroring, because left points are stored with positive Y. A side not asked for has
      // tolerance 0 and must be untouched.
      EXPECT_TRUE(Near(At(g, n + 100), side == 0 ? At(g, n) : At(r, n + 100), left ? 1e-4 : 0.0)) << n;
    }
    if (side == 0) {
      EXPECT_DOUBLE_EQ(g.Track_Loaded, g.Track_Unload);
    }
    // Every point but the side's upright joints keeps its value.
    for (int n = 0; n < static_cast<int>(r.Points.size()); ++n) {
      const bool written = (right && (n == 2 || n == 5 || n == 8)) || (left && (n == 102 || n == 105 || n == 108));
      if (!written) {
        EXPECT_TRUE(Near(At(g, n), At(r, n), 0.0)) << n;
      }
    }
    // Wheelbase_Offset belongs to the left side, so it may differ only when the left was written.
    EXPECT_EQ(g.Wheelbase_Offset == r.Wheelbase_Offset || left, true);
    if (!right) {
      EXPECT_EQ(g.Track_Loaded, r.Track_Loaded);
      EXPECT_EQ(g.Camber_Setting_Loaded, r.Camber_Setting_Loaded);
      EXPECT_EQ(g.Tire_Aspect_Ratio, r.Tire_Aspect_Ratio);
      EXPECT_EQ(g.Wheelbase_Loaded, r.Wheelbase_Loaded);
    }
    if (!left) {
      EXPECT_EQ(g.Track_Unload, r.Track_Unload);
      EXPECT_EQ(g.Camber_Setting_Unload, r.Camber_Setting_Unload);
    }
  }
}
