// The side test of the dual solve: on which side of a part's plane a reference lies,
// and the special point that fixes the side a part keeps.

#include <cmath>

#include "core/transform_matrix.h"
#include "jigs/jig_frame_kernel.h"
#include "jigs/jig_part_dynamic.h"
#include "jigs/jig_part_rotations.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_vector;

// The sign of the result gives the side. The foot is that of the normal's tip on the line from S
// to P, and the result is how much nearer to P it lies than S. With S at the origin and P at
// (0,0,5), a tip at (0,0,1) gives 5 - 4 = 1, and a tip at (0,0,-1) gives 5 - 6 = -1. The sign
// holds while the foot, on P's side, is less than twice as far from S as P is.
double GetDirection(tJigPart& part, const t3Dpoint& ReferPt, const t3Dpoint& SolvedPoint, const std::string& Text,
                    tJigShow list, tJigBody body) {
  // A refused input returns 0.0, the same value as a normal at right angles to the line, and
  // leaves the Direction fields as they were.
  if (RefuseNotANumber(part, "GetDirection", {ReferPt, SolvedPoint})) return 0.0;
  const bool moved = body == tJigBody::Moved;
  const tGeoPoint S = ToGeo(SolvedPoint);
  t3Dpoint perp;
  GeoMath::GetPerpendicularToPlane(GeoMath::kJig, To3D(part.TargetPoint), To3D(part.DirectPoint),
                                   To3D(part.AttachPoint), SolvedPoint, perp.X, perp.Y, perp.Z);
  // Only the attach and direct points follow the chosen body. The perpendicular above is taken
  // from the static points in both cases and goes into DirectionPerp and the listing, not into the
  // result.
  const tGeoPoint& attach = moved ? part.AttachDynPoint : part.AttachPoint;
  const tGeoPoint& direct = moved ? part.DirectDynPoint : part.DirectPoint;
  double magnitude = 0.0;
  tCoordVector cross;
  // The order S, attach, direct fixes which way the normal points; swapping two of them would turn
  // the sign of the result.
  CrossProduct(ToCoord(S), ToCoord(attach), ToCoord(direct), 1.0, "OOP_Jig  GetDirection", magnitude, cross);
  // The normal's foot on the line to the reference: how far the reference lies along it.
  const tGeoPoint P = moved ? ToGeo(ReferPt) : part.SpecialPoint;
  tGeoPoint foot;
  PointToLine(P, S, ToGeo(cross), foot);
  const double result = Distance(P, S) - Distance(P, foot);
  // A static test must not overwrite the difference of the last moved test, which
  // GetDirectionResults hands out.
  if (moved) part.DirectionDifference = result;
  part.DirectionPerp = ToGeo(perp);
  part.DirectionCross = ToGeo(cross);
  part.DirectionFoot = foot;
  if (list == tJigShow::Show) {
    platform::ShowMessage(platform::Lines(
        {"GetDirection  RotateJigToPointDual: " + Text, "AttachPoint" + P10(attach), "DirectPoint" + P10(direct),
         "TargetPoint" + P10(part.TargetPoint), "SolveTarget" + P10(S), "SolvePerp =" + P10(ToGeo(perp)),
         "CrossProd =" + P10(ToGeo(cross)), "Distance = " + R10(Distance(ToGeo(cross), ToGeo(perp))),
         "ReferPt =  " + P10(P), "RodLength  " + R10(Distance(P, S)), "Check dist " + R10(Distance(P, ToGeo(cross))),
         "GetDistance" + R10(Distance(P, foot)) + R10(result) + R10(Distance(P, ToGeo(cross)) - Distance(P, S))}));
  }
  return result;
}

double GetDirectionChecked(tJigPart& part, const t3Dpoint& ReferPt, const t3Dpoint& SolvedPoint,
                           const std::string& Text) {
  return GetDirection(part, ReferPt, SolvedPoint, Text, tJigShow::Show, tJigBody::Moved);
}

tJigDirectionResults GetDirectionResults(tJigPart& part) {
  // These are copied before GetSpecialDirection runs, because its static test overwrites the
  // perpendicular, cross and foot held in the part.
  tJigDirectionResults results{To3D(part.DirectionPerp), To3D(part.DirectionCross), To3D(part.DirectionFoot),
                               part.DirectionDifference, 0.0};
  results.Special = GetSpecialDirection(part);
  return results;
}

double GetSpecialDirection(tJigPart& part) {
  // Reports a part whose static points span no plane.
  double magnitude = 0.0;
  tCoordVector unused;
  CrossProduct(ToCoord(part.TargetPoint), ToCoord(part.AttachPoint), ToCoord(part.DirectPoint), 1.0,
               "OOP_Jig  GetSpecialDirection: " + part.Name_of_Part, magnitude, unused);
  // For the static body GetDirection reads the reference from part.SpecialPoint; the point passed
  // here only goes through the not-a-number check.
  return GetDirection(part, To3D(part.SpecialPoint), To3D(part.TargetPoint), "", tJigShow::Quiet, tJigBody::Static);
}

void SetSpecialDirection(tJigPart& part, const t3Dpoint& point) {
  if (RefuseNotANumber(part, "SetSpecialDirection", {point})) return;
  // The point must be stored first, since GetSpecialDirection reads it from the part. RotateToJig
  // does not renew SpecialDirection, so a new static frame needs this call again.
  part.SpecialPoint = ToGeo(point);
  part.SpecialDirection = GetSpecialDirection(part);
}

t3Dpoint GetSpecialPoint(const tJigPart& part) { return To3D(part.SpecialPoint); }
t3Dpoint SpecialPointOnJig(const tJigPart& part) { return PointOnJig(part, To3D(part.SpecialPoint)); }
// The stored point is taken here as moved-body coordinates: AttachDynPoint is subtracted from it,
// not AttachPoint.
t3Dpoint SpecialPointOnJigDynamic(const tJigPart& part) { return PointOnJigDynamic(part, To3D(part.SpecialPoint)); }
