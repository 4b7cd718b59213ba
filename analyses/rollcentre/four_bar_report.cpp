// "Show 4-bar Details": the text report of one four-bar, the change of the instant
// centre's distance to the contact for a trial upper inner point, and the iteration that
// seeks the upper-arm length for a wanted rate of that change.

#include <algorithm>
#include <cmath>

#include "analyses/rollcentre/four_bar_theory.h"
#include "analyses/rollcentre/four_bar_values.h"
#include "core/formatting.h"
#include "core/geometry_math.h"

using namespace four_bar_values;

namespace {

constexpr int kGoalTrials = 9;
constexpr double kGoalTolerance = 0.00001;
constexpr double kGoalStepLimit = 1.0;

std::string V10(const t3Dpoint& p) { return VectorToText10(p); }
std::string V15(const t3Dpoint& p) { return VectorToText15(p); }

// The report's lines with the unit text at hand.
struct tReportLines {
  std::vector<std::string>& lines;
  std::string unit;  // " in" or " mm"

  void Add(const std::string& line) { lines.push_back(line); }
  void Blank() { lines.emplace_back(" "); }
  // A distance line and its "Differ, Rate" line.
  void Pair(const std::string& label, double statical, double altered, double change, double rate) {
    Add(label + R15(statical) + R15(altered));
    Add("             Differ, Rate  " + R15(change) + R15(rate));
  }
  // The three per-movement values of a verify line, when the movement is not 0.
  void Compare(const std::string& label, double actual, double estimate, double movement, bool withUnit) {
    if (movement == 0.0) return;
    Add(label + R15(Quot(actual, movement)) + R15(Quot(estimate, movement)) +
        R15(Quot(Diff(actual, estimate), movement)) + (withUnit ? unit : ""));
  }
};

const char* OptionName(int option) {
  switch (option) {
    case kAboutInstantCentre: return "Chassis and Upright";
    case kAboutInverseCentre: return "Lower A-arm and Upper";
    default: return "unknown case";
  }
}

}  // namespace

