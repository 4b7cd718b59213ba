// The roll-centre analysis (option 3 of the fundamental analysis form): the right side of
// a double A-arm over the last ride step, moved into the vehicle's frame of reference,
// with the instant centre the force application point calls for and the upper inner
// pivot that would give it.

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "tables/reports/fundamental_reports.h"
#include "tables/reports/report_reading.h"
#include "tables/reports/two_positions.h"

namespace {

// A point of the front view: Y across, Z up.
struct tFrontPoint {
  double Y = 0.0, Z = 0.0;
};

enum tArmPoint { kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6, kContact = 13, kGravity = 199 };

tFrontPoint Front(const t3Dpoint& p) { return {p.Y, p.Z}; }

// Where the pivot axis through two points passes the fore-aft place x, in the front view.
tFrontPoint InnerPivot(const t3Dpoint& front, const t3Dpoint& rear, double x) {
  return {GeoMath::InterpolateLinear(front.X, front.Y, rear.X, rear.Y, x),
          GeoMath::InterpolateLinear(front.X, front.Z, rear.X, rear.Z, x)};
}

// A sum or difference of report values: the mark when either is.
double Plus(double a, double b) { return IsNoValue(a) || IsNoValue(b) ? kNoReportValue : a + b; }
double Minus(double a, double b) { return IsNoValue(a) || IsNoValue(b) ? kNoReportValue : a - b; }
bool Known(tFrontPoint p) { return !IsNoValue(p.Y) && !IsNoValue(p.Z); }

// The point the intersection service leaves, met or not: the report shows it as it is.
// Lines through a point not computed meet nowhere: the mark.
tFrontPoint Intersection(tFrontPoint a, tFrontPoint b, tFrontPoint d, tFrontPoint e, const char* name) {
  if (!Known(a) || !Known(b) || !Known(d) || !Known(e)) return {kNoReportValue, kNoReportValue};
  tFrontPoint p;
  GeoMath::IntersectTwoLines(a.Y, a.Z, b.Y, b.Z, d.Y, d.Z, e.Y, e.Z, true, name, p.Y, p.Z);
  return p;
}

double FrontDistance(double x, tFrontPoint a, tFrontPoint b) {
  if (!Known(a) || !Known(b)) return kNoReportValue;
  return GeoMath::Distance3D(x, a.Y, a.Z, x, b.Y, b.Z);
}

std::string Pair15(tFrontPoint p) { return ResultText15(p.Y) + ResultText15(p.Z); }

// The right side's and the whole car's figures over the step. What the right corner
// gives shows N/A when it did not close at either position, and so do the roll centre and
// moment arm of the whole car when either corner did not; nothing is computed from them.
void RollCentreSections(const TSuspensionGeometryRecord& file, const tTwoPositions& two, bool rightClosed,
                        bool carClosed, std::vector<std::string>& lines) {
  const bool r = rightClosed, car = carClosed;
  const auto k = [&](int v) { return two.Latest(v); };
  const auto p = [&](int v) { return two.Before(v); };
  const double delta = p(kRide) - k(kRide);
  const std::string Lk = RideLabel(k(kRide)), Lp = RideLabel(p(kRide));
  const auto R15r = [&](double v) { return ResultText15(v, r); };
  const auto R10r = [&](double v) { return ResultText10(v, r); };
  const auto R15c = [&](double v) { return ResultText15(v, car); };
  const auto pair15r = [&](tFrontPoint q) { return R15r(q.Y) + R15r(q.Z); };
  const double RCk = k(kRollCentreHeight), RCp = p(kRollCentreHeight);
  const double MAk = k(kMomentArm), MAp = p(kMomentArm);
  const double Fk = k(kForceBasedHeightRight), Fp = p(kForceBasedHeightRight);
  const double CGy = DesignPoint(file, kGravity).Y;
  const double half = file.Track_Loaded * 0.5;
  const double Ck = Plus(k(kScrubRight), half), Cp = Plus(p(kScrubRight), half);
  const double X13 = DesignPoint(file, kContact).X;
  const auto design = [&](int n) { return DesignPoint(file, n); };
  const auto solved = [&](int n) { return SolvedPoint(file, n); };
  const tFrontPoint LIs = InnerPivot(design(kA), design(kC), X13);
  const tFrontPoint LIk = InnerPivot(solved(kA), solved(kC), SolvedPoint(file, kContact).X);
  const tFrontPoint UIs = InnerPivot(design(kD), design(kF), X13);
  const tFrontPoint Bk = Front(solved(kB)), Bs = Front(design(kB)), Ek = Front(solved(kE)), Es = Front(design(kE));
  const double lowerLength = FrontDistance(X13, LIs, Bs), upperLength = FrontDistance(X13, UIs, Es);
  const double ICLk = k(kIcLengthRight), ICHk = k(kIcHeightRight), ICLp = p(kIcLengthRight), ICHp = p(kIcHeightRight);
  const std::string is = " is    ";

  lines.insert(lines.end(), {"", "Fundamental Roll Center Height analysis", "Roll Center Hght" + Lk + is + R15c(RCk),
                             "Vehicle FOR Hght" + Lp + is + R15c(Plus(RCk, delta)),
                             "Roll Center Hght" + Lp + is + R15c(RCp),
                             "Change in Roll Center height   " + R15c(Minus(RCp, Plus(RCk, delta))), ""});
  lines.insert(lines.end(), {"Fundamental Moment Arm Length analysis", "Moment Arm lng  " + Lk + is + R15c(MAk) + "  ",
                             "Moment Arm lng  " + Lp + is + R15c(MAp) + "  ",
                             "Change in Moment Arm length is " + R15c(Minus(MAk, MAp)) + "  ", ""});
  lines.insert(lines.end(), {"Force Application Point Right", "Force Applic R  " + Lk + is + R15r(Fk),
                             "Last FAP V FOR R" + Lp + is + R15r(Plus(Fk, delta)), "Prev FAP Right  " + Lp + is + R15r(Fp),
                             "Change in FAP R height is      " + R15r(Minus(Fp, Plus(Fk, delta))) + "  ", ""});
  lines.insert(lines.end(), {"Contact Point Right", "Contact Point R " + Lk + is + R15r(Ck) + "  " + ResultText15(0.0),
                             "Last FOR C.P. R " + Lk + is + R15r(Ck) + "  " + ResultText15(delta),
                             "Prev C.P. Right " + Lp + is + R15r(Cp) + "  " + ResultText15(0.0), ""});
  lines.insert(lines.end(),
               {"Lower Ball Joint Right", "Lower Inner Right              " + ResultText15(LIs.Y) + "  " + ResultText15(LIs.Z),
                "Lower Ball Jt R " + Lk + is + R15r(Bk.Y) + "  " + R15r(Bk.Z),
                "Veh FOR LowBJ R " + Lp + is + R15r(Bk.Y) + "  " + R15r(Bk.Z + delta),
                "Prev Lower BJ R " + Lp + is + ResultText15(Bs.Y) + "  " + ResultText15(Bs.Z) + "  " + ResultText15(lowerLength), ""});
  lines.insert(lines.end(),
               {"Upper Ball Joint Right", "Upper Inner Right              " + ResultText15(UIs.Y) + "  " + ResultText15(UIs.Z),
                "Upper Ball Jt R " + Lk + is + R15r(Ek.Y) + "  " + R15r(Ek.Z),
                "Veh FOR UppBJ R " + Lp + is + R15r(Ek.Y) + "  " + R15r(Ek.Z + delta),
                "Prev Upper BJ R " + Lp + is + ResultText15(Es.Y) + "  " + ResultText15(Es.Z) + "  " + ResultText15(upperLength), ""});
  lines.insert(lines.end(),
               {"Kinematic Instant Center Right", "Instant Center R" + Lk + is + R15r(ICLk) + "  " + R15r(ICHk),
                "Prev I.C. Right " + Lp + is + R15r(ICLp) + "  " + R15r(ICHp), ""});

  // The instant centre that carries the force application point of the previous position
  // through the last contact patch, both in the vehicle's frame, on the last lower arm.
  const tFrontPoint lastLowerInner{LIk.Y, LIk.Z + delta}, lastLowerJoint{Bk.Y, Bk.Z + delta};
  const tFrontPoint none{kNoReportValue, kNoReportValue};
  const tFrontPoint ICd =
      r ? Intersection({CGy, Fp}, {Ck, delta}, lastLowerInner, lastLowerJoint, "VudEredE Desired IC Right") : none;
  lines.insert(
      lines.end(),
      {"Desired Instant Center Right", "Desired IC based on the Intersection of Two lines",
       "   Orig Kinematic FAP" + ResultText10(CGy) + R10r(Fp), "   Last V-FOR ContPat" + R10r(Ck) + ResultText10(delta),
       "   Last Lower Inner  " + ResultText10(lastLowerInner.Y) + ResultText10(lastLowerInner.Z),
       "   Last Lower Ball Jt" + R10r(lastLowerJoint.Y) + R10r(lastLowerJoint.Z),
       "   Intersection is at" + R10r(ICd.Y) + R10r(ICd.Z), " ",
       "Desired InsCen R" + Lk + is + R15r(ICd.Y) + "  " + R15r(ICd.Z),
       "Prev I.C. Right " + Lp + is + R15r(ICLp) + "  " + R15r(ICHp), " ",
       "Desired Instant Center Right is Based On Intersection of Two Lines:", "Prev FAP Right  " + ResultText15(CGy) + R15r(Fp),
       "Current C.P. R  " + R15r(Ck) + ResultText15(-delta), "Orig Lower Inner" + Pair15(LIs),
       "Last Lower BJ   " + R15r(Bk.Y) + R15r(Bk.Z - delta), "Intersection R  " + pair15r(ICd), ""});

  // The upper inner pivot on the design upper arm's line that points the last upper arm
  // at that instant centre.
  const tFrontPoint lastUpperJoint{Ek.Y, Ek.Z + delta};
  const tFrontPoint UId = r ? Intersection(ICd, lastUpperJoint, UIs, Es, "VudEredE Desired UI Right") : none;
  const double desiredUpperLength = FrontDistance(X13, UId, Es);
  lines.insert(lines.end(),
               {"Desired Upper Inner Right", "Desired Up Inm R" + Lk + is + R15r(UId.Y) + "  " + R15r(UId.Z),
                "Prev U.I. Right " + Lp + is + ResultText15(UIs.Y) + "  " + ResultText15(UIs.Z) + "  " + ResultText15(upperLength), " ",
                "Desired Upper Inner Right is Based On Intersection of Two Lines:", "Desired InsCen R" + pair15r(ICd),
                "Last Upper BJ  R" + pair15r(lastUpperJoint), "Prev Upper Inner" + Pair15(UIs),
                "Prev Upper BJ   " + Pair15(Es), "Intersection R  " + pair15r(UId) + R15r(desiredUpperLength) + " *****",
                "Previous Up In R" + Pair15(UIs) + ResultText15(upperLength), " "});

  const tFrontPoint ICv = r ? Intersection({CGy, Fp}, {Cp, 0.0}, LIs, Bs, "VudEredE Verify IC Right") : none;
  lines.insert(lines.end(), {"Verify Instant Center Right is Based On Intersection of Two Lines:",
                             "Prev FAP Right  " + ResultText15(CGy) + R15r(Fp), "Current C.P. R  " + R15r(Cp) + ResultText15(0.0),
                             "Orig Lower Inner" + Pair15(LIs), "Prev Lower BJ   " + Pair15(Bs),
                             "Intersection R  " + pair15r(ICv), "Kinematic IC R  " + R15r(Minus(half, ICLp)) + R15r(ICHp)});
}

}  // namespace

std::vector<std::string> FundRCAnalysis(tReportFiles files) {
  std::vector<std::string> lines{"Roll Center Analysis:", "", "This analysis of Roll Center depends on motion ratios.",
                                 "The User must perform consecutive calculations with a small change in Ride Height.",
                                 ""};
  for (std::size_t i = 0; i < files.size(); ++i) {
    const TSuspensionGeometryRecord& file = files[i];
    if (i > 0) lines.push_back(std::string(59, '='));
    lines.push_back(FileNumberLine(static_cast<int>(i) + 1, file));
    const tTwoPositions two = ReadTwoPositions(file, lines);
    if (two.PureRideStep) {
      // The right side's figures need the right corner; the roll centre and moment arm
      // of the whole car need both.
      const bool right = SideClosed(two, true, &lines);
      const bool left = SideClosed(two, false, &lines);
      RollCentreSections(file, two, right, right && left, lines);
    }
    lines.push_back("");
  }
  return lines;
}
