/*
 * Turns suspension points, lines and wheel settings into crossings, lengths, angles and contact
 * points. The unnamed namespace holds the shared calculations; those that can report trouble take
 * a Unit, which picks the wording of messages and, in a few places, the solver or the outcome. The
 * functions in GeoMath mostly forward to them, either fixed to the Geo variant or with the variant
 * the caller passes. Results come back through reference parameters, usually with a bool for
 * success, and trouble is shown as a message instead of thrown. Outputs may hold fallback values
 * after a failure, so callers need to test the bool before relying on them.
 */
#include "core/geometry_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/gauss_jordan.h"
#include "core/numeric_text.h"
#include "core/program_options.h"
#include "core/text_routines.h"
#include "platform/messages.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Degrees in one radian: multiplying by it turns radians into degrees, and dividing an angle in
// degrees by it prepares the angle for std::sin and std::cos.
constexpr double kDegrees = 180.0 / kPi;
// Being a std::string, it lets the message texts be chained with +, which two bare literals would
// not allow.
const std::string kBreak = platform::kLineBreak;

// The two variants show the same texts with their own unit names.
using Unit = GeoMath::tVariant;

std::string G(double value) { return GeneralRealText(value, 15); }
std::string Leading(Unit unit) { return unit == Unit::Geo ? "Geo_Math  " : "Jig_Math  "; }
std::string ErrorIn(Unit unit) { return unit == Unit::Geo ? "ERROR in GEO_MATH" : "ERROR in JIG_MATH"; }

// asin of a ratio that rounding may push just beyond -1 or 1.
double AsinDegrees(double ratio) { return std::asin(std::clamp(ratio, -1.0, 1.0)) * kDegrees; }

