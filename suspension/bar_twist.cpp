#include "suspension/bar_twist.h"

#include <cmath>
#include <numbers>

#include "body/rigid_part.h"
#include "core/geometry_math.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_dynamic.h"
#include "suspension/corner_model.h"
#include "suspension/corner_reporting.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
enum tTwistBase { kBaseTwist = 1, kBaseSwayR = 2, kBaseSwayL = 3 };

t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }
t3Dpoint Plus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, 0}; }
double Length(const t3Dpoint& v) { return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z); }

// The angle of the vector (x, y), radians.
double Angle(double x, double y) { return GeoMath::AngleOfVector(y, x); }

// A turn from one angle to another, radians, the short way round: a blade passing the
// direction where the angle wraps does not jump by a full turn.
double Turn(double to, double from) { return std::remainder(to - from, 2.0 * std::numbers::pi); }

// The side-view angle of a U-bar blade from its axis point to its end, radians.
double BladeAngle(const t3Dpoint& axis, const t3Dpoint& end) { return Angle(end.X - axis.X, end.Z - axis.Z); }

enum class tJigAxis { Y, Z };
// The moment about a jig axis of the unit line from `attach` to `end`, taken about
// `about`, all three carried into the moved jig frame: the drop link's lever arm.
double LeverMoment(const tJigPart& jig, const t3Dpoint& end, const t3Dpoint& attach, const t3Dpoint& about,
                   tJigAxis axis) {
  double ux = 0, uy = 0, uz = 0, mz = 0, mx = 0, my = 0;
  GeoMath::UnitVectorAndMoment(PointOnJigDynamic(jig, end), PointOnJigDynamic(jig, attach),
                               PointOnJigDynamic(jig, about), false, ux, uy, uz, mz, mx, my);
  return axis == tJigAxis::Y ? my : mz;
}

// Moves the third spring's bar end (its point 1) with the bar's middle, which has
// turned by `turn` radians about the bar's mid point.
void TurnThirdSpring(t3Dpart* third, const t3Dpoint& mid, const t3Dpoint& staticMid, const t3Dpoint& staticEnd,
                     double turn) {
  if (third == nullptr) return;
  const double r = GeoMath::PointDistance(staticEnd, staticMid);
  const double q = Angle(staticEnd.X - staticMid.X, staticEnd.Z - staticMid.Z);
  third->ChangeLocalPoint(1, mid.X + r * std::cos(turn + q), mid.Y, mid.Z + r * std::sin(turn + q));
}

void StoreTwist(tVehicleSuspension& corner, double twist, double rate) {
  StoreResultEveryPass(corner, tCornerSlot::BarTwist, twist);
  StoreDisplayValue(corner, DegreeLabel("Twist"), DisplayCount(corner), {0, 75, 30}, twist, rate, 0);
}

struct tUbarPoints {
  t3Dpoint R0, R1, R2, L0, L1, L2, SR0, SR1, SR2, SL0, SL1, SL2;
};

// The twist in the bar's jig frame: the left blade's angle on the static bar less its
// angle on the moved one, and the drop links' lever arms about the bar's axis.
void UbarJigTwist(const tVehicleSuspension& corner, const tUbarTwistInput& input, const tUbarPoints& p,
                  tBarTwist& twist) {
  tJigPart jig;
  Init(jig, "AngleJig");
  if (RotateToJig(jig, {p.SR0, p.SL0, p.SR2})) {
    const t3Dpoint before = PointOnJig(jig, p.SL2);
    if (AlignJigToDynamic(jig, {p.R0, p.L0, p.R2}, 0)) {
      const t3Dpoint after = PointOnJigDynamic(jig, p.L2);
      twist.Twist = Turn(Angle(before.X, before.Z), Angle(after.X, after.Z)) * kDegrees;
      if (!corner.BasePass) {
        twist.RightLever = -LeverMoment(jig, p.R2, input.RightAttach, p.R0, tJigAxis::Y);
        twist.LeftLever = -LeverMoment(jig, p.L2, input.LeftAttach, p.R0, tJigAxis::Y);
      }
    }
  }
  Done(jig);
}

