/*
 * Turns target design values into new coordinates for the record's points, and stagger into camber
 * and toe settings. A typical change loads one side into the shared DesignValues, derives centres
 * or heights there, checks or asks, and only then writes points. Because later steps read what
 * earlier ones left in DesignValues, loading must come first and the order of the Compute calls
 * matters. Both roll-centre designs run through one template and differ only in how they turn
 * instant centres into pivot heights.
 */
#include "suspension/design_changes.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/design_geometry.h"

using platform::Lines;

namespace {

// Degrees in one radian; angles given in degrees are divided by it before a tangent is taken.
constexpr double kDegrees = 180.0 / std::numbers::pi;
// Lengths below this count as zero, which also keeps near-zero divisors out of the roll-centre and
// Ackermann formulas.
constexpr double kSamePoint = 5e-4;
// A reference to the one shared set, so a value assigned through it is what the next
// design_geometry call works with.
tDesignValues& V() { return DesignValues; }

tGeoPoint& Point(TSuspensionGeometryRecord& g, int n) { return g.Points[static_cast<std::size_t>(n)]; }

// Only Yes goes ahead; No and Cancel both count as declined.
bool Implement(const std::string& detail) {
  return platform::AskQuestion(Lines({"Do you want to implement the DESIGN change?", detail}),
                               platform::Buttons::YesNoCancel, platform::Answer::Cancel) == platform::Answer::Yes;
}

// Writes a coordinate of the design side's point n, and of its left twin for side 0.
template <class Setter>
void WriteSide(TSuspensionGeometryRecord& g, int n, int side, Setter set) {
  set(Point(g, SidePointNumber(n, side)));
  // The same setter runs again, so the twin gets equal values, with no change of sign for Y.
  if (side == 0) set(Point(g, LeftTwin(n)));
}

// New heights of the inner pivots A, C, D and F of one side: each arm's pivot axis
// shifted vertically so that its front-view line, from the ball joint projected to the
// contact station, passes through the target instant centre.
struct tPivotHeights {
  double A = 0.0, C = 0.0, D = 0.0, F = 0.0;
  // A height that is infinite or not a number means the target has no solution; callers test this
  // before they store any height.
  bool Finite() const { return std::isfinite(A) && std::isfinite(C) && std::isfinite(D) && std::isfinite(F); }
};

// A and C are the lower arm's inner pivots and B its ball joint; D, F and E are the same for the
// upper arm. They are points 1 to 6 of a side.
struct tArmPoints {
  t3Dpoint A, B, C, D, E, F;
};

tArmPoints RecordArm(const TSuspensionGeometryRecord& g, int offset) {
  const auto p = [&g, offset](int n) { return DesignRecordPoint(g, n + offset); };
  return {p(1), p(2), p(3), p(4), p(5), p(6)};
}

// How far an arm's axis must rise for the line from ball joint to target to pass through it. Y is
// handed over as the running coordinate, so the line is cut at the axis's Y. With the ball at Y
// 28, Z 5 and the target at Y -32, Z 11, the line stands at Z 7 where Y is 8; an axis there at Z 6
// must rise by 1. Ball and target need different Y values.
double AxisShift(const t3Dpoint& axis, const t3Dpoint& ball, const t3Dpoint& target, const char* text) {
  double x = 0.0, z = 0.0, slopeX = 0.0, slopeZ = 0.0;
  GeoMath::LineIntersectPlane(ball.Y, ball.X, ball.Z, target.Y, target.X, target.Z, axis.Y, true, text, x, z, slopeX,
                              slopeZ);
  return z - axis.Z;
}

tPivotHeights PivotsToward(const tArmPoints& arm, double stationX, const t3Dpoint& target, const char* lowerText,
                           const char* upperText, const char* text) {
  t3Dpoint lowerAxis, lowerBall, upperAxis, upperBall;
  ProjectArmAtStation(arm.A, arm.C, arm.B, stationX, lowerText, lowerAxis, lowerBall);
  ProjectArmAtStation(arm.D, arm.F, arm.E, stationX, upperText, upperAxis, upperBall);
  const double lower = AxisShift(lowerAxis, lowerBall, target, text);
  const double upper = AxisShift(upperAxis, upperBall, target, text);
  // Stored as a side effect, before the caller has accepted the heights. An asymmetric roll-centre
  // design comes here for the right side first and then the left, so the left side's axis points
  // remain.
  V().NewLowerAxisPoint = {lowerAxis.X, lowerAxis.Y, lowerAxis.Z + lower, 0};
  V().NewUpperAxisPoint = {upperAxis.X, upperAxis.Y, upperAxis.Z + upper, 0};
  // Both pivots of an arm get the same shift, so the axis keeps its slope in side view: pivots at
  // 5 and 6 lifted by 1 stand at 6 and 7.
  return {arm.A.Z + lower, arm.C.Z + lower, arm.D.Z + upper, arm.F.Z + upper};
}

// The pivots lifted or lowered, at their own X and Y, into the plane through the ball
// joint and both instant centres; false when no such plane exists.
bool PivotsInPlanes(const tArmPoints& arm, const t3Dpoint& frontCentre, const t3Dpoint& sideCentre,
                    tPivotHeights& heights) {
  // Fits z = a*x + b*y + c through the ball joint and the two centres. Three points in line, or a
  // vertical plane, have no such form. With a = 0.01, b = 0.1 and c = 3, a pivot at X -5, Y 10
  // gets Z 3.95.
  const auto onPlane = [&](const t3Dpoint& ball, const t3Dpoint& p1, const t3Dpoint& p2, double& z1, double& z2) {
    double a = 0.0, b = 0.0, c = 0.0;
    if (!GeoMath::ThreePointsPlane(ball.X, ball.Y, ball.Z, frontCentre.X, frontCentre.Y, frontCentre.Z, sideCentre.X,
                                   sideCentre.Y, sideCentre.Z, a, b, c))
      return false;
    z1 = a * p1.X + b * p1.Y + c;
    z2 = a * p2.X + b * p2.Y + c;
    return true;
  };
  // The upper arm is tried only after the lower one succeeds, so on false the heights may be half
  // filled and must not be used.
  return onPlane(arm.B, arm.A, arm.C, heights.A, heights.C) && onPlane(arm.E, arm.D, arm.F, heights.D, heights.F);
}

void WriteHeights(TSuspensionGeometryRecord& g, int offset, const tPivotHeights& h) {
  Point(g, 1 + offset).Z = h.A;
  Point(g, 3 + offset).Z = h.C;
  Point(g, 4 + offset).Z = h.D;
  Point(g, 6 + offset).Z = h.F;
}

// An instant centre moved onto the line from its contact patch (at halfTrack in its own
// side's axes) towards the roll-centre target, `length` from the patch. False when the
// target lies on the patch: that line has no direction.
bool CentreTowardsTarget(double halfTrack, double lateralToTarget, double height, double length, t3Dpoint& centre) {
  // Scales the direction from patch to target up to the wanted length. With a half track of 24 and
  // a target 24 inboard and 7 high, d is 25; a length of 100 puts the centre at Y 24 - 96 = -72
  // and Z 28.
  const double d = std::hypot(lateralToTarget, height);
  if (d < kSamePoint) return false;
  centre = {0.0, halfTrack - lateralToTarget * length / d, length * height / d, 0};
  return true;
}

void Unreachable(const std::string& routine, double width, double height) {
  platform::ShowMessage(Lines({"GEO_DSGN  " + routine + "  The roll centre target" + RealToText10(width) +
                                   RealToText10(height),
                               "lies on a tire contact point: no instant centre can be placed."}));
}

// The roll-centre designs: new instant centres of both sides for the target, then the
// pivot heights by `heights`; nothing is written unless every height is a number.
template <class Heights>
bool RollCenterDesign(TSuspensionGeometryRecord& g, const std::string& routine, double width, double height,
                      double rightLength, Heights heights) {
  auto& v = V();
  const bool asymmetric = g.Want_Asymmetric;
  if (!asymmetric) width = 0.0;
  // Arms parallel in the front view have no instant centre to keep a swing arm from.
  if (rightLength <= 0.0 || (asymmetric && v.LeftSwingArmLength <= 0.0)) {
    platform::ShowMessage("GEO_DSGN  " + routine + "  The arms are parallel in the front view: no swing arm to keep.");
    return false;
  }
  // Each side measures Y outward from the centreline, so the width counts with opposite signs:
  // with half tracks of 30, a target at width 1 lies 29 from the right patch and 31 from the left.
  if (!CentreTowardsTarget(v.HalfTrack, v.HalfTrack - width, height, rightLength, v.InstantCenter) ||
      (asymmetric && !CentreTowardsTarget(v.LeftHalfTrack, v.LeftHalfTrack + width, height, v.LeftSwingArmLength,
                                          v.LeftInstantCenter))) {
    Unreachable(routine, width, height);
    return false;
  }
  tPivotHeights right, left;
  // A callback that returns false has shown its own message, so none is added here.
  if (!heights(RecordArm(g, 0), v.InstantCenter, false, right) ||
      (asymmetric && !heights(RecordArm(g, kLeftTwinOffset), v.LeftInstantCenter, true, left)))
    return false;
  // Both sides are checked before either is written, so a failure on the left cannot leave the
  // right already changed.
  if (!right.Finite() || (asymmetric && !left.Finite())) {
    Unreachable(routine, width, height);
    return false;
  }
  WriteHeights(g, 0, right);
  // A symmetric record gets the right side's heights on both sides.
  WriteHeights(g, kLeftTwinOffset, asymmetric ? left : right);
  return true;
}

}  // namespace

