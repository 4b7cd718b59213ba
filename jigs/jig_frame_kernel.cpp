/*
 * Finds how a jig frame lies relative to a part's body and carries points between the two. A table
 * of axis pairs drives the work: RunAngleKernel derives three turns from the attach, direct and
 * target points, and TurnToJig and TurnToBody apply them forwards or backwards. BuildJigMatrix
 * builds a matrix from the same kinds of points, and StaticJigOf and StaticBodyOf prefer matrices
 * to stored turns once the part has them. Turns and matrices work on differences, so the attach
 * point is subtracted before going to the jig and added after coming back.
 */
#include "jigs/jig_frame_kernel.h"

#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_vector;

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// The first two planes start with the major axis, so those turns gather the direct point's other
// two components into it. The third plane starts with the minor axis in row 12 but with the third
// axis in the other five rows, which reverses the sign of the turn needed there. RunAngleKernel
// copes by trying both signs.
const tJigPairTurns kPairs[] = {
    {12, 1, 2, 3, {{1, 2}, {1, 3}, {2, 3}}}, {13, 1, 3, 2, {{1, 3}, {1, 2}, {2, 3}}},
    {21, 2, 1, 3, {{2, 1}, {2, 3}, {3, 1}}}, {23, 2, 3, 1, {{2, 3}, {2, 1}, {1, 3}}},
    {31, 3, 1, 2, {{3, 1}, {3, 2}, {2, 1}}}, {32, 3, 2, 1, {{3, 2}, {3, 1}, {1, 2}}},
};

// Pointers to members, so one loop can read or write either the static or the moved-body fields of
// a part. The tables below fill them by position: angle, sine, cosine.
struct tAngleFields {
  double tJigPart::*Angle;
  double tJigPart::*Sin;
  double tJigPart::*Cos;
};
using tFrameFields = std::array<tAngleFields, 3>;

const tFrameFields kStaticFields{{{&tJigPart::Angle1, &tJigPart::SinAngle1, &tJigPart::CosAngle1},
                                  {&tJigPart::Angle2, &tJigPart::SinAngle2, &tJigPart::CosAngle2},
                                  {&tJigPart::Angle3, &tJigPart::SinAngle3, &tJigPart::CosAngle3}}};
const tFrameFields kDynamicFields{{{&tJigPart::DynAngle1, &tJigPart::DynSin1, &tJigPart::DynCos1},
                                   {&tJigPart::DynAngle2, &tJigPart::DynSin2, &tJigPart::DynCos2},
                                   {&tJigPart::DynAngle3, &tJigPart::DynSin3, &tJigPart::DynCos3}}};

const tFrameFields& FieldsOf(tJigFrame frame) { return frame == tJigFrame::Static ? kStaticFields : kDynamicFields; }

// Rotates the (p, q) components and leaves the remaining one alone. With (3, 4) and the turn
// AngleSinCos(3, 4), sine 0.8 and cosine 0.6, p becomes 5 and q becomes 0.
void Turn(tGeoPoint& v, const int plane[2], const tJigTurn& t) {
  double& p = Coord(v, plane[0]);
  double& q = Coord(v, plane[1]);
  // Coord gives references into v, so both old values are saved before p is overwritten; q needs
  // the old p.
  const double p0 = p, q0 = q;
  p = t.Cos * p0 + t.Sin * q0;
  q = t.Cos * q0 - t.Sin * p0;
}

// Undoes Turn for the same plane and turn by flipping the sign of both sine terms: (5, 0) with
// sine 0.8 and cosine 0.6 returns to (3, 4).
void TurnBack(tGeoPoint& v, const int plane[2], const tJigTurn& t) {
  double& p = Coord(v, plane[0]);
  double& q = Coord(v, plane[1]);
  const double p1 = p, q1 = q;
  p = t.Cos * p1 - t.Sin * q1;
  q = t.Cos * q1 + t.Sin * p1;
}

tGeoPoint Turned(tGeoPoint v, const int plane[2], const tJigTurn& t) {
  Turn(v, plane, t);
  return v;
}

std::string TurnText(const tJigTurn& t) { return R10(t.Angle) + R10(t.Sin) + R10(t.Cos); }

