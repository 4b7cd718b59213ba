// The independent paths of the verification report: a MacPherson strut's sides (which
// end the report) and a double A-arm's sides, with their arm legs or links, the strut
// axis, the tie rod wherever it is mounted, and the hub block of each wheel.

#include <cmath>

#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/rotate_arm.h"
#include "tables/verify_computations.h"

namespace {

// Local points of the parts as the independent corners use them.
constexpr int kChassisA = 0, kChassisC = 1, kChassisD = 2, kChassisF = 3;
constexpr int kUprightB = 0, kUprightE = 2, kUprightS = 4, kUprightH = 6, kUprightK = 7, kUprightG = 10;
// The outer joints of the rearward legs when these are separate links; the multi-link strut reads
// the lower one, the five-link corner both.
constexpr int kUprightSecondLower = 11, kUprightSecondUpper = 12;
// The tie rod's inner end has a different local number in each part that can carry it, so part and
// number must be chosen together.
constexpr int kUpperArmT = 8, kLowerArmT = 9, kRackT = 0;
constexpr int kDragLinkRight = 4, kDragLinkLeft = 3;
// These two are values of Attach_Tierod, not local point numbers.
constexpr int kToeLinkOnUpperArm = 2, kToeLinkOnLowerArm = 3;
constexpr double kLevelAxis = 1e-9;         // a strut axis this flat never reaches the top mount's height
constexpr std::size_t kThirdRotateArm = 2;  // the right upper arm's, which carries a tie rod on it

// The right point n, or its left twin.
int Twin(int n, bool right) { return right ? n : LeftTwin(n); }

std::string Fields(double x, double y, double z) {
  return VerifyField(x) + "  " + VerifyField(y) + "  " + VerifyField(z);
}

// first is the index of the x value; y and z are the next two.
std::string SetupVector(const tPartPosition& r, int first) {
  const auto at = [&r](int i) { return r.Values[static_cast<std::size_t>(i)]; };
  return Fields(at(first), at(first + 1), at(first + 2));
}

}  // namespace

void tVerifyComputations::StrutPath() {
  StrutSide(true);
  StrutSide(false);
}

