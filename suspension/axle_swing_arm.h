#pragma once
// The side-view swing arm of a solid rear axle: the instant centre of the axle's two
// links in the side view, with the anti percentages, the drive angle and, in a rate
// pass, the motion centre of the axle found from how its hub centre and locked-wheel
// point moved. The axle's X origin is its own (the centre's X is the swing-arm length
// the results report, and the anti values are taken over wheelbase - contact X).
//
// Parallel links have no instant centre: the routine then delivers nothing at all
// (their message shows only at the lowest error-warning level). Undefined values are -99.

#include "geometry/corner_records.h"

struct tAxleSwingArmInput {
  // The side's "SVSA" sketch part; it also keeps the base places of the rate pass.
  t3Dpart* Sketch = nullptr;
  // The side's chassis and rear-axle parts; on the right corner of an axle that does
  // not twist, the upper link's mounts are read from these.
  const t3Dpart* Chassis = nullptr;
  const t3Dpart* Rearaxle = nullptr;
  double GravityZ = 0.0;  // centre-of-gravity height at the solved position
  double Wheelbase = 0.0;
  double TireRadius = 0.0;
  bool TwistAxle = false;
  bool HubIsUpperLinkPoint = false;  // the hub centre stands for the upper link's axle mount
  bool DriveAngleFromHub = false;    // the drive angle is measured from the hub centre, not the ground
};

struct tSwingArmCentre {
  bool Found = false;
  double X = 0.0, Z = 0.0;
};

tSwingArmCentre GetRearaxleSVSA(tVehicleSuspension& corner, const tAxleSwingArmInput& input);
