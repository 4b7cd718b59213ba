#include "jigs/fixture_tool/fixture_upright_solid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double UprightBracketDepth(double flangeY, double jointY) {
  return std::max(std::min(std::fabs(flangeY - jointY) / 3.0, 2.0), 1.0);
}

void BuildUprightSolid(const tUprightSolidSizes& z, const tGeoPoint& E, const tGeoPoint& B, const tGeoPoint& S,
                       int side, t3Dpart& part) {
  part.Init("Upright", 0, kUprightSolidPoints - 1);
  // Built for the right side; a left point is stored as its mirror image.
  const double s = side == 2 ? -1.0 : 1.0;
  int n = 0;
  const auto point = [&](double x, double y, double z) { part.DefineLocalPointID(n++, -1, x, s * y, z); };
  const double O = z.Offset, P = z.Spacer;
  point(0.0, 0.0, 0.0);
  point(0.0, 5.0, 0.0);  // on the spindle axis, outboard
  point(0.0, 0.0, -z.TireDiameter / 2.0);
  // The flange: a plate 2 by 2, 1 thick, behind its face.
  const double Yf = O - P - z.FlangeDepth;
  for (const double y : {Yf, Yf - 1.0}) {
    point(-1.0, y, 1.0);
    point(-1.0, y, -1.0);
    point(1.0, y, -1.0);
    point(1.0, y, 1.0);
  }
  // The ball joints' brackets, reaching from the joint toward the flange.
  for (const tGeoPoint* J : {&E, &B}) {
    const double Jy = O - P + J->Y;
    const double L = UprightBracketDepth(Yf, Jy);
    point(J->X - 1.0, Jy, J->Z + 0.5);
    point(J->X - 1.0, Jy, J->Z - 0.5);
    point(J->X + 1.0, Jy, J->Z - 0.5);
    point(J->X + 1.0, Jy, J->Z + 0.5);
    point(J->X - 1.0, Jy + L, J->Z + 0.5);
    point(J->X - 1.0, Jy + L + 1.0, J->Z - 0.5);
    point(J->X + 1.0, Jy + L + 1.0, J->Z - 0.5);
    point(J->X + 1.0, Jy + L, J->Z + 0.5);
  }
  // The steering arm: a small block at S and its root toward the hub.
  const double Sy = O - P + S.Y;
  point(S.X - 0.25, Sy, S.Z + 0.25);
  point(S.X - 0.25, Sy, S.Z - 0.25);
  point(S.X + 0.25, Sy, S.Z - 0.25);
  point(S.X + 0.25, Sy, S.Z + 0.25);
  const double d = S.X > 0.0 ? 1.0 : -1.0;
  point(S.X + d, Sy + 1.0, S.Z + 1.0);
  point(S.X + d, Sy + 1.0, S.Z - 1.0);
  // Rings along the spindle, each closed by repeating its first point.
  const struct {
    double diameter, y;
  } rings[] = {{z.BrakeDisc / 10.0, Yf},
               {z.BrakeDisc / 10.0, Yf + z.FlangeDepth / 2.0},
               {z.BrakeDisc / 15.0, Yf + z.FlangeDepth},
               {z.BrakeDisc / 15.0, Yf + P},
               {z.BrakeDisc / 24.0, O + z.RimWidth / 20.0}};
  for (const auto& ring : rings)
    for (int k = 0; k <= 12; ++k) {
      const double theta = (k % 12) * 30.0 * std::numbers::pi / 180.0;
      const double r = ring.diameter / 2.0;
      point(r * std::sin(theta), ring.y, r * std::cos(theta));
    }
}
