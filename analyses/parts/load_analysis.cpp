/*
 * Writes a text report of what each part of the suspension adds to the load on each tire.
 * PerformLoadAnalysis makes one tSideReport per closed corner, right side first, and calls its
 * methods in the order the lines are to appear. Each method appends to the shared report and adds
 * its load to the side's running total, so Totals must come last: it prints that sum and compares
 * it with the loads stored in the record. Disagreements are collected as messages and shown
 * together at the end. kNoValue travels through the figures as a mark and is kept out of the sums.
 */
#include "analyses/parts/load_analysis.h"

#include <cmath>
#include <numbers>

#include "body/values_store.h"
#include "core/formatting.h"
#include "core/general_text.h"
#include "core/program_options.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace {

// The largest absolute difference that still counts as agreement: 500.0005 against 500 passes,
// 500.002 does not.
constexpr double kAgree = 0.001;
constexpr int kSpringU = 27, kSpringV = 28;
// Pairs of result numbers are indexed by side: 0 is right, 1 is left, as in tLoadAnalysis::Total.
constexpr int kTireLoad[2] = {21, 22};
constexpr int kRollbarTwist = 23;
constexpr int kThirdDisplacement[2] = {44, 45}, kThirdRatio[2] = {46, 47};
constexpr int kBarMovement[2] = {48, 49}, kBarRatio[2] = {50, 51};

// A results vector too short to hold entry k gives the mark instead of a read past its end, so
// callers test for kNoValue alone.
double Result(const TSuspensionGeometryRecord& g, int k) {
  return static_cast<std::size_t>(k) < g.Results_Vector.size() ? g.Results_Vector[static_cast<std::size_t>(k)]
                                                                 : kNoValue;
}

// A stored ratio as spring travel per wheel travel.
double SpringPerWheel(double r) {
  // The mark has to be passed on before the inversion, or -99 would turn into a plausible small
  // ratio of about -0.0101.
  if (r == kNoValue || !ProgramOptions.Velocity) return r;
  // A stored 1.25 becomes 0.8. Zero has no inverse and becomes the mark, which keeps the member
  // out of the total.
  return r == 0.0 ? kNoValue : 1.0 / r;
}

// The labels are padded to one width by hand, so that the numbers line up in a column; a new label
// needs the same padding.
std::string Line(const char* label, double value) { return label + R10(value); }

// The words of one spring-type member.
struct tMemberKind {
  // These texts and the member key are all that differs between spring, damper and second spring,
  // so SpringType can serve the three.
  const char *Displacement, *Heading, *Force, *Ratio, *Rate, *Absent;
  ::tMember Member;
};
constexpr tMemberKind kSpring{"Spring displacement    ", "Details of Compound spring:", "Spring force           ",
                              "Spring motion ratio    ", "Spring rate            ",
                              "This suspension does not have springs.", ::tMember::Spring};
constexpr tMemberKind kDamper{"Damper displacement    ", "Details of Compound damper:", "Damper force           ",
                              "Damper motion ratio    ", "Damper rate            ",
                              "This suspension does not have dampers.", ::tMember::Shock};
constexpr tMemberKind kSecond{"Second displacement    ", "Details of Compound second spring:",
                              "Second force           ", "Second motion ratio    ", "Second rate            ",
                              "This suspension does not have second springs or data potens", ::tMember::Poten};

struct tMemberLoad {
  double Displacement = 0.0, Ratio = 0.0, Force = 0.0, Rate = 0.0, WheelRate = 0.0, Load = 0.0;
  // Stays at -1 unless the force law reports a segment; SpringType prints the compound listing
  // from 0 upwards.
  int Segment = -1;
  bool Counted = false;  // its load joins the total
};

// Holds references to the record, the corner and the report, so all three must outlive it. One
// object serves one side, because the running total is never reset.
class tSideReport {
public:
  tSideReport(const TSuspensionGeometryRecord& g, const tSolvedCorner& corner, tLoadAnalysis& report)
      : g_(g), corner_(corner), side_(corner.Right() ? 0 : 1), right_(corner.Right()), out_(report.Lines),
        report_(report) {}

  double Total() const { return total_; }

