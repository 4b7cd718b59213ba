/*
 * Works out the side-view swing arm of one corner and the percent anti it gives. Activate copies
 * the record, resets the state and calls Compute, which checks that the corner closed, fills
 * Points from the solved parts, picks the reference point and passes the points to SvsaResults.
 * BirdcageIndex and Details do not recompute: they read what the last Compute left, so a change of
 * Settings.RightSide needs a Compute first, or one side's figures are filed under the other.
 * Values that cannot be had travel as kNoReportValue and are tested with IsNoValue before
 * arithmetic.
 */
#include "tables/reports/svsa_analysis.h"

#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "suspension/solver_model.h"
#include "suspension/solved_values.h"
#include "tables/reports/report_reading.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr int kGravity = 199;
// The bird-cage index's mark for a contact point level with the instant centre in X.
constexpr double kNoIndexRate = -99.9;

// Local points of the model parts (the chassis, the upright, the rear axle and the
// side-view figure of a side).
enum tChassisPoint { kChassisA = 0, kChassisC = 1, kChassisD = 2, kChassisF = 3, kChassisT = 4 };
// The numbers are positions in a part's own point list, so they must follow the numbering of the
// solver model.
enum tUprightPoint { kUprightB = 0, kUprightE = 2, kUprightN = 5, kUprightH = 6, kUprightG = 10, kUprightP = 11 };
enum tAxlePoint { kAxleE = 0, kAxleS = 1, kAxleN = 2, kAxleH = 3 };
enum tFigurePoint { kProjA = 6, kProjC = 7, kProjD = 8, kProjF = 9 };

t3Dpoint ToPoint(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

std::string PointLine(const char* caption, const t3Dpoint& p) { return caption + ResultVectorText10(p); }

}  // namespace

// Only the height comes from R; the horizontal runs are measured from X = 0. With IC at X 2000 and
// Z 300, R at Z 0 and the CG at X 1250 and Z 500, the swing arm gives 15 percent, the CG 40
// percent, and the percent anti is 37.5, stored as 38.
tSvsaResults SvsaResults(const tSvsaPoints& p, double wheelbase, bool wheelbaseReference) {
  tSvsaResults r;
  r.InclineValid = true;
  const double rise = p.IC.Z - p.R.Z;
  if (IsNoValue(p.IC.X) || IsNoValue(p.IC.Z)) {
    // No centre (arm lines parallel in the side view): no incline to measure.
    r.SvsaPercent = r.SvsaAngle = kNoReportValue;
    r.InclineValid = false;
  } else if (p.IC.X >= 0.001) {
    r.SvsaPercent = 100.0 * rise / p.IC.X;
    r.SvsaAngle = AngleOfDegrees(p.IC.X, rise);
  } else if (p.IC.X <= -0.001) {
    // The run is made positive, so the sign follows the rise alone: a centre at X -2000 with a
    // rise of 300 gives 15 percent, as one at X 2000 does.
    r.SvsaPercent = 100.0 * rise / -p.IC.X;
    r.SvsaAngle = AngleOfDegrees(-p.IC.X, rise);
  } else {
    // Within 0.001 of X = 0 the division would give a huge or infinite percent.
    r.SvsaPercent = r.SvsaAngle = kNoReportValue;
    r.InclineValid = false;
  }
  // A CG ahead of the axle line gives the same incline as one behind it.
  const double cgX = std::fabs(p.CG.X);
  if (cgX >= 0.001) {
    r.CgPercent = 100.0 * p.CG.Z / cgX;
    r.CgAngle = AngleOfDegrees(cgX, p.CG.Z);
  } else {
    r.CgPercent = r.CgAngle = kNoReportValue;
    // The flag drops even when the swing arm's own percent is good; against the wheelbase the
    // percent anti below can still be a number.
    r.InclineValid = false;
  }
  r.WbasePercent = RatioOrMark(100.0 * p.CG.Z, wheelbase, 0.0);
  r.WbaseAngle = AngleOfDegrees(wheelbase, p.CG.Z);
  // A reference incline of 0 (a CG at ground level) or one not known gives no percent anti.
  const double reference = wheelbaseReference ? r.WbasePercent : r.CgPercent;
  // The mark has to be caught before it enters the division, and RatioOrMark can return it again,
  // hence the second test before the conversion to int.
  const double anti =
      IsNoValue(r.SvsaPercent) || IsNoValue(reference) ? kNoReportValue : RatioOrMark(100.0 * r.SvsaPercent, reference);
  // Halves go to the even neighbour (the default rounding of the floating-point unit).
  r.PercentAnti = IsNoValue(anti) ? -99 : static_cast<int>(std::nearbyint(anti));
  return r;
}