double Length(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

double Distance3D(double x1, double y1, double z1, double x2, double y2, double z2) {
  return Length(x2 - x1, y2 - y1, z2 - z1);
}

double PointDistance(const t3Dpoint& P, const t3Dpoint& Q) { return Distance3D(P.X, P.Y, P.Z, Q.X, Q.Y, Q.Z); }

// Writes only the three coordinates; the fourth member of the point, which the brace initialisers
// further down set to 0, keeps its old value.
void SetXYZ(t3Dpoint& p, double x, double y, double z) {
  p.X = x;
  p.Y = y;
  p.Z = z;
}

// Returns radians, not degrees, and takes y first as std::atan2 does, but with another range: from
// just above -pi/2 up to 3 pi/2. For y = -1, x = -1 it gives pi/4 + pi = 5 pi/4, where atan2 would
// give -3 pi/4. The jump lies at the downward direction: x = 0 gives 3 pi/2, a tiny positive x
// almost -pi/2. A zero vector gives 0.
double AngleOfVector(double y, double x) {
  if (x != 0.0) return std::atan(y / x) + (x < 0.0 ? kPi : 0.0);
  if (y > 0.0) return kPi / 2.0;
  if (y < 0.0) return 3.0 * kPi / 2.0;
  return 0.0;
}

// Straight line through two points, also used beyond them, since x is not limited to their range.
// Points (0, 10) and (4, 30) at x = 1 give ((1 - 4) * 10 - (1 - 0) * 30) / (0 - 4) = 15. Equal x1
// and x2 return -99, which a caller cannot tell from a genuine result of that value.
double InterpolateLinear(double x1, double y1, double x2, double y2, double x) {
  if (x1 == x2) return -99.0;
  return ((x - x2) * y1 - (x - x1) * y2) / (x1 - x2);
}

// The report of a line that does not cross the plane (a1 = a2).
[[gnu::noinline]] void ReportLineAlongPlane(Unit unit, double a1, double b1, double c1, double a2, double b2,
                                            double c2, std::string_view text) {
  platform::ShowMessage("ERROR in LineIntersectPlane  a1=a2" + kBreak + "point1 " + R10(a1) + R10(b1) + R10(c1) +
                        kBreak + "point2 " + R10(a2) + R10(b2) + R10(c2) + kBreak +
                        (unit == Unit::Geo ? "Geo_Math: " : "Jig_Math: ") + std::string(text));
}

// The crossing point with the slopes of b and c against a, which only the angles need.
// Short, its report out of line: the results of every solved position trace a dozen lines.
inline bool LineCrossPlane(Unit unit, double a1, double b1, double c1, double a2, double b2, double c2, double a,
                           bool flag, std::string_view text, double& b, double& c, double& sb, double& sc) {
  // Zero slopes are the fallback: when the line does not cross the plane, b and c below come out
  // as b1 and c1, and the angles derived from the slopes as 0.
  sb = sc = 0.0;
  // An absolute limit in coordinate units. It also keeps the divisions below away from a vanishing
  // a1 - a2.
  const bool found = std::fabs(a1 - a2) > 0.001;
  if (found) {
    sb = (b1 - b2) / (a1 - a2);
    sc = (c1 - c2) / (a1 - a2);
  } else if (flag) {
    ReportLineAlongPlane(unit, a1, b1, c1, a2, b2, c2, text);
  }
  // The line is extended as needed, so the crossing may lie outside the two points. With a1 = 0,
  // b1 = 2, a2 = 4, b2 = 10 and the plane at a = 1, the slope is 2 and b = 2 + 2 * 1 = 4.
  b = b1 + sb * (a - a1);
  c = c1 + sc * (a - a1);
  return found;
}

bool LineIntersectPlane(Unit unit, double a1, double b1, double c1, double a2, double b2, double c2, double a,
                        bool flag, std::string_view text, double& b, double& c, double& angleB, double& angleC) {
  double sb = 0.0, sc = 0.0;
  const bool found = LineCrossPlane(unit, a1, b1, c1, a2, b2, c2, a, flag, text, b, c, sb, sc);
  // The angles are the slopes of b and c against a in degrees, each seen in its own projection,
  // and not the angle between the line and the plane.
  angleB = std::atan(sb) * kDegrees;
  angleC = std::atan(sc) * kDegrees;
  return found;
}

// One limit for two kinds of quantity: coordinate differences that mark a line as vertical or
// level, and slope differences that mark two lines as parallel.
constexpr double kLineTolerance = 1e-6;

// The crossing after a first pass that met a vertical line (kind 1 or 2) or parallel
// lines, which it has left in p, u, xI and yI: the second pass with the axes exchanged, a
// line that is a point, and the reports.
[[gnu::noinline]] bool IntersectAfterFirstPass(Unit unit, int kind, bool result, double p, double u, double xA,
                                               double yA, double xB, double yB, double xD, double yD, double xE,
                                               double yE, bool flag, std::string_view text, double& xI, double& yI) {
  constexpr double tol = kLineTolerance;
  // A message needs both the program option and the caller's flag; the returned bool is the same
  // with or without it.
  const bool messages = ProgramOptions.ShowMathMessages && flag;
  const char* where = unit == Unit::Geo ? "GEO_Math  IntersectTwoLines" : "Jig_Math  IntersectTwoLines";
  // Kind 0 arrives here only for two sloped lines found parallel. It skips the second pass and
  // goes to the report with the slopes of the first.
  if (kind != 0) {
    // Second pass with the axes exchanged: x = s y + k.
    p = u = 0.0;
    // The tens record a line without y extent, 10 for the first and 20 for the second, on top of
    // the vertical mark in the units. So 11 and 22 are lines without extent in either direction,
    // while a level line meeting a vertical one gives 12 or 21.
    if (std::fabs(yA - yB) <= tol) kind += 10;
    else p = (xA - xB) / (yA - yB);
    const double k1 = xA - p * yA;
    if (std::fabs(yD - yE) <= tol) kind += 20;
    else u = (xD - xE) / (yD - yE);
    const double k2 = xD - u * yD;
    // Setting p y + k1 equal to u y + k2 gives y; parallel lines get 0 as a placeholder. For the
    // vertical line through (2, 0) and (2, 5) and the line through (0, 0) and (4, 4), p = 0, k1 =
    // 2, u = 1 and k2 = 0, so yI = (0 - 2) / (0 - 1) = 2 and xI = 0 * 2 + 2 = 2.
    yI = std::fabs(p - u) <= tol ? 0.0 : (k2 - k1) / (p - u);
    xI = p * yI + k1;
    auto pointMessage = [&](const char* which, const char* n1, double x1, double y1, const char* n2, double x2,
                            double y2) {
      if (!messages) return;
      platform::ShowMessage(std::string("IntersectTwoLines ERROR the ") + which + " line is a point" + kBreak +
                            "It requires two distinct points to define a line." + kBreak + n1 + R10(x1) + R10(y1) +
                            kBreak + n2 + R10(x2) + R10(y2) + kBreak + where + "  " + std::string(text));
    };
    switch (kind) {
      case 1:
      case 2:
        // Parallel once the axes are exchanged (a vertical line and one too steep to tell
        // from it): the crossing found is no point of either line.
        if (std::fabs(p - u) <= tol) result = false;
        break;
      case 11:
        result = false;
        pointMessage("first", "xA, yA =", xA, yA, "xB, yB =", xB, yB);
        break;
      // A level first line and a vertical second one need no division: the vertical line supplies
      // x and the level one y. The level line y = 3 and the vertical line x = 5 meet at (5, 3).
      // The result must be set to true here, because the first pass left both slopes at 0 and took
      // the lines for parallel.
      case 12:
        xI = xD;
        yI = yA;
        result = true;
        break;
      // The mirror of the case above: the first line is vertical and supplies x, the second is
      // level and supplies y.
      case 21:
        xI = xA;
        yI = yD;
        result = true;
        break;
      case 22:
        result = false;
        pointMessage("second", "xD, yD =", xD, yD, "xE, yE =", xE, yE);
        break;
      // Reached with 31 or 32, when neither line has any y extent and at least one has no x extent
      // either.
      default:
        result = false;
    }
  }
  if (!result && messages) {
    // Level arms in side view meet this at every position of a run: the text of its many
    // numbers is made only when someone reads it.
    platform::ShowMessageWhenRead([name = std::string(text), where, xA, yA, xB, yB, xD, yD, xE, yE, p, u, xI = xI,
                                   yI = yI] {
      return "ERROR: Parallel lines do not intersect: " + name + kBreak + where + kBreak + "xA=" + R15(xA) +
             "  yA=" + R15(yA) + kBreak + "xB=" + R15(xB) + "  yB=" + R15(yB) + kBreak + "xD=" + R15(xD) +
             "  yD=" + R15(yD) + kBreak + "xE=" + R15(xE) + "  yE=" + R15(yE) + kBreak + "p =" + R15(p) +
             "  u =" + R15(u) + kBreak + "xI=" + R15(xI) + "  yI=" + R15(yI);
    });
  }
  return result;
}

// The first pass, y = m x + k, crosses two sloped lines; a vertical line marks the kind of
// the case for the rest. Short, the rest out of line: the results of every solved position
// cross a dozen lines.
inline bool IntersectTwoLines(Unit unit, double xA, double yA, double xB, double yB, double xD, double yD, double xE,
                              double yE, bool flag, std::string_view text, double& xI, double& yI) {
  constexpr double tol = kLineTolerance;
  // Two vertical lines end with kind 2, as the second test overwrites the first. The exchanged
  // pass then finds p and u both 0 and reports them as parallel.
  int kind = 0;
  double p = 0.0, u = 0.0;
  if (std::fabs(xA - xB) <= tol) kind = 1;
  else p = (yA - yB) / (xA - xB);
  // For a vertical line p is still 0, so k1 is merely yA; the value matters only when the first
  // pass is allowed to stand.
  const double k1 = yA - p * xA;
  if (std::fabs(xD - xE) <= tol) kind = 2;
  else u = (yD - yE) / (xD - xE);
  const double k2 = yD - u * xD;
  const bool result = std::fabs(p - u) > tol;
  // Lines y = x and y = 4 - x have p = 1, k1 = 0, u = -1 and k2 = 4, so x = (4 - 0) / (1 + 1) = 2
  // and y = 2.
  xI = result ? (k2 - k1) / (p - u) : 0.0;
  yI = p * xI + k1;
  // Only two sloped, non-parallel lines finish here; every other case goes on, carrying the values
  // found so far.
  if (kind == 0 && result) return true;
  return IntersectAfterFirstPass(unit, kind, result, p, u, xA, yA, xB, yB, xD, yD, xE, yE, flag, text, xI, yI);
}

// Fits z = A x + B y + C through three points by solving three equations, one row per point. The
// points (0, 0, 1), (1, 0, 3) and (0, 1, 4) give C = 1, A = 2 and B = 3. A vertical plane, or
// three points in one line, has no such form and makes the system singular. Inverter may be any
// class with the same calls as the two solvers used below.
template <class Inverter>
bool ThreePointsPlane(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                      double z3, double& A, double& B, double& C) {
  Inverter plane;
  plane.Init("Three Points Plane");
  const double xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3}, zs[3] = {z1, z2, z3};
  for (int i = 0; i < 3; ++i) {
    // The solver counts rows and columns from 1, hence i + 1.
    plane.SetElement(i + 1, 1, xs[i]);
    plane.SetElement(i + 1, 2, ys[i]);
    plane.SetElement(i + 1, 3, 1.0);
    plane.SetRhsElement(i + 1, 1, zs[i]);
  }
  double det = 0.0;
  bool singular = false;
  plane.ProcessGaussJordan(det, 3, 1, singular, false, false);
  // The coefficients are copied out even for a singular system, and before Done is called. They
  // describe the plane only when the function returns true.
  A = plane.GetResult(1, 1);
  B = plane.GetResult(2, 1);
  C = plane.GetResult(3, 1);
  plane.Done();
  return !singular;
}

