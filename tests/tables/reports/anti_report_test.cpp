// The anti-dive and anti-squat report: the anti factors and percentages of a side-view
// instant centre outboard and inboard, the marks where they cannot be told, the report's
// lines and the comparison table of several files.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/formatting.h"
#include "tables/reports/anti_report.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace report_testing;
using ::testing::ElementsAre;

namespace {

// A centre at X 100, Z 10; contact at X 0; CG at X 45 and height 15; wheelbase 100; tire
// radius 12.
tAntiInputs Example() {
  tAntiInputs in;
  in.Xi = 100, in.Zi = 10, in.Xc = 0, in.r = 12, in.Xcg = 45, in.Zcg = 15, in.Wheelbase = 100;
  return in;
}

// A file whose solver found that centre on both sides (its side-view figures hold it at
// point 10, or point 4 on a solid axle).
TSuspensionGeometryRecord AntiCar(const std::string& name, bool solidAxle = false) {
  TSuspensionGeometryRecord g = ModelRecord(name);
  g.RearAxle_Type = solidAxle;
  const int centre = solidAxle ? 4 : 10;
  g.Model->pSVSAright = Part("SVSA-R", 10, {{centre, {100, 30, 10}}});
  g.Model->pSVSAleft = Part("SVSA-L", 10, {{centre, {100, -30, 10}}});
  // The solver keeps the centre it found as the side's special point too.
  g.SpecialPoints400[2] = g.SpecialPoints500[1] = {100, 0, 10, 0};
  SetPoint(g.CurrentPoints[199], 45, 0, 15);
  SetPoint(g.Points[199], 45, 0, 16);
  g.Wheelbase = 100;
  g.Tire_Diameter_Loaded = g.Tire_Diameter_Unload = 24;
  return g;
}

}  // namespace

TEST(AntiFigures, TheExample) {
  const tAntiFigures a = AntiFigures(Example());
  EXPECT_DOUBLE_EQ(a.f, 0.1);
  EXPECT_DOUBLE_EQ(a.NO, 30.0);
  EXPECT_NEAR(a.AP, 66.667, 0.0005);
  EXPECT_DOUBLE_EQ(a.fi, -0.02);
  EXPECT_NEAR(a.APi, -13.333, 0.0005);
  EXPECT_NEAR(a.NOi, -6.0, 1e-12);
  EXPECT_NEAR(a.vi, -6.0, 1e-12);
  EXPECT_DOUBLE_EQ(a.UnderCg, 4.5);
}

TEST(AntiFigures, WhatCannotBeToldIsTheMark) {
  const struct {
    const char* name;
    void (*change)(tAntiInputs&);
    double f, NO, AP, fi, NOi, APi;
  } cases[] = {
      // A centre on the axle line: no outboard factor, no inboard factor.
      {"centre on the axle line", [](tAntiInputs& in) { in.Xi = 0.0005; }, -99, -99, -99, 0, 0, 0},
      // Straight above the contact point: no outboard incline.
      {"centre above the contact", [](tAntiInputs& in) { in.Xc = 100; }, -99, -99, -99, -0.02, -6, -13.333},
      // A CG at ground level carries no share of anything.
      {"CG on the ground", [](tAntiInputs& in) { in.Zcg = 0; }, 0.1, -99, -99, -0.02, -99, -99},
  };
  for (const auto& c : cases) {
    tAntiInputs in = Example();
    c.change(in);
    const tAntiFigures a = AntiFigures(in);
    EXPECT_DOUBLE_EQ(a.f, c.f) << c.name;
    EXPECT_DOUBLE_EQ(a.NO, c.NO) << c.name;
    EXPECT_DOUBLE_EQ(a.AP, c.AP) << c.name;
    EXPECT_NEAR(a.fi, c.fi, 1e-9) << c.name;
    EXPECT_NEAR(a.NOi, c.NOi, 0.0005) << c.name;
    EXPECT_NEAR(a.APi, c.APi, 0.0005) << c.name;
    for (double v : {a.f, a.NO, a.AP, a.UnderCg, a.fi, a.vi, a.NOi, a.APi}) EXPECT_TRUE(std::isfinite(v)) << c.name;
  }
  // The left side's table value is guarded against an exact zero only.
  tAntiInputs low = Example();
  low.Zcg = 0.0005;
  EXPECT_EQ(AntiFigures(low).vi, 0.0);
  low.Left = true;
  EXPECT_NE(AntiFigures(low).vi, 0.0);
}

TEST(AntiAnalysis, ReportsBothSidesOfEveryFile) {
  const std::vector<TSuspensionGeometryRecord> one{AntiCar("Front.gem")};
  const auto lines = AntiAnalysis(one);
  EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 8),
              ElementsAre("Anti-Dive, Anti-Lift and Anti-Squat Analysis:", "", "File number 1  Front.gem",
                          "The static CG height is     16.000 and the dynamic CG height is     15.000",
                          "The longitudinal reference is     45.000", "The force application factor is      0.333",
                          "The Wheelbase is    100.000", ""));
  EXPECT_THAT(LinesAfter(lines, "Right side:", 10),
              ElementsAre("SVSA Instant Center is    100.000      10.000",
                          "     The Anti factor (SVSA height/SVSA length) is      0.100 incline ratio    10.000%",
                          "     The No Overturn pct for outboard forces is       30.000 % based on CG",
                          "     The Anti percentage for outboard forces is       66.667 % based on Wbase",
                          "     The outboard incline passes under the CG at       4.500 height",
                          "Inboard forces depend on a tire radius of     12.000",
                          "     The Anti factor (SVSA height/SVSA length) is     -0.020 incline ratio    -2.000%",
                          "     The No Overturn pct inboard (CG hght/CG_X)       -6.000 % based on CG",
                          "     The Anti percentage inboard (CG hght/Wbase)     -13.333 % based on Wheelbase", ""));
  EXPECT_EQ(LinesAfter(lines, "Left side:", 10), LinesAfter(lines, "Right side:", 10));
  EXPECT_THAT(lines, testing::Not(testing::Contains(testing::StartsWith("Files "))));
}

TEST(AntiAnalysis, ASolidAxleTakesItsOwnCentreAndSeveralFilesAreCompared) {
  TSuspensionGeometryRecord notComputed;
  notComputed.Suspension_File_Name = "New.gem";
  const std::vector<TSuspensionGeometryRecord> three{AntiCar("Front.gem"), AntiCar("Rear.gem", true), notComputed};
  const auto lines = AntiAnalysis(three);
  EXPECT_TRUE(AllFinite(lines));
  EXPECT_EQ(LineStarting(lines, "Files", 1), "Files                          File 1    File 2    File 3");
  EXPECT_EQ(LineStarting(lines, "Files", 2), LineStarting(lines, "Files", 1));
  // A file never computed has no centre: its column reads N/A.
  for (const auto& [line, value] : {std::pair{"SVSA I.C. fore-aft Right", 100.0},
                                    {"Outboard Anti- value Left", 30.0},
                                    {"Inboard Anti- value Right", -6.0}}) {
    EXPECT_EQ(Numbers(LineStarting(lines, line)), (std::vector<double>{value, value})) << line;
    EXPECT_TRUE(LineStarting(lines, line).ends_with("N/A")) << line;
  }
  EXPECT_FALSE(AntiRefusesFile(three[0]));
  TSuspensionGeometryRecord fiveLink;
  fiveLink.FiveLink_Type = true;
  EXPECT_TRUE(AntiRefusesFile(fiveLink));
}
