#include "suspension/ackermann.h"

#include <cmath>
#include <numbers>

#include "body/rigid_part.h"
#include "core/geometry_math.h"
#include "suspension/base_pass.h"
#include "suspension/corner_model.h"
#include "suspension/corner_reporting.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
// Below this mean steer of the two wheels (degrees) they stand straight ahead.
constexpr double kStraightAhead = 0.01;

// The wheel's steer in plan view, degrees; 0 for an axis standing straight up.
double PlanSteer(const t3Dpoint& H, const t3Dpoint& K) {
  const double l = std::hypot(K.X - H.X, K.Y - H.Y);
  return l == 0.0 ? 0.0 : -ArcSin((K.X - H.X) / l) * kDegrees;
}

double Tan(double degrees) { return std::tan(degrees / kDegrees); }

// The angle of the vector (x, y) in degrees, x first as the formulas write it.
double Angle(double x, double y) { return GeoMath::AngleOfVector(y, x) * kDegrees; }

// The toe-out between the wheels against the ideal one: the outer wheel aimed at the
// point of the rear axle line that the inner wheel's axle line reaches. a is the left
// and b the right wheel's relative steer; C and D their contact points.
bool Acker2(double a, double b, const t3Dpoint& C, const t3Dpoint& D, double W, double& percent) {
  double ideal = 0.0, toeOut = 0.0;
  if (b >= 0.001) {
    const double y = (W - D.X) / Tan(b) - D.Y;
    ideal = -Angle(y + C.Y, W - C.X);
    toeOut = ideal + b;
  } else if (b <= -0.001 && std::fabs(a) >= 0.001) {
    const double y = (W - C.X) / Tan(a) + C.Y;
    ideal = -Angle(y - D.Y, W - D.X);
    toeOut = ideal + a;
  } else {
    return false;
  }
  if (std::fabs(toeOut) <= 1e-6) return false;
  percent = (b + a) * 100.0 / toeOut;
  return std::isfinite(percent);
}

}  // namespace

tAckermann GetAckermann(tVehicleSuspension& corner, const tAckermannInput& input) {
  if (!HavePart(corner, input.RightUpright, "GetAckermann", "right upright")) return {};
  // The centre keeps no base value: an unlisted base pass has no use for it.
  if (BasePassUnlisted(corner)) return {};
  const t3Dpoint& H = corner.HubCenter;
  const t3Dpoint& K = corner.HubExtension;
  const t3Dpoint C = corner.ContactPoint;
  const double a = PlanSteer(H, K) - input.LeftToe;
  const t3Dpart& upright = *input.RightUpright;
  const t3Dpoint H2 = PartPoint(upright, corner.UprightPointNo[5]);
  const t3Dpoint K2 = PartPoint(upright, corner.UprightPointNo[6]);
  const t3Dpoint C2 = PartPoint(upright, 8);
  const double b = PlanSteer(H2, K2) - input.RightToe;
  const t3Dpoint A{C.X - C.Y * Tan(a), 0, 0, 0};
  const t3Dpoint A2{C2.X + C2.Y * Tan(b), 0, 0, 0};

  tAckermann ack;
  ack.Valid = GeoMath::IntersectTwoLines(C.X, C.Y, A.X, A.Y, C2.X, C2.Y, A2.X, A2.Y, false, "Ackermann Toe", ack.X,
                                         ack.Y);
  const double W = input.Wheelbase;
  ack.Acker2Formed = Acker2(a, b, C, C2, W, ack.Acker2);
  if (std::fabs(ack.Y) > 1e6) ack.X = ack.Y = 0.0;
  RedrawShownSketch(corner, input.Sketch, {C, C2, {ack.X, ack.Y, 0, 0}, {ack.X, 0, 0, 0}},
                    {{0, 2}, {1, 2}, {2, 3}});
  // Straight ahead the two axle lines lie along each other: where they cross says nothing
  // of the steering (a toe change alone, bump or roll steer, puts it anywhere), so there
  // is no Ackermann. Steered wheels whose axle lines run parallel turn about no point at
  // all: none (0 %). A centre on the wheels' own axle line divides by nothing.
  const bool steered = input.SteerInput != 0.0 && std::fabs(a - b) * 0.5 >= kStraightAhead;
  if (!steered) {
    ack.Valid = ack.Acker2Formed = false;
    ack.Acker1 = kNoValue;
  } else if (!ack.Valid) {
    ack.Acker1 = 0.0;
  } else if (W <= 0.001 || std::fabs(ack.X - C.X) <= 0.001) {
    ack.Valid = false;
    ack.Acker1 = kNoValue;
  } else {
    ack.Acker1 = 100.0 * W / (ack.X - C.X);
  }
  // Acker-2 is shown only beside a centre, and only when it could be formed.
  const bool showAcker2 = input.Mode >= 1 && ack.Valid && ack.Acker2Formed;

  StoreResult(corner, tCornerSlot::Ackermann, input.Mode == 1 && showAcker2 ? ack.Acker2 : ack.Acker1);
  if (ack.Valid) StoreCarDisplayValue(corner, "Acker-1", 2, {0, -5, 30}, ack.Acker1, ack.Y, 0);
  if (showAcker2) StoreCarDisplayValue(corner, "Acker-2", 2, {0, 5, 30}, ack.Acker2, ack.Y, 0);

  if (corner.ListOn) {
    const std::string heading = "Ackermann Steering: " + corner.Name;
    const std::string centre = "   Ackermann center: " + ListingNumbers({ack.X, ack.Y, 0.0});
    ListSummary(corner, {"", heading, centre});
    ListDetail(corner, {"", heading, "   Contact point:    " + ListingPoint(C),
                        "   Alignment point:  " + ListingNumbers({A.X, A.Y}), "   Hub center H:     " + ListingPoint(H),
                        "   Hub extended K:   " + ListingPoint(K), "", "   Contact opposite: " + ListingPoint(C2),
                        "   Alignment point:  " + ListingNumbers({A2.X, A2.Y}),
                        "   Hub center H opp: " + ListingPoint(H2), "   Hub extended K opp" + ListingPoint(K2), "",
                        centre});
  }
  return ack;
}
