#pragma once
// What the part-display tests share: the sample and test cars solved by the kinematic
// solver at one position, and hand-made U-bar records whose solved model holds only the
// bar, its static copy and the third spring, placed where a case puts them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording_canvas.h"
#include "tests/tables/reports/report_fixtures.h"

namespace parts_testing {

using report_testing::LineStarting;
using report_testing::Numbers;
using report_testing::Part;
using report_testing::tSolvedTestCar;

// How many lines of a report begin with the text.
inline int Count(const std::vector<std::string>& lines, const std::string& start) {
  int n = 0;
  for (const std::string& line : lines) n += line.starts_with(start) ? 1 : 0;
  return n;
}

inline t3Dpoint Pt(double x, double y, double z) { return {x, y, z, 0}; }

// How many lines a drawing drew with the pen ("255,0,255/1": colour and width).
inline int LinesOf(const platform::RecordingCanvas& c, const std::string& pen) {
  int n = 0;
  for (const std::string& call : c.CallsOf("LineTo")) n += call.find("pen=" + pen) != std::string::npos ? 1 : 0;
  return n;
}

// A sample car read as the program reads it.
inline std::string Samples() { return ZARIRIZ_SAMPLES_SOURCE; }
inline std::string TestCars() { return std::string(ZARIRIZ_TEST_DATA) + "/geometry"; }

// The car solved at one ride and roll.
inline void SolveAt(tSolvedTestCar& car, double ride, double roll = 0.0) { car.Compute(ride, ride, roll); }

// One side of a hand-made U-bar: bar end X, middle Y, blade Z, link R, lever point;
// the third spring's chassis point.
struct tBarSide {
  t3Dpoint X, Y, Z, R, Lever, Chassis;
};

// A record whose U-bar (and, with `third`, third spring) stand static at `s` and solved
// at `c`, for the right and left sides.
inline TSuspensionGeometryRecord UbarRecord(const tBarSide& sr, const tBarSide& sl, const tBarSide& cr,
                                            const tBarSide& cl, bool third = true,
                                            const std::string& name = "Ubar.gem") {
  TSuspensionGeometryRecord g = report_testing::ModelRecord(name);
  auto bar = [](const char* n, const tBarSide& s) {
    return Part(n, 4, {{0, s.X}, {1, s.Y}, {2, s.Z}, {3, s.R}, {4, s.Lever}});
  };
  auto spring = [](const char* n, const tBarSide& s) { return Part(n, 2, {{0, s.Chassis}, {1, s.Lever}, {2, s.Y}}); };
  auto& m = *g.Model;
  m.pAntirollRx = bar("ArbRx", sr), m.pAntirollLx = bar("ArbLx", sl);
  m.pAntirollR = bar("ArbR", cr), m.pAntirollL = bar("ArbL", cl);
  g.MemberUse.Swaybar = g.MemberUse.Ubar = true;
  g.Want_Swaybar = g.Want_Ubar = true;
  if (third) {
    m.pThirdRx = spring("3rdRx", sr), m.pThirdLx = spring("3rdLx", sl);
    m.pThirdR = spring("3rdR", cr), m.pThirdL = spring("3rdL", cl);
    g.MemberUse.ThirdSpring = g.Want_Third_Spring = true;
  }
  g.Track_Loaded = g.Track_Unload = 60.0;
  return g;
}

}  // namespace parts_testing
