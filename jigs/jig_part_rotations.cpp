// Turning a jig part about its major axis: by an angle, and to a distance from a
// reference point (one solution, or both families picked by the special direction).

#include "jigs/jig_part_rotations.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "core/numeric_text.h"
#include "jigs/jig_frame_kernel.h"
#include "jigs/jig_part_dynamic.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_vector;

namespace {

// Degrees in one radian. The rotate-to-point solves work in radians and multiply by this only for
// results and listings.
constexpr double kDegrees = 180.0 / std::numbers::pi;

std::string Axis(int n) { return std::to_string(n); }

// A jig point without offsets mounted on the static or the moved body. The moved-body
// matrices take jig points without offsets; the angle paths remove them.
t3Dpoint MountJig(const tJigPart& part, const tGeoPoint& jig, tJigBody body) {
  // The static body takes jig points with their offsets, so these are put back before mounting.
  if (body == tJigBody::Static) return MountOnBody(part, To3D(jig + Offsets(part)));
  return MountOnDynamicBody(part, To3D(part.HaveDynamicCoords ? jig : jig + Offsets(part)));
}

// A point of the static or the moved body in jig coordinates without offsets.
std::optional<tGeoPoint> JigOf(const tJigPart& part, const t3Dpoint& point, tJigBody body) {
  // The exact reverse of MountJig, and the two must change together: offsets come off only where
  // MountJig adds them. With an X offset of 1.5, a jig X of 4 is mounted as 5.5 and read back as
  // 5.5 - 1.5 = 4.
  if (body == tJigBody::Static) return StaticJigOf(part, ToGeo(point));
  const t3Dpoint jig = PointOnJigDynamic(part, point);
  // Tested before the offsets are taken off, because an undefined point less its offsets would no
  // longer be recognised as undefined.
  if (IsNotSet(jig)) return std::nullopt;
  return part.HaveDynamicCoords ? ToGeo(jig) : ToGeo(jig) - Offsets(part);
}

// Places the target at the given angle about the major axis by rewriting its two other jig
// coordinates, then mounts it on the chosen body. Returns the undefined point for an angle that is
// not a number, an unsupported axis pair or an undefined target.
t3Dpoint TurnTarget(tJigPart& part, double Angle, tJigBody body) {
  const bool moved = body == tJigBody::Moved;
  const std::string routine = moved ? "RotateTargetDynamic" : "RotateTarget";
  const t3Dpoint notSet = NotSet();
  if (RefuseNotANumber(part, routine, {Angle})) return notSet;
  const int major = part.NumberAxis1, minor = part.NumberAxis2;
  const tJigPairTurns* pair = FindAxisPair(major, minor);
  if (!pair) {
    // A major axis from 1 to 3 means that the pairing with the minor axis is at fault, so both
    // numbers are named; otherwise the major axis alone is.
    if (major >= 1 && major <= 3)
      platform::ShowMessage("OOP_Jig Error with NumberAxis1=" + Axis(major) + "  NumberAxis2 is " + Axis(minor) +
                            " NYI");
    else
      platform::ShowMessage("OOP_Jig  " + routine + " with NumberAxis1=" + Axis(major) + " NYI");
    return notSet;
  }
  // The start is the static target even for the moved body, so the angle counts from the static
  // position and repeated calls do not add up.
  const std::optional<tGeoPoint> B = StaticJigOf(part, part.TargetPoint);
  if (!B) return notSet;
  const double r = Coord(*B, pair->Minor), zero = Coord(*B, pair->Third);
  const std::string head = platform::Lines(
      {"ERROR in " + routine + "  NumberAxis1=" + Axis(major), "NumberAxis2 = " + Axis(minor)});
  // This check and the next only tell the user; the turn is still made with the values found.
  if (std::fabs(zero) > 0.001)
    platform::ShowMessage(head + platform::kLineBreak + "Jig Zero value" + R10(zero) + " should be zero.");
  if (std::fabs(r) < 0.001)
    platform::ShowMessage(head + platform::kLineBreak + "Jig Dist value" + R10(r) + " should NOT be zero.");
  // Copying B keeps the coordinate along the major axis. The other two are replaced, not added to:
  // r = 10 with a cosine of 0.8 and a sine of 0.6 gives 8 on the minor axis and 6 on the third.
  tGeoPoint turned = *B;
  const tJigTurn turn = TurnOfAngle(Angle);
  Coord(turned, pair->Minor) = r * turn.Cos;
  Coord(turned, pair->Third) = r * turn.Sin;
  if (pair->Code == 12) {
    // The same turn as a rotation matrix about jig X, as a cross-check.
    part.MatrixB.SetRotationX(Angle);
    const tGeoPoint check = Apply(part.MatrixB, *B);
    // A mismatch is only reported. The point from the sine and cosine is the one used, whatever
    // the matrix gives.
    if (PointsDiffer(check, turned)) {
      platform::ShowMessage(platform::Lines(
          {"OOP_Jig  " + routine + "  ERROR " + part.Name_of_Part, "Angle, Dist" + R10(Angle) + R10(r),
           "JigB" + P10(*B), "MatrixB (Matrix3by3" + P10(check), "RotateB (original) " + P10(turned),
           ToText(part.MatrixB)}));
    }
  }
  // The stored jig point includes the offsets, while MountJig gets the point without them, since
  // it adds them itself where the body needs them.
  part.RotatedTargetJig = turned + Offsets(part);
  return MountJig(part, turned, body);
}

// What both rotate-to-point solves take from the part: the target B and the reference R
// on the jig, and their radii and angles in the plane of turning (u, v).
struct tPointProblem {
  // Both points are without offsets, so the major axis passes through the origin of the u, v plane
  // and the radii can be taken from there.
  tGeoPoint B, R;
  int major = 0, u = 0, v = 0;
  double m = 1.0;  // the side of B on the u axis (majors 1 and 3)
  // In the plane of turning, c is the radius of B, rho that of R, and d the distance wanted
  // between them; offset is their separation along the axis. The two angles are in radians.
  double offset = 0.0, c = 0.0, rho = 0.0, d = 0.0, thetaB = 0.0, thetaR = 0.0;
  bool reachable = true;  // the distance is not shorter than the offset along the axis

