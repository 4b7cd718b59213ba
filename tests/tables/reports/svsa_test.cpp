// The side-view swing arm: the inclines and percent anti of its points, the points it
// reads of a solved car, the bird-cage index of a solid axle, the Details, and where the
// drawing puts the swing arm.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "core/formatting.h"
#include "platform/recording_canvas.h"
#include "tables/reports/svsa_analysis.h"
#include "tables/reports/svsa_views.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace report_testing;
using ::testing::HasSubstr;

namespace {

tSvsaPoints AntiPoints(double centreZ, double cgX, double cgZ) {
  tSvsaPoints p;
  p.IC = {100, 30, centreZ};
  p.R = {0, 30, 0};
  p.CG = {cgX, 0, cgZ};
  return p;
}

// A solid axle whose links meet at X 60, Z 12 on both sides; hub at Z 12 and contact
// points at Y +-29 (or both at `leftY` on the left).
TSuspensionGeometryRecord AxleCar(double leftY = -29.0) {
  TSuspensionGeometryRecord g = ModelRecord("Axle.gem");
  g.RearAxle_Type = true;
  for (bool right : {true, false}) {
    const double y = right ? 29.0 : leftY;
    auto& m = *g.Model;
    (right ? m.pChassisR : m.pChassisL) = Part("Chassis", 4, {{0, {30, y, 8}}, {4, {30, y, 16}}});
    (right ? m.pRearaxleR : m.pRearaxleL) =
        Part("Rearaxle", 3, {{0, {0, y, 6}}, {1, {0, y, 18}}, {2, {0, y, 0}}, {3, {0, y, 12}}});
    (right ? m.pSVSAright : m.pSVSAleft) = Part("SVSA", 4, {{4, {60, y, 14}}});
    // The solver keeps the centre it found as the side's special point too.
    (right ? g.SpecialPoints400[2] : g.SpecialPoints500[1]) = {60, 0, 14, 0};
  }
  SetPoint(g.RightContactPoint, 0, 29, 0);
  SetPoint(g.LeftContactPoint, 0, leftY, 0);
  SetPoint(g.CurrentPoints[199], -50, 0, 20);
  g.Wheelbase = 100;
  return g;
}

// The segments of the recorded calls drawn with this pen: (x1, y1, x2, y2) each.
std::vector<std::array<int, 4>> Segments(const platform::RecordingCanvas& canvas, const std::string& pen) {
  std::vector<std::array<int, 4>> segments;
  const std::regex line(R"(LineTo (-?\d+),(-?\d+)-(-?\d+),(-?\d+) pen=(.*))");
  for (const std::string& call : canvas.calls) {
    std::smatch m;
    if (std::regex_match(call, m, line) && m[5] == pen)
      segments.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])});
  }
  return segments;
}

// The distance of pixel (x, y) from the line through two pixels.
double DistanceFromLine(platform::CanvasPoint a, platform::CanvasPoint b, int x, int y) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::fabs(dy * (x - a.x) - dx * (y - a.y)) / std::hypot(dx, dy);
}

}  // namespace

TEST(SvsaResults, PercentAntiRoundsHalfToEvenAndTheCgSideDoesNotMatter) {
  // SVSA incline 125 % or 127 % against a CG incline of 200 %: 62.5 and 63.5 per cent.
  const struct {
    double centreZ;
    int anti;
  } cases[] = {{125, 62}, {127, 64}, {126, 63}};
  for (const auto& c : cases) {
    for (double cgX : {100.0, -100.0}) {
      const tSvsaResults r = SvsaResults(AntiPoints(c.centreZ, cgX, 200), 400, false);
      EXPECT_EQ(r.PercentAnti, c.anti) << c.centreZ << " " << cgX;
      EXPECT_DOUBLE_EQ(r.CgPercent, 200.0);
      EXPECT_DOUBLE_EQ(r.CgAngle, std::atan(2.0) * 180 / std::numbers::pi);
      EXPECT_TRUE(r.InclineValid);
    }
  }
  // Against the wheelbase: 200 high over 400 is 50 %.
  EXPECT_EQ(SvsaResults(AntiPoints(125, 100, 200), 400, true).PercentAnti, 250);
}

