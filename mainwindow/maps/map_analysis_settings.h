#pragma once
// What a map replay turns each map point into: the settings the map-analysis dialog
// edits and the replay reads. A travel channel's value v is taken as
// (v - adjust) x multiple of its corner, the steering channel likewise with its own
// pair. The settings outlive the dialog (its edits write them at once) and return to
// their start values with the program's state.

#include <array>
#include <string>

// The four travel channels in the order the settings keep them.
enum tMapCorner { kMapLF = 0, kMapRF = 1, kMapLR = 2, kMapRR = 3 };
// The coefficients of one corner's linear theory, in this order.
enum tMapTheoryTerm { kTheoryConstant = 0, kTheoryLong = 1, kTheoryLateral = 2, kTheorySpeed = 3 };

struct tMapAnalysisSettings {
  // 0 ride and roll, 11 spring, 12 shock, 13 data pot, 14 clearance, 16 steering and
  // wheel travel, 17 steering and shock, 30 vehicle dynamics.
  int MapOption = 0;
  int MapSuspensionEnd = 0;  // 0 front, 1 rear, 2 front and rear
  std::array<double, 4> MapAdjust{0.0, 0.0, 0.0, 0.0};
  std::array<double, 4> MapMultiple{1.0, 1.0, 1.0, 1.0};
  double MapSteerAdjust = 0.0, MapSteerMultiple = 1.0;
  bool MapSteering = false;
  // Per corner: constant, longitudinal g, lateral g, speed. Shown and edited only.
  std::array<std::array<double, 4>, 4> MapTheory{{{0, 1, 1, 0}, {0, 1, -1, 0}, {0, -1, 1, 0}, {0, -1, -1, 0}}};
  bool MapJpegFiles = false;
  std::string MapJpegFileName;

  double AdjustedTravel(int corner, double value) const {
    return (value - MapAdjust[static_cast<std::size_t>(corner)]) * MapMultiple[static_cast<std::size_t>(corner)];
  }
  double AdjustedSteering(double value) const { return (value - MapSteerAdjust) * MapSteerMultiple; }

  void Reset() { *this = tMapAnalysisSettings{}; }
};

extern tMapAnalysisSettings MapAnalysisSettings;
