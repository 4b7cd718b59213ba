/*
 * Turns the placed suspension points of a corner into the two lines that the instant and tangent
 * centres cross in the front view, and lists the finished construction. The points are read first,
 * since the traces are built from them; both kinds of trace hold two points in the plane at the
 * given X, so a strut's line can stand in for an upper arm's.
 */
#include "suspension/front_view_arms.h"

#include <cmath>

#include "body/rigid_part.h"
#include "core/geometry_math.h"
#include "suspension/corner_reporting.h"

bool ReadArmPoints(tVehicleSuspension& corner, const char* routine, tArmPoints& points) {
  // The check stops at the first missing part, before anything is written, so on false both the
  // points and the corner's work points keep their earlier values.
  if (!HavePart(corner, corner.pChassis, routine, "chassis") || !HavePart(corner, corner.pUpright, routine, "upright"))
    return false;
  const t3Dpart& chassis = *corner.pChassis;
  const t3Dpart& upright = *corner.pUpright;
  points.A = corner.WorkPointA = PartPoint(chassis, corner.ChassisPointNo[0]);
  points.C = corner.WorkPointC = PartPoint(chassis, corner.ChassisPointNo[1]);
  points.D = corner.WorkPointD = PartPoint(chassis, corner.ChassisPointNo[2]);
  points.F = corner.WorkPointF = PartPoint(chassis, corner.ChassisPointNo[3]);
  points.G = corner.WorkPointGravity = PartPoint(chassis, corner.ChassisPointNo[4]);
  points.B = corner.LowerBallJoint = PartPoint(upright, corner.UprightPointNo[0]);
  points.E = corner.UpperBallJoint = PartPoint(upright, corner.UprightPointNo[1]);
  // Only a strut's upright carries the strut point.
  if (upright.GetNumberPoints() >= corner.UprightPointNo[2]) points.S = PartPoint(upright, corner.UprightPointNo[2]);
  // N and H, like S, go only to the caller's points; the corner keeps no copy of them.
  points.N = PartPoint(upright, corner.UprightPointNo[4]);
  points.H = PartPoint(upright, corner.UprightPointNo[5]);
  return true;
}

void ArmTrace(tArmTrace& trace, const t3Dpoint& pivot1, const t3Dpoint& pivot2, const t3Dpoint& joint, double x,
              std::string_view name, tAxisFallback fallback) {
  // Clearing first keeps a reused trace from carrying over an earlier pass's values. Check Found
  // before using the points: without a fallback, Joint is left as the unmoved ball joint.
  trace = {};
  const t3Dpoint plane{x, 0, 0, 0};
  trace.Found = GeoMath::DeterminePickupAxisPoint(pivot1, pivot2, plane, false, name, trace.Axis.X, trace.Axis.Y,
                                                  trace.Axis.Z);
  if (trace.Found) {
    // With pivots (-5, 10, 8) and (5, 14, 9) and x = 0, the axis crosses at (0, 12, 8.5), and a
    // joint at (1, 24, 7) moves by -1 in X along the axis to (0, 23.6, 6.9).
    GeoMath::MovePointAlongLine(pivot1, pivot2, joint, plane, trace.Joint.X, trace.Joint.Y, trace.Joint.Z);
    return;
  }
  // An axis lying in the transverse plane never crosses it; the arm's plane still does.
  trace.Joint = joint;
  if (fallback == tAxisFallback::ArmPlane)
    trace.Found = GeoMath::HeightOnThreePointsPlane(pivot1, joint, pivot2, plane, trace.Joint.X, trace.Joint.Y,
                                                    trace.Joint.Z, trace.Axis.X, trace.Axis.Y, trace.Axis.Z);
}

tArmTrace StrutTrace(const t3Dpoint& D, const t3Dpoint& E, const t3Dpoint& S, double x) {
  // The side factor makes the line run outboard from D on both sides when S is above E. For D (22,
  // 25), E (24, 10) and S (23, 20) in Y and Z, the second point is (32, 26): the step (10, 1) is
  // square to the strut's (-1, 10).
  const double k = D.Y >= 0.0 ? 1.0 : -1.0;
  return {true, {x, D.Y, D.Z, 0}, {x, D.Y + k * (S.Z - E.Z), D.Z - k * (S.Y - E.Y), 0}};
}

void ListFrontViewCentre(tVehicleSuspension& corner, const tFrontViewListing& listing) {
  // Leaving here spares the text building when listing is off; past this point Points must be set.
  if (!corner.ListOn) return;
  const tArmPoints& p = *listing.Points;
  const std::string heading = "Instant Center: " + corner.Name;
  const std::string centre = "   Instant Center is " + ListingPoint(listing.Centre);
  const std::string where = "Instant Center is " + ListingNumber(listing.Centre.Y) + " width and " +
                            ListingNumber(listing.Centre.Z) + " height.";
  const std::string length = "Length of virtual swing arm is " + ListingNumber(listing.Length);
  const std::string rate = "dLength of virtual swing arm/dZ" + ListingNumber(listing.LengthRate);
  ListSummary(corner, {"", heading, centre, "", where});
  ListDetail(corner, {"", heading, "   A lower front:    " + ListingPoint(p.A), "   C lower rear:     " + ListingPoint(p.C),
                      "   Lower intersection" + ListingPoint(listing.Lower.Axis),
                      "   B lower ball joint" + ListingPoint(p.B),
                      "   B projected to X=0" + ListingPoint(listing.Lower.Joint), "",
                      "   D upper front:    " + ListingPoint(p.D), "   F upper rear:     " + ListingPoint(p.F),
                      "   Upper intersection" + ListingPoint(listing.Upper.Axis),
                      "   E upper ball joint" + ListingPoint(p.E),
                      "   E projected to X=0" + ListingPoint(listing.Upper.Joint), "", centre,
                      "   Inclination       " + ListingPoint(listing.JackCrossing), "", where});
  // The instant centre sets both flags from its length option, while the tangent centre asks for
  // the length alone.
  if (listing.LengthLine) {
    ListSummary(corner, {length});
    ListDetail(corner, {length});
  }
  if (listing.LengthRateLine) {
    ListSummary(corner, {rate});
    ListDetail(corner, {rate});
  }
}
