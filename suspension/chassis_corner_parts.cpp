/*
 * Fills the rigid parts of a suspension corner with local points taken from the geometry record,
 * and adds the lines that join them. A side selector reads the right or left points, and each
 * function places them at fixed local indices, so an index is an agreement with the code that
 * later reads the part. Several indices change meaning with the suspension type or stay undefined
 * when a member is absent. The arm functions also write the tie rod ratio back into the record,
 * which is why they take it as non-const.
 */
#include "suspension/chassis_corner_parts.h"

#include <string>

#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/design_points.h"
#include "suspension/solver_extensions.h"

namespace {

// Record point numbers (right side).
enum : int {
  kOrigin = 0, kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6, kG = 7, kS = 8, kT = 9, kH = 10, kK = 11, kN = 12,
  kSolidRackT = 19, kSpringUpper = 27, kSpringLower = 28, kPivotP = 29, kPivotQ = 30, kRodW = 32,
  kBarX = 33, kBarY = 34, kBarZ = 35, kBarR = 36, kHalfshaftI = 37, kHalfshaftJ = 38, kThirdSpring = 40,
  kClearance1 = 41, kIdlerP = 51, kIdlerQ = 52, kDragX = 53, kDragY = 54, kDragZ = 55, kShockUpper = 61,
  kShockLower = 62, kPotenUpper = 63, kPotenLower = 64, kTorqueArmU = 65, kPanhardChassis = 72, kSecondLower = 73,
  kSecondUpper = 74, kWattsLeftW = 76, kChassisPoint1 = 81, kAm = 91, kCm = 93, kDm = 94, kFm = 96,
  kRotationPoint = 97, kCentreOfGravity = 199,
};

constexpr double kRackOffset = 5.0;  // the chassis' second rack point lies this far outboard

// The member fixed to an arm or the upright by attachment code `code`, by local point.
struct tArmMember {
  bool used;
  int point;
};

// The local point of the first member attached by the code, or -1.
int FirstAttached(std::initializer_list<tArmMember> members) {
  // The order of the list is the priority: with both a spring (3) and a shock (4) on the arm, only
  // 3 is returned and gets lines.
  for (const tArmMember& member : members)
    if (member.used) return member.point;
  return -1;
}

// Expects the three corners at local points 0, 1 and 2. With a member point, three more lines turn
// the triangle into a pyramid; a negative index leaves the plain triangle.
void DefineTriangleLines(t3Dpart& part, int attached) {
  part.DefineLine(0, 1);
  part.DefineLine(0, 2);
  part.DefineLine(1, 2);
  if (attached < 0) return;
  for (int corner = 0; corner < 3; ++corner) part.DefineLine(corner, attached);
}

// An A-arm's triangle, and lines from its corners to the first member the arm carries
// (spring 3, shock 4, potentiometer 5, bar 6, push rod 7).
void DefineArmLines(t3Dpart& part, const TSuspensionGeometryRecord& g, int code) {
  const tMemberUse& use = g.MemberUse;
  DefineTriangleLines(part, FirstAttached({{use.Spring && g.Attach_Spring == code, 3},
                                           {use.Shock && g.Attach_Shock == code, 4},
                                           {use.Poten && g.Attach_Poten == code, 5},
                                           {use.Swaybar && g.Attach_Swaybar == code, 6},
                                           {(use.BellCrank || use.Monoshock) && g.Attach_Push_Pull == code, 7}}));
}

// |E - f| / |pivot - E| with f the foot of the perpendicular from T onto the line pivot-E:
// where along the arm's leg the tie rod's inner end sits.
double TieRodRatio(const t3Dpoint& pivot, const t3Dpoint& joint, const t3Dpoint& T) {
  // The ratio is 0 at the ball joint and 1 at the pivot. With the pivot at Y 0, the joint at Y 10
  // and T at Y 2 beside the leg, the foot is at Y 2 and the ratio is 8 / 10 = 0.8. Distances carry
  // no sign, and a leg of no length gives 0 instead of a division by zero.
  t3Dpoint foot;
  GeoMath::PointToLineDistance(pivot, joint, T, foot);
  const double leg = GeoMath::PointDistance(joint, pivot);
  return leg > 0.0 ? GeoMath::PointDistance(joint, foot) / leg : 0.0;
}

void SetTieRodRatio(TSuspensionGeometryRecord& g, tSide side, double ratio) {
  (side == tSide::Right ? g.TieRodRatioRight : g.TieRodRatioLeft) = ratio;
}

// A five-link corner without the arm of this code cannot carry members on it.
void WarnFiveLinkMembers(const TSuspensionGeometryRecord& g, int code) {
  const bool upper = code == 2;
  // Only a five-link corner that lacks this arm goes on. The checks below only show messages, one
  // for each member found, and change nothing in the record.
  if (!g.FiveLink_Type || (upper ? g.FiveLinkUpper_Type : g.FiveLinkLower_Type)) return;
  const std::string arm = upper ? "Upper" : "Lower";
  const struct {
    bool attached;
    const char* member;
  } members[] = {
      {g.Want_Spring && g.Attach_Spring == code, "Spring"},
      {g.Want_Shock && g.Attach_Shock == code, "Shock"},
      {g.Want_Data_Pot && g.Attach_Poten == code, "Data Poten"},
      {g.Want_Swaybar && g.Attach_Swaybar == code, "Swaybar"},
      {(g.Want_Shock_Pivot || g.Want_Monoshock) && g.Attach_Push_Pull == code, "Bell Crank"},
  };
  for (const auto& m : members)
    if (m.attached)
      platform::ShowMessage("Five-Link without " + arm + " A-arm should not have " + m.member + " attached to " + arm +
                            " A-arm.");
}

}  // namespace

