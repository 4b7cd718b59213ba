#pragma once
// The unit-wide values of the special-display panels: the panel mapping and the
// steering-axis, toe and Ackermann values of the last calculation. They live for the
// whole run and keep what the last panel or calculation set; a calculation that does
// not run for a suspension (a rear axle, a strut) leaves them as they are. Reset()
// gives zeros everywhere. Owner: the panels of this unit; tests read them.

#include "core/point3d.h"
#include "views/panel_sketch.h"

// One side's steering axis: the lower and upper joints B and E, the tyre contact C and
// the ground point G where the line B-E meets Z = 0.
struct tSteeringAxis {
  t3Dpoint B, E, C, G;
};

struct tToeValues {
  double SlopeRight = 0.0, SlopeLeft = 0.0;  // X change per Y change of the hub axis
  double AngleRight = 0.0, AngleLeft = 0.0;  // degrees
  double SpanRight = 0.0, SpanLeft = 0.0;    // over the toe span
  double NetAngle = 0.0, NetSpan = 0.0;      // right - left
  // Toe lines as panel points (p fore and aft, q across).
  double RightP1 = 0.0, RightQ1 = 0.0, RightP2 = 0.0, RightQ2 = 0.0;
  double LeftP1 = 0.0, LeftQ1 = 0.0, LeftP2 = 0.0, LeftQ2 = 0.0;
};

// Plan points (X, Y) of one side for the Ackermann figure.
struct tAckermannSide {
  double TyreSlope = 0.0;
  double SX = 0.0, SY = 0.0;    // tie-rod end
  double AX = 0.0, AY = 0.0;    // steering axis at the tie-rod end's height
  double R8X = 0.0, R8Y = 0.0;  // the upright's reference point
  double R9X = 0.0, R9Y = 0.0;  // R8 + (K - H): a second point of the wheel axis
};

struct tAckermannValues {
  tAckermannSide Right, Left;
  double TieRodX = 0.0, TieRodY = 0.0, TieRodDistance = 0.0, TieRodPercent = 0.0;
  bool TieRodCrossed = false;  // the steering-arm lines meet
  bool TieRodValid = false;    // and the wheelbase gives a percentage
  double TurnX = 0.0, TurnY = 0.0, TurnPercent = 0.0;
  bool TurnValid = false;
};

struct tSpecialPanelUnit {
  tPanelMapping Mapping;
  tSteeringAxis AxisRight, AxisLeft;
  tToeValues Toe;
  tAckermannValues Ackermann;

  void Reset() { *this = tSpecialPanelUnit{}; }
};

extern tSpecialPanelUnit SpecialPanels;
