/*
 * Turns a file's solved front corners into an Ackermann analysis: steering angles, turn centre,
 * turn radius and arm constructions, with a report built line by line along the way.
 * AckermannInputOf copies the needed points into a plain case, and PerformAckermann works on that
 * copy alone. Both wheels are analysed first, because the arm constructions, turn centre, track
 * and turn radius read the pivots, angles and axle lines stored there. X grows toward the rear
 * axle at X = Wheelbase, and the right side has positive Y. The remaining functions take a
 * finished analysis and derive further texts or a design from it, without changing it.
 */
#include "analyses/steering/ackermann_analysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "suspension/solver_model.h"
#include "tables/reports/report_reading.h"

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
// In the file's own length unit. A radius at or beyond it clears RadiusFinite, which keeps the
// turn lines out of the plan view; the report still prints the number.
constexpr double kLargestRadius = 1.0e6;

// A value, or N/A for one that could not be computed.
std::string Text10(double v) { return ResultText10(v); }
std::string Text15(double v) { return IsNoValue(v) ? ResultText(v, 15, 6) : RealToText15(v); }
std::string Point3(const t3Dpoint& p) { return Text10(p.X) + "  " + Text10(p.Y) + "  " + Text10(p.Z); }

// Where the line B-E stands at a height: X and Y, Z the height. A level axis is said
// with the step's label and gives B's place.
t3Dpoint AxisAtHeight(const t3Dpoint& B, const t3Dpoint& E, double z, const char* label) {
  t3Dpoint p{0, 0, z, 0};
  double slope1 = 0.0, slope2 = 0.0;
  // Height goes in as the first coordinate of each point, so the line is cut by a plane of
  // constant Z and the two results are X and Y.
  GeoMath::LineIntersectPlane(B.Z, B.X, B.Y, E.Z, E.X, E.Y, z, true, label, p.X, p.Y, slope1, slope2);
  return p;
}

