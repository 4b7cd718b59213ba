// The check sums: the upright's ten distances taken from the car as loaded, from the
// fixture values and from the current solve agree after activation; a moved point or a
// hub axis of another length is found, reported in one message per check and shown as
// "Check"; an altered original is said and not compared.

#include <gtest/gtest.h>

#include <cmath>

#include "core/formatting.h"
#include "fixture_tool_cars.h"

namespace fixture_tool_tests {
namespace {

class FixtureCheckSumsTest : public FixtureToolTest {};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(FixtureCheckSumsTest, RightAfterActivationAllThreeChecksAgreeAndThePanelSaysOk) {
  for (const tCar car : {tCar::DoubleAarm, tCar::TestCar})
    for (const int side : {0, 1, 2}) {
      SCOPED_TRACE(std::string(CarName(car)) + " side " + std::to_string(side));
      const TSuspensionGeometryRecord record = LoadCar(car);
      platform::ScopedScriptedMessages said;
      tOpenTool open(record, side);
      EXPECT_EQ(open.tool.Labels["CheckLabel"], "OK");
      EXPECT_FALSE(open.tool.CheckMark);
      said->log.clear();
      open.tool.CheckAllSums();
      EXPECT_EQ(said->Messages(), (std::vector<std::string>{
                                      "No errors: All check sums agree\r\nVarA 0 Original\r\nVarB 1 Fixture",
                                      "No errors: All check sums agree\r\nVarA 1 Fixture\r\nVarB 2 Vemo",
                                      "No errors: All check sums agree\r\nVarA 0 Original\r\nVarB 2 Vemo"}));
    }
}

TEST_F(FixtureCheckSumsTest, AHubAxisNotFiveLongFailsOriginalAgainstFixtureInOneMessageAndAllRunsTheThree) {
  TSuspensionGeometryRecord car = LoadCar(tCar::TestCar);
  // The hub extension one further out along the hub axis: the fixture frame's K stays 5 away.
  const t3Dpoint H = At(car, 10), K = At(car, 11);
  const double length = Dist(H, K);
  ASSERT_NEAR(length, 5.0, 1e-9);
  tGeoPoint& k = car.Points[11];
  k.X = H.X + (K.X - H.X) * 6.0 / length;
  k.Y = H.Y + (K.Y - H.Y) * 6.0 / length;
  k.Z = H.Z + (K.Z - H.Z) * 6.0 / length;
  platform::ScopedScriptedMessages said;
  tOpenTool open(car, 1);
  EXPECT_EQ(open.tool.Labels["CheckLabel"], "Check");
  said->log.clear();
  EXPECT_FALSE(open.tool.CheckSum(0, 1, true));
  ASSERT_EQ(said->Messages().size(), 1u);
  const std::string report = said->Messages()[0];
  EXPECT_TRUE(Has(report, "Error in check sum 0 1\r\nVarA")) << report;
  EXPECT_TRUE(Has(report, "Error in check sum 1 0\r\nVarA")) << report;
  // The distances among the fixture's joints and the hub centre still agree.
  EXPECT_FALSE(Has(report, "Error in check sum 2 3")) << report;
  EXPECT_FALSE(Has(report, "Error in check sum 0 2")) << report;

  said->log.clear();
  open.tool.CheckAllSums();
  EXPECT_EQ(said->Messages().size(), 3u);
}

TEST_F(FixtureCheckSumsTest, AFixturePointMovedAlongTheKingpinTurnsThePanelToCheck) {
  const TSuspensionGeometryRecord car = LoadCar(tCar::TestCar);
  platform::ScopedScriptedMessages said;
  tOpenTool open(car, 1);
  tFixtureTool& tool = open.tool;
  tGeoPoint& E = tool.Geometry.FIXcoords[1][1];
  const tGeoPoint B = tool.Geometry.FIXcoords[1][2];
  const double spread = std::sqrt((E.X - B.X) * (E.X - B.X) + (E.Y - B.Y) * (E.Y - B.Y) + (E.Z - B.Z) * (E.Z - B.Z));
  E = {E.X + (E.X - B.X) * 0.002 / spread, E.Y + (E.Y - B.Y) * 0.002 / spread, E.Z + (E.Z - B.Z) * 0.002 / spread};
  tool.UpdateCheckPanel();
  EXPECT_EQ(tool.Labels["CheckLabel"], "Check");
  EXPECT_TRUE(tool.CheckMark);
  EXPECT_TRUE(said->Messages().empty());  // the quiet check says nothing
  EXPECT_FALSE(tool.CheckSum(1, 2, false));
}

TEST_F(FixtureCheckSumsTest, AfterAnEditTheOriginalIsSaidToBeAlteredAndNotCompared) {
  const TSuspensionGeometryRecord car = LoadCar(tCar::TestCar);
  platform::ScopedScriptedMessages said;
  tOpenTool open(car, 1);
  tFixtureTool& tool = open.tool;
  tool.EnterEdit(tFixtureEdit::UpperZ, TrimValueText(RealToText10(tool.Geometry.FIXcoords[1][1].Z + 0.5)), true);
  ASSERT_FALSE(tool.OriginalDataValid);
  said->log.clear();
  EXPECT_TRUE(tool.CheckSum(0, 1, true));
  EXPECT_EQ(said->Messages(),
            std::vector<std::string>{"The Original data has been altered.\r\nThe check sums will not match."});
  // The fixture and the solve built from it still agree.
  EXPECT_EQ(tool.Labels["CheckLabel"], "OK");
  said->log.clear();
  EXPECT_FALSE(tool.CheckSum(3, 1, true));
  EXPECT_EQ(said->Messages().front(), "GeoFixture  CheckSum  VaribA 3 undefined");
}

TEST_F(FixtureCheckSumsTest, TheSteerAnglesAreTheClosedFormsAndMinus99WhereTheyCannotBeFormed) {
  const TSuspensionGeometryRecord car = LoadCar(tCar::DoubleAarm);
  platform::ScopedScriptedMessages said;
  tOpenTool open(car, 1);
  tFixtureTool& tool = open.tool;
  for (const tFixtureUprightSet* set : {&tool.OriginalSet, &tool.CurrentSet}) {
    const double dx = set->K.X - set->H.X;
    const auto angles = tool.SteerAngles(*set);
    EXPECT_NEAR(angles[0], -std::asin(dx / Dist(tool.OriginalSet.H, tool.OriginalSet.K)) * kDeg, 1e-12);
    EXPECT_NEAR(angles[1], -std::asin(dx / std::hypot(dx, set->K.Y - set->H.Y)) * kDeg, 1e-12);
  }
  tFixtureUprightSet odd = tool.OriginalSet;
  odd.K = odd.H;
  EXPECT_EQ(tool.SteerAngles(odd)[1], -99.0);  // no plan length
  odd.K.X = odd.H.X + tool.HubAxisLength * 2.0;
  EXPECT_EQ(tool.SteerAngles(odd)[0], -99.0);  // beyond the loaded length
  said->log.clear();
  tool.ShowSteerCalculation();
  ASSERT_EQ(said->Messages().size(), 1u);
  EXPECT_TRUE(said->Messages()[0].starts_with("Original Steering calculation\r\nDyn. Hub"));
  EXPECT_TRUE(Has(said->Messages()[0], "Dynamic Steering calculation\r\nDyn. Hub"));
  EXPECT_TRUE(Has(said->Messages()[0], "UseNewSteer is "));
}

}  // namespace
}  // namespace fixture_tool_tests