  // B turned by `angle` (radians) from its own place, in the sense of m.
  tGeoPoint Candidate(double angle) const {
    tGeoPoint p = B;
    // An angle of 0 gives B back. With c = 5, thetaB at 180 degrees and m = -1, a turn of 30
    // degrees leads to 150 degrees, that is u = -4.33 and v = 2.5.
    const double at = thetaB + m * angle;
    Coord(p, u) = c * std::cos(at);
    Coord(p, v) = c * std::sin(at);
    return p;
  }
};

// Reduces the search in space to a triangle in the plane of turning, and records JigRefer and
// RotateHeight on the part. An undefined axis or point yields no problem at all; a distance that
// is too short yields one marked unreachable, because the dual solve carries on with it.
std::optional<tPointProblem> SetUpPointProblem(tJigPart& part, const t3Dpoint& ReferPt, tJigBody body, double Dist,
                                               tJigShow show) {
  tPointProblem p;
  p.major = part.NumberAxis1;
  switch (p.major) {
    case 1: p.u = 2, p.v = 3; break;
    case 2: p.u = 1, p.v = 3; break;
    case 3: p.u = 1, p.v = 2; break;
    default:
      platform::ShowMessage("OOP_Jig  RotateJigToPoint undefined NumberAxis1 " + Axis(p.major) + " NYI");
      return std::nullopt;
  }
  const std::optional<tGeoPoint> B = StaticJigOf(part, part.TargetPoint);
  const std::optional<tGeoPoint> R = JigOf(part, ReferPt, body);
  if (!B || !R) return std::nullopt;
  p.B = *B;
  p.R = *R;
  part.JigRefer = p.R;
  // For majors 1 and 3, a target on the negative side of u turns the opposite way for the same
  // signed angle; major 2 keeps one sense throughout.
  p.m = p.major != 2 && Coord(p.B, p.u) < 0.0 ? -1.0 : 1.0;
  p.offset = std::fabs(Coord(p.R, p.major) - Coord(p.B, p.major));
  p.c = std::hypot(Coord(p.B, p.u), Coord(p.B, p.v));
  p.rho = std::hypot(Coord(p.R, p.u), Coord(p.R, p.v));
  // Turning cannot change the offset along the axis, so only the rest of the distance is left for
  // the plane: Dist = 13 with an offset of 5 leaves d = 12.
  const double square = Dist * Dist - p.offset * p.offset;
  p.reachable = square >= 0.0;
  // Zero stands in when the square is negative, which keeps a not-a-number out of the later sums.
  p.d = p.reachable ? std::sqrt(square) : 0.0;
  if (!p.reachable && show == tJigShow::Show) {
    platform::ShowMessage(platform::Lines({"ERROR  RotateJigToPoint  Offset larger than Dist",
                                           "NumberAxis1 is " + Axis(p.major), "Dist =" + R10(Dist),
                                           "Offset" + R10(p.offset), "OOP_Jig  Name_of_Part is " + part.Name_of_Part}));
  }
  part.RotateHeight = p.d;
  // The v coordinate goes first, as the sine part; Candidate relies on the same convention when it
  // rebuilds the point.
  p.thetaB = GeoMath::AngleOfVector(Coord(p.B, p.v), Coord(p.B, p.u));
  p.thetaR = GeoMath::AngleOfVector(Coord(p.R, p.v), Coord(p.R, p.u));
  return p;
}

void ShowReferenceOnAxis(const tJigPart& part, const tPointProblem& p) {
  platform::ShowMessage(platform::Lines({"SolveTriangle fails because DistAT" + R10(p.rho) + " <= 0.001",
                                         "Jig Refer " + P10(p.R), "Target" + P10(p.B),
                                         "NumberAxis1,2 " + Axis(part.NumberAxis1) + " " + Axis(part.NumberAxis2)}));
}

// The lines every failure listing of a rotate-to-point solve begins with.
std::string FailureHead(const tJigPart& part, const t3Dpoint& ReferPt, double Dist, const tPointProblem& p) {
  return platform::Lines(
      {"RotateJigToPoint  FAILURE with " + part.Name_of_Part, "NumberAxis1 " + Axis(part.NumberAxis1),
       "NumberAxis2 " + Axis(part.NumberAxis2), "AttachPoint " + P10(part.AttachPoint),
       "DirectPoint " + P10(part.DirectPoint), "TargetPoint " + P10(part.TargetPoint),
       "ReferPt " + P10(ToGeo(ReferPt)), "JigRefer" + P10(p.R), "Dist  " + R10(Dist), "Offset" + R10(p.offset),
       "Dists " + R10(p.rho) + R10(p.c) + R10(p.d), "Angles" + R10(p.thetaB * kDegrees) + R10(p.thetaR * kDegrees)});
}

// Takes off or adds one full turn at most, so -270 becomes 90, while exactly 180 and -180 stay as
// they are.
double Normalized180(double degrees) {
  if (degrees > 180.0) return degrees - 360.0;
  if (degrees < -180.0) return degrees + 360.0;
  return degrees;
}

// One family of the dual solve: the kept one of the candidates turned by +a and -a.
struct tFamily {
  tGeoPoint jigPlus, jigMinus, kept;
  double distPlus = 0.0, distMinus = 0.0, keptDist = 0.0, angle = 0.0;  // angle in degrees
  t3Dpoint body;
  bool minus = false;  // the candidate turned by -a is kept
  bool success = false;
  double direction = 0.0;
};

tFamily SolveFamily(const tJigPart& part, const tPointProblem& p, double a, double Dist, tJigBody body) {
  tFamily f;
  f.jigPlus = p.Candidate(a);
  f.jigMinus = p.Candidate(-a);
  f.distPlus = Distance(f.jigPlus, p.R);
  f.distMinus = Distance(f.jigMinus, p.R);
  // The turn's sign is settled by measuring, since the angle between B and R was taken without its
  // sign. The candidate nearer to Dist is kept, and a tie goes to the one turned by -a.
  f.minus = std::fabs(f.distPlus - Dist) >= std::fabs(f.distMinus - Dist);
  f.kept = f.minus ? f.jigMinus : f.jigPlus;
  f.keptDist = f.minus ? f.distMinus : f.distPlus;
  f.angle = Normalized180((f.minus ? -a : a) * kDegrees);
  f.body = MountJig(part, f.kept, body);
  // The distance test alone would pass an offset of 5.0005 against a Dist of 5, as the gap is
  // within the tolerance; the reachable flag rules that out.
  f.success = p.reachable && std::fabs(f.keptDist - Dist) <= 0.001 && !IsNotSet(f.body);
  return f;
}

}  // namespace

