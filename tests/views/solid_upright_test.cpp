// The upright solid: its points in the wheel frame, its mirror image, its panels, its
// placement on a moving hub, and what it refuses.

#include "views/solid_upright.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scripted_messages.h"
#include "solid_fixtures.h"

using namespace solid_testing;

namespace {

t3Dpoint Local(const t3Dpart& part, int n) { return part.LocalPoints[static_cast<std::size_t>(n)]; }
t3Dpoint Placed(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return Point(p.X, p.Y, p.Z);
}
void ExpectNear(const t3Dpoint& a, const t3Dpoint& b, double tolerance = 1e-9) {
  EXPECT_NEAR(a.X, b.X, tolerance);
  EXPECT_NEAR(a.Y, b.Y, tolerance);
  EXPECT_NEAR(a.Z, b.Z, tolerance);
}
t3Dpoint Mean(const t3Dpart& part, std::initializer_list<int> points) {
  t3Dpoint sum;
  for (int n : points) sum = sum + Placed(part, n);
  return (1.0 / points.size()) * sum;
}

const tUprightSizes kSizes{24, 3, 1, 10, 2, 20, 2, 1.5};

// A right front upright: joints below and above the hub and well inboard of it, the
// steering arm behind.
const tUprightPoints kDesign{Point(0, 30, 12), Point(0.5, 21, 5), Point(-0.5, 22, 19), Point(-5, 22, 14)};

struct UprightSolid : ::testing::Test {
  void SetUp() override { store.Init("Prime3D", 2000, 10); }
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
};

TEST_F(UprightSolid, TheJointBlocksStandAtTheJointsInTheWheelFrameAtEveryLevel) {
  const tUprightPoints level{Point(0, 0, 0), Point(1, 20, 10), Point(2, 18, -8), Point(4, 19, 2)};
  struct Case {
    int detail, lastPoint;
  };
  for (const Case& c : {Case{0, 97}, Case{1, 97}, Case{2, 157}, Case{3, 217}}) {
    tShapePart part;
    ASSERT_TRUE(CreateUpright(level, 0, std::sqrt(25 + 144), kSizes, kRightSide, c.detail, "UprightRight", part));
    EXPECT_EQ(part->GetNumberPoints(), c.lastPoint);
    // The joint-1 block: its near face centred on the joint, half a block wide and high.
    ExpectNear(Local(*part, 11), Point(0, 20, 10.5));
    ExpectNear(Local(*part, 13), Point(2, 20, 9.5));
    ExpectNear(Local(*part, 1), Point(0, 5, 0));  // K, where the aligners want it
    ExpectNear(Local(*part, 2), Point(0, 0, -12));
  }
  // A second call on the same pointer at another level rebuilds it with room for its points.
  tShapePart part;
  CreateUpright(level, 0, 13, kSizes, kRightSide, 0, "UprightRight", part);
  CreateUpright(level, 0, 13, kSizes, kRightSide, 3, "UprightRight", part);
  EXPECT_EQ(part->GetNumberPoints(), 217);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(UprightSolid, TheLeftUprightIsTheMirrorImageOfTheRight) {
  tShapePart right, left, rightLocal, leftLocal;
  ASSERT_TRUE(CreateUpright(kDesign, -2, 13, kSizes, kRightSide, 0, "UprightRight", right));
  ASSERT_TRUE(CreateUpright(kDesign, -2, 13, kSizes, kLeftSide, 0, "UprightLeft", left));
  ASSERT_TRUE(CreateUprightLocal(kDesign, kSizes, kRightSide, 0, "UprightRight", rightLocal));
  ASSERT_TRUE(CreateUprightLocal(kDesign, kSizes, kLeftSide, 0, "UprightLeft", leftLocal));
  for (int n = 0; n <= 97; ++n) {
    ExpectNear(Local(*left, n), Mirrored(Local(*right, n)), 1e-12);
    ExpectNear(Local(*leftLocal, n), Mirrored(Local(*rightLocal, n)), 1e-12);
  }
  // The spindle runs out from the hub face to the wheel's mounting face on either side.
  EXPECT_GT(Local(*right, 33 + 4 * 13).Y, Local(*right, 33).Y);
  EXPECT_LT(Local(*left, 33 + 4 * 13).Y, Local(*left, 33).Y);
}

TEST_F(UprightSolid, ItsPanelsCountTheSpindleStationsAndTieTheArmToTheHubOnItsSide) {
  for (int detail : {0, 2, 3}) {
    tShapePart part;
    CreateUpright(kDesign, 0, 13, kSizes, kRightSide, detail, "UprightRight", part);
    store.Clear();
    CreateSurfaceUpright(1, 2, kRightSide, "UprightR", part.get(), store);
    EXPECT_EQ(store.GetNumberElements() + 1, 30 + 4 * UprightRingStations(detail));
  }
  // The steering arm behind the hub joins the hub block's rear corners (3, 4, 7, 8);
  // in front of it the front ones.
  for (double steerX : {-5.0, 5.0}) {
    tUprightPoints design = kDesign;
    design.Steering.X = steerX;
    tShapePart part;
    CreateUpright(design, 0, 13, kSizes, kRightSide, 0, "UprightRight", part);
    store.Clear();
    CreateSurfaceUpright(1, 2, kRightSide, "UprightR", part.get(), store);
    t3DpanelDefinition first;
    store.GetElement(0, first);
    ExpectNear(first.Corners[2], Local(*part, steerX < 0 ? 7 : 10));
    EXPECT_EQ(first.Color1, 2);
  }
  store.Clear();
  CreateSurfaceUpright(1, 2, kRightSide, "UprightR", nullptr, store);
  EXPECT_EQ(store.GetNumberElements(), -1);
}

// Every face of a block looks out of it, and every face of the arm that joins a joint
// block to the hub block toward the arm's opposite face, on either side, however the
// upright is turned.
TEST_F(UprightSolid, ItsBlocksLookOutwardOnEitherSideCamberedAndSteered) {
  for (std::int32_t side : {kRightSide, kLeftSide})
    for (const tPartPlacement& placement : {tPartPlacement{}, tPartPlacement{3, 30, 12, 25, -4, 8}}) {
      SCOPED_TRACE(std::to_string(side) + " " + std::to_string(placement.AngleXY));
      tShapePart part;
      CreateUpright(kDesign, 0, 13, kSizes, side, 0, "Upright", part);
      part->MovePart(placement);
      store.Clear();
      CreateSurfaceUpright(1, 2, side, "Upright", part.get(), store);
      const std::vector<t3DpanelDefinition> panels = Panels(store);
      const auto middle = [](const t3DpanelDefinition& panel) {
        return 0.25 * (panel.Corners[0] + panel.Corners[1] + panel.Corners[2] + panel.Corners[3]);
      };
      const t3Dpoint hub = Mean(*part, {3, 4, 5, 6, 7, 8, 9, 10});
      const t3Dpoint block1 = Mean(*part, {11, 12, 13, 14, 15, 16, 17, 18});
      const t3Dpoint block2 = Mean(*part, {19, 20, 21, 22, 23, 24, 25, 26});
      // Faces 9 to 30 in order: joint 1's, joint 2's, the hub block's; an arm face is
      // given by the number of the face across the arm from it.
      const int across[] = {11, 0, 9, 0, 15, 0, 13, 0, 0, 20, 0, 18, 0, 24, 0, 22, 0, 0, 0, 0, 0, 0};
      for (std::size_t i = 8; i < 30; ++i) {
        const int opposite = across[i - 8];
        const t3Dpoint inside = opposite ? middle(panels[static_cast<std::size_t>(opposite - 1)])
                                : i < 17 ? block1
                                : i < 26 ? block2
                                         : hub;
        const t3Dpoint n = Normal(panels[i]), corner = panels[i].Corners[0];
        EXPECT_GT(Dot(panels[i].Inner - corner, n) * Dot(inside - corner, n), 0) << "face " << i + 1;
      }
      EXPECT_TRUE(AllFinite(store));
    }
}

// Aligned on the hub centre, its extension and the contact point as the corner moves
// through its travel, the upright carries its joint blocks on the joints.
TEST_F(UprightSolid, AlignedOnTheMovingHubItKeepsItsBlocksOnTheJoints) {
  const double camber = -2.5, D = kSizes.TireDiameter;
  const auto toVehicle = [&](const t3Dpoint& local) {
    const double c = std::cos(-camber * std::numbers::pi / 180), s = std::sin(-camber * std::numbers::pi / 180);
    return kDesign.Hub + Point(local.X, local.Y * c - local.Z * s, local.Y * s + local.Z * c);
  };
  const t3Dpoint K = toVehicle(Point(0, 5, 0)), N = toVehicle(Point(0, 0, -D / 2));
  tShapePart part;
  ASSERT_TRUE(CreateUpright(kDesign, camber, Distance(K, N), kSizes, kRightSide, 0, "UprightRight", part));
  // The corner turns about the lower arm's axis, fore and aft through (0, 5, 4).
  for (double travel : {-12.0, -4.0, 0.0, 6.0, 14.0}) {
    SCOPED_TRACE(travel);
    const auto moved = [&](const t3Dpoint& p) { return Turned(p, Point(0, 5, 4), Point(1, 0, 0.1), travel); };
    AlignMatch({moved(kDesign.Hub), moved(K), moved(N)}, 1, true, part.get());
    ExpectNear(Mean(*part, {11, 12, 13, 14}), moved(kDesign.Joint1), 1e-6);
    ExpectNear(Mean(*part, {19, 20, 21, 22}), moved(kDesign.Joint2), 1e-6);
    ExpectNear(Mean(*part, {27, 28, 29, 30}), moved(kDesign.Steering), 1e-6);
  }
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(UprightSolid, BadInputIsSaidOnceAndLeavesThePartAsItWas) {
  tShapePart part;
  ASSERT_TRUE(CreateUpright(kDesign, 0, 13, kSizes, kRightSide, 0, "UprightRight", part));
  const std::vector<t3Dpoint> before = part->LocalPoints;
  tUprightSizes noBlock = kSizes;
  noBlock.BlockSize = 0;
  tUprightPoints atCentre{kDesign.Hub, kDesign.Hub, kDesign.Hub, kDesign.Hub};
  tUprightPoints notANumber = kDesign;
  notANumber.Joint2.Z = std::nan("");
  struct Case {
    const tUprightPoints& points;
    const tUprightSizes& sizes;
  };
  for (const Case& c : {Case{atCentre, kSizes}, Case{kDesign, noBlock}, Case{notANumber, kSizes}}) {
    messages->log.clear();
    EXPECT_FALSE(CreateUpright(c.points, 0, 13, c.sizes, kRightSide, 0, "UprightRight", part));
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_NE(messages->Messages()[0].find("ERROR  O_3surface  CreateUpright UprightRight"), std::string::npos);
  }
  for (std::size_t n = 0; n < before.size(); ++n) EXPECT_TRUE(SameBits(part->LocalPoints[n], before[n]));

  // No tire: said, and the upright still built, its point 1 at the centre's height.
  messages->log.clear();
  tUprightSizes noTire = kSizes;
  noTire.TireDiameter = 0;
  EXPECT_TRUE(CreateUpright(kDesign, 0, 13, noTire, kRightSide, 0, "UprightRight", part));
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages()[0].find("ERROR  Tire_Diameter is"), std::string::npos);
  EXPECT_EQ(part->GetNumberPoints(), 97);
  EXPECT_EQ(Local(*part, 1).Z, 0);
}

TEST(UprightPicture, ARightAndALeftUprightArePaintedOnTheirHubs) {
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
  store.Init("Picture", 1000, 10);
  tShapePart right, left;
  CreateUpright(kDesign, -1.5, 13, kSizes, kRightSide, 2, "UprightRight", right);
  CreateUpright(kDesign, -1.5, 13, kSizes, kLeftSide, 2, "UprightLeft", left);
  right->MovePart({0, 30, 12, 0, 0, 0});
  left->MovePart({0, -30, 12, 0, 0, 0});
  CreateSurfaceUpright(0x0000C0, 0x008000, kRightSide, "UprightR", right.get(), store);
  CreateSurfaceUpright(0x0000C0, 0x008000, kLeftSide, "UprightL", left.get(), store);
  EXPECT_TRUE(messages->Messages().empty());
  EXPECT_GT(PaintedShare(SavePicture(store, "uprights")), 0.02);
}

}  // namespace
