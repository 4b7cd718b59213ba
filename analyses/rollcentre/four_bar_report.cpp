// "Show 4-bar Details": the text report of one four-bar, the change of the instant
// centre's distance to the contact for a trial upper inner point, and the iteration that
// seeks the upper-arm length for a wanted rate of that change.

#include <algorithm>
#include <cmath>

#include "analyses/rollcentre/four_bar_theory.h"
#include "analyses/rollcentre/four_bar_values.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "tables/reports/report_reading.h"

using namespace four_bar_values;

namespace {

// The most secant trials made after the two starting lengths, so a goal that cannot be reached
// still ends the search.
constexpr int kGoalTrials = 9;
// How close the computed rate must come to the goal; it is a tolerance on the rate, not on the arm
// length.
constexpr double kGoalTolerance = 0.00001;
// The longest change of arm length in one trial, in the drawing's length unit. It keeps a nearly
// flat secant from throwing the next trial far away.
constexpr double kGoalStepLimit = 1.0;

std::string V10(const t3Dpoint& p) { return ResultVectorText10(p); }
std::string V15(const t3Dpoint& p) { return ResultVectorText15(p); }

// The report's lines with the unit text at hand.
struct tReportLines {
  // A reference to the caller's list. ComputeInsCenChange appends to the same list, so the lines
  // stand in the order in which the calls are made.
  std::vector<std::string>& lines;
  std::string unit;  // " in" or " mm"

  void Add(const std::string& line) { lines.push_back(line); }
  void Blank() { lines.emplace_back(" "); }
  // A distance line and its "Differ, Rate" line.
  void Pair(const std::string& label, double statical, double altered, double change, double rate) {
    Add(label + ResultText15(statical) + ResultText15(altered));
    Add("             Differ, Rate  " + ResultText15(change) + ResultText15(rate));
  }
  // The three per-movement values of a verify line, when the movement is not 0.
  void Compare(const std::string& label, double actual, double estimate, double movement, bool withUnit) {
    // With no movement there is no rate, and the whole line is left out. An actual 0.52 and an
    // estimate 0.50 over a movement of 2 print 0.26, 0.25 and their difference 0.01.
    if (movement == 0.0) return;
    Add(label + ResultText15(Quot(actual, movement)) + ResultText15(Quot(estimate, movement)) +
        ResultText15(Quot(Diff(actual, estimate), movement)) + (withUnit ? unit : ""));
  }
};

// Any option other than the two centres, kAboutNeither included, comes out as "unknown case", so
// the title can still be written.
const char* OptionName(int option) {
  switch (option) {
    case kAboutInstantCentre: return "Chassis and Upright";
    case kAboutInverseCentre: return "Lower A-arm and Upper";
    default: return "unknown case";
  }
}

}  // namespace