// Fills the wheel's pivots, angles and axle-line points from s.In, which must be set beforehand,
// and appends its lines to r. Ks is needed afterwards by Jeantaud, Alpha and Tangent by
// TurnRadius.
void AnalyseWheel(tAckermannWheel& s, bool right, int drawMode, std::vector<std::string>& r) {
  const tAckermannWheelInput& in = s.In;
  s.Ks = AxisAtHeight(in.B, in.E, in.S.Z, right ? "Ackerman: PerformAnalysisArm" : "PerformAnalysis");
  s.Kg = AxisAtHeight(in.B, in.E, in.C.Z, right ? "Ackerman: PerformAnalysisGnd" : "PerformAnalysis");
  r.push_back("      Lower Ball Joint B: " + Point3(in.B));
  r.push_back("      Upper Ball Joint E: " + Point3(in.E));
  r.push_back("      Steering Tie-rod S: " + Point3(in.S));
  r.push_back("      Contact point       " + Point3(in.C));
  r.push_back("      Kingpin Intersection" + Point3(s.Kg));
  // The wheel's steer in plan view; a hub axis standing straight up has none.
  const double l = std::hypot(in.K.X - in.H.X, in.K.Y - in.H.Y);
  // When this is false the angles stay at -99 and Tangent at 0, so M and NS below fall back on the
  // contact point's own X and Y.
  s.HubDefined = l > 1e-9 && std::isfinite(l);
  const t3Dpoint& C = in.C;
  if (s.HubDefined) {
    // Already an angle in radians, despite the name. The clamp keeps a ratio rounded just past 1
    // from making asin return NaN.
    const double sine = std::asin(std::clamp((in.K.X - in.H.X) / l, -1.0, 1.0));
    // Delta is positive on both sides when K lies forward of H, so the two Deltas add up to the
    // net steer. Sigma follows Delta's sign on the left wheel but is opposite on the right: K.X -
    // H.X = -0.1 with l = 1 gives Delta 5.74 on either side, Sigma -0.1002 right and +0.1002 left.
    s.Sigma = right ? sine : -sine;
    s.Delta = right ? -sine * kDeg : s.Sigma * kDeg;
    s.Alpha = s.Delta - in.StaticToe;
    s.Tangent = std::tan(s.Alpha / kDeg);
  }
  const double t = s.Tangent, sense = right ? 1.0 : -1.0;
  // The axle line's crossing of the centreline Y = 0. The sense mirrors the sides: contacts at Y =
  // 30 and Y = -30 with X = 0 and tangent 0.1 both give M.X = 3.
  s.M = {C.X + sense * C.Y * t, 0, 0, 0};
  // The same axle line followed to the static contact X. Right wheel with C = (0.2, 30), static X
  // 0 and tangent 0.1: Y = 30 + 0.2 / 0.1 = 32. At a tangent of 0.001 or less the quotient would
  // run away, so the contact's Y is kept.
  s.NS = {in.StaticContactX, std::fabs(t) > 0.001 ? C.Y + sense * (C.X - in.StaticContactX) / t : C.Y, 0, 0};
  // The point NS again, by a general line intersection; the detailed report prints both for
  // comparison.
  GeoMath::IntersectTwoLines(C.X, C.Y, s.M.X, s.M.Y, s.NS.X, C.Y, s.NS.X, 0.0, false, "AckermanRight", s.NSIntersect.X,
                             s.NSIntersect.Y);
  r.push_back("      Steering angle      " + Text10(s.Delta) + " degrees");
  r.push_back("      Static adjustment   " + Text10(s.Alpha) + "  " + Text10(in.StaticToe) + " static toe");
  // Only text is skipped here; the values are complete in either mode.
  if (drawMode < 2) return;
  if (right) r.emplace_back();
  r.push_back(right ? "      Enhanced Jeantaud details for Dax:" : "      details for Dax:");
  r.push_back("      PointM on centerline" + Text10(s.M.X) + Text10(s.M.Y) + " tangent=" + Text10(t));
  r.push_back("      PointNS on axle line" + Text10(s.NS.X) + Text10(s.NS.Y) + " offset*=" + Text10(C.Y - s.NS.Y) +
              " for Ackerman track");
  r.push_back("      PointNS by Intersect" + Text10(s.NSIntersect.X) + Text10(s.NSIntersect.Y));
  r.push_back("      Kingpin Axis ground " + Text10(s.Kg.X) + Text10(s.Kg.Y) + " offset =" + Text10(C.Y - s.Kg.Y));
}

// The construction of one steering arm: the arm's offset a from the axis and the tie
// rod's b give the point J that the arm's line through Ks aims at; where that line meets
// the centreline is the arm's Jeantaud point.
void Jeantaud(tAckermannWheel& s, bool right, bool sAhead, double wheelbase) {
  const t3Dpoint& S = s.In.S;
  const t3Dpoint& T = s.In.T;
  // Positive on both sides when S lies inboard of the axis, whereas b keeps the sign of Y and is
  // normally negative on the left.
  s.a = right ? s.Ks.Y - S.Y : S.Y - s.Ks.Y;
  s.b = S.Y - T.Y;
  // A tie rod without lateral extent has no construction.
  if (std::fabs(s.b) <= 1e-9) return;
  // Example for the right side: Ks = (0, 28), S = (5, 26), T.Y = 10 give a = 2, b = 16 and J.Y =
  // 26 - 4/16 = 25.75.
  s.J = {S.X, S.Y - s.a * s.a / s.b, S.Z, 0};
  // With equal Y the line through J and Ks runs parallel to the centreline and has no crossing. In
  // the example above it crosses at Xc = 28 * 5 / 2.25 = 62.2.
  if (std::fabs(s.J.Y - s.Ks.Y) >= 0.001) {
    s.Xc = GeoMath::InterpolateLinear(s.J.Y, s.J.X, s.Ks.Y, s.Ks.X, 0.0);
    // Xc is a divisor below, so a crossing at X = 0 is refused. The tie rod must also lie nearly
    // across the car: with b = 16, its ends may differ by less than 1.6 in X.
    s.JeantaudValid = std::fabs(s.Xc) > 0.001 && std::fabs(S.X - T.X) < 0.1 * std::fabs(s.b);
  }
  // The left arm's construction mirrors the right one's.
  const double across = (sAhead == right) ? 1.0 : -1.0;
  s.P1 = {S.X + s.a, S.Y, S.Z, 0};
  s.P2 = {S.X + s.a, S.Y + across * s.a, S.Z, 0};
  s.P3 = {S.X + s.a + across * s.b, S.Y + across * s.a, S.Z, 0};
  // The slope from P1 to P3 is a/b whichever way the figure is mirrored, so Yc equals S.Y - a*a/b,
  // the same as J.Y. The difference in the report therefore shows rounding only.
  s.Yc = GeoMath::InterpolateLinear(s.P1.X, s.P1.Y, s.P3.X, s.P3.Y, S.X);
  // Gives 100% when the crossing lies at half the wheelbase; a wheelbase of 110 with Xc = 62.2
  // gives 88.4%.
  if (s.JeantaudValid) s.EstimatedAckermann = 50.0 * wheelbase / s.Xc;
  // Xc may have been computed before the tie rod was refused, so it is put back to "not computed".
  if (!s.JeantaudValid) s.Xc = -99.0;
}

