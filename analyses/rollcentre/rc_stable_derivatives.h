#pragma once
// One side of a double A-arm corner at its solved position, read in the front view: the
// arm lengths and inclinations, the front- and side-view instant centres with the roll-
// and pitch-centre heights they give, and the first and second derivatives of the ball
// joints, the locked wheel (tyre contact carried by the upright) and the roll-centre
// height for a turn of the wheel about its front-view instant centre. The arm lengths
// may be overridden to see how the derivatives change.
//
// The left side is worked as its own mirror image (Y negated), so that a symmetric car
// reads the same on both sides. A value that cannot be formed is -99 (never NaN) and a
// centre that cannot be used reads "Not Valid".

#include <string>

#include "core/point3d.h"
#include "geometry/geometry_record.h"

inline constexpr double kArmLengthFallback = 99.0;
inline constexpr double kDerivativeNoValue = -99.0;

// First and second derivative of a point's Y and Z.
struct tPointDerivatives {
  double Y1 = 0.0, Y2 = 0.0, Z1 = 0.0, Z2 = 0.0;
};

// The texts of the geometry labels of one view.
struct tViewTexts {
  std::string Centre, Incline, Angle, Length, Height;
};

struct tStableDerivatives {
  bool Right = true;
  // The side's solved points (A to F, the locked-wheel contact N), the tyre contact and
  // the centre of gravity.
  t3Dpoint A, B, C, D, E, F, N, Contact, CG;
  t3Dpoint FrontViewIC, SideViewIC;               // FV and SV
  bool SideViewFound = true;                      // the solver found a side-view centre
  // Whether the side's corner closed: one that did not has every figure -99 (its arms
  // and centres are not there), and its arm messages give way to the line that says so,
  // said each time its arms are calculated.
  bool Closed = true;
  std::string NotClosed;
  double UpperLength = 0.0, LowerLength = 0.0;    // RU, RL (the derivatives' lengths)
  double UpperBase = 0.0, LowerBase = 0.0;        // as computed: the scroll bars' base
  double UpperIncline = 0.0, LowerIncline = 0.0;  // thetaU, thetaL (radians)
  double WheelIncline = 0.0;                      // thetaW (radians)
  double LU = 0.0, LL = 0.0, LN = 0.0;
  // Front view: incline, angle (degrees), length and roll-centre height; side view the
  // same with the pitch-centre height; -99 where the length is 0.001 or less.
  double FrontIncline = kDerivativeNoValue, FrontAngle = kDerivativeNoValue, FrontLength = 0.0,
         RollCentreHeight = kDerivativeNoValue;
  double SideIncline = kDerivativeNoValue, SideAngle = kDerivativeNoValue, SideLength = 0.0,
         PitchCentreHeight = kDerivativeNoValue;
  tPointDerivatives Upper, Lower, Wheel;
  double P = 0.0, Q = 0.0;  // the contact in the upright's frame (primary, offset)
  bool WheelValid = false;  // the upright's frame could be formed
  double RollCentre1 = kDerivativeNoValue, RollCentre2 = kDerivativeNoValue;
  tViewTexts FrontTexts, SideTexts;

  // The side's points from the record's solved position, the arms (their lengths become
  // the bases), the centres and the derivatives. The arm messages are said only while
  // `armMessages` is set.
  void ComputeAll(const TSuspensionGeometryRecord& g, bool right, bool armMessages = true);
  void LoadPoints(const TSuspensionGeometryRecord& g, bool right);
  void CalculateArms(bool armMessages);
  void LocateInstantCenters();
  void CalculateGeometry();
  void CalculateDerivatives();
  // An arm length from a scroll-bar position (-50 to 150): base + position % of the base.
  static double ScrolledLength(double base, int position) { return base + position * base * 0.01; }
};