void tVerifyComputations::StrutSide(bool right) {
  const tKinematicModel& m = *m_;
  const tPartSlot& chassis = right ? m.pChassisR : m.pChassisL;
  const tPartSlot& upright = right ? m.pUprightR : m.pUprightL;
  // Started again for each side, so the maximum line at the end speaks of this side alone.
  MaxError.Start();
  Line(right ? "MacPherson Strut: Right Side:" : "MacPherson Strut: Left Side:");
  const tMaybePoint A = Solved(chassis, kChassisA), C = Solved(chassis, kChassisC), D = Solved(chassis, kChassisD);
  const tMaybePoint B = Solved(upright, kUprightB), E = Solved(upright, kUprightE), S = Solved(upright, kUprightS);
  const tMaybePoint G = Solved(upright, kUprightG);

  Point("A  Lower A-arm forward   ", A);
  Point("B  Lower ball-joint      ", B);
  Check("A-B distance", A, B, Twin(1, right), Twin(2, right), {&MaxError});
  Empty();
  Point("C  Lower A-arm rearward  ", C);
  // The rearward link has its own lower joint here, so the solved end and the defined number
  // change together: point 73 in place of 2.
  if (g_.MultiLinkStrut_Type) {
    const tMaybePoint P2 = Solved(upright, kUprightSecondLower);
    Point("P  Lower ball-joint #2   ", P2);
    Check("C-B distance", C, P2, Twin(3, right), Twin(73, right), {&MaxError});
  } else {
    Point("B  Lower ball-joint      ", B);
    Check("C-B distance", C, B, Twin(3, right), Twin(2, right), {&MaxError});
  }
  Empty();
  Point("D  Upper A-arm forward   ", D);
  Point("E  Upper ball-joint      ", E);
  Empty();

  // Where the strut axis G-E reaches the top mount's height must be the top mount D.
  tMaybeValue p;
  tMaybePoint projected;
  // The level test comes before the division below, which would otherwise divide by a height
  // difference of nearly zero.
  if (D && E && G && std::fabs(E->Z - G->Z) > kLevelAxis) {
    // p is 0 at G and 1 at E. With G at Z = 10, E at 20 and D at 25, p = 15 / 10 = 1.5, so the
    // projected point lies half the length G-E beyond E.
    p = (D->Z - G->Z) / (E->Z - G->Z);
    projected = PointBetween(*p, E, G);
  }
  Line("p  Projection factor is  " + VerifyField(p));
  Point("G  Strut axis base       ", G);
  Point("   Strut-axis projected  ", projected);
  // Without a projection (no top mount, or an axis level with it) both offsets are the mark.
  const tMaybeValue Px = projected ? tMaybeValue(projected->X) : std::nullopt;
  const tMaybeValue Py = projected ? tMaybeValue(projected->Y) : std::nullopt;
  // The defined side of these two checks is the solved position of D, not a design length, so the
  // error is how far the strut axis misses the top mount. Without D the mark kNotComputed stands
  // in its place.
  CheckValues("x-axis (fore-aft)", Px, D ? D->X : kNotComputed, {&MaxError});
  CheckValues("y-axis (lateral)", Py, D ? D->Y : kNotComputed, {&MaxError});
  Empty();

  // A drag link takes precedence over Attach_Tierod; unless the rod sits on the lower arm, its
  // inner end is then on the steering rack.
  const tMaybePoint T = g_.DragLink_Type ? Solved(m.pDraglink, right ? kDragLinkRight : kDragLinkLeft)
                        : g_.Attach_Tierod == kToeLinkOnLowerArm
                            ? Solved(right ? m.pLowerR : m.pLowerL, kLowerArmT)
                            : Solved(right ? m.pSteeringRackR : m.pSteeringRackL, kRackT);
  if (g_.DragLink_Type) {
    Line(right ? "GeoVerify  Draglink_Type=TRUE  NYI***MR"
               : "GeoVerify  MacPherson_Strut with Draglink_True=TRUE  NYI***ML");
    Point(right ? "Z  Draglink inboard      " : "Z   Draglink inboard     ", T);
    Point("S  Steering Tie-rod/hub  ", S);
    // With a drag link the inner end is design point 55, so the defined length runs from 55 to 8
    // and not from 9 to 8.
    Check("T-S distance", T, S, Twin(55, right), Twin(8, right), {&MaxError});
  } else {
    if (right) Line("MacPherson_Type pointAAA");
    Point("T  Steering rack inboard ", T);
    Point("S  Steering Tie-rod/hub  ", S);
    Check("T-S distance", T, S, Twin(9, right), Twin(8, right), {&MaxError});
  }
  Empty();
  // Counted, so the contact height enters MaxError; it has to come before the maximum line that
  // shows it.
  ReportHubContact(true, Solved(upright, kUprightH), Solved(upright, kUprightK), DeflectionOf(right));
  MaximumLine(MaxError);
  Empty();
}

void tVerifyComputations::DoubleAarmPath() {
  DoubleAarmSide(true);
  DoubleAarmSide(false);
}

