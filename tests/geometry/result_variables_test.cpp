/*
 * Checks the lookup of names and unit codes by result index, including indexes outside the tables,
 * which give an empty name.
 */
#include "geometry/result_variables.h"

#include <gtest/gtest.h>

TEST(ResultVariables, NamesAndUnits) {
  EXPECT_EQ(GetResultVariableName(0), "Ride");
  EXPECT_EQ(GetResultVariableName(19), "Spring Motion Ratio R");
  EXPECT_EQ(GetResultVariableName(50), "ARB motion ratio Ratio");
  EXPECT_EQ(GetResultVariableName(75), "Display Viewing Angle");
  EXPECT_EQ(GetResultVariableName(76), "");
  EXPECT_EQ(GetResultVariableName(-1), "");

  EXPECT_EQ(GetResultDataName(3), "Camber_R");
  EXPECT_EQ(GetResultDataName(79), "Viewing");
  EXPECT_EQ(GetResultDataName(80), "");
  // Data names must fit in eight characters.
  for (int k = 0; k < kResultVariableCount; ++k) EXPECT_LE(GetResultDataName(k).size(), 8u) << k;

  EXPECT_EQ(GetResultUnitCode(0, false, false), kUnitLengthInch);
  EXPECT_EQ(GetResultUnitCode(0, true, false), kUnitLengthMetric);
  EXPECT_EQ(GetResultUnitCode(3, true, false), kUnitAngle);
  EXPECT_EQ(GetResultUnitCode(19, false, false), kUnitRatio);
  EXPECT_EQ(GetResultUnitCode(5, false, false), kUnitAngle);
  // The third argument turns result 5 from an angle into a length, and the metric flag then picks
  // the unit.
  EXPECT_EQ(GetResultUnitCode(5, true, true), kUnitLengthMetric);
  EXPECT_EQ(GetResultUnitCode(8, false, false), kNoUnit);
}
