/*
 * Balances the fore-aft load of each wheel in the side view and compares the answer with what the
 * instant centre predicts. Activate resets both sides, has ReadSides take the points from the
 * solved model and fill the geometric predictions, and then balances the right side. Solve repeats
 * the balance for a chosen side from those stored points, and Draw paints whatever the two sides
 * hold. DoubleAarm gates all of this: once it is false, Solve and Draw do nothing.
 */
#include "analyses/forces/pitch_forces.h"

#include <cmath>

#include "analyses/forces/force_sketch.h"
#include "analyses/forces/link_forces.h"
#include "body/rigid_part.h"
#include "core/formatting.h"
#include "platform/messages.h"
#include "suspension/corner_reporting.h"
#include "suspension/solver_model.h"

namespace {

constexpr double kMark = -99.0;
// Index 0 is the right side, as in Sides; the names are also the prefixes of the label keys.
const char* const kSide[] = {"Right", "Left"};
// The rows a side's balance fills; until it has run they show nothing.
const char* const kRows[] = {"LowerLabel", "UpperLabel", "VertLabel", "TorqueLabel", "MoArmLabel"};

constexpr tSketchRules kSideRules{-1, -1, force_colors::Lime, 1.5, 0.01, -1};

tPlanePoint SideView(const t3Dpoint& p) { return {p.X, p.Z}; }

}  // namespace

void tPitchForces::Activate() {
  DoubleAarm = !Record.MacPherson_Type && !Record.FiveLink_Type && !Record.RearAxle_Type;
  Debug = false;
  for (int side = 0; side < 2; ++side) {
    // The reset wipes the stored points too, so it has to come before ReadSides fills them.
    tPitchSide& s = Sides[static_cast<std::size_t>(side)];
    s = {};
    // Half of 1000 goes to each wheel, so both shares are 500.
    s.Share = (side == 0 ? kRightPercent : 100.0 - kRightPercent) * kForeAft / 100.0;
    for (const char* name : kRows) {
      Labels[kSide[side] + std::string(name)].clear();
      Red[kSide[side] + std::string(name)] = false;
    }
  }
  // Both sides get their geometric values here, but the left side stays unsolved until Solve(1) is
  // called.
  if (!DoubleAarm || !ReadSides()) return;
  Balance(0);
}

void tPitchForces::Solve(int side) {
  if (!DoubleAarm || !Record.Model) return;
  Memo.clear();
  Balance(side);
}

// Returns false, and switches the dialog off through DoubleAarm, when the model or one of the
// parts it reads is absent. The pointers are dereferenced below without further tests.
bool tPitchForces::ReadSides() {
  const tKinematicModel* m = Record.Model.get();
  if (!m || !m->pChassisR || !m->pSVSAright || !m->pSVSAleft || !m->pICright || !m->pICleft) {
    DoubleAarm = false;
    return false;
  }
  G = PartPoint(*m->pChassisR, 20);
  for (int side = 0; side < 2; ++side) {
    const tPartSlot& svsa = side == 0 ? m->pSVSAright : m->pSVSAleft;
    tPitchSide& s = Sides[static_cast<std::size_t>(side)];
    s.Lower1 = PartPoint(*svsa, 6), s.Lower2 = PartPoint(*svsa, 7), s.Upper1 = PartPoint(*svsa, 8);
    s.Upper2 = PartPoint(*svsa, 9), s.Centre = PartPoint(*svsa, 10);
    s.Contact = PartPoint(side == 0 ? *m->pICright : *m->pICleft, 9);
    // Arms parallel in the side view meet infinitely far along them: the line from the
    // contact toward that centre runs parallel to them too.
    const double lowerX = s.Lower1.X - s.Lower2.X, lowerZ = s.Lower1.Z - s.Lower2.Z;
    const double upperX = s.Upper1.X - s.Upper2.X, upperZ = s.Upper1.Z - s.Upper2.Z;
    // The cross product is compared with the product of the lengths, so the test is on the sine of
    // the angle and does not depend on the units. An arm with no length in this view counts as
    // parallel as well.
    const bool parallel =
        std::fabs(lowerX * upperZ - lowerZ * upperX) <= 1e-9 * std::hypot(lowerX, lowerZ) * std::hypot(upperX, upperZ);
    const t3Dpoint& P = s.Contact;
    const t3Dpoint S = parallel ? t3Dpoint{P.X + lowerX, P.Y, P.Z + lowerZ, 0} : s.Centre;
    // The height, above the contact, of the line from the contact through the side-view
    // centre where it passes the centre of gravity.
    s.Under = MarkedRatio((P.X - G.X) * (S.Z - P.Z), P.X - S.X);
    // With the contact at the origin, the centre at X 40, Z 8 and the centre of gravity at X 100,
    // Under is -800 / -40 = 20. A share of 500 then predicts a jacking force of 500 * 20 / -100 =
    // -100.
    s.GeoJacking = s.Under == kMark ? kMark : MarkedRatio(s.Share * s.Under, P.X - G.X);
    // Continuing those numbers, a centre of gravity 22 high lies 2 above the line, which predicts
    // a moment of 1000.
    s.GeoMoment = s.Under == kMark ? kMark : s.Share * (G.Z - s.Under);
    Labels[kSide[side] + std::string("InclineLabel")] = RealToText10(s.Under);
    Labels[kSide[side] + std::string("JackingLabel")] = RealToText10(s.GeoJacking);
    Labels[kSide[side] + std::string("MomentLabel")] = RealToText10(s.GeoMoment);
  }
  return true;
}

