// The derivative analysis of one side at its solved position.

#include "analyses/rollcentre/rc_stable_derivatives.h"

#include <cmath>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace {

constexpr double kR2D = 57.29577951308232;
constexpr int kLeftTwin = 100, kCentreOfGravity = 199, kLockedWheel = 12;
constexpr const char* kNotValid = "Not Valid";

// A solved point; a left one mirrored to the right.
t3Dpoint Solved(const TSuspensionGeometryRecord& g, int n, bool right) {
  const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
  return {p.X, right ? p.Y : -p.Y, p.Z, 0};
}

// An arm's perpendicular length from its pivot axis (base) to the ball joint (apex), its
// axis point at the ball joint's station and its inclination.
struct tArm {
  double Length = kArmLengthFallback;
  double Incline = 0.0;
  bool Found = false;
};
tArm Arm(const t3Dpoint& front, const t3Dpoint& rear, const t3Dpoint& joint, double fallback) {
  tArm arm;
  double offset = 0.0, proportion = 0.0;
  arm.Found = GeoMath::DetermineAarmLength(false, front, rear, joint, arm.Length, offset, proportion) &&
              std::isfinite(arm.Length);
  if (!arm.Found) arm.Length = fallback;
  // Pivots side by side across the car have no axis point at the joint's station: the
  // arm's incline is then no figure, whatever units the file is in.
  if (rear.X == front.X) {
    arm.Incline = kDerivativeNoValue;
    return arm;
  }
  const double axisZ = GeoMath::InterpolateLinear(rear.X, rear.Z, front.X, front.Z, joint.X);
  arm.Incline = GeoMath::AngleOfVector(joint.Z - axisZ, arm.Length);
  return arm;
}

// a / b, or the no-value mark when b is 0 or the quotient not finite.
double Ratio(double a, double b) {
  if (b == 0.0) return kDerivativeNoValue;
  const double r = a / b;
  return std::isfinite(r) ? r : kDerivativeNoValue;
}

}  // namespace

void tStableDerivatives::LoadPoints(const TSuspensionGeometryRecord& g, bool right) {
  Right = right;
  const int twin = right ? 0 : kLeftTwin;
  t3Dpoint* points[] = {&A, &B, &C, &D, &E, &F};
  for (int k = 0; k < 6; ++k) *points[k] = Solved(g, k + 1 + twin, right);
  N = Solved(g, kLockedWheel + twin, right);
  CG = Solved(g, kCentreOfGravity, right);
  const tGeoPoint& contact = right ? g.RightContactPoint : g.LeftContactPoint;
  Contact = {contact.X, right ? contact.Y : -contact.Y, contact.Z, 0};
  // The centres where the solver found them: none of a corner that did not close.
  const tSolvedPosition solved(g);
  const auto corner = solved.Corner(right);
  Closed = corner || !solved.Computed();
  NotClosed = Closed ? std::string() : solved.NotClosedLine(right);
  const auto fv = corner ? corner->FrontViewCentre() : std::nullopt;
  const auto sv = corner ? corner->SideViewCentre() : std::nullopt;
  const t3Dpoint mark{kDerivativeNoValue, kDerivativeNoValue, kDerivativeNoValue, 0};
  FrontViewIC = fv ? t3Dpoint{0.0, right ? fv->Y : -fv->Y, fv->Z, 0} : mark;
  SideViewIC = sv ? *sv : mark;
  SideViewFound = sv.has_value();
}

void tStableDerivatives::CalculateArms(bool armMessages) {
  if (!Closed) {
    platform::ShowMessage(NotClosed);  // each time the side is read: it has nothing else
    UpperLength = UpperBase = LowerLength = LowerBase = UpperIncline = LowerIncline = kDerivativeNoValue;
    return;
  }
  const tArm upper = Arm(D, F, E, kArmLengthFallback), lower = Arm(A, C, B, kArmLengthFallback);
  if (!upper.Found && armMessages) platform::ShowMessage("ERROR Unable to calculate Upper A-arm length");
  if (!lower.Found && armMessages) platform::ShowMessage("ERROR Unable to calculate Lower A-arm length");
  UpperLength = UpperBase = upper.Length;
  LowerLength = LowerBase = lower.Length;
  UpperIncline = upper.Incline;
  LowerIncline = lower.Incline;
}

