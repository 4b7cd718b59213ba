// The jig-built corner against the corner model on the double A-arm test car. The
// corner model places no corner by itself at a lower-arm angle, so the model's side is
// built here from the geometry file: its arm turn (tRotateArm) swings the lower arm,
// the upper arm is turned by the same routine until the ball-joint spread is met, the
// upright is turned about its ball-joint axis until the tie rod has its length, and the
// corner model's wheel routine finds the contact from the hub so placed. Wheel centre
// and contact point must agree with the jig-built corner.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/geometry_math.h"
#include "corner_fixtures.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_aarm_suspension.h"
#include "jigs/jig_suspension_steering.h"
#include "platform/scripted_messages.h"
#include "suspension/rotate_arm.h"
#include "suspension/wheel_position.h"

using namespace suspension_testing;

namespace {

struct tVec {
  double x = 0, y = 0, z = 0;
};
tVec V(const t3Dpoint& p) { return {p.X, p.Y, p.Z}; }
t3Dpoint Pt(const tVec& v) { return {v.x, v.y, v.z, 0}; }
tVec operator+(tVec a, tVec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tVec operator-(tVec a, tVec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tVec operator*(double k, tVec a) { return {k * a.x, k * a.y, k * a.z}; }
double Dot(tVec a, tVec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tVec Cross(tVec a, tVec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Norm(tVec a) { return std::sqrt(Dot(a, a)); }
tVec Unit(tVec a) { return (1.0 / Norm(a)) * a; }
double Dist(const t3Dpoint& a, const t3Dpoint& b) { return Norm(V(a) - V(b)); }

// The root of f nearest 0 within +-limit, by scanning outward then bisecting.
double RootNearZero(const std::function<double(double)>& f, double limit) {
  const double step = 0.25;
  for (double reach = step; reach <= limit; reach += step) {
    for (double sign : {1.0, -1.0}) {
      double a = sign * (reach - step), b = sign * reach;
      if (f(a) * f(b) > 0) continue;
      for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (a + b);
        (f(a) * f(m) <= 0 ? b : a) = m;
      }
      return 0.5 * (a + b);
    }
  }
  ADD_FAILURE() << "no root within " << limit;
  return 0.0;
}

// An orthonormal frame at B: u along B-E, v toward S, w = u x v.
struct tFrame {
  tVec origin, u, v, w;
  tVec Local(const t3Dpoint& p) const {
    const tVec d = V(p) - origin;
    return {Dot(d, u), Dot(d, v), Dot(d, w)};
  }
  t3Dpoint Place(const tVec& local) const { return Pt(origin + local.x * u + local.y * v + local.z * w); }
};

struct tCarCorner {
  t3Dpoint A, B, C, D, E, F, S, T, H, K, N;
};

// The upright's frame at its design place.
tFrame UprightFrame(const tCarCorner& p) {
  const tVec u = Unit(V(p.E) - V(p.B));
  const tVec v = Unit((V(p.S) - V(p.B)) - Dot(V(p.S) - V(p.B), u) * u);
  return {V(p.B), u, v, Cross(u, v)};
}

// The upright placed from its moved ball joints and the tie-rod inner point.
tFrame PlaceUpright(const tCarCorner& p, const t3Dpoint& B, const t3Dpoint& E) {
  const tFrame design = UprightFrame(p);
  const tVec v0 = design.v;
  const tVec s = design.Local(p.S);
  const tVec u = Unit(V(E) - V(B));
  // The design v, square to the new axis, is the turn's zero.
  const tVec ref = Unit(v0 - Dot(v0, u) * u);
  const auto frameAt = [&](double phi) {
    const tVec v = std::cos(phi) * ref + std::sin(phi) * Cross(u, ref);
    return tFrame{V(B), u, v, Cross(u, v)};
  };
  const double tieRod = Dist(p.S, p.T);
  const double phi = RootNearZero([&](double a) { return Dist(frameAt(a).Place(s), p.T) - tieRod; }, 1.5);
  return frameAt(phi);
}

}  // namespace

TEST(JigCornerAgreement, JigBuiltCornerMatchesTheCornerModelAtEveryLowerArmAngle) {
  platform::ScopedScriptedMessages script;
  TSuspensionGeometryRecord record;
  ASSERT_TRUE(
      ReadNewGeometryFile(record, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem"));
  const auto point = [&](int n) {
    const tGeoPoint& p = record.Points[static_cast<std::size_t>(n)];
    return t3Dpoint{p.X, p.Y, p.Z, 0};
  };
  tCarCorner car{point(1), point(2), point(3), point(4), point(5), point(6), point(8), point(9), {}, {}, point(12)};
  GeoMath::DetermineHubPoints(false, record.Track_Loaded, record.Tire_Diameter_Loaded, record.Camber_Setting_Loaded,
                              record.Toe_Setting_Loaded, point(13).X, car.H.X, car.H.Y, car.H.Z, car.K.X, car.K.Y,
                              car.K.Z);

  tJigAarmSuspension jig;
  Init(jig, "Agreement", "Test", {record.Metric_Units, false, false});
  DeclareSuspensionPoints(jig, {car.A, car.B, car.C, car.D, car.E, car.F, car.S, car.T, car.H, car.K,
                                {car.H.X, car.H.Y, car.H.Z + 1.0, 0}, record.Tire_Diameter_Loaded});
  SetRackPoints(jig, car.T, {car.T.X, -car.T.Y, car.T.Z, 0});
  t3Dpoint movedT;
  ProcessSteering(jig, 0.0, movedT);

  for (double angle : {-8.0, -4.0, -1.5, 0.0, 2.5, 5.0, 9.0}) {
    SCOPED_TRACE(angle);
    tJigCornerSolve solve;
    ASSERT_EQ(ProcessLowerAngle(jig, angle, solve), kJigOK);

    // The corner model's arm turn; a jig angle raises the right ball joint, the arm
    // turn's positive angle likewise turns Y toward Z.
    tRotateArm lower, upper;
    Init(lower, false, "Lower");
    SetupArm(lower, {car.A, car.C, car.B, car.B}, {});
    const t3Dpoint B = GetRotatedPoints(lower, angle).P2;
    Init(upper, false, "Upper");
    SetupArm(upper, {car.D, car.F, car.E, car.E}, {});
    const double spread = Dist(car.B, car.E);
    const double upperAngle =
        RootNearZero([&](double a) { return Dist(GetRotatedPoints(upper, a).P2, B) - spread; }, 30.0);
    const t3Dpoint E = GetRotatedPoints(upper, upperAngle).P2;
    const tFrame designFrame = UprightFrame(car);
    const tFrame moved = PlaceUpright(car, B, E);

    tCornerRig rig(kRight);
    for (const auto& [local, p] : {std::pair{0, B}, {2, E}, {5, moved.Place(designFrame.Local(car.N))},
                                   {6, moved.Place(designFrame.Local(car.H))}, {7, moved.Place(designFrame.Local(car.K))}})
      tCornerRig::Set(rig.upright, local, p);
    const tWheelInput input{record.Tire_Diameter_Loaded, record.Track_Loaded * 0.5, 0, 0, 0, 0, nullptr};
    tNetWheelValues net;
    GetSuspension(rig.corner, input, net);

    const auto near = [](const t3Dpoint& a, const t3Dpoint& b) { return Dist(a, b) < 1e-6; };
    EXPECT_TRUE(near(jig.SolveLowerBJ, B));
    EXPECT_TRUE(near(jig.SolveUpperBJ, E));
    EXPECT_NEAR(solve.UpperAngle, upperAngle, 1e-6);
    EXPECT_TRUE(near(jig.SolveHubH, rig.corner.HubCenter)) << Dist(jig.SolveHubH, rig.corner.HubCenter);
    EXPECT_TRUE(near(solve.TireContact, rig.corner.ContactPoint)) << Dist(solve.TireContact, rig.corner.ContactPoint);
    EXPECT_NEAR(solve.Camber, rig.corner.Camber, 1e-6);
    if (angle == 0.0) {
      EXPECT_TRUE(near(solve.TireContact, point(13)));
    }
    Done(lower);
    Done(upper);
  }
  Done(jig);
}