void DefineOriginPart(t3Dpart& part, const TSuspensionGeometryRecord& g) {
  const tGeoPoint& o = g.Points[kOrigin];
  const double tr = g.Track_Loaded, tl = g.Track_Unload, wb = g.Wheelbase;
  // Point 0 is the centre of a cross, and the lines run from it to the six others. With the origin
  // entry at zero, both tracks 60 and a wheelbase of 100, the ends lie at Y 45 and -45, X 100 and
  // -100, and Z 45 and -15.
  part.DefineLocalPoint(0, -o.X, -o.Y, -o.Z);
  part.DefineLocalPoint(1, -o.X, 0.75 * tr + o.Y, -o.Z);
  part.DefineLocalPoint(2, -o.X, -0.75 * tl - o.Y, -o.Z);
  part.DefineLocalPoint(3, wb - o.X, o.Y, -o.Z);
  part.DefineLocalPoint(4, -o.X - wb, o.Y, -o.Z);
  part.DefineLocalPoint(5, -o.X, o.Y, 0.75 * tr - o.Z);
  part.DefineLocalPoint(6, -o.X, -o.Y, -0.25 * tr - o.Z);
  for (int n = 1; n <= 6; ++n) part.DefineLine(0, n);
}

void DefineChassisPart(t3Dpart& part, const TSuspensionGeometryRecord& g, tSide side) {
  const tSidePoints s(g, side);
  const bool right = !s.Left();
  part.SetOrderFreeLimit(21);
  s.Define(part, 0, kA);
  s.Define(part, 1, kC);
  s.Define(part, 2, kD);
  s.Define(part, 3, kF);
  s.Define(part, 4, g.MacPherson_Type && g.Attach_Tierod == 3 ? kSpringUpper : kT);
  // A second point of the rack's line, outboard of the tie rod's inner end.
  const t3Dpoint rack = s.Point(g.SolidAxle_Steer ? kSolidRackT : kT);
  // X and Z are those of the rack point, so the line from it to this point runs straight across
  // the car. The offset follows the side: Y 12 on the right becomes 17, and -12 on the left
  // becomes -17.
  part.DefineLocalPoint(5, rack.X, rack.Y + (right ? kRackOffset : -kRackOffset), rack.Z);
  s.Define(part, 6, kSpringUpper);
  s.Define(part, 7, kShockUpper);
  s.Define(part, 8, kPotenUpper);
  for (int k = 0; k < 4; ++k) s.Define(part, 9 + k, kClearance1 + k);
  if (g.Want_Swaybar) {
    s.Define(part, 13, kBarX);
    s.Define(part, 14, kBarY);
    s.Define(part, 15, kBarZ);
  }
  if (g.SolidAxle_Steer) s.DefineComputed(part, 15, kSolidRackT);
  if (g.Want_Halfshaft) s.Define(part, 16, kHalfshaftI);
  // Points 17 to 19 depend on the suspension type: pivot axis, Watts link ends, third spring or
  // Panhard rod. Code that reads them has to test the same flags. The Watts link and monoshock
  // points are defined on the right half only.
  if (right) {
    if (g.Want_Shock_Pivot || (g.WattsPivot_Type && !g.WattsOnAxle_Type)) {
      s.Define(part, 17, kPivotP);
      s.Define(part, 18, kPivotQ);
    }
    if (g.WattsPivot_Type && g.WattsOnAxle_Type) {
      s.Define(part, 17, kRodW);
      s.Define(part, 18, kWattsLeftW);
    }
    if (g.Want_Swaybar && g.Want_Third_Spring) s.Define(part, 19, kThirdSpring);
    if (g.Want_Monoshock) {
      s.Define(part, 17, kPivotP);
      // With a monoshock, 17 and 18 are the P points of the two sides, not P and Q of one side.
      tSidePoints(g, tSide::Left).Define(part, 18, kPivotP);
      if (g.Want_Third_Spring) {
        if (g.TwistAxle_Type)
          platform::ShowMessage("O_RivUze  Can not have Third_Spring and Twistaxle: both use 19th point.");
        s.Define(part, 19, kThirdSpring);
      }
    }
    if (g.RearAxle_Type && !g.Want_Monoshock) s.Define(part, 19, kPanhardChassis);
    s.DefineCentral(part, 20, kCentreOfGravity);
  } else {
    if (g.Want_Shock_Pivot) {
      s.Define(part, 17, kPivotP);
      s.Define(part, 18, kPivotQ);
    }
    if (g.Want_Swaybar && g.Want_Third_Spring) s.Define(part, 19, kThirdSpring);
    if (g.RearAxle_Type) s.Define(part, 19, kPanhardChassis);
    const tGeoPoint& cg = g.Points[kCentreOfGravity];
    // The centre of gravity goes in with the signs the record holds, without passing through the
    // side selector.
    part.DefineLocalPoint(20, cg.X, cg.Y, cg.Z);
  }
  s.Define(part, 21, kAm);
  s.Define(part, 22, kCm);
  s.Define(part, 23, kDm);
  s.Define(part, 24, kFm);
  // The right half carries the torque arm's point; the left half has none.
  int next = 25;
  if (right) s.Define(part, next++, kTorqueArmU);
  // The numbering differs by side from here on. On the right the torque arm takes 25, the eight
  // chassis points 26 to 33 and the rotation point 34; on the left the chassis points are 25 to 32
  // and the rotation point is 33. The rotation index must therefore come from the counter, not
  // from a constant.
  for (int k = 0; k < 8; ++k) s.Define(part, next++, kChassisPoint1 + k);
  s.DefineCentral(part, next, kRotationPoint);
  part.SetRotationPoint(next);
  part.PrepareCheckSums();
  // Joins the four arm pivots A, C, F and D into a closed frame; a rear axle gets no such frame.
  if (!g.RearAxle_Type) {
    part.DefineLine(0, 1);
    part.DefineLine(2, 3);
    part.DefineLine(0, 2);
    part.DefineLine(1, 3);
  }
}