t3Dpoint RotateTarget(tJigPart& part, double Angle) { return TurnTarget(part, Angle, tJigBody::Static); }

t3Dpoint RotateTargetDynamic(tJigPart& part, double Angle) { return TurnTarget(part, Angle, tJigBody::Moved); }

// Finds the turn about the major axis that brings the target to Dist from the reference point,
// tries it in both senses and returns the better one. Unlike the dual solve it gives up as soon as
// the triangle cannot be closed.
tJigPointSolution RotateJigToPoint(tJigPart& part, const t3Dpoint& ReferPt, tJigBody body, double Dist,
                                   tJigShow showErrors) {
  const tJigPointSolution failed;
  if (RefuseNotANumber(part, "RotateJigToPoint", {ReferPt}) || RefuseNotANumber(part, "RotateJigToPoint", {Dist}))
    return failed;
  // Stored before solving, so the part shows the last request even when the solve fails. Input
  // that is not a number returns earlier and leaves the part unchanged.
  part.ReferPt = ToGeo(ReferPt);
  part.RotateDist = Dist;
  const std::optional<tPointProblem> problem = SetUpPointProblem(part, ReferPt, body, Dist, showErrors);
  if (!problem || !problem->reachable) return failed;
  const tPointProblem& p = *problem;
  // The triangle of the axis, R and the turned target in the plane of turning.
  if (p.rho <= 0.001) {
    // With R on the axis, turning does not alter the distance, and the division by rho below would
    // break down. This message appears even when errors are to be quiet.
    ShowReferenceOnAxis(part, p);
    return failed;
  }
  // The law of cosines gives the turned target's coordinate along the direction of R. With rho =
  // 10, c = 6 and d = 8, x = 72 / 20 = 3.6, the height is 4.8 and phi is about 53.13 degrees.
  const double x = (p.rho * p.rho + p.c * p.c - p.d * p.d) / (2.0 * p.rho);
  // The circles about the axis and R do not meet: rho = 10, c = 6 and d = 3 give x = 6.35, beyond
  // the radius, and the square root below would be of a negative number.
  if (std::fabs(x) > p.c) {
    if (showErrors == tJigShow::Show) {
      platform::ShowMessage(platform::Lines(
          {"SolveTriangle fails because X" + R10(x) + " is beyond the radius" + R10(p.c),
           "Dists " + R10(p.rho) + R10(p.c) + R10(p.d), "Jig Refer " + P10(p.R), "Orig B" + P10(p.B),
           "Target" + P10(part.TargetPoint), "OOP_Jig  RotateJigToPoint " + part.Name_of_Part}));
    }
    return failed;
  }
  const double phi = std::fabs(GeoMath::AngleOfVector(std::sqrt(p.c * p.c - x * x), x));
  // The turn still needed is phi less the present angle between B and R: 53.13 less 20 leaves
  // 33.13 degrees. The absolute value loses on which side of R the target lies, so both signs are
  // tried.
  const double l = phi - std::fabs(p.thetaB - p.thetaR);
  const tGeoPoint s1 = p.Candidate(l), s2 = p.Candidate(-l);
  const double f1 = Distance(s1, p.R), f2 = Distance(s2, p.R);
  const bool second = std::fabs(f1 - Dist) >= std::fabs(f2 - Dist);
  const tGeoPoint& taken = second ? s2 : s1;
  const double reach = second ? f2 : f1;

  tJigPointSolution result;
  result.Angle = (second ? -l : l) * kDegrees;
  result.BodyB = MountJig(part, taken, body);
  if (IsNotSet(result.BodyB)) return failed;
  // A missed distance clears Success only; the angle and body point stay filled in for the caller.
  result.Success = std::fabs(reach - Dist) <= 0.001;
  if (showErrors == tJigShow::Show && !result.Success) {
    platform::ShowMessage(platform::Lines(
        {FailureHead(part, ReferPt, Dist, p), "Solve1" + P10(s1) + "  Check1" + R10(f1),
         "Solve2" + P10(s2) + "  Check2" + R10(f2), "AngleS" + R10(phi * kDegrees) + R10(l * kDegrees),
         "Rotate" + R10(result.Angle), "Check " + R10(reach), "JigRot" + P10(taken),
         "BodyB " + P10(ToGeo(result.BodyB))}));
  }
  return result;
}