bool Design_Hub(TSuspensionGeometryRecord& record, int side, double kingpin, double scrub, double caster,
                double trail) {
  Trace("GEO_DSGN  Design_Hub");
  LoadDesignPoints(record, side);
  auto& v = V();
  // Slopes of the kingpin axis per unit of height: inward for kingpin, rearward for caster, since
  // X grows towards the rear axle.
  const double lateral = std::tan(-kingpin / kDegrees), foreAft = std::tan(caster / kDegrees);
  const double contactY = Point(record, SidePointNumber(12, side)).Y;
  // Puts a ball joint on the new kingpin axis at its present height; the axis meets the ground at
  // X = -trail, Y = contactY - scrub. With contactY 30, scrub 2 and kingpin 10 degrees, a joint at
  // height 5 gets Y 28 - 0.88 = 27.12, one at height 15 gets 25.36.
  const auto place = [&](int n, double z) {
    const double x = foreAft * z - trail, y = contactY - scrub + lateral * z;
    WriteSide(record, n, side, [x, y](tGeoPoint& p) { p.X = x, p.Y = y; });
  };
  place(2, v.B.Z);
  place(5, v.E.Z);
  if (std::fabs(contactY - v.HalfTrack) >= kSamePoint)
    // A developer's note, not a user's: it goes to the trace.
    Trace(Lines({"GEO_DSGN  Points[ sNlock ] <> yTread  NEED TO UPDATE Ytread",
                 "Where is Points[ sNlock ] := yTread DONE?"}));
  return true;
}

