#pragma once
// Bump-rubber data from a test rig: the displacement and force pairs of a CSV file (each
// value followed by a comma), their slopes, ranges and load markers, the range of points
// chosen, and the processing of that range into a spring's bump-rubber segments. The
// data belong to one opening of the editor: processing uses only points of the file
// loaded in it, and changes only the spring it is handed.

#include <string>
#include <vector>

#include "geometry/spring_forces.h"

inline constexpr int kBumpPointCount = 10001;
// Forces above this count as load for the markers.
inline constexpr double kBumpLoadedForce = 15.0;

enum class tBumpProcess { NotLoaded, TooFewPoints, Processed };

struct tBumpRubberData {
  std::vector<double> Disp, Force, Slope;  // point 0 to BumpCount
  int BumpCount = -1;                      // the last point read, -1 for none
  double DispLow = 0.0, DispHigh = 0.0, ForceLow = 0.0, ForceHigh = 0.0, SlopeLow = 0.0, SlopeHigh = 0.0;
  int FirstLoadedPoint = -1, LastLoadedPoint = -1, MaxForcePoint = -1;
  int IgnoredLines = 0;  // data lines beyond the table
  bool Loaded = false;   // a file has been read in this opening
  // The chosen range and the shown point, as typed or picked.
  int RangeStart = 0, RangeEnd = -1, ShownPoint = 0;
  double Adjust = 0.0;
  bool ReverseDisplacement = false, ReverseForce = false;

  // Reads the file; the memo receives the file name, every line that is not data and,
  // when the table was full, how many data lines were left out. A file that cannot be
  // read is reported once and leaves no points.
  void Load(const std::string& fileName, std::vector<std::string>& memo);
  // Stores the chosen range, held within the loaded points, as the spring's bump-rubber
  // segments, replacing those it had; the walk runs backwards with reverseProcess.
  // extendedSet tells that the spring's extended flag had to be set.
  tBumpProcess Process(tSpringForces& spring, bool reverseProcess, bool& extendedSet) const;
  // "Not available", or the shown point's displacement and force.
  std::string PointText() const;
};