void WriteJeantaud(const tAckermannWheel& s, bool right, int drawMode, double wheelbase, std::vector<std::string>& r) {
  r.emplace_back();
  // One message covers each reason for refusal, the slanted tie rod and the crossing near X = 0
  // included.
  if (!s.JeantaudValid) {
    r.push_back("Ackermann Center undefined because steering tie-rods are parallel.");
    return;
  }
  if (drawMode >= 2) {
    r.push_back(right ? "Enhanced Jeantaud: Right side" : "Enhanced Jeantaud: Left side");
    r.push_back("   Steering arm offset Y=" + Text10(s.a));
    r.push_back("   Steering tierod offset" + Text10(s.b));
    r.push_back("   Jeantaud construction " + Text10(s.Yc) + " matches" + Text10(s.J.Y) + "  Difference" +
                Text15(s.J.Y - s.Yc));
  }
  r.push_back("   Enhanced Jeantaud is  " + Text10(s.Xc) + Text10(0.0) + Text10(s.In.S.Z));
  r.push_back("   Estimated Ackermann is" + Text10(s.EstimatedAckermann) + "%  based on Wheelbase" + Text10(wheelbase));
}

void TurnRadius(tAckermannAnalysis& a, const tAckermannCase& in, std::vector<std::string>& r) {
  const double W = in.Wheelbase;
  const t3Dpoint &CR = in.RightContact, &CL = in.LeftContact;
  const tAckermannWheel &right = a.Right, &left = a.Left;
  // A right wheel with Alpha of zero or more has the centre on the left of the car, and the radius
  // is then taken from that wheel; otherwise from the left one.
  a.RightBased = !right.HubDefined || right.Alpha >= 0.0;
  const tAckermannWheel& based = a.RightBased ? right : left;
  const tAckermannWheel& other = a.RightBased ? left : right;
  // Straight ahead the wheel's axle line never meets the rear axle's: no radius, no
  // classic angle.
  const bool turning = based.HubDefined && std::fabs(based.Tangent) > 1e-12;
  if (turning) {
    if (a.RightBased) {
      // Distance from the centreline to the point where the axle line meets the rear axle's line.
      // With W = 110, CR = (0, 30) and tangent 0.1 it is 1100 - 30 = 1070, which places the centre
      // at Y = -1070.
      a.Radius = (W - CR.X) / based.Tangent - CR.Y;
      // The legs run from the other wheel's contact to that same centre. CL.Y is negative, so it
      // shortens the lateral leg: 1070 - 30 = 1040 against 110 lengthwise.
      a.ClassicAngle = -GeoMath::AngleOfVector(W - CL.X, a.Radius + CL.Y) * kDeg;
    } else {
      a.Radius = (W - CL.X) / based.Tangent + CL.Y;
      a.ClassicAngle = -GeoMath::AngleOfVector(W - CR.X, a.Radius - CR.Y) * kDeg;
    }
    a.ClassicNetSteer = a.ClassicAngle + based.Alpha;
    // The classic net steer is the divisor of the percentage, so a vanishing one leaves the
    // percentage uncomputed.
    a.HaveClassic = other.HubDefined && std::fabs(a.ClassicNetSteer) >= 0.000001;
    if (a.HaveClassic) a.NetSteerPercent = (right.Alpha + left.Alpha) * 100.0 / a.ClassicNetSteer;
  }
  a.RadiusFinite = turning && std::fabs(a.Radius) < kLargestRadius;
  const bool rb = a.RightBased;
  r.push_back(std::string("Turn Radius based on adjusted ") + (rb ? "Right" : "Left") + " tire steer angle of" +
              Text10(based.Alpha) + " degrees.");
  r.push_back("Wheelbase is" + Text10(W));
  if (!turning) {
    r.push_back("Turn radius is infinite: the wheel is not turned.");
    return;
  }
  if (in.Metric) r.push_back("Turn radius " + Text10(a.Radius) + " mm or " + Text10(a.Radius * 0.001) + " meters.");
  else r.push_back("Turn radius " + Text10(a.Radius) + " inches or " + Text10(a.Radius / 12.0) + " feet.");
  r.push_back(std::string(rb ? "Left" : "Right") + " tire steer angle for classic (100%) Ackermann:");
  r.push_back(std::string(rb ? "Left Toe steer angle" : "Right Toe steer angle") + Text10(a.ClassicAngle) +
              " degrees vs adjusted actual" + Text10(other.Alpha));
  if (!a.HaveClassic) return;
  r.push_back(std::string(rb ? "Classic Netsteer    " : "Classic Netsteer     ") + Text10(a.ClassicNetSteer) +
              " degrees");
  // The degrees are the sum of the unadjusted Deltas, static toe included, while the percentage
  // was formed from the adjusted Alphas.
  r.push_back(std::string(rb ? "Actual netsteer     " : "Actual netsteer      ") + Text10(right.Delta + left.Delta) +
              Text10(a.NetSteerPercent) + "%");
}

}  // namespace