bool tSvsaAnalysis::SplitLower() const { return record_.MacPherson_Type && record_.MultiLinkStrut_Type; }

void tSvsaAnalysis::Activate(const TSuspensionGeometryRecord& record) {
  record_ = record;
  solidAxle_ = record_.RearAxle_Type;
  valid_ = !record_.FiveLink_Type;
  Settings = tSvsaSettings{};
  // Has to follow the reset of Settings, which would turn it off again.
  Settings.InBoard = solidAxle_;
  Birdcage = {};
  Points = {};
  Results = {};
  closed_ = true;
  if (!valid_) {
    platform::ShowMessage(kSvsaRefusal);
    return;
  }
  Compute();
}

void tSvsaAnalysis::ReadAarmPoints() {
  const tKinematicModel* m = record_.Model.get();
  const bool right = Settings.RightSide;
  const t3Dpart* chassis = m ? (right ? m->pChassisR : m->pChassisL).get() : nullptr;
  const t3Dpart* upright = m ? (right ? m->pUprightR : m->pUprightL).get() : nullptr;
  const t3Dpart* figure = m ? (right ? m->pSVSAright : m->pSVSAleft).get() : nullptr;
  tSvsaPoints& p = Points;
  p.A = PartPointOrMark(chassis, kChassisA), p.C = PartPointOrMark(chassis, kChassisC);
  p.D = PartPointOrMark(chassis, kChassisD), p.F = PartPointOrMark(chassis, kChassisF);
  p.B = PartPointOrMark(upright, kUprightB), p.E = PartPointOrMark(upright, kUprightE);
  p.N = PartPointOrMark(upright, kUprightN), p.H = PartPointOrMark(upright, kUprightH);
  // G, like P below, is read only for the types that have it; otherwise it keeps the cleared
  // value.
  if (MacPherson()) p.G = PartPointOrMark(upright, kUprightG);
  if (SplitLower()) p.P = PartPointOrMark(upright, kUprightP);
  p.Ap = PartPointOrMark(figure, kProjA), p.Cp = PartPointOrMark(figure, kProjC);
  p.Dp = PartPointOrMark(figure, kProjD), p.Fp = PartPointOrMark(figure, kProjF);
  p.IC = SwingArmCentre();
}

t3Dpoint tSvsaAnalysis::SwingArmCentre() const {
  const bool right = Settings.RightSide;
  const auto corner = tSolvedPosition(record_).Corner(right);
  // A centre exists only when the corner does, so the one test below covers both before they are
  // read.
  const auto centre = corner ? corner->SideViewCentre() : std::nullopt;
  if (!centre) return {kNoReportValue, kNoReportValue, kNoReportValue, 0};
  return {centre->X, corner->Contact().Y, centre->Z, 0};
}

void tSvsaAnalysis::ReadSolidAxlePoints() {
  const tKinematicModel* m = record_.Model.get();
  const bool right = Settings.RightSide;
  const t3Dpart* chassis = m ? (right ? m->pChassisR : m->pChassisL).get() : nullptr;
  const t3Dpart* axle = m ? (right ? m->pRearaxleR : m->pRearaxleL).get() : nullptr;
  tSvsaPoints& p = Points;
  p.A = PartPointOrMark(chassis, kChassisA), p.T = PartPointOrMark(chassis, kChassisT);
  p.E = PartPointOrMark(axle, kAxleE), p.S = PartPointOrMark(axle, kAxleS);
  p.N = PartPointOrMark(axle, kAxleN), p.H = PartPointOrMark(axle, kAxleH);
  // An upper link on the hub (a torque arm's axle) works at the hub centre.
  if (record_.TorqueArm_Type) p.S.X = p.H.X, p.S.Z = p.H.Z;
  p.IC = SwingArmCentre();
}

