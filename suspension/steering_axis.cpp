/*
 * Finds where a wheel's steering axis meets the ground and derives caster, trail, kingpin angle
 * and kingpin offset from it, for an upright with two ball joints, for a five-link layout and for
 * a solid axle. It also works out the tire spin and the caster difference between right and left.
 * The kingpin routines read their points from the corner's parts, intersect the axis with the
 * ground plane, and write the angles and distances into the corner. From there the values go to
 * the result slots, the display and, when listing is on, the summary and detail listings. Values
 * that cannot be computed travel as kNoValue, with display code 99.
 */
#include "suspension/steering_axis.h"

#include <cmath>
#include <numbers>
#include <string>

#include "body/rigid_part.h"
#include "core/geometry_math.h"
#include "suspension/base_pass.h"
#include "suspension/corner_model.h"
#include "suspension/corner_reporting.h"

namespace {

// Where a steering axis through two points meets the ground.
struct tAxisGround {
  bool Level = false;  // the axis runs level (or is not a line): no ground point
  t3Dpoint Ground;
  double Caster = 0.0;          // the axis' lean in the side view, degrees
  double RawInclination = 0.0;  // its lean in the front view, degrees, as Y grows
};

// `first` is the point the line is taken from; a level line gives the ground below it.
tAxisGround AxisGround(const t3Dpoint& first, const t3Dpoint& second, bool report, const std::string& name) {
  // The coordinates are passed as Z, X, Y, so the plane at 0.0 across the first of them is the
  // ground, Z = 0, and the two results are X and Y. An axis through (1, 20, 10) and (0, 18, 20)
  // meets it at X = 2, Y = 22. The Z of Ground is not written.
  tAxisGround axis;
  axis.Level = !GeoMath::LineIntersectPlane(first.Z, first.X, first.Y, second.Z, second.X, second.Y, 0.0, report,
                                            name, axis.Ground.X, axis.Ground.Y, axis.Caster, axis.RawInclination);
  return axis;
}

// Side mirrors the lateral values, so that both wheels of a symmetrical car get the same sign.
// With contact Y 30, ground Y 28 and Side 1 the offset is 2; with -30, -28 and Side -1 it is 2
// again. Caster and trail lie in the side view and need no mirroring.
void SetSteeringAxis(tVehicleSuspension& corner, const tAxisGround& axis) {
  const t3Dpoint& P = corner.ContactPoint;
  corner.KingpinAngle = -axis.RawInclination * corner.Side;
  corner.CasterTrail = P.X - axis.Ground.X;
  corner.KingpinOffset = (P.Y - axis.Ground.Y) * corner.Side;
  corner.Caster = axis.Caster;
}

tKingpinValues NoKingpin() { return {kNoValue, kNoValue, kNoValue, kNoValue}; }

tKingpinValues KingpinThrough(tVehicleSuspension& corner, t3Dpart* sketch, const t3Dpoint& lower,
                              const t3Dpoint& upper) {
  // The axis keeps no base value: an unlisted base pass has no use for it.
  if (BasePassUnlisted(corner)) return NoKingpin();
  // A level axis (or one through points that are not numbers) never reaches the ground.
  const tAxisGround axis = AxisGround(lower, upper, false, "GetKingpin");
  // Both points are tested as well as the Level flag, so that no angle is formed from a coordinate
  // that is not a number.
  const bool level = axis.Level || !IsFinitePoint(lower) || !IsFinitePoint(upper);
  const int code = level ? 99 : 0;
  // Point 0 is the lower pivot, 1 the upper and 2 the ground point; the two lines run from the
  // lower pivot to each of the others. The sketch is redrawn before the level case is sorted out,
  // so it follows the pivots in that case too.
  RedrawShownSketch(corner, sketch, {lower, upper, axis.Ground}, {{0, 1}, {0, 2}});
  if (level) {
    // All four fields are overwritten, so that values from an earlier position cannot pass for
    // those of this one.
    corner.Caster = corner.CasterTrail = corner.KingpinAngle = corner.KingpinOffset = kNoValue;
  } else {
    SetSteeringAxis(corner, axis);
  }
  // The corner fields keep the plain values; what is stored, shown, listed and returned is the
  // version that went through Marked.
  const tKingpinValues values{Marked(corner.Caster), Marked(corner.CasterTrail), Marked(corner.KingpinAngle),
                              Marked(corner.KingpinOffset)};
  StoreResult(corner, tCornerSlot::Caster, values.Caster);
  StoreResult(corner, tCornerSlot::CasterTrail, values.Trail);
  StoreResult(corner, tCornerSlot::KingpinAngle, values.KingpinAngle);
  StoreResult(corner, tCornerSlot::KingpinOffset, values.KingpinOffset);
  StoreDisplayValue(corner, "Caster", 2, {0, 75, 20}, values.Caster, values.Trail, code);
  StoreDisplayValue(corner, "Kingpin", 2, {0, 50, 20}, values.KingpinAngle, values.KingpinOffset, code);

  if (corner.ListOn) {
    const std::string heading = "Kingpin Axis: " + corner.Name;
    const std::string angle = "Kingpin angle   " + ListingNumber(values.KingpinAngle);
    const std::string offset = "Kingpin offset  " + ListingNumber(values.KingpinOffset);
    const std::string caster = "Caster angle    " + ListingNumber(values.Caster);
    const std::string trail = "Caster trail    " + ListingNumber(values.Trail);
    ListSummary(corner, {"", heading, angle, offset, caster, trail});
    // In the five-link case the two ball joint lines show the virtual pivots, because those are
    // the points handed in.
    ListDetail(corner, {"", heading, "   Lower ball joint: " + ListingPoint(lower),
                        "   Upper ball joint: " + ListingPoint(upper), "   Kingpin Axis is   " + ListingPoint(axis.Ground),
                        "", angle, offset, caster, trail});
  }
  return values;
}

// Callers check pUpright first, as it is used here without a test. Since this runs before
// KingpinThrough, the three points are refreshed even on an unlisted base pass that computes no
// axis. The axis itself does not use the locked-wheel point.
void ReadBallJoints(tVehicleSuspension& corner) {
  const t3Dpart& upright = *corner.pUpright;
  corner.LowerBallJoint = PartPoint(upright, corner.UprightPointNo[0]);
  corner.UpperBallJoint = PartPoint(upright, corner.UprightPointNo[1]);
  corner.LockedWheelPoint = PartPoint(upright, corner.UprightPointNo[4]);
}

// The point halfway between the closest points of two lines.
t3Dpoint VirtualPivot(const t3Dpoint& a1, const t3Dpoint& a2, const t3Dpoint& b1, const t3Dpoint& b2) {
  // Two links in space seldom cross exactly, so the middle of the shortest gap stands for the
  // crossing: closest points (0, 20, 5) and (0, 20, 7) give (0, 20, 6). For lines that do cross,
  // both points coincide with the result.
  t3Dpoint s, t;
  GeoMath::MinimumDistanceBetweenLines(a1, a2, b1, b2, s, t);
  return {(s.X + t.X) * 0.5, (s.Y + t.Y) * 0.5, (s.Z + t.Z) * 0.5, 0};
}

void TireSpin(tVehicleSuspension& corner, const t3Dpart* part, int pointH, int pointN, const char* routine) {
  // The part is checked before the base pass is left, so a missing part is noticed on that pass
  // too.
  if (!HavePart(corner, part, routine, "wheel")) return;
  if (corner.BasePass) return;  // the spin is only shown, and a base pass shows nothing
  const t3Dpoint H = PartPoint(*part, pointH);
  const t3Dpoint N = PartPoint(*part, pointN);
  const t3Dpoint& P = corner.ContactPoint;
  const double a = GeoMath::PointDistance(N, H);
  double b = GeoMath::PointDistance(N, P);
  // A distance has no sign, so the spin takes its direction from X: it is negative when N lies at
  // a smaller X than the contact point.
  if (N.X < P.X) b = -b;
  // The chord from N to P on the circle of radius a about H.
  const bool defined = a > 0.001;
  // A chord b on a circle of radius a spans an angle of 2 asin(b / 2a); the factor 360 / pi holds
  // both the 2 and the change to degrees. With a = 12 and b = 12 this is 2 x 30 = 60 degrees. A
  // radius of 0.001 or less would make the division meaningless, so the spin is then 0 with code
  // 99.
  const double spin = defined ? ArcSin(0.5 * b / a) * 360.0 / std::numbers::pi : 0.0;
  StoreDisplayValue(corner, "T-Spin", 1, {0, 25, 30}, spin, kNoValue, defined ? 0 : 99);
}

}  // namespace

