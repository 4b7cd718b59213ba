/*
 * Builds an orthonormal frame from three points and carries points into it and back. The six
 * public declarations hand their axis pair to Declare, which works in locals and writes the
 * members only once both degenerate cases are ruled out. TransformPoint then reads Origin and the
 * unit vectors, while UntransformPoint reads Origin and Inverse, so Invert3by3 has to follow a
 * change of the units. VerifyCoords compares the two paths. Until a declaration succeeds, the
 * units and Inverse hold their identity defaults.
 */
#include "analyses/bellcrank/plane_frame.h"

#include <algorithm>
#include <cmath>

#include "analyses/bellcrank/vector_ops.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "platform/messages.h"

namespace {

constexpr const char* kBreak = "\n";
// One length tolerance for coinciding points, for the choice of ratio mode and for the round trip
// in VerifyCoords, so changing it moves all of these limits together.
constexpr double kTiny = 0.001;

using namespace crank_vectors;
std::string V10(const t3Dpoint& p) { return VectorToText10(p); }

const char* Letter(int axis) { return axis == 0 ? "X" : axis == 1 ? "Y" : "Z"; }

}  // namespace

// Resets only the flag and the label; Origin, the units, Inverse, RatioMode and Propor keep their
// last values.
void tPlaneTransformationUnit::Init() {
  Defined = false;
  FrameName = "None";
}

// The six declarations differ only in the axis pair. With the same three points, XY and YX
// exchange UnitX and UnitY and share the same UnitZ, because the third axis is oriented by
// direction and not by axis order.
bool tPlaneTransformationUnit::DeclareCoordsXY(const t3Dpoint& O, const t3Dpoint& B, const t3Dpoint& R, int mode) {
  return Declare(tAxis::X, tAxis::Y, O, B, R, mode);
}
bool tPlaneTransformationUnit::DeclareCoordsXZ(const t3Dpoint& O, const t3Dpoint& B, const t3Dpoint& R, int mode) {
  return Declare(tAxis::X, tAxis::Z, O, B, R, mode);
}
bool tPlaneTransformationUnit::DeclareCoordsYX(const t3Dpoint& O, const t3Dpoint& B, const t3Dpoint& R, int mode) {
  return Declare(tAxis::Y, tAxis::X, O, B, R, mode);
}
bool tPlaneTransformationUnit::DeclareCoordsYZ(const t3Dpoint& O, const t3Dpoint& B, const t3Dpoint& R, int mode) {
  return Declare(tAxis::Y, tAxis::Z, O, B, R, mode);
}
bool tPlaneTransformationUnit::DeclareCoordsZX(const t3Dpoint& O, const t3Dpoint& B, const t3Dpoint& R, int mode) {
  return Declare(tAxis::Z, tAxis::X, O, B, R, mode);
}
bool tPlaneTransformationUnit::DeclareCoordsZY(const t3Dpoint& O, const t3Dpoint& B, const t3Dpoint& R, int mode) {
  return Declare(tAxis::Z, tAxis::Y, O, B, R, mode);
}