void tFourBarTheory::Show4barDetails(std::vector<std::string>& lines, double goal) {
  lines.clear();
  tReportLines r{lines, " " + UnitText};
  const bool option0 = InsCenOption == kAboutInstantCentre, option1 = InsCenOption == kAboutInverseCentre;
  // 1, 2. Title and basis.
  r.Add("Show 4-bar Details for " + Description);
  r.Add("The 4-bar project is:  " + Name);
  r.Add("InsCenOption is " + std::to_string(InsCenOption) + ": " + OptionName(InsCenOption));
  r.Add(HaveAlter ? "Analysis based on Movement of " + R10(Movement) + r.unit
                  : "Analysis based only on static positions and analysis");
  r.Blank();
  // 3 to 5. The tire contact point.
  r.Add("Movement of the Tire Contact point:");
  if (HaveAlter) {
    r.Add("   Tire Contact Static     " + V10(MoveAdd));
    r.Add("   Tire Contact Dynamic    " + V10(MoveAddA));
    r.Add("   The Tire contact point moves " + R15(MoveAddTravel) + r.unit);
    r.Add("   Tire C.Pp. Angular movement  " + R15(CentreTurn) + R15(Deg(CentreTurn)) + " degrees");
    r.Blank();
  }
  r.Add("   Tire Contact Static     " + V10(MoveAdd));
  if (option0 || option1) {
    r.Add(option0 ? "   Instant Center          " + V10(InsCen) : "   Inverse Center          " + V10(InvCen));
    r.Add("   Ins. Center incline     " + R15(MoveAddSlope) + " ratio" + R15(Deg(MoveAddSlope)) + " degrees");
  }
  r.Add("   Estimate Tire moves     " + R15(MoveAddArc) + r.unit);
  r.Add("   Verify #1 Tire          " + R15(MoveAddTravel) + R15(MoveAddArc));
  r.Compare("   Compare 1 Tire          ", MoveAddTravel, MoveAddArc, Movement, true);
  r.Blank();
  // 6, 7. The lower ball joint.
  r.Add("Movement of the Lower Ball Joint");
  if (HaveAlter) {
    if (option0) {
      r.Add("   Lower A-arm inner       " + V10(BaseTwo));
      r.Add("   Lower Ball Joint Static " + V10(MoveOne));
      r.Add("   Lower Ball Joint Dynamic" + V10(MoveOneA));
    } else if (option1) {
      r.Add("   Lower A-arm inner       " + V10(MoveOne));
      r.Add("   Lower Ball Joint Static " + V10(BaseTwo));
      r.Add("   Lower Ball Joint Dynamic" + V10(BaseTwoA));
    }
    r.Add("   The Lower Ball Joint moves   " + R15(LinkOneTravel) + " over " + R10(LinkOneYZ));
    LinkOneTurn = ArcSin(Quot(LinkOneTravel, LinkOneYZ));
    r.Add("   Lower Ball Joint angular     " + R15(LinkOneTurn) + R15(Deg(LinkOneTurn)) + " degrees");
    r.Blank();
  }
  r.Add("   Ins. Center to Tire C.P." + R10(CenToMoveAdd) + r.unit);
  r.Add("   Ins. Center to Lower BJ " + R10(CenToLinkOne) + r.unit);
  r.Add("   Ratio1 of LBJmove/Tire  " + R15(RatioOne));
  EstLinkOneTravel = Prod(Movement, RatioOne);
  r.Add("   Estimate Lower Ball JT  " + R15(EstLinkOneTravel));
  r.Add("   Verify #2 Lower Ball JT " + R15(LinkOneTravel) + R15(EstLinkOneTravel) + r.unit);
  r.Compare("   Compare 2 Lower Ball JT ", LinkOneTravel, EstLinkOneTravel, Movement, true);
  r.Blank();
  // 8. The lower A-arm's turn.
  r.Add("Rotation of the Lower A-arm");
  r.Add("   Estimate Lower A-arm rot" + R15(EstLinkOneTurnDeg) + " degrees");
  r.Add("   Verify #3 Lower A-arm   " + R15(LinkOneTurnDeg) + R15(EstLinkOneTurnDeg));
  r.Compare("   Compare 3 Lower A-arm   ", LinkOneTurnDeg, EstLinkOneTurnDeg, Movement, true);
  r.Add("   Rotate1 lower A-arm     " + R15(LinkRatio) + " radians" + "/" + UnitText);
  r.Blank();
  // 9. The upper ball joint.
  r.Add("Movement of the Upper Ball Joint");
  if (HaveAlter) {
    r.Add("   Upper Ball Joint Static " + V10(MoveTwo));
    r.Add("   Upper Ball Joint Dynamic" + V10(MoveTwoA));
    r.Add("   The Upper Ball Joint moves   " + R15(LinkTwoTravel) + " over" + R10(LinkTwoYZ) + r.unit);
    r.Add("   Upper Ball Joint angular     " + R15(LinkTwoTurn) + R15(Deg(LinkTwoTurn)) + " degrees");
    r.Blank();
  }
  RatioTwo = Quot(CenToMoveTwo, CenToMoveAdd);
  r.Add("   Upper Ball Joint Static " + V10(MoveTwo) + r.unit);
  r.Add("   Ins. Center to Upper BJ " + R10(CenToMoveTwo) + r.unit);
  r.Add("   Ratio of UBJmove/Tire   " + R15(RatioTwo) + r.unit + "/" + UnitText);
  EstLinkTwoTravel = Prod(Movement, RatioTwo);
  r.Add("   Estimate Upper Ball JT  " + R15(EstLinkTwoTravel) + r.unit);
  r.Add("   Verify #x Upper Ball JT " + R15(LinkTwoTravel) + R15(EstLinkTwoTravel));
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
  r.Add("   Ratio2 = DistInner/LBJ  " + R15(BaseRatio) + R15(RatioLength) + R15(LinkOneYZ));
  r.Add("   Verify #4 Upper Inner   " + R15(EstChord) + R15(EstArc));
  r.Compare("   Compare 4 Upper Inner   ", EstChord, EstArc, Movement, false);
  r.Add("   Estimate Upper Inner    " + V15(EstPerpPoint));
  // 11. The centre.
  r.Add("Movement of the Instant Center");
  if (HaveAlter && option0) {
    r.Add("   Instant Center          " + V10(InsCen));
    r.Add("   Instant Center Alter    " + V10(InsCenA));
    r.Add("   Instant Center movement " + R15(CentreShift) + r.unit);
  } else if (HaveAlter && option1) {
    r.Add("   Inverse Center          " + V10(InvCen));
    r.Add("   Inverse Center Alter    " + V10(InvCenA));
    r.Add("   Inverse Center movement " + R15(CentreShift) + r.unit);
  }
  r.Blank();
  // 12. Distances from the centre.
  r.Add("Results include Instant Center lengths:");
  const std::string dashes = "   - - - - - - - - - - - - ";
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
    diagonal = DistanceYZ(two, one);
    const double off = DistanceYZ(extraTwo, two);
    const double angle = GeoMath::AngleOfVector(off, distExtra);
    r.Add(upperLabel + V15(two));
    r.Add(lowerLabel + V15(one));
    r.Add("   Distance2d Inner points " + R15(diagonal) + R15(DistBase));
    r.Add("   ExtraTwo is at          " + V15(extraTwo));
    r.Add("   ExtraOne is at          " + V15(extraOne));
    r.Add("   Distance2s Upper offset " + R15(off));
    r.Add(extraLabel + R15(distExtra));
    r.Add("   Angle in radians        " + R15(angle) + R15(Deg(angle)) + " degrees");
    return angle;
  };
  double diag = 0.0;
  const double ang = block(BaseOne, BaseTwo, ExtraOne, ExtraTwo, DistExtra, "   Upper Inner point       ",
                           "   Lower Inner point       ", "   DistExtra               ", diag);
  r.Blank();
  if (HaveAlter) {
    const double angA = block(BaseOneA, BaseTwoA, ExtraOneA, ExtraTwoA, DistExtraA, "   Upper Inner Alter point ",
                              "   Lower Inner Alter point ", "   DistExtraAlter          ", diag);
    r.Add("   change in angle         " + R15(angA - ang) + R15(Deg(angA - ang)) + " degrees");
    r.Blank();
  }
  // 14. The auxiliary line estimated from the diagonal.
  const double estE = diag * std::cos(ang);
  r.Add("   Estimate DistExtra      " + R15(estE) + R15(DistExtra) + R15(estE - DistExtra) + " differ");
  const double estEA = Prod(diag, Cos(Diff(ang, LinkTwoTurn)));
  r.Add(HaveAlter ? "   Estimate DistExtraA     " + R15(estEA) + R15(DistExtraA) + R15(Diff(estEA, DistExtraA)) +
                        " differ"
                  : "   Estimate DistExtraA     " + R15(estEA));
  r.Blank();
  // 15. The turns without rotation.
  r.Add("Non-Rotation Angular Analysis  ==========================");
  r.Add("   Upper-A-arm rotation    " + R15(LinkTwoTurn) + R15(Deg(LinkTwoTurn)) + " degrees");
  r.Add("   Lower-A-arm rotation    " + R15(LinkOneTurn) + R15(Deg(LinkOneTurn)) + " degrees");
  const double turnDifference = Diff(LinkOneTurn, LinkTwoTurn);
  r.Add("   Ins.Cen. angle rotation " + R15(turnDifference) + R15(Deg(turnDifference)) + " degrees");
  r.Add("   Actual Ins.Cen. angle   " + R15(LinkAngleA - LinkAngle) + R15(Deg(LinkAngleA - LinkAngle)) + " degrees");
  r.Blank();
  if (!HaveAlter) return;
  // 16, 17. The triangle of the auxiliary line and the estimated centre.
  const double lng1 = Quot(DistExtra, std::sin(LinkAngle));
  r.Add("   DistExtra / sine        " + R15(lng1) + R15(DistExtra) + R15(PerpToLinkOne) + " Lime");
  r.Add("   Ins.Cen. to Lower Inner " + R15(CenToBaseOne) + R15(Diff(CenToBaseOne, lng1)));
  r.Add("   Lower Perp to Upper     " + V15(FootOnLinkOne));
  r.Blank();
  const double lng2 = Quot(DistExtraA, std::sin(LinkAngleA));
  r.Add("   Ins. Center Angle dynam." + R15(Deg(LinkAngleA)));
  r.Add("   DistExtraA / sine       " + R15(lng2) + R15(DistExtraA) + R15(PerpToLinkOneA));
  r.Add("   Ins.Cen. to Lower Inner " + R15(CenAToBaseOneA) + R15(Diff(CenAToBaseOneA, lng2)));
  r.Add("   Lower Perp to Upper Alt " + V15(FootOnLinkOneA));
  const double lngChange = Diff(lng1, lng2);
  r.Add("   Lng1 - Lng2             " + R15(lngChange) + R15(Quot(Diff(lng2, lng1), Movement)) + " rate");
  r.Blank();
  r.Add("   Original Lower Inner    " + V15(BaseOne));
  r.Add("   Original Instant Center " + V15(InsCen));
  r.Add("   Dist Ins.Cen. to LowerIn" + R15(CenToBaseOne));
  r.Add("   Estimate Ins.Cen.       " + V15(RotatePointYZ(InsCen, BaseOne, CenToBaseOne, 0.0)));
  const double estLength = Diff(CenToBaseOne, lngChange);
  const t3Dpoint estIC = RotatePointYZ(InsCen, BaseOne, estLength, Rad(LinkOneTurnDeg));
  const double estCP = NoValue(estIC.Y) ? kNoFourBarValue : DistanceYZ(MoveAdd, estIC);
  r.Add("   Estimate IC length      " + R15(estLength) + R15(CenAToBaseOneA));
  r.Add("   Lower A-arm Rotation    " + R15(LinkOneTurnDeg) + " degrees");
  r.Add("   Estimate Ins.Cen. Alter " + V15(estIC));
  r.Add("   Actual Ins.Cen. Alter   " + V15(InsCenA));
  r.Add("   Estimate IC-to-Tire C.P." + R15(estCP));
  r.Add("   Change in IC-CP distance" + R15(Diff(estCP, CenToMoveAdd)) +
        R15(Quot(Diff(estCP, CenToMoveAdd), Movement)) + " rate");
  r.Blank();
  // 18. The final rate.
  r.Pair("   Ins. Cen. to Lower Inner", CenToBaseOne, CenAToBaseOneA, dCenToBaseOne, RateCenToBaseOne);
  r.Add(dashes);
  r.Pair("   Ins. Cen. to Contact Pt.", CenToMoveAdd, CenAToMoveAddA, dCenToMoveAdd, RateCenToMoveAdd);
  r.Add("   Ratio of movement       " + R15(Quot(dCenToLinkOne, dCenToMoveAdd)) + " FINAL RATE");
  r.Add(dashes);
  r.Blank();
  // 19. The change for the arm as it is.
  r.Add("==========================  Computed Solutions  ========================");
  r.Add("   BaseTwo arm length is   " + R15(DistTwo) + r.unit);
  const double c0 = ComputeInsCenChange(BaseTwo, true, lines);
  r.Add("Computed InsCen lng change " + R15(c0) + R15(Quot(c0, Movement)) + " rate");
  r.Blank();
  // 20. The arm length that gives the wanted rate.
  if (!option0 || !(goal > 0.0)) return;
  r.Add("Goal length is             " + R15(goal) + r.unit);
  const auto trial = [this](double length) {
    t3Dpoint T = BaseTwo;
    T.Y = MoveTwo.Y + (BaseTwo.Y - MoveTwo.Y) * length / LinkTwoYZ;
    T.Z = MoveTwo.Z + (BaseTwo.Z - MoveTwo.Z) * length / LinkTwoYZ;
    return T;
  };
  double l0 = LinkTwoYZ, r0 = Quot(c0, Movement);
  double l1 = LinkTwoYZ - 1.0;
  r.Add("   MoveTwo is Upper BJ     " + V15(MoveTwo));
  r.Add("   BaseTwo is Upper Inner  " + V15(BaseTwo));
  r.Add("   Propor is               " + R15(Quot(l1, LinkTwoYZ)) + R15(LinkTwoYZ) + r.unit);
  r.Add("   Short Two - 1.0         " + V15(trial(l1)));
  const double c1 = ComputeInsCenChange(trial(l1), false, lines);
  r.Add("Computed InsCen lng change " + R15(c1) + R15(Quot(c1, Movement)));
  r.Blank();
  double r1 = Quot(c1, Movement);
  for (int n = 1; n <= kGoalTrials && std::fabs(r1 - goal) > kGoalTolerance; ++n) {
    double step = Quot(goal - r1, Quot(r1 - r0, l1 - l0));
    // A flat or undefined secant has no next trial.
    if (NoValue(r1) || NoValue(r0) || NoValue(step)) break;
    step = std::clamp(step, -kGoalStepLimit, kGoalStepLimit);
    const double length = l1 + step;
    r.Add("   Try Upper Arm length    " + R15(length) + r.unit);
    r.Add("   Short Two - nIter " + std::to_string(n) + "     " + V15(trial(length)));
    if (!(length > 0.0)) {
      r.Add("UNABLE to calculate negative Srm length");
      break;
    }
    const double c = ComputeInsCenChange(trial(length), false, lines);
    r.Add("Computed InsCen lng change " + R15(c) + R15(Quot(c, Movement)));
    r.Blank();
    l0 = l1, r0 = r1;
    l1 = length, r1 = Quot(c, Movement);
  }
}

