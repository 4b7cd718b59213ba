// The ride derivatives of the movement form: how fast the instant centre and the roll
// centre under the centre of gravity move per unit ride over the file's step, the tangent
// centre where the upright's line meets the chassis line, the line each instant centre
// moves along, the upper A-arm length at which the roll centre's rate would vanish, and
// the desired upper A-arm length of a corner moved to first order instead of solved.
// Every rate divides by the file's step CurrRide: a step of 0 gives -99, never NaN. A
// corner without an upper A-arm (a strut, a degenerate arm) has its instant centres from
// the solver and no arm: the centres' rates stand, every figure of the arm is -99 (N/A).

#include <cmath>

#include "analyses/rollcentre/four_bar_values.h"
#include "analyses/rollcentre/front_view.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/text_routines.h"
#include "platform/messages.h"
#include "tables/reports/report_reading.h"

using namespace four_bar_values;

namespace {

constexpr double kLevelRate = 0.0001;
constexpr double kNoSlope = -999.0;

bool Found(const t3Dpoint& p) { return !NoValue(p.Y) && !NoValue(p.Z); }

// The distance of two points; the mark when either is one.
double Distance(const t3Dpoint& a, const t3Dpoint& b) {
  return Found(a) && Found(b) ? GeoMath::PointDistance(a, b) : kNoFourBarValue;
}

const t3Dpoint kNoPoint{kNoFourBarValue, kNoFourBarValue, kNoFourBarValue, 0};

// a - b per unit step, coordinate by coordinate.
t3Dpoint RateOf(const t3Dpoint& a, const t3Dpoint& b, double step) {
  return {Quot(a.X - b.X, step), Quot(a.Y - b.Y, step), Quot(a.Z - b.Z, step), 0};
}

}  // namespace

tRcAnalysis::tMovementOf tRcAnalysis::ShowMovementOf(const t3Dpoint& ic, int k, const std::string& name, bool report) {
  const tRcSide& s = Right;
  tMovementOf m;
  if (!Found(ic) || !Found(s.OrigKinematic)) {
    // A centre that was not found has moved along no line.
    m.Movement = m.Rate = kNoPoint;
    m.Slope = m.Angle = kNoFourBarValue;
    (k == 0 ? MovementAngle : k == 1 ? MovementAngle2 : MovementAngle3) = kNoFourBarValue;
    if (report) Memo.insert(Memo.end(), {"Show Movement of " + name + ": no instant center, N/A", ""});
    return m;
  }
  m.Movement = {ic.X - s.OrigKinematic.X, ic.Y - s.OrigKinematic.Y, ic.Z - s.OrigKinematic.Z, 0};
  m.Rate = RateOf(ic, s.OrigKinematic, CurrRide);
  if (NoValue(m.Rate.Y) || NoValue(m.Rate.Z)) {
    m.Slope = m.Angle = kNoFourBarValue;
  } else if (std::fabs(m.Rate.Y) <= kLevelRate) {
    // Straight up or down: no slope, and the angle is taken as 0.
    m.Slope = kNoSlope;
    m.Angle = 0.0;
  } else {
    m.Slope = m.Rate.Z / m.Rate.Y;
    m.Angle = GeoMath::AngleOfVector(m.Rate.Z, -m.Rate.Y);
  }
  const double degrees = Deg(m.Angle);
  (k == 0 ? MovementAngle : k == 1 ? MovementAngle2 : MovementAngle3) = degrees;
  if (!report) return m;
  std::string heading = "Show Movement of " + name + "  ";
  if (heading.size() < 60) heading += std::string(60 - heading.size(), '-');
  const auto underCG = [&](const t3Dpoint& p, const t3Dpoint& q) { return front_view::HeightAt(p, q, CenterGravity.Y); };
  const double h3 = underCG(s.CurrContact, ic);
  Memo.insert(
      Memo.end(),
      {heading, "OrigKinematicR " + ResultVectorText15(s.OrigKinematic), "Instant Center " + ResultVectorText15(ic),
       "Movement of IC " + ResultVectorText15(m.Movement), "Derivative IC  " + ResultVectorText15(m.Rate),
       "Slope and angle" + ResultText15(m.Slope) + ResultText15(m.Angle) + " radians" + ResultText10(degrees) +
           " degrees",
       "", "Orig Contact pt" + ResultVectorText15(s.OrigContact), "Curr Contact pt" + ResultVectorText15(s.CurrContact),
       "IC-CP under CG " + ResultText15(underCG(s.OrigContact, s.OrigKinematic)) +
           ResultText15(underCG(s.OrigContact, ic)) + ResultText15(h3) + ResultText10(Sum(h3, CurrRide)),
       ""});
  return m;
}

