// Steering and solid-axle solids: the pivot, the rack, the drag link, the axle housing
// and the birdcage, with what they refuse.

#include "views/solid_steering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scripted_messages.h"
#include "solid_fixtures.h"
#include "views/solid_line_surfaces.h"
#include "views/solid_parts.h"

using namespace solid_testing;

namespace {

// A part of the given points and lines, placed where it was built.
tShapePart PartOf(std::string_view name, std::initializer_list<t3Dpoint> points,
                  std::initializer_list<std::pair<int, int>> lines) {
  auto part = std::make_unique<t3Dpart>();
  part->Init(name, static_cast<std::int32_t>(lines.size()) - 1, static_cast<std::int32_t>(points.size()) - 1);
  std::int32_t n = 0;
  for (const t3Dpoint& p : points) part->DefineLocalPoint(n++, p.X, p.Y, p.Z);
  for (const auto& [a, b] : lines) part->DefineLine(a, b);
  part->MovePart({});
  return part;
}

std::size_t CountID(const t3DsurfaceDraw& store, const std::string& ID) {
  const std::vector<t3DpanelDefinition> panels = Panels(store);
  return static_cast<std::size_t>(
      std::count_if(panels.begin(), panels.end(), [&](const auto& panel) { return panel.IDsurface == ID; }));
}

struct SteeringSolids : ::testing::Test {
  void SetUp() override { store.Init("Prime3D", 4000, 20); }
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
};

TEST_F(SteeringSolids, APivotHasItsTubeAndTwoPlatesTheSpacingApart) {
  const tShapePart pivot =
      PartOf("PivotR", {Point(0, 20, 10), Point(6, 20, 10), Point(0, 24, 14), Point(0, 26, 8)}, {{0, 1}});
  const tPivotSolid solid{2, 1, 0x808000, 0x808080};
  struct Case {
    int detail, platePanels;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 4}, Case{2, 8}, Case{3, 16}}) {
    store.Clear();
    CreateSurfacePivot(pivot.get(), c.detail, solid, store);
    EXPECT_EQ(CountID(store, "Pivot"), 2u * c.platePanels) << c.detail;
    EXPECT_GT(CountID(store, "PivotR"), 0u);
  }
  EXPECT_EQ(store.GetNumberLines(), 1);  // a heavy line across each arm
  // The second plate stands the spacing along the pivot from the first.
  store.Clear();
  CreateSurfacePivot(pivot.get(), 0, solid, store);
  std::vector<t3DpanelDefinition> plates;
  for (const t3DpanelDefinition& panel : Panels(store))
    if (panel.IDsurface == "Pivot") plates.push_back(panel);
  ASSERT_EQ(plates.size(), 2u);
  EXPECT_TRUE(SameBits(plates[0].Corners[0], Point(0, 20, 10)));
  EXPECT_NEAR(Distance(plates[1].Corners[0], Point(2, 20, 10)), 0, 1e-12);
  EXPECT_TRUE(messages->Messages().empty());

  // A pivot of no length keeps both plates at its point 0 and says the tube once.
  const tShapePart none =
      PartOf("PivotL", {Point(0, 20, 10), Point(0, 20, 10), Point(0, 24, 14), Point(0, 26, 8)}, {{0, 1}});
  store.Clear();
  CreateSurfacePivot(none.get(), 0, solid, store);
  EXPECT_EQ(store.GetNumberElements() + 1, 2);
  EXPECT_EQ(messages->Messages().size(), 1u);
  EXPECT_TRUE(AllFinite(store));
}