TEST(SvsaResults, WhatCannotBeToldIsTheMark) {
  // A centre on the axle line: no incline; a CG at ground level: no percent anti.
  tSvsaResults r = SvsaResults(AntiPoints(10, 100, 20), 400, false);
  EXPECT_EQ(r.PercentAnti, 50);
  tSvsaPoints onAxle = AntiPoints(10, 100, 20);
  onAxle.IC.X = 0.0005;
  r = SvsaResults(onAxle, 400, false);
  EXPECT_FALSE(r.InclineValid);
  EXPECT_EQ(r.SvsaPercent, -99.0);
  EXPECT_EQ(r.PercentAnti, -99);
  for (bool wheelbase : {false, true}) {
    r = SvsaResults(AntiPoints(10, 100, 0), 400, wheelbase);
    EXPECT_EQ(r.PercentAnti, -99) << wheelbase;
  }
  r = SvsaResults(AntiPoints(10, 0.0, 20), 0.0, false);
  EXPECT_EQ(r.CgPercent, -99.0);
  EXPECT_EQ(r.WbasePercent, -99.0);
  EXPECT_EQ(r.PercentAnti, -99);
}

TEST(SvsaAnalysis, ReadsTheSolvedCarsCornerAndMirrorsItsSides) {
  tSolvedTestCar car;
  car.TiltUpperArms(0.5);
  car.Compute(0.0, 0.0);
  tSvsaAnalysis a;
  a.Activate(car.g());
  ASSERT_TRUE(a.Valid());
  EXPECT_FALSE(a.SolidAxle());
  EXPECT_FALSE(a.Settings.InBoard);
  const tSvsaPoints right = a.Points;
  const tSvsaResults r = a.Results;
  ASSERT_TRUE(r.InclineValid);
  EXPECT_GT(right.IC.X, 50.0);  // behind the wheel
  // The instant centre lies on both arms' side-view traces.
  const auto onTrace = [](const t3Dpoint& p, const t3Dpoint& q, const t3Dpoint& c) {
    return (q.X - p.X) * (c.Z - p.Z) - (q.Z - p.Z) * (c.X - p.X);
  };
  EXPECT_NEAR(onTrace(right.Ap, right.Cp, right.IC), 0.0, 1e-6);
  EXPECT_NEAR(onTrace(right.Dp, right.Fp, right.IC), 0.0, 1e-6);
  EXPECT_DOUBLE_EQ(r.Length, right.IC.X - right.Nm.X);
  a.Settings.RightSide = false;
  a.Compute();
  EXPECT_NEAR(a.Points.IC.X, right.IC.X, 1e-9);
  EXPECT_NEAR(a.Points.IC.Y, -right.IC.Y, 1e-9);
  EXPECT_NEAR(a.Results.UpperIncline, r.UpperIncline, 1e-9);
  EXPECT_NEAR(a.Results.SvsaPercent, r.SvsaPercent, 1e-9);
  EXPECT_EQ(a.Results.PercentAnti, r.PercentAnti);
  // In-board the hub centre is the reference.
  a.Settings.InBoard = true;
  a.Compute();
  EXPECT_EQ(a.Points.R.Z, a.Points.H.Z);
  const auto details = a.Details();
  ASSERT_EQ(details.size(), 3u);
  EXPECT_THAT(details[0], testing::StartsWith("Details of SVSA calculations: Lower A-arm\nPoint A"));
  EXPECT_THAT(details[2], HasSubstr("\nSVSA   " + VectorToText10(a.Points.IC)));
}

