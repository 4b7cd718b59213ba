// Tire-load derivatives of a loaded file's last solved position (the tire-load report).

#include <cmath>
#include <cstddef>
#include <numbers>

#include "core/geometry_math.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"

namespace {

constexpr int kMotionRatioRight = 19, kMotionRatioLeft = 20, kThirdMotionRatioRight = 46;

struct tSideLoad {
  double SpringForce, SpringDisplacement, WheelDisplacement, WheelRate, LoadPerRide, LoadPerRoll;
  int Portion;
};

// side +1 right, -1 left: the roll of a side moves its load the other way.
tSideLoad SideLoad(const TSuspensionGeometryRecord& g, double load, double ratio, const tSpringForces& spring,
                   double track, double side) {
  const bool ratioUsable = std::fabs(ratio) > 0.001;
  tSideLoad s{};
  s.SpringForce = ratioUsable ? load / ratio : load;
  s.SpringDisplacement = spring.GetSpringDisplacement(-s.SpringForce);
  // Without a usable ratio the wheel moves with the spring, as the force above assumes.
  s.WheelDisplacement = ratioUsable ? s.SpringDisplacement / ratio : s.SpringDisplacement;
  double rate = 0.0;
  spring.GetSpringForce(false, s.SpringDisplacement, s.Portion, rate);
  s.WheelRate = rate * ratio;
  s.LoadPerRoll = side * s.WheelRate * ratio * track * std::numbers::pi / 360.0;
  double thirdRatio = 0.0, thirdRate = 0.0;
  if (g.Want_Tbar) {
    thirdRatio = g.Results_Vector[kThirdMotionRatioRight];
    thirdRate = g.Third_Spring_Rate * thirdRatio * 0.5;
  }
  s.LoadPerRide = -(s.WheelRate * ratio + thirdRate * thirdRatio);
  return s;
}

}  // namespace

void tGeometryUnit::ComputeTireLoadDerivatives(double leftLoad, double rightLoad, tTireLoadDerivatives& out) const {
  Trace("O_GEOMTY  tGeometryUnit.ComputeTireLoadDerivatives");
  const TSuspensionGeometryRecord& g = *record_;
  const tSideLoad left = SideLoad(g, leftLoad, g.Results_Vector[kMotionRatioLeft], g.LeftSpring, g.Track_Unload, -1.0);
  const tSideLoad right =
      SideLoad(g, rightLoad, g.Results_Vector[kMotionRatioRight], g.RightSpring, g.Track_Loaded, 1.0);
  out.SpringForceLeft = left.SpringForce;
  out.SpringForceRight = right.SpringForce;
  out.SpringDisplacementLeft = left.SpringDisplacement;
  out.SpringDisplacementRight = right.SpringDisplacement;
  out.WheelDisplacementLeft = left.WheelDisplacement;
  out.WheelDisplacementRight = right.WheelDisplacement;
  out.WheelRateLeft = left.WheelRate;
  out.WheelRateRight = right.WheelRate;
  out.LoadPerRideLeft = left.LoadPerRide;
  out.LoadPerRideRight = right.LoadPerRide;
  out.LoadPerRollLeft = left.LoadPerRoll;
  out.LoadPerRollRight = right.LoadPerRoll;
  out.SpringPortionLeft = left.Portion;
  out.SpringPortionRight = right.Portion;
  // Rows: the right and the left load per ride and per roll. The inverse's first column
  // answers a unit right-load error, its second a unit left-load error.
  double ridePerRight = 0, rollPerRight = 0, ridePerLeft = 0, rollPerLeft = 0;
  if (!GeoMath::Invert2by2matrix(right.LoadPerRide, right.LoadPerRoll, left.LoadPerRide, left.LoadPerRoll,
                                 ridePerRight, rollPerRight, ridePerLeft, rollPerLeft)) {
    return;  // singular: reported by the inversion
  }
  out.RidePerRightError = ridePerRight;
  out.RollPerRightError = rollPerRight;
  out.RidePerLeftError = ridePerLeft;
  out.RollPerLeftError = rollPerLeft;
}
