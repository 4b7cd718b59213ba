#pragma once
// What the map-analysis dialog shows of a map's channels: the average, minimum and
// maximum of the four suspension travels and the steering over every map point, and a
// per-corner linear theory of the travel fitted (least squares) on longitudinal g,
// lateral g, speed and a constant. Channels are found by name in the map's data array;
// a channel the map lacks stays at 0.

#include <array>
#include <string>

struct tZepRealDataArray;

// The channels in the order of the statistics: LF, RF, LR, RR travel, steering.
inline constexpr std::array<const char*, 5> kMapStatisticChannels = {"LF_Trav", "RF_Trav", "LR_Trav", "RR_Trav",
                                                                     "Steering"};

struct tMapChannelStatistics {
  double Average = 0.0, Minimum = 0.0, Maximum = 0.0;
};

struct tMapStatistics {
  int Points = 0;
  std::array<tMapChannelStatistics, 5> Channels;
};

// The element of the channel named `name` (capitals and small letters alike); -1 when none.
int FindMapChannel(const tZepRealDataArray& data, const std::string& name);

tMapStatistics ComputeMapStatistics(tZepRealDataArray& data);

// Per corner (LF, RF, LR, RR) the coefficients of constant, longitudinal g, lateral g
// and speed, as MapAnalysisSettings.MapTheory keeps them.
using tMapTheory = std::array<std::array<double, 4>, 4>;
// Fits the theory on the raw channel values of every point; false (theory untouched),
// with the reason said once, when the map lacks a channel the fit needs or the fit has no
// answer (too few points, or channels that the others make).
bool FitMapTheory(tZepRealDataArray& data, tMapTheory& theory);
