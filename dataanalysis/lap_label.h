#pragma once
// The short label of a logged data file that heads the local-extremes panel: two lines
// of its (shortened) file name and a label from its description, or from its duration
// when the description is short. Stored names may separate folders with '\' or '/'.

#include <cstdint>
#include <string>

inline constexpr std::size_t LapLabelLength = 15;

struct tLapLabel {
  std::string FirstLine, SecondLine;  // the file name, 15 characters each
  std::string Label;                  // at most 15 characters
};

// lastPoint is the file's last point index and timeInterval its seconds per point.
tLapLabel MakeLapLabel(const std::string& fileName, const std::string& description, std::int32_t lastPoint,
                       double timeInterval);