// The three listings of the moved-body kernel of pair 12: each candidate and the choice.
void ListDynRotate12(const tGeoPoint& attach, double x0, double y0, const tJigTurn& a1, double x1, double z1,
                     const tJigTurn& a2, double m, double n, const tJigTurn& positive, const tGeoPoint& pos3,
                     const tJigTurn& negative, const tGeoPoint& neg3, bool positiveTaken) {
  auto listing = [&](const std::string& head, const std::string& thirdLine, const std::string& last) {
    platform::ShowMessage(platform::Lines({"DynRotate12  " + head, "AttachDynamicPoint" + P10(attach),
                                           "Y0, X0, DynAngle1 " + R10(y0) + R10(x0) + TurnText(a1),
                                           "Z1, X1, DynAngle2 " + R10(z1) + R10(x1) + TurnText(a2), thirdLine,
                                           last}));
  };
  listing("positive", "Z2, Y2, DynAngle3 " + R10(n) + R10(m) + TurnText(positive), "Pos_3" + P10(pos3));
  listing("negative", "-Z2, Y2, DynAngle3" + R10(-n) + R10(m) + TurnText(negative) + platform::kLineBreak + "based on -Z2",
          "Neg_3" + P10(neg3));
  listing("selection", "Z2, Y2, DynAngle3 " + R10(positiveTaken ? n : -n) + R10(m) +
                           TurnText(positiveTaken ? positive : negative),
          positiveTaken ? "Pos_3" + P10(pos3) : "Neg_3" + P10(neg3));
}

}  // namespace

const tJigPairTurns* FindAxisPair(int axis1, int axis2) {
  if (axis1 == 3 && axis2 == -2) axis2 = 2;
  for (const tJigPairTurns& pair : kPairs)
    if (pair.Major == axis1 && pair.Minor == axis2) return &pair;
  return nullptr;
}

tJigTurn AngleSinCos(double P, double Q) {
  // The angle of (|P|, Q), mirrored for a negative P: the turn keeps P's sign.
  double radians = GeoMath::AngleOfVector(Q, std::fabs(P));
  // For (-3, 4) the angle of (3, 4) is negated, giving sine -0.8 and cosine 0.6; Turn then yields
  // (-5, 0), with P still negative.
  if (P < 0.0) radians = -radians;
  return {radians * kDegrees, std::sin(radians), std::cos(radians)};
}

tJigTurn TurnOfAngle(double degrees) {
  return {degrees, std::sin(degrees / kDegrees), std::cos(degrees / kDegrees)};
}

// Takes sine and cosine as stored and does not derive them from the angle, so code that changes an
// angle must store all three values together.
tJigTurns StoredTurns(const tJigPart& part, tJigFrame frame) {
  tJigTurns turns;
  for (int i = 0; i < 3; ++i) {
    const tAngleFields& f = FieldsOf(frame)[i];
    turns[i] = {part.*f.Angle, part.*f.Sin, part.*f.Cos};
  }
  return turns;
}

void StoreTurns(tJigPart& part, tJigFrame frame, const tJigTurns& turns) {
  for (int i = 0; i < 3; ++i) {
    const tAngleFields& f = FieldsOf(frame)[i];
    part.*f.Angle = turns[i].Angle;
    part.*f.Sin = turns[i].Sin;
    part.*f.Cos = turns[i].Cos;
  }
}

