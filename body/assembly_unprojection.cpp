// The inverse of the assembly's view projection: view coordinates back to vehicle
// points, screen moves to moves in space, the view's directions, and the inverted
// derivative matrix with the screen angles of the vehicle axes. Each inversion checks
// itself against the forward projection and reports a mismatch.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "body/vehicle_assembly.h"
#include "core/formatting.h"
#include "core/gauss_jordan.h"
#include "platform/messages.h"

namespace {

// An absolute limit: it applies to lengths in the step checks and to the caller's own units,
// pixels when scaled, in the last check of UnprojectPoint.
constexpr double kInverseTolerance = 0.001;

bool Differ(double a, double b) { return std::fabs(a - b) > kInverseTolerance; }

std::string Pair(const std::string& label, double a, double b) { return label + RealToText10(a) + RealToText10(b); }

void Report(const std::string& text) { platform::ShowMessage(text, platform::MessageKind::Error); }

// Pixels per length unit for reading pixels back; lengths stay lengths when the plot
// has no scale (box not in use, or of no width).
double InverseFactor(const t3Dbody& body) {
  const double factor = body.PlotFrame().PlotFactor;
  return std::isfinite(factor) && std::fabs(factor) > 1e-12 ? factor : 1.0;
}

}  // namespace

// Undoes the forward turns in reverse order: elevation, rotation, spin. Each one mixes two
// coordinates and leaves the third alone. The result is written before the checks, so a mismatch
// is reported but does not hold back x, y and z.
void t3Dbody::UnprojectPoint(bool scaled, double depth, double horizontal, double vertical, double& x, double& y,
                             double& z) const {
  // Unscaled input is taken as lengths, which makes the result independent of the plot box.
  const double f = scaled ? InverseFactor(*this) : 1.0;
  const double D = depth / f, H = horizontal / f, V = vertical / f;
  const tViewAngles angles = ViewAngles();
  const tCoordVector c = ViewCentre();

  double P = D, N = V;
  tPairTurn(angles.Elevation).Undo(P, N);
  double a = P, y1 = H;
  tPairTurn(angles.Rotation).Undo(a, y1);
  double yDiff = y1, zDiff = N;
  tPairTurn(angles.Spin).Undo(yDiff, zDiff);
  // X runs against the view's first coordinate, so it is subtracted where Y and Z are added: a
  // centre at 100 and a = 30 give x = 70. The replay below uses c.X - x for the same reason.
  x = c.X - a;
  y = c.Y + yDiff;
  z = c.Z + zDiff;

  // The forward turns again, step by step.
  double a2 = c.X - x, y2 = y - c.Y, z2 = z - c.Z;
  tPairTurn(angles.Spin).Apply(y2, z2);
  // Checking after each turn lets the message name the step that went wrong, not just the total.
  if (Differ(a, a2) || Differ(y1, y2) || Differ(N, z2))
    Report(platform::Lines({"O_3body fails to invert STEP ONE", "BodySpinAngle" + RealToText10(angles.Spin),
                            Pair("Xspin vs Xspn", a, a2), Pair("Yspin vs Yspn", y1, y2),
                            Pair("Zspin vs Zspn", N, z2)}));
  double d2 = a2, h2 = y2;
  tPairTurn(angles.Rotation).Apply(d2, h2);
  if (Differ(P, d2) || Differ(H, h2) || Differ(N, z2))
    Report(platform::Lines({"O_3body fails to invert STEP TWO", Pair("Xrotate vs Xrot", P, d2),
                            Pair("Yrotate vs Yrot", H, h2), Pair("Zrotate vs Zrot", N, z2)}));
  double depth2 = d2, vertical2 = z2;
  tPairTurn(angles.Elevation).Apply(depth2, vertical2);
  // Back to the caller's units before comparing with the arguments; the step checks above worked
  // in lengths.
  depth2 *= f;
  vertical2 *= f;
  const double horizontal2 = h2 * f;
  if (Differ(depth, depth2) || Differ(horizontal, horizontal2) || Differ(vertical, vertical2))
    Report(platform::Lines({"O_3body fails to invert", Pair("Depth", depth, depth2),
                            Pair("Horiz", horizontal, horizontal2), Pair("Vert ", vertical, vertical2)}));
}

// Gives the view's three unit directions in vehicle coordinates. Each is found by unprojecting a
// unit point and removing the view centre that UnprojectPoint adds.
void t3Dbody::GetViewDirections(tCoordVector& depth, tCoordVector& horizontal, tCoordVector& vertical) const {
  const tCoordVector c = ViewCentre();
  const auto direction = [&](double d, double h, double v) {
    tCoordVector p;
    UnprojectPoint(false, d, h, v, p.X, p.Y, p.Z);
    return tCoordVector{p.X - c.X, p.Y - c.Y, p.Z - c.Z};
  };
  depth = direction(1, 0, 0);
  horizontal = direction(0, 1, 0);
  vertical = direction(0, 0, 1);
}

// Turns a pixel move into a move within the view plane; the depth direction is fetched but takes
// no part. With a factor of 4, dH = 8, dV = 0 and a horizontal direction of (0, 1, 0), dY is 2.
void t3Dbody::ScreenMoveToSpace(std::int32_t dH, std::int32_t dV, double& dX, double& dY, double& dZ) const {
  tCoordVector depth, horizontal, vertical;
  GetViewDirections(depth, horizontal, vertical);
  const double f = InverseFactor(*this);
  dX = (dH * horizontal.X + dV * vertical.X) / f;
  dY = (dH * horizontal.Y + dV * vertical.Y) / f;
  dZ = (dH * horizontal.Z + dV * vertical.Z) / f;
}