void DefineSteeringRackPart(t3Dpart& part, const TSuspensionGeometryRecord& g, tSide side) {
  const tSidePoints s(g, side);
  const int inner = g.SolidAxle_Steer ? kSolidRackT : kT;
  s.Define(part, 0, inner);
  const t3Dpoint p = s.Point(inner);
  // The inner end of the half rack lies on the car's centreline, at the height and fore-aft place
  // of the tie rod's inner end.
  part.DefineLocalPoint(1, p.X, 0.0, p.Z);
  // The pitman arm's two points are held by the right half only, so they cannot be read from the
  // left part.
  if (!s.Left() && g.Have_PitmanArm) {
    s.Define(part, kRackPitmanP, kIdlerP);
    s.Define(part, kRackPitmanQ, kIdlerQ);
  }
  part.SetRotationPoint(-1);
  part.DefineLine(0, 1);
}

void DefineSteeringArmPart(t3Dpart& part, const TSuspensionGeometryRecord& g, tSide side) {
  const tSidePoints s(g, side);
  s.Define(part, 0, kIdlerP);
  s.Define(part, 1, kIdlerQ);
  s.Define(part, 2, kDragX);
  if (s.Left()) s.Define(part, 3, kDragY);
  part.SetRotationPoint(-1);
  // The points are defined for any steering type, but the lines only for a drag link. The line
  // from 1 to 3 is limited to the left arm because only that one has point 3.
  if (!g.DragLink_Type) return;
  part.DefineLine(0, 1);
  part.DefineLine(0, 2);
  if (s.Left()) part.DefineLine(1, 3);
}