// Needs the points and predictions that ReadSides stored.
void tPitchForces::Balance(int side) {
  tPitchSide& s = Sides[static_cast<std::size_t>(side)];
  // This is a percentage, unlike the Share field, which is already a force; the rows below divide
  // by 100 for that reason.
  const double share = side == 0 ? kRightPercent : 100.0 - kRightPercent;
  const tLinkVector lower = LinkVector(s.Lower1, s.Lower2, s.Contact);
  const tLinkVector upper = LinkVector(s.Upper1, s.Upper2, s.Contact);
  // The columns are the lower arm, the upper arm, the jacking force and the load. Torques are
  // taken about the contact, where the vertical jacking force acts, so it appears in the Z row
  // alone.
  const double rows[3][4] = {{lower.ux, upper.ux, 0.0, share * kForeAft / 100.0},
                             {lower.uz, upper.uz, 1.0, share * kVertical / 100.0},
                             {lower.my, upper.my, 0.0, share * kTorque / 100.0}};
  const char* const names[] = {"X force   ", "Z force   ", "Torque XZ "};
  // A balance that cannot be solved leaves before Solved or any label is touched.
  if (!SolvePlaneBalance(rows, names, Memo, s.Lower, s.Upper, s.Jacking)) return;
  s.Solved = true;
  const std::string p = kSide[side];
  const auto check = [&](const std::string& name, double value, double shown, double expected) {
    CheckedLabel(Labels, Red, p + name, shown, value, expected);
  };
  Labels[p + "LowerLabel"] = RealToText10(s.Lower);
  Labels[p + "UpperLabel"] = RealToText10(s.Upper);
  check("VertLabel", s.Jacking, s.Jacking, s.GeoJacking);
  // The torques about the centre of gravity, taken in the true axes.
  const auto torque = [&](const t3Dpoint& P1, const t3Dpoint& P2, double force) {
    return PlaneTorque(P1.X - P2.X, P1.Z - P2.Z, GeoMath::PointDistance(P1, P2), P1.X - G.X, P1.Z - G.Z, force);
  };
  const double lowerTorque = torque(s.Lower1, s.Lower2, s.Lower), upperTorque = torque(s.Upper1, s.Upper2, s.Upper);
  s.SumTorque = ListTorques(Memo, lowerTorque, upperTorque);
  check("TorqueLabel", s.SumTorque, s.SumTorque, s.GeoMoment);
  // The arm is measured from the line through the side-view centre, so adding Under should give
  // back the height of the centre of gravity. A torque of 1000 on a share of 500 gives 2, and 2 +
  // 20 matches the 22 of the example above. The label shows the arm itself.
  const double arm = MarkedRatio(s.SumTorque, s.Share);
  check("MoArmLabel", arm == kMark || s.Under == kMark ? kMark : arm + s.Under, arm, G.Z);
}

void tPitchForces::Draw(platform::Canvas& canvas) const {
  if (!DoubleAarm) return;
  const int w = canvas.Width(), h = canvas.Height();
  DrawForceViewFrame(canvas, Record.Suspension_File_Name, "Rear", "Front");
  const double base = Record.Wheelbase;
  // Without a wheelbase there is no scale: the picture keeps only its frame.
  if (!(std::fabs(base) > 1e-9) || !std::isfinite(base)) {
    canvas.pen = {};
    return;
  }
  // Two wheelbases span the canvas: 800 pixels and a wheelbase of 100 give 4 pixels per unit.
  const double scale = w / (2.0 * base);
  for (int side = 0; side < 2; ++side) {
    const tPitchSide& s = Sides[static_cast<std::size_t>(side)];
    // The ground lines lie at five sixths of the height for the right wheel and at two sixths for
    // the left, so 600 pixels put them on rows 500 and 200.
    tForceSketch sketch(canvas, kSideRules, scale, w / 2, side == 0 ? h * 5 / 6 : h * 2 / 6);
    const double D = side == 0 ? Record.Tire_Diameter_Loaded : Record.Tire_Diameter_Unload;
    const platform::Color color = side == 0 ? force_colors::Red : force_colors::Blue;
    // The left view's frame lines keep the pen the right view leaves.
    sketch.Line({base, 0.0}, {0.0, 0.0});
    sketch.Circle({0.0, D / 2.0}, D / 2.0);
    sketch.Line(SideView(G), {G.X, 0.0});
    sketch.Circle(SideView(G), 1.0);
    sketch.StartPolygon({-base / 2.0, 0.0});
    canvas.pen = {color, 7};
    sketch.Line({0.0, D}, {0.0, 0.0});
    sketch.Arrow(s.Share, {0.0, 0.0}, {1.0, 0.0});
    canvas.pen = {color, 7};
    sketch.Line(SideView(s.Lower1), SideView(s.Lower2));
    sketch.Line(SideView(s.Upper1), SideView(s.Upper2));
    sketch.Arrow(s.Lower, SideView(s.Lower1), SideView(s.Lower2));
    sketch.Arrow(-s.Upper, SideView(s.Upper2), SideView(s.Upper1));
    if (side == 0) sketch.Arrow(s.Jacking, SideView(s.Contact), {s.Contact.X, s.Contact.Z - 1.0});
    else sketch.Arrow(-s.Jacking, SideView(s.Contact), {s.Contact.X, s.Contact.Z + 1.0});
    sketch.Cross();
    canvas.pen = {force_colors::Maroon, 1};
    for (const t3Dpoint* from : {&s.Contact, &s.Lower1, &s.Upper1}) sketch.Line(SideView(*from), SideView(s.Centre));
    sketch.Torque(s.SumTorque, SideView(G));
  }
  // The pen goes back to its default, so the last side's colour does not carry over into later
  // drawing.
  canvas.pen = {};
}
