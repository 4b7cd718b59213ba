#pragma once
// A jig-built corner of a sports car's front: short-long double A-arms with the rack
// ahead of the axle (the points of the double A-arm test car), on either side, and a
// MacPherson strut corner. The hub is placed for -0.5 degrees camber and no toe on a
// 22.7 in tire and a 55.5 in track.

#include <gtest/gtest.h>

#include "core/geometry_math.h"
#include "jigs/jig_aarm_suspension.h"
#include "jigs/jig_suspension_steering.h"
#include "jig_test_parts.h"
#include "platform/scripted_messages.h"

namespace jig_tests {

inline constexpr double kTrack = 55.5, kTire = 22.7, kCamber = -0.5;

inline t3Dpoint Side(const t3Dpoint& p, bool left) { return {p.X, left ? -p.Y : p.Y, p.Z, 0}; }

inline tJigCornerPoints DoubleAarmPoints(bool left) {
  t3Dpoint H, K;
  GeoMath::DetermineHubPoints(GeoMath::kJig, false, kTrack, kTire, kCamber, 0.0, 0.0, H.X, H.Y, H.Z, K.X, K.Y, K.Z);
  tJigCornerPoints p;
  p.A = Side(P(-7.5, 11.0, 6.0), left);
  p.B = Side(P(0.0, 25.5, 5.5), left);
  p.C = Side(P(7.5, 11.0, 6.0), left);
  p.D = Side(P(-5.5, 14.0, 14.5), left);
  p.E = Side(P(0.9, 23.5, 16.0), left);
  p.F = Side(P(5.5, 14.0, 14.5), left);
  p.S = Side(P(-5.0, 25.0, 8.0), left);
  p.T = Side(P(-5.0, 11.65, 7.87), left);
  p.H = Side(H, left);
  p.K = Side(K, left);
  p.Hub3 = Side(P(H.X - 3.0, H.Y, H.Z), left);
  p.TireDiameter = kTire;
  return p;
}

// A declared corner, steered straight ahead on its rack.
struct tCornerRig {
  tJigAarmSuspension corner;
  tJigCornerPoints points;

  explicit tCornerRig(bool left = false, bool strut = false) {
    points = strut ? StrutPoints() : DoubleAarmPoints(left);
    Init(corner, "Test corner", "Test", {false, left, strut});
    DeclareSuspensionPoints(corner, points);
    if (strut) DeclareStrutPoint(corner, P(0.6, 24.0, 12.0));
    SetRackPoints(corner, points.T, {points.T.X, -points.T.Y, points.T.Z, 0});
    t3Dpoint movedT;
    ProcessSteering(corner, 0.0, movedT);
  }
  ~tCornerRig() { Done(corner); }
  tCornerRig(const tCornerRig&) = delete;
  tCornerRig& operator=(const tCornerRig&) = delete;

  std::int32_t Solve(double angle) {
    tJigCornerSolve solve;
    return ProcessLowerAngle(corner, angle, solve);
  }

  // A strut corner: the strut's top mount as E, its lower point G on the upright.
  static tJigCornerPoints StrutPoints() {
    tJigCornerPoints p = DoubleAarmPoints(false);
    p.A = P(-2.0, 13.0, 7.0);
    p.B = P(0.0, 27.0, 5.8);
    p.C = P(10.0, 14.0, 7.0);
    p.E = P(2.5, 19.5, 34.0);
    p.D = p.F = p.E;
    p.S = P(5.0, 24.5, 9.5);
    p.T = P(5.0, 12.0, 10.16);
    return p;
  }
};

}  // namespace jig_tests
