#pragma once
// An orthonormal frame built from three points of the geometry: an origin, a base point
// that fixes the first axis and a point that fixes the second; the third axis is the
// normal of the plane of the first two (upward, or for a vertical plane towards +X, else
// +Y). Points go into the frame and back. A declaration that cannot fix its axes (origin
// and base point together, the perpendicular point on the first axis) says so once and
// leaves the previous frame in place. No Qt; problems go through platform/messages.h.

#include <array>
#include <string>

#include "core/point3d.h"

struct tPlaneTransformationUnit {
  bool Defined = false;
  t3Dpoint Origin{};
  // The base point sits in the slot of the first-named axis, the perpendicular point in
  // that of the second; the third slot keeps what it held.
  t3Dpoint AxisPointX{}, AxisPointY{}, AxisPointZ{};
  t3Dpoint GivenOrigin{}, GivenBase{}, GivenPerp{};
  t3Dpoint BasePoint{};  // foot of the perpendicular point on the first axis
  t3Dpoint PerpPoint{};  // on the second axis, in the plane through the origin across the first
  t3Dpoint UnitX{1, 0, 0, 0}, UnitY{0, 1, 0, 0}, UnitZ{0, 0, 1, 0};
  std::array<std::array<double, 3>, 3> Inverse{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  std::string FrameName = "None";
  // How the last declaration found PerpPoint: 1 foot on the origin's side of the base
  // point, 2 beyond it, 3 at it; and the proportion it used.
  int RatioMode = 0;
  double Propor = 0.0;

  // Keeps the last frame usable until the next declaration.
  void Init();
  void Done() { Defined = false; }

  // Axis letters: first (origin towards base), second (towards the perpendicular point).
  // False when the frame could not be built (the previous one stays).
  bool DeclareCoordsXY(const t3Dpoint& O, const t3Dpoint& B, const t3Dpoint& R, int mode);
  bool DeclareCoordsXZ(const t3Dpoint& O, const t3Dpoint& B, const t3Dpoint& R, int mode);
  bool DeclareCoordsYX(const t3Dpoint& O, const t3Dpoint& B, const t3Dpoint& R, int mode);
  bool DeclareCoordsYZ(const t3Dpoint& O, const t3Dpoint& B, const t3Dpoint& R, int mode);
  bool DeclareCoordsZX(const t3Dpoint& O, const t3Dpoint& B, const t3Dpoint& R, int mode);
  bool DeclareCoordsZY(const t3Dpoint& O, const t3Dpoint& B, const t3Dpoint& R, int mode);

  void GetDefiningPoints(t3Dpoint& origin, t3Dpoint& base, t3Dpoint& perp) const;
  void GetFootAndPerpendicular(t3Dpoint& foot, t3Dpoint& perp) const;
  t3Dpoint TransformPoint(const t3Dpoint& global) const;
  t3Dpoint UntransformPoint(const t3Dpoint& local) const;
  // The point into the frame and back within 0.001; otherwise said, false.
  bool VerifyCoords(const t3Dpoint& global) const;
  // Unit distances and right angles within 1e-4; forceReport always says them, false.
  static bool VerifyOrthogonalCoords(const t3Dpoint& origin, const t3Dpoint& X, const t3Dpoint& Y, const t3Dpoint& Z,
                                     bool forceReport);
  // Inverse of the matrix of the unit rows; kept as it was when that fails.
  void Invert3by3();

  using tMatrix3 = std::array<std::array<double, 3>, 3>;
  // Gauss-Jordan with full pivoting for n <= 3 unknowns and m <= 3 right-hand columns:
  // a becomes its inverse and b the solutions. False (failed set) for a singular matrix,
  // including one with nothing but zeros left to pivot on.
  static bool ProcessGaussJordan(tMatrix3& a, tMatrix3& b, double& determinant, int n, int m, bool& failed,
                                 bool showErrors, bool traceDebug);
  static std::string OriginalMatrixText(const tMatrix3& a, int n);

private:
  enum class tAxis { X, Y, Z };
  bool Declare(tAxis first, tAxis second, const t3Dpoint& O, const t3Dpoint& B, const t3Dpoint& R, int mode);
};
