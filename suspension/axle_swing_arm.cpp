/*
 * Crosses two side-view lines, one through chassis point 0 and axle point 0, the other through the
 * upper link's two mounts, and derives the swing-arm results from where they meet. The working
 * points go into the corner record first, because the motion-centre call and the later formulas
 * read them back from there. A missing part or a failed intersection ends the routine before any
 * result, sketch or display value is written.
 */
#include "suspension/axle_swing_arm.h"

#include <cmath>
#include <numbers>

#include "body/rigid_part.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "suspension/corner_reporting.h"
#include "suspension/motion_centre.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr int kUpperLinkMount = 1, kHubCenter = 3;

// The lateral place of a side-view point on the 3-D line A-E, measured along the
// line's longer side-view span.
double PlaceOnLine(const t3Dpoint& A, const t3Dpoint& E, double x, double z) {
  // The fraction t is 0 at A and 1 at E and may run past either end. With A at X 0, Y 10 and E at
  // X 20, Y 20, a centre at x = 50 gives t = 2.5 and Y = 35.
  const double spanX = E.X - A.X, spanZ = E.Z - A.Z;
  double t = 0.0;
  if (std::fabs(spanX) >= std::fabs(spanZ)) {
    // Coincident side-view points leave t at 0, so the answer is A.Y; the other branch needs no
    // such test, since its span exceeds a non-negative number.
    if (spanX != 0.0) t = (x - A.X) / spanX;
  } else {
    t = (z - A.Z) / spanZ;
  }
  return t * E.Y + (1.0 - t) * A.Y;
}

double DriveAngle(const t3Dpoint& H, double referenceZ, double centreX, double centreZ) {
  const double L = centreX - H.X;
  // Written as a negated comparison so that a NaN length also yields kNoValue.
  if (!(std::fabs(L) > 0.001)) return kNoValue;
  if (L >= 0.0) return GeoMath::AngleOfVector(referenceZ - centreZ, L) * kDegrees;
  return -GeoMath::AngleOfVector(centreZ - referenceZ, -L) * kDegrees;
}

}  // namespace

tSwingArmCentre GetRearaxleSVSA(tVehicleSuspension& corner, const tAxleSwingArmInput& input) {
  constexpr const char* kRoutine = "GetRearaxleSVSA";
  if (!HavePart(corner, corner.pChassis, kRoutine, "chassis") ||
      !HavePart(corner, corner.pRearaxle, kRoutine, "rear-axle"))
    return {};
  const int upperLinkMount = input.HubIsUpperLinkPoint ? kHubCenter : kUpperLinkMount;
  const t3Dpart& chassis = *corner.pChassis;
  const t3Dpart& axle = *corner.pRearaxle;
  const t3Dpoint A = PartPoint(chassis, 0);
  t3Dpoint T = PartPoint(chassis, 4);
  corner.WorkPointGravity = PartPoint(chassis, corner.ChassisPointNo[4]);
  const t3Dpoint E = PartPoint(axle, 0);
  t3Dpoint S = PartPoint(axle, upperLinkMount);
  corner.LockedWheelPoint = PartPoint(axle, 2);
  corner.HubCenter = PartPoint(axle, kHubCenter);
  // Each mount is replaced independently, so a null pointer keeps the point already read from the
  // corner's own part.
  if (!input.TwistAxle && corner.Side > 0.0) {
    if (input.Chassis != nullptr) T = PartPoint(*input.Chassis, 4);
    if (input.Rearaxle != nullptr) S = PartPoint(*input.Rearaxle, upperLinkMount);
  }
  corner.WorkPointA = A;
  corner.UpperBallJoint = E;
  corner.UpperLinkChassis = T;
  corner.UpperLinkPoint = S;

  tSwingArmCentre centre;
  centre.Found = GeoMath::IntersectTwoLines(A.X, A.Z, E.X, E.Z, T.X, T.Z, S.X, S.Z, ProgramOptions.ErrorWarn < 1,
                                            "SVSA", centre.X, centre.Z);
  // Returns a fresh result, so X and Z are 0 whatever the intersection wrote.
  if (!centre.Found) return {};
  const double ICx = centre.X, ICz = centre.Z;
  // Two lines that cross in side view need not meet in space, so the centre's Y is taken from line
  // A-E alone.
  const t3Dpoint IC{ICx, PlaceOnLine(A, E, ICx, ICz), ICz, 0};

  const tCornerMotion motion = CornerMotionCentre(corner, input.Sketch, corner.LockedWheelPoint, corner.HubCenter,
                                                  tViewPlane::Side, corner.WorkPointGravity.X);
  RedrawSketch(input.Sketch, {A, E, T, S, IC}, {{0, 1}, {2, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}});

  const t3Dpoint& P = corner.ContactPoint;
  double slopeOut = kNoValue, slopeIn = kNoValue, antiOut = kNoValue, antiIn = kNoValue;
  if (std::fabs(ICx) > 0.001) {
    slopeOut = ICz / ICx;
    slopeIn = (ICz - input.TireRadius) / ICx;
    const double h = input.GravityZ;
    if (std::fabs(h) > 0.001) {
      // With wheelbase 100, contact X 0, centre (40, 10), tyre radius 12 and gravity height 20,
      // the slopes are 0.25 and -0.05, giving 125 and -25 percent.
      antiOut = (input.Wheelbase - P.X) * slopeOut / h * 100.0;
      antiIn = (input.Wheelbase - P.X) * slopeIn / h * 100.0;
    }
  }
  const t3Dpoint& H = corner.HubCenter;
  const double drive = DriveAngle(H, input.DriveAngleFromHub ? H.Z : P.Z, ICx, ICz);

  StoreResult(corner, tCornerSlot::SwingArmHeight, ICz);
  StoreResult(corner, tCornerSlot::SwingArmLength, ICx);
  StoreResult(corner, tCornerSlot::SwingArmIncline, slopeOut);
  // The display shows the length from the hub centre, whereas the stored slot above keeps it from
  // the axle origin.
  StoreDisplayValue(corner, "SVSA", 2, {0, 75, 10}, ICx - H.X, ICz, 0);
  StoreDisplayValue(corner, DegreeLabel("Drive"), 1, {0, 50, 10}, drive, kNoValue, 0);
  StoreDisplayValue(corner, "SV-Mot", 2, {0, 75, 30}, motion.U, motion.V, 0);
  StoreDisplayValue(corner, "M-SVSA", 2, {0, 50, 30}, motion.Height, motion.Percent, 0);
  StoreDisplayValue(corner, "AntiOut", 2, {0, 75, 20}, antiOut, slopeOut, 9);
  StoreDisplayValue(corner, "AntiIn", 2, {0, 50, 20}, antiIn, slopeIn, 9);
  return centre;
}
