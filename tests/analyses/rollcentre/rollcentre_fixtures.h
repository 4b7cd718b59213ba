#pragma once
// What the roll-centre tests share: the front view of the double A-arm test car as plain
// points, an exact closure of a planar four-bar (link one turned, the coupler found by
// intersecting circles) to check the first-order estimates against, and the test car
// computed by the program's own solver.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/rollcentre/four_bar_theory.h"
#include "core/geometry_math.h"
#include "core/point3d.h"
#include "tests/tables/reports/report_fixtures.h"

namespace rollcentre_testing {

// The double A-arm test car's right corner in the front view: the arms' pivot axes run
// fore and aft, so the inner points are the axes at the ball joints' stations.
struct tTestCorner {
  t3Dpoint LowerInner{0.0, 11.0, 6.0, 0};
  t3Dpoint UpperInner{0.9, 14.0, 14.5, 0};
  t3Dpoint LowerBJ{0.0, 25.5, 5.5, 0};
  t3Dpoint UpperBJ{0.9, 23.5, 16.0, 0};
  t3Dpoint Contact{0.0, 27.75, 0.0, 0};
  t3Dpoint CenterGravity{44.6, 0.0, 17.5, 0};
  // Hand-worked: the crossing of the arms' lines, of the base and coupler lines, and the
  // height under the centre of gravity of the line from the contact through the first.
  static constexpr double kInsCenY = -30.722, kInsCenZ = 7.439;
  static constexpr double kInvCenY = 20.356, kInvCenZ = 32.508;
  static constexpr double kRollCentreHeight = 3.530;
};

inline double DistanceYZ(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.Y - b.Y, a.Z - b.Z); }

// P turned about C by t radians in the front view (X kept).
inline t3Dpoint TurnYZ(const t3Dpoint& P, const t3Dpoint& C, double t) {
  const double dy = P.Y - C.Y, dz = P.Z - C.Z;
  return {P.X, C.Y + dy * std::cos(t) - dz * std::sin(t), C.Z + dy * std::sin(t) + dz * std::cos(t), P.ID};
}

// A planar four-bar closed exactly after link one turned about BaseOne: the coupler point
// MoveTwo found on the circles about BaseTwo and the new MoveOne (the crossing nearer the
// old point), and a point carried by the coupler as a rigid body.
struct tClosure {
  t3Dpoint MoveOne, MoveTwo, Carried;
};
inline tClosure Close(const t3Dpoint& baseOne, const t3Dpoint& baseTwo, const t3Dpoint& moveOne,
                      const t3Dpoint& moveTwo, const t3Dpoint& carried, double turn) {
  tClosure c;
  c.MoveOne = TurnYZ(moveOne, baseOne, turn);
  const double r1 = DistanceYZ(moveTwo, baseTwo), r2 = DistanceYZ(moveTwo, moveOne);
  const double dy = c.MoveOne.Y - baseTwo.Y, dz = c.MoveOne.Z - baseTwo.Z, d = std::hypot(dy, dz);
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d), h = std::sqrt(r1 * r1 - a * a);
  const double my = baseTwo.Y + a * dy / d, mz = baseTwo.Z + a * dz / d;
  const t3Dpoint one{moveTwo.X, my + h * dz / d, mz - h * dy / d, 0}, two{moveTwo.X, my - h * dz / d, mz + h * dy / d, 0};
  c.MoveTwo = DistanceYZ(one, moveTwo) < DistanceYZ(two, moveTwo) ? one : two;
  const double before = std::atan2(moveTwo.Z - moveOne.Z, moveTwo.Y - moveOne.Y);
  const double after = std::atan2(c.MoveTwo.Z - c.MoveOne.Z, c.MoveTwo.Y - c.MoveOne.Y);
  const t3Dpoint shifted{carried.X, carried.Y - moveOne.Y + c.MoveOne.Y, carried.Z - moveOne.Z + c.MoveOne.Z, 0};
  c.Carried = TurnYZ(shifted, c.MoveOne, after - before);
  return c;
}

inline t3Dpoint Shifted(const t3Dpoint& p, double dy, double dz) { return {p.X, p.Y + dy, p.Z + dz, p.ID}; }

}  // namespace rollcentre_testing

namespace rollcentre_testing {

// The test car's chassis linkage (lower inner, upper inner; lower and upper ball joints)
// set up as the dialogs set it up (the auxiliary line from the lower inner point to its
// foot on the upper arm, taken in the front view), optionally with a shorter upper arm (the upper inner
// point moved toward the ball joint), and, unless static, altered by the exact closure
// after the lower arm turned; the movement is the contact's vertical travel.
inline tFourBarTheory ChassisLinkage(double turn, bool altered = true, double upperScale = 1.0,
                                     int option = kAboutInstantCentre) {
  const tTestCorner car;
  const t3Dpoint& e = car.UpperBJ;
  const t3Dpoint ui{car.UpperInner.X, e.Y + (car.UpperInner.Y - e.Y) * upperScale,
                    e.Z + (car.UpperInner.Z - e.Z) * upperScale, 0};
  t3Dpoint foot;
  GeoMath::PointToLineDistance(e, ui, car.LowerInner, foot);
  foot.X = car.LowerInner.X;  // the auxiliary line in the front view
  tFourBarTheory f;
  f.Init(option, false, "Test car", "Chassis and Upright/Tire");
  f.SetBase(car.LowerInner, ui);
  f.SetMove(car.LowerBJ, e);
  f.SetMoveAdd(car.Contact, false);
  f.SetBaseAdd(car.Contact);
  f.SetBas2Add(car.CenterGravity, 0);
  f.SetExtra(car.LowerInner, foot);
  f.Determine4barInstantCenter();
  f.Determine4barInverseCenter();
  if (!altered) {
    f.SetStaticOnly(true);
  } else {
    const tClosure closed = Close(car.LowerInner, ui, car.LowerBJ, e, car.Contact, turn);
    f.SetBaseAlter(car.LowerInner, ui, closed.Carried.Z - car.Contact.Z);
    f.SetMoveAlter(closed.MoveOne, closed.MoveTwo, true);
    f.SetMoveAddA(closed.Carried);
    f.SetBaseAddA(closed.Carried);
    f.SetBas2AddA(car.CenterGravity);
    f.Determine4barInstantCenterAlter();
    f.Determine4barInverseCenterAlter();
  }
  f.Calculate4barEstimates();
  return f;
}

}  // namespace rollcentre_testing
