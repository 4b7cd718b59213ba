/*
 * Writes the anti-dive, anti-lift and anti-squat lines for a list of files. AntiAnalysis prints
 * each file's own values and calls AntiSide for the right and then the left side; AntiSide gathers
 * the inputs, asks the solver for the instant centre and leaves the arithmetic to AntiFigures. The
 * same values are appended to tAntiRows on the way, one column per file, for the table at the end.
 * A missing value is marked in two ways: kNoReportValue inside the figures, and the known flag for
 * a side without a centre.
 */
#include "tables/reports/anti_report.h"

#include <cmath>

#include "core/formatting.h"
#include "suspension/solver_model.h"
#include "suspension/solved_values.h"
#include "tables/reports/report_reading.h"

namespace {

constexpr int kGravity = 199;

// The comparison table while it grows: each string starts as a label padded to a common width, and
// AntiSide appends one field per file, so files must be handled in the order of the heading.
struct tAntiRows {
  std::string Files = "Files                      ";
  struct tSide {
    std::string ForeAft, Height, Factor, Value, InboardFactor, InboardValue;
  };
  tSide Right{"SVSA I.C. fore-aft Right   ", "SVSA I.C. height Right     ", "Outboard Anti- factor Right",
              "Outboard Anti- value Right ", "Inboard Anti- factor Right ", "Inboard Anti- value Right  "};
  tSide Left{"SVSA I.C. fore-aft Left    ", "SVSA I.C. height Left      ", "Outboard Anti- factor Left ",
             "Outboard Anti- value Left  ", "Inboard Anti- factor Left  ", "Inboard Anti- value Left   "};

  static void Write(const tSide& side, std::vector<std::string>& lines) {
    lines.insert(lines.end(),
                 {side.ForeAft, side.Height, side.Factor, side.Value, side.InboardFactor, side.InboardValue});
  }
};

// The side-view instant centre of a side, where the solver found one.
bool SideViewCentre(const TSuspensionGeometryRecord& file, bool right, t3Dpoint& centre) {
  // Two things can be missing, the corner and its centre. On false the caller's point is left
  // untouched, and AntiSide relies on this to keep the marks it put there.
  const auto corner = tSolvedPosition(file).Corner(right);
  const auto found = corner ? corner->SideViewCentre() : std::nullopt;
  if (found) centre = *found;
  return found.has_value();
}

tAntiFigures NoFigures() {
  constexpr double m = kNoReportValue;
  return {m, m, m, m, m, m, m, m};
}

void AntiSide(const TSuspensionGeometryRecord& file, bool right, tAntiRows::tSide& rows,
              std::vector<std::string>& lines) {
  const tGeoPoint& gravity = file.CurrentPoints[kGravity];
  tAntiInputs in;
  in.Xc = (right ? file.RightContactPoint : file.LeftContactPoint).X;
  in.r = (right ? file.Tire_Diameter_Loaded : file.Tire_Diameter_Unload) * 0.5;
  in.Xcg = gravity.X, in.Zcg = gravity.Z, in.Wheelbase = file.Wheelbase, in.Left = !right;
  // A corner that did not close has no instant centre to measure from: N/A throughout.
  const bool c = CornerClosed(file, right);
  t3Dpoint centre{kNoReportValue, 0.0, kNoReportValue, 0};
  // The solver is asked for a centre only when the corner closed. Known is therefore false in
  // three cases (not closed, parallel arm lines, not computed), and the lines below tell them
  // apart.
  const bool known = c && SideViewCentre(file, right, centre);
  in.Xi = centre.X, in.Zi = centre.Z;
  // A file that was not computed has no centre to measure from.
  const tAntiFigures a = known ? AntiFigures(in) : NoFigures();
  // The mark is passed on before scaling: -99 times 100 would print as -9900 and no longer be
  // known as a missing value.
  const double percent = IsNoValue(a.f) ? kNoReportValue : a.f * 100.0;
  lines.push_back(right ? "Right side:" : "Left side:");
  if (!c) lines.push_back(NotClosedLine(file, right));
  // A centre of arm lines parallel in the side view lies at no finite place.
  if (c && !known && tSolvedPosition(file).Computed())
    lines.push_back("SVSA Instant Center is N/A: the arm lines are parallel in the side view.");
  else
    lines.push_back("SVSA Instant Center is " + ResultText10(in.Xi, known) + "  " + ResultText10(in.Zi, known));
  lines.push_back("     The Anti factor (SVSA height/SVSA length) is " + ResultText10(a.f, known) + " incline ratio" +
                  ResultText10(percent, known) + "%");
  lines.push_back("     The No Overturn pct for outboard forces is   " + ResultText10(a.NO, known) + " % based on CG");
  lines.push_back("     The Anti percentage for outboard forces is   " + ResultText10(a.AP, known) + " % based on Wbase");
  rows.ForeAft += ResultText10(in.Xi, known);
  rows.Height += ResultText10(in.Zi, known);
  rows.Factor += ResultText10(a.f, known);
  // The table's outboard value is the No Overturn percentage, not the one on the wheelbase; the
  // inboard row takes vi, which has its own guard for a zero height.
  rows.Value += ResultText10(a.NO, known);
  lines.push_back("     The outboard incline passes under the CG at  " + ResultText10(a.UnderCg, known) + " height");
  lines.push_back("Inboard forces depend on a tire radius of " + ResultText10(in.r));
  const double inboardPercent = IsNoValue(a.fi) ? kNoReportValue : a.fi * 100.0;
  lines.push_back("     The Anti factor (SVSA height/SVSA length) is " + ResultText10(a.fi, known) + " incline ratio" +
                  ResultText10(inboardPercent, known) + "%");
  rows.InboardFactor += ResultText10(a.fi, known);
  rows.InboardValue += ResultText10(a.vi, known);
  lines.push_back("     The No Overturn pct inboard (CG hght/CG_X)   " + ResultText10(a.NOi, known) + " % based on CG");
  lines.push_back("     The Anti percentage inboard (CG hght/Wbase)  " + ResultText10(a.APi, known) + " % based on Wheelbase");
  lines.push_back("");
}

}  // namespace