bool AckermannInputOf(const TSuspensionGeometryRecord& g, tAckermannCase& in, std::string& reason) {
  const tKinematicModel* m = g.Model.get();
  // The checks come before the input is cleared, so a refused file leaves the caller's case as it
  // was and sets only the reason.
  if (!m || !m->pUprightR || !m->pUprightL) {
    reason = "The file has no solved front corners: compute it before the Ackermann analysis.";
    return false;
  }
  if (m->CornerOpen[0] || m->CornerOpen[1]) {
    reason = "A front corner did not close at the file's last position: its wheels have no steering angles.";
    return false;
  }
  in = {};
  in.FileName = g.Suspension_File_Name;
  in.Wheelbase = g.Wheelbase;
  in.Metric = g.Metric_Units;
  in.Track = g.Track_Loaded;
  // Throughout this function the record's Loaded values go to the right side and its Unload values
  // to the left.
  in.RightTireDiameter = g.Tire_Diameter_Loaded, in.LeftTireDiameter = g.Tire_Diameter_Unload;
  in.RightRimWidth = g.Rim_Width_Loaded, in.LeftRimWidth = g.Rim_Width_Unload;
  in.RightContact = {g.RightContactPoint.X, g.RightContactPoint.Y, g.RightContactPoint.Z, 0};
  in.LeftContact = {g.LeftContactPoint.X, g.LeftContactPoint.Y, g.LeftContactPoint.Z, 0};
  for (const bool right : {true, false}) {
    tAckermannWheelInput& s = right ? in.Right : in.Left;
    const t3Dpart* upright = (right ? m->pUprightR : m->pUprightL).get();
    s.B = PartPointOrMark(upright, 0);
    s.E = PartPointOrMark(upright, 2);
    s.S = PartPointOrMark(upright, 4);
    s.H = PartPointOrMark(upright, 6);
    s.K = PartPointOrMark(upright, 7);
    s.C = PartPointOrMark(upright, 8);
    // The tie rods' inner ends: on the drag link with drag-link steering, else on the rack.
    s.T = g.DragLink_Type ? PartPointOrMark(m->pDraglink.get(), right ? 4 : 3)
                          : PartPointOrMark((right ? m->pSteeringRackR : m->pSteeringRackL).get(), 0);
    s.StaticToe = right ? g.Toe_Setting_Loaded : g.Toe_Setting_Unload;
    s.StaticContactX = g.Points[right ? 13 : 113].X;
  }
  return true;
}