  // Reports one member and adds its tire load. Displacement and ratio come from the solved corner,
  // force and rate from the member's force law; the ratio then carries both to the wheel. The
  // figures are returned for SpringDetail and Totals.
  tMemberLoad SpringType(const tMemberKind& kind, const tSpringForces& law) {
    tMemberLoad m;
    // The member's displacement from its design length, whatever the display shows.
    const auto measure = corner_.Member(kind.Member);
    m.Displacement = measure ? measure->Displacement : kNoValue;
    m.Ratio = SpringPerWheel(measure ? measure->Ratio : kNoValue);
    tStringList listing;
    if (m.Displacement == kNoValue || m.Ratio == kNoValue) {
      // Nothing to compute from: the member is marked and adds nothing.
      m.Force = m.Rate = m.WheelRate = m.Load = kNoValue;
    } else {
      // This call also fills the listing, the segment and the rate, so it has to come before the
      // two lines that follow. The law's force is negated: a returned -300 is reported as 300.
      m.Force = -law.GetSpringForceListing(true, false, &listing, m.Displacement, m.Segment, m.Rate);
      // The ratio acts twice on a rate, once on travel and once on force, but once on a force.
      // Rate 200, force 300 and ratio 0.8 give a wheel rate of 128 and a tire load of 240.
      m.WheelRate = m.Rate * m.Ratio * m.Ratio;
      m.Load = m.Force * m.Ratio;
      m.Counted = true;
      total_ += m.Load;
      // Kept for the diagnostic line in Totals; the last member counted wins.
      lastRatio_ = m.Ratio;
    }
    out_.push_back(Line(kind.Displacement, m.Displacement));
    if (m.Segment >= 0) {
      out_.push_back(kind.Heading);
      out_.insert(out_.end(), listing.begin(), listing.end());
    }
    out_.push_back(Line(kind.Force, m.Force));
    out_.push_back(Line(kind.Ratio, m.Ratio));
    out_.push_back(Line(kind.Rate, m.Rate) + " segment " + std::to_string(m.Segment));
    out_.push_back(Line("Wheel rate             ", m.WheelRate));
    out_.push_back(Line("Load on tire           ", m.Load));
    out_.push_back("");
    return m;
  }

  void SpringDetail(const tMemberLoad& m) {
    out_.push_back("Detail Analysis of spring displacement:");
    out_.push_back("SpringRate   " + R15(m.Rate));
    out_.push_back("MotionRatio  " + R15(m.Ratio));
    out_.push_back("SprDisplace  " + R15(m.Displacement) + "  " + GeneralText(m.Displacement));
    out_.push_back("SpringForce  " + R15(m.Force));
    out_.push_back("WheelRate    " + R15(m.WheelRate));
    out_.push_back("TireLoad     " + R15(m.Load));
    out_.push_back("");
    const t3Dpoint u = corner_.Point(kSpringU), v = corner_.Point(kSpringV);
    out_.push_back("Spring Displacement detail:");
    out_.push_back("Spring Top " + R15(u.X) + R15(u.Y) + R15(u.Z));
    out_.push_back("Spring Bot " + R15(v.X) + R15(v.Y) + R15(v.Z));
    out_.push_back("");
    // Design place less solved place: a point designed at Z 20 and now at 19.25 shows 0.75, so a
    // positive figure means that the coordinate has decreased.
    const auto movement = [](const tGeoPoint& s, const t3Dpoint& c) {
      return GeneralText(s.X - c.X) + "  " + GeneralText(s.Y - c.Y) + "  " + GeneralText(s.Z - c.Z);
    };
    out_.push_back("Spring Displacement movement:");
    out_.push_back("Spring Top " + movement(g_.Points[static_cast<std::size_t>(kSpringU)], u));
    out_.push_back("Spring Bot " + movement(g_.Points[static_cast<std::size_t>(kSpringV)], v));
    out_.push_back("Displacement " + GeneralText(m.Displacement));
    out_.push_back("");
  }

