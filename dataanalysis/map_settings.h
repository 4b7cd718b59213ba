#pragma once
// The settings of the data analysis that the track map reads: its colour numbers and
// the lap length that reading a map leaves. The analysis window and its names dialog
// change them; a new run starts from the values of Reset.

#include <cstdint>

struct tAnalysisMapSettings {
  std::int32_t BackgroundColor = 0;  // of the sub-map
  std::int32_t MapColorAccelerate = 10;
  std::int32_t MapColorBraking = 4;
  std::int32_t MapColorCursor = 5;
  std::int32_t MapColorBorders = 1;
  double LapLength = 0.0;  // Distance of the last map point with a distance

  void Reset() { *this = tAnalysisMapSettings(); }
};

extern tAnalysisMapSettings AnalysisMapSettings;
