#pragma once
// The force-based roll centre: where the tire forces act on the body, found by statics.
// A corner (or a solid axle) is one rigid member held by its links and by a vertical
// "jacking" link at each tire contact; a lateral force of 1,000 at the contact (case 1)
// and a longitudinal one (case 2) give the force in every link. Handed on are the
// jacking force of the lateral case and the torques about the centre of gravity of the
// jacking forces (M lateral, L longitudinal), from which the force application point
// heights follow (at -M / 1000 and L / 1000).
//
// Nothing is kept between calls (a problem handed in is started afresh) and the force
// options are only read. A linkage that can not be solved (coincident or parallel links,
// a missing part, values that are not numbers) is reported and gives 0 for every value.

#include "core/point3d.h"

struct t3Dpart;
struct t3Dforces;

struct tForceBasedValues {
  double M = 0.0;  // YZ torque about the centre of gravity of the jacking force(s), lateral case
  double L = 0.0;  // XZ torque of the same, longitudinal case
  double J = 0.0;  // the jacking force of the lateral case (a solid axle: the left one)
};

// One corner of an independent suspension (double A-arm, five-link, MacPherson strut,
// multi-link strut) from its solved parts.
struct tForceBasedCorner {
  const t3Dpart* Chassis = nullptr;       // points 0 to 3 the arm pivots, 20 the centre of gravity
  const t3Dpart* Upright = nullptr;       // 0, 2 ball joints, 4 tie rod, 10 strut axis, 11 and 12 P and Q
  const t3Dpart* SteeringRack = nullptr;  // point 0 the tie rod's inner end
  const t3Dpart* DragLink = nullptr;      // points 4 (right) and 3 (left) with drag-link steering
  const t3Dpart* LowerArm = nullptr;      // point 9: a strut's tie rod on the lower arm
  t3Dpoint Contact;                       // the corner's tire contact point
  bool DragLinkSteering = false;
  bool MacPherson = false;
  bool MultiLinkStrut = false;
  bool FiveLink = false;
  bool RightSide = true;
  bool TieRodOnLowerArm = false;  // a MacPherson strut whose tie rod ends on the lower arm
};
// M, L and J with the sign of the force options' SAE units (negated when they are on).
// `forces` is the problem worked on: a caller solving at every position keeps one.
tForceBasedValues ComputeForceBasedIndep(const tForceBasedCorner& corner, t3Dforces& forces);
tForceBasedValues ComputeForceBasedIndep(const tForceBasedCorner& corner);

// A solid rear axle as one member, on its four links or on three links and a lateral
// (Panhard) rod; loaded midway between the contact points.
struct tForceBasedAxle {
  const t3Dpart* ChassisLeft = nullptr;  // point 0 the lower link, 4 the upper link at the chassis
  const t3Dpart* RearaxleLeft = nullptr;  // point 0 the lower link, 1 the upper link at the axle
  const t3Dpart* ChassisRight = nullptr;  // and point 20 the centre of gravity
  const t3Dpart* RearaxleRight = nullptr;
  const t3Dpart* Panhard = nullptr;  // points 0 and 1; needed only with a lateral link
  t3Dpoint ContactLeft, ContactRight;
  bool NoLateralLink = false;
};
// No sign factor here: with SAE units M is negated and L and J are not.
tForceBasedValues ComputeForceBasedSolid(const tForceBasedAxle& axle);

// A double A-arm corner from its points, for trial geometries.
struct tForceBasedPoints {
  t3Dpoint A, B, C, D, E, F;  // lower pivots and joint, upper pivots and joint
  t3Dpoint T, S;              // tie rod inboard and on the hub
  t3Dpoint G;                 // centre of gravity
  t3Dpoint Contact;
  bool RightSide = true;
};
struct tForceBasedResult {
  double M = 0.0;  // as ComputeForceBasedIndep; 0 when not solved
  bool Solved = false;
  double Determinant = 0.0;
  t3Dpoint Centre;  // the centre of the torques: G
};
// A failed solve is also reported as "ERROR in O_Forces: DetermFAP is " with the determinant.
tForceBasedResult CalculateForceBased(const tForceBasedPoints& points);

// The problems of the three routines, set up and not yet solved; false (reported) when a
// part is missing.
bool SetUpForceBasedIndep(t3Dforces& forces, const tForceBasedCorner& corner);
bool SetUpForceBasedSolid(t3Dforces& forces, const tForceBasedAxle& axle);
void SetUpForceBased(t3Dforces& forces, const tForceBasedPoints& points);