void tRcAnalysis::PureDerivatives(bool report) {
  const tRcSide& s = Right;
  tPureDerivatives& d = Pure;
  d = {};
  const bool arm = s.UpperArm;
  d.LowerBJtoUpperBJ = Distance(s.OrigBlowerBJ, s.OrigEupperBJ);
  d.LowerInToUpperIn = arm ? Distance(s.OrigLowerInner, s.OrigUpperInner) : kNoFourBarValue;
  // 2. The tangent centre: the upright's line against the chassis line (through the
  // arms' inner points: none without an upper arm).
  d.TangentCentre = arm ? t3Dpoint{s.OrigContact.X, 0.0, 0.0, 0} : kNoPoint;
  d.OrigTCtoIC = d.CurrTCtoIC = kNoFourBarValue;
  double y = 0.0, z = 0.0;
  d.HaveTangentCentre =
      arm && GeoMath::IntersectTwoLines(s.OrigBlowerBJ.Y, s.OrigBlowerBJ.Z, s.OrigEupperBJ.Y, s.OrigEupperBJ.Z,
                                        s.OrigLowerInner.Y, s.OrigLowerInner.Z, s.OrigUpperInner.Y, s.OrigUpperInner.Z,
                                        true, "Tangent Center Right in PureDerivatives", y, z);
  if (d.HaveTangentCentre) {
    d.TangentCentre.Y = y, d.TangentCentre.Z = z;
    d.OrigTCtoIC = Distance(d.TangentCentre, s.OrigKinematic);
    d.CurrTCtoIC = Distance(d.TangentCentre, s.CurrKinematic);
  } else if (arm) {
    platform::ShowMessage(
        platform::Lines({"ERROR in Tangent Center", "Orig B lower BJ_R " + ResultVectorText15(s.OrigBlowerBJ),
                         "Orig E upper BJ_R " + ResultVectorText15(s.OrigEupperBJ),
                         "Orig LowerInner_R " + ResultVectorText15(s.OrigLowerInner),
                         "Orig UpperInner_R " + ResultVectorText15(s.OrigUpperInner),
                         "Tangent Center_R  " + ResultVectorText15(d.TangentCentre)}));
  }
  // 3 to 5. The instant centre's offset from the contact, the rates, the length that
  // would hold the roll centre on the line through this arm and the altered range's best.
  d.ICLength = Distance(s.OrigContact, s.OrigKinematic);
  d.ICtoCPY = Diff(s.OrigKinematic.Y, s.OrigContact.Y);
  d.ICtoCPZ = Diff(s.OrigKinematic.Z, s.OrigContact.Z);
  d.ICtoCPYRate = Quot(Diff(s.CurrKinematic.Y, s.OrigKinematic.Y), CurrRide);
  d.ICtoCPZRate = Quot(Diff(s.CurrKinematic.Z, s.OrigKinematic.Z), CurrRide);
  d.UCGRate = Quot(Diff(s.CurrKineUCG.Z, s.OrigKineUCG.Z), CurrRide);
  d.PredictedUpperLength =
      NoValue(d.UCGRate) || !arm
          ? kNoFourBarValue
          : GeoMath::InterpolateLinear(d.UCGRate, s.OrigUpperLength, s.AlterHghtUCGmin, s.AlterUCGminLength, 0.0);
  if (!report) {
    // The angles the instant centres move at, as the report leaves them.
    ShowMovementOf(s.CurrKinematic, 0, "", false);
    ShowMovementOf(s.WantKinematic, 1, "", false);
    ShowMovementOf(s.WantKinematic, 2, "", false);
    return;
  }
  if (!arm) {
    // No arm to move: the solver's centres and their rates only.
    Memo.emplace_back("RIGHT pure derivatives (no upper A-arm: its figures are N/A):");
    PrintPointPair("Contact_R ", s.OrigContact, s.CurrContact);
    PrintPointPair("KinematicR", s.OrigKinematic, s.CurrKinematic);
    PrintPointPair("Under CG R", s.OrigKineUCG, s.CurrKineUCG);
    Memo.insert(Memo.end(), {"IC-to-CP Ypoint R  " + ResultText15(d.ICtoCPY) + ResultText15(d.ICtoCPYRate),
                             "IC-to-CP Zpoint R  " + ResultText15(d.ICtoCPZ) + ResultText15(d.ICtoCPZRate),
                             "deriv UCG R / ride " + ResultText15(d.ICLength) + ResultText15(d.UCGRate), ""});
    ShowMovementOf(s.CurrKinematic, 0, "Current Kinematic");
    Memo.insert(Memo.end(), {"END of Pure Derivatives", "=======================", ""});
    return;
  }
  d.WantRollCentre = CenterGravity;
  d.WantRollCentre.Z = front_view::HeightAt(s.CurrContact, s.WantKinematic, CenterGravity.Y);
  // One set of moved points against the design corner: their distances, rates and the
  // lines the instant centres move along.
  const auto process = [&](const t3Dpoint& contact, const t3Dpoint& lowerBJ, const t3Dpoint& lowerInner,
                           const t3Dpoint& ucg, const t3Dpoint& ic, const t3Dpoint& upperInner, const t3Dpoint& upperBJ) {
    Memo.insert(Memo.end(), {"", "ProcessDerivatives  =-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-"});
    PrintPointPair("Contact Point   ", s.OrigContact, contact);
    PrintPointPair("Lower Ball Joint", s.OrigBlowerBJ, lowerBJ);
    PrintPointPair("Lower Inner     ", s.OrigLowerInner, lowerInner);
    PrintPointPair("Upper Ball Joint", s.OrigEupperBJ, upperBJ);
    PrintPointPair("Upper Inner     ", s.OrigUpperInner, upperInner);
    PrintPointPair("Kinematic InsCen", s.OrigKinematic, ic);
    PrintPointPair("Kine Under CG   ", s.OrigKineUCG, ucg);
    const double toLower = Distance(s.OrigKinematic, s.OrigBlowerBJ), toInner = Distance(s.OrigKinematic, s.OrigLowerInner);
    const double rate = Quot(s.OrigKineUCG.Z - ucg.Z, CurrRide);
    Memo.insert(
        Memo.end(),
        {"", "Upper Length Right " + ResultText15(Distance(upperInner, upperBJ)),
         "IC-to-Lower BJ     " + ResultText15(toLower) + ResultText15(Distance(ic, lowerBJ)) +
             ResultText15(Distance(ic, lowerBJ) - toLower),
         "IC-to-Lower Inner  " + ResultText15(toInner) + ResultText15(Distance(ic, lowerInner)) +
             ResultText15(Distance(ic, lowerInner) - toInner),
         "", "IC-to-CP Ypoint    " + ResultText15(d.ICtoCPY) + ResultText15(Quot(s.OrigKinematic.Y - ic.Y, CurrRide)),
         "IC-to-CP Zpoint    " + ResultText15(d.ICtoCPZ) + ResultText15(Quot(s.OrigKinematic.Z - ic.Z, CurrRide)),
         "deriv UCG R / ride " + ResultText15(s.OrigKineUCG.Z) + ResultText15(rate),
         "Want UCG           " + ResultVectorText15(d.WantRollCentre),
         "deriv UCG R / ride " + ResultText15(ucg.Z) + ResultText15(rate), ""});
    ShowMovementOf(s.CurrKinematic, 0, "Current Kinematic");
    ShowMovementOf(s.WantKinematic, 1, "Want Kinematic");
    ShowMovementOf(ic, 2, "Desired Kinematic");
    Memo.insert(Memo.end(), {"Movement angles" + ResultText15(MovementAngle) + ResultText15(MovementAngle2) +
                                 ResultText15(Diff(MovementAngle2, MovementAngle)) + "   $$$$$",
                             "End of ProcessDerivatives  ===========================================", ""});
  };
  Memo.emplace_back("RIGHT pure derivatives:");
  process(s.CurrContact, s.CurrBlowerBJ, s.CurrLowerInner, s.CurrKineUCG, s.CurrKinematic, s.CurrUpperInner,
          s.CurrEupperBJ);
  process(s.CurrContact, s.CurrBlowerBJ, s.CurrLowerInner, d.WantRollCentre, s.WantKinematic, s.WantUpperInner,
          s.CurrEupperBJ);
  PrintPointPair("Contact_R ", s.OrigContact, s.CurrContact);
  PrintPointPair("KinematicR", s.OrigKinematic, s.CurrKinematic);
  PrintPointPair("Under CG R", s.OrigKineUCG, s.CurrKineUCG);
  Memo.insert(Memo.end(), {"Orig Upper Length R" + ResultText15(s.OrigUpperLength) + " =====",
                           "IC-to-CP Ypoint R  " + ResultText15(d.ICtoCPY) + ResultText15(d.ICtoCPYRate),
                           "IC-to-CP Zpoint R  " + ResultText15(d.ICtoCPZ) + ResultText15(d.ICtoCPZRate),
                           "deriv UCG R / ride " + ResultText15(d.ICLength) + ResultText15(d.UCGRate), ""});
  Memo.insert(Memo.end(),
              {"AlterUCGhghtZeroR  " + ResultText15(s.AlterUCGhghtZero),
               "AlterUCGhghtSlopR  " + ResultText15(s.AlterUCGhghtSlop),
               "AlterHghtUCGmin_R  " + ResultText15(s.AlterHghtUCGmin) + ResultText10(s.AlterUCGminLength),
               "DesiredBestUCG_R   " + ResultText15(s.DesiredBestUCG),
               "Predict Upper Lng R" + ResultText15(d.PredictedUpperLength), "",
               "Original TC_to_IC  " + ResultText15(d.OrigTCtoIC), "Current  TC_to_IC  " + ResultText15(d.CurrTCtoIC),
               "Orig B lower BJ_R  " + ResultVectorText15(s.OrigBlowerBJ),
               "Orig E upper BJ_R  " + ResultVectorText15(s.OrigEupperBJ),
               "Orig LowerInner_R  " + ResultVectorText15(s.OrigLowerInner),
               "Orig UpperInner_R  " + ResultVectorText15(s.OrigUpperInner),
               "Tangent Center_R   " + ResultVectorText15(d.TangentCentre),
               "LowerBJ_to_UpperBJ " + ResultText15(d.LowerBJtoUpperBJ),
               "LowerIn_to_UpperIn " + ResultText15(d.LowerInToUpperIn), "END of Pure Derivatives",
               "=======================", ""});
}