tKingpinValues GetKingpin(tVehicleSuspension& corner, t3Dpart* sketch) {
  if (!HavePart(corner, corner.pUpright, "GetKingpin", "upright")) return NoKingpin();
  ReadBallJoints(corner);
  return KingpinThrough(corner, sketch, corner.LowerBallJoint, corner.UpperBallJoint);
}

// Here each end of the axis is held by two separate links instead of one ball joint. The wheel
// turns about the point where the lines of the two links meet or come closest, so that virtual
// pivot takes the ball joint's place, and the rest runs as in GetKingpin.
tKingpinValues GetKingpinFiveLink(tVehicleSuspension& corner, t3Dpart* sketch) {
  if (!HavePart(corner, corner.pUpright, "GetKingpin", "upright") ||
      !HavePart(corner, corner.pChassis, "GetKingpin", "chassis"))
    return NoKingpin();
  ReadBallJoints(corner);
  const t3Dpart& chassis = *corner.pChassis;
  const t3Dpart& upright = *corner.pUpright;
  corner.WorkPointA = PartPoint(chassis, corner.ChassisPointNo[0]);
  corner.WorkPointC = PartPoint(chassis, corner.ChassisPointNo[1]);
  corner.WorkPointD = PartPoint(chassis, corner.ChassisPointNo[2]);
  corner.WorkPointF = PartPoint(chassis, corner.ChassisPointNo[3]);
  // Points 11 and 12 of the upright are the outer ends of the second lower and second upper link;
  // the first links end at the ordinary ball joints.
  const t3Dpoint secondLower = PartPoint(upright, 11);
  const t3Dpoint secondUpper = PartPoint(upright, 12);
  const t3Dpoint lower = VirtualPivot(corner.WorkPointA, corner.LowerBallJoint, corner.WorkPointC, secondLower);
  const t3Dpoint upper = VirtualPivot(corner.WorkPointD, corner.UpperBallJoint, corner.WorkPointF, secondUpper);
  return KingpinThrough(corner, sketch, lower, upper);
}