std::string tSvsaAnalysis::NotClosedText() const { return NotClosedLine(record_, Settings.RightSide); }

void tSvsaAnalysis::Compute() {
  if (!valid_) return;
  closed_ = CornerClosed(record_, Settings.RightSide);
  if (!closed_) {
    // The corner's parts stand on the solvers' last trials: nothing is read from them.
    Points = {};
    Points.CG = ToPoint(record_.CurrentPoints[kGravity]);  // the body's, which closes
    // The cleared figures are zeros, not the mark, so a reader must ask Closed() before showing
    // them.
    Results = {};
    Results.PercentAnti = -99;
    return;
  }
  tSvsaPoints& p = Points;
  if (solidAxle_) {
    ReadSolidAxlePoints();
  } else {
    ReadAarmPoints();
  }
  p.Nm = ToPoint(Settings.RightSide ? record_.RightContactPoint : record_.LeftContactPoint);
  p.CG = ToPoint(record_.CurrentPoints[kGravity]);
  // Must be set before SvsaResults, which takes the rise from it: with the centre and the hub both
  // at Z 300 and the contact at 0, the rise is 0 in-board and 300 out-board.
  p.R = Settings.InBoard ? p.H : p.Nm;
  // This replaces the whole of Results, so the length and the link inclines are written after it.
  Results = SvsaResults(p, record_.Wheelbase, Settings.WheelbaseReference);
  // Negative when the centre lies ahead of the contact point: -1500 against 20 gives -1520.
  Results.Length = IsNoValue(p.IC.X) ? kNoReportValue : p.IC.X - p.Nm.X;
  if (solidAxle_) {
    // Taken from the chassis end to the axle end: a link running 400 aft and 40 up reads about 5.7
    // degrees.
    Results.UpperIncline = AngleOfDegrees(p.S.X - p.T.X, p.S.Z - p.T.Z);
    Results.LowerIncline = AngleOfDegrees(p.E.X - p.A.X, p.E.Z - p.A.Z);
  } else {
    // With the front pivot ahead of the rear one these lie near 180 degrees, unfolded.
    Results.UpperIncline = AngleOfDegrees(p.Dp.X - p.Fp.X, p.Fp.Z - p.Dp.Z);
    // For example, A' at X -150, Z 200 and C' at X 150, Z 210 give the angle of (-300, 10), about
    // 178.1 degrees.
    Results.LowerIncline = AngleOfDegrees(p.Ap.X - p.Cp.X, p.Cp.Z - p.Ap.Z);
  }
}