void tRcAnalysis::DerivativeAnalysis(bool report) {
  for (const bool right : {true, false}) {
    tRcSide& s = SideOf(right);
    tDerivativeCorner& c = s.Derivative;
    const std::string R = right ? "R" : "L", n = right ? "_R" : "_L";
    const double mirror = right ? 1.0 : -1.0;
    const bool arm = s.UpperArm;
    // 1. The contact lowered by the ride and moved across by its arc about the centre.
    c.KinematicLength = Distance(s.OrigContact, s.OrigKinematic);
    c.DrivContact = s.OrigContact;
    c.DrivContact.Y = Diff(s.OrigContact.Y, Prod(mirror, Quot(CurrRide, c.KinematicLength)));
    c.DrivContact.Z = -CurrRide;
    // 2. The right side's rate of the roll centre and the length that would hold it.
    if (right) {
      const double rate = Quot(Diff(s.CurrKineUCG.Z, s.OrigKineUCG.Z), CurrRide);
      const double predicted =
          NoValue(rate) || !arm
              ? kNoFourBarValue
              : GeoMath::InterpolateLinear(rate, s.OrigUpperLength, s.AlterHghtUCGmin, s.AlterUCGminLength, 0.0);
      if (report) {
        Memo.emplace_back("RIGHT pure derivatives:");
        PrintPointPair("Contact_R ", s.OrigContact, s.CurrContact);
        PrintPointPair("KinematicR", s.OrigKinematic, s.CurrKinematic);
        PrintPointPair("Under CG R", s.OrigKineUCG, s.CurrKineUCG);
        Memo.insert(Memo.end(),
                    {"deriv UCG R / ride " + ResultText15(rate) + ResultText15(s.OrigUpperLength),
                     "AlterUCGhghtZeroR  " + ResultText15(s.AlterUCGhghtZero),
                     "AlterUCGhghtSlopR  " + ResultText15(s.AlterUCGhghtSlop),
                     "AlterHghtUCGmin_R  " + ResultText15(s.AlterHghtUCGmin) + ResultText10(s.AlterUCGminLength),
                     "DesiredBestUCG_R   " + ResultText15(s.DesiredBestUCG),
                     "Predict Upper Lng R" + ResultText15(predicted), ""});
      }
    }
    // 3, 4. Each ball joint lowered by the ride ("Driv"), and turned about its inner
    // pivot through an arc as long as the ride ("Test"); a left arm is measured as its
    // right twin.
    const auto turned = [&](const t3Dpoint& joint, const t3Dpoint& inner, double length, t3Dpoint& driv, t3Dpoint& test,
                            double& angle, double& turn) {
      driv = joint;
      driv.Z = joint.Z - CurrRide;
      angle = GeoMath::AngleOfVector(joint.Z - inner.Z, mirror * (joint.Y - inner.Y));
      turn = Quot(-CurrRide, length);
      const double a = Sum(angle, turn);
      test = {joint.X, Sum(inner.Y, Prod(mirror, Prod(Cos(a), length))), Sum(inner.Z, Prod(Sin(a), length)), joint.ID};
    };
    turned(s.OrigBlowerBJ, s.OrigLowerInner, s.OrigLowerLength, c.DrivBlowerBJ, c.TestBlowerBJ, c.LowerArmAngle,
           c.LowerTurn);
    if (arm) {
      turned(s.OrigEupperBJ, s.OrigUpperInner, s.OrigUpperLength, c.DrivEupperBJ, c.TestEupperBJ, c.UpperArmAngle,
             c.UpperTurn);
      // 5. The desired upper length of each moved corner.
      tDesiredCall call;
      call.Right = right;
      call.KeepRollCentre = s.OrigKineUCG, call.Contact = c.DrivContact, call.LowerInner = s.OrigLowerInner;
      call.Name = std::string("Derivative ") + (right ? "Right" : "Left");
      call.LowerBJ = c.DrivBlowerBJ, call.UpperBJ = c.DrivEupperBJ;
      c.DrivUpperLength = CalculateDesired(call).Length;
      call.Name = std::string("Derivative Test ") + (right ? "Right" : "Left");
      call.LowerBJ = c.TestBlowerBJ, call.UpperBJ = c.TestEupperBJ;
      c.TestUpperLength = CalculateDesired(call).Length;
    } else {
      // No upper arm to turn, nor a desired length of one.
      c.DrivEupperBJ = c.TestEupperBJ = kNoPoint;
      c.UpperArmAngle = c.UpperTurn = c.DrivUpperLength = c.TestUpperLength = kNoFourBarValue;
    }
    if (!report) {
      Labels[right ? "WantDerivRightLabel" : "WantDerivLeftLabel"] = ResultText10(c.TestUpperLength);
      continue;
    }
    // 6. The report.
    if (!right) Memo.emplace_back("");
    Memo.emplace_back(right ? "RIGHT side" : "LEFT side");
    if (right) Memo.emplace_back("Derivative analysis/ 2 dim  Ypoint     Zpoint        Ypoint     Zpoint");
    PrintPointPair("OrigKinematic" + R + " ", s.OrigKinematic, s.OrigKinematic);
    PrintPointPair("OrigKineUCG" + n + "  ", s.OrigKineUCG, s.OrigKineUCG);
    Memo.push_back("Kinematic length " + R + "  " + ResultText15(c.KinematicLength));
    PrintPointPair("OrigContact" + n + "  ", s.OrigContact, s.CurrContact);
    PrintPointPair("DrivContact" + n + "  ", s.OrigContact, c.DrivContact);
    PrintPointPair("DrivContact" + n + "  ", s.CurrContact, c.DrivContact);
    Memo.emplace_back("");
    const auto armLines = [&](const char* name, const char* joint, double length, double angle, double turn,
                              const t3Dpoint& orig, const t3Dpoint& curr, const t3Dpoint& driv, const t3Dpoint& test,
                              const t3Dpoint& inner) {
      Memo.push_back(std::string(name) + " A-arm length " + R + ResultText15(length));
      Memo.push_back("Angle" + ResultText15(angle) + ResultText15(turn) + " radians");
      Memo.push_back("Angle" + ResultText15(Deg(angle)) + ResultText15(Deg(turn)) + ResultText15(orig.Z) +
                     ResultText15(inner.Z) + ResultText15(length));
      PrintPointPair(std::string("Orig") + joint + n + " ", orig, curr);
      PrintPointPair(std::string("Driv") + joint + n + " ", orig, driv);
      PrintPointPair(std::string("Driv") + joint + n + " ", curr, driv);
      PrintPointPair(std::string("Test") + joint + n + " ", driv, test);
      Memo.emplace_back("");
    };
    armLines("Lower", "BlowerBJ", s.OrigLowerLength, c.LowerArmAngle, c.LowerTurn, s.OrigBlowerBJ, s.CurrBlowerBJ,
             c.DrivBlowerBJ, c.TestBlowerBJ, s.OrigLowerInner);
    if (arm)
      armLines("Upper", "EupperBJ", s.OrigUpperLength, c.UpperArmAngle, c.UpperTurn, s.OrigEupperBJ, s.CurrEupperBJ,
               c.DrivEupperBJ, c.TestEupperBJ, s.OrigUpperInner);
    else Memo.insert(Memo.end(), {"Upper A-arm: none on this corner, its figures are N/A", ""});
    Memo.push_back("DrivUpperLength " + R + "   " + ResultText15(c.DrivUpperLength));
    Memo.push_back("TestUpperLength " + R + "   " + ResultText15(c.TestUpperLength));
  }
}
