// What the lateral anti-roll and the load-transfer items of the roll-centre explanation
// draw: the jacking of each side against the load transfer of the axle, and the torques
// of the lateral or longitudinal force balanced by the load transfer.

#include <cmath>
#include <string>

#include "analyses/rollcentre/rc_demo.h"
#include "core/formatting.h"

namespace {

using platform::Canvas;
using platform::Color;
namespace c = rc_colors;

// The fourth member is set to 0, not taken over from p.
t3Dpoint Offset(const t3Dpoint& p, double dx, double dy, double dz) { return {p.X + dx, p.Y + dy, p.Z + dz, 0}; }
// These three give aim points one unit away from p. Only the direction matters to the arrows
// below, as the magnitude is passed separately.
t3Dpoint PlusY(const t3Dpoint& p) { return Offset(p, 0.0, 1.0, 0.0); }
t3Dpoint MinusZ(const t3Dpoint& p) { return Offset(p, 0.0, 0.0, -1.0); }
t3Dpoint PlusZ(const t3Dpoint& p) { return Offset(p, 0.0, 0.0, 1.0); }

// Callers pass kRcNoValue straight in, so how a missing percentage looks is left to
// ResultTrimmedText10.
std::string Percent(double value) { return ResultTrimmedText10(value) + "%"; }

// value / by, or the no-value mark when it cannot be formed.
double Ratio(double value, double by) {
  // The mark passes through chained calls: once lt is kRcNoValue, a percentage formed from it is
  // kRcNoValue too. A divisor within 1e-9 of zero, such as a zero track, counts as missing.
  return value == kRcNoValue || by == kRcNoValue || std::fabs(by) < 1e-9 ? kRcNoValue : value / by;
}

}  // namespace