// The variant decides which solver class does the work; the equations are the same.
bool ThreePointsPlane(Unit unit, const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3, double& A, double& B,
                      double& C) {
  if (unit == Unit::Geo)
    return ThreePointsPlane<tGaussJordanArray>(P1.X, P1.Y, P1.Z, P2.X, P2.Y, P2.Z, P3.X, P3.Y, P3.Z, A, B, C);
  return ThreePointsPlane<O_GaussJordan::tGaussJordanArray>(P1.X, P1.Y, P1.Z, P2.X, P2.Y, P2.Z, P3.X, P3.Y, P3.Z, A,
                                                            B, C);
}

// Messages of the hub construction are limited to 255 characters.
void ShowHubMessage(const std::string& text) { platform::ShowMessage(CutText(text, 255)); }

std::string Triple15(double x, double y, double z) { return R15(x) + "  " + R15(y) + "  " + R15(z); }
std::string Triple10(double x, double y, double z) { return R10(x) + "  " + R10(y) + "  " + R10(z); }

// Builds the hub centre and a point HubExtensionLength further out on the axle from wheel
// settings, with the tyre contact fixed at (contactX, track / 2, 0). Tilting the wheel by the
// camber lowers the hub to R cos(camber) and gives the radius a ground shadow S. For a diameter of
// 24, camber 30 and toe 0, the height is 12 * 0.866 = 10.39, S is 6 and hubY is track / 2 + 6.
void DetermineHubPoints(Unit unit, bool UseNewSteer, double track, double tireDiameter, double camber, double toe,
                        double contactX, double& hubX, double& hubY, double& hubZ, double& extX, double& extY,
                        double& extZ) {
  const double H = track / 2.0, R = tireDiameter / 2.0, L = GeoMath::HubExtensionLength;
  const double sC = std::sin(camber / kDegrees), cC = std::cos(camber / kDegrees);
  const double sT = std::sin(toe / kDegrees), cT = std::cos(toe / kDegrees);
  // This is the squared cosine of the camber; taking its root makes the height positive whatever
  // the sign of the camber.
  const double w = 1.0 - sC * sC;
  const double height = w >= 0.0 ? R * std::sqrt(w) : R;
  double S = std::sqrt(std::max(R * R - height * height, 0.0));
  // The shadow takes the sign of the camber, so the hub's x shift from toe reverses when the wheel
  // leans the other way.
  if (camber < 0.0) S = -S;
  hubZ = height;
  const double M = UseNewSteer ? S * sT : S * sT / cT;
  hubX = contactX - M;
  // What remains of the shadow after its x part M is the y part. M can exceed S only in the
  // tangent form, for a toe beyond 45 degrees; the hub then stays at half the track, a message is
  // shown and the construction continues.
  const double m = S * S - M * M;
  if (m >= 0.0) {
    hubY = camber >= 0.0 ? H + std::sqrt(m) : H - std::sqrt(m);
  } else {
    hubY = H;
    ShowHubMessage(std::string(UseNewSteer ? "ERROR-Two" : "ERROR-One") + "  DetermineHubPoints" + kBreak +
                   "Track (total)" + R10(track) + kBreak + "Tire_Diameter" + R10(tireDiameter) + kBreak +
                   "Camber degrees" + R10(camber) + kBreak + "Toe_Setting = " + R10(toe) + kBreak + "xContact point" +
                   R10(contactX) + kBreak + "Shadow, xMove" + R10(S) + R10(M) + kBreak + "UseNewSteer is " +
                   BooleanToTRUEfalse(UseNewSteer) + kBreak +
                   (unit == Unit::Geo ? "Geo_Math  DetermineHuibPoints" : "JIG_Math  DetermineHuibPoints"));
  }
  double q, e;
  // The two modes measure toe differently. Without UseNewSteer its sine is taken against the full
  // extension length, and y gets what is left after x and z. With it, the extension is first
  // shortened to its plan length L cos(camber), and toe then turns that length in plan view. At
  // zero camber both give x = -L sin(toe) and y = L cos(toe).
  if (!UseNewSteer) {
    q = 1.0 - sT * sT - sC * sC;
    e = q >= 0.0 ? L * std::sqrt(q) : L;
    extX = hubX - L * sT;
    extY = hubY + e;
  } else {
    q = 1.0 - sC * sC;
    e = q >= 0.0 ? L * std::sqrt(q) : L;
    extX = hubX - e * sT;
    extY = hubY + e * cT;
  }
  // Positive camber puts the outer end of the axle below the hub, which is why the camber
  // recomputed below carries a minus sign.
  extZ = hubZ - L * sC;

  // Self-checks: each reports what it finds and changes nothing.
  const std::string error = ErrorIn(unit) + "  DetermineHubPoints  ";
  const std::string angles = "Camber is " + R15(camber) + "   Toe setting   " + R15(toe);
  const double hk = Distance3D(hubX, hubY, hubZ, extX, extY, extZ);
  if (std::fabs(hk - L) > 1e-6) {
    ShowHubMessage(error + "H-K" + kBreak + angles + kBreak + "Hub point " + Triple15(hubX, hubY, hubZ) + kBreak +
                   "Extension " + Triple15(extX, extY, extZ) + kBreak + "Differ    " + R15(hk - L) + "  Check H-K" +
                   R15(hk));
  }
  // The hub must stand exactly one tyre radius from the contact point, because height, M and the y
  // part of the shadow are the three sides of R.
  const double hn = Distance3D(hubX, hubY, hubZ, contactX, H, 0.0);
  if (std::fabs(hn - R) > 1e-6) {
    ShowHubMessage(error + "H-N" + kBreak + angles + kBreak + "Hub point " + Triple15(hubX, hubY, hubZ) + kBreak +
                   "Differ    " + R15(hn - R) + "  Root=" + R10(q));
    ShowHubMessage("Check H-N " + R15(hn) + kBreak + "HubHeight " + R15(R) + kBreak + "Tire_Diameter" +
                   R15(tireDiameter) + kBreak + "Dist is " + R10(R / std::sqrt(1.0 + sC * sC * sT * sT)) +
                   "  CosCam" + R15(cC) + kBreak + "SideView" + R15(e));
    ShowHubMessage(UseNewSteer ? "useNewSteer is TRUE" : "UseNewSteer is false");
  }
  // The radius to the contact is perpendicular to the axle, so hub, extension and contact form a
  // right triangle. An extension of 9 and a radius of 12 would put the contact 15 from the
  // extension point.
  const double kn = Distance3D(extX, extY, extZ, contactX, H, 0.0);
  const double kExpected = std::sqrt(L * L + R * R);
  if (std::fabs(kn - kExpected) > 0.01) {
    ShowHubMessage(error + "K-N" + kBreak + "Track is  " + R15(track) + "   Tire Diameter " + R15(tireDiameter) +
                   kBreak + angles + kBreak + "Hub extend" + Triple15(extX, extY, extZ) + kBreak + "Differ    " +
                   R15(kn - kExpected) + kBreak + "Check H-N " + R15(kn));
  }
  const double d3 = hk;
  const double dp = std::hypot(extX - hubX, extY - hubY);
  if (d3 <= 0.001) {
    ShowHubMessage(Leading(unit) + "DetermineHubPoints problem with Extend=" + G(d3) + kBreak + "Point H is " +
                   Triple10(hubX, hubY, hubZ) + kBreak + "Point K is " + Triple10(extX, extY, extZ));
  } else {
    const double checkCamber = -AsinDegrees((extZ - hubZ) / d3);
    // Toe has to be read back against the same length it was built with, plan length or full
    // length, or a correct construction would be reported.
    const double toeLength = UseNewSteer ? dp : d3;
    const double checkToe = toeLength > 0.0 ? -AsinDegrees((extX - hubX) / toeLength) : 0.0;
    if (std::fabs(checkCamber - camber) > 0.001 || std::fabs(checkToe - toe) > 0.001) {
      ShowHubMessage(error + "Verify Suspen" + kBreak + "Check values  Extend" + R15(d3) + kBreak + "CheckCamber" +
                     R15(checkCamber) + kBreak + "CheckToe   " + R15(checkToe));
    }
  }
  // Finds the contact from the two axle points alone, with the same formula as
  // GeoMath::WheelOnAxis. In the example of camber 30 and radius 12, s is -0.5, which moves y back
  // by 6 from track / 2 + 6 to track / 2.
  const double s = d3 <= 1e-5 ? 0.0 : (extZ - hubZ) / d3;
  if (dp > 0.001) {
    const double x = hubX + s * R * (extX - hubX) / dp;
    const double y = hubY + s * R * (extY - hubY) / dp;
    if (std::fabs(x - contactX) > 0.001 || std::fabs(y - H) > 0.001) {
      ShowHubMessage(error + "Contact point" + kBreak + "Hub Cen" + R15(hubX) + R15(hubY) + R15(hubZ) + kBreak +
                     "Contact" + R15(x) + R15(y));
    }
  }
}