TEST_F(SteeringSolids, TheRackIsAGaiterOnEachSideAndTheDragLinkCarriesItsPinsAndArms) {
  const tShapePart right = PartOf("SteRackR", {Point(-2, 0, 8), Point(-2, 12, 8)}, {{0, 1}});
  const tShapePart left = PartOf("SteRackL", {Point(-2, 0, 8), Point(-2, -12, 8)}, {{0, 1}});
  CreateSurfaceSteeringRack(right.get(), left.get(), 0, 2, 0x404040, store);
  EXPECT_EQ(CountID(store, "SteRackR"), 84u);
  EXPECT_EQ(CountID(store, "SteRackL"), 84u);
  // Every band of the gaiter stays within its radius of the rack.
  for (const t3Dpoint& corner : Corners(store))
    EXPECT_NEAR(DistanceFromAxis(corner, Point(-2, -12, 8), Point(-2, 12, 8)), 1, 1e-9);

  store.Clear();
  const tShapePart link =
      PartOf("Draglink", {Point(-8, 14, 6), Point(-8, -14, 6), Point(-8, -10, 6)}, {{0, 1}});
  const tDragLinkSolid solid{Point(-12, -14, 4), Point(-12, -14, 10), Point(-12, 14, 4), Point(-12, 14, 10),
                             1.5, 1, 0x0000FF, 0x808080};
  CreateSurfaceDragLink(link.get(), solid, 0, store);
  EXPECT_EQ(CountID(store, "Draglink"), 12u);
  EXPECT_EQ(CountID(store, "Axis"), 5u * 12);
  // The steering box's pin is twice as thick as the others: its tube alone lies 1 from its axis.
  const std::vector<t3DpanelDefinition> panels = Panels(store);
  const auto onPin = [&](const t3DpanelDefinition& panel) {
    return std::all_of(panel.Corners.begin(), panel.Corners.end(),
                       [&](const t3Dpoint& c) { return std::fabs(DistanceFromAxis(c, solid.A, solid.B) - 1) < 1e-9; });
  };
  EXPECT_EQ(std::count_if(panels.begin(), panels.end(), onPin), 12);
  EXPECT_TRUE(messages->Messages().empty());
}

// A straight axle: the right housing end at Y = 30, the left at -30, links mounted at
// +-20, the differential at `centre`.
struct AxleFixture {
  tShapePart right = PartOf("RearaxleR", {Point(100, 0, 12), Point(100, 1, 12), Point(100, 2, 12),
                                         Point(100, 30, 12)},
                            {});
  tShapePart left = PartOf("RearaxleL", {Point(100, 0, 12), Point(100, -1, 12), Point(100, -2, 12),
                                        Point(100, -30, 12)},
                           {});
  tAxleSolid Solid(double centreY, double e, double d) const {
    return {Point(100, centreY, 12), Point(100, 20, 12), Point(100, -20, 12), e, d, 0x404040, 0x808080};
  }
};

TEST_F(SteeringSolids, TheAxleSwellsToTheDifferentialWithinItsForeAndAftLimit) {
  AxleFixture axle;
  // Equal diameters: one tube the length of the housing.
  CreateSurfaceAxle(axle.right.get(), axle.left.get(), axle.Solid(0, 4, 4), 0, store);
  EXPECT_EQ(store.GetNumberElements() + 1, 8 * 12);
  EXPECT_EQ(CountID(store, "Axle"), 8u * 12);
  for (const t3Dpoint& corner : Corners(store)) {
    double along = 0;
    EXPECT_NEAR(DistanceFromAxis(corner, Point(100, 30, 12), Point(100, -30, 12), &along), 2, 1e-9);
    EXPECT_GE(along, -1e-9);
    EXPECT_LE(along, 60 + 1e-9);
  }
  // A differential of 12 across a tube of 4: as high as its diameter at the centre, but
  // no more than 3 fore and aft of the line.
  store.Clear();
  CreateSurfaceAxle(axle.right.get(), axle.left.get(), axle.Solid(0, 12, 4), 0, store);
  double highest = 0, farthestX = 0;
  for (const t3Dpoint& corner : Corners(store)) {
    highest = std::max(highest, corner.Z - 12);
    farthestX = std::max(farthestX, std::fabs(corner.X - 100));
  }
  EXPECT_NEAR(highest, 6, 1e-9);
  EXPECT_LE(farthestX, 3 + 1e-9);
  // A differential at the right end puts its swelling just outside the housing.
  store.Clear();
  CreateSurfaceAxle(axle.right.get(), axle.left.get(), axle.Solid(30, 12, 4), 0, store);
  double outermost = 0;
  for (const t3Dpoint& corner : Corners(store)) outermost = std::max(outermost, corner.Y);
  EXPECT_NEAR(outermost, 30 + 0.1 * 60, 1e-9);
  EXPECT_TRUE(messages->Messages().empty());

  // Ends that meet, or no diameter: said once, nothing drawn; a missing part, nothing.
  store.Clear();
  CreateSurfaceAxle(axle.right.get(), axle.right.get(), axle.Solid(0, 12, 4), 0, store);
  CreateSurfaceAxle(axle.right.get(), axle.left.get(), axle.Solid(0, 12, 0), 0, store);
  CreateSurfaceAxle(nullptr, axle.left.get(), axle.Solid(0, 12, 4), 0, store);
  EXPECT_EQ(store.GetNumberElements(), -1);
  EXPECT_EQ(messages->Messages().size(), 2u);
}

