#pragma once
// What the steering tests share: the test and sample cars solved by the kinematic
// solver at one position, a hand-made corner whose steering axis stands straight up,
// rotations about an axis, and the report's lines read back.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analyses/steering/steer_axis_analysis.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "tables/reports/report_reading.h"
#include "tests/tables/reports/report_fixtures.h"

namespace steering_testing {

using report_testing::tSolvedTestCar;

// The car solved at one ride, roll and steer (rack travel).
inline void SolveAt(tSolvedTestCar& car, double ride, double roll = 0.0, double steer = 0.0) {
  auto& r = car.g();
  r.Ride_Start = r.Ride_Finish = ride, r.Ride_Delta = 1.0;
  r.Roll_Value = roll, r.Steer_Value = steer;
  tComputeRequest request;
  request.nCompute = 2;
  car.unit.ComputeSuspension(request);
}

inline t3Dpoint Pt(double x, double y, double z) { return {x, y, z, 0}; }
inline t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return Pt(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
inline double Dot(const t3Dpoint& a, const t3Dpoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
inline double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

// P turned by `degrees` about the line from A towards B (right-handed).
inline t3Dpoint Rotate(const t3Dpoint& P, const t3Dpoint& A, const t3Dpoint& B, double degrees) {
  const t3Dpoint d = Minus(B, A);
  const double n = std::sqrt(Dot(d, d));
  const t3Dpoint k = Pt(d.X / n, d.Y / n, d.Z / n), v = Minus(P, A);
  const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
  const t3Dpoint kv = Pt(k.Y * v.Z - k.Z * v.Y, k.Z * v.X - k.X * v.Z, k.X * v.Y - k.Y * v.X);
  const double kd = Dot(k, v) * (1 - c);
  return Pt(A.X + v.X * c + kv.X * s + k.X * kd, A.Y + v.Y * c + kv.Y * s + k.Y * kd,
            A.Z + v.Z * c + kv.Z * s + k.Z * kd);
}

// A right and a left corner (mirror images) whose steering axis stands straight up at
// (0, 25): B at height 5, E at 15, the contact point at (0, ±30), the hub at 11 high.
inline TSuspensionGeometryRecord UprightCorners(double contactY = 30.0) {
  using report_testing::Part;
  TSuspensionGeometryRecord g = report_testing::ModelRecord("Upright.gem");
  const auto side = [&](double y) {
    const double sy = y;
    return std::pair{Part("Upright", 9,
                          {{0, Pt(0, 25 * sy, 5)},
                           {1, Pt(0, 25 * sy, 5)},
                           {2, Pt(0, 25 * sy, 15)},
                           {3, Pt(0, 25 * sy, 15)},
                           {4, Pt(-3, 24 * sy, 8)},
                           {5, Pt(0, contactY * sy, 0)},
                           {6, Pt(0, (contactY - 1) * sy, 11)},
                           {7, Pt(0, (contactY + 4) * sy, 11)},
                           {8, Pt(0, contactY * sy, 0)}}),
                     Part("Chassis", 4,
                          {{0, Pt(-8, 10 * sy, 5)},
                           {1, Pt(8, 10 * sy, 5)},
                           {2, Pt(-6, 12 * sy, 15)},
                           {3, Pt(6, 12 * sy, 15)},
                           {4, Pt(-3, 8 * sy, 8)}})};
  };
  auto [uprightR, chassisR] = side(1.0);
  auto [uprightL, chassisL] = side(-1.0);
  g.Model->pUprightR = std::move(uprightR);
  g.Model->pChassisR = std::move(chassisR);
  g.Model->pUprightL = std::move(uprightL);
  g.Model->pChassisL = std::move(chassisL);
  g.RightContactPoint = {0, contactY, 0};
  g.LeftContactPoint = {0, -contactY, 0};
  // The design points as the record keeps them: the left twins mirrored onto the right.
  for (const int twin : {0, 100}) {
    g.Points[2 + twin] = {0, 25, 5};
    g.Points[5 + twin] = {0, 25, 15};
    g.Points[8 + twin] = {-3, 24, 8};
    g.Points[12 + twin] = {0, contactY, 0};
    g.Points[10 + twin] = {0, contactY - 1, 11};
    g.Points[11 + twin] = {0, contactY + 4, 11};
  }
  g.CurrentPoints = g.Points;
  for (const int n : {2, 5, 8, 10, 11, 12}) g.CurrentPoints[n + 100].Y = -g.Points[n].Y;
  g.Track_Loaded = g.Track_Unload = 2 * contactY;
  g.Tire_Diameter_Loaded = g.Tire_Diameter_Unload = 22.0;
  g.Rim_Width_Loaded = g.Rim_Width_Unload = 6.0;
  return g;
}

// No value of the lines is infinite or not a number (the word "infinite" is a text).
inline bool AllFinite(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    for (const char* bad : {"nan", "NAN", "INF"})
      if (line.find(bad) != std::string::npos) return false;
    for (std::size_t at = line.find("inf"); at != std::string::npos; at = line.find("inf", at + 1))
      if (line.compare(at, 8, "infinite") != 0) return false;
  }
  return true;
}

// How many lines of the report begin with the text.
inline int Count(const std::vector<std::string>& lines, const std::string& start) {
  int n = 0;
  for (const std::string& line : lines) n += line.starts_with(start) ? 1 : 0;
  return n;
}

}  // namespace steering_testing