// Treats P1-P2 as the base of a triangle with its tip at P3. The length is the height of the tip
// above the base, the proportion is the distance from P1 to the foot of that height, and the
// offset is the distance from the foot to the middle of the base, positive when the foot is nearer
// P1. Legs 13 and 15 on a base of 14 give proportion 140 / 28 = 5, offset 2 and length 12.
bool DetermineAarmLength(Unit unit, bool flag, const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3,
                         double& length, double& offset, double& proportion) {
  const double leg1 = PointDistance(P1, P3), leg2 = PointDistance(P2, P3), base = PointDistance(P1, P2);
  // With both base points in one place the length is still set, to the distance from P1 to the
  // tip, although the function returns false. The flag silences only this message; the one below
  // is shown regardless.
  if (base == 0.0) {
    length = leg1;
    offset = proportion = 0.0;
    if (flag) platform::ShowMessage(Leading(unit) + "DetermineAarmLength has Base=0");
    return false;
  }
  proportion = (leg1 * leg1 - leg2 * leg2 + base * base) / (2.0 * base);
  offset = base / 2.0 - proportion;
  const double amount = leg1 * leg1 - proportion * proportion;
  // A tip almost in line with the base can turn this slightly negative through rounding. The
  // length is then left as the caller had it, while proportion and offset are already overwritten.
  if (amount < 0.0) {
    platform::ShowMessage(Leading(unit) + "ERROR in DetermineAarmLength " + kBreak + "Leg1 is " + G(leg1) +
                          "   Leg2 is " + G(leg2) + "   Base is " + G(base) + kBreak + "Propor = " + G(proportion) +
                          "   Offset = " + G(offset) + "   Amt = " + G(amount));
    return false;
  }
  length = std::sqrt(amount);
  return true;
}

// Drops a perpendicular from R onto the endless line through P and Q and leaves its foot in F. The
// weight g is 0 at Q and 1 at P and is not limited to that range. For Q at the origin, P = (4, 0,
// 0) and R = (1, 3, 0), g is 4 / 16 = 0.25, F is (1, 0, 0) and the distance is 3.
double PointToLineDistance(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R, t3Dpoint& F) {
  const double px = P.X - Q.X, py = P.Y - Q.Y, pz = P.Z - Q.Z;
  const double square = px * px + py * py + pz * pz;
  // For P and Q closer than about 0.022 the division is avoided and the midpoint serves as the
  // foot.
  const double g = 2.0 * square <= 0.001 ? 0.5 : ((R.X - Q.X) * px + (R.Y - Q.Y) * py + (R.Z - Q.Z) * pz) / square;
  SetXYZ(F, g * P.X + (1.0 - g) * Q.X, g * P.Y + (1.0 - g) * Q.Y, g * P.Z + (1.0 - g) * Q.Z);
  return PointDistance(F, R);
}

