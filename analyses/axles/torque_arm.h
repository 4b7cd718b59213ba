#pragma once
// A torque-arm solid rear axle in the computed position: the upper links' chassis ends
// T slide along X as the axle turns. Listed: the axle's steer and rotation changes, the
// slide, the sideways movement of the torque arm's foot on the lower links' axle line,
// and for each side what the slide does to the upper link S-T (the check sum) and to
// the diagonal T-E. Drawn in plan and side views. Computed from a copy of the record;
// nothing is written back. No Qt.

#include <string>

#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

namespace axles {

// One side's points: contact C, hub centre H, lower link A (chassis) - E (axle), upper
// link T (chassis, sliding) - S (axle).
struct tTorqueArmSide {
  t3Dpoint C, H, A, E, S, T;
};

struct tTorqueArm {
  tTorqueArmSide RightStatic, LeftStatic, RightDynamic, LeftDynamic;  // true places
  t3Dpoint StaticN, DynamicN, StaticI, DynamicI, StaticJ, DynamicJ;
  t3Dpoint RightSlid, LeftSlid;  // T' of each side: the dynamic T moved by the slide
  t3Dpoint StaticFoot, DynamicFoot;
  double Slide = 0.0;
  double Ride = 0.0, Roll = 0.0;
  double SteerChange = 0.0, RotationChange = 0.0;  // degrees
  double Movement = 0.0, MovementAngle = 0.0;      // the foot's sideways movement; -99 with no arm
  double CheckRight = 0.0, CheckLeft = 0.0, DiagonalRight = 0.0, DiagonalLeft = 0.0;
  double DiameterRight = 0.0, RimRight = 0.0, DiameterLeft = 0.0, RimLeft = 0.0;
  std::string Unit;  // "mm" or "in"
  t3Dpoint BoxMin, BoxMax;
  double Multiple = 100.0;
  bool Diagonal = false;
  // Whether the axle closed at the solved position; else its solved figures are the mark
  // and NotClosed says so.
  bool Closed = true;
  std::string NotClosed;
};

// Every value from the record with the slide the solve found.
void LoadTorqueArm(const TSuspensionGeometryRecord& record, double slide, tTorqueArm& arm);

// The data panel's texts, as the labels show them.
struct tTorqueArmTexts {
  std::string Ride, Roll, SteerChange, Rotation, Slide, Movement, CheckRight, CheckLeft, DiagonalRight, DiagonalLeft;
};
tTorqueArmTexts TorqueArmTexts(const tTorqueArm& arm);

void DrawTorqueArmPlan(const tTorqueArm& arm, tDrawingUnit& unit, platform::Canvas& canvas, int width, int height);
void DrawTorqueArmSide(const tTorqueArm& arm, tDrawingUnit& unit, platform::Canvas& canvas, int width, int height);

}  // namespace axles