void ListUbar(tVehicleSuspension& corner, const tUbarPoints& p, const tBarTwist& twist) {
  if (!corner.ListOn) return;
  const std::string heading = "Twist: " + corner.Name;
  const double swayR = twist.SwayR / kDegrees, swayL = twist.SwayL / kDegrees;
  ListSummary(corner, {"", heading, "   Twist: Net/L/R:   " + ListingNumbers({twist.Twist, swayL, swayR})});
  const auto sinCos = [](const t3Dpoint& axis, const t3Dpoint& end) {
    return "   Left sin/cos/atan:" +
           ListingNumbers({end.Z - axis.Z, end.X - axis.X, BladeAngle(axis, end) * kDegrees});
  };
  ListDetail(corner, {"", heading, "Original static points:", "   Right side axis X:" + ListingPoint(p.SR0),
                      "   Right side bladeZ:" + ListingPoint(p.SR2), "Computed points:",
                      "   Right side axis X:" + ListingPoint(p.R0), "   Right side bladeZ:" + ListingPoint(p.R2), "",
                      "Original static points:", "   Left side axis  X:" + ListingPoint(p.SL0),
                      "   Left side blade Z:" + ListingPoint(p.SL2), "Computed points:",
                      "   Left side axis  X:" + ListingPoint(p.L0), "   Left side blade Z:" + ListingPoint(p.L2), "",
                      sinCos(p.SL0, p.SL2), sinCos(p.L0, p.L2),
                      "SwayL/SwayR/Twist    " + ListingNumbers({swayL, swayR, twist.Twist})});
}

}  // namespace

tBarTwist GetTwistUbar(tVehicleSuspension& corner, const tUbarTwistInput& input) {
  constexpr const char* kRoutine = "GetTwistUbar";
  if (!HavePart(corner, input.Right, kRoutine, "right anti-roll bar") ||
      !HavePart(corner, input.RightStatic, kRoutine, "static right anti-roll bar") ||
      !HavePart(corner, input.LeftStatic, kRoutine, "static left anti-roll bar") ||
      !HavePart(corner, input.Left, kRoutine, "left anti-roll bar"))
    return {};
  t3Dpart& right = *input.Right;
  const t3Dpart &left = *input.Left, &rightStatic = *input.RightStatic, &leftStatic = *input.LeftStatic;
  const tUbarPoints p{PartPoint(right, 0),       PartPoint(right, 1),       PartPoint(right, 2),
                      PartPoint(left, 0),        PartPoint(left, 1),        PartPoint(left, 2),
                      PartPoint(rightStatic, 0), PartPoint(rightStatic, 1), PartPoint(rightStatic, 2),
                      PartPoint(leftStatic, 0),  PartPoint(leftStatic, 1),  PartPoint(leftStatic, 2)};
  const double swayR = Turn(BladeAngle(p.R0, p.R2), BladeAngle(p.SR0, p.SR2));
  const double swayL = Turn(BladeAngle(p.L0, p.L2), BladeAngle(p.SL0, p.SL2));
  tBarTwist twist{(swayR - swayL) * kDegrees, swayR * kDegrees, swayL * kDegrees};
  if (input.NewTwist) UbarJigTwist(corner, input, p, twist);

  if (input.ThirdSpring) {
    // The bar's middle turns between its two ends in proportion to where it lies.
    const double armR = GeoMath::PointDistance(p.SR0, p.SR1), armL = GeoMath::PointDistance(p.SL0, p.SL1);
    const double w = armR + armL > 0.0 ? armR / (armR + armL) : 0.5;
    const double middle = (1.0 - w) * swayR + w * swayL;
    TurnThirdSpring(input.ThirdRight, p.R1, p.SR1, PartPoint(rightStatic, 4), middle);
    TurnThirdSpring(input.ThirdLeft, p.L1, p.SL1, PartPoint(leftStatic, 4), middle);
  }

  if (corner.BasePass) {
    right.StoreBaseValue(kBaseTwist, twist.Twist);
    right.StoreBaseValue(kBaseSwayR, twist.SwayR);
    right.StoreBaseValue(kBaseSwayL, twist.SwayL);
  }
  const double rate = RateAgainst(corner, twist.Twist, right.GetBaseValue(kBaseTwist));
  // The twist takes its sign from the way the right blade moved since the base pass.
  if (corner.RatePass && twist.SwayR > right.GetBaseValue(kBaseSwayR)) twist.Twist = -twist.Twist;
  StoreTwist(corner, twist.Twist, rate);
  ListUbar(corner, p, twist);
  return twist;
}