// Gives the point one unit from P0 along the plane's normal, on the side where z increases. Only
// the point is returned, so the direction is the result minus P0.
void GetPerpendicularToPlane(Unit unit, const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3,
                             const t3Dpoint& P0, double& X, double& Y, double& Z) {
  double A = 0.0, B = 0.0, C = 0.0;
  const bool found = ThreePointsPlane(unit, P1, P2, P3, A, B, C);
  const bool allXZero = std::fabs(P1.X) < 0.001 && std::fabs(P2.X) < 0.001 && std::fabs(P3.X) < 0.001;
  // The plane x = 0 has no form z = A x + B y + C. The Jig variant answers with a unit step along
  // X, taken from P1, and shows no message.
  if (unit == Unit::Jig && !found && allXZero) {
    X = P1.X + 1.0;
    Y = P1.Y;
    Z = P1.Z;
    return;
  }
  // The normal of z = A x + B y + C is (-A, -B, 1), and n is its length, at least 1, so the
  // divisions below cannot meet a zero.
  const double n = std::sqrt(A * A + B * B + 1.0);
  X = P0.X - A / n;
  Y = P0.Y - B / n;
  Z = P0.Z + 1.0 / n;
  if (found) {
    if (unit == Unit::Geo && allXZero) platform::ShowMessage("Geo_Math  GetPerpendicularToPlabe has all X values 0");
    return;
  }
  std::string text = Leading(unit) + "GetPerpendicularToPlane has ERROR with Singular martrix" + kBreak + "point 1" +
                     R10(P1.X) + R10(P1.Y) + R10(P1.Z) + kBreak + "point 2" + R10(P2.X) + R10(P2.Y) + R10(P2.Z) +
                     kBreak + "point 3" + R10(P3.X) + R10(P3.Y) + R10(P3.Z);
  if (unit == Unit::Jig) text += kBreak + "Solve =" + R10(X) + R10(Y) + R10(Z);
  platform::ShowMessage(text);
}

double MinimumDistanceBetweenLines(Unit unit, const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& Q1,
                                   const t3Dpoint& Q2, t3Dpoint& S, t3Dpoint& T) {
  const double ux = P1.X - P2.X, uy = P1.Y - P2.Y, uz = P1.Z - P2.Z;
  const double wx = Q1.X - Q2.X, wy = Q1.Y - Q2.Y, wz = Q1.Z - Q2.Z;
  const double dx = P2.X - Q2.X, dy = P2.Y - Q2.Y, dz = P2.Z - Q2.Z;
  const double B = ux * ux + uy * uy + uz * uz, F = wx * wx + wy * wy + wz * wz;
  const double I = -(ux * wx + uy * wy + uz * wz);
  const double v = -(dx * ux + dy * uy + dz * uz), E = dx * wx + dy * wy + dz * wz;
  double s = 1.0, t = 1.0;
  // When P1 and P2 coincide nothing is solved: s and t stay 1 and the result is the distance from
  // P1 to Q1.
  if (B > 1e-6) {
    const double denominator = I * I - B * F;
    // Parallel lines make the denominator vanish; any pair of facing points is then
    // closest, and the one taken is the foot from P2 as for perpendicular directions.
    const bool parallel = std::fabs(denominator) <= 1e-12 * B * F;
    if (std::fabs(I) >= 1e-6 && !parallel) {
      t = (I * v - B * E) / denominator;
      s = (v - I * t) / B;
    } else if (F <= 1e-7) {
      platform::ShowMessage(Leading(unit) + "MinimumDistanceBetweenLines" + kBreak + "Both U and V are zero");
      // The second line has shrunk to a point, so Q2 stands for it and s is the foot of Q2 on the
      // first line.
      t = 0.0;
      s = v / B;
    } else {
      t = E / F;
      s = (v - I * t) / B;
    }
  }
  SetXYZ(S, s * P1.X + (1.0 - s) * P2.X, s * P1.Y + (1.0 - s) * P2.Y, s * P1.Z + (1.0 - s) * P2.Z);
  SetXYZ(T, t * Q1.X + (1.0 - t) * Q2.X, t * Q1.Y + (1.0 - t) * Q2.Y, t * Q1.Z + (1.0 - t) * Q2.Z);
  return PointDistance(S, T);
}

// The outputs are the columns of the inverse: (X1, Y1) solves the rows for 1 and 0, (X2, Y2) for 0
// and 1. For a = 4, b = 7, c = 2, d = 6 the determinant is 10 and b is largest, so X1 = 0.6 and X2
// = -0.7 come from the determinant, then Y1 = (1 - 4 * 0.6) / 7 = -0.2 and Y2 = (1 + 2 * 0.7) / 6
// = 0.4.
bool Invert2by2matrix(Unit unit, double a, double b, double c, double d, double& X1, double& Y1, double& X2,
                      double& Y2) {
  const double det = a * d - b * c;
  const std::string rows = "aX + bY" + R10(a) + R10(b) + kBreak + "cX + dY" + R10(c) + R10(d);
  // The limit is absolute, so a matrix of very small elements is refused too. The four outputs are
  // then left untouched.
  if (std::fabs(det) <= 1e-6) {
    platform::ShowMessage(Leading(unit) + "Invert2by2matrix has Determ " + G(det) + kBreak + rows + kBreak +
                          "This matrix can not be inverted.");
    return false;
  }
  const double magnitudes[4] = {std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d)};
  // Gives 1 to 4 for a, b, c, d; among equal magnitudes the earliest wins.
  const int big = static_cast<int>(std::max_element(magnitudes, magnitudes + 4) - magnitudes) + 1;
  // Two outputs from the determinant, two from the identity equations divided by the
  // large element; an exact zero in the last division takes the determinant form too.
  switch (big) {
    case 1:
      Y1 = -c / det;
      Y2 = a / det;
      X1 = (1.0 - b * Y1) / a;
      X2 = c != 0.0 ? (1.0 - d * Y2) / c : -b / det;
      break;
    case 2:
      X1 = d / det;
      X2 = -b / det;
      Y1 = (1.0 - a * X1) / b;
      Y2 = d != 0.0 ? (1.0 - c * X2) / d : a / det;
      break;
    case 3:
      Y2 = a / det;
      Y1 = -c / det;
      X2 = (1.0 - d * Y2) / c;
      X1 = a != 0.0 ? (1.0 - b * Y1) / a : d / det;
      break;
    default:
      X2 = -b / det;
      X1 = d / det;
      Y2 = (1.0 - c * X2) / d;
      Y1 = b != 0.0 ? (1.0 - a * X1) / b : -c / det;
  }
  // Multiplies the matrix by the inverse found; the result should be the identity, with ab1 and
  // cd2 equal to 1 and the other two 0.
  const double ab1 = a * X1 + b * Y1, ab2 = a * X2 + b * Y2, cd1 = c * X1 + d * Y1, cd2 = c * X2 + d * Y2;
  if (std::fabs(ab1 - 1.0) <= 1e-6 && std::fabs(cd2 - 1.0) <= 1e-6 && std::fabs(ab2) <= 1e-6 &&
      std::fabs(cd1) <= 1e-6)
    return true;
  platform::ShowMessage(Leading(unit) + "Invert2by2matrix with BigElement " + std::to_string(big) + kBreak + rows +
                        kBreak + "X1, Y1*1000 " + R15(1000.0 * X1) + R15(1000.0 * Y1) + kBreak + "X2, Y2*1000 " +
                        R15(1000.0 * X2) + R15(1000.0 * Y2) + kBreak + "Verify a,b =" + R15(ab1) + R15(ab2) + kBreak +
                        "Verify c,d =" + R15(cd1) + R15(cd2));
  // The jig model's copy refuses an inverse that fails its check; the general one reports it and keeps it.
  return unit == Unit::Geo;
}

}  // namespace

