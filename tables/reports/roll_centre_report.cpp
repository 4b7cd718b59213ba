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

// The point the intersection service leaves, met or not: the report shows it as it is.
tFrontPoint Intersection(tFrontPoint a, tFrontPoint b, tFrontPoint d, tFrontPoint e, const char* name) {
  tFrontPoint p;
  GeoMath::IntersectTwoLines(a.Y, a.Z, b.Y, b.Z, d.Y, d.Z, e.Y, e.Z, true, name, p.Y, p.Z);
  return p;
}

double FrontDistance(double x, tFrontPoint a, tFrontPoint b) { return GeoMath::Distance3D(x, a.Y, a.Z, x, b.Y, b.Z); }

std::string Pair15(tFrontPoint p) { return R15(p.Y) + R15(p.Z); }

void RollCentreSections(const TSuspensionGeometryRecord& file, const tTwoPositions& two,
                        std::vector<std::string>& lines) {
  const auto k = [&](int v) { return two.Latest(v); };
  const auto p = [&](int v) { return two.Before(v); };
  const double delta = p(kRide) - k(kRide);
  const std::string Lk = RideLabel(k(kRide)), Lp = RideLabel(p(kRide));
  const double RCk = k(kRollCentreHeight), RCp = p(kRollCentreHeight);
  const double MAk = k(kMomentArm), MAp = p(kMomentArm);
  const double Fk = k(kForceBasedHeightRight), Fp = p(kForceBasedHeightRight);
  const double CGy = DesignPoint(file, kGravity).Y;
  const double half = file.Track_Loaded * 0.5;
  const double Ck = k(kScrubRight) + half, Cp = p(kScrubRight) + half;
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

  lines.insert(lines.end(), {"", "Fundamental Roll Center Height analysis", "Roll Center Hght" + Lk + is + R15(RCk),
                             "Vehicle FOR Hght" + Lp + is + R15(RCk + delta), "Roll Center Hght" + Lp + is + R15(RCp),
                             "Change in Roll Center height   " + R15(RCp - (RCk + delta)), ""});
  lines.insert(lines.end(), {"Fundamental Moment Arm Length analysis", "Moment Arm lng  " + Lk + is + R15(MAk) + "  ",
                             "Moment Arm lng  " + Lp + is + R15(MAp) + "  ",
                             "Change in Moment Arm length is " + R15(MAk - MAp) + "  ", ""});
  lines.insert(lines.end(), {"Force Application Point Right", "Force Applic R  " + Lk + is + R15(Fk),
                             "Last FAP V FOR R" + Lp + is + R15(Fk + delta), "Prev FAP Right  " + Lp + is + R15(Fp),
                             "Change in FAP R height is      " + R15(Fp - (Fk + delta)) + "  ", ""});
  lines.insert(lines.end(), {"Contact Point Right", "Contact Point R " + Lk + is + R15(Ck) + "  " + R15(0.0),
                             "Last FOR C.P. R " + Lk + is + R15(Ck) + "  " + R15(delta),
                             "Prev C.P. Right " + Lp + is + R15(Cp) + "  " + R15(0.0), ""});
  lines.insert(lines.end(),
               {"Lower Ball Joint Right", "Lower Inner Right              " + R15(LIs.Y) + "  " + R15(LIs.Z),
                "Lower Ball Jt R " + Lk + is + R15(Bk.Y) + "  " + R15(Bk.Z),
                "Veh FOR LowBJ R " + Lp + is + R15(Bk.Y) + "  " + R15(Bk.Z + delta),
                "Prev Lower BJ R " + Lp + is + R15(Bs.Y) + "  " + R15(Bs.Z) + "  " + R15(lowerLength), ""});
  lines.insert(lines.end(),
               {"Upper Ball Joint Right", "Upper Inner Right              " + R15(UIs.Y) + "  " + R15(UIs.Z),
                "Upper Ball Jt R " + Lk + is + R15(Ek.Y) + "  " + R15(Ek.Z),
                "Veh FOR UppBJ R " + Lp + is + R15(Ek.Y) + "  " + R15(Ek.Z + delta),
                "Prev Upper BJ R " + Lp + is + R15(Es.Y) + "  " + R15(Es.Z) + "  " + R15(upperLength), ""});
  lines.insert(lines.end(),
               {"Kinematic Instant Center Right", "Instant Center R" + Lk + is + R15(ICLk) + "  " + R15(ICHk),
                "Prev I.C. Right " + Lp + is + R15(ICLp) + "  " + R15(ICHp), ""});

  // The instant centre that carries the force application point of the previous position
  // through the last contact patch, both in the vehicle's frame, on the last lower arm.
  const tFrontPoint lastLowerInner{LIk.Y, LIk.Z + delta}, lastLowerJoint{Bk.Y, Bk.Z + delta};
  const tFrontPoint ICd =
      Intersection({CGy, Fp}, {Ck, delta}, lastLowerInner, lastLowerJoint, "VudEredE Desired IC Right");
  lines.insert(
      lines.end(),
      {"Desired Instant Center Right", "Desired IC based on the Intersection of Two lines",
       "   Orig Kinematic FAP" + R10(CGy) + R10(Fp), "   Last V-FOR ContPat" + R10(Ck) + R10(delta),
       "   Last Lower Inner  " + R10(lastLowerInner.Y) + R10(lastLowerInner.Z),
       "   Last Lower Ball Jt" + R10(lastLowerJoint.Y) + R10(lastLowerJoint.Z),
       "   Intersection is at" + R10(ICd.Y) + R10(ICd.Z), " ",
       "Desired InsCen R" + Lk + is + R15(ICd.Y) + "  " + R15(ICd.Z),
       "Prev I.C. Right " + Lp + is + R15(ICLp) + "  " + R15(ICHp), " ",
       "Desired Instant Center Right is Based On Intersection of Two Lines:", "Prev FAP Right  " + R15(CGy) + R15(Fp),
       "Current C.P. R  " + R15(Ck) + R15(-delta), "Orig Lower Inner" + Pair15(LIs),
       "Last Lower BJ   " + R15(Bk.Y) + R15(Bk.Z - delta), "Intersection R  " + Pair15(ICd), ""});

  // The upper inner pivot on the design upper arm's line that points the last upper arm
  // at that instant centre.
  const tFrontPoint lastUpperJoint{Ek.Y, Ek.Z + delta};
  const tFrontPoint UId = Intersection(ICd, lastUpperJoint, UIs, Es, "VudEredE Desired UI Right");
  const double desiredUpperLength = FrontDistance(X13, UId, Es);
  lines.insert(lines.end(),
               {"Desired Upper Inner Right", "Desired Up Inm R" + Lk + is + R15(UId.Y) + "  " + R15(UId.Z),
                "Prev U.I. Right " + Lp + is + R15(UIs.Y) + "  " + R15(UIs.Z) + "  " + R15(upperLength), " ",
                "Desired Upper Inner Right is Based On Intersection of Two Lines:", "Desired InsCen R" + Pair15(ICd),
                "Last Upper BJ  R" + Pair15(lastUpperJoint), "Prev Upper Inner" + Pair15(UIs),
                "Prev Upper BJ   " + Pair15(Es), "Intersection R  " + Pair15(UId) + R15(desiredUpperLength) + " *****",
                "Previous Up In R" + Pair15(UIs) + R15(upperLength), " "});

  const tFrontPoint ICv = Intersection({CGy, Fp}, {Cp, 0.0}, LIs, Bs, "VudEredE Verify IC Right");
  lines.insert(lines.end(), {"Verify Instant Center Right is Based On Intersection of Two Lines:",
                             "Prev FAP Right  " + R15(CGy) + R15(Fp), "Current C.P. R  " + R15(Cp) + R15(0.0),
                             "Orig Lower Inner" + Pair15(LIs), "Prev Lower BJ   " + Pair15(Bs),
                             "Intersection R  " + Pair15(ICv), "Kinematic IC R  " + R15(half - ICLp) + R15(ICHp)});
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
    if (two.PureRideStep) RollCentreSections(file, two, lines);
    lines.push_back("");
  }
  return lines;
}