// The report mostly prints what Calculate4barEstimates left in the members, so that must have run
// for the same position. It is not const: it works out LinkOneTurn, EstLinkOneTravel, RatioTwo and
// EstLinkTwoTravel again and stores them. The caller's old lines are discarded.
void tFourBarTheory::Show4barDetails(std::vector<std::string>& lines, double goal) {
  lines.clear();
  tReportLines r{lines, " " + UnitText};
  const bool option0 = InsCenOption == kAboutInstantCentre, option1 = InsCenOption == kAboutInverseCentre;
  // 1, 2. Title and basis.
  r.Add("Show 4-bar Details for " + Description);
  r.Add("The 4-bar project is:  " + Name);
  r.Add("InsCenOption is " + std::to_string(InsCenOption) + ": " + OptionName(InsCenOption));
  r.Add(HaveAlter ? "Analysis based on Movement of " + ResultText10(Movement) + r.unit
                  : "Analysis based only on static positions and analysis");
  r.Blank();
  // 3 to 5. The tire contact point.
  r.Add("Movement of the Tire Contact point:");
  if (HaveAlter) {
    r.Add("   Tire Contact Static     " + V10(MoveAdd));
    r.Add("   Tire Contact Dynamic    " + V10(MoveAddA));
    r.Add("   The Tire contact point moves " + ResultText15(MoveAddTravel) + r.unit);
    r.Add("   Tire C.Pp. Angular movement  " + ResultText15(CentreTurn) + ResultText15(Deg(CentreTurn)) + " degrees");
    r.Blank();
  }
  r.Add("   Tire Contact Static     " + V10(MoveAdd));
  if (option0 || option1) {
    r.Add(option0 ? "   Instant Center          " + V10(InsCen) : "   Inverse Center          " + V10(InvCen));
    r.Add("   Ins. Center incline     " + ResultText15(MoveAddSlope) + " ratio" + ResultText15(Deg(MoveAddSlope)) +
          " degrees");
  }
  // Movement is the vertical part of the travel, while the point moves square to its line from the
  // centre, so the estimate is Movement times the root of slope squared plus 1. A slope of 0.75
  // and a movement of 2 give 2 * 1.25 = 2.5.
  r.Add("   Estimate Tire moves     " + ResultText15(MoveAddArc) + r.unit);
  r.Add("   Verify #1 Tire          " + ResultText15(MoveAddTravel) + ResultText15(MoveAddArc));
  r.Compare("   Compare 1 Tire          ", MoveAddTravel, MoveAddArc, Movement, true);
  r.Blank();
  // 6, 7. The lower ball joint.
  r.Add("Movement of the Lower Ball Joint");
  if (HaveAlter) {
    // The moving end of link one depends on the option: MoveOne about the instant centre, BaseTwo
    // about the inverse centre. Calculate4barEstimates measures LinkOneTravel with the same
    // switch, so the two have to be changed together.
    if (option0) {
      r.Add("   Lower A-arm inner       " + V10(BaseTwo));
      r.Add("   Lower Ball Joint Static " + V10(MoveOne));
      r.Add("   Lower Ball Joint Dynamic" + V10(MoveOneA));
    } else if (option1) {
      r.Add("   Lower A-arm inner       " + V10(MoveOne));
      r.Add("   Lower Ball Joint Static " + V10(BaseTwo));
      r.Add("   Lower Ball Joint Dynamic" + V10(BaseTwoA));
    }
    r.Add("   The Lower Ball Joint moves   " + ResultText15(LinkOneTravel) + " over " + ResultText10(LinkOneYZ));
    // LinkOneTravel carries the sign of Movement, and so does this turn. A travel of 1 on a link
    // of 10 gives ArcSin 0.1, about 0.1002 radians or 5.74 degrees. ComputeInsCenChange reads the
    // stored value further down.
    LinkOneTurn = ArcSin(Quot(LinkOneTravel, LinkOneYZ));
    r.Add("   Lower Ball Joint angular     " + ResultText15(LinkOneTurn) + ResultText15(Deg(LinkOneTurn)) + " degrees");
    r.Blank();
  }
  r.Add("   Ins. Center to Tire C.P." + ResultText10(CenToMoveAdd) + r.unit);
  r.Add("   Ins. Center to Lower BJ " + ResultText10(CenToLinkOne) + r.unit);
  r.Add("   Ratio1 of LBJmove/Tire  " + ResultText15(RatioOne));
  // Points of a body turning about one centre move in proportion to their distance from it. At 60
  // from the centre against 80 for the contact point the ratio is 0.75, so a movement of 2 gives
  // an estimated 1.5.
  EstLinkOneTravel = Prod(Movement, RatioOne);
  r.Add("   Estimate Lower Ball JT  " + ResultText15(EstLinkOneTravel));
  r.Add("   Verify #2 Lower Ball JT " + ResultText15(LinkOneTravel) + ResultText15(EstLinkOneTravel) + r.unit);
  r.Compare("   Compare 2 Lower Ball JT ", LinkOneTravel, EstLinkOneTravel, Movement, true);
  r.Blank();
  // 8. The lower A-arm's turn.
  r.Add("Rotation of the Lower A-arm");
  r.Add("   Estimate Lower A-arm rot" + ResultText15(EstLinkOneTurnDeg) + " degrees");
  r.Add("   Verify #3 Lower A-arm   " + ResultText15(LinkOneTurnDeg) + ResultText15(EstLinkOneTurnDeg));
  r.Compare("   Compare 3 Lower A-arm   ", LinkOneTurnDeg, EstLinkOneTurnDeg, Movement, true);
  r.Add("   Rotate1 lower A-arm     " + ResultText15(LinkRatio) + " radians" + "/" + UnitText);
  r.Blank();
  // 9. The upper ball joint.
  r.Add("Movement of the Upper Ball Joint");
  if (HaveAlter) {
    r.Add("   Upper Ball Joint Static " + V10(MoveTwo));
    r.Add("   Upper Ball Joint Dynamic" + V10(MoveTwoA));
    r.Add("   The Upper Ball Joint moves   " + ResultText15(LinkTwoTravel) + " over" + ResultText10(LinkTwoYZ) +
          r.unit);
    r.Add("   Upper Ball Joint angular     " + ResultText15(LinkTwoTurn) + ResultText15(Deg(LinkTwoTurn)) + " degrees");
    r.Blank();
  }
  // RatioTwo has to be stored before the computed solutions below, because ComputeInsCenChange
  // takes the travel of MoveTwo as Movement times this ratio.
  RatioTwo = Quot(CenToMoveTwo, CenToMoveAdd);
  r.Add("   Upper Ball Joint Static " + V10(MoveTwo) + r.unit);
  r.Add("   Ins. Center to Upper BJ " + ResultText10(CenToMoveTwo) + r.unit);
  r.Add("   Ratio of UBJmove/Tire   " + ResultText15(RatioTwo) + r.unit + "/" + UnitText);
  EstLinkTwoTravel = Prod(Movement, RatioTwo);
  r.Add("   Estimate Upper Ball JT  " + ResultText15(EstLinkTwoTravel) + r.unit);
  r.Add("   Verify #x Upper Ball JT " + ResultText15(LinkTwoTravel) + ResultText15(EstLinkTwoTravel));
  r.Compare("   Compare x Upper Ball JT ", LinkTwoTravel, EstLinkTwoTravel, Movement, false);
  r.Blank();
  // 10. The upper inner point.
  r.Add("Movement of the Upper Inner");
  if (option0) {
    r.Add("   Upper Inner static: BOne" + V15(BaseOne));
    r.Add("   Upper Inner static: BTwo" + V15(BaseTwo));
    r.Add("   Upper Inner Rotation    " + V15(TurnedBaseTwo));
    r.Blank();
  } else if (option1) {
    r.Add("   Upper Inner static: MOne" + V15(MoveOne));
    r.Add("   Upper Inner dynamic     " + V15(MoveOneA));
    r.Add("   Upper Inner Rotation    " + V15(TurnedMoveOne));
    r.Blank();
  }
  r.Add("   Ratio2 = DistInner/LBJ  " + ResultText15(BaseRatio) + ResultText15(RatioLength) + ResultText15(LinkOneYZ));
  // EstChord is the straight distance between the point and its turned copy; EstArc is the
  // estimated travel of link one scaled by BaseRatio. For small turns they nearly agree: at radius
  // 10 and 0.1 radians the arc is 1 and the chord about 0.9996.
  r.Add("   Verify #4 Upper Inner   " + ResultText15(EstChord) + ResultText15(EstArc));
  r.Compare("   Compare 4 Upper Inner   ", EstChord, EstArc, Movement, false);
  r.Add("   Estimate Upper Inner    " + V15(EstPerpPoint));
  // 11. The centre.
  r.Add("Movement of the Instant Center");
  if (HaveAlter && option0) {
    r.Add("   Instant Center          " + V10(InsCen));
    r.Add("   Instant Center Alter    " + V10(InsCenA));
    r.Add("   Instant Center movement " + ResultText15(CentreShift) + r.unit);
  } else if (HaveAlter && option1) {
    r.Add("   Inverse Center          " + V10(InvCen));
    r.Add("   Inverse Center Alter    " + V10(InvCenA));
    r.Add("   Inverse Center movement " + ResultText15(CentreShift) + r.unit);
  }
  r.Blank();
  // 12. Distances from the centre.
  r.Add("Results include Instant Center lengths:");
  const std::string dashes = "   - - - - - - - - - - - - ";
  // The changes and rates in these pairs come from step 12 of Calculate4barEstimates, which runs
  // only with an altered position and one of the two centre options. Otherwise the pairs show the
  // values held from before.
  r.Pair("   Ins. Cen. to Contact Pt.", CenToMoveAdd, CenAToMoveAddA, dCenToMoveAdd, RateCenToMoveAdd);
  r.Add(dashes);
  r.Pair("   Ins. Cen. to Lower BJ   ", CenToLinkOne, CenAToLinkOneA, dCenToLinkOne, RateCenToLinkOne);
  r.Pair("   Ins. Cen. to Lower Inner", CenToBaseOne, CenAToBaseOneA, dCenToBaseOne, RateCenToBaseOne);
  r.Add(dashes);
  r.Pair("   Ins. Cen. to Upper BJ   ", CenToMoveTwo, CenAToMoveTwoA, dCenToMoveTwo, RateCenToMoveTwo);
  r.Pair("   Ins. Cen. to Upper Inner", CenToSecond, CenAToSecondA, dCenToSecond, RateCenToSecond);
  r.Blank();
  // 13. The auxiliary line.
  r.Add("Analysis of DistExtra: Perpendicular to Upper A-arm through Lower-Inner");
  // One block for a position: the inner points, the auxiliary line and the angle at the
  // lower inner point between the diagonal and the line.
  const auto block = [&](const t3Dpoint& one, const t3Dpoint& two, const t3Dpoint& extraOne, const t3Dpoint& extraTwo,
                         double distExtra, const char* upperLabel, const char* lowerLabel, const char* extraLabel,
                         double& diagonal) {
    // The diagonal goes back to the caller through the reference while the angle is the return
    // value. After the second call diag therefore holds the altered position's diagonal, and the
    // estimates that follow use that one.
    diagonal = DistanceYZ(two, one);
    const double off = DistanceYZ(extraTwo, two);
    const double angle = GeoMath::AngleOfVector(off, distExtra);
    r.Add(upperLabel + V15(two));
    r.Add(lowerLabel + V15(one));
    r.Add("   Distance2d Inner points " + ResultText15(diagonal) + ResultText15(DistBase));
    r.Add("   ExtraTwo is at          " + V15(extraTwo));
    r.Add("   ExtraOne is at          " + V15(extraOne));
    r.Add("   Distance2s Upper offset " + ResultText15(off));
    r.Add(extraLabel + ResultText15(distExtra));
    r.Add("   Angle in radians        " + ResultText15(angle) + ResultText15(Deg(angle)) + " degrees");
    return angle;
  };
  double diag = 0.0;
  const double ang = block(BaseOne, BaseTwo, ExtraOne, ExtraTwo, DistExtra, "   Upper Inner point       ",
                           "   Lower Inner point       ", "   DistExtra               ", diag);
  r.Blank();
  if (HaveAlter) {
    const double angA = block(BaseOneA, BaseTwoA, ExtraOneA, ExtraTwoA, DistExtraA, "   Upper Inner Alter point ",
                              "   Lower Inner Alter point ", "   DistExtraAlter          ", diag);
    r.Add("   change in angle         " + ResultText15(angA - ang) + ResultText15(Deg(angA - ang)) + " degrees");
    r.Blank();
  }
  // 14. The auxiliary line estimated from the diagonal.
  const double estE = diag * std::cos(ang);
  r.Add("   Estimate DistExtra      " + ResultText15(estE) + ResultText15(DistExtra) + ResultText15(estE - DistExtra) +
        " differ");
  // The diagonal keeps its length while link two's turn is taken off the angle. With an offset of
  // 5 and a DistExtra of 12 the diagonal is 13; before any turn 13 times the cosine gives 12, and
  // the turn changes only the cosine.
  const double estEA = Prod(diag, Cos(Diff(ang, LinkTwoTurn)));
  r.Add(HaveAlter ? "   Estimate DistExtraA     " + ResultText15(estEA) + ResultText15(DistExtraA) +
                        ResultText15(Diff(estEA, DistExtraA)) + " differ"
                  : "   Estimate DistExtraA     " + ResultText15(estEA));
  r.Blank();
  // 15. The turns without rotation.
  r.Add("Non-Rotation Angular Analysis  ==========================");
  r.Add("   Upper-A-arm rotation    " + ResultText15(LinkTwoTurn) + ResultText15(Deg(LinkTwoTurn)) + " degrees");
  r.Add("   Lower-A-arm rotation    " + ResultText15(LinkOneTurn) + ResultText15(Deg(LinkOneTurn)) + " degrees");
  // The angle at the centre lies between the two links, so it changes by the difference of their
  // turns: 0.10 and 0.07 radians give 0.03. The next line prints the measured change for
  // comparison.
  const double turnDifference = Diff(LinkOneTurn, LinkTwoTurn);
  r.Add("   Ins.Cen. angle rotation " + ResultText15(turnDifference) + ResultText15(Deg(turnDifference)) + " degrees");
  r.Add("   Actual Ins.Cen. angle   " + ResultText15(LinkAngleA - LinkAngle) +
        ResultText15(Deg(LinkAngleA - LinkAngle)) + " degrees");
  r.Blank();
  // All that follows compares with the altered position, so a static report ends here, and a goal
  // passed with it is not looked at.
  if (!HaveAlter) return;
  // 16, 17. The triangle of the auxiliary line and the estimated centre.
  const double lng1 = Quot(DistExtra, std::sin(LinkAngle));
  r.Add("   DistExtra / sine        " + ResultText15(lng1) + ResultText15(DistExtra) + ResultText15(PerpToLinkOne) +
        " Lime");
  r.Add("   Ins.Cen. to Lower Inner " + ResultText15(CenToBaseOne) + ResultText15(Diff(CenToBaseOne, lng1)));
  r.Add("   Lower Perp to Upper     " + V15(FootOnLinkOne));
  r.Blank();
  const double lng2 = Quot(DistExtraA, std::sin(LinkAngleA));
  r.Add("   Ins. Center Angle dynam." + ResultText15(Deg(LinkAngleA)));
  r.Add("   DistExtraA / sine       " + ResultText15(lng2) + ResultText15(DistExtraA) + ResultText15(PerpToLinkOneA));
  r.Add("   Ins.Cen. to Lower Inner " + ResultText15(CenAToBaseOneA) + ResultText15(Diff(CenAToBaseOneA, lng2)));
  r.Add("   Lower Perp to Upper Alt " + V15(FootOnLinkOneA));
  // Static minus altered, so it is positive when the distance shrinks: 80 and 78 give 2. The rate
  // beside it takes the operands the other way round and is negative then. The estimated length
  // below subtracts this value, which brings 80 to 78.
  const double lngChange = Diff(lng1, lng2);
  r.Add("   Lng1 - Lng2             " + ResultText15(lngChange) + ResultText15(Quot(Diff(lng2, lng1), Movement)) +
        " rate");
  r.Blank();
  r.Add("   Original Lower Inner    " + V15(BaseOne));
  r.Add("   Original Instant Center " + V15(InsCen));
  r.Add("   Dist Ins.Cen. to LowerIn" + ResultText15(CenToBaseOne));
  // A zero turn at the unchanged length should give back InsCen itself. It is a check on the
  // rotation before the same call is made with the estimated length and turn.
  r.Add("   Estimate Ins.Cen.       " + V15(RotatePointYZ(InsCen, BaseOne, CenToBaseOne, 0.0)));
  const double estLength = Diff(CenToBaseOne, lngChange);
  // The third argument is the new distance from BaseOne and the fourth the turn, so this one call
  // both lengthens or shortens the line to the centre and swings it with link one.
  const t3Dpoint estIC = RotatePointYZ(InsCen, BaseOne, estLength, Rad(LinkOneTurnDeg));
  const double estCP = NoValue(estIC.Y) ? kNoFourBarValue : DistanceYZ(MoveAdd, estIC);
  r.Add("   Estimate IC length      " + ResultText15(estLength) + ResultText15(CenAToBaseOneA));
  r.Add("   Lower A-arm Rotation    " + ResultText15(LinkOneTurnDeg) + " degrees");
  r.Add("   Estimate Ins.Cen. Alter " + V15(estIC));
  r.Add("   Actual Ins.Cen. Alter   " + V15(InsCenA));
  r.Add("   Estimate IC-to-Tire C.P." + ResultText15(estCP));
  r.Add("   Change in IC-CP distance" + ResultText15(Diff(estCP, CenToMoveAdd)) +
        ResultText15(Quot(Diff(estCP, CenToMoveAdd), Movement)) + " rate");
  r.Blank();
  // 18. The final rate.
  r.Pair("   Ins. Cen. to Lower Inner", CenToBaseOne, CenAToBaseOneA, dCenToBaseOne, RateCenToBaseOne);
  r.Add(dashes);
  r.Pair("   Ins. Cen. to Contact Pt.", CenToMoveAdd, CenAToMoveAddA, dCenToMoveAdd, RateCenToMoveAdd);
  r.Add("   Ratio of movement       " + ResultText15(Quot(dCenToLinkOne, dCenToMoveAdd)) + " FINAL RATE");
  r.Add(dashes);
  r.Blank();
  // 19. The change for the arm as it is.
  r.Add("==========================  Computed Solutions  ========================");
  r.Add("   BaseTwo arm length is   " + ResultText15(DistTwo) + r.unit);
  // Passing true puts the full working into the report, ahead of the result line. The value is
  // kept because its rate is the first point of the search below.
  const double c0 = ComputeInsCenChange(BaseTwo, true, lines);
  r.Add("Computed InsCen lng change " + ResultText15(c0) + ResultText15(Quot(c0, Movement)) + " rate");
  r.Blank();
  // 20. The arm length that gives the wanted rate.
  if (!option0 || !(goal > 0.0)) return;
  // Reached only about the instant centre and with a goal above zero; the negated test also turns
  // a NaN away. The goal is compared below with the change divided by Movement.
  r.Add("Goal length is             " + ResultText15(goal) + r.unit);
  // Slides the inner point along the line of link two to the given front-view length from MoveTwo,
  // leaving X alone. With MoveTwo.Y 20, BaseTwo.Y 10 and a link of 10, length 9 gives Y 11.
  // LinkTwoYZ divides here, so it must not be zero. BaseTwo itself is not changed.
  const auto trial = [this](double length) {
    t3Dpoint T = BaseTwo;
    T.Y = MoveTwo.Y + (BaseTwo.Y - MoveTwo.Y) * length / LinkTwoYZ;
    T.Z = MoveTwo.Z + (BaseTwo.Z - MoveTwo.Z) * length / LinkTwoYZ;
    return T;
  };
  // A secant needs two points to start: the arm as it is, and one a full unit shorter. Their rates
  // give the first slope.
  double l0 = LinkTwoYZ, r0 = Quot(c0, Movement);
  double l1 = LinkTwoYZ - 1.0;
  r.Add("   MoveTwo is Upper BJ     " + V15(MoveTwo));
  r.Add("   BaseTwo is Upper Inner  " + V15(BaseTwo));
  r.Add("   Propor is               " + ResultText15(Quot(l1, LinkTwoYZ)) + ResultText15(LinkTwoYZ) + r.unit);
  r.Add("   Short Two - 1.0         " + V15(trial(l1)));
  const double c1 = ComputeInsCenChange(trial(l1), false, lines);
  r.Add("Computed InsCen lng change " + ResultText15(c1) + ResultText15(Quot(c1, Movement)));
  r.Blank();
  double r1 = Quot(c1, Movement);
  // The search stops when the rate is close enough, when the trials run out, or at one of the
  // breaks. No result is stored; the answer is the last trial length written in the report.
  for (int n = 1; n <= kGoalTrials && std::fabs(r1 - goal) > kGoalTolerance; ++n) {
    // The secant step: the missing rate divided by the slope through the last two trials. Lengths
    // 10 and 9 with rates 0.30 and 0.36 have a slope of -0.06, so a goal of 0.39 asks for 0.03 /
    // -0.06 = -0.5 and the next length is 8.5.
    double step = Quot(goal - r1, Quot(r1 - r0, l1 - l0));
    // A flat or undefined secant has no next trial.
    if (NoValue(r1) || NoValue(r0) || NoValue(step)) break;
    // The limit is applied after the no-value test, so only a real step is cut: -3.2 becomes -1.0.
    step = std::clamp(step, -kGoalStepLimit, kGoalStepLimit);
    const double length = l1 + step;
    r.Add("   Try Upper Arm length    " + ResultText15(length) + r.unit);
    r.Add("   Short Two - nIter " + std::to_string(n) + "     " + V15(trial(length)));
    // At zero length the trial point would fall on MoveTwo and leave no arm to turn, so zero is
    // refused along with negative lengths. The refused length has already been listed above.
    if (!(length > 0.0)) {
      r.Add("UNABLE to calculate negative Srm length");
      break;
    }
    const double c = ComputeInsCenChange(trial(length), false, lines);
    r.Add("Computed InsCen lng change " + ResultText15(c) + ResultText15(Quot(c, Movement)));
    r.Blank();
    // The older point is dropped before the newer one is overwritten; in the other order both ends
    // of the secant would be the same trial.
    l0 = l1, r0 = r1;
    l1 = length, r1 = Quot(c, Movement);
  }
}