tBarTwist GetTwistTbar(tVehicleSuspension& corner, const tTbarTwistInput& input) {
  if (!HavePart(corner, input.Bar, "GetTwistTbar", "T-bar") ||
      !HavePart(corner, input.Static, "GetTwistTbar", "static T-bar"))
    return {};
  t3Dpart& bar = *input.Bar;
  const t3Dpoint C0 = PartPoint(bar, 0), C1 = PartPoint(bar, 1), C2 = PartPoint(bar, 2), C3 = PartPoint(bar, 3);
  const t3Dpoint S0 = PartPoint(*input.Static, 0), S1 = PartPoint(*input.Static, 1);
  const t3Dpoint S2 = PartPoint(*input.Static, 2), S3 = PartPoint(*input.Static, 3);
  const t3Dpoint relativeArm = Plus(S1, Minus(C2, C1));
  const double move3 = GeoMath::PointDistance(S2, relativeArm);
  const double base = GeoMath::PointDistance(S2, S1);

  tBarTwist twist;
  const double blade = Length(Minus(S3, S2));
  if (blade <= 0.001) {
    twist.Twist = kNoValue;
  } else {
    // The chord between the static and the current blade, on the blade's circle.
    const double chord = Length(Minus(Minus(S3, S2), Minus(C3, C2)));
    twist.Twist = 2.0 * ArcSin(chord / (2.0 * blade)) * kDegrees;
  }
  if (input.NewTwist) {
    tJigPart jig;
    Init(jig, "AngleJig");
    if (RotateToJig(jig, {S1, S0, S2}, {3, 2})) {
      const t3Dpoint before = PointOnJig(jig, S2);
      if (AlignJigToDynamic(jig, {C1, C0, {C1.X, S2.Y, C1.Z, 0}}, 0)) {
        const t3Dpoint after = PointOnJigDynamic(jig, C2);
        twist.Twist = Turn(Angle(before.Y, before.X), Angle(after.Y, after.X)) * kDegrees;
        if (!corner.BasePass) {
          twist.RightLever = -LeverMoment(jig, C2, input.RightAttach, C1, tJigAxis::Z);
          twist.LeftLever = LeverMoment(jig, C3, input.LeftAttach, C1, tJigAxis::Z);
        }
      }
    }
    Done(jig);
  }
  if (!input.Report) return twist;

  if (corner.BasePass) bar.StoreBaseValue(kBaseTwist, twist.Twist);
  StoreTwist(corner, twist.Twist, RateAgainst(corner, twist.Twist, bar.GetBaseValue(kBaseTwist)));
  if (corner.ListOn) {
    const std::string heading = "Twist: " + corner.Name;
    ListSummary(corner, {"", heading, "   Twist: Net/Move3/Base:   " + ListingNumbers({twist.Twist, move3, base})});
    ListDetail(corner, {"", heading, "Original static points:", "   Right side pivot: " + ListingPoint(S1),
                        "   Right side arm:   " + ListingPoint(S2), "Dynamic points:",
                        "   Right side pivot: " + ListingPoint(C1), "   Right side arm:   " + ListingPoint(C2),
                        "Computed points:", "   Relative arm point" + ListingPoint(relativeArm)});
  }
  return twist;
}