// Takes the first axis from O to B, finds a point of the second axis in the plane through O across
// the first, and gets the third as their normal. `mode` does not affect the frame; it appears only
// in the Z Y check message.
bool tPlaneTransformationUnit::Declare(tAxis first, tAxis second, const t3Dpoint& O, const t3Dpoint& B,
                                       const t3Dpoint& R, int mode) {
  const int a1 = static_cast<int>(first), a2 = static_cast<int>(second);
  const std::string name = std::string("DeclareCoords") + Letter(a1) + Letter(a2);
  const bool zx = first == tAxis::Z && second == tAxis::X;
  const bool zy = first == tAxis::Z && second == tAxis::Y;
  const t3Dpoint axis = Minus(B, O);
  const double fullDist = Length(axis);
  // Without a first axis nothing of the frame is defined: keep the last one.
  if (fullDist <= kTiny) {
    platform::ShowMessage(name + " has its origin and base point together" + kBreak + "Origin" + V10(O) + kBreak +
                          "Base  " + V10(B) + kBreak + "The previous coordinates are kept.");
    return false;
  }
  const t3Dpoint unit1 = Times(axis, 1.0 / fullDist);
  // Projects R onto the line O-B. With O (0,0,0), B (10,0,0) and R (4,3,0) the foot is (4,0,0), so
  // baseDist is 6 and checkDist is 4.
  const t3Dpoint foot = Plus(O, Times(unit1, Dot(Minus(R, O), unit1)));
  const double baseDist = Length(Minus(B, foot)), checkDist = Length(Minus(O, foot));
  t3Dpoint perp;
  int ratioMode = 3;
  double propor = zx ? -99.0 : 0.0;
  if (baseDist <= kTiny) {
    // R lies straight across from B, so a line from B through R never meets the plane through O,
    // and the ratio below would divide by about zero. R's offset from B is moved to O instead: B
    // (10,0,0) and R (10,3,0) give (0,3,0). The message informs only; the declaration goes on.
    perp = Plus(O, Minus(R, B));
    const std::string firstLabel = std::string(Letter(a1)) + "-axis", secondLabel = std::string(Letter(a2)) + "-axis";
    std::string text = zx ? name + " has BaseDist" + RealToText15(baseDist) + kBreak + "BasePoint" + V10(foot) + kBreak
                          : name + " has Propor" + RealToText15(propor) + kBreak;
    text += "Origin" + V10(O) + kBreak;
    if (zx || zy)
      text += secondLabel + V10(R) + kBreak + firstLabel + V10(B) + kBreak;
    else
      text += firstLabel + V10(B) + kBreak + secondLabel + V10(R) + kBreak;
    platform::ShowMessage(text + "Base =" + V10(foot) + kBreak + "Perp =" + V10(perp));
  } else {
    propor = fullDist / baseDist;
    // The distances agree when the foot is on the origin's side of B, even behind O: foot 4 of 10
    // gives 4 against |6 - 10| = 4. The line from B through R is then stretched by 10 / 6 until it
    // reaches O's plane, taking R (4,3,0) to (0,5,0).
    if (std::fabs(checkDist - std::fabs(baseDist - fullDist)) <= kTiny) {
      perp = Plus(B, Times(Minus(R, B), propor));
      ratioMode = 1;
    } else {
      // With the foot past B the step has to run backwards to reach O's plane: foot 12 of 10 gives
      // a proportion of 10 / 2 = 5, and 10 - 2 * 5 = 0 along the first axis.
      perp = Minus(B, Times(Minus(R, B), propor));
      ratioMode = 2;
    }
  }
  const t3Dpoint toPerp = Minus(perp, O);
  const double perpDist = Length(toPerp);
  // The perpendicular point on the first axis leaves the second axis without a direction.
  if (perpDist <= kTiny) {
    platform::ShowMessage(name + " has BaseDist" + RealToText15(baseDist) + kBreak +
                          "Dist between CoordsOrigin and PerpPoint is ZERO" + kBreak + "CoordsOrigin" + V10(O) + kBreak +
                          "PerpPoint = " + V10(perp) + kBreak + "BasePoint" + V10(foot) + kBreak + "Perp point" +
                          V10(R) + kBreak + "The previous coordinates are kept.");
    return false;
  }
  const t3Dpoint unit2 = Times(toPerp, 1.0 / perpDist);
  // The normal that points up; a vertical plane's normal points towards +X, else +Y.
  t3Dpoint unit3 = Cross(unit1, unit2);
  const double n3 = Length(unit3);
  unit3 = Times(unit3, 1.0 / n3);
  // The first component that is not practically zero, in the order Z, X, Y, decides the direction.
  // As the normal may be flipped, the frame can be left-handed: first axis +X and second -Y,
  // declared as X Y, still give UnitZ +Z.
  const double sign = std::fabs(unit3.Z) > 1e-12 ? unit3.Z : std::fabs(unit3.X) > 1e-12 ? unit3.X : unit3.Y;
  if (sign < 0.0) unit3 = Times(unit3, -1.0);

  // The members are written from here on, after the last early return; a write further up would
  // leave a half-changed frame behind a false result.
  Origin = O;
  std::array<t3Dpoint*, 3> slots{&AxisPointX, &AxisPointY, &AxisPointZ};
  *slots[static_cast<std::size_t>(a1)] = B;
  *slots[static_cast<std::size_t>(a2)] = R;
  GivenOrigin = O, GivenBase = B, GivenPerp = R;
  BasePoint = foot;
  PerpPoint = perp;
  RatioMode = ratioMode;
  Propor = propor;
  // The axis indices 0, 1 and 2 add up to 3, so 3 - a1 - a2 is the axis not named: X and Z leave 3
  // - 0 - 2 = 1, which is Y.
  std::array<t3Dpoint*, 3> units{&UnitX, &UnitY, &UnitZ};
  *units[static_cast<std::size_t>(a1)] = unit1;
  *units[static_cast<std::size_t>(a2)] = unit2;
  *units[static_cast<std::size_t>(3 - a1 - a2)] = unit3;
  // The units are directions, so they are checked from a zero origin and not from O. A failed
  // check is said, but the new frame stays and the result is still true.
  if (!VerifyOrthogonalCoords({}, UnitX, UnitY, UnitZ, false)) {
    if (zy) {
      platform::ShowMessage(name + " fails to VeriftOrthogonalCoords with Mode=" + std::to_string(mode) + kBreak +
                            "CoordsOrigin" + V10(O) + kBreak + "CoordsZ is  " + V10(B) + kBreak + "CoordsY is  " +
                            V10(R) + kBreak + "BasePoint   " + V10(foot) + kBreak + "Propor" + RealToText15(propor) +
                            "  RatioMode=" + std::to_string(ratioMode));
    } else {
      platform::ShowMessage(name + " fails to VeriftOrthogonalCoords");
    }
  }
  FrameName = std::string(Letter(a1)) + " " + Letter(a2);
  Invert3by3();
  return true;
}