// Estimates how much the distance from the instant centre to MoveAdd changes over the movement if
// the upper inner point were at U. Only the arm length, the diagonal and the offset follow U;
// InsCen, DistExtra, ExtraTwo and LinkAngle stay those of the present linkage. That suits points
// on the line of link two, as the search supplies them. No member is changed.
double tFourBarTheory::ComputeInsCenChange(const t3Dpoint& U, bool list, std::vector<std::string>& lines) const {
  const double upperLng = DistanceYZ(U, MoveTwo);
  const double distIC_UI = DistanceYZ(InsCen, U);
  const double ratUBJ = Quot(distIC_UI, CenToMoveAdd);
  // The ball joint's travel is the same for every U, so a shorter arm turns further: a travel of
  // 0.8 gives about 0.080 radians on an arm of 10 and 0.100 on one of 8. This is how the trial
  // length acts on the result.
  const double ubjRadEst = ArcSin(Quot(Prod(Movement, RatioTwo), upperLng));
  const double dBRadian = Diff(LinkOneTurn, ubjRadEst);
  const double diag = DistanceYZ(U, BaseOne);
  const double off = DistanceYZ(U, ExtraTwo);
  const double radian = GeoMath::AngleOfVector(off, DistExtra);
  const double estExtra = Prod(diag, Cos(Diff(radian, ubjRadEst)));
  const double lng1 = Quot(DistExtra, std::sin(LinkAngle));
  // The same as adding dBRadian to LinkAngle: the angle at the centre after both links have
  // turned. A distance is again the perpendicular over the sine, here with the estimated auxiliary
  // line.
  const double lng2 = Quot(estExtra, Sin(Diff(LinkAngle, Diff(ubjRadEst, LinkOneTurn))));
  const double turn = Movement >= 0.0 ? Rad(LinkOneTurnDeg) : Prod(-1.0, Rad(LinkOneTurnDeg));
  // Only the change between the two computed lengths is used; it is applied to the measured
  // CenToBaseOne, so a common error in lng1 and lng2 largely cancels.
  const double estLength = Diff(CenToBaseOne, Diff(lng1, lng2));
  const t3Dpoint estIC = RotatePointYZ(InsCen, BaseOne, estLength, turn);
  const double estICdist = NoValue(estIC.Y) ? kNoFourBarValue : DistanceYZ(MoveAdd, estIC);
  // A positive change means the estimated centre lies farther from MoveAdd than the static one.
  // The callers divide it by Movement to get the rate.
  const double change = Diff(estICdist, CenToMoveAdd);
  if (list) {
    const std::vector<std::string> listing = {
        "== ComputeInsCenChange ===================",
        "   UpperInner point is     " + V15(U),
        "   Upper Ball Jt (MoveTwo) " + V15(MoveTwo),
        "   UpperLng (to MoveTwo)   " + ResultText15(upperLng),
        "   Instant Center is at    " + V15(InsCen),
        "   DistIC_UI (InsCen to UpI" + ResultText15(distIC_UI),
        "   Rat_UBJ (Ratio_UBJ)     " + ResultText15(ratUBJ),
        " ",
        "   Movement input is       " + ResultText15(Movement),
        "   UBJ_RadEst is ArcSin    " + ResultText15(ubjRadEst) + ResultText15(LinkTwoTurn),
        "   LBJ_Radian              " + ResultText15(LinkOneTurn),
        "   dB_Radian =LBJ_R - UBJ_R" + ResultText15(dBRadian),
        " ",
        "   Diag   = BaseOne to UpIn" + ResultText15(diag),
        "   Offset = Extra2  to UpIn" + ResultText15(off),
        "   Radian = Arc_Tan(Off/DE)" + ResultText15(radian),
        "   DistExtra               " + ResultText15(DistExtra),
        "   EstExtra = Diag*cos     " + ResultText15(estExtra),
        " ",
        "   Lng1                    " + ResultText15(lng1),
        "   Lng2                    " + ResultText15(lng2),
        "   Differ                  " + ResultText15(Diff(lng1, lng2)),
        " ",
        "   DistInsC_Lin-(Lng1-Lng2)" + ResultText15(estLength),
        "   Low_Rotation in degrees " + ResultText15(LinkOneTurnDeg) + ResultText15(Rad(LinkOneTurnDeg)) + " radians",
        "   EstIC = RotateRearView  " + V15(estIC),
        "   EstICdist =MoveAdd-EstIC" + ResultText15(estICdist),
        "== end of ComputeInsCenChange ============",
        " ",
    };
    // Added at the end, since the list already holds the caller's report. The trials of the search
    // pass false, which keeps each of them to the caller's few lines.
    lines.insert(lines.end(), listing.begin(), listing.end());
  }
  return change;
}
