#pragma once
// Where a tie rod S-T lies against the corner's instant axis of motion (the line through
// its front-view and side-view instant centres), and where the inner point T would have
// to be for the tie rod to aim at a chosen point of that axis: a tie rod through the axis
// does not steer the wheel as it rides. From four points handed over; nothing is kept.
//
// What cannot be formed is marked -99 and not used further: an interpolation between
// two points of one first coordinate, a crossing of lines parallel in the plan view.

#include "core/point3d.h"

struct tTieRodAimPoints {
  t3Dpoint FrontViewCentre, SideViewCentre, S, T;
};

class tTieRodAim {
public:
  // The first look: the plan-view crossing of the axis and the tie rod, the heights of
  // both there, and their closest approach. The walk starts at the crossing.
  void Start(const tTieRodAimPoints& points);
  const tTieRodAimPoints& Points() const { return points_; }

  // Both centres were found (a centre handed over as the mark -99 was not): without them
  // there is no axis, and every value stays the mark.
  bool AxisFound = false;
  t3Dpoint Crossing;  // (xi, yi, zi): zi the tie rod's height there
  bool CrossingFound = false;
  double AxisHeight = -99.0;  // za0: the axis's height at the crossing's Y
  double Difference = -99.0;  // how far the axis passes above the tie rod there
  t3Dpoint OnAxis, OnTieRod;  // the closest points (P, Q)
  double ClosestDistance = -99.0;

  // The inner point that aims the tie rod at the axis' point at `station` (X), raised by
  // `offset`: Target X and Z (at T's Y); -99 where a line cannot be followed.
  double Station = 0.0, Offset = 0.0;
  double TargetX = -99.0, TargetZ = -99.0;
  void ComputeAimTarget();

  // One step of the walk between the two lines: the foot on the axis, then from it the
  // foot on the tie rod, which becomes the walk's point.
  t3Dpoint Walk, AxisFoot, TieRodFoot;
  double AxisDistance = -99.0, TieRodDistance = -99.0;
  void PerpStep();

private:
  tTieRodAimPoints points_;
};