double tFourBarTheory::ComputeInsCenChange(const t3Dpoint& U, bool list, std::vector<std::string>& lines) const {
  const double upperLng = DistanceYZ(U, MoveTwo);
  const double distIC_UI = DistanceYZ(InsCen, U);
  const double ratUBJ = Quot(distIC_UI, CenToMoveAdd);
  const double ubjRadEst = ArcSin(Quot(Prod(Movement, RatioTwo), upperLng));
  const double dBRadian = Diff(LinkOneTurn, ubjRadEst);
  const double diag = DistanceYZ(U, BaseOne);
  const double off = DistanceYZ(U, ExtraTwo);
  const double radian = GeoMath::AngleOfVector(off, DistExtra);
  const double estExtra = Prod(diag, Cos(Diff(radian, ubjRadEst)));
  const double lng1 = Quot(DistExtra, std::sin(LinkAngle));
  const double lng2 = Quot(estExtra, Sin(Diff(LinkAngle, Diff(ubjRadEst, LinkOneTurn))));
  const double turn = Movement >= 0.0 ? Rad(LinkOneTurnDeg) : Prod(-1.0, Rad(LinkOneTurnDeg));
  const double estLength = Diff(CenToBaseOne, Diff(lng1, lng2));
  const t3Dpoint estIC = RotatePointYZ(InsCen, BaseOne, estLength, turn);
  const double estICdist = NoValue(estIC.Y) ? kNoFourBarValue : DistanceYZ(MoveAdd, estIC);
  const double change = Diff(estICdist, CenToMoveAdd);
  if (list) {
    const std::vector<std::string> listing = {
        "== ComputeInsCenChange ===================",
        "   UpperInner point is     " + V15(U),
        "   Upper Ball Jt (MoveTwo) " + V15(MoveTwo),
        "   UpperLng (to MoveTwo)   " + R15(upperLng),
        "   Instant Center is at    " + V15(InsCen),
        "   DistIC_UI (InsCen to UpI" + R15(distIC_UI),
        "   Rat_UBJ (Ratio_UBJ)     " + R15(ratUBJ),
        " ",
        "   Movement input is       " + R15(Movement),
        "   UBJ_RadEst is ArcSin    " + R15(ubjRadEst) + R15(LinkTwoTurn),
        "   LBJ_Radian              " + R15(LinkOneTurn),
        "   dB_Radian =LBJ_R - UBJ_R" + R15(dBRadian),
        " ",
        "   Diag   = BaseOne to UpIn" + R15(diag),
        "   Offset = Extra2  to UpIn" + R15(off),
        "   Radian = Arc_Tan(Off/DE)" + R15(radian),
        "   DistExtra               " + R15(DistExtra),
        "   EstExtra = Diag*cos     " + R15(estExtra),
        " ",
        "   Lng1                    " + R15(lng1),
        "   Lng2                    " + R15(lng2),
        "   Differ                  " + R15(Diff(lng1, lng2)),
        " ",
        "   DistInsC_Lin-(Lng1-Lng2)" + R15(estLength),
        "   Low_Rotation in degrees " + R15(LinkOneTurnDeg) + R15(Rad(LinkOneTurnDeg)) + " radians",
        "   EstIC = RotateRearView  " + V15(estIC),
        "   EstICdist =MoveAdd-EstIC" + R15(estICdist),
        "== end of ComputeInsCenChange ============",
        " ",
    };
    lines.insert(lines.end(), listing.begin(), listing.end());
  }
  return change;
}