namespace {
bool TieRodDesign(TSuspensionGeometryRecord& record, int side, bool slider, double value, bool inboard) {
  LoadDesignPoints(record, side);
  // The tie-rod height aims at the instant centre, so that has to be known before either height is
  // computed.
  ComputeInstantCenter();
  auto& v = V();
  if (inboard) {
    // The moved end must be in the shared values before the height is computed, as the height
    // depends on where along the line the end sits.
    if (slider) v.T.Y = value;
    ComputeTieRodOutHeight();
  } else {
    if (slider) v.S.Y = value;
    ComputeTieRodInHeight();
  }
  const double height = GetDesignTieRodHeight();
  // -99.0 marks arms that are parallel in the front view. The test stands before the question and
  // the write, so no height without a meaning is offered or stored; the roll-centre designs catch
  // the same mark by asking for a positive length.
  if (v.SwingArmLength == -99.0) {
    platform::ShowMessage("GEO_DSGN  The arms are parallel in the front view: no tie-rod height aims at their "
                          "instant centre.");
    return false;
  }
  const std::string end = inboard ? "The INBOARD end of the Steering Tierod height would be"
                                  : "The UPRIGHT end of the Steering Tierod height would be";
  if (!slider && !Implement(end + RealToText10(height))) return false;
  // With a drag link the inboard end is point 55 instead of 9; the upright end is point 8 either
  // way.
  const int n = inboard ? (record.DragLink_Type ? 55 : 9) : 8;
  WriteSide(record, n, side, [height](tGeoPoint& p) { p.Z = height; });
  return true;
}
}  // namespace

