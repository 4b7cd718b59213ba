#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "suspension/computed_points_report.h"
#include "suspension/point_movement_report.h"
#include "suspension/reasonableness_report.h"

namespace {

using tLines = std::vector<std::string>;

// A corner of track 60 and tire diameter 24 whose points all lie inside the bounds.
TSuspensionGeometryRecord UsualCar() {
  TSuspensionGeometryRecord g;
  g.Suspension_File_Name = "car.gem";
  g.Description = "usual";
  g.Track_Loaded = g.Track_Unload = 60;
  g.Tire_Diameter_Loaded = g.Tire_Diameter_Unload = 24;
  g.Points[10] = {0, 30, 12};
  g.Points[2] = {0, 25, 6};
  g.Points[5] = {1, 23, 16};
  g.Points[13] = {0, 30, 0};
  for (int n : {2, 5, 10, 13}) g.Points[static_cast<std::size_t>(n + 100)] = g.Points[static_cast<std::size_t>(n)];
  return g;
}

tLines Check(const TSuspensionGeometryRecord& g) {
  tLines lines{"old"};
  ReasonablenessCheck(g, lines);
  return lines;
}

TEST(ReasonablenessCheck, UsualCarHasOnlyTheHeadings) {
  EXPECT_EQ(Check(UsualCar()), (tLines{"Reasonableness check for car.gem", "Original file name       ",
                                       "Description              usual", "", "", "Right side upright:", "",
                                       "Left side upright:"}));
}

TEST(ReasonablenessCheck, BoundsAreAcceptedAndJustBeyondThemReported) {
  struct tCase {
    int point;
    tGeoPoint value;
    std::string line;  // empty: passes
  };
  const tCase cases[] = {
      {10, {0, 27, 12}, ""},  // 0.45 of the track
      {10, {0, 26.94, 12}, "Hub center lateral is at " + RealToText10(26.94)},
      {10, {12.5, 30, 12}, "Hub center fore-aft is at " + RealToText10(12.5)},
      {5, {1, 23, 24}, ""},  // the tire diameter
      {5, {1, 23, 24.1}, "Upper Ball Joint vertical is at " + RealToText10(24.1)},
      {2, {0, 25, 12}, ""},
      {2, {0, 25, 12.1}, "Lower Ball Joint vertical is at " + RealToText10(12.1)},
      {2, {0, 36.5, 6}, "Lower Ball Joint lateral is at " + RealToText10(36.5)},
  };
  for (const tCase& c : cases) {
    TSuspensionGeometryRecord g = UsualCar();
    g.Points[static_cast<std::size_t>(c.point)] = c.value;
    const tLines lines = Check(g);
    const auto right = std::find(lines.begin(), lines.end(), "Right side upright:");
    const tLines written(right + 1, lines.end() - 2);
    EXPECT_EQ(written, c.line.empty() ? tLines{} : tLines{c.line}) << c.point << " " << c.line;
  }
}

TEST(ReasonablenessCheck, OriginBelowGroundLargeTrailAndMisalignedContacts) {
  TSuspensionGeometryRecord g = UsualCar();
  g.Points[0].Z = 0.5;
  g.tSuspenLeft.CasterTrail = 3;   // beyond 0.1 of the diameter
  g.tSuspenRight.CasterTrail = 2;  // within it
  g.Points[113].X = 24.5;
  const tLines lines = Check(g);
  EXPECT_EQ(lines[4], "Your vertical origin is at " + RealToText10(0.5));
  EXPECT_EQ(lines[5], "     This means your origin is BELOW ground.  This is very rare.");
  const auto left = std::find(lines.begin(), lines.end(), "Left side upright:");
  ASSERT_NE(left, lines.end());
  EXPECT_EQ(*(left - 2), "Right side upright:");  // nothing on the right side
  EXPECT_EQ(tLines(left + 1, lines.end()),
            (tLines{"Caster Trail (" + RealToText10(3) + " is large; check Fore-aft contact point",
                    "  Upper Ball joint  " + VectorToText10(g.Points[105]),
                    "  Lower Ball joint  " + VectorToText10(g.Points[102]),
                    "  Hub center        " + VectorToText10(g.Points[110]),
                    "  Tire Contact point" + VectorToText10(g.Points[113]),
                    "Tire Contact point misalignment: Left" + RealToText10(24.5) + "  Right" + RealToText10(0)}));
  g.Points[113].X = 24;  // one diameter apart passes
  EXPECT_EQ(Check(g).back(), "  Tire Contact point" + VectorToText10(g.Points[113]));
}

TEST(PointMovementReport, ExponentTextLinesUpSigns) {
  EXPECT_EQ(RealToExponentText(0), "0.000000000E+00");
  EXPECT_EQ(RealToExponentText(2.5), " 2.500000000E+00");
  EXPECT_EQ(RealToExponentText(-2.5), "-2.500000000E+00");
  EXPECT_EQ(RealToExponentText(1.25e-120), " 1.250000000E-120");
}

TEST(PointMovementReport, ListsMovedPointsAndTheLargestMove) {
  TSuspensionGeometryRecord g = UsualCar();
  g.CurrentPoints = g.Points;
  g.CurrentPoints[2].Z += 1.5;
  g.Points[150] = {1, 1, 1};  // never listed
  tLines lines;
  ShowPointMovement(g, {}, lines);
  ASSERT_EQ(lines.size(), 4u + 4 + 2);
  EXPECT_EQ(lines[0], "Show Point Movement for car.gem");
  EXPECT_EQ(lines[4], "   2" + VectorToText10(g.Points[2]) + "  1.50000E+00  " + GetPointDescription(2));
  EXPECT_EQ(lines[5].substr(0, 4), "   5");
  EXPECT_EQ(lines[8], "MaxDist is 1.5");
  EXPECT_EQ(lines[9], "");
}

TEST(PointMovementReport, SpringsBarAndMotionRatios) {
  TSuspensionGeometryRecord g = UsualCar();
  g.CurrentPoints = g.Points;
  g.Want_Spring = true;
  g.Want_Swaybar = true;
  g.Results_Vector[19] = 0.5;
  g.Results_Vector[20] = 0.25;
  g.Results_Vector[23] = 1.5;
  tSpringLoadValues springs;
  springs.RightSpringForce = 0.001;  // too small to divide by
  springs.LeftSpringForce = -400;
  springs.LeftTireLoad = 100;
  tLines lines;
  ShowPointMovement(g, springs, lines);
  const auto from = std::find(lines.begin(), lines.end(), "MaxDist is 0") + 2;
  EXPECT_EQ(tLines(from, lines.end()),
            (tLines{"Right Spring displacement  0.000000000E+00", "Left Spring displacement   0.000000000E+00",
                    "Right Spring force          1.000000000E-03", "Left Spring force          -4.000000000E+02",
                    "Right Tire load            0.000000000E+00", "Left Tire load              1.000000000E+02", "",
                    "Swaybar analysis:", "Right Swaybar Arm ARBdis   -9.900000000E+01",
                    "Right Swaybar Mot ARBmot   -9.900000000E+01", "Swaybar Twist in degrees    1.500000000E+00",
                    "Left Swaybar Arm ARBdis    -9.900000000E+01", "Left Swaybar Mot ARBmot    -9.900000000E+01",
                    "Swaybar Twist in degrees    1.500000000E+00", "", "Motion Ratio analysis:",
                    "Right Motion Ratio          5.000000000E-01", "", "Left Motion Ratio           2.500000000E-01",
                    "Left MoRatio  Load/Force   -2.500000000E-01"}));
}

TEST(ComputedPointsReport, PositionText) {
  EXPECT_EQ(DynamicPositionText(0.0009, -0.0009, 0, 0.0005), "Dynamic: Zero");
  EXPECT_EQ(DynamicPositionText(0.0005, 1.5, 0, 0), "Dynamic: Roll=1.500");
  EXPECT_EQ(DynamicPositionText(-1, 0, 2, -0.25), "Dynamic: Ride=-1.000 Pitch=2.000 Steer=-0.250");
}

TEST(ComputedPointsReport, FirstStoreSetsLaterOnesMeasureForcedOnesOverrule) {
  TSuspensionGeometryRecord g;
  tComputedPointsReport report(g);
  report.StoreCurrentPoint(9, false, "ChassisRight", 1, 2, 3);
  report.StoreCurrentPoint(9, false, "Other", 1, 2, 5);
  EXPECT_EQ(g.CurrentPoints[9], (tGeoPoint{1, 2, 3}));
  EXPECT_EQ(g.CurrentPointError[9], 2);
  EXPECT_EQ(g.CurrentPointLabel[9], "ChassisR");
  report.StoreCurrentPoint(9, true, "SteRackR", 4, 2, 3);
  EXPECT_EQ(g.CurrentPoints[9], (tGeoPoint{4, 2, 3}));
  EXPECT_TRUE(g.CurrentPointOverrule[9]);
  EXPECT_EQ(g.CurrentPointCount[9], 3);
  report.StoreCurrentPoint(201, true, "out", 0, 0, 0);
  report.StoreCurrentPoint(-1, true, "out", 0, 0, 0);
  ASSERT_EQ(g.tListSolved.size(), 3u);
  // The line shows the values passed: number in 3, each coordinate in 10 with 5 decimals.
  EXPECT_EQ(g.tListSolved[1], "  9    1.00000    2.00000    5.00000  " + GetPointDescription(9));
}

TEST(ComputedPointsReport, BarFilterSplitsTheBladePointsFromTheRest) {
  TSuspensionGeometryRecord g;
  t3Dpart bar;
  bar.Init("AntiRolR", 4, 4);
  bar.DefineLocalPointID(0, 34, 1, 1, 1);
  bar.DefineLocalPointID(1, 35, 2, 2, 2);
  bar.DefineLocalPointID(2, -1, 3, 3, 3);
  bar.DefineLocalPointID(3, 36, 4, 4, 4);
  tComputedPointsReport report(g);
  report.SetBarFilter(true);
  report.StorePartPoints(bar, false, "AntiRolR");
  EXPECT_EQ(g.CurrentPointCount[35], 1);
  EXPECT_EQ(g.CurrentPointCount[34], 0);
  report.SetBarFilter(false);
  report.StorePartPointsExcept(bar, 36, false, "AntiRolR");
  EXPECT_EQ(g.CurrentPointCount[34], 1);
  EXPECT_EQ(g.CurrentPointCount[35], 1);
  EXPECT_EQ(g.CurrentPointCount[36], 0);
  EXPECT_EQ(g.tListSolved.front(), "AntiRolR");
}

TEST(ComputedPointsReport, HeaderAndCheckLines) {
  TSuspensionGeometryRecord g;
  g.Suspension_File_Name = "car.gem";
  g.Current_Roll = 1.5;
  g.Steering_BoxRatio = 16;
  g.tListSolved = {"previous report"};
  tComputedPointsReport report(g);
  report.WriteHeader();
  ASSERT_GE(g.tListSolved.size(), 8u);
  EXPECT_EQ(g.tListSolved[0], "Computed Points: car.gem");
  EXPECT_EQ(g.tListSolved[2], "Ride height is      0.000  Roll angle is      1.500");
  EXPECT_EQ(g.tListSolved[5], "   SystemSteeringBox is false: Steering_BoxRatio" + RealToText10(16));
  EXPECT_EQ(g.Dynamic_Text, "Dynamic: Roll=1.500");
  EXPECT_EQ(CheckPointLine("Point A ", 1, -2, 3), "Point A      1.00000    -2.00000     3.00000");
  EXPECT_EQ(CheckPointLine("X right ", 1, 2, -20000, true), "X right      1.00000     2.00000    Very Big");
  EXPECT_EQ(CheckPointLine("X right ", 1, 2, 3).size(), 44u);
}

}  // namespace