void GetTireSpin(tVehicleSuspension& corner) {
  TireSpin(corner, corner.pUpright, corner.UprightPointNo[5], corner.UprightPointNo[4], "GetTireSpin");
}

// Axle points 3 and 2 are the ones GetRearaxleKingpin reads as hub centre and locked-wheel point.
void GetRearaxleTireSpin(tVehicleSuspension& corner) {
  TireSpin(corner, corner.pRearaxle, 3, 2, "GetRearaxleTireSpin");
}

double GetCasterSplit(tVehicleSuspension& corner, double casterRight, double casterLeft) {
  // A caster that could not be computed leaves no split to show.
  const bool known = casterRight != kNoValue && casterLeft != kNoValue;
  // Right minus left: 4.5 and 4.0 degrees give a split of 0.5, and a negative split means more
  // caster on the left.
  const double split = known ? casterRight - casterLeft : kNoValue;
  StoreDisplayValue(corner, "C-Split", 1, {0, 25, 20}, split, kNoValue, known ? 0 : 99);
  if (corner.ListOn) {
    // The strings live as long as this local list does, which lets both listings share them; the
    // list must not be kept beyond this block.
    const std::initializer_list<std::string> lines{"", "Caster Trail: " + corner.Name,
                                                   "Caster Split    " + ListingNumber(split)};
    ListSummary(corner, lines);
    ListDetail(corner, lines);
  }
  return Marked(split);
}

// A solid axle has no ball joints, so the line from the hub centre to the locked-wheel point
// serves as the axis. Unlike KingpinThrough, this runs on an unlisted base pass too and asks the
// intersection to report. Without an axle part it returns before any corner field is changed.
tAxleCaster GetRearaxleKingpin(tVehicleSuspension& corner) {
  if (!HavePart(corner, corner.pRearaxle, "GetRearaxleKingpin", "rear-axle")) return {kNoValue, kNoValue};
  corner.HubCenter = PartPoint(*corner.pRearaxle, 3);
  corner.LockedWheelPoint = PartPoint(*corner.pRearaxle, 2);
  const tAxisGround axis = AxisGround(corner.HubCenter, corner.LockedWheelPoint, true, "GetRearaxleKingpin");
  // Level is not consulted: a level line uses the ground point below the hub centre. All four
  // steering fields of the corner are set, though caster and trail alone are returned.
  SetSteeringAxis(corner, axis);
  const tAxleCaster values{Marked(corner.Caster), Marked(corner.CasterTrail)};
  StoreResult(corner, tCornerSlot::Caster, values.Caster);
  StoreDisplayValue(corner, "Caster", 2, {0, 75, 20}, values.Caster, values.Trail, 0);
  StoreDisplayValue(corner, DegreeLabel("Index"), 1, {0, 75, 20}, values.Caster, kNoValue, 0);
  if (corner.ListOn) {
    const std::string heading = "Rearaxle Axis: " + corner.Name;
    const std::string caster = "Caster angle    " + ListingNumber(values.Caster);
    const std::string trail = "Caster trail    " + ListingNumber(values.Trail);
    ListSummary(corner, {"", heading, caster, trail});
    ListDetail(corner, {"", heading, "   Center of Hub:    " + ListingPoint(corner.HubCenter),
                        "   Locked-wheel point" + ListingPoint(corner.LockedWheelPoint),
                        "   Kingpin Axis is   " + ListingPoint(axis.Ground), "", caster, trail});
  }
  return values;
}
