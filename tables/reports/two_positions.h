#pragma once
// The two positions the derivative, rising-rate and roll-centre reports compare: the last
// two result vectors of a file, which the user computes one small ride step apart. The
// preamble that every one of those reports writes for a file comes from here too.

#include <string>
#include <vector>

#include "geometry/geometry_record.h"

// Result variables the reports read by number (the element of the results store).
enum tReportVariable : int {
  kRide = 0,
  kRoll = 1,
  kSteer = 2,
  kCamberRight = 3,
  kCamberLeft = 4,
  kScrubRight = 9,
  kScrubLeft = 10,
  kIcLengthRight = 12,
  kIcLengthLeft = 13,
  kRollCentreHeight = 14,
  kMomentArm = 16,
  kSpringRatioRight = 19,
  kSpringRatioLeft = 20,
  kShockRatioRight = 36,
  kShockRatioLeft = 37,
  kPotenRatioRight = 40,
  kPotenRatioLeft = 41,
  kCasterRight = 52,
  kCasterLeft = 53,
  kHubForeAftRight = 60,
  kHubForeAftLeft = 61,
  kIcHeightRight = 68,
  kForceBasedHeightRight = 73,
};

struct tTwoPositions {
  int Last = -1;                                   // the last stored vector, -1 for none
  std::vector<double> LatestVector, BeforeVector;  // vectors Last and Last - 1
  bool PureRideStep = false;                       // ride differs, roll and steer do not

  double Latest(int k) const { return LatestVector.at(static_cast<std::size_t>(k)); }
  double Before(int k) const { return BeforeVector.at(static_cast<std::size_t>(k)); }
  // The ride step from the position before to the last one.
  double RideStep() const { return Latest(kRide) - Before(kRide); }
};

// What a file without two such positions is told.
inline constexpr const char* kComputeTwoPositions =
    "Compute two positions a small ride step apart first: Compute, change Ride by 0.1, Compute again.";

// Reads the last two vectors of the file and writes the preamble: the last vector's
// index, then the ride, roll and steer of each vector that exists, and without two
// positions one pure ride step apart, what to compute.
tTwoPositions ReadTwoPositions(const TSuspensionGeometryRecord& file, std::vector<std::string>& lines);

// Whether the side's corner closed at both positions; each position at which it did not
// is said in the lines (when given).
bool SideClosed(const tTwoPositions& two, bool right, std::vector<std::string>* lines);
