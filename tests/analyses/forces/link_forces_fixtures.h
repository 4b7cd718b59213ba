#pragma once
// What the link-force tests share: a hand-made car whose A-arm lines meet at a chosen
// instant centre, and the sample cars solved by the kinematic solver at the positions the
// balances are checked at.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"

#include "tests/tables/reports/report_fixtures.h"

namespace link_force_testing {

// A solved position: ride and roll.
struct tPosition {
  const char* Name;
  double Ride, Roll;
};
inline const tPosition kPositions[] = {
    {"design", 0, 0}, {"ride +1", 1, 0}, {"ride -1", -1, 0}, {"roll +1", 0, 1}, {"roll -1", 0, -1}};

struct tCar {
  const char* File;
  std::string Folder;
};
inline std::vector<tCar> Cars() {
  const std::string data = std::string(ZARIRIZ_TEST_DATA) + "/geometry";
  return {{"double_aarm_front.gem", data},
          {"TestCaseFront.gem", report_testing::SampleFolder()},
          {"SarovelFront2.GEM", report_testing::SampleFolder()}};
}

// The rear view of a wheel: contact (Y 30, Z 0), instant centre (Y -50, Z 10); the
// lower arm runs from the centre toward (25, 0), the upper toward (20, 15); the left
// wheel mirrors it; the centre of gravity at (0, 0, 15), the roll centre at (0, 0, 3.75).
// `contactY` moves the contact across (the arms stay).
inline TSuspensionGeometryRecord HandCar(double contactY = 30) {
  using report_testing::Part;
  TSuspensionGeometryRecord g = report_testing::ModelRecord("Hand.gem");
  const auto on = [](double y, double z, double toY, double toZ, double atY) {
    return t3Dpoint{0, atY, z + (atY - y) * (toZ - z) / (toY - y), 0};
  };
  for (double m : {1.0, -1.0}) {
    const t3Dpoint joint2{0, 25 * m, 0, 0}, joint5{0, 20 * m, 15, 0};
    const t3Dpoint axis7 = on(-50 * m, 10, 25 * m, 0, 0), axis6 = on(-50 * m, 10, 20 * m, 15, 0);
    auto part = Part(
        m > 0 ? "IC-Right" : "IC-Left", 10,
        {{2, joint2}, {5, joint5}, {6, axis6}, {7, axis7}, {8, {0, -50 * m, 10, 0}}, {9, {0, contactY * m, 0, 0}}});
    (m > 0 ? g.Model->pICright : g.Model->pICleft) = std::move(part);
  }
  g.Model->pChassisR = Part("ChassisR", 20, {{20, {0, 0, 15, 0}}});
  g.Model->pRollCtr = Part("RollCenter", 4, {{4, {0, 0, 3.75, 0}}});
  g.Track_Loaded = g.Track_Unload = 60;
  g.Tire_Diameter_Loaded = g.Tire_Diameter_Unload = 24;
  g.Rim_Width_Loaded = g.Rim_Width_Unload = 8;
  return g;
}

// Lines the recording canvas drew in a colour and width.
inline int LinesIn(const platform::RecordingCanvas& canvas, platform::Color color, int width) {
  const std::string pen = "pen=" + platform::ToString(color) + "/" + std::to_string(width) + "/";
  const auto lines = canvas.CallsOf("LineTo");
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(pen) != std::string::npos; }));
}

}  // namespace link_force_testing