void tVerifyComputations::DoubleAarmSide(bool right) {
  const tKinematicModel& m = *m_;
  const tPartSlot& chassis = right ? m.pChassisR : m.pChassisL;
  const tPartSlot& upright = right ? m.pUprightR : m.pUprightL;
  MaxError.Start();
  Line(right ? "Double A-arm:  Right side:" : "Double A-arm: Left side:");
  const tPartPosition& setup = right ? g_.PartPositionRight : g_.PartPositionLeft;
  // All five setup shifts are printed here, zeros included, whereas ListSetupRecord leaves out the
  // small ones.
  Line(VerifyLabel(right ? "MasterSetupRight  DeltaA=" : "MasterSetupLeft   DeltaA=") + SetupVector(setup, 0));
  const char* others[] = {"DeltaC=", "DeltaD=", "DeltaF=", "DeltaT="};
  // A was at index 0, so k = 0 to 3 gives the first indices 3, 6, 9 and 12 for C, D, F and T.
  for (int k = 0; k < 4; ++k) Line(std::string(18, ' ') + others[k] + SetupVector(setup, 3 * (k + 1)));
  Line("              TireSquash=" + VerifyField(setup.Values[kPartPositionTireRadius]) +
       "  Tierod=" + VerifyField(setup.Values[kPartPositionTieRod]));
  Empty();

  const tMaybePoint A = Solved(chassis, kChassisA), C = Solved(chassis, kChassisC);
  const tMaybePoint D = Solved(chassis, kChassisD), F = Solved(chassis, kChassisF);
  const tMaybePoint B = Solved(upright, kUprightB), E = Solved(upright, kUprightE);
  // Writes both ends of one leg and checks its length. p and q are given as right-side numbers for
  // either side; Twin turns them into the left ones, and they must stand in the order of P and Q.
  const auto leg = [&](const char* outer, const tMaybePoint& P, const char* inner, const tMaybePoint& Q,
                       const char* check, int p, int q) {
    Point(outer, P);
    Point(inner, Q);
    Check(check, P, Q, Twin(p, right), Twin(q, right), {&MaxError});
    Empty();
  };
  leg("A  Lower A-arm forward   ", A, "B  Lower ball-joint      ", B, "A-B distance", 1, 2);
  // With five links each rearward leg ends at a second joint of its own, so the defined length
  // uses point 73 below and 74 above; otherwise both legs of an arm share point 2 or point 5.
  if (g_.FiveLink_Type)
    leg("C  Lower A-arm rearward  ", C, right ? "B* Second lower joint    " : "B* second lower joint    ",
        Solved(upright, kUprightSecondLower), "C-B* distance", 3, 73);
  else leg("C  Lower A-arm rearward  ", C, "B  Lower ball-joint      ", B, "C-B distance", 3, 2);
  leg("D  Upper A-arm forward   ", D, "E  Upper ball-joint      ", E, "D-E distance", 4, 5);
  if (g_.FiveLink_Type)
    leg("F  Upper A-arm rearward  ", F, "E* second upper joint    ", Solved(upright, kUprightSecondUpper),
        "F-E* distance", 6, 74);
  else leg("F  Upper A-arm rearward  ", F, "E  Upper ball-joint      ", E, "F-E distance", 6, 5);

  DoubleAarmSteering(right);
  // The steering check above and this block both feed MaxError, so the maximum line has to follow
  // them.
  ReportHubContact(true, Solved(upright, kUprightH), Solved(upright, kUprightK), DeflectionOf(right));
  MaximumLine(MaxError);
  Empty();
}

// The drag link is asked first, whatever Attach_Tierod says. Any value other than the two arm
// mounts gives the rack's point.
tMaybePoint tVerifyComputations::TieRodInnerEnd(bool right) const {
  const tKinematicModel& m = *m_;
  if (g_.DragLink_Type) return Solved(m.pDraglink, right ? kDragLinkRight : kDragLinkLeft);
  if (g_.Attach_Tierod == kToeLinkOnUpperArm) return Solved(right ? m.pUpperR : m.pUpperL, kUpperArmT);
  if (g_.Attach_Tierod == kToeLinkOnLowerArm) return Solved(right ? m.pLowerR : m.pLowerL, kLowerArmT);
  return Solved(right ? m.pSteeringRackR : m.pSteeringRackL, kRackT);
}