  // The twist is in degrees and the arm is the mean of both offsets. Twist 2, arm 10, rate 100 and
  // ratio 0.8 give 34.91 at the arm end and a tire load of 27.93 on the right and -27.93 on the
  // left: the bar moves load across and adds nothing to the axle's sum when both ratios are equal.
  void Swaybar() {
    const double t = Result(g_, kRollbarTwist);
    const double a = (g_.BarOffsetRight + g_.BarOffsetLeft) / 2.0;
    const double k = g_.Swaybar_Rate;
    const double r = SpringPerWheel(Result(g_, kBarRatio[side_]));
    const double sign = right_ ? 1.0 : -1.0;
    const bool known = t != kNoValue && r != kNoValue;
    // Dividing by 360 and not 180 gives each arm half of the twist: 2 degrees on an arm of 10 is
    // 0.1745 at each end, with opposite signs.
    const double motion = t == kNoValue ? kNoValue : -sign * t * a * std::numbers::pi / 360.0;
    const double load = known ? sign * t * k * r * a * std::numbers::pi / 180.0 : kNoValue;
    out_.push_back(Line("Swaybar twist (degrees)", t));
    out_.push_back(Line("Swaybar arm length     ", a));
    out_.push_back(Line("Motion at end of arm   ", motion));
    out_.push_back(Line("Swaybar displacement   ", Result(g_, kBarMovement[side_])));
    out_.push_back(Line("Swaybar arm motion rat.", r));
    out_.push_back(Line("Swaybar rate           ", k));
    out_.push_back(Line("Load on tire           ", load));
    if (right_) {
      const double stored = g_.Measured.WheelLoads[0].BarLoad;
      // The stored bar load is compared where the solver marked this side's tire load as valid.
      if (Solved() && std::fabs(stored - load) > kAgree) {
        out_.push_back(Line("Verify RightBarLoad    ", stored) + R10(stored - load) + " difference");
        Say("RightBarLoads disagree");
      }
    } else {
      // The left side shows the same load in two steps: the force at the arm end, then that force
      // times the ratio. With the figures above these are -34.91 and -27.93, the second equal to
      // the load already printed.
      const double e = known ? -t * k * a * std::numbers::pi / 180.0 : kNoValue;
      out_.push_back(Line("Verify Swaybar equation", e) + " = Twist*Rate * ArmLength");
      out_.push_back(Line("Verify Syawbar Load    ", known ? e * r : kNoValue));
    }
    out_.push_back("");
    if (known) total_ += load, lastRatio_ = r;
  }

  // One spring serves both wheels, hence the factor 0.5 in the wheel rate and the load.
  // Displacement -0.5, rate 400 and ratio 0.6 give a force of -200, or -100 per side, a wheel rate
  // of 72 and a tire load of 60. Force keeps the sign of the displacement while the load takes the
  // opposite one.
  void ThirdSpring() {
    const double s = Result(g_, kThirdDisplacement[side_]);
    const double k3 = g_.Third_Spring_Rate;
    const double r3 = Result(g_, kThirdRatio[side_]);
    const bool known = s != kNoValue && r3 != kNoValue;
    // Each figure is marked by what it needs itself, so the force is still printed when just the
    // ratio is absent.
    const double force = s == kNoValue ? kNoValue : s * k3;
    const double wheelRate = r3 == kNoValue ? kNoValue : k3 * r3 * r3 * 0.5;
    const double load = known ? -s * k3 * r3 * 0.5 : kNoValue;
    out_.push_back(Line("Third spring displace. ", s));
    out_.push_back(Line("Third spring rate      ", k3));
    out_.push_back(Line("Third spring Force     ", force) + R10(force == kNoValue ? kNoValue : force * 0.5) +
                   " per side");
    out_.push_back(Line("3rd Spring motion ratio", r3));
    out_.push_back(Line("Wheel rate             ", wheelRate));
    out_.push_back(Line("Load on tire           ", load));
    if (right_) {
      const tWheelLoadParts& stored = g_.Measured.WheelLoads[0];
      if (Solved() && (std::fabs(stored.ThirdForce - force) > kAgree || std::fabs(stored.ThirdLoad - load) > kAgree)) {
        out_.push_back(Line("Verify RightThirdForce ", stored.ThirdForce) + R10(stored.ThirdForce - force) +
                       " difference");
        out_.push_back(Line("Verify RightThirdLoad  ", stored.ThirdLoad) + R10(stored.ThirdLoad - load) +
                       " difference");
        Say("RightThirdForce or Loads disagree");
      }
    }
    out_.push_back("");
    if (known) total_ += load;
  }

