/*
 * Reads the last two result vectors of a file, decides whether they are one pure ride step apart,
 * and tells which of them had an open corner. ReadTwoPositions runs first, and SideClosed works on
 * the struct it returns.
 */
#include "tables/reports/two_positions.h"

#include <cmath>

#include "core/formatting.h"
#include "tables/reports/report_reading.h"

namespace {

std::string PositionLine(const std::vector<double>& v) {
  return "Ride is " + ResultText10(v[kRide]) + "  Roll is " + ResultText10(v[kRoll]) + "  Steer is " + ResultText10(v[kSteer]);
}

}  // namespace

tTwoPositions ReadTwoPositions(const TSuspensionGeometryRecord& file, std::vector<std::string>& lines) {
  tTwoPositions two;
  two.Last = LastResultPoint(file);
  lines.push_back("tResults.GetLastPoint is " + std::to_string(two.Last));
  if (two.Last >= 0) {
    two.LatestVector = ResultVector(file, two.Last);
    lines.push_back(PositionLine(two.LatestVector));
  }
  // With a single stored vector Last is 0, so BeforeVector stays empty and Before would throw from
  // at().
  if (two.Last >= 1) {
    two.BeforeVector = ResultVector(file, two.Last - 1);
    lines.push_back(PositionLine(two.BeforeVector));
    // Ride 1.0 then 1.1 with equal roll and steer passes; a roll change of 0.002 fails.
    two.PureRideStep = std::fabs(two.Latest(kRide) - two.Before(kRide)) > 0.001 &&
                       std::fabs(two.Latest(kRoll) - two.Before(kRoll)) < 0.001 &&
                       std::fabs(two.Latest(kSteer) - two.Before(kSteer)) < 0.001;
  }
  // Without the two positions the report has nothing to say of the file: the user is told
  // what to compute.
  if (!two.PureRideStep) lines.push_back(kComputeTwoPositions);
  return two;
}

bool SideClosed(const tTwoPositions& two, bool right, std::vector<std::string>* lines) {
  bool closed = true;
  for (const std::vector<double>* vector : {&two.LatestVector, &two.BeforeVector}) {
    // The loop does not stop at the first open position, so both can be reported.
    if (CornerClosedIn(*vector, right)) continue;
    if (lines) lines->push_back(NotClosedLine(*vector, right));
    closed = false;
  }
  return closed;
}