tMaybePoint tVerifyComputations::SteerLinkPoint(bool right) {
  const tKinematicModel& m = *m_;
  const tPartSlot& chassis = right ? m.pChassisR : m.pChassisL;
  const tPartSlot& upright = right ? m.pUprightR : m.pUprightL;
  // The solution puts the tie rod's inner end where the design puts it along the leg: the
  // fraction the arm measured from the design points (0 at the ball joint, 1 at the pivot).
  const double f = right ? g_.TieRodRatioRight : g_.TieRodRatioLeft;
  // The type is the design number of the leg's inner pivot: 1 for A, 3 for C, 4 for D and 6 for F.
  // Each is paired with the ball joint of its own arm, B below and E above. With the pivot at Y =
  // 10, the joint at Y = 30 and f = 0.25, the point lies at Y = 25.
  switch (g_.SteerLink_Type) {
    case 1: return PointBetween(f, Solved(chassis, kChassisA), Solved(upright, kUprightB));
    case 3: return PointBetween(f, Solved(chassis, kChassisC), Solved(upright, kUprightB));
    case 4: return PointBetween(f, Solved(chassis, kChassisD), Solved(upright, kUprightE));
    case 6: return PointBetween(f, Solved(chassis, kChassisF), Solved(upright, kUprightE));
    default: break;
  }
  // Both sides come through here with the same type, so the flag keeps the second one silent;
  // VerifyComputations clears it for the next report.
  if (!steerLinkSaid_)
    platform::ShowMessage("GeoVerify  SteerLink_Type " + std::to_string(g_.SteerLink_Type) + " is undefined",
                          platform::MessageKind::Error);
  steerLinkSaid_ = true;
  return std::nullopt;
}

void tVerifyComputations::DoubleAarmSteering(bool right) {
  const tPartSlot& upright = right ? m_->pUprightR : m_->pUprightL;
  const tMaybePoint T = TieRodInnerEnd(right), S = Solved(upright, kUprightS);
  if (g_.DragLink_Type) {
    Point(right ? "Z  Draglink Z inboard    " : "Z  Draglink inboard      ", T);
    Point("S  Steering Tie-rod/hub  ", S);
    Check("T-S distance", T, S, Twin(55, right), Twin(8, right), {&MaxError});
    Empty();
    // The drag link case is complete here, so SteerLink_Type and Attach_Tierod have no effect on
    // it.
    return;
  }
  if (g_.Attach_Tierod == kToeLinkOnUpperArm) {
    if (right) {
      // The arm's outer points carried with the body, before the solution turns the arm.
      tRotateArm arm = g_.RotateArms[kThirdRotateArm];
      // Called on a local copy of the arm, so the report's record stays as it was.
      const tArmOuterPoints outer = GetRotatedPoints(arm, 0.0);
      Point("UpperArmR  PointB        ", outer.P2);
      Point("UpperArmR  PointT        ", outer.P3);
    }
    Line("Steering Tie-rod point T attached to Upper A-Arm");
  } else if (g_.Attach_Tierod == kToeLinkOnLowerArm) {
    Line("Steering Tie-rod point T attached to Lower A-Arm");
  }
  const double defined = DefinedDistance(Twin(9, right), Twin(8, right));
  tMaybeValue solved = DistanceOf(T, S);
  // From type 1 on, the point on the arm leg replaces T in the checked distance, while T itself is
  // still printed below. An undefined type gives no point, which leaves the distance uncomputed
  // and the side's maximum unknown.
  if (g_.SteerLink_Type >= 1) {
    const tMaybePoint Ti = SteerLinkPoint(right);
    solved = DistanceOf(Ti, S);
    const double f = right ? g_.TieRodRatioRight : g_.TieRodRatioLeft;
    // The four figures are the ratio along the leg, the solved length, the defined length and
    // their difference.
    Line(std::string(right ? "SteerLink_Right is " : "SteerLink_Left is  ") + VerifyField(f) + VerifyField(solved) +
         VerifyField(defined) + VerifyField(Difference(solved, defined)));
    Point("T  A-Arm Attach_Tierod   ", Ti);
  }
  // Covers both arm mounts, 2 and 3, so T appears under the arm's label as well as the rack's.
  if (g_.Attach_Tierod >= kToeLinkOnUpperArm) Point("T  A-Arm Attach_Tierod   ", T);
  Point("T  Steering rack inboard ", T);
  Point("S  Steering Tie-rod/hub  ", S);
  // CheckValues and not Check, because the solved length may come from the leg point and no longer
  // from T.
  CheckValues("T-S distance", solved, defined, {&MaxError});
  Empty();
}