TEST_F(SteeringSolids, TheBirdcageTouchesTheAxleRingAndTheEarByTheirTangents) {
  // The axle along Y at height 10; the mount 4 above it: h = 4, R = 2, r = 1.
  const t3Dpoint M = Point(0, 25, 14), H1 = Point(0, 30, 10), H2 = Point(0, -30, 10);
  CreateSurfaceBirdcage(M, H1, H2, {2, 4, 0x008000}, 0, store);
  EXPECT_EQ(CountID(store, "BirdCage"), 25u);
  EXPECT_EQ(CountID(store, "Axis"), 3u * 4);
  const double beta = 90 - std::asin(0.25) * 180 / std::numbers::pi;
  EXPECT_NEAR(beta, 75.52, 0.005);
  // The plate lies flat in the side view at the axle's foot, its outer edge 1.1 R round it.
  const t3Dpoint F = Point(0, 25, 10);
  const std::vector<t3DpanelDefinition> panels = Panels(store);
  for (const t3DpanelDefinition& panel : panels) {
    if (panel.IDsurface != "BirdCage") continue;
    for (const t3Dpoint& corner : panel.Corners) EXPECT_EQ(corner.Y, 25);
    EXPECT_NEAR(Distance(panel.Corners[2], F), 2.2, 1e-9);
  }
  // The first step starts on the tangent point of the ring, at beta from the mount's direction.
  const double b = beta * std::numbers::pi / 180;
  const t3Dpoint T1 = F + 2 * Point(std::sin(b), 0, std::cos(b));
  const auto first =
      std::find_if(panels.begin(), panels.end(), [](const auto& p) { return p.IDsurface == "BirdCage"; });
  EXPECT_NEAR(Distance(first->Corners[0], T1), 0, 1e-9);
  EXPECT_TRUE(AllFinite(store));
  EXPECT_TRUE(messages->Messages().empty());

  // A cage that reaches the mount is left out without a word; no sizes are said.
  store.Clear();
  CreateSurfaceBirdcage(M, H1, H2, {2, 8, 0x008000}, 0, store);
  EXPECT_TRUE(messages->Messages().empty());
  CreateSurfaceBirdcage(M, H1, H2, {0, 4, 0x008000}, 0, store);
  CreateSurfaceBirdcage(M, H1, H1, {2, 4, 0x008000}, 0, store);
  EXPECT_EQ(store.GetNumberElements(), -1);
  EXPECT_EQ(messages->Messages().size(), 2u);
}

TEST(SteeringPicture, PivotRackDragLinkAxleAndBirdcagesArePainted) {
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
  store.Init("Picture", 6000, 20);
  const tShapePart pivot =
      PartOf("PivotR", {Point(-4, 18, 14), Point(4, 18, 14), Point(0, 22, 18), Point(0, 24, 12)}, {{0, 1}});
  CreateSurfacePivot(pivot.get(), 2, {3, 1.5, 0x808000, 0x808080}, store);
  const tShapePart right = PartOf("SteRackR", {Point(-6, 0, 8), Point(-6, 14, 8)}, {{0, 1}});
  const tShapePart left = PartOf("SteRackL", {Point(-6, 0, 8), Point(-6, -14, 8)}, {{0, 1}});
  CreateSurfaceSteeringRack(right.get(), left.get(), 2, 2.5, 0x404040, store);
  const tShapePart link = PartOf("Draglink", {Point(10, 14, 6), Point(10, -14, 6), Point(10, -10, 6)}, {{0, 1}});
  CreateSurfaceDragLink(link.get(),
                        {Point(6, -14, 4), Point(6, -14, 10), Point(6, 14, 4), Point(6, 14, 10), 1.5, 1, 0xC00000,
                         0x808080},
                        2, store);
  AxleFixture axle;
  CreateSurfaceAxle(axle.right.get(), axle.left.get(), axle.Solid(4, 10, 3), 2, store);
  CreateSurfaceBirdcage(Point(104, 20, 16), Point(100, 30, 12), Point(100, -30, 12), {2, 5, 0x008000}, 2, store);
  CreateSurfaceBirdcage(Point(96, -20, 8), Point(100, 30, 12), Point(100, -30, 12), {2, 5, 0x008000}, 2, store);
  EXPECT_TRUE(messages->Messages().empty());
  EXPECT_GT(PaintedShare(SavePicture(store, "steering_and_axle")), 0.02);
}

}  // namespace
