#pragma once
// The datum roll centre: in the rear view, the point about which the chassis turns to
// carry two chosen chassis points from their design positions to their solved ones, the
// crossing of the perpendicular bisectors of the two movements. An adjust value shifts
// both solved points sideways, which moves the centre up or down.

#include <array>
#include <string>

#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// The points the selectors offer, in their order (left points from 101).
inline constexpr int kDatumPoints[] = {101, 103, 104, 106, 127, 161, 163, 1, 3, 4, 6, 27, 61, 63};

struct tDatumPoint {
  int Number = -1;
  double StaticX = 0.0, StaticY = 0.0, StaticZ = 0.0;
  double DynamicX = 0.0, DynamicY = 0.0, DynamicZ = 0.0;
  double MidY = 0.0, MidZ = 0.0, PerpY = 0.0, PerpZ = 0.0;
  bool Valid = false;  // its bisector could be built
  std::string StaticText, DynamicText, MidText, PerpText;
};

struct tDatumRC {
  std::array<tDatumPoint, 2> Points;
  double Adjust = 0.0;
  bool CentreFound = false;
  double Y = 0.0, Z = 0.0;

  // Both points from the record and their bisectors' crossing. A choice that gives no
  // centre leaves none: a centre of an earlier choice is never shown as this one's.
  void ComputeDatum(const TSuspensionGeometryRecord& g);
  // A point 10 units from the mid-point along the movement's perpendicular bisector, on
  // the outer side; false for a movement within 0.001 of level or of upright.
  static bool PerpendicularPoint(double staticY, double staticZ, double midY, double midZ, double& perpY,
                                 double& perpZ);
  void DrawDatum(const TSuspensionGeometryRecord& g, platform::Canvas& canvas, int width, int height) const;
};