void tStableDerivatives::LocateInstantCenters() {
  FrontViewIC.X = Contact.X;
  SideViewIC.Y = Contact.Y;
  WheelIncline = GeoMath::AngleOfVector(FrontViewIC.Z - Contact.Z, std::fabs(FrontViewIC.Y - Contact.Y));
}

namespace {

// One view's line from the contact through its instant centre: its rise per unit of
// length, its angle and its height at the centre of gravity (`across` from the contact).
struct tViewLine {
  double Incline = kDerivativeNoValue, Angle = kDerivativeNoValue, Height = kDerivativeNoValue;
};
tViewLine ViewLine(bool found, double length, double rise, double across, const char* heightCaption,
                   tViewTexts& texts) {
  tViewLine line;
  if (!found || length <= 0.001) {
    texts.Incline = texts.Angle = texts.Height = kNotValid;
    return line;
  }
  line.Incline = rise / length;
  line.Angle = std::atan(line.Incline) * kR2D;
  line.Height = line.Incline * across;
  texts.Incline = ResultText10(line.Incline) + " incline";
  texts.Angle = ResultText10(line.Angle) + " degrees";
  texts.Height = ResultText10(line.Height) + heightCaption;
  return line;
}

}  // namespace

void tStableDerivatives::CalculateGeometry() {
  if (!Closed) {
    WheelIncline = FrontIncline = FrontAngle = RollCentreHeight = kDerivativeNoValue;
    SideIncline = SideAngle = PitchCentreHeight = kDerivativeNoValue;
    FrontLength = SideLength = kDerivativeNoValue;
    FrontTexts = SideTexts = {kNotValid, kNotValid, kNotValid, kNotValid, kNotValid};
    return;
  }
  LocateInstantCenters();
  FrontLength = std::fabs(FrontViewIC.Y - N.Y);
  FrontTexts.Centre = ResultText10(FrontViewIC.Y) + ResultText10(FrontViewIC.Z);
  FrontTexts.Length = ResultText10(FrontLength) + " length";
  if (FrontLength <= 0.001)
    platform::ShowMessage(
        platform::Lines({"ERROR  Invalid Front-View Instant Center length is" + ResultText10(FrontLength),
                         "GeoRCstableDerivativeUnit  CalculateGeometry"}));
  const tViewLine front =
      ViewLine(true, FrontLength, FrontViewIC.Z - N.Z, N.Y - CG.Y, " Roll Center height", FrontTexts);
  FrontIncline = front.Incline, FrontAngle = front.Angle, RollCentreHeight = front.Height;
  // Side view the same towards the pitch centre; a centre the solver did not find is no
  // centre at all.
  SideLength = SideViewFound ? std::fabs(SideViewIC.X - N.X) : 0.0;
  SideTexts.Centre = SideViewFound ? ResultText10(SideViewIC.X) + ResultText10(SideViewIC.Z) : kNotValid;
  SideTexts.Length = SideViewFound ? ResultText10(SideLength) + " length" : kNotValid;
  if (SideViewFound && SideLength <= 0.001)
    platform::ShowMessage(
        platform::Lines({"ERROR  Invalid Side-View Instant Center length is" + ResultText10(SideLength),
                         "GeoRCderivUnit  CalculateGeometry"}));
  const tViewLine side =
      ViewLine(SideViewFound, SideLength, SideViewIC.Z - N.Z, N.X - CG.X, " Pitch Center height", SideTexts);
  SideIncline = side.Incline, SideAngle = side.Angle, PitchCentreHeight = side.Height;
}

