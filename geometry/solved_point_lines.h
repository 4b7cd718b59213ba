#pragma once
// Rewriting the lines of the solved-points listing. A solved-point line holds the point
// number in columns 1 to 3, X in 5 to 14, Y in 16 to 25, Z in 27 to 36 and free text
// from column 37; a line whose four fields are not all numbers is kept as it is.

#include <optional>
#include <string>

#include "geometry/geo_point.h"

struct tSolvedPointLine {
  std::string Number;  // the three characters of the number field
  tGeoPoint Point;
  std::string Text;    // from column 37 on
};

std::optional<tSolvedPointLine> ParseSolvedPointLine(const std::string& line);
// number + " " + X + " " + Y + " " + Z + " " + text, each coordinate 10 wide with 5 decimals.
std::string SolvedPointLineText(const tSolvedPointLine& line);

// The position of the chassis taken out of a solved point: the ride is subtracted from
// Z, then the roll (about centre's X axis) and the pitch (about its Y axis) are applied
// as turns of the offset from the centre; angles in degrees.
struct tChassisMotion {
  tGeoPoint Centre;
  double Ride = 0.0, Roll = 0.0, Pitch = 0.0;
};
tGeoPoint ChassisPoint(const tGeoPoint& point, const tChassisMotion& motion);