// With Xi = 50, Zi = 10, Xc = 0, r = 12, Xcg = 50, Zcg = 20 and a wheelbase of 100: f = 10 / 50 =
// 0.2, the incline passes under the CG at 50 * 0.2 = 10, half its height, so NO = 50, and AP = 100
// * 0.2 * 100 / 20 = 100. Inboard, fi = (10 - 12) / 50 = -0.04, so vi and NOi are -10 and APi is
// -20.
tAntiFigures AntiFigures(const tAntiInputs& in) {
  tAntiFigures a;
  // A centre on the axle line, or straight above the contact point, gives no incline.
  const bool onAxle = !(std::fabs(in.Xi) > 0.001);
  a.f = onAxle ? kNoReportValue : RatioOrMark(in.Zi, in.Xi - in.Xc);
  const bool level = !(std::fabs(in.Zcg) > 0.001);  // a CG at ground level carries no share
  const bool factor = !IsNoValue(a.f);
  a.NO = level || !factor ? kNoReportValue : (in.Xcg - in.Xc) * a.f / in.Zcg * 100.0;
  a.AP = level || !factor ? kNoReportValue : 100.0 * a.f * in.Wheelbase / in.Zcg;
  a.UnderCg = factor ? (in.Xcg - in.Xc) * a.f : kNoReportValue;
  // Inboard, the arm is measured from X = 0 and not from the contact point. On the axle the factor
  // is 0 and not the mark, so the inboard figures below need no test for a missing factor.
  a.fi = onAxle ? 0.0 : (in.Zi - in.r) / in.Xi;
  const bool noHeight = in.Left ? in.Zcg == 0.0 : level;
  a.vi = noHeight ? 0.0 : a.fi * in.Xcg / in.Zcg * 100.0;
  a.NOi = level ? kNoReportValue : 100.0 * a.fi * in.Xcg / in.Zcg;
  a.APi = level ? kNoReportValue : 100.0 * a.fi * in.Wheelbase / in.Zcg;
  return a;
}

bool AntiRefusesFile(const TSuspensionGeometryRecord& first) { return first.FiveLink_Type; }

std::vector<std::string> AntiAnalysis(std::span<const TSuspensionGeometryRecord> files) {
  tAntiRows rows;
  std::vector<std::string> lines{"Anti-Dive, Anti-Lift and Anti-Squat Analysis:", ""};
  for (std::size_t i = 0; i < files.size(); ++i) {
    const TSuspensionGeometryRecord& file = files[i];
    const int n = static_cast<int>(i) + 1;
    // For files 1 to 9 this heading is ten characters wide, like the fields appended under it.
    rows.Files += "    File " + std::to_string(n);
    lines.push_back(FileNumberLine(n, file));
    const double staticHeight = file.Points[kGravity].Z;
    const double Zcg = file.CurrentPoints[kGravity].Z, Xcg = file.CurrentPoints[kGravity].X;
    // A CG within 0.01 of X = 0 gives 0 instead of a huge quotient; a height of 20 at X = 50 gives
    // 0.4.
    const double application = std::fabs(Xcg) <= 0.01 ? 0.0 : Zcg / Xcg;
    lines.push_back("The static CG height is " + ResultText10(staticHeight) + " and the dynamic CG height is " + ResultText10(Zcg));
    lines.push_back("The longitudinal reference is " + ResultText10(Xcg));
    lines.push_back("The force application factor is " + ResultText10(application));
    lines.push_back("The Wheelbase is " + ResultText10(file.Wheelbase));
    lines.push_back("");
    AntiSide(file, true, rows.Right, lines);
    AntiSide(file, false, rows.Left, lines);
  }
  // One file has nothing to compare with, and an empty list returns just the title and a blank
  // line.
  if (files.size() >= 2) {
    lines.push_back(rows.Files);
    tAntiRows::Write(rows.Right, lines);
    lines.push_back("");
    lines.push_back(rows.Files);
    tAntiRows::Write(rows.Left, lines);
  }
  return lines;
}