namespace GeoMath {

// The leading :: reaches the function in the unnamed namespace. Without it the name would find
// this very function again and the call would never end. The same holds for the other forwarders
// of equal name and parameters.
double Distance3D(double x1, double y1, double z1, double x2, double y2, double z2) {
  return ::Distance3D(x1, y1, z1, x2, y2, z2);
}
double PointDistance(const t3Dpoint& P, const t3Dpoint& Q) { return ::PointDistance(P, Q); }
double AngleOfVector(double y, double x) { return ::AngleOfVector(y, x); }
bool LineIntersectPlane(double a1, double b1, double c1, double a2, double b2, double c2, double a, bool flag,
                        std::string_view text, double& b, double& c, double& angleB, double& angleC) {
  return ::LineIntersectPlane(Unit::Geo, a1, b1, c1, a2, b2, c2, a, flag, text, b, c, angleB, angleC);
}
// Spares the two arctangents of LineIntersectPlane for callers that want only the point; the
// slopes are dropped.
bool LineCrossPlane(double a1, double b1, double c1, double a2, double b2, double c2, double a, bool flag,
                    std::string_view text, double& b, double& c) {
  double sb = 0.0, sc = 0.0;
  return ::LineCrossPlane(Unit::Geo, a1, b1, c1, a2, b2, c2, a, flag, text, b, c, sb, sc);
}
double InterpolateLinear(double x1, double y1, double x2, double y2, double x) {
  return ::InterpolateLinear(x1, y1, x2, y2, x);
}
bool IntersectTwoLines(double xA, double yA, double xB, double yB, double xD, double yD, double xE, double yE,
                       bool flag, std::string_view text, double& xI, double& yI) {
  return ::IntersectTwoLines(Unit::Geo, xA, yA, xB, yB, xD, yD, xE, yE, flag, text, xI, yI);
}
// Crosses D-E with the line through point 1 at right angles to 1-2. Its second point is made by
// turning the direction (dx, dy) into (dy, -dx): for (0, 0) and (4, 0) it is (0, -4), so the
// crossing is sought on x = 0.
bool IntersectPerpendicular(double x1, double y1, double x2, double y2, double xD, double yD, double xE, double yE,
                            bool flag, std::string_view text, double& xI, double& yI) {
  return ::IntersectTwoLines(Unit::Geo, x1, y1, x1 + (y2 - y1), y1 - (x2 - x1), xD, yD, xE, yE, flag, text, xI, yI);
}
bool ThreePointsPlane(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                      double z3, double& A, double& B, double& C) {
  return ::ThreePointsPlane<tGaussJordanArray>(x1, y1, z1, x2, y2, z2, x3, y3, z3, A, B, C);
}
void DetermineHubPoints(bool UseNewSteer, double track, double tireDiameter, double camber, double toe,
                        double contactX, double& hubX, double& hubY, double& hubZ, double& extX, double& extY,
                        double& extZ) {
  ::DetermineHubPoints(Unit::Geo, UseNewSteer, track, tireDiameter, camber, toe, contactX, hubX, hubY, hubZ, extX,
                       extY, extZ);
}

// Places the lowest point of a wheel centred at H whose axle runs through K. It lies in the
// upright plane of the axle, at right angles to it. For K - H = (0, 4, -3) and radius 10 the sine
// is -0.6 and the cosine 0.8, so the contact is 8 below H and shifted by -6 in y, away from K.
tWheelOnAxis WheelOnAxis(const t3Dpoint& H, const t3Dpoint& K, double radius) {
  tWheelOnAxis wheel;
  wheel.AxisLength = ::PointDistance(H, K);
  wheel.PlanLength = std::hypot(K.X - H.X, K.Y - H.Y);
  // Written as a negated comparison, so a length that is not a number counts as defined and shows
  // up in the contact point.
  wheel.PlanDefined = !(wheel.PlanLength <= 0.001);
  // If H and K coincide the axle is taken as level, which puts the contact straight below the hub.
  wheel.InclineSin = wheel.AxisLength <= 1e-5 ? 0.0 : (K.Z - H.Z) / wheel.AxisLength;
  // Rounding may carry the sine a hair beyond 1.
  wheel.InclineCos = std::sqrt(std::max(1.0 - wheel.InclineSin * wheel.InclineSin, 0.0));
  wheel.Contact = {H.X, H.Y, H.Z - radius * wheel.InclineCos, 0};
  // An upright axle has no direction in plan view; the contact then keeps the x and y of H.
  if (wheel.PlanDefined) {
    wheel.Contact.X = H.X + wheel.InclineSin * radius * (K.X - H.X) / wheel.PlanLength;
    wheel.Contact.Y = H.Y + wheel.InclineSin * radius * (K.Y - H.Y) / wheel.PlanLength;
  }
  return wheel;
}

// Finds the point of the axis through A and C that has the x of Q. On failure Y and Z hold the
// values of A.
bool DeterminePickupAxisPoint(const t3Dpoint& A, const t3Dpoint& C, const t3Dpoint& Q, bool flag,
                              std::string_view text, double& X, double& Y, double& Z) {
  X = Q.X;
  if (LineCrossPlane(A.X, A.Y, A.Z, C.X, C.Y, C.Z, X, flag, "DeterminePickupAxisPoint", Y, Z)) return true;
  // The crossing has already shown a message under its fixed name; this second one adds the points
  // and the caller's own text.
  if (flag) {
    platform::ShowMessage("ERROR in DeterminePickupAxisPoint" + kBreak + "xPointA " + R10(A.X) + R10(A.Y) +
                          R10(A.Z) + kBreak + "xPointC " + R10(C.X) + R10(C.Y) + R10(C.Z) + kBreak + "Intersect" +
                          R10(X) + R10(Y) + R10(Z) + kBreak + "Geo_Math " + std::string(text));
  }
  return false;
}

// Slides P3 parallel to P1-P2 until it has the x of Q. For P1 = (0, 0, 0), P2 = (10, 5, 0), P3 =
// (2, 3, 1) and Q.X = 6, Y is 3 + 4 * 0.5 = 5 and Z stays 1.
void MovePointAlongLine(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3, const t3Dpoint& Q, double& X,
                        double& Y, double& Z) {
  X = Q.X;
  // A direction with no x extent offers no slope to follow, so only X changes and P3 supplies the
  // rest.
  if (std::fabs(P1.X - P2.X) <= 0.001) {
    Y = P3.Y;
    Z = P3.Z;
    return;
  }
  Y = P3.Y - (P3.X - X) * (P1.Y - P2.Y) / (P1.X - P2.X);
  Z = P3.Z - (P3.X - X) * (P1.Z - P2.Z) / (P1.X - P2.X);
}

// Gives two points of the plane through F, S and T, both at the x of Q: the first at the y of S,
// the second where the line F-T passes in plan view. If the plane cannot be solved, the six
// outputs are left as they were.
bool HeightOnThreePointsPlane(const t3Dpoint& F, const t3Dpoint& S, const t3Dpoint& T, const t3Dpoint& Q, double& X1,
                              double& Y1, double& Z1, double& X2, double& Y2, double& Z2) {
  double A = 0.0, B = 0.0, C = 0.0;
  if (!::ThreePointsPlane(Unit::Geo, F, S, T, A, B, C)) return false;
  X1 = Q.X;
  Y1 = S.Y;
  Z1 = A * X1 + B * Y1 + C;
  X2 = Q.X;
  // With F and T at nearly the same x the line between them gives no y for a given x, and Y2 is
  // set to 0.
  Y2 = std::fabs(F.X - T.X) <= 0.1 ? 0.0 : F.Y + (X2 - F.X) * (T.Y - F.Y) / (T.X - F.X);
  Z2 = A * X2 + B * Y2 + C;
  return true;
}

bool DetermineAarmLength(bool flag, const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3, double& length,
                         double& offset, double& proportion) {
  return ::DetermineAarmLength(Unit::Geo, flag, P1, P2, P3, length, offset, proportion);
}

// Here the plane is one of constant y, so y is passed in the place of the first coordinate and x
// in that of the second. Keep this order on both points and on the outputs, or X and Z would be
// mixed up. A line within such a plane always asks for the message, and X and Z fall back to point
// 1.
bool DetermineSVSAprojection(double x1, double y1, double z1, double x2, double y2, double z2, double planeY,
                             double& X, double& Y, double& Z) {
  Y = planeY;
  return LineCrossPlane(y1, x1, z1, y2, x2, z2, planeY, true, "DetermineSVSAprojection", X, Z);
}

double PointToLineDistance(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R, t3Dpoint& F) {
  return ::PointToLineDistance(P, Q, R, F);
}

// Angle in degrees from 0 to 180, or -99 when a leg is shorter than 0.001.
double AngleAtVertex(const t3Dpoint& V, const t3Dpoint& A, const t3Dpoint& B) {
  const double la = PointDistance(V, A), lb = PointDistance(V, B);
  if (la < 0.001 || lb < 0.001) return -99.0;
  // Stretch the shorter leg to the longer one's length and measure the chord.
  const bool aLonger = la >= lb;
  const t3Dpoint& shortEnd = aLonger ? B : A;
  const t3Dpoint& longEnd = aLonger ? A : B;
  const double longer = aLonger ? la : lb, scale = aLonger ? la / lb : lb / la;
  const double chord = Distance3D(V.X + (shortEnd.X - V.X) * scale, V.Y + (shortEnd.Y - V.Y) * scale,
                                  V.Z + (shortEnd.Z - V.Z) * scale, longEnd.X, longEnd.Y, longEnd.Z);
  // Two equal legs and the chord form an isosceles triangle, in which half the chord over the leg
  // is the sine of half the angle. Legs of 2 and 1 at right angles are stretched to 2 and 2, the
  // chord is 2.828, and 2 * asin(2.828 / 4) = 90.
  return 2.0 * AsinDegrees(chord / (2.0 * longer));
}

void GetPerpendicularToPlane(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3, const t3Dpoint& P0,
                             double& X, double& Y, double& Z) {
  ::GetPerpendicularToPlane(Unit::Geo, P1, P2, P3, P0, X, Y, Z);
}

bool ProjectPointOntoPlane(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3, const t3Dpoint& P0, double& X,
                           double& Y, double& Z) {
  if (std::fabs(P1.X - P2.X) < 0.001 && std::fabs(P1.Y - P2.Y) < 0.001) {
    // P1-P2 is vertical, so the plane is vertical: project in plan view.
    Z = P0.Z;
    // P3 shares the x as well, so the plane is one of constant x and P0 moves only along X.
    if (std::fabs(P1.X - P3.X) < 0.001) {
      X = P1.X;
      Y = P0.Y;
      return true;
    }
    const double A = (P1.Y - P3.Y) / (P1.X - P3.X), B = P1.Y - A * P1.X;
    // The plane's trace runs along X here; the general formula below would divide by A.
    if (std::fabs(A) < 0.001) {
      X = P0.X;
      Y = P1.Y;
      return true;
    }
    // Crosses the trace y = A x + B with its perpendicular through P0, whose slope is -1 / A. For
    // A = 1, B = 0 and P0 at (4, 0), X = 4 / 2 = 2 and Y = 2.
    X = (P0.X / A + P0.Y - B) / (1.0 / A + A);
    Y = A * X + B;
    return true;
  }
  double A = 0.0, B = 0.0, C = 0.0;
  if (!::ThreePointsPlane(Unit::Geo, P1, P2, P3, A, B, C)) {
    if (std::fabs(P1.X - P2.X) >= 0.001) {
      t3Dpoint foot;
      PointToLineDistance(P1, P2, P0, foot);
      X = foot.X;
      Y = foot.Y;
      Z = foot.Z;
    } else {
      X = P1.X;
      Y = P0.Y;
      Z = P0.Z;
    }
    return true;
  }
  // The nearest point of the plane: the minimum of the squared distance in X and Y.
  tGaussJordanArray nearest;
  nearest.Init("Three Points Plane");
  // Setting both derivatives of the squared distance to zero gives this symmetric pair of
  // equations. For the plane z = x (A = 1, B = 0, C = 0) and P0 = (2, 0, 0) they read 4 X = 4 and
  // 2 Y = 0, so the projection is (1, 0, 1).
  nearest.SetElement(1, 1, 2.0 * (A * A + 1.0));
  nearest.SetElement(1, 2, 2.0 * A * B);
  nearest.SetElement(2, 1, 2.0 * A * B);
  nearest.SetElement(2, 2, 2.0 * (B * B + 1.0));
  nearest.SetRhsElement(1, 1, 2.0 * (P0.X + A * P0.Z - A * C));
  nearest.SetRhsElement(2, 1, 2.0 * (P0.Y + B * P0.Z - B * C));
  double det = 0.0;
  bool singular = false;
  nearest.ProcessGaussJordan(det, 2, 1, singular, false, false);
  X = nearest.GetResult(1, 1);
  Y = nearest.GetResult(2, 1);
  Z = A * X + B * Y + C;
  nearest.Done();
  return !singular;
}

double MinimumDistanceBetweenLines(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& Q1, const t3Dpoint& Q2,
                                   t3Dpoint& S, t3Dpoint& T) {
  return ::MinimumDistanceBetweenLines(Unit::Geo, P1, P2, Q1, Q2, S, T);
}

bool Invert2by2matrix(double a, double b, double c, double d, double& X1, double& Y1, double& X2, double& Y2) {
  return ::Invert2by2matrix(Unit::Geo, a, b, c, d, X1, Y1, X2, Y2);
}

// Adds ever smaller powers of ten to 1 and reports the first that is lost. With the usual 64-bit
// double, 1 + 1e-15 still differs from 1 while 1 + 1e-16 does not, so 16 is reported.
std::string PrecisionReport() {
  std::string text = "tRealType size is " + std::to_string(sizeof(double));
  // Volatile makes each value pass through a stored double; otherwise the sum could be folded away
  // or kept in a wider register, and the count would not describe the type.
  volatile double x = 1.0;
  for (int n = 1; n <= 30; ++n) {
    x = x * 0.1;
    volatile double sum = 1.0 + x;
    volatile double s = sum - 1.0;
    if (0.1 * x > s) {
      text += "  Significant digits " + std::to_string(n);
      break;
    }
  }
  return text;
}

}  // namespace GeoMath