tAckermannAnalysis PerformAckermann(const tAckermannCase& in, int drawMode) {
  tAckermannAnalysis a;
  a.Case = in;
  // The wheels carry their own copy of the points, since the steps below read s.In and not the
  // case.
  a.Right.In = in.Right;
  a.Left.In = in.Left;
  std::vector<std::string>& r = a.Report;
  r = {"Ackermann Analysis: " + in.FileName, "", "Right side:"};
  AnalyseWheel(a.Right, true, drawMode, r);
  r.emplace_back();
  r.push_back("Left side:");
  AnalyseWheel(a.Left, false, drawMode, r);
  const double W = in.Wheelbase;
  // Needs Ks, so it follows both AnalyseWheel calls. True means S lies at or behind the pivot,
  // toward the rear axle; the right side decides for both arms.
  a.SAhead = in.Right.S.X >= a.Right.Ks.X;
  Jeantaud(a.Right, true, a.SAhead, W);
  Jeantaud(a.Left, false, a.SAhead, W);
  WriteJeantaud(a.Right, true, drawMode, W, r);
  WriteJeantaud(a.Left, false, drawMode, W, r);

  const tAckermannWheel &R = a.Right, &L = a.Left;
  double x = 0.0, y = 0.0;
  // The axle lines are given by contact and M, so they rest on the adjusted angles. Both hubs must
  // be defined, since a fallback M describes no real axle line.
  a.TurnCentreValid = R.HubDefined && L.HubDefined &&
                      GeoMath::IntersectTwoLines(L.In.C.X, L.In.C.Y, L.M.X, L.M.Y, R.In.C.X, R.In.C.Y, R.M.X, R.M.Y,
                                                 false, "Ackermann Toe", x, y);
  a.TurnCentre = a.TurnCentreValid ? t3Dpoint{x, y, 0, 0} : t3Dpoint{-99.0, -99.0, 0, 0};
  const double d = x - in.LeftContact.X;
  // 100% means the centre lies one wheelbase behind the left contact; with W = 110 and d = 137.5
  // the result is 80%.
  if (a.TurnCentreValid && std::fabs(W) > 0.001 && std::fabs(d) > 0.001 && std::fabs(x) > 0.001)
    a.TurnCentrePercent = 100.0 * W / d;

  a.Track = R.In.C.Y - L.In.C.Y;
  a.AckermannTrack = R.NS.Y - L.NS.Y;
  // An actual track of 60 against an Ackermann track of 57 gives 5 percent less.
  if (std::fabs(a.Track) > 0.001) a.PercentLess = (a.Track - a.AckermannTrack) * 100.0 / a.Track;
  r.emplace_back();
  r.push_back("Actual track is   " + Text10(a.Track));
  r.push_back("Ackermann Track Ts" + Text10(a.AckermannTrack) + Text10(a.PercentLess) + " percent less");
  r.emplace_back();
  TurnRadius(a, in, r);
  r.emplace_back();
  r.push_back("Turn Center " + Text10(a.TurnCentre.X) + "        Y= " + Text10(a.TurnCentre.Y));
  r.push_back(IsNoValue(a.TurnCentrePercent)
                  ? "Can not calculate Ackermann based on turn center."
                  : "Ackermann (based on turn center) is" + Text10(a.TurnCentrePercent) + "%");
  return a;
}