void tStableDerivatives::CalculateDerivatives() {
  if (!Closed) {
    const tPointDerivatives none{kDerivativeNoValue, kDerivativeNoValue, kDerivativeNoValue, kDerivativeNoValue};
    Upper = Lower = Wheel = none;
    LU = LL = LN = P = Q = RollCentre1 = RollCentre2 = kDerivativeNoValue;
    WheelValid = false;
    return;
  }
  const t3Dpoint fv = FrontViewIC;
  LU = GeoMath::PointDistance(E, fv);
  LL = GeoMath::PointDistance(B, fv);
  LN = GeoMath::PointDistance(N, fv);
  // A ball joint turning on its arm while the wheel turns about the instant centre.
  const auto joint = [this](double l, double theta, double arm) {
    const double l2 = l * l, l4 = l2 * l2, n2 = LN * LN;
    return tPointDerivatives{Ratio(-l2 * std::sin(theta), LN), Ratio(-l4 * std::cos(theta), n2 * arm),
                             Ratio(l2 * std::cos(theta), LN), Ratio(-l4 * std::sin(theta), n2 * arm)};
  };
  const tPointDerivatives none{kDerivativeNoValue, kDerivativeNoValue, kDerivativeNoValue, kDerivativeNoValue};
  Upper = UpperIncline == kDerivativeNoValue ? none : joint(LU, UpperIncline, UpperLength);
  Lower = LowerIncline == kDerivativeNoValue ? none : joint(LL, LowerIncline, LowerLength);
  // The contact in the upright's frame: along the ball-joint line (P) and square to it (Q).
  const double dY = E.Y - B.Y, dZ = E.Z - B.Z;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  WheelValid = GeoMath::Invert2by2matrix(dY, dZ, dZ, -dY, x1, y1, x2, y2);
  const auto pointText = [](const char* caption, const t3Dpoint& p) { return caption + ResultVectorText10(p); };
  if (!WheelValid) {
    P = Q = 0.0;
    Wheel = {kDerivativeNoValue, kDerivativeNoValue, kDerivativeNoValue, kDerivativeNoValue};
    RollCentre1 = RollCentre2 = kDerivativeNoValue;
    platform::ShowMessage(platform::Lines({"ERROR Inverting 2x2 matrix for Tire Contact point", pointText("Upper E", E),
                                           pointText("Lower B", B), pointText("Tire Contact", N)}));
    return;
  }
  const double ry = N.Y - B.Y, rz = N.Z - B.Z;
  P = x1 * ry + x2 * rz;
  Q = y1 * ry + y2 * rz;
  const double verifyY = B.Y + dY * P + dZ * Q, verifyZ = B.Z + dZ * P - dY * Q;
  if (std::fabs(verifyY - N.Y) > 0.001 || std::fabs(verifyZ - N.Z) > 0.001)
    platform::ShowMessage(
        platform::Lines({"WARNING  Tire Contact point 2x2 Inversion problem", pointText("Upper E", E),
                         pointText("Lower B", B), pointText("Tire Contact", N), "P primary" + ResultText10(P),
                         "Q offset " + ResultText10(Q), "VerifyY" + ResultText10(verifyY) + ResultText10(verifyZ)}));
  // The contact carried by the upright between the two joints.
  const auto carried = [this](double lY, double lZ, double uY, double uZ) {
    return std::pair{lY + (uY - lY) * P + (uZ - lZ) * Q, lZ + (uZ - lZ) * P - (uY - lY) * Q};
  };
  const bool armsValid = Upper.Y1 != kDerivativeNoValue && Lower.Y1 != kDerivativeNoValue;
  const bool secondsValid = armsValid && Upper.Y2 != kDerivativeNoValue && Lower.Y2 != kDerivativeNoValue;
  const auto [y1w, z1w] = carried(Lower.Y1, Lower.Z1, Upper.Y1, Upper.Z1);
  const auto [y2w, z2w] = carried(Lower.Y2, Lower.Z2, Upper.Y2, Upper.Z2);
  Wheel = {armsValid ? y1w : kDerivativeNoValue, secondsValid ? y2w : kDerivativeNoValue,
           armsValid ? z1w : kDerivativeNoValue, secondsValid ? z2w : kDerivativeNoValue};
  // The roll-centre height follows the contact's path: its slope and its curvature.
  RollCentre1 = armsValid ? Ratio(N.Y * Wheel.Y1, Wheel.Z1) : kDerivativeNoValue;
  RollCentre2 = secondsValid && RollCentre1 != kDerivativeNoValue && LN != 0.0
                    ? (Wheel.Y2 / Wheel.Z1 - Wheel.Y1 * Wheel.Z2 / (Wheel.Z1 * Wheel.Z1)) * N.Y / LN
                    : kDerivativeNoValue;
}

void tStableDerivatives::ComputeAll(const TSuspensionGeometryRecord& g, bool right, bool armMessages) {
  LoadPoints(g, right);
  CalculateArms(armMessages);
  CalculateGeometry();
  CalculateDerivatives();
}