tJigTurns RunAngleKernel(const tJigPart& part, const tJigPairTurns& pair, tJigFrame frame, const tGeoPoint& attach,
                         const tGeoPoint& direct, const tGeoPoint& target) {
  const bool dynamic = frame == tJigFrame::Dynamic;
  const std::string name = (dynamic ? "DynRotate" : "Rotate") + std::to_string(pair.Code);
  const auto& planes = pair.Planes;
  tGeoPoint d = direct - attach, t = target - attach;
  tJigTurns turns;
  const double p0 = Coord(d, planes[0][0]), q0 = Coord(d, planes[0][1]);
  turns[0] = AngleSinCos(p0, q0);
  // The second angle is measured on the already turned difference. For pair 12 and a difference of
  // (3, 4, 12), the first turn gives (5, 0, 12), so the second angle comes from (5, 12).
  Turn(d, planes[0], turns[0]);
  const double p1 = Coord(d, planes[1][0]), q1 = Coord(d, planes[1][1]);
  turns[1] = AngleSinCos(p1, q1);
  Turn(t, planes[0], turns[0]);
  Turn(t, planes[1], turns[1]);

  const double m = Coord(t, pair.Minor), n = Coord(t, pair.Third);
  // Both signs of the third component are tried because the planes differ in which axis comes
  // first. With m = 3 and n = 4, pair 12 is solved by the positive candidate (0.6 * 4 - 0.8 * 3 =
  // 0), while pair 13 needs the negative one, since the positive leaves 0.6 * 4 + 0.8 * 3 = 4.8.
  const tJigTurn positive = AngleSinCos(m, n), negative = AngleSinCos(m, -n);
  const tGeoPoint pos3 = Turned(t, planes[2], positive), neg3 = Turned(t, planes[2], negative);
  // The positive candidate wins when both bring the third component within 0.001 of zero, as
  // happens when n is 0.
  const bool positiveTaken = std::fabs(Coord(pos3, pair.Third)) <= 0.001;
  if (!positiveTaken && std::fabs(Coord(neg3, pair.Third)) > 0.001) {
    platform::ShowMessage(platform::Lines({name + " ERROR test Pos and Neg " + part.Name_of_Part,
                                           "Positive" + P10(pos3), "Negative" + P10(neg3), "OOP_Jig"}));
  }
  turns[2] = positiveTaken ? positive : negative;

  if (part.JigTrace) {
    const std::string label = dynamic ? "DynAngle" : "Angle";
    platform::ShowMessage(platform::Lines({name, label + "1" + R10(p0) + R10(q0) + R10(turns[0].Angle),
                                           label + "2" + R10(p1) + R10(q1) + R10(turns[1].Angle),
                                           label + "3" + R10(m) + R10(positiveTaken ? n : -n) + R10(turns[2].Angle),
                                           "OOP_Jig"}));
  }
  if (dynamic && pair.Code == 12 && part.ListDynamic)
    ListDynRotate12(attach, p0, q0, turns[0], p1, q1, turns[1], m, n, positive, pos3, negative, neg3, positiveTaken);
  return turns;
}

tGeoPoint TurnToJig(const tJigPairTurns& pair, const tJigTurns& turns, tGeoPoint v) {
  for (int i = 0; i < 3; ++i) Turn(v, pair.Planes[i], turns[i]);
  return v;
}

// Rotations in different planes do not commute, so the last turn is undone first.
tGeoPoint TurnToBody(const tJigPairTurns& pair, const tJigTurns& turns, tGeoPoint v) {
  for (int i = 2; i >= 0; --i) TurnBack(v, pair.Planes[i], turns[i]);
  return v;
}