// The Jig_Math variants, and what only the jig model had.
namespace GeoMath {

// In these overloads the variant changes only the wording of messages, except in ThreePointsPlane,
// where it picks the solver, and in GetPerpendicularToPlane and Invert2by2matrix, where it can
// also change the outcome.
bool LineIntersectPlane(tVariant variant, double a1, double b1, double c1, double a2, double b2, double c2, double a,
                        bool flag, std::string_view text, double& b, double& c, double& angleB, double& angleC) {
  return ::LineIntersectPlane(variant, a1, b1, c1, a2, b2, c2, a, flag, text, b, c, angleB, angleC);
}
bool IntersectTwoLines(tVariant variant, double xA, double yA, double xB, double yB, double xD, double yD, double xE,
                       double yE, bool flag, std::string_view text, double& xI, double& yI) {
  return ::IntersectTwoLines(variant, xA, yA, xB, yB, xD, yD, xE, yE, flag, text, xI, yI);
}
bool ThreePointsPlane(tVariant variant, double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                      double y3, double z3, double& A, double& B, double& C) {
  return ::ThreePointsPlane(variant, {x1, y1, z1, 0}, {x2, y2, z2, 0}, {x3, y3, z3, 0}, A, B, C);
}
void DetermineHubPoints(tVariant variant, bool UseNewSteer, double track, double tireDiameter, double camber,
                        double toe, double contactX, double& hubX, double& hubY, double& hubZ, double& extX,
                        double& extY, double& extZ) {
  ::DetermineHubPoints(variant, UseNewSteer, track, tireDiameter, camber, toe, contactX, hubX, hubY, hubZ, extX, extY,
                       extZ);
}
bool DetermineAarmLength(tVariant variant, bool flag, const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3,
                         double& length, double& offset, double& proportion) {
  return ::DetermineAarmLength(variant, flag, P1, P2, P3, length, offset, proportion);
}
void GetPerpendicularToPlane(tVariant variant, const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3,
                             const t3Dpoint& P0, double& X, double& Y, double& Z) {
  ::GetPerpendicularToPlane(variant, P1, P2, P3, P0, X, Y, Z);
}
double MinimumDistanceBetweenLines(tVariant variant, const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& Q1,
                                   const t3Dpoint& Q2, t3Dpoint& S, t3Dpoint& T) {
  return ::MinimumDistanceBetweenLines(variant, P1, P2, Q1, Q2, S, T);
}
bool Invert2by2matrix(tVariant variant, double a, double b, double c, double d, double& X1, double& Y1, double& X2,
                      double& Y2) {
  return ::Invert2by2matrix(variant, a, b, c, d, X1, Y1, X2, Y2);
}

t3Dpoint AddVectors(const t3Dpoint& A, const t3Dpoint& B) { return {A.X + B.X, A.Y + B.Y, A.Z + B.Z, 0}; }

// Goes the opposite way to DetermineHubPoints: from hub centre H and axle point K back to camber,
// toe and contact. For K - H = (0, 4, -3) the camber is -asin(-0.6) = 36.87 degrees and the toe 0.
t3Dpoint CalculateTireContact(const t3Dpoint& H, const t3Dpoint& K, bool /*leftSide*/, double tireRadius,
                              bool UseNewSteer, double& camber, double& toe) {
  const GeoMath::tWheelOnAxis wheel = GeoMath::WheelOnAxis(H, K, tireRadius);
  const double d3 = wheel.AxisLength;
  const double dp = wheel.PlanLength;
  // Made only for a message: the contact is placed at every position.
  const auto points = [&H, &K] {
    return kBreak + "HubCenter is " + VectorToText10(H) + kBreak + "HubExtend is " + VectorToText10(K);
  };
  if (!wheel.PlanDefined)
    platform::ShowMessage("Jig_Math  CalculateTireContact  There is a problem with Dist_HK2=" + G(dp) + points());
  // Without an axle direction both angles are set to 0, and the contact from WheelOnAxis is
  // returned all the same.
  if (d3 <= 0.001) {
    platform::ShowMessage("Jig_Math  CalculateTireContact  Problem with Extend=" + G(d3) + points());
    camber = toe = 0.0;
  } else {
    camber = -AsinDegrees((K.Z - H.Z) / d3);
    // UseNewSteer must match the value used to build the points, since it decides whether toe
    // refers to the plan length or to the full length.
    const double toeLength = UseNewSteer ? dp : d3;
    toe = toeLength > 0.0 ? -AsinDegrees((K.X - H.X) / toeLength) : 0.0;
  }
  return wheel.Contact;
}

}  // namespace GeoMath
