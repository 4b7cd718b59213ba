// The tire and wheel solid: its rings, its panels, its placement on a cambered and
// toed hub, and what it does with sizes it cannot use.

#include "views/solid_tire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/scripted_messages.h"
#include "solid_fixtures.h"

using namespace solid_testing;

namespace {

t3Dpoint Local(const t3Dpart& part, int n) {
  const t3Dpoint& p = part.LocalPoints[static_cast<std::size_t>(n)];
  return Point(p.X, p.Y, p.Z);
}
void ExpectNear(const t3Dpoint& a, const t3Dpoint& b, double tolerance = 1e-9) {
  EXPECT_NEAR(a.X, b.X, tolerance);
  EXPECT_NEAR(a.Y, b.Y, tolerance);
  EXPECT_NEAR(a.Z, b.Z, tolerance);
}

// The worked wheel: 27 across, a 10 rim, 5 of sidewall, standing at Y = 30.
tTireSizes Worked() {
  tTireSizes s;
  s.CentreY = 30;
  s.Diameter = 27;
  s.RimWidth = 10;
  s.Sidewall = 5;
  s.WheelOffset = 2;
  s.WheelSpacer = 1;
  s.KNdistance = std::sqrt(25 + 27.0 * 27 / 4);  // puts point 1 at the hub's height
  s.BrakeDisc = 12;
  s.HubDiameter = 5;
  s.HubLength = 3;
  return s;
}

const tTireColors kColors{0x606060, 0x505050, 0xC0C0C0, 0xFF0000, 0x00FF00, 0x0000FF};

struct TireSolid : ::testing::Test {
  void SetUp() override { store.Init("Prime3D", 2000, 10); }
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
};

TEST_F(TireSolid, TheWorkedWheelHasItsHubContactAndRingsWhereTheyBelong) {
  tShapePart right, left;
  CreateSurfaceTirePart(kRightSide, 0, "Tire Right", Worked(), {}, right);
  CreateSurfaceTirePart(kLeftSide, 0, "Tire Left", Worked(), {}, left);
  ASSERT_TRUE(right && left);
  EXPECT_EQ(right->GetNumberPoints(), 179);
  ExpectNear(Local(*right, 0), Point(0, 30, 13.5));
  ExpectNear(Local(*right, 1), Point(0, 35, 13.5));
  ExpectNear(Local(*right, 2), Point(0, 30, 0));
  // Ring 1 starts at the bottom and turns through the front: its quarter point at the front.
  ExpectNear(Local(*right, 3 + 6), Point(13.5, 30, 13.5));
  // Ring 4, the rim's outer edge: radius 8.5 in the plane Y = 35.
  const int ring4 = 3 + 3 * 25;
  ExpectNear(Local(*right, ring4), Point(0, 35, 5));
  // The left wheel is the mirror image, standing at Y = -30.
  for (int n = 0; n <= 179; ++n) ExpectNear(Local(*left, n), Mirrored(Local(*right, n)), 0);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(TireSolid, TheDetailLevelSetsTheRingsAndEveryCallRebuilds) {
  struct Case {
    int detail;
    bool outline;
    int points;
  };
  tShapePart part;
  for (const Case& c : {Case{0, false, 180}, Case{1, false, 228}, Case{2, false, 336}, Case{3, false, 516},
                        Case{3, true, 180}}) {
    CreateSurfaceTirePart(kRightSide, c.detail, "Tire Right", Worked(), {c.outline, false}, part);
    EXPECT_EQ(part->GetNumberPoints() + 1, c.points) << c.detail;
  }
  EXPECT_EQ(part->GetPartName(), "Tire Right");
}

TEST_F(TireSolid, TheFaceShowsItsSpokesAndTheCircumferenceIsOneRing) {
  tShapePart part;
  CreateSurfaceTirePart(kRightSide, 0, "Tire Right", Worked(), {}, part);
  struct Case {
    int spokes;
    bool circumference;
    int panels;
  };
  for (const Case& c : {Case{0, false, 192}, Case{6, false, 180}, Case{4, false, 180}, Case{0, true, 24}}) {
    store.Clear();
    CreateSurfaceTire(kColors, 2, 1, c.spokes, kRightSide, 0, {false, c.circumference}, "TireRight", part.get(),
                      store);
    EXPECT_EQ(store.GetNumberElements() + 1, c.panels) << c.spokes;
  }
  // The circumference ring has no width: its panels never show.
  for (const t3DpanelDefinition& panel : Panels(store)) ExpectNear(panel.Corners[0], panel.Corners[1], 0);
  store.Clear();
  CreateSurfaceTire(kColors, 2, 1, 6, kRightSide, 0, {}, "TireRight", nullptr, store);
  EXPECT_EQ(store.GetNumberElements(), -1);
}

// The hub centre H, its extension K and the contact point N of a wheel cambered and
// toed by the angles (degrees), its centre at `hub`.
struct tHub {
  t3Dpoint H, K, N, axis;
};
tHub TurnedHub(const t3Dpoint& hub, double camber, double toe, double D, double side) {
  const double c = camber * std::numbers::pi / 180, t = toe * std::numbers::pi / 180;
  // The outward axis, tipped by the camber (top out) and turned by the toe (front in).
  const t3Dpoint axis = Point(-std::sin(t) * std::cos(c), side * std::cos(t) * std::cos(c), std::sin(c));
  const t3Dpoint down = Unit(Point(0, 0, -1) - Dot(Point(0, 0, -1), axis) * axis);
  return {hub, hub + 5 * axis, hub + (D / 2) * down, axis};
}

// On any camber and toe, placed by its hub, the tread keeps the tire's radius from the
// wheel's axis, its rings lie square to it and its faces run along it.
TEST_F(TireSolid, PlacedOnACamberedAndToedHubTheTreadLiesOnTheTiresRadiusAlongTheAxis) {
  const tTireSizes sizes = Worked();
  for (std::int32_t side : {kRightSide, kLeftSide})
    for (const auto& [camber, toe] : {std::pair{0.0, 0.0}, {-3.0, 0.5}, {4.0, -2.0}, {-1.0, 20.0}}) {
      SCOPED_TRACE(std::to_string(side) + " " + std::to_string(camber) + " " + std::to_string(toe));
      const double s = side == kRightSide ? 1 : -1;
      tShapePart part;
      CreateSurfaceTirePart(side, 1, "Tire", sizes, {}, part);
      // Lifted clear of the ground, so that nothing is put down on it.
      const tHub hub = TurnedHub(Point(1, s * 31, 15), camber, toe, sizes.Diameter, s);
      AlignMatch({hub.H, hub.K, hub.N}, 1, true, part.get());
      store.Clear();
      CreateSurfaceTire(kColors, sizes.WheelOffset, sizes.WheelSpacer, 0, side, 1, {}, "Tire", part.get(), store);
      const std::vector<t3DpanelDefinition> panels = Panels(store);
      ASSERT_EQ(panels.size(), 6u * 24 + 4 * 24);
      for (std::size_t i = 0; i < 48; ++i) {  // the two tread passes
        for (const t3Dpoint& corner : panels[i].Corners) {
          double along = 0;
          EXPECT_NEAR(DistanceFromAxis(corner, hub.H, hub.K, &along), sizes.Diameter / 2, 1e-6);
          EXPECT_LE(std::fabs(along), sizes.RimWidth / 2 + 1e-6);
        }
        EXPECT_NEAR(Dot(Normal(panels[i]), hub.axis), 0, 1e-6);
      }
      // The face and the hub's rings stand square to the axis, the face out at the offset.
      for (std::size_t i = 5 * 24; i < 6 * 24; ++i)
        for (const t3Dpoint& corner : panels[i].Corners)
          EXPECT_NEAR(Dot(corner - hub.H, hub.axis), sizes.WheelOffset, 1e-6);
      EXPECT_TRUE(messages->Messages().empty());
    }
}

TEST_F(TireSolid, ARingBelowTheGroundIsDrawnOnItAndUnsetOffsetsCountAsNone) {
  tTireSizes sizes = Worked();
  sizes.WheelOffset = sizes.WheelSpacer = -99;
  tShapePart part;
  CreateSurfaceTirePart(kRightSide, 0, "Tire Right", sizes, {}, part);
  // Rings 8 and 9, the brake disc's two faces, coincide at the hub.
  const int ring8 = 3 + 5 * 25 + 2 * 13, ring9 = ring8 + 13;
  for (int j = 0; j <= 12; ++j) ExpectNear(Local(*part, ring8 + j), Local(*part, ring9 + j), 0);
  EXPECT_EQ(Local(*part, ring8).Y, 30);
  // Pressed 1 into the ground.
  part->MovePart({0, 0, -1, 0, 0, 0});
  CreateSurfaceTire(kColors, -99, -99, 6, kRightSide, 0, {}, "TireRight", part.get(), store);
  for (const t3Dpoint& corner : Corners(store)) EXPECT_GE(corner.Z, 0);
  EXPECT_TRUE(AllFinite(store));
}

TEST_F(TireSolid, ATireOfNoSizeIsSaidOnceAndAddsNothingThatCouldBeDrawn) {
  tTireSizes sizes = Worked();
  sizes.Diameter = 0;
  sizes.Sidewall = 0;
  tShapePart part;
  CreateSurfaceTirePart(kLeftSide, 0, "Tire Left", sizes, {}, part);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0].rfind("ERROR  Left Tire_Diameter is", 0), 0u);
  EXPECT_EQ(Local(*part, 1).Z, 0);
  CreateSurfaceTire(kColors, 2, 1, 0, kLeftSide, 0, {}, "TireLeft", part.get(), store);
  EXPECT_TRUE(AllFinite(store));
  // A size that is not a number leaves the wheel as it was.
  messages->log.clear();
  tTireSizes broken = Worked();
  broken.RimWidth = std::nan("");
  CreateSurfaceTirePart(kLeftSide, 0, "Tire Left", broken, {}, part);
  EXPECT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(Local(*part, 0).Z, 0);
}

TEST(TirePicture, AWheelWithItsSpokesDiscAndHubIsPaintedOnItsHub) {
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
  store.Init("Picture", 2000, 10);
  tShapePart right, left;
  CreateSurfaceTirePart(kRightSide, 2, "Tire Right", Worked(), {}, right);
  CreateSurfaceTirePart(kLeftSide, 2, "Tire Left", Worked(), {}, left);
  const tHub hub = TurnedHub(Point(0, 30, 13.5), -3, 10, 27, 1);
  AlignMatch({hub.H, hub.K, hub.N}, 1, false, right.get());
  CreateSurfaceTire(kColors, 2, 1, 6, kRightSide, 2, {}, "TireRight", right.get(), store);
  CreateSurfaceTire(kColors, 2, 1, 6, kLeftSide, 2, {}, "TireLeft", left.get(), store);
  EXPECT_TRUE(messages->Messages().empty());
  EXPECT_GT(PaintedShare(SavePicture(store, "tires", 15, -60)), 0.05);
}

}  // namespace
