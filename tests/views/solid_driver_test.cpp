// The driver's steering wheel and helmet: their size, their place in each kind of car,
// and what they refuse.

#include "views/solid_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/scripted_messages.h"
#include "solid_fixtures.h"

using namespace solid_testing;

namespace {

std::vector<t3DpanelDefinition> WithID(const t3DsurfaceDraw& store, const std::string& ID) {
  std::vector<t3DpanelDefinition> panels;
  for (const t3DpanelDefinition& panel : Panels(store))
    if (panel.IDsurface == ID) panels.push_back(panel);
  return panels;
}

t3Dpoint MeanCorner(const std::vector<t3DpanelDefinition>& panels) {
  t3Dpoint sum;
  for (const t3DpanelDefinition& panel : panels)
    for (const t3Dpoint& corner : panel.Corners) sum = sum + corner;
  return (1.0 / (4.0 * panels.size())) * sum;
}

struct DriverSolids : ::testing::Test {
  void SetUp() override { store.Init("Candy3D", 3000, 10); }
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
};

TEST_F(DriverSolids, TheSteeringWheelIsARimTubeAQuarterOfTheTireAcrossWithThreeSpokes) {
  // A diameter below 0.1 takes a quarter of the tire's: W = 6, a tube of 0.6.
  const tDriverPlace sedan{kVehicleSedanLeftDrive, 24, 100, 60};
  CreateSurfaceSteeringWheel(sedan, 0, 0x202020, 0.05, 0, store);
  const std::vector<t3DpanelDefinition> rim = WithID(store, "StrWhl");
  EXPECT_EQ(rim.size(), 24u * 6);
  EXPECT_EQ(WithID(store, "Axis").size(), 3u * 12);
  const t3Dpoint centre = Point(55, -9, 28.8);
  // Every rim corner lies within the tube's radius of the rim's circle, of radius 3 about
  // the centre in its tilted plane.
  for (const t3DpanelDefinition& panel : rim) {
    EXPECT_NEAR(Distance(panel.Inner, centre), 3, 1e-9);  // the rim's circle at the panel's station
    EXPECT_NEAR(Distance(panel.Corners[0], panel.Inner), 0.3, 1e-9);
    EXPECT_NEAR(Distance(panel.Corners[1], panel.Inner), 0.3, 1e-9);
  }
  // Each spoke reaches from the rim to the centre.
  for (const t3DpanelDefinition& spoke : WithID(store, "Axis"))
    for (const t3Dpoint& corner : spoke.Corners) EXPECT_LE(Distance(corner, centre), 3 + 0.3 + 1e-9);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(DriverSolids, TheDriverSitsOnHisSideOfEachKindOfCar) {
  struct Case {
    std::int32_t type;
    double x, y, z;
  };
  // Wheelbase 100, track 60, tire 24: the helmet's centre.
  for (const Case& c : {Case{kVehicleSedanRightDrive, 73, 9, 38.4}, Case{kVehicleStockCar, 73, -9, 38.4},
                        Case{kVehicleNone, 73, -9, 38.4}, Case{kVehicleFormula, 45, 0, 34.8},
                        Case{kVehicleSportsRacer, 45, 0, 34.8}}) {
    store.Clear();
    CreateSurfaceHelmet({c.type, 24, 100, 60}, 0, 0xFFFFFF, store);
    std::vector<t3DpanelDefinition> shell = Panels(store);
    ASSERT_FALSE(shell.empty());
    // Every panel looks in at the helmet's centre.
    for (const t3DpanelDefinition& panel : shell) EXPECT_NEAR(Distance(panel.Inner, Point(c.x, c.y, c.z)), 0, 1e-9);
    store.Clear();
    CreateSurfaceSteeringWheel({c.type, 24, 100, 60}, 0, 0x202020, 0, 0, store);
    EXPECT_NEAR(MeanCorner(WithID(store, "StrWhl")).Y, c.y, 1e-9) << c.type;
  }
}

TEST_F(DriverSolids, TheHelmetHasItsBandsVisorHingeAndStripe) {
  // Basic: bands -2 to 6 of 12 stations.
  CreateSurfaceHelmet({kVehicleFormula, 24, 100, 60}, 0, 0xFFFFFF, store);
  const std::size_t shell = WithID(store, "Helmet").size(), visor = WithID(store, "Visor").size(),
                    hinges = WithID(store, "Hinge").size();
  EXPECT_EQ(shell + visor, 9u * 12);
  EXPECT_GT(visor, 0u);
  EXPECT_EQ(hinges, visor / 4);  // one at the visor's edge in each of its bands (stations 8 to 11)
  // 0.8 as wide as it is long: the radius 6 across, a little more where the face bulges.
  double width = 0, length = 0;
  for (const t3DpanelDefinition& panel : Panels(store))
    for (const t3Dpoint& corner : panel.Corners) {
      width = std::max(width, std::fabs(corner.Y));
      length = std::max(length, std::fabs(corner.X - 45));
    }
  EXPECT_NEAR(width, 0.8 * 6, 1e-9);
  EXPECT_LE(length, 1.1 * 6);
  // Presentation detail paints a stripe.
  store.Clear();
  CreateSurfaceHelmet({kVehicleFormula, 24, 100, 60}, 2, 0xFFFFFF, store);
  const std::vector<t3DpanelDefinition> all = Panels(store);
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& p) { return p.Color1 == 0x00FFFF; }), 4);
  EXPECT_TRUE(AllFinite(store));
}

TEST_F(DriverSolids, AnUnknownCarOrATireOfNoSizeIsSaidOnceAndDrawsNothing) {
  CreateSurfaceHelmet({7, 24, 100, 60}, 0, 0xFFFFFF, store);
  CreateSurfaceSteeringWheel({kVehicleFormula, 0, 100, 60}, 0, 0x202020, 0, 0, store);
  CreateSurfaceHelmet({kVehicleFormula, -2, 100, 60}, 0, 0xFFFFFF, store);
  EXPECT_EQ(store.GetNumberElements(), -1);
  EXPECT_EQ(messages->Messages().size(), 3u);
}

TEST(DriverPicture, TheSteeringWheelTurnedAndTheHelmetArePainted) {
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
  store.Init("Picture", 6000, 10);
  const tDriverPlace formula{kVehicleFormula, 24, 100, 60};
  CreateSurfaceSteeringWheel(formula, 2, 0x202020, 10, 30, store);
  CreateSurfaceHelmet(formula, 3, 0x0000C0, store);
  EXPECT_TRUE(messages->Messages().empty());
  EXPECT_GT(PaintedShare(SavePicture(store, "steering_wheel_and_helmet", 15, 210)), 0.05);
}

}  // namespace