void ScreenAxisAngles(const tViewCoordinates& axis, double& toHorizontal, double& toVertical) {
  const double length = std::hypot(axis.Horizontal, axis.Vertical);
  // An axis seen end-on has no direction on the screen and gets two zeros. The negated test sends
  // a length that is not a number the same way.
  if (!(length > 0.0001)) {
    toHorizontal = toVertical = 0.0;
    return;
  }
  constexpr double kDegrees = 180.0 / std::numbers::pi;
  // Rounding can push the ratio just past 1, where acos has no value, so it is clamped. The angles
  // are unsigned, 0 to 180 degrees, and the pair together fixes the quadrant: (3, -4) gives about
  // 53.1 and 143.1.
  toHorizontal = std::acos(std::clamp(axis.Horizontal / length, -1.0, 1.0)) * kDegrees;
  toVertical = std::acos(std::clamp(axis.Vertical / length, -1.0, 1.0)) * kDegrees;
}

void GetDerivsInverse(t3Dbody& body, tViewDerivatives& r) {
  tGaussJordan solver;
  tMatrix9x9* m = nullptr;
  tMatrix9x9* rightSides = nullptr;
  solver.Init(m, rightSides, "O_3body  Invert3by3");
  // The axis fields must be fresh here, because the matrix is filled from them through pointers.
  body.ComputeViewAxes();
  const tViewCoordinates* axes[3] = {&body.XAxisView, &body.YAxisView, &body.ZAxisView};
  // Column j holds the view coordinates of vehicle axis j, so the matrix takes vehicle moves to
  // view moves. Its indices start at 1, the array's at 0.
  for (int j = 1; j <= 3; ++j) {
    (*m)(1, j) = axes[j - 1]->Depth;
    (*m)(2, j) = axes[j - 1]->Horizontal;
    (*m)(3, j) = axes[j - 1]->Vertical;
  }
  double determinant = 0.0;
  bool singular = false;
  // On success the inverse is read from the same matrix that went in. On failure the fields of r
  // are not assigned here.
  if (solver.ProcessGaussJordan(*m, *rightSides, determinant, 3, 3, singular, false, false)) {
    const tMatrix9x9& I = *m;
    r.dXdDepth = I(1, 1), r.dXdHoriz = I(1, 2), r.dXdVert = I(1, 3);
    r.dYdDepth = I(2, 1), r.dYdHoriz = I(2, 2), r.dYdVert = I(2, 3);
    r.dZdDepth = I(3, 1), r.dZdHoriz = I(3, 2), r.dZdVert = I(3, 3);
    // A row of the inverse tells how one vehicle coordinate changes with depth, horizontal and
    // vertical. For a pure turn the inverse is the transpose, so the row is also that axis as the
    // view shows it.
    ScreenAxisAngles({I(1, 1), I(1, 2), I(1, 3)}, r.XAngleHorizontal, r.XAngleVertical);
    ScreenAxisAngles({I(2, 1), I(2, 2), I(2, 3)}, r.YAngleHorizontal, r.YAngleVertical);
    ScreenAxisAngles({I(3, 1), I(3, 2), I(3, 3)}, r.ZAngleHorizontal, r.ZAngleVertical);
    // The columns, read the other way, are the view's directions in vehicle coordinates, the same
    // quantities GetViewDirections finds by unprojecting.
    r.DepthDirection = {I(1, 1), I(2, 1), I(3, 1)};
    r.HorizontalDirection = {I(1, 2), I(2, 2), I(3, 2)};
    r.VerticalDirection = {I(1, 3), I(2, 3), I(3, 3)};
  }
  solver.Done(m, rightSides);

  const tCoordVector c = body.ViewCentre();
  struct tColumn {
    const char* name;
    tViewCoordinates unit;
    double dX, dY, dZ;
  };
  const tColumn columns[3] = {{"DEPTH", {1, 0, 0}, r.dXdDepth, r.dYdDepth, r.dZdDepth},
                              {"HORIZ", {0, 1, 0}, r.dXdHoriz, r.dYdHoriz, r.dZdHoriz},
                              {"VERT", {0, 0, 1}, r.dXdVert, r.dYdVert, r.dZdVert}};
  // Compares each column with a second route that does not use the matrix: a unit step along one
  // view coordinate is unprojected and measured from the view centre. A difference is reported and
  // r stays as it is.
  for (const tColumn& column : columns) {
    tCoordVector p;
    body.UnprojectPoint(false, column.unit.Depth, column.unit.Horizontal, column.unit.Vertical, p.X, p.Y, p.Z);
    const double dx = p.X - c.X, dy = p.Y - c.Y, dz = p.Z - c.Z;
    if (Differ(column.dX, dx) || Differ(column.dY, dy) || Differ(column.dZ, dz))
      Report(platform::Lines({std::string("O_3body  GetDerivsInverse verify: ") + column.name,
                              Pair("X-axis", column.dX, dx), Pair("Y-axis", column.dY, dy),
                              Pair("Z-axis", column.dZ, dz)}));
  }
}
