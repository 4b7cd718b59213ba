/*
 * Turns an upper arm about its ball joint until its inner mounts are back at their built heights,
 * and moves the attachment points along with the arms. SlideAarm solves for two angles on a
 * temporary rigid part. The CalculateAux functions place a copy of an arm jig on trial points and
 * leave the record alone; the StoreAux functions write the record from its own jigs, so they
 * belong after those have been rebuilt.
 */
#include "jigs/assembly/arm_slide.h"

#include <cmath>
#include <cstddef>

#include "body/rigid_part.h"
#include "core/difference_matrix.h"
#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "jigs/assembly/front_assembly_solve.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_part.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using jig_vector::To3D;
using jig_vector::ToGeo;
using R = TSuspensionGeometryRecord;

namespace {

const std::string kBreak = platform::kLineBreak;
constexpr double kTriangleTolerance = 0.001;

t3Dpoint Plus(const t3Dpoint& p, const t3Dpoint& d) { return {p.X + d.X, p.Y + d.Y, p.Z + d.Z, 0}; }

std::string TriangleText(const tArmTriangle& t) { return R15(t.Perpendicular) + R15(t.Offset) + R15(t.Foot); }

}  // namespace

// The arm turns about the built ball joint jigE and is then shifted by solvedE - jigE, so only two
// angles have to be solved. With jigE.Z 10, solvedE.Z 10.5 and jigD.Z 9 the shift adds 0.5, and
// the arm must turn until its own D stands at 8.5 to bring newD.Z back to 9.
bool SlideAarm(const t3Dpoint& jigE, const t3Dpoint& solvedE, const t3Dpoint& jigD, const t3Dpoint& jigF,
               t3Dpoint& newD, t3Dpoint& newF, std::string& failure) {
  failure.clear();
  const tArmTriangle before = ArmTriangle(jigD, jigF, jigE);
  const t3Dpoint d{solvedE.X - jigE.X, solvedE.Y - jigE.Y, solvedE.Z - jigE.Z, 0};
  t3Dpart arm;
  arm.Init("SlideAarm", 0, 4);
  arm.Define3LocalPoint(0, jigE, 0);
  arm.Define3LocalPoint(1, jigE, 0);
  arm.Define3LocalPoint(2, jigD, 2);
  arm.Define3LocalPoint(3, jigD, 2);
  arm.Define3LocalPoint(4, jigF, 4);
  arm.PrepareCheckSums();
  arm.SetOrderFreeLimit(4);
  arm.SetRotationPoint(0);

  tDifferenceMatrix solver;
  solver.Init(2, true, 5.0E-10, false, "SlideAarm");
  solver.Values.fill(0.0);
  solver.StepSizes = {0.5, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  solver.Goals.fill(0.0);
  solver.Goals[0] = jigD.Z;
  solver.Goals[1] = jigF.Z;
  solver.ClearListing();
  solver.ClearHistory();
  solver.Reset();
  do {
    solver.Process();
    // Only the two level axes through the ball joint: the arm is not steered.
    arm.MovePart({0.0, 0.0, 0.0, 0.0, solver.Values[0], solver.Values[1]});
    t3Dpoint placedD, placedF;
    arm.GetPointLocation3(2, placedD);
    arm.GetPointLocation3(4, placedF);
    // The shift is added before the results are taken, because the goals are heights at the solved
    // position. After the loop newD and newF hold the last trial.
    newD = Plus(placedD, d);
    newF = Plus(placedF, d);
    solver.Results[0] = newD.Z;
    solver.Results[1] = newF.Z;
  } while (!solver.Completion());
  const bool converged = !solver.Failed();
  const std::string solverText = solver.ResultMessage();
  solver.Done();
  arm.Done();

  // A turn and a shift leave a rigid triangle unchanged, so a drift in one of the three measures
  // means the placed points no longer form the built arm.
  const tArmTriangle after = ArmTriangle(newD, newF, solvedE);
  const bool kept = std::fabs(after.Perpendicular - before.Perpendicular) < kTriangleTolerance &&
                    std::fabs(after.Offset - before.Offset) < kTriangleTolerance &&
                    std::fabs(after.Foot - before.Foot) < kTriangleTolerance;
  if (kept) return true;
  failure = "SlideAarm  failute to SolveSlideAarm" + kBreak + "OrigE " + VectorToText10(jigE) + kBreak + "OrigD " +
            VectorToText10(jigD) + kBreak + "OrigF " + VectorToText10(jigF) + kBreak + "SolveE" +
            VectorToText10(solvedE) + kBreak + "SolveD" + VectorToText10(newD) + kBreak + "SolveF" +
            VectorToText10(newF) + kBreak + "Original Perp" + TriangleText(before) + kBreak + "Solution Perp" +
            TriangleText(after);
  if (!converged) failure += kBreak + "SolverMessage is \"" + solverText + "\".";
  return false;
}

namespace {

// The arm jig of the side, or null after saying it is missing.
const tJigAarmData* ArmJig(const R& g, int side, bool upper, const char* caller) {
  const bool left = side == 2;
  const bool have = upper ? (left ? g.Have_LeftUpper : g.Have_RightUpper) : (left ? g.Have_LeftLower : g.Have_RightLower);
  if (!have) {
    const std::string name = std::string("Have_") + (left ? "Left" : "Right") + (upper ? "Upper" : "Lower");
    platform::ShowMessage(name + " is FALSE" + kBreak + caller);
    return nullptr;
  }
  return upper ? (left ? &g.LeftUpperJig : &g.RightUpperJig) : (left ? &g.LeftLowerJig : &g.RightLowerJig);
}

constexpr int kOffsetTargetX = 2;

void CalculateAux(const R& g, int side, bool upper, const tAarmBodyPoints& points, std::array<t3Dpoint, 6>& aux,
                  const char* caller) {
  const tJigAarmData* jig = ArmJig(g, side, upper, caller);
  if (!jig) return;
  // A copy: the assembly is not accepted yet, and a rejected one leaves the jig alone.
  tJigAarmData placed = *jig;
  int mode = 0;
  const tJigAxes axes = GetAxisSettings(placed, mode);
  // When this returns false, aux stays as the caller filled it, just as with a missing jig, so it
  // needs meaningful values before the call.
  if (!SetAarmPoints(placed, points, axes, kOffsetTargetX, tInitial::Keep)) return;
  for (int slot = 1; slot <= 6; ++slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    // Slots count from 1 and the arrays from 0: slot 1 is aux[0].
    if (placed.AuxAttached[i]) aux[i] = MountOnBody(placed.Part, To3D(AarmJigPoint(placed, AuxPoint(slot))));
  }
}

// Updates the jig's own body point and the record's point together so that the two agree. Slot 1
// goes to record point 28 and, for the left side, to its twin 128; a slot the jig does not carry
// leaves both untouched.
void StoreAuxOf(R& g, tJigAarmData& jig, bool intoRight, bool intoLeft) {
  for (int slot = 1; slot <= 6; ++slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    if (!jig.AuxAttached[i]) continue;
    const tGeoPoint body = ToGeo(MountOnBody(jig.Part, To3D(AarmJigPoint(jig, AuxPoint(slot)))));
    AarmBodyPoint(jig, AuxPoint(slot)) = body;
    const int n = kAuxRecordPoints[i];
    if (intoRight) g.Points[static_cast<std::size_t>(n)] = body;
    if (intoLeft) g.Points[static_cast<std::size_t>(LeftTwin(n))] = body;
  }
}

// Side 0 runs both branches and their order matters: the right jig fills both sides, then the left
// jig overwrites the left points of the slots it carries. Side 1 uses the right jig alone, side 2
// the left. A jig the record lacks is passed over without a message, unlike in CalculateAux.
void StoreAux(R& g, int side, bool upper) {
  if (side <= 1 && (upper ? g.Have_RightUpper : g.Have_RightLower))
    StoreAuxOf(g, upper ? g.RightUpperJig : g.RightLowerJig, true, side == 0);
  if (side != 1 && (upper ? g.Have_LeftUpper : g.Have_LeftLower))
    StoreAuxOf(g, upper ? g.LeftUpperJig : g.LeftLowerJig, false, true);
}

}  // namespace

void CalculateAuxLower(const R& g, int side, const t3Dpoint& A, const t3Dpoint& C, const t3Dpoint& B,
                       std::array<t3Dpoint, 6>& aux) {
  // The parameters come as inner, inner, ball joint, but the braces take the ball joint in the
  // middle. A mix-up would still compile, since all three have the same type.
  CalculateAux(g, side, false, {A, B, C}, aux, "CalculateAuxLower");
}
void CalculateAuxUpper(const R& g, int side, const t3Dpoint& D, const t3Dpoint& F, const t3Dpoint& E,
                       std::array<t3Dpoint, 6>& aux) {
  CalculateAux(g, side, true, {D, E, F}, aux, "CalculateAuxUpper");
}
void StoreAuxLower(R& g, int side) { StoreAux(g, side, false); }
void StoreAuxUpper(R& g, int side) { StoreAux(g, side, true); }