void tPlaneTransformationUnit::GetDefiningPoints(t3Dpoint& origin, t3Dpoint& base, t3Dpoint& perp) const {
  origin = GivenOrigin, base = GivenBase, perp = GivenPerp;
}

void tPlaneTransformationUnit::GetFootAndPerpendicular(t3Dpoint& foot, t3Dpoint& perp) const {
  foot = BasePoint, perp = PerpPoint;
}

// Origin comes off first, then each dot product gives the distance along one unit. It does not use
// Inverse.
t3Dpoint tPlaneTransformationUnit::TransformPoint(const t3Dpoint& global) const {
  const t3Dpoint d = Minus(global, Origin);
  return {Dot(d, UnitX), Dot(d, UnitY), Dot(d, UnitZ), 0};
}

// Multiplies by the inverse of the unit rows and adds Origin last, the reverse order of
// TransformPoint.
t3Dpoint tPlaneTransformationUnit::UntransformPoint(const t3Dpoint& local) const {
  const auto row = [&](int r) {
    const auto& i = Inverse[static_cast<std::size_t>(r)];
    return local.X * i[0] + local.Y * i[1] + local.Z * i[2];
  };
  return {row(0) + Origin.X, row(1) + Origin.Y, row(2) + Origin.Z, 0};
}

// Catches an Inverse that no longer matches the units, since each direction uses a different one
// of them.
bool tPlaneTransformationUnit::VerifyCoords(const t3Dpoint& global) const {
  const t3Dpoint local = TransformPoint(global), back = UntransformPoint(local);
  const double d = Length(Minus(global, back));
  if (d <= kTiny) return true;
  const auto coef = [](double o, const t3Dpoint& u) { return RealToText10(o) + V10(u); };
  const auto inv = [this](int r) {
    const auto& i = Inverse[static_cast<std::size_t>(r)];
    return RealToText10(i[0]) + RealToText10(i[1]) + RealToText10(i[2]);
  };
  platform::ShowMessage("ERROR in VerifyCoords " + RealToText10(d) + kBreak + "Transform " + FrameName + kBreak +
                        "ThisPoint " + V10(global) + kBreak + "CheckPoint" + V10(back) + kBreak + "CoordsPoint" +
                        V10(local) + kBreak + "Coef X" + coef(Origin.X, UnitX) + kBreak + "Coef Y" +
                        coef(Origin.Y, UnitY) + kBreak + "Coef Z" + coef(Origin.Z, UnitZ) + kBreak + "Inv X " + inv(0) +
                        kBreak + "Inv Y " + inv(1) + kBreak + "Inv Z " + inv(2));
  return false;
}

// Measures right angles as distances: the tips of two perpendicular unit vectors lie sqrt(2),
// about 1.4142, apart. Handedness does not show in these distances, so a left-handed frame passes
// too.
bool tPlaneTransformationUnit::VerifyOrthogonalCoords(const t3Dpoint& origin, const t3Dpoint& X, const t3Dpoint& Y,
                                                      const t3Dpoint& Z, bool forceReport) {
  const auto d = [](const t3Dpoint& a, const t3Dpoint& b) { return Length(Minus(a, b)); };
  const double dx = d(origin, X), dy = d(origin, Y), dz = d(origin, Z);
  const double dxy = d(X, Y), dxz = d(X, Z), dyz = d(Y, Z);
  const double root2 = std::sqrt(2.0);
  const double maxError = std::max({std::fabs(dx - 1), std::fabs(dy - 1), std::fabs(dz - 1), std::fabs(dxy - root2),
                                    std::fabs(dxz - root2), std::fabs(dyz - root2)});
  if (maxError <= 1e-4 && !forceReport) return true;
  platform::ShowMessage("Verify Orthogonal Coords" + std::string(kBreak) + "Origin" + V10(origin) + kBreak + "UnitX " +
                        V10(X) + kBreak + "UnitY " + V10(Y) + kBreak + "UnitZ " + V10(Z) + kBreak + "DistX, Y, Z" +
                        RealToText15(dx) + RealToText15(dy) + RealToText15(dz) + kBreak + "DistXY, XZ, YZ" +
                        RealToText15(dxy) + RealToText15(dxz) + RealToText15(dyz) + kBreak + "Max Error" +
                        RealToText15(maxError) + kBreak + "O_Plane  VerifyOrthogonalCoords");
  return false;
}

void tPlaneTransformationUnit::Invert3by3() {
  tMatrix3 a{{{UnitX.X, UnitX.Y, UnitX.Z}, {UnitY.X, UnitY.Y, UnitY.Z}, {UnitZ.X, UnitZ.Y, UnitZ.Z}}};
  // The inverter also solves for a right-hand side, but only the inverse left in `a` is used here.
  // Working on local copies keeps a failed, partly reduced matrix out of Inverse.
  tMatrix3 b{{{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
  double determinant = 0.0;
  bool failed = false;
  if (ProcessGaussJordan(a, b, determinant, 3, 1, failed, true, false)) Inverse = a;
}
