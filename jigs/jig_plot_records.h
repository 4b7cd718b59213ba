#pragma once
// The plot records of the A-arm and upright jigs: the points and flags the jig
// assembly and the fixture drawing read, copied out of the jig so that a drawing never
// holds the jig itself.

#include <array>
#include <string>

#include "geometry/jig_records.h"

struct tJigAarmPlotRecord {
  // A, B, C, B2, P, Q, MoveA, MoveB, MoveC, Aux1 to Aux6, on the jig.
  std::array<tGeoPoint, 15> Points{};
  std::array<bool, 6> AuxAttached{};
  bool AarmChanged = false;
  std::int32_t AarmMajor = -1, AarmMinor = -1;
  std::string PlotTitle;
};
tJigAarmPlotRecord GetJigPlotRecord(const tJigAarmData& jig);

struct tJigUprightPlotRecord {
  tGeoPoint E, B, S, E2, B2, G, J, P;
  std::array<tGeoPoint, 6> Aux{};
  double WheelOffset = 0.0, WheelSpacer = 0.0, TireDiameter = 0.0, RimWidth = 0.0;
  double Camber = 0.0, Toe = 0.0;  // zero in the jig record
  bool Option1 = false, Strut = false, Spare = false;
  std::array<bool, 6> AuxAttached{};
  bool FixChanged = false;
  std::string PlotTitle;
};
// The jig points, or the body points with the side's camber and toe.
tJigUprightPlotRecord GetJigPlotRecord(const tJigUprightData& jig);
tJigUprightPlotRecord GetBodyPlotRecord(const tJigUprightData& jig);