std::vector<std::string> tSvsaAnalysis::BirdcageIndex() {
  if (!valid_ || !solidAxle_) return {};
  const t3Dpoint& N = Points.N;
  const t3Dpoint& H = Points.H;
  const t3Dpoint& IC = Points.IC;
  const std::string br = platform::kLineBreak;
  tBirdcageSideIndex& side = Birdcage[Settings.RightSide ? 0 : 1];
  std::vector<std::string> said;
  if (!closed_) {
    // Done is set for an unclosed side too, so the summary of both sides still appears, with N/A
    // in it.
    side = {true, false, kNoReportValue, kNoReportValue};
    said.push_back("Birdcage Index analysis" + br + NotClosedText());
  } else if (IsNoValue(IC.X)) {
    side = {true, true, kNoReportValue, N.Y};
    said.push_back("Birdcage Index analysis" + br + "The side-view swing-arm center was not found: its links are "
                   "parallel in the side view.");
  } else {
    const double toN = N.X - IC.X;
    // Written as a negated comparison so that a NaN distance counts as level too.
    const bool level = !(std::fabs(toN) > 1e-4);
    const double indexRate = level ? kNoIndexRate : kDegrees / toN;
    said.push_back("Birdcage Index analysis" + br + "Point N" + ResultVectorText10(N) + br + "SVSA   " +
                   ResultVectorText10(IC) + br + "SVSA-to-N" + ResultText10(toN) + br + "Index rate" + ResultText10(indexRate));
    // With the centre 150 above the hub and toN at -1500 the rate is -0.1.
    const double rate = level ? kNoReportValue : (IC.Z - H.Z) / toN;
    side = {true, true, rate, N.Y};
    said.push_back("Birdcage Index analysis" + br + "SVSA-Hub " + ResultText10(IC.Z - H.Z) + br + "SVSA-to-N" + ResultText10(toN) + br +
                   "Foreaft movement rate" + ResultText10(rate));
  }
  const tBirdcageSideIndex& r = Birdcage[0];
  const tBirdcageSideIndex& l = Birdcage[1];
  // Either side may come first, since Compute leaves Birdcage alone and only Activate clears it.
  if (r.Done && l.Done) {
    // The roll of the axle needs both ends: a side that did not close leaves it N/A.
    const bool both = r.Closed && l.Closed;
    const bool known = both && !IsNoValue(r.Rate) && !IsNoValue(l.Rate);
    // Rates of 0.1 on both sides with contacts at Y 700 and -700 give about 1.222 each, a roll of
    // 2.443 and an angle of 0.1: kDegrees below cancels the pi / 180 here.
    const double rollRight = known ? r.Rate * r.ContactY * std::numbers::pi / 180.0 : kNoReportValue;
    const double rollLeft = known ? -l.Rate * l.ContactY * std::numbers::pi / 180.0 : kNoReportValue;
    const double roll = known ? rollRight + rollLeft : kNoReportValue;
    // Two contact points at one Y give the axle no roll to turn it by.
    const double angle = known ? RatioOrMark(roll * kDegrees, r.ContactY - l.ContactY, 1e-4) : kNoReportValue;
    // Each fore-aft rate depends on its own side's closing, so a closed side keeps its figure when
    // the other has none.
    said.push_back("Fore-aft rate right" + ResultText10(r.Rate, r.Closed) + br + "Fore-aft rate left " + ResultText10(l.Rate, l.Closed) +
                   br + "Roll rate right    " + ResultText10(rollRight, both) + br + "Roll rate left     " +
                   ResultText10(rollLeft, both) + br + "Roll rate" + ResultText10(roll, both) + br + "Roll angle" + ResultText10(angle, both));
  }
  return said;
}

std::vector<std::string> tSvsaAnalysis::Details() const {
  if (!valid_) return {};
  // Tested before the points are listed, because those of an unclosed corner have been cleared.
  if (!closed_) return {platform::Lines({"Details of SVSA calculations", NotClosedText()})};
  if (solidAxle_) return {"Details of SVSA calculations for a Solid Rear-axle NYI"};
  const tSvsaPoints& p = Points;
  const tSvsaResults& r = Results;
  return {platform::Lines({"Details of SVSA calculations: Lower A-arm", PointLine("Point A", p.A),
                           PointLine("Proj A ", p.Ap), PointLine("Point B", p.B), PointLine("Point C", p.C),
                           PointLine("Proj C ", p.Cp), "Lower Incline" + ResultText10(r.LowerIncline)}),
          platform::Lines({"Details of SVSA calculations: Upper A-arm", PointLine("Point D", p.D),
                           PointLine("Proj D ", p.Dp), PointLine("Point E", p.E), PointLine("Point F", p.F),
                           PointLine("Proj F ", p.Fp), "Upper Incline" + ResultText10(r.UpperIncline)}),
          platform::Lines({"Details of SVSA calculations: Other points", PointLine("Point N", p.N),
                           PointLine("Point H", p.H), PointLine("SVSA   ", p.IC), "Lower Incline" + ResultText10(r.LowerIncline),
                           "Upper Incline" + ResultText10(r.UpperIncline)})};
}