// Treats the arm's angle as asin(dy / Length) with the length held constant, and differentiates it
// by dy.
tSteeringArmLink SteeringArmLinkOf(const tAckermannWheel& side) {
  tSteeringArmLink k;
  k.dy = side.In.S.Y - side.Ks.Y;
  k.dx = side.In.S.X - side.Ks.X;
  k.Tangent = std::fabs(k.dx) > 0.001 ? k.dy / k.dx : 0.0;
  k.Length = std::hypot(k.dx, k.dy);
  // An arm along Y (its angle's sine 1) or of no length has no derivative.
  if (!(k.Length > 1e-9)) return k;
  const double s = k.dy / k.Length, c2 = 1.0 - s * s;
  // Written as a negated comparison so that NaN returns here too, with D1 and D2 still at -99.
  if (!(c2 > 1e-12)) return k;
  // For dy = 3 and dx = 4 the length is 5, s = 0.6 and c2 = 0.64, so D1 = 1 / (5 * 0.8) = 0.25 and
  // D2 = 0.6 * 0.25 / (0.64 * 5) = 0.0469.
  k.D1 = 1.0 / (k.Length * std::sqrt(c2));
  k.D2 = s * k.D1 / (c2 * k.Length);
  return k;
}

std::vector<std::string> NetSteerReport(const tAckermannAnalysis& a) {
  const double g = kDeg;
  // The -99 mark must pass through unscaled; multiplied, it would print as a believable -5672.
  const auto degrees = [g](double v) { return IsNoValue(v) ? v : v * g; };
  // If either side is missing the difference is missing too; subtracting two marks would give a
  // false 0.
  const auto difference = [](double x, double y) { return IsNoValue(x) || IsNoValue(y) ? -99.0 : x - y; };
  std::vector<std::string> texts;
  tSteeringArmLink links[2];
  for (const bool right : {true, false}) {
    const tSteeringArmLink k = links[right ? 0 : 1] = SteeringArmLinkOf(right ? a.Right : a.Left);
    texts.push_back(std::string(right ? "Right" : "Left") + " steering link analysis:\nLength  " + Text10(k.Length) +
                    "\nTangent " + Text10(k.Tangent) + "  Numer Y-axis " + Text10(k.dy) + "  Denom X-axis " +
                    Text10(k.dx) + "\n1st Deriv" + Text10(k.D1) + " radians  " + Text10(degrees(k.D1)) +
                    " degrees\n2nd Deriv" + Text10(k.D2) + " radians  " + Text10(degrees(k.D2)) + " degrees");
  }
  const double d1 = difference(links[0].D1, links[1].D1), d2 = difference(links[0].D2, links[1].D2);
  // Half the second derivative is the quadratic term of the Taylor series for a move of one unit.
  texts.push_back("NetSteer analysis:\n1st order " + Text10(d1) + " radians  " + Text10(degrees(d1)) + " degrees\n" +
                  "2nd order " + Text10(d2) + " radians  " + Text10(degrees(d2)) + " degrees\n" + "2ndDeriv/2" +
                  Text10(IsNoValue(d2) ? d2 : d2 * g * 0.5) + " degrees: Estimate for 1 unit of Steer");
  return texts;
}