bool Design_TieRod_Inboard(TSuspensionGeometryRecord& record, int side, bool slider, double value) {
  Trace("GEO_DSGN  Design_TieRod_Inboard");
  return TieRodDesign(record, side, slider, value, true);
}

bool Design_TieRod_Upright(TSuspensionGeometryRecord& record, int side, bool slider, double value) {
  Trace("GEO_DSGN  Design_TieRod_Upright");
  return TieRodDesign(record, side, slider, value, false);
}

bool Design_Ackerman(TSuspensionGeometryRecord& record, int side) {
  Trace("GEO_DSGN  Design_Ackerman");
  LoadDesignPoints(record, side);
  const auto& v = V();
  const t3Dpoint& s = v.S;
  double kx = 0.0, ky = 0.0, slopeX = 0.0, slopeY = 0.0;
  // Height is the running coordinate here: the kingpin axis through both ball joints is cut at the
  // outer tie-rod end's height, which gives the steering arm's pivot (kx, ky).
  GeoMath::LineIntersectPlane(v.B.Z, v.B.X, v.B.Y, v.E.Z, v.E.X, v.E.Y, s.Z, true, "Design_Ackerman", kx, ky, slopeX,
                              slopeY);
  // The 100 percent Ackermann steering arm points at the rear axle's centre.
  const double toAxle = kx - record.Wheelbase;
  if (std::fabs(toAxle) < kSamePoint) return false;
  // The line from (kx, ky) to the axle centre (Wheelbase, 0), read at the tie-rod end's X. With kx
  // 0, ky 28, a wheelbase of 100 and X 5, it gives 28 - 1.4 = 26.6. Only Y is changed, so the end
  // keeps its X and height.
  const double y = ky + (s.X - kx) * ky / toAxle;
  if (platform::AskQuestion("Do you want to implement the Ackerman DESIGN change?", platform::Buttons::YesNoCancel,
                            platform::Answer::Cancel) != platform::Answer::Yes)
    return false;
  WriteSide(record, 8, side, [y](tGeoPoint& p) { p.Y = y; });
  return true;
}

bool Design_Hshaft(TSuspensionGeometryRecord& record, int side) {
  Trace("GEO_DSGN  Design_Hshaft");
  // Takes the record and side itself, so no LoadDesignPoints call comes before it, and leaves its
  // result in HalfshaftPoint.
  ComputeHalfshaftOuter(record, side);
  const t3Dpoint foot = V().HalfshaftPoint;
  if (!Implement("Outer Halfshaft at" + RealToText10(foot.X) + RealToText10(foot.Y) + RealToText10(foot.Z)))
    return false;
  WriteSide(record, 38, side, [&foot](tGeoPoint& p) { p = {foot.X, foot.Y, foot.Z}; });
  return true;
}