  // Takes the spring's figures for the diagnostic line alone; the sum comes from the calls made
  // before.
  void Totals(const tMemberLoad& spring) {
    const double T = total_;
    out_.push_back(Line("Total Load on tire     ", T));
    // Nothing to check against where the solver computed no tire load.
    if (!Solved()) return;
    const double result = Result(g_, kTireLoad[side_]);
    const double solver = g_.Measured.TireLoad[static_cast<std::size_t>(side_)];
    const double summary = solver;
    // Measures against this report's own sum. One value off by more than kAgree is enough to print
    // the whole comparison.
    const auto off = [&](double v) { return std::fabs(v - T) > kAgree; };
    if (!off(result) && !off(solver) && !off(summary)) return;
    out_.push_back("Verify Tire Load value " + R10(result) + R15(result - T));
    out_.push_back((right_ ? "Verify RightTireLoad   " : "Verify LeftTireLoad    ") + R10(solver) +
                   R15(solver - T));
    out_.push_back(Line("Verify Total_Tire_Load ", summary));
    // A spring that was absent or marked shows as zeros here, as it added nothing to the sum.
    out_.push_back("DEBUG Displace" + R15(spring.Counted ? spring.Displacement : 0.0) +
                   R15(spring.Counted ? spring.Force : 0.0) + R15(lastRatio_) + R15(T));
    Say(platform::Lines({"Calculated Tire Loads do not agree", "TotalLoad above" + R10(T),
                         "Results Vector " + R10(result),
                         std::string(right_ ? "RightTireLoad =" : "LeftTireLoad = ") + R10(solver),
                         "Total_Tire_Load" + R10(summary), "Difference" + R10(T - result)}));
  }

private:
  // Validity is kept per side, so one tire can be checked while the other is not.
  bool Solved() const { return g_.Measured.TireLoadValid[static_cast<std::size_t>(side_)]; }
  void Say(const std::string& text) { report_.Messages.push_back(text); }

  const TSuspensionGeometryRecord& g_;
  const tSolvedCorner& corner_;
  int side_;
  bool right_;
  // The same vector as report_.Lines, so lines added here and by PerformLoadAnalysis keep one
  // order.
  std::vector<std::string>& out_;
  tLoadAnalysis& report_;
  double total_ = 0.0;
  double lastRatio_ = 0.0;
};

}  // namespace

// The right side is done first, which puts it at index 0 of Total and ahead in the report.
tLoadAnalysis PerformLoadAnalysis(const TSuspensionGeometryRecord& g, bool detail) {
  tLoadAnalysis report;
  const tSolvedPosition solved(g);
  for (int side = 0; side < 2; ++side) {
    const bool right = side == 0;
    report.Lines.push_back(right ? "Right side" : "Left side");
    // A corner that did not close loads its tire with nothing that can be read.
    const auto corner = solved.Corner(right);
    if (!corner) {
      report.Lines.push_back(solved.NotClosedLine(right));
      report.Messages.push_back(solved.NotClosedLine(right));
      // The mark keeps an open corner apart from a tire whose load really is 0.
      report.Total[static_cast<std::size_t>(side)] = kNoValue;
      if (right) report.Lines.push_back("");
      continue;
    }
    tSideReport s(g, *corner, report);
    // Left at its defaults when there is no spring, so Totals sees it as not counted.
    tMemberLoad spring;
    if (g.Want_Spring) {
      spring = s.SpringType(kSpring, right ? g.RightSpring : g.LeftSpring);
      if (right && detail) s.SpringDetail(spring);
    } else {
      report.Lines.push_back(kSpring.Absent);
    }
    if (g.Want_Shock)
      s.SpringType(kDamper, right ? g.RightDamper : g.LeftDamper);
    else
      report.Lines.push_back(kDamper.Absent);
    if (g.Want_Data_Pot)
      s.SpringType(kSecond, right ? g.RightSecond : g.LeftSecond);
    else
      report.Lines.push_back(kSecond.Absent);
    if (g.Want_Swaybar) {
      s.Swaybar();
      if (g.Want_Third_Spring) s.ThirdSpring();
    } else {
      report.Lines.push_back("This suspension does not have a Swaybar.");
    }
    s.Totals(spring);
    report.Total[static_cast<std::size_t>(side)] = s.Total();
    if (right) report.Lines.push_back("");
  }
  // One box for the report, whatever disagreed.
  if (!report.Messages.empty()) platform::ShowMessage(platform::Lines(std::span<const std::string>(report.Messages)));
  return report;
}