std::vector<std::string> CalculusReport(const tAckermannAnalysis& a) {
  const tAckermannWheel &R = a.Right, &L = a.Left;
  const t3Dpoint& TC = a.TurnCentre;
  std::vector<std::string> texts;
  texts.push_back("ToeSteer Right is " + Text10(R.Delta) + " or Tan=" + Text10(R.Sigma) + "\nToeSteer Left is  " +
                  Text10(L.Delta) + " or Tan=" + Text10(L.Sigma) + "\nNetSteer is       " + Text10(R.Delta + L.Delta));
  // Without a turn centre nothing is measured from it.
  const bool centre = a.TurnCentreValid;
  // Sigma stands in for the tangent, which holds for small angles. The sum here and the difference
  // for the left wheel are the lateral distances to a centre on the left: contacts at Y = 30 and
  // -30 with the centre at Y = -330 give 360 and 300.
  const double LR = centre ? std::fabs(R.In.C.Y) + std::fabs(TC.Y) : -99.0, FR = centre ? LR * R.Sigma : -99.0;
  const double LL = centre ? std::fabs(TC.Y) - std::fabs(L.In.C.Y) : -99.0, FL = centre ? LL * L.Sigma : -99.0;
  for (const bool right : {true, false}) {
    const tAckermannWheel& s = right ? R : L;
    const double lateral = right ? LR : LL, foreAft = right ? FR : FL;
    texts.push_back(std::string("Ackermann Turn Center based on Tangents\n") +
                    (right ? "Right Contact" : "Left Contact ") + Text10(s.In.C.X) + " Y=" + Text10(s.In.C.Y) + "\n" +
                    (right ? "Right Tangent" : "Left Tangent ") + Text10(s.Sigma) + "\nLateral Dist." +
                    Text10(lateral) + "\nFore-Aft Dist" + Text10(foreAft) + "\nMove Fore-Aft" + Text10(s.In.C.X) +
                    " yields xAcker=" + Text10(centre ? foreAft - s.In.C.X : -99.0));
  }
  const double adjust = L.In.C.X - R.In.C.X, base = a.Track * R.Sigma;
  // Check4 answers Base with the opposite sign. With track 60, LL = 300, equal contact X and
  // Sigmas of -0.0997 and -0.1194, Base is -5.98 and Check4 about 5.93.
  const double check3 = centre ? (R.Sigma - L.Sigma) * LL : -99.0, check4 = centre ? check3 + adjust : -99.0;
  texts.push_back("Verify Turn Center based on NetSteer\nTrack  " + Text10(a.Track) + "\nBase   " + Text10(base) +
                  "\nAdjust " + Text10(adjust) + " fore-aft contact patches\nLengthL" + Text10(LL) + "\nCheck-L" +
                  Text10(FL) + "\nCheck3 " + Text10(check3) + "\nCheck4 " + Text10(check4));
  // Opposite in sign to PercentLess: a track of 60 shrinking to 57 reads -5 here.
  const double P = std::fabs(a.Track) > 0.001 ? (a.AckermannTrack - a.Track) * 100.0 / a.Track : -99.9;
  texts.push_back("Ackermann Turn Center ignoring fore-aft movement of tire contact patches\nActual Track is  " +
                  Text10(a.Track) + "\nAckerman Track Ts" + Text10(a.AckermannTrack) +
                  "\nPercentage due to fore-aft movement" + Text10(P) + "%");
  return texts;
}

// Places the centre on the right wheel's axle line at X, then turns the left wheel to face it. On
// false the design is left untouched.
bool DesignTurnCentre(const tAckermannAnalysis& a, double X, tAckermannDesign& design) {
  const tAckermannWheel &R = a.Right, &L = a.Left;
  if (!R.HubDefined || std::fabs(R.Sigma) <= 0.001) return false;
  // Sigma is again used as a tangent and is negative for a centre on the left: contact (0, 30),
  // Sigma -0.1 and X = 36 give Yd = 30 - 360 = -330.
  const double Yd = R.In.C.Y + (X - R.In.C.X) / R.Sigma;
  design.LeftToe = GeoMath::AngleOfVector(L.In.C.X - X, L.In.C.Y - Yd) * kDeg;
  design.NetSteer = R.Delta + design.LeftToe;
  return true;
}