bool Design_InsCen(TSuspensionGeometryRecord& record, int side, double length, double height) {
  Trace("GEO_DSGN  Design_InsCen");
  LoadDesignPoints(record, side);
  ComputeInstantCenter();
  auto& v = V();
  const double square = length * length - height * height;
  // The length is the slanted distance from the contact patch, so its lateral part comes from
  // Pythagoras: with a half track of 30, length 50 and height 14, the part is 48 and the centre
  // lies at Y -18, beyond the centreline.
  const t3Dpoint target{0.0, square < 0.0 ? 0.0 : v.HalfTrack - std::sqrt(square), height, 0};
  const tArmPoints arm{v.A, v.B, v.C, v.D, v.E, v.F};
  const tPivotHeights h = PivotsToward(arm, v.Contact.X, target, "Design_InsCen1", "Design_InsCen2", "Design_InsCen");
  if (!h.Finite()) return false;
  // The heights go into the shared design values, not the record; ConfirmDesignChange takes over
  // from there and decides the result.
  v.A.Z = h.A, v.C.Z = h.C, v.D.Z = h.D, v.F.Z = h.F;
  return ConfirmDesignChange(record, side);
}

bool Design_ICRC(TSuspensionGeometryRecord& record, double width, double height) {
  Trace("GEO_DSGN  Design_ICRC");
  LoadDesignPoints(record, 1);
  ComputeInstantCenter();
  ComputeLeftInstantCenter(record);
  ComputeDesignRC();
  const double stationX = V().Contact.X;
  return RollCenterDesign(record, "Design_ICRC", width, height, V().SwingArmLength,
                          [stationX](const tArmPoints& arm, const t3Dpoint& centre, bool left, tPivotHeights& h) {
                            h = PivotsToward(arm, stationX, centre, left ? "Design_ICRC_3" : "Design_ICRC_1",
                                             left ? "Design_ICRC_4" : "Design_ICRC_2", "Design_ICRC");
                            // A target out of reach shows up as a height that is not finite, which
                            // RollCenterDesign tests, so this callback has no failure of its own
                            // to report.
                            return true;
                          });
}

bool Design_Total(TSuspensionGeometryRecord& record, double icLength, double rcWidth, double rcHeight,
                  double svsaLength, double svsaHeight) {
  Trace("GEO_DSGN  Design_Total");
  LoadDesignPoints(record, 1);
  ComputeInstantCenter();
  ComputeLeftInstantCenter(record);
  ComputeDesignRC();
  ComputeSVSA();
  auto& v = V();
  // The entered targets replace the computed right-side values only after the Compute calls, which
  // work from the present points.
  v.SwingArmLength = icLength;
  v.SVSALength = svsaLength;
  v.SVSAHeight = svsaHeight;
  const t3Dpoint rightSide{svsaLength, v.HalfTrack, svsaHeight, 0};
  // The entered side-view target applies to the right side; on an asymmetric record the left keeps
  // its own side-view centre.
  const t3Dpoint leftSide{v.LeftSVSALength, v.LeftHalfTrack, v.LeftSVSAHeight, 0};
  return RollCenterDesign(record, "Design_Total", rcWidth, rcHeight, icLength,
                          [&](const tArmPoints& arm, const t3Dpoint& centre, bool left, tPivotHeights& h) {
                            // -99.0 marks a left side without a side-view centre; no plane is
                            // tried for it and the message below is shown.
                            const bool sideView = !left || leftSide.X != -99.0;
                            // Unlike PivotsToward, each pivot gets its own height here, so the
                            // axis may tilt in side view to meet the side-view centre too.
                            if (sideView && PivotsInPlanes(arm, centre, left ? leftSide : rightSide, h)) return true;
                            platform::ShowMessage(Lines({"GEO_DSGN  Design_Total  No plane holds a ball joint and "
                                                         "both instant centres",
                                                         left ? "Left side" : "Right side"}));
                            return false;
                          });
}

void Design_Stagger(TSuspensionGeometryRecord& record) {
  // Must come first: the two getters below take no record and read what this call prepared.
  LoadStaggerValues(record);
  const double camber = GetStaggerCamber(), toe = GetStaggerToe();
  record.Camber_Setting_Loaded = camber;
  // The unloaded side gets the opposite sign: a camber of 0.5 is stored as 0.5 loaded and -0.5
  // unloaded, and toe likewise.
  record.Camber_Setting_Unload = -camber;
  record.Toe_Setting_Loaded = toe;
  record.Toe_Setting_Unload = -toe;
}