void DefineUprightPart(t3Dpart& part, const TSuspensionGeometryRecord& g, tSide side) {
  const tSidePoints s(g, side);
  const tMemberUse& use = g.MemberUse;
  // B and E twice each: the joints and their stand-ins (B*, E*) for the rods that share them.
  for (const auto& [index, n] : {std::pair{0, kB}, {1, kB}, {2, kE}, {3, kE}, {4, kS}, {5, kN}, {6, kH}, {7, kK}})
    s.Define(part, index, n);
  part.PrepareCheckSums();
  part.DefineLocalPoint(8, 0.0, 0.0, 0.0);
  s.Define(part, 9, kHalfshaftJ);
  part.SetRotationPoint(0);
  part.SetOrderFreeLimit(17);
  // Strut and five-link corners share 10 and 11 and fill them from the same record points; 12
  // belongs to the five-link alone.
  if (g.MacPherson_Type) {
    s.Define(part, 10, kG);
    if (g.MultiLinkStrut_Type) s.Define(part, 11, kSecondLower);
  }
  if (g.FiveLink_Type) {
    s.Define(part, 10, kG);
    s.Define(part, 11, kSecondLower);
    s.Define(part, 12, kSecondUpper);
  }
  // Attachment code 1 means the upright. The members sit ten places above their index on an arm:
  // the spring is 13 here and 3 there, the push rod 17 and 7. A member attached elsewhere gets no
  // point here.
  if (use.Spring && g.Attach_Spring == 1) s.Define(part, 13, kSpringLower);
  if (use.Shock && g.Attach_Shock == 1) s.Define(part, 14, kShockLower);
  if (use.Poten && g.Attach_Poten == 1) s.Define(part, 15, kPotenLower);
  if (use.Swaybar && g.Attach_Swaybar == 1) s.Define(part, 16, kBarR);
  if ((use.BellCrank || use.Monoshock) && g.Attach_Push_Pull == 1) s.Define(part, 17, kRodW);
  part.DefineLine(0, 2);
  part.DefineLine(0, 4);
  part.DefineLine(2, 4);
  if (g.FiveLink_Type) {
    part.DefineLine(0, 11);
    part.DefineLine(2, 12);
  }
}

