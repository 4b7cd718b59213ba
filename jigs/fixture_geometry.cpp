/*
 * Answers small questions of lengths and angles from the arguments alone, except that the toe
 * conversions also read the program's toe unit. That unit is read at each call, so a value
 * converts back correctly only while the option stays the same. Plane turns and toe values work in
 * degrees, while VectorAngle answers in radians.
 */
#include "jigs/fixture_geometry.h"

#include <cmath>
#include <numbers>

#include "body/rotation_axis.h"
#include "core/geometry_math.h"
#include "core/numeric_text.h"
#include "core/program_options.h"
#include "geometry/point_access.h"
#include "platform/messages.h"

namespace {
std::string G(double value) { return GeneralRealText(value, 15); }
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
}  // namespace

void ComputePerpendicular(tPerpendicular& result, const std::string& Caller, double Base, double Leg2, double Leg1) {
  if (Base == 0.0) {
    platform::ShowMessage("Geo_Fix  ComputePerpendicular has Base=0");
    result.Ok = false;
    return;
  }
  // Subtracting the two right triangles that share the perpendicular leaves P alone. With Base 14,
  // Leg1 13 and Leg2 15, P is (169 - 225 + 196) / 28 = 5, Offset is 7 - 5 = 2 and Perp is the root
  // of 169 - 25, which is 12.
  result.P = (Leg1 * Leg1 - Leg2 * Leg2 + Base * Base) / (2.0 * Base);
  result.Offset = Base / 2.0 - result.P;
  const double amount = Leg1 * Leg1 - result.P * result.P;
  if (amount >= 0.0) {
    result.Perp = std::sqrt(amount);
    result.Ok = true;
    return;
  }
  const std::string br = platform::kLineBreak;
  platform::ShowMessage("Geo_Fix  ERROR in Compute Perpendicular " + Caller + br + "Leg1 is " + G(Leg1) +
                        "   Leg2 is " + G(Leg2) + "   Base is " + G(Base) + br + "P = " + G(result.P) +
                        "   Offset = " + G(result.Offset) + "   Amt = " + G(amount));
  result.Ok = false;
}

tTriangleSides TriangleSides(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3) {
  return {GeoMath::PointDistance(P1, P2), GeoMath::PointDistance(P1, P3), GeoMath::PointDistance(P2, P3)};
}

double VectorAngle(double x, double y) {
  if (x == 0.0 && y == 0.0) return 0.0;
  if (std::fabs(x) <= 1e-7) return y >= 0.0 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
  const double angle = std::atan(y / x);
  // The quotient y / x loses the quadrant, so a negative x adds half a turn: (-1, -1) gives pi/4 +
  // pi = 5pi/4.
  return x < 0.0 ? angle + std::numbers::pi : angle;
}

void RotateInPlane(t3Dpoint& point, tFixturePlane plane, double degrees) {
  const tTurn turn(degrees * kRadiansPerDegree);
  switch (plane) {
    case tFixturePlane::XZ: RotateBody(point.X, point.Z, turn); break;
    case tFixturePlane::YZ: RotateBody(point.Y, point.Z, turn); break;
    case tFixturePlane::XY: RotateBody(point.X, point.Y, turn); break;
  }
}

double AngleToLength(double Value, double Base) {
  if (!ProgramOptions.ToeInDegrees()) return Value;
  return Base * std::tan(Value * kRadiansPerDegree);
}

double LengthToAngle(double Value, double Base) {
  if (!ProgramOptions.ToeInDegrees()) return Value;
  if (Base == 0.0) return kUndefinedAngle;
  return std::atan(Value / Base) / kRadiansPerDegree;
}