// Solves for the positions on both sides of R and lets SpecialDirection choose between them. The
// other position is returned too, and part.Dual keeps the details for GetDualSolveDetails.
tJigDualSolution RotateJigToPointDual(tJigPart& part, const t3Dpoint& ReferPt, tJigBody body, double Dist,
                                      tJigShow showErrors) {
  const tJigDualSolution failed;
  if (RefuseNotANumber(part, "RotateJigToPointDual", {ReferPt}) ||
      RefuseNotANumber(part, "RotateJigToPointDual", {Dist}))
    return failed;
  part.ReferPt = ToGeo(ReferPt);
  part.RotateDist = Dist;
  const std::optional<tPointProblem> problem = SetUpPointProblem(part, ReferPt, body, Dist, showErrors);
  if (!problem) return failed;
  const tPointProblem& p = *problem;

  // Out of reach, the turned target goes as near (or as far) as it can: y = 0.
  double x = 0.0, phi = 0.0, J = 0.0, K = 0.0;
  // With R on the axis all angles stay 0, so both families hold the unturned target and the solve
  // goes on.
  if (p.rho <= 0.001) {
    ShowReferenceOnAxis(part, p);
  } else {
    x = (p.rho * p.rho + p.c * p.c - p.d * p.d) / (2.0 * p.rho);
    const bool beyond = std::fabs(x) > p.c;
    const double y = beyond ? 0.0 : std::sqrt(p.c * p.c - x * x);
    phi = std::fabs(GeoMath::AngleOfVector(y, x));
    J = phi - std::fabs(p.thetaB - p.thetaR);
    // J leads to the solution at +phi from R and K to the one at -phi. With phi = 53.13 and B 20
    // degrees from R, J = 33.13 and K = -73.13.
    K = -phi - std::fabs(p.thetaB - p.thetaR);
    if (beyond && showErrors == tJigShow::Show) {
      platform::ShowMessage(platform::Lines(
          {"NumberAxis1,2 " + Axis(part.NumberAxis1) + " " + Axis(part.NumberAxis2),
           "DistAB" + R10(p.c) + " radius of part", "DistAT" + R10(p.rho) + " origin to refer",
           "DistBT" + R10(p.d) + " solve to refer", "Jig PointB" + P10(p.B), "Jig Refer " + P10(p.R),
           "Orig B" + P10(part.TargetPoint), "Target" + P10(ToGeo(ReferPt)), "Perp is" + R10(x) + R10(y),
           "Radian " + R10(phi) + " deg" + R10(phi * kDegrees),
           "Rotate1,2" + R10(J * kDegrees) + R10(K * kDegrees) + " degrees ",
           "StaticB,T" + P10(part.TargetPoint) + P10(ToGeo(ReferPt)), "OOP_Jig  RotateJigToPoint "}));
    }
  }
  tFamily one = SolveFamily(part, p, J, Dist, body);
  tFamily three = SolveFamily(part, p, K, Dist, body);
  // The directions have to be known before the pick below, and SolveFamily leaves them at 0.
  for (tFamily* f : {&one, &three})
    f->direction = GetDirection(part, ReferPt, f->body, "", tJigShow::Quiet, tJigBody::Moved);
  // A value of -9 marks the direction as undefined. It is only reported; being below zero, it then
  // picks as a negative direction does.
  if (std::fabs(part.SpecialDirection + 9.0) <= 0.001) {
    platform::ShowMessage(platform::Lines({"SpecialDirection UNDEFINED" + R10(part.SpecialDirection),
                                           "OOP_Jig  tJigPart.RotateJigToPointDual  " + part.Name_of_Part}));
  }
  // Only the first family's direction is tested against the wanted sign. If it is 0 or has the
  // wrong sign, the third family is taken without looking at its own direction.
  const bool pickOne = (part.SpecialDirection > 0.0 && one.direction > 0.0) ||
                       (part.SpecialDirection <= 0.0 && one.direction < 0.0);
  const tFamily& picked = pickOne ? one : three;
  const tFamily& other = pickOne ? three : one;

  tJigDualSolve& dual = part.Dual;
  dual.JigPlusJ = one.jigPlus;
  dual.JigMinusJ = one.jigMinus;
  dual.JigPlusK = three.jigPlus;
  dual.JigMinusK = three.jigMinus;
  dual.JigRefer = p.R;
  dual.BodyPlusJ = ToGeo(MountJig(part, one.jigPlus, tJigBody::Moved));
  dual.BodyMinusJ = ToGeo(MountJig(part, one.jigMinus, tJigBody::Moved));
  dual.BodyPlusK = ToGeo(MountJig(part, three.jigPlus, tJigBody::Moved));
  dual.BodyMinusK = ToGeo(MountJig(part, three.jigMinus, tJigBody::Moved));
  // Kept in radians and not normalised; GetDualSolveDetails converts its copy to degrees.
  dual.AnglePlusJ = J;
  dual.AngleMinusJ = -J;
  dual.AnglePlusK = K;
  dual.AngleMinusK = -K;
  dual.Body1 = ToGeo(one.body);
  dual.Body3 = ToGeo(three.body);
  dual.Direction1 = one.direction;
  dual.Direction3 = three.direction;
  // Says that a solve has been stored, not that the distance was met; result.Success tells that.
  dual.Solved = true;
  dual.ChosenBody = ToGeo(picked.body);
  dual.ChosenJig = picked.kept;
  // Gives 0 or 1 for the first family turned by +J or -J, and 2 or 3 for the third turned by +K or
  // -K.
  dual.PickCode = (pickOne ? 0 : 2) + (picked.minus ? 1 : 0);
  dual.PickText = pickOne ? "Pick Dual" : "Pick Third";

  tJigDualSolution result{picked.success, picked.angle, picked.body, other.angle, other.body};
  if (showErrors == tJigShow::Show && !result.Success) {
    platform::ShowMessage(platform::Lines(
        {FailureHead(part, ReferPt, Dist, p), "Solve1pos" + P10(one.jigPlus) + "  Check1pos" + R10(one.distPlus),
         "Solve1neg" + P10(one.jigMinus) + "  Check2neg" + R10(one.distMinus),
         "AngleS" + R10(phi * kDegrees) + R10(J * kDegrees) + R10(K * kDegrees), "Rotate" + R10(result.Angle),
         "Check " + R10(picked.keptDist), "JigRot" + P10(picked.kept), "BodyB " + P10(ToGeo(result.BodyB))}));
  }
  return result;
}

// Works on a copy, so the part keeps its radians and a second call does not convert them twice.
tJigDualSolve GetDualSolveDetails(const tJigPart& part) {
  tJigDualSolve details = part.Dual;
  // Made here, not at every solve: only a listing reads them.
  const auto familyText = [](const tGeoPoint& body, double direction) {
    return CutText(P10(body) + "  GetDirection" + R10(direction) + (direction >= 0.0 ? " pos" : " neg"), 80);
  };
  if (details.Solved) {
    details.Text1 = familyText(details.Body1, details.Direction1);
    details.Text3 = familyText(details.Body3, details.Direction3);
  }
  for (double* angle : {&details.AnglePlusJ, &details.AngleMinusJ, &details.AnglePlusK, &details.AngleMinusK})
    *angle *= kDegrees;
  return details;
}