// Steps add up: 1 draws the force at the CG, 2 the load transfer, 3 to 7 build up the right side,
// 9 to 13 the left side, and 14 to 16 add the summed torque. A negative values argument keeps the
// drawing but drops the written figures.
void tRollCenter::DisplayLateralAnti(int step, int values, Canvas& canvas) {
  const bool labels = values >= 0;
  const double track = Right.Yc() - Left.Yc(), force = Right.LateralForce + Left.LateralForce;
  // Moment balance of the axle: a summed force of 1000 at a CG height of 20 over a track of 60
  // gives 333.3. A zero track gives kRcNoValue, which step 2 and the anti bar test for.
  const double lt = Ratio(force * CG.Z, track);
  const auto arrow = [&](const t3Dpoint& at, const t3Dpoint& aim, double m, Color color, bool negate = false) {
    Vector.DrawPixelVector(at, aim, m, negate, color, canvas);
  };
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) {
    const auto p = Vector.PointToPixel(a), q = Vector.PointToPixel(b);
    canvas.pen = {c::Black, 1};
    canvas.MoveTo(p.x, p.y);
    canvas.LineTo(q.x, q.y);
  };
  if (step >= 1) arrow(CG, PlusY(CG), 1000.0, c::Red);
  // Without a usable transfer both the arrows and their labels are left out, so the mark is never
  // drawn as a length.
  if (step >= 2 && lt != kRcNoValue) {
    arrow(Right.Contact, MinusZ(Right.Contact), lt, c::Orange);
    arrow(Left.Contact, MinusZ(Left.Contact), -lt, c::Orange);
    if (labels) {
      WriteValue(canvas, -1, 0, "Load Tran"), WriteNumber(canvas, -1, 1, lt);
      WriteValue(canvas, 1, 0, "Load Tran"), WriteNumber(canvas, 1, 1, -lt);
    }
  }
  // One row for each side, so that the loop body serves both. The side is held by reference, and
  // column is multiplied by 1, 2 or 3 to reach label columns further out on the same side.
  struct tAntiSide {
    const tRcDemoSide& s;
    int first;  // the step of its lateral force
    int column;
    Color lateral, jacking;
    double sign;
  };
  // Both start as missing; the total further down is written only after each side has filled its
  // own slot.
  double torque[2] = {kRcNoValue, kRcNoValue};
  int index = 0;
  // The order fixes the slots: right is torque[0], left is torque[1].
  for (const tAntiSide& a : {tAntiSide{Right, 3, -1, c::Aqua, c::Teal, 1.0}, tAntiSide{Left, 9, 1, c::Lime, c::Silver, -1.0}}) {
    const tRcDemoSide& s = a.s;
    // Step 10, for example, gives k = 7 for the right side and k = 1 for the left, so the right is
    // complete while the left shows its lateral and jacking forces.
    const int k = step - a.first;  // 0 lateral force, 1 jacking, 2 instant centre, 3 on: force application point
    if (k >= 0) arrow(s.Contact, PlusY(s.Contact), s.LateralForce, a.lateral);
    if (k >= 1) arrow(s.Contact, MinusZ(s.Contact), -s.JackingForce2d, a.jacking, true);
    // Without a front view there is no instant centre or application point to draw, and the torque
    // stays missing. The index still has to advance, or the left side would write into the right
    // side's slot.
    if (!s.FrontViewOK) {
      ++index;
      continue;
    }
    if (k >= 2) {
      line(s.Contact, s.FrontIC);
      // The figures appear at this one step, while the line to the instant centre stays for the
      // later ones.
      if (labels && k == 2) {
        WriteValue(canvas, 2 * a.column, 3, "  Ins.Cen.");
        WriteNumber(canvas, 2 * a.column, 4, s.FrontIC.Y);
        WriteNumber(canvas, 2 * a.column, 5, s.ICLength);
        WriteNumber(canvas, 2 * a.column, 6, s.FrontIC.Z);
      }
    }
    // From step 17 on, the application-point arrows and figures disappear and no torque is
    // computed.
    if (k >= 3 && step <= 16) {
      arrow(s.FAP2d, PlusY(s.FAP2d), s.LateralForce, a.lateral);
      arrow(s.FAP2d, MinusZ(s.FAP2d), s.JackingForce2d, a.jacking);
      // The mark is tested before subtracting, since CG.Z minus kRcNoValue would look like an
      // ordinary arm.
      const double arm = s.FAP2dHeight == kRcNoValue ? kRcNoValue : CG.Z - s.FAP2dHeight;
      torque[index] = arm == kRcNoValue ? kRcNoValue : arm * s.LateralForce;
      // Jacking as a percentage of the load transfer. The sign matches the left side's transfer of
      // -lt: with lt = 300, a jacking force of 60 on the right and one of -60 on the left both
      // give 20.
      const double anti = Ratio(a.sign * s.JackingForce2d * 100.0, lt);
      if (labels) {
        WriteValue(canvas, 2 * a.column, 8, "Jack Force");
        WriteNumber(canvas, 2 * a.column, 9, s.JackingForce2d);
        WriteValue(canvas, 3 * a.column, 3, "FAP height");
        WriteNumber(canvas, 3 * a.column, 4, s.FAP2dHeight);
        WriteValue(canvas, 3 * a.column, 5, "Moment Arm");
        WriteNumber(canvas, 3 * a.column, 6, arm);
        WriteValue(canvas, 3 * a.column, 7, Percent(Ratio(arm == kRcNoValue ? kRcNoValue : arm * 100.0, CG.Z)));
        WriteValue(canvas, 3 * a.column, 8, a.column < 0 ? "  Torque-R" : "  Torque-L");
        WriteNumber(canvas, 3 * a.column, 9, torque[index]);
        WriteValue(canvas, a.column, 3, "Anti Pct");
        WriteValue(canvas, a.column, 4, Percent(anti));
      }
      // A valid anti also means that lt is valid, because Ratio would have passed its mark on.
      if (k >= 4 && anti != kRcNoValue) {
        Vector.DrawAntiBar(a.column < 0, c::Lime, 0.0, CG.Z, anti, lt, a.sign * s.JackingForce2d, c::Yellow, canvas);
      }
    }
    ++index;
  }
  if (step >= 14 && step <= 16 && labels && torque[0] != kRcNoValue && torque[1] != kRcNoValue) {
    // The percentage compares both torques with the whole force acting at CG height. With CG.Z 20,
    // application points at 2 and 4 and forces of 600 and 400, the torques are 10800 and 6400,
    // which is 86 percent of 20000. The remaining 14, written last, is the force-weighted
    // application height of 2.8 over 20.
    const double total = torque[0] + torque[1], pct = Ratio(total * 100.0, CG.Z * force);
    WriteValue(canvas, 0, 3, "    Torque");
    WriteNumber(canvas, 0, 4, total);
    WriteValue(canvas, 0, 5, "Moment Pct");
    WriteValue(canvas, 0, 6, Percent(pct));
    WriteValue(canvas, 0, 7, Percent(pct == kRcNoValue ? kRcNoValue : 100.0 - pct));
  }
  Vector.DrawPointDudi(CG, canvas);
}

