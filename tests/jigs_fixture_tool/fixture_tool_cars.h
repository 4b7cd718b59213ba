#pragma once
// The cars the fixture tool tests put on the fixture, with the hub points their wheel
// values give (as the main window sets them before the tool opens), and a tool opened on
// one side of them the way the opener does.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "../jigs/fixture_test_car.h"
#include "core/program_options.h"
#include "geometry/geometry_file.h"
#include "geometry/point_access.h"
#include "jigs/fixture_data.h"
#include "jigs/fixture_tool/fixture_tool.h"
#include "platform/program_state.h"
#include "platform/scripted_messages.h"

namespace fixture_tool_tests {

inline constexpr double kDeg = 180.0 / std::numbers::pi;

enum class tCar { DoubleAarm, DemoFixture, TestCar };
inline const char* CarName(tCar car) {
  return car == tCar::DoubleAarm ? "double_aarm_front" : car == tCar::DemoFixture ? "DemoFixture" : "FixtureCar";
}

inline TSuspensionGeometryRecord LoadCar(tCar car) {
  TSuspensionGeometryRecord r;
  if (car == tCar::TestCar) {
    r = jig_tests::FixtureCar();
    r.Suspension_File_Name = "fixturecar.gem";
  } else {
    const std::string path = car == tCar::DoubleAarm
                                 ? std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem"
                                 : std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoFixture.GEM";
    platform::ScopedScriptedMessages quiet;
    EXPECT_TRUE(ReadNewGeometryFile(r, false, path)) << path;
  }
  SetHubPoints(r);
  return r;
}

inline t3Dpoint At(const TSuspensionGeometryRecord& r, int n) {
  const tGeoPoint& p = r.Points[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, 0};
}
// A point of the side in right-side coordinates (left Y mirrored), as the tool reads it.
inline t3Dpoint SideAt(const TSuspensionGeometryRecord& r, int side, int n) {
  t3Dpoint p = At(r, side == 2 ? n + 100 : n);
  if (side == 2) p.Y = -p.Y;
  return p;
}

inline double Dist(const t3Dpoint& a, const t3Dpoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

inline ::testing::AssertionResult Near(const t3Dpoint& actual, const t3Dpoint& expected, double tolerance) {
  if (Dist(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.X << ", " << actual.Y << ", " << actual.Z << ") is not ("
                                       << expected.X << ", " << expected.Y << ", " << expected.Z << ") within "
                                       << tolerance;
}

// The tool opened on a side of the car (0 both, 1 right, 2 left), activated.
struct tOpenTool {
  tFixtureTool tool;
  tOpenTool(const TSuspensionGeometryRecord& car, int sideRequest, int fixCalc = 0) {
    tool.Geometry = car;
    tool.SideRequest = sideRequest;
    tool.FixCalc = fixCalc;
    tool.UseNewSteer = ProgramOptions.UseNewSteer;
    tool.Activate();
  }
};

class FixtureToolTest : public ::testing::Test {
protected:
  void SetUp() override { platform::ResetProgramState(); }
  void TearDown() override { platform::ResetProgramState(); }
};

}  // namespace fixture_tool_tests
