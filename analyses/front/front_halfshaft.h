#pragma once
// A driven front wheel's half shaft in the last solved position: its joints, length and
// plunge against the design, where the wheel axis passes the kingpin axis, and how far
// the outer joint lies off the wheel axis with the angle between shaft and wheel axis.

#include <string>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;
namespace platform {
class Canvas;
}

struct tFrontHalfshaft {
  bool BallJoints = true;  // not a solid axle: the kingpin rows and lines exist
  bool Closed = true;      // the side's corner closed at the last solve
  t3Dpoint E, B, H, K, I, J, N;
  double Camber = 0.0, Toe = 0.0, TireDiameter = 0.0, TireWidth = 0.0;
  t3Dpoint KingpinGround;   // the kingpin axis at the contact's height
  t3Dpoint W1, W2;          // the wheel axis's ends drawn (W1 the kingpin crossing with ball joints)
  t3Dpoint CentrePlane;     // the wheel axis at the car's centre plane
  double Length = 0.0, Plunge = 0.0;
  t3Dpoint SteerAxisPoint, WheelAxisPoint;  // closest points of the kingpin and wheel axes
  t3Dpoint F, ShiftedI;     // J's foot on the wheel axis; I moved by the same offset
  double Offset = 0.0, OffsetAngle = 0.0;  // degrees at F between H and the shifted I
};
// Whether the file has half shafts on an independent corner.
bool HalfshaftAnalysisApplies(const TSuspensionGeometryRecord& g);
tFrontHalfshaft AnalyseHalfshaft(const TSuspensionGeometryRecord& g, bool left);

// Four views with the magnified one, centred on the steer-axis point: the tyre, the kingpin,
// the wheel axis, the shaft and the shaft moved onto the wheel axis.
void DrawHalfshaft(const tFrontHalfshaft& s, double multiple, bool metric, const std::string& title,
                   platform::Canvas& canvas);