void DefineUpperArmPart(t3Dpart& part, TSuspensionGeometryRecord& g, tSide side) {
  const tSidePoints s(g, side);
  constexpr int code = 2;
  // The two chassis pivots come first and the ball joint third, the order the triangle lines rely
  // on.
  s.Define(part, 0, kD);
  s.Define(part, 1, kF);
  s.Define(part, 2, kE);
  part.SetOrderFreeLimit(8);
  if (g.Want_Spring && g.Attach_Spring == code) s.Define(part, 3, kSpringLower);
  if (g.Want_Shock && g.Attach_Shock == code) s.Define(part, 4, kShockLower);
  if (g.Want_Data_Pot && g.Attach_Poten == code) s.Define(part, 5, kPotenLower);
  if (g.Want_Swaybar && g.Attach_Swaybar == code) s.Define(part, 6, kBarR);
  if ((g.Want_Shock_Pivot || g.Want_Monoshock) && g.Attach_Push_Pull == code) s.Define(part, 7, kRodW);
  if (g.Attach_Tierod == code) s.Define(part, 8, kT);
  part.PrepareCheckSums();
  part.SetRotationPoint(-1);
  DefineArmLines(part, g, code);
  // Types 4 and 6 measure the tie rod along the leg from D or from F to the ball joint. Any other
  // type leaves the stored ratio as it was.
  if (g.SteerLink_Type == 4 || g.SteerLink_Type == 6)
    SetTieRodRatio(g, side, TieRodRatio(s.Point(g.SteerLink_Type == 4 ? kD : kF), s.Point(kE), s.Point(kT)));
  // The warning concerns the whole axle, so it is raised for the right arm only; otherwise each
  // message would appear twice.
  if (side == tSide::Right) WarnFiveLinkMembers(g, code);
}

void DefineLowerArmPart(t3Dpart& part, TSuspensionGeometryRecord& g, tSide side) {
  const tSidePoints s(g, side);
  const tMemberUse& use = g.MemberUse;
  constexpr int code = 3;
  s.Define(part, 0, kA);
  s.Define(part, 1, kC);
  s.Define(part, 2, kB);
  part.SetOrderFreeLimit(9);
  if (use.Spring && g.Attach_Spring == code) s.Define(part, 3, kSpringLower);
  // A spring worked through a pivot from the lower arm hangs on the arm at U.
  if (use.Spring && g.Attach_Spring == 5) s.Define(part, 3, kSpringUpper);
  if (use.Shock && g.Attach_Shock == code) s.Define(part, 4, kShockLower);
  if (use.Poten && g.Attach_Poten == code) s.Define(part, 5, kPotenLower);
  if (use.Swaybar && g.Attach_Swaybar == code) s.Define(part, 6, kBarR);
  if ((use.BellCrank || use.Monoshock) && g.Attach_Push_Pull == code) s.Define(part, 7, kRodW);
  s.Define(part, 8, kChassisPoint1);
  // The tie rod takes 9 here but 8 on the upper arm, because 8 already holds a chassis point on
  // this one.
  if (g.Attach_Tierod == code) s.Define(part, 9, kT);
  part.PrepareCheckSums();
  part.SetRotationPoint(-1);
  DefineArmLines(part, g, code);
  // The lower arm's counterpart of types 4 and 6: type 1 measures along the leg from A, type 3
  // along the leg from C.
  if (g.SteerLink_Type == 1 || g.SteerLink_Type == 3)
    SetTieRodRatio(g, side, TieRodRatio(s.Point(g.SteerLink_Type == 1 ? kA : kC), s.Point(kB), s.Point(kT)));
  if (side == tSide::Right) WarnFiveLinkMembers(g, code);
}

// One part spans both sides, so it needs two selectors. The points run from X right to X, Y and Z
// left and back to Z and Y right, so an index does not tell the side by being odd or even.
void DefineDragLinkPart(t3Dpart& part, const TSuspensionGeometryRecord& g) {
  const tSidePoints right(g, tSide::Right), left(g, tSide::Left);
  right.Define(part, 0, kDragX);
  left.Define(part, 1, kDragX);
  left.Define(part, 2, kDragY);
  left.Define(part, 3, kDragZ);
  right.Define(part, 4, kDragZ);
  right.Define(part, 5, kDragY);
  part.PrepareCheckSums();
  part.SetRotationPoint(-1);
  // The line from 3 to 4 links the two sides through their Z points. The left end is drawn as a
  // closed triangle of X, Y and Z, the right end as a single line from X to Z; right Y, point 5,
  // has no line.
  for (const auto& [a, b] : {std::pair{3, 4}, {0, 4}, {1, 2}, {1, 3}, {2, 3}}) part.DefineLine(a, b);
}
