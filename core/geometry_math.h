#pragma once
// Plane and line geometry that places the suspension points: distances, angles, the
// crossing of a line with a coordinate plane, the intersection of two lines in a view,
// planes through three points, projections, closest points of two lines, a guarded 2x2
// inverse and the hub points of a wheel. No state; problems are reported in message
// boxes and every routine returns a defined result.
//
// One name per operation. The jig model and the kinematic solver call the jig variant
// of eight of them (a first argument kJig): the same results, messages that name
// "Jig_Math", and the differences noted with the routine. Reals are 64-bit, angles in
// degrees unless said otherwise; where a routine takes separate coordinates the caller
// may pass any axis order and reads the results in the same order. Point records'
// identifiers are neither read nor written.

#include <cmath>
#include <string>
#include <string_view>

#include "core/point3d.h"

namespace GeoMath {

// Whose variant of a routine: Geo_Math's, the general one, or Jig_Math's, the jig model's
// and the solver's.
enum class tVariant { Geo, Jig };
inline constexpr tVariant kJig = tVariant::Jig;

// Hub extension point: this far from the hub centre along the spin axis.
inline constexpr double HubExtensionLength = 5.0;

double Distance3D(double x1, double y1, double z1, double x2, double y2, double z2);
double PointDistance(const t3Dpoint& P, const t3Dpoint& Q);
// Angle of the vector (x, y) in radians, -pi/2 to 3pi/2.
double AngleOfVector(double y, double x);

// Where the line through point1 (a1, b1, c1) and point2 crosses the plane a = constant:
// b, c and the slope angles of b and c against a. False (slopes 0, b and c point1's)
// when |a1 - a2| <= 0.001; with flag set that failure is reported.
bool LineIntersectPlane(double a1, double b1, double c1, double a2, double b2, double c2, double a, bool flag,
                        std::string_view text, double& b, double& c, double& angleB, double& angleC);
// The jig variant's message ends "Jig_Math: " and the caller's text.
bool LineIntersectPlane(tVariant variant, double a1, double b1, double c1, double a2, double b2, double c2, double a,
                        bool flag, std::string_view text, double& b, double& c, double& angleB, double& angleC);
// The same crossing without the slope angles, for callers that want only the point.
bool LineCrossPlane(double a1, double b1, double c1, double a2, double b2, double c2, double a, bool flag,
                    std::string_view text, double& b, double& c);
// y at x on the line through the two points (also beyond them); -99 when x1 == x2.
double InterpolateLinear(double x1, double y1, double x2, double y2, double x);
// Intersection of line A-B with line D-E; false for parallel lines and for a line
// given by one point. Messages only when ShowMathMessages and flag are both on.
bool IntersectTwoLines(double xA, double yA, double xB, double yB, double xD, double yD, double xE, double yE,
                       bool flag, std::string_view text, double& xI, double& yI);
// The jig variant's messages name "Jig_Math  IntersectTwoLines".
bool IntersectTwoLines(tVariant variant, double xA, double yA, double xB, double yB, double xD, double yD, double xE,
                       double yE, bool flag, std::string_view text, double& xI, double& yI);
// Intersection of line D-E with the perpendicular to segment 1-2 erected at point 1.
bool IntersectPerpendicular(double x1, double y1, double x2, double y2, double xD, double yD, double xE, double yE,
                            bool flag, std::string_view text, double& xI, double& yI);
// The plane z = A x + B y + C through three points; false when they are collinear or
// lie in a vertical plane (A, B, C are then meaningless).
bool ThreePointsPlane(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                      double z3, double& A, double& B, double& C);
// The jig variant solves with the older copy of the inverter.
bool ThreePointsPlane(tVariant variant, double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                      double y3, double z3, double& A, double& B, double& C);
// Hub centre and hub extension of a wheel touching the ground at (contactX, track / 2, 0),
// with camber and toe in degrees. UseNewSteer takes the toe from the plan-view length
// of the hub axis. Self-checks report any inconsistency.
void DetermineHubPoints(bool UseNewSteer, double track, double tireDiameter, double camber, double toe,
                        double contactX, double& hubX, double& hubY, double& hubZ, double& extX, double& extY,
                        double& extZ);
// The jig variant's messages name "JIG_Math" and "Jig_Math".
void DetermineHubPoints(tVariant variant, bool UseNewSteer, double track, double tireDiameter, double camber,
                        double toe, double contactX, double& hubX, double& hubY, double& hubZ, double& extX,
                        double& extY, double& extZ);
// A wheel of the given radius turning about the axis from hub centre H to hub
// extension K: the axis' 3-D and plan-view lengths, the sine and cosine of its incline
// (sine 0 for an axis within 1e-5 of no length) and the contact point, the lowest point
// of the wheel circle taken in the vertical plane of the axis. With a plan-view length
// within 0.001 (PlanDefined false) the contact point lies straight below H.
struct tWheelOnAxis {
  double AxisLength = 0.0;
  double PlanLength = 0.0;
  bool PlanDefined = false;
  double InclineSin = 0.0, InclineCos = 1.0;
  t3Dpoint Contact;
};
tWheelOnAxis WheelOnAxis(const t3Dpoint& H, const t3Dpoint& K, double radius);
// The point of line A-C at the first coordinate of Q.
bool DeterminePickupAxisPoint(const t3Dpoint& A, const t3Dpoint& C, const t3Dpoint& Q, bool flag,
                              std::string_view text, double& X, double& Y, double& Z);
// P3 moved parallel to line P1-P2 until its first coordinate is Q's.
void MovePointAlongLine(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3, const t3Dpoint& Q, double& X,
                        double& Y, double& Z);
// Two points at Q's first coordinate: one on the plane F-S-T at S's second coordinate,
// one above the line F-T. False (nothing written) when the plane is singular.
bool HeightOnThreePointsPlane(const t3Dpoint& F, const t3Dpoint& S, const t3Dpoint& T, const t3Dpoint& Q, double& X1,
                              double& Y1, double& Z1, double& X2, double& Y2, double& Z2);
// The triangle of an arm with base P1-P2 and apex P3: perpendicular length, offset of
// its foot from the base's midpoint, and proportion (foot's distance from P1).
bool DetermineAarmLength(bool flag, const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3, double& length,
                         double& offset, double& proportion);
// The jig variant's messages begin "Jig_Math  ".
bool DetermineAarmLength(tVariant variant, bool flag, const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3,
                         double& length, double& offset, double& proportion);
// Where the line through the two points meets the plane Y = planeY (side-view swing arm).
bool DetermineSVSAprojection(double x1, double y1, double z1, double x2, double y2, double z2, double planeY,
                             double& X, double& Y, double& Z);
// Unit vector of P2 -> P1 and the moment U x (P1 - P3), components Z, X, Y; all zero
// when P1 and P2 are within 0.001. mirror negates X and Z of the points first.
// Inline, always: the force problems set up every link with it at every solved pass,
// and read its results at once (written through a call, they would wait for memory).
[[gnu::always_inline]] inline void UnitVectorAndMomentOf(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3, double& Ux,
                                  double& Uy, double& Uz, double& Mz, double& Mx, double& My) {
  // The points are read in place and the results formed before they are written.
  const double dx = P1.X - P2.X, dy = P1.Y - P2.Y, dz = P1.Z - P2.Z;
  const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (d <= 0.001) {
    Ux = Uy = Uz = Mz = Mx = My = 0.0;
    return;
  }
  const double ux = dx / d, uy = dy / d, uz = dz / d;
  const double rx = P1.X - P3.X, ry = P1.Y - P3.Y, rz = P1.Z - P3.Z;
  Ux = ux;
  Uy = uy;
  Uz = uz;
  Mz = ux * ry - uy * rx;
  Mx = uy * rz - uz * ry;
  My = uz * rx - ux * rz;
}
[[gnu::always_inline]] inline void UnitVectorAndMoment(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3, bool mirror, double& Ux,
                                double& Uy, double& Uz, double& Mz, double& Mx, double& My) {
  if (!mirror) {
    UnitVectorAndMomentOf(P1, P2, P3, Ux, Uy, Uz, Mz, Mx, My);
    return;
  }
  const auto mirrored = [](const t3Dpoint& p) { return t3Dpoint{-p.X, p.Y, -p.Z, p.ID}; };
  UnitVectorAndMomentOf(mirrored(P1), mirrored(P2), mirrored(P3), Ux, Uy, Uz, Mz, Mx, My);
}
// Distance of R from line P-Q; F is the foot of the perpendicular (the midpoint when P = Q).
double PointToLineDistance(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R, t3Dpoint& F);
// Angle A-V-B in degrees (0 to 180); -99 when a leg is shorter than 0.001.
double AngleAtVertex(const t3Dpoint& V, const t3Dpoint& A, const t3Dpoint& B);
// The point one unit from P0 along the upward normal of the plane P1-P2-P3.
void GetPerpendicularToPlane(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3, const t3Dpoint& P0,
                             double& X, double& Y, double& Z);
// In the jig variant a singular plane whose three X values are all within 0.001 of 0
// gives (x1 + 1, y1, z1) silently; there is no "all X values 0" warning.
void GetPerpendicularToPlane(tVariant variant, const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3,
                             const t3Dpoint& P0, double& X, double& Y, double& Z);
// Foot of the perpendicular from P0 onto the plane P1-P2-P3.
bool ProjectPointOntoPlane(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3, const t3Dpoint& P0, double& X,
                           double& Y, double& Z);
// Closest points S on line P1-P2 and T on line Q1-Q2; the result is their distance.
double MinimumDistanceBetweenLines(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& Q1, const t3Dpoint& Q2,
                                   t3Dpoint& S, t3Dpoint& T);
// The jig variant's message begins "Jig_Math  ".
double MinimumDistanceBetweenLines(tVariant variant, const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& Q1,
                                   const t3Dpoint& Q2, t3Dpoint& S, t3Dpoint& T);
// Inverse of [[a, b], [c, d]] as its two columns (X1, Y1) and (X2, Y2); true when
// inverted, false for a determinant within 1e-6 of 0 (outputs not written).
bool Invert2by2matrix(double a, double b, double c, double d, double& X1, double& Y1, double& X2, double& Y2);
// The jig variant is also false when its check of the inverse fails.
bool Invert2by2matrix(tVariant variant, double a, double b, double c, double d, double& X1, double& Y1, double& X2,
                      double& Y2);
// "tRealType size is 8  Significant digits 16".
std::string PrecisionReport();

// A + B component by component (identifier 0).
t3Dpoint AddVectors(const t3Dpoint& A, const t3Dpoint& B);
// The inverse of DetermineHubPoints: from hub centre H, hub extension K and the tire
// radius, the contact point, camber and toe. leftSide is accepted for the callers of
// left wheels; it does not change the toe.
t3Dpoint CalculateTireContact(const t3Dpoint& H, const t3Dpoint& K, bool leftSide, double tireRadius,
                              bool UseNewSteer, double& camber, double& toe);

}  // namespace GeoMath