TEST(SvsaViews, TheSwingArmLinePassesThroughTheContactPointAndTheSideViewCentre) {
  tSolvedTestCar car;
  car.TiltUpperArms(0.5);
  car.Compute(0.0, 0.0);
  tSvsaAnalysis a;
  a.Activate(car.g());
  constexpr int kWidth = 900, kHeight = 700;
  for (bool right : {true, false}) {
    a.Settings.RightSide = right;
    a.Compute();
    platform::RecordingCanvas canvas(kWidth, kHeight);
    DrawSVSAViews(a, canvas, kWidth, kHeight);
    const auto contact = SvsaSidePixel(a, kWidth, kHeight, a.Points.R);
    const auto centre = SvsaSidePixel(a, kWidth, kHeight, a.Points.IC);
    std::vector<std::array<int, 4>> arm;
    for (const char* style : {"Solid", "Dot"})
      for (const auto& s : Segments(canvas, "0,0,255/3/" + std::string(style)))
        if (s[1] > kHeight / 2) arm.push_back(s);  // the side view, not the legend above it
    ASSERT_FALSE(arm.empty()) << right;
    EXPECT_EQ(arm[0][0], contact.x) << right;
    EXPECT_EQ(arm[0][1], contact.y) << right;
    for (const auto& s : arm) {
      EXPECT_LE(DistanceFromLine(contact, centre, s[0], s[1]), 1.5) << right;
      EXPECT_LE(DistanceFromLine(contact, centre, s[2], s[3]), 1.5) << right;
    }
    const auto texts = canvas.Texts();
    EXPECT_THAT(texts, testing::Contains(right ? "Right side SVSA" : "Left side SVSA"));
    EXPECT_THAT(texts, testing::Contains("SVSA point    " + R10(a.Results.Length) + " fore(-) aft(+)"));
    EXPECT_THAT(texts, testing::Contains("SVSA " + std::to_string(a.Results.PercentAnti) + "% anti"));
  }
}

TEST(SvsaAnalysis, TheBirdcageIndexOfEachSideAndThenTheRollRate) {
  tSvsaAnalysis a;
  a.Activate(AxleCar());
  ASSERT_TRUE(a.SolidAxle());
  EXPECT_TRUE(a.Settings.InBoard);  // an axle opens with the hub as reference
  EXPECT_TRUE(a.Details() == std::vector<std::string>{"Details of SVSA calculations for a Solid Rear-axle NYI"});
  auto said = a.BirdcageIndex();
  ASSERT_EQ(said.size(), 2u);
  EXPECT_THAT(said[0], HasSubstr("\nSVSA-to-N" + R10(-60.0) + "\nIndex rate" + R10(180 / std::numbers::pi / -60)));
  EXPECT_THAT(said[1], testing::EndsWith("\nForeaft movement rate" + R10(2.0 / -60)));
  a.Settings.RightSide = false;
  a.Compute();
  said = a.BirdcageIndex();
  ASSERT_EQ(said.size(), 3u);
  // Mirror sides turn the axle alike: its roll angle per unit of ride is one side's rate.
  const double rate = 2.0 / -60, rollRate = 2 * rate * 29 * std::numbers::pi / 180;
  EXPECT_THAT(said[2], testing::EndsWith("\nRoll rate" + R10(rollRate) + "\nRoll angle" + R10(rate)));

  // Both contact points at one Y leave the roll angle undefined: the mark.
  tSvsaAnalysis level;
  level.Activate(AxleCar(29.0));
  level.BirdcageIndex();
  level.Settings.RightSide = false;
  level.Compute();
  said = level.BirdcageIndex();
  ASSERT_EQ(said.size(), 3u);
  EXPECT_THAT(said[2], testing::EndsWith("Roll angle       N/A"));
}

TEST(SvsaAnalysis, AFiveLinkIsRefusedOnceAndComputesNothing) {
  TSuspensionGeometryRecord g = ModelRecord();
  g.FiveLink_Type = true;
  platform::ScopedScriptedMessages messages;
  tSvsaAnalysis a;
  a.Activate(g);
  EXPECT_FALSE(a.Valid());
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{kSvsaRefusal});
  EXPECT_TRUE(a.Details().empty());
  EXPECT_TRUE(a.BirdcageIndex().empty());
  platform::RecordingCanvas canvas;
  DrawSVSAViews(a, canvas, 640, 480);
  EXPECT_TRUE(canvas.calls.empty());
}
