#pragma once
// The point-movement report: how far every design point moved in the last solved
// position, then the springs, tire loads, anti-roll bar and motion ratios of that
// position. Reads the record; writes only the list it is given.

#include <string>
#include <vector>

struct TSuspensionGeometryRecord;

// The spring and tire values that the solution keeps for its last position.
struct tSpringLoadValues {
  double RightSpringDisplacement = 0.0, LeftSpringDisplacement = 0.0;
  double RightSpringForce = 0.0, LeftSpringForce = 0.0;
  double RightTireLoad = 0.0, LeftTireLoad = 0.0;
};

// Ten significant digits in scientific notation ("-2.500000000E+00"); a positive value
// gets one blank in front so that signs line up.
std::string RealToExponentText(double value);

// Clears the lines and writes the report.
void ShowPointMovement(const TSuspensionGeometryRecord& record, const tSpringLoadValues& springs,
                       std::vector<std::string>& lines);