// The matrix and the part's work points are written even when the result is false, so a caller may
// rely on them only after true.
bool BuildJigMatrix(tJigPart& part, const tJigPairTurns& pair, const tGeoPoint& attach, const tGeoPoint& direct,
                    const tGeoPoint& target, tTransformMatrix& matrix) {
  const std::string name = "Matrix" + std::to_string(pair.Code);
  const double directMajor = Coord(part.DirectJig, pair.Major);
  const double targetMajor = Coord(part.TargetJig, pair.Major);
  const double targetMinor = Coord(part.TargetJig, pair.Minor);
  bool sound = std::fabs(directMajor) > 0.001 && std::fabs(targetMinor) > 0.001;
  if (std::fabs(directMajor) <= 0.001) {
    platform::ShowMessage(platform::Lines(
        {"ERROR in OOP_Jig." + name + "  DirectJig" + P10(part.DirectJig), "OOP_Jig  " + name}));
  } else {
    // Takes away the target's share along the major axis, so that only the minor direction is
    // left. With directMajor 10 and targetMajor 4, 0.4 of the attach-to-direct vector is
    // subtracted.
    part.TempTarget = target - (targetMajor / directMajor) * (direct - attach);
  }
  double magnitude = 0.0, magnitudeT = 0.0;
  tCoordVector cross, crossT;
  CrossProduct(ToCoord(attach), ToCoord(direct), ToCoord(part.TempTarget), 1.0, name, magnitude, cross);
  CrossProduct(ToCoord(attach), ToCoord(direct), ToCoord(part.TempTarget), targetMinor, name + "-T", magnitudeT,
               crossT);
  // Nearly collinear points give a tiny cross product and so no usable third direction.
  sound = sound && magnitude > 0.0001;
  part.AttachCross = part.AttachCross2 = ToGeo(cross);
  part.AttachCrossT = ToGeo(crossT);
  if (pair.Major == 3) {
    part.AttachCrossPerp = part.AttachCross;
    part.AttachCrossTPerp = part.AttachCrossT;
  }
  // A column whose jig coordinate is zero has no direction: it stays zero.
  auto column = [](const tGeoPoint& v, double divisor) { return divisor == 0.0 ? tGeoPoint{} : (1.0 / divisor) * v; };
  tGeoPoint columns[4];
  // Each column is the body vector for one unit along a jig axis: a direct point 20 along body X
  // from attach, with directMajor 20, gives (1, 0, 0).
  columns[pair.Major] = column(direct - attach, directMajor);
  columns[pair.Minor] = column(part.TempTarget - attach, targetMinor);
  columns[pair.Third] = part.AttachCross - attach;
  for (int c = 1; c <= 3; ++c) {
    sound = sound && IsFinite(columns[c]);
    for (int r = 1; r <= 3; ++r) matrix.M[r - 1][c - 1] = Coord(columns[c], r);
  }
  return sound;
}

bool SpansFrame(const tGeoPoint& attach, const tGeoPoint& direct, const tGeoPoint& target, const std::string& label) {
  double magnitude = 0.0;
  tCoordVector cross;
  CrossProduct(ToCoord(attach), ToCoord(direct), ToCoord(target), 1.0, label, magnitude, cross);
  return magnitude > 0.0001 && IsFinite(ToGeo(cross));
}

std::optional<tGeoPoint> StaticJigOf(const tJigPart& part, const tGeoPoint& body) {
  // StaticBody takes body differences to the jig and StaticJig goes the other way: each is named
  // after the side it starts from.
  if (part.HaveStaticCoords) return Apply(part.StaticBody, body - part.AttachPoint);
  const tJigPairTurns* pair = FindAxisPair(part.NumberAxis1, part.NumberAxis2);
  if (!pair) return std::nullopt;
  return TurnToJig(*pair, StoredTurns(part, tJigFrame::Static), body - part.AttachPoint);
}

std::optional<tGeoPoint> StaticBodyOf(const tJigPart& part, const tGeoPoint& jig) {
  if (part.HaveStaticCoords) return Apply(part.StaticJig, jig) + part.AttachPoint;
  const tJigPairTurns* pair = FindAxisPair(part.NumberAxis1, part.NumberAxis2);
  if (!pair) return std::nullopt;
  return TurnToBody(*pair, StoredTurns(part, tJigFrame::Static), jig) + part.AttachPoint;
}

tGeoPoint Offsets(const tJigPart& part) { return {part.OffsetXaxis, part.OffsetY, part.OffsetZ}; }

bool RefuseNotANumber(const tJigPart& part, const std::string& routine, std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) {
      platform::ShowMessage("OOP_Jig  " + routine + "  ERROR  a value is not a number for " + part.Name_of_Part);
      return true;
    }
  }
  return false;
}

bool RefuseNotANumber(const tJigPart& part, const std::string& routine, std::initializer_list<t3Dpoint> points) {
  // Stops at the first point that fails, so several bad points still bring up one message.
  for (const t3Dpoint& p : points)
    if (RefuseNotANumber(part, routine, {p.X, p.Y, p.Z})) return true;
  return false;
}

void ShowInvalidCase(const tJigPart& part, const std::string& head) {
  platform::ShowMessage(platform::Lines({head + "Invalid Case NumberAxis1=" + std::to_string(part.NumberAxis1),
                                         "NumberAxis2=" + std::to_string(part.NumberAxis2)}));
}

std::string P10(const tGeoPoint& p) { return VectorToText10(p); }
std::string P15(const tGeoPoint& p) { return VectorToText15(p); }