// Both directions share this code: the axis decides the lever, the far contact, the force aim and
// the texts. Steps 1 to 6 each add a part of the drawing; the explanation at the end is
// independent of whether the transfer could be computed.
void tRollCenter::DisplayLoadTransfer(int step, bool longitudinal, bool showText, Canvas& canvas) {
  const std::string title = longitudinal ? "Longitudinal Load Transfer" : "Lateral Load Transfer";
  const int th = canvas.TextHeight("X");
  canvas.TextOut((PlotWidth - canvas.TextWidth(title)) / 2, 2 * (th + 4) + 2, title);
  // The sign follows CG.X, so that adding it to the right contact places the other axle on the
  // CG's side.
  const double wheelbase = CG.X >= 0.0 ? Wheelbase : -Wheelbase;
  const double track = Right.Yc() - Left.Yc();
  // The longitudinal case uses a force of 1000, the lateral one the sum of both tyre forces. A CG
  // height of 20 and a wheelbase of 100 give a longitudinal transfer of 200.
  const double lt = longitudinal ? Ratio(CG.Z * 1000.0, wheelbase)
                                 : Ratio((Right.LateralForce + Left.LateralForce) * CG.Z, track);
  const t3Dpoint ground{CG.X, CG.Y, 0.0, 0};
  const t3Dpoint near = Right.Contact;
  // The other axle's contact is derived from the right contact, keeping its Y and Z.
  const t3Dpoint far = longitudinal ? Offset(Right.Contact, wheelbase, 0.0, 0.0) : Left.Contact;
  // The lever of each tyre's vertical force about the ground point under the CG.
  const auto lever = [&](const t3Dpoint& p) { return longitudinal ? p.X - CG.X : p.Y - CG.Y; };
  const t3Dpoint forceAim = longitudinal ? Offset(CG, -1.0, 0.0, 0.0) : PlusY(CG);
  if (step >= 1) {
    Vector.DrawPixelVector(CG, forceAim, 1000.0, false, c::Red, canvas);
    WriteValue(canvas, 0, 0, longitudinal ? "Long." : "Lateral");
    WriteNumber(canvas, 0, 1, 1000.0);
  }
  if (step >= 2) {
    // The angle of -30 stands for the full moment of 1000 times CG height; the torque arrows below
    // are scaled against it.
    Vector.DrawRotationArrow(ground, CG, c::Maroon, -30.0, canvas);
    WriteNumber(canvas, 0, 2, 1000.0 * CG.Z);
  }
  const auto side = [&](const t3Dpoint& contact, double load, Color force, Color turn, int column) {
    Vector.DrawPixelVector(contact, load >= 0.0 ? MinusZ(contact) : PlusZ(contact), load, false, force, canvas);
    WriteValue(canvas, column, 0, "Load Tran");
    WriteNumber(canvas, column, 1, load);
    return turn;
  };
  // Longitudinal example: CG.X 50, CG.Z 20, contacts at X 0 and 100, lt 200. The levers are -50
  // and 50, the loads 200 and -200, so each h is 10000 and each angle -15. Together they match the
  // 20000 and -30 of step 2.
  const auto torque = [&](const t3Dpoint& contact, double load, Color turn, int column) {
    const double h = -lever(contact) * load;
    // A CG at ground level has no moment to scale by, so the angle becomes 0 instead of a division
    // by zero.
    const double angle = std::fabs(CG.Z) > 1e-9 ? h * -30.0 / (1000.0 * CG.Z) : 0.0;
    Vector.DrawRotationArrow(ground, CG, turn, angle, canvas);
    Vector.DrawRotationArrow(ground, contact, turn, angle, canvas);
    WriteNumber(canvas, column, 2, h);
    WriteNumber(canvas, 2 * column, 2, angle);
  };
  if (lt != kRcNoValue) {
    if (step >= 3) side(near, lt, c::Orange, c::Yellow, -1);
    if (step >= 4) torque(near, lt, c::Yellow, -1);
    if (step >= 5) side(far, -lt, c::Green, c::Lime, 1);
    if (step >= 6) torque(far, -lt, c::Lime, 1);
  }
  Vector.DrawPointDudi(CG, canvas);
  if (!showText) return;
  // Each table needs one pair for each step from 1 to 7, because the lookup below uses step - 1.
  // Step 7 changes the text only.
  static const char* const kLateral[][2] = {
      {"Lateral force applied at the CG of Center of Gravity", "Lateral force vector is shown in red"},
      {"Lateral force produces a torque", "Moment is lateral force times CG height"},
      {"Load transfer adds to the Load on outside tire", "Vertical force is shown in orange"},
      {"The Vertical Force produces a torque with the moment", "equal to the force times the lateral distance from CG to tire"},
      {"Load transfer on inside tire is opposite outside tire", "to maintain total vertical load"},
      {"Load Transfer produces a torque on each side", "Total moment is load transfer times total track"},
      {"The Moments balance and we have a steady state solution", "Load Transfer is Lateral Force * CGheight / Track"}};
  static const char* const kLongitudinal[][2] = {
      {"Longitudinal force applied at the CG of Center of Gravity", "Longitudinal force vector is shown in red"},
      {"Longitudinal force produces a torque", "Moment is longitudinal force times CG height"},
      {"Load transfer adds to the Load on the front tires", "Vertical force is shown in orange"},
      {"The Vertical Force produces a torque with the moment", "equal to the force times the fore-aft distance from CG to tire"},
      {"Load transfer on the rear tires is opposite the front tires", "to maintain total vertical load"},
      {"Load Transfer produces a torque on each axle", "Total moment is load transfer times wheelbase"},
      {"The Moments balance and we have a steady state solution", "Load Transfer is Longitudinal Force * CGheight / Wheelbase"}};
  const int lineHeight = th + 4;
  if (step >= 1 && step <= 7) {
    const auto& lines = longitudinal ? kLongitudinal[step - 1] : kLateral[step - 1];
    canvas.TextOut(2, 2, lines[0]);
    canvas.TextOut(2, lineHeight + 2, lines[1]);
  } else if (step == 8 || step == 9) {
    canvas.TextOut(2, 2, "Lesson complete");
  }
}
