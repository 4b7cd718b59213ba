#pragma once
// What a jig-built corner carries besides its arms and upright: the steering input,
// which moves the tie-rod inner point along a rack or through a drag-link linkage
// (pitman arm, idler arm, cross-tie); a swaybar and a bell crank, each turned about its
// pivots to follow a moved point at a fixed link length; and nine auxiliary points,
// each fixed to one part and carried with it. ProcessSteering runs before
// ProcessLowerAngle (the upright is turned to meet the tie-rod point it leaves); the
// swaybar, bell crank and auxiliary points are moved after it.

#include "jigs/jig_aarm_suspension.h"

struct tJigSteeringOptions {
  bool AngleInput = false;     // the steering value is a steering-wheel angle, else a rack travel
  bool RackAlongLine = false;  // the rack end moves along the rack line, else sideways in Y
  double BoxRatio = 0.0;       // times SteerSign: rack travel for one turn of the wheel
  double SteerSign = 1.0;
  double RackIncline = 0.0;    // rise per unit of sideways travel
};
void SetOptions(tJigAarmSuspension& corner, const tJigSteeringOptions& options);
// The corner's rack end and the opposite one (its mirror image across the centre plane).
void SetRackPoints(tJigAarmSuspension& corner, const t3Dpoint& T, const t3Dpoint& OppositeT);

struct tJigDragLinkPoints {
  t3Dpoint PitmanPivot1, PitmanPivot2, PitmanBall, Point4;  // Point4 the cross-tie's third point
  t3Dpoint T;  // the cross-tie's tie-rod inner point of the left corner
  t3Dpoint IdlerPivot1, IdlerPivot2, IdlerBall;
  t3Dpoint T2;  // of the right corner
  double Value = 0.0;
};
void DeclareDraglinkSteering(tJigAarmSuspension& corner, const tJigDragLinkPoints& points);

// Moves the steering by Value (a rack travel, a steering-wheel angle, or with drag-link
// steering twelve times the pitman arm's turn in degrees); MovedT gets the tie-rod inner
// point. Returns 0.
std::int32_t ProcessSteering(tJigAarmSuspension& corner, double Value, t3Dpoint& MovedT);
struct tJigSteeringResults {
  t3Dpoint MovedT, SolvedS;
  double SteerMotion = 0.0, RackTravel = 0.0, SteerAngle = 0.0;
};
tJigSteeringResults GetSteeringResults(const tJigAarmSuspension& corner);
// The nine moved drag-link points: pitman pivots, ball, point 4, T; idler pivots, ball, T2.
std::array<t3Dpoint, 9> GetDragLinkPoints(const tJigAarmSuspension& corner);

// A part turned about its pivots to follow a moved point: its angle and moved arm end.
struct tJigFollower {
  double Angle = 0.0;
  t3Dpoint ArmEnd;
};
// AxisFlag: minor axis 3, else 1 (major 2).
void DeclareSwaybar(tJigAarmSuspension& corner, const t3Dpoint& Pivot1, const t3Dpoint& Pivot2,
                    const t3Dpoint& ArmEnd, const t3Dpoint& LinkEnd, bool AxisFlag);
// 0, or 16 when the arm end cannot reach the link length.
std::int32_t ProcessSwaybar(tJigAarmSuspension& corner, const t3Dpoint& MovedLinkEnd, tJigFollower& result);
void DeclareBellCrank(tJigAarmSuspension& corner, const t3Dpoint& Pivot1, const t3Dpoint& Pivot2,
                      const t3Dpoint& CrankEnd, const t3Dpoint& RodEnd);
// 0, or 11 when the crank end cannot reach the rod length.
std::int32_t ProcessBellCrank(tJigAarmSuspension& corner, const t3Dpoint& MovedRodEnd, tJigFollower& result);

// Attachment codes of auxiliary points.
enum tJigAttach : std::int32_t { kAttachNone = 0, kAttachUpright = 1, kAttachUpperArm = 2, kAttachLowerArm = 3,
                                 kAttachBellCrank = 4 };
// numAux 1 to 9, nAttach 0 to 4; others are reported and store nothing. An upper-arm
// point in a strut corner and nAttach 0 store nothing.
void DeclareAuxiliaryPoint(tJigAarmSuspension& corner, const t3Dpoint& Point, int numAux, int nAttach);
// The point carried with its part to where the last solve put it. False, with the
// point not set, for an invalid number (reported) and for a slot never declared.
bool ProcessAuxiliaryPoint(const tJigAarmSuspension& corner, int numAux, t3Dpoint& Point);
