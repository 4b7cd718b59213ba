/*
 * Compares the lines written by the reasonableness check, the point-movement report and the
 * computed-points report with expected text built from small hand-made records. The record carries
 * the state: design points, current points with their store count, error, label and overrule flag,
 * and the list that collects the computed-points lines. The first tests call one function at a
 * time on a plain record. The fixture at the end builds the parts of a car with points placed by
 * simple formulas, so an expected coordinate can be worked out from its local index, and runs the
 * whole store over them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "body/rigid_part.h"
#include "body/vehicle_assembly.h"
#include "core/formatting.h"
#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "suspension/computed_points_report.h"
#include "suspension/current_points.h"
#include "suspension/point_movement_report.h"
#include "suspension/reasonableness_report.h"

namespace {

using tLines = std::vector<std::string>;

// A corner of track 60 and tire diameter 24 whose points all lie inside the bounds.
TSuspensionGeometryRecord UsualCar() {
  TSuspensionGeometryRecord g;
  // Tests change one value of this record and rely on the rest staying silent, so a new default
  // must lie inside the bounds. The hub's lateral 30 is half the track, and its height 12 is half
  // the tire diameter.
  g.Suspension_File_Name = "car.gem";
  g.Description = "usual";
  g.Track_Loaded = g.Track_Unload = 60;
  g.Tire_Diameter_Loaded = g.Tire_Diameter_Unload = 24;
  g.Points[10] = {0, 30, 12};
  g.Points[2] = {0, 25, 6};
  g.Points[5] = {1, 23, 16};
  g.Points[13] = {0, 30, 0};
  // The left side gets plain copies at numbers 102 to 113, with the same positive lateral values,
  // not mirrored ones.
  for (int n : {2, 5, 10, 13}) g.Points[static_cast<std::size_t>(n + 100)] = g.Points[static_cast<std::size_t>(n)];
  return g;
}

tLines Check(const TSuspensionGeometryRecord& g) {
  // The list starts with a stale line. The exact comparison in the first test fails if the check
  // appends to the list instead of starting it afresh.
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
  // The limits scale with the car: 0.45 x 60 = 27 is the lowest hub lateral that passes, point 5
  // may be as high as the diameter of 24, and point 2 as high as half of it, 12.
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
    // Only right-side points change, so the left section stays empty and the list ends with a
    // blank and the left heading. Dropping those two leaves exactly what was written under the
    // right heading.
    const tLines written(right + 1, lines.end() - 2);
    EXPECT_EQ(written, c.line.empty() ? tLines{} : tLines{c.line}) << c.point << " " << c.line;
  }
}

TEST(ReasonablenessCheck, OriginBelowGroundLargeTrailAndMisalignedContacts) {
  TSuspensionGeometryRecord g = UsualCar();
  g.Points[0].Z = 0.5;
  // With a diameter of 24 the limit is 2.4, so 3 on the left is reported and 2 on the right is
  // not.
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
  // The trail of 3 still brings up the caster block, whose last line is the contact point. That
  // line now ends the list because the misalignment line is gone.
  g.Points[113].X = 24;  // one diameter apart passes
  EXPECT_EQ(Check(g).back(), "  Tire Contact point" + VectorToText10(g.Points[113]));
}

// A positive number gets a blank where a negative one has its minus, but zero gets neither and is
// one character shorter. A three-digit exponent lengthens the text.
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
  // Set after the copy, so its current point is still the old value and the two lie about 1.73
  // apart. A largest move of 1.5 below shows that the point is left out of the maximum as well as
  // the list.
  g.Points[150] = {1, 1, 1};  // never listed
  tLines lines;
  ShowPointMovement(g, {}, lines);
  // Four heading lines, one line each for points 2, 5, 10 and 13, then the largest move and a
  // blank. Unmoved points are listed too, while the copies numbered from 102 add no lines.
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
  // The right side therefore has no Load/Force line at all, while the left one shows 100 / -400 =
  // -0.25.
  springs.RightSpringForce = 0.001;  // too small to divide by
  springs.LeftSpringForce = -400;
  springs.LeftTireLoad = 100;
  tLines lines;
  ShowPointMovement(g, springs, lines);
  // Current and design points are equal, so the largest move is 0. The step of 2 passes that line
  // and the blank after it. In the expected text zeros start one column further left, as they have
  // no sign place, and the bar arm values, not set here, print as -99.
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

// Arguments come as ride, roll, pitch, steer. Values as small as 0.0009 of either sign count as
// zero and are left out, and the text reads Zero when none remains.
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
  // The second store leaves the point at Z 3 and records its distance from it, 5 - 3 = 2. The
  // label stays the first one, cut to eight characters.
  EXPECT_EQ(g.CurrentPointError[9], 2);
  EXPECT_EQ(g.CurrentPointLabel[9], "ChassisR");
  report.StoreCurrentPoint(9, true, "SteRackR", 4, 2, 3);
  EXPECT_EQ(g.CurrentPoints[9], (tGeoPoint{4, 2, 3}));
  EXPECT_TRUE(g.CurrentPointOverrule[9]);
  EXPECT_EQ(g.CurrentPointCount[9], 3);
  report.StoreCurrentPoint(201, true, "out", 0, 0, 0);
  report.StoreCurrentPoint(-1, true, "out", 0, 0, 0);
  // Three stores of point 9 make three lines. The numbers 201 and -1 are outside the point range
  // and add none, even when forced.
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
  // With the filter on, point 35 is stored and 34 is not; with it off, 34 is stored and 35 is
  // passed over, so its count stays 1 after both runs. Point 36 is kept out of the second run by
  // its number, and local point 2 has no number to store under.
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
  // Eight characters of label and three columns of twelve make 44. A coordinate replaced by words
  // keeps the same width.
  EXPECT_EQ(CheckPointLine("X right ", 1, 2, 3).size(), 44u);
}

// A solved double A-arm car with rack steering: each side's chassis half, upright and
// rack, the left side mirrored. The chassis carries the tie rod's inner point half an
// inch away from the rack's.
class ComputedPointsModel : public ::testing::Test {
protected:
  void SetUp() override {
    for (int side : {0, 1}) {
      const double y = side == 0 ? 1.0 : -1.0;
      const int t = side * 100;
      t3Dpart& chassis = parts[side][0];
      chassis.Init(side == 0 ? "ChassisR" : "ChassisL", 4, 8);
      const int chassisIds[] = {1, 3, 4, 6, 9, -1, 27, -1};
      for (int i = 0; i < 8; ++i) {
        // An id of -1 marks a point without a number and must not take the side's offset: -1 + 100
        // would turn it into point 99.
        const int id = chassisIds[i] < 0 ? -1 : chassisIds[i] + t;
        chassis.DefineLocalPointID(i, id, i, y * (10 + i), 5 + i);
      }
      chassis.ChangeLocalPoint(4, 0, y * 8.5, 9);  // 0.5 above the rack's tie-rod point
      t3Dpart& upright = parts[side][1];
      upright.Init(side == 0 ? "UprightR" : "UprightL", 4, 11);
      const int uprightIds[] = {2, -1, 5, -1, 8, 12, 10, 11, -1, -1, 7};
      for (int i = 0; i < 11; ++i) {
        const int id = uprightIds[i] < 0 ? -1 : uprightIds[i] + t;
        upright.DefineLocalPointID(i, id, 20 + i, y * (25 + i), i);
      }
      t3Dpart& rack = parts[side][2];
      rack.Init(side == 0 ? "SteRackR" : "SteRackL", 1, 1);
      rack.DefineLocalPointID(0, 9 + t, 0, y * 8.5, 8.5);
    }
    vehicle.Init("Vehicle", 8, 12);
    // The model holds plain pointers into the fixture, so the parts and the vehicle must live as
    // long as it is used.
    model.ChassisR = &parts[0][0];
    model.UprightR = &parts[0][1];
    model.SteeringRackR = &parts[0][2];
    model.ChassisL = &parts[1][0];
    model.UprightL = &parts[1][1];
    model.SteeringRackL = &parts[1][2];
    model.Vehicle = &vehicle;
    model.RightContact = {30, 30, 0, 0};
    model.LeftContact = {30, -30, 0, 0};
    g.Suspension_File_Name = "car.gem";
  }
  const std::vector<std::string>& Listing() const { return g.tListSolved; }

  TSuspensionGeometryRecord g;
  // Indexed by side (0 right, 1 left), then chassis, upright, rack.
  std::array<std::array<t3Dpart, 3>, 2> parts;
  t3Dbody vehicle;
  tComputedPointsModel model;
};

TEST_F(ComputedPointsModel, RackOverrulesTheChassisTieRodPoint) {
  StoreComputedPoints(g, model);
  EXPECT_EQ(g.CurrentPoints[9], (tGeoPoint{0, 8.5, 8.5}));
  EXPECT_TRUE(g.CurrentPointOverrule[9]);
  EXPECT_EQ(g.CurrentPointCount[9], 3);  // the single store, the chassis part and the rack part
  // The chassis has the point at Z 9 and the rack at 8.5. The overrule moves the point to the
  // rack's place, yet the difference stays on record.
  EXPECT_DOUBLE_EQ(g.CurrentPointError[9], 0.5);
  EXPECT_EQ(g.CurrentPointLabel[9], "SteRackR");
  EXPECT_EQ(g.CurrentPoints[109], (tGeoPoint{0, -8.5, 8.5}));  // true coordinates on the left
  EXPECT_EQ(g.CurrentPointCount[5], 2);
  EXPECT_EQ(g.CurrentPointError[5], 0);
  EXPECT_EQ(g.CurrentPoints[13], (tGeoPoint{30, 30, 0}));
  EXPECT_EQ(g.CurrentPointLabel[113], "Contact");
}

// Point 40 is written directly and has a count of 0, so a reset that cleared just the counted
// points would leave it behind. Point 0 is the exception: it returns to the design origin.
TEST_F(ComputedPointsModel, ResetForgetsEveryStoreAndEveryPointAgainAndAgain) {
  g.Points[0] = {1, 2, 3};
  StoreComputedPoints(g, model);
  ResetCurrentPoints(g);
  g.CurrentPoints[40] = {4, 5, 6};  // set without a store
  ResetCurrentPoints(g);
  for (int n = 0; n <= MaxPointNumber; ++n) {
    const auto i = static_cast<std::size_t>(n);
    EXPECT_EQ(g.CurrentPoints[i], n == 0 ? g.Points[0] : tGeoPoint{}) << n;
    EXPECT_EQ(g.CurrentPointCount[i], 0) << n;
    EXPECT_EQ(g.CurrentPointError[i], 0.0) << n;
    EXPECT_FALSE(g.CurrentPointOverrule[i]) << n;
    EXPECT_EQ(g.CurrentPointLabel[i], "") << n;
  }
  // The next store starts afresh, as the first did.
  StoreComputedPoints(g, model);
  // Counts left from the first run would make this 6.
  EXPECT_EQ(g.CurrentPointCount[9], 3);
  EXPECT_DOUBLE_EQ(g.CurrentPointError[9], 0.5);
}

TEST_F(ComputedPointsModel, MacPhersonStrutTakesItsTopFromTheChassis) {
  g.MacPherson_Type = true;
  StoreComputedPoints(g, model);
  // One store instead of the usual two: the upright's local point 2, at (22, 27, 2), no longer
  // contributes to point 5.
  EXPECT_EQ(g.CurrentPointCount[5], 1);
  EXPECT_EQ(g.CurrentPoints[5], (tGeoPoint{2, 12, 7}));  // chassis point 2, stored as 4 as well
  EXPECT_EQ(g.CurrentPointCount[105], 1);
  EXPECT_EQ(g.CurrentPoints[7], (tGeoPoint{30, 35, 10}));
}

TEST_F(ComputedPointsModel, ListingSectionsAndTheLeftSideCheckLines) {
  g.Current_Ride = 0.5;
  StoreComputedPoints(g, model);
  const auto at = [this](const std::string& line) {
    return std::find(Listing().begin(), Listing().end(), line);
  };
  for (const char* heading : {"Misc. right side points:", "Misc. left side points:", "Right side points:",
                              "Left side points:", "Draglink steering points:"}) {
    EXPECT_NE(at(heading), Listing().end()) << heading;
  }
  const auto checks = at("Show Transformed Points:  Left Side");
  ASSERT_NE(checks, Listing().end());
  // Expected values follow from the fixture's formulas with Y negated: A is chassis local 0, B is
  // upright local 0, and T is the rack's point at Z 8.5, not the chassis one at 9. U, after the
  // blank, is chassis local 6: (6, -16, 11).
  EXPECT_EQ(*(checks + 1), CheckPointLine("Point A ", 0, -10, 5));
  EXPECT_EQ(*(checks + 2), CheckPointLine("Point B ", 20, -25, 0));
  EXPECT_EQ(*(checks + 8), CheckPointLine("Point T ", 0, -8.5, 8.5));
  EXPECT_EQ(*(checks + 13), "");
  EXPECT_EQ(*(checks + 14), CheckPointLine("Point U ", 6, -16, 11));
  EXPECT_EQ(Listing().back(), "");
  EXPECT_EQ(*(Listing().end() - 2), CheckPointLine("T left  ", 0, -8.5, 8.5));
  // The part stores name their part before its points.
  const auto rack = at("SteRackL");
  ASSERT_NE(rack, Listing().end());
  EXPECT_EQ((rack + 1)->substr(0, 4), "109 ");
  EXPECT_EQ(g.Dynamic_Text, "Dynamic: Ride=0.500");
  // The assembly keeps the left side's points.
  EXPECT_EQ(vehicle.GlobalNames[7], "Point E");
  // The left upright's local point 2, numbered 105, has Y = -(25 + 2).
  EXPECT_EQ(vehicle.GlobalPoints[7].Y, -27);
}

}  // namespace
