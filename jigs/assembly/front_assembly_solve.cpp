/*
 * Poses the front upright as a rigid body so that six conditions hold: two arm slots of two values
 * each, a tie rod length or toe, and the tire contact on the ground. The settings first decide
 * what the slots hold, then the record and its jigs give the mounts, lengths and upright shape,
 * and a six-value goal solve moves the upright until results meet goals. The three steps run in
 * that order, each on the output of the one before, and a false from either of the first two means
 * there is nothing to solve.
 */
#include "jigs/assembly/front_assembly_solve.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "body/rigid_part.h"
#include "core/difference_matrix.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/goal_solve.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_part.h"
#include "jigs/jig_upright.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using jig_vector::To3D;
using R = TSuspensionGeometryRecord;

namespace {

// Degrees in a radian: angles are kept in degrees, so they are divided by this before a sine and
// multiplied by it after an arcsine or arctangent.
constexpr double kDeg = 180.0 / std::numbers::pi;
const std::string kBreak = platform::kLineBreak;
const std::string kCaller = "GeoEditJigUnit  AssembleDoubleAAcompute";

// The upright's local points.
enum tUprightLocal { kB = 0, kB1 = 1, kE = 2, kE1 = 3, kS = 4, kN = 5, kH = 6, kK = 7, kOrigin = 8, kJ = 9 };
constexpr int kUprightPoints = 17;
// Where the inputs keep the upright's points (tFrontAssemblyInputs::Upright).
enum tInputUpright { iB, iE, iS, iN, iH, iK, iJ, iG, iP, iQ };

// Takes n as the right side's point number; LeftTwin turns it into the left side's, so callers use
// one set of numbers for both sides.
t3Dpoint Stored(const R& g, int n, bool left) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(left ? LeftTwin(n) : n)];
  return {p.X, p.Y, p.Z, 0};
}

std::string Number(int n) { return std::to_string(n); }

}  // namespace

// Fills the two slots by counting held values: each arm, or the strut's top, held by option 0 adds
// 2 to constrain. Whatever is not held is replaced by camber and caster first, then by fore-aft
// and half track, so that the slots carry four values in each case.
bool ChooseFrontGoals(const R& g, tAssembleSettingsValues& s, const tFrontAssemblyOptions& options,
                      tFrontAssemblyGoals& goals) {
  if (g.FiveLink_Type && g.MacPherson_Type) {
    // A corner cannot be both: no goals formed for either would mean anything.
    platform::ShowMessage("Should NOT have Five-Link and MacPherson Strut together" + kBreak + kCaller);
    return false;
  }
  goals = {};
  goals.UpperOption = g.MacPherson_Type ? s.AssembleMacOption : s.AssembleUpperOption;
  int constrain = 0;
  if (s.AssembleLowerOption == 0) {
    constrain = 2;
    goals.LowerItem = g.FiveLink_Type ? 1 : 0;
  }
  if (goals.UpperOption == 0) {
    constrain += 2;
    // With the lower arm free, constrain is 2 here and the upper item moves into the first slot,
    // which leaves the second for camber and caster. For example, lower option 1 and upper option
    // 0 on a double-arm corner give LowerItem 2 and UpperItem 5; with both held, constrain is 4
    // and they are 0 and 2.
    const int item = g.MacPherson_Type ? 4 : g.FiveLink_Type ? 3 : 2;
    (constrain == 2 ? goals.LowerItem : goals.UpperItem) = item;
  }
  if (constrain == 0) {
    goals.LowerItem = 5;
    goals.UpperItem = options.TrackHeightHub ? 7 : 6;
  } else if (constrain == 2) {
    goals.UpperItem = 5;
  }
  // Upper options 2 and 3 count as constrained although the arm's lengths are no goal of the
  // solve: the mounts are moved to suit the ball joint afterwards, and the verdict then expects
  // the arm to fit. Only option 1 excuses an upper arm that does not.
  s.AssembleUpperConstrained = goals.UpperOption != 1;
  s.AssembleLowerConstrained = s.AssembleLowerOption == 0;
  const bool knownLower = s.AssembleLowerOption >= 0 && s.AssembleLowerOption <= 1;
  const bool knownUpper = goals.UpperOption >= 0 && goals.UpperOption <= 3;
  if (goals.LowerItem < 0 || goals.UpperItem < 0 || !knownLower || !knownUpper) {
    platform::ShowMessage(kCaller + "  ERROR in setting Goals:  Constrain=" + Number(constrain) + kBreak +
                          "Goals01 = " + Number(goals.LowerItem) + " based on LowerItem=" +
                          Number(s.AssembleLowerOption) + kBreak + "Goals23 = " + Number(goals.UpperItem) +
                          " based on UpperItem=" + Number(goals.UpperOption));
    return false;
  }
  return true;
}

// Stored points are read first and then overridden where a jig exists, so a five-link corner can
// do without arm jigs. The upright jig is required in each case, and on false the inputs are only
// partly filled.
bool GatherFrontAssembly(const R& g, int side, tFrontAssemblyInputs& in) {
  const bool left = side == 2;
  const std::string sideName = left ? "Left" : "Right";
  in = {};
  in.Side = left ? 2 : 1;
  in.B = Stored(g, 2, left);
  in.E = Stored(g, 5, left);
  in.S = Stored(g, 8, left);
  in.T = Stored(g, g.DragLink_Type ? 55 : 9, left);
  in.Contact = Stored(g, 13, left);
  in.H = Stored(g, 10, left);
  in.P = Stored(g, 73, left);
  in.Q = Stored(g, 74, left);
  in.G = Stored(g, 7, left);
  in.J = Stored(g, 38, left);
  // The order must match tAssemblyAcceptRequest::AuxOriginal, which takes this array whole:
  // spring, shock, data pot, bar, third spring, push rod.
  constexpr std::array<int, 6> kAux{28, 62, 64, 36, 40, 32};
  for (std::size_t i = 0; i < kAux.size(); ++i) in.Aux[i] = Stored(g, kAux[i], left);
  in.LowerA = Stored(g, 1, left);
  in.LowerC = Stored(g, 3, left);
  in.UpperD = Stored(g, 4, left);
  in.UpperF = Stored(g, 6, left);
  // These are the arm as a shape, for upper options 2 and 3 to move with the ball joint, while
  // UpperD and UpperF are the mounts the solve measures from. Without an upper jig both come from
  // the stored points.
  in.JigD = in.UpperD;
  in.JigE = in.E;
  in.JigF = in.UpperF;

  const bool haveUpper = left ? g.Have_LeftUpper : g.Have_RightUpper;
  const bool haveLower = left ? g.Have_LeftLower : g.Have_RightLower;
  const bool haveFix = left ? g.Have_LeftFix : g.Have_RightFix;
  const tJigAarmData& upper = left ? g.LeftUpperJig : g.RightUpperJig;
  const tJigAarmData& lower = left ? g.LeftLowerJig : g.RightLowerJig;
  const tJigUprightData& fix = left ? g.LeftFix : g.RightFix;
  if (haveUpper) {
    in.UpperD = GetMovedPointA(upper);
    in.UpperF = GetMovedPointC(upper);
    in.JigD = MountOnBody(upper.Part, To3D(upper.JigA));
    in.JigE = MountOnBody(upper.Part, To3D(upper.JigB));
    in.JigF = MountOnBody(upper.Part, To3D(upper.JigC));
  }
  if (haveLower) {
    in.LowerA = GetMovedPointA(lower);
    in.LowerC = GetMovedPointC(lower);
  }
  if (!haveFix) {
    platform::ShowMessage(kCaller + kBreak + "Have_" + sideName + "Fix is FALSE");
    return false;
  }
  const tWheelDims dims = GetWheelDims(fix);
  in.TireDiameter = dims.TireDiameter;
  // In the upright's own frame the hub lies on the Y axis, the spacer pushing it out and the
  // offset drawing it back: spacer 0.25 and offset 1.0 put it at -0.75. A tire of 26 then has its
  // contact at Z -13.
  const double hubY = dims.WheelSpacer - dims.WheelOffset;
  in.Upright[iB] = GetMovedJigB(fix);
  in.Upright[iE] = GetMovedJigE(fix);
  in.Upright[iS] = GetMovedJigS(fix);
  in.Upright[iN] = {0.0, hubY, -0.5 * dims.TireDiameter, 0};
  in.Upright[iH] = {0.0, hubY, 0.0, 0};
  in.Upright[iK] = {0.0, hubY + GeoMath::HubExtensionLength, 0.0, 0};
  in.Upright[iJ] = To3D(fix.JigJ);
  in.Upright[iG] = To3D(fix.JigG);
  in.Upright[iP] = To3D(fix.JigB2);
  in.Upright[iQ] = To3D(fix.JigE2);

  // A five-link's rear links end at P and Q instead of at the ball joints, so the lengths are
  // measured between points; the other types take them from the arm jigs.
  if (g.FiveLink_Type) {
    in.LowerFore = GeoMath::PointDistance(in.LowerA, in.B);
    in.LowerRear = GeoMath::PointDistance(in.LowerC, in.P);
    in.UpperFore = GeoMath::PointDistance(in.UpperD, in.E);
    in.UpperRear = GeoMath::PointDistance(in.UpperF, in.Q);
  } else {
    if (!haveLower) {
      platform::ShowMessage(kCaller + kBreak + "Have_" + sideName + "Lower is FALSE");
      return false;
    }
    in.LowerFore = GetLengthAB(lower);
    in.LowerRear = GetLengthCB(lower);
    // A strut has no upper arm: its top is a target of its own.
    if (!g.MacPherson_Type) {
      if (!haveUpper) {
        platform::ShowMessage(kCaller + kBreak + "Have_" + sideName + "Upper is FALSE");
        return false;
      }
      in.UpperFore = GetLengthAB(upper);
      in.UpperRear = GetLengthCB(upper);
    }
  }
  in.TieRod = GeoMath::PointDistance(in.S, in.T);
  return true;
}

// Describes the triangle by where E falls on the line from P1 to P2. Offset is signed, positive
// when the foot is nearer P1. With P1 (0,0,0), P2 (10,0,0) and E (4,12,0), Foot is 4,
// Perpendicular 12 and Offset 5 - 4 = 1. Mounts that coincide have no direction to project on, so
// the defaults are returned before the division.
tArmTriangle ArmTriangle(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& E) {
  const double bx = P2.X - P1.X, by = P2.Y - P1.Y, bz = P2.Z - P1.Z;
  const double base = std::sqrt(bx * bx + by * by + bz * bz);
  tArmTriangle t;
  if (base <= 1e-9) return t;
  t.Foot = ((E.X - P1.X) * bx + (E.Y - P1.Y) * by + (E.Z - P1.Z) * bz) / base;
  const t3Dpoint foot{P1.X + bx * t.Foot / base, P1.Y + by * t.Foot / base, P1.Z + bz * t.Foot / base, 0};
  t.Perpendicular = GeoMath::PointDistance(foot, E);
  t.Offset = 0.5 * base - t.Foot;
  return t;
}

namespace {

// One compute's upright and its evaluation.
class tUprightSolve {
public:
  tUprightSolve(const R& g, const tFrontAssemblyInputs& in, const tFrontAssemblyGoals& goals,
                const tAssembleSettingsValues& s, const tFrontAssemblyOptions& options)
      : g_(g), in_(in), goals_(goals), s_(s), options_(options) {
    part_.Init("Upright", 0, kUprightPoints);
    const auto define = [this](int local, const t3Dpoint& p) { part_.Define3LocalPoint(local, p, local); };
    define(kB, in.Upright[iB]);
    define(kB1, in.Upright[iB]);
    define(kE, in.Upright[iE]);
    define(kE1, in.Upright[iE]);
    define(kS, in.Upright[iS]);
    define(kN, in.Upright[iN]);
    define(kH, in.Upright[iH]);
    define(kK, in.Upright[iK]);
    part_.PrepareCheckSums();
    part_.SetOrderFreeLimit(kUprightPoints);
    define(kOrigin, {0.0, 0.0, 0.0, 0});
    define(kJ, in.Upright[iJ]);
    // Locals 10 and 11 mean different points by type: G and P for a strut, P and Q for a
    // five-link. Evaluate reads them back under the same conditions, so the two must change
    // together.
    if (g.MacPherson_Type) {
      define(10, in.Upright[iG]);
      if (g.MultiLinkStrut_Type) define(11, in.Upright[iP]);
    } else if (g.FiveLink_Type) {
      define(10, in.Upright[iP]);
      define(11, in.Upright[iQ]);
    }
    part_.SetRotationPoint(kB);
  }
  ~tUprightSolve() { part_.Done(); }
  // The destructor calls Done on part_, so a copy would finish the part a second time.
  tUprightSolve(const tUprightSolve&) = delete;
  tUprightSolve& operator=(const tUprightSolve&) = delete;

  // The goal of a slot by the item table.
  void ItemGoals(int item, double& first, double& second) const {
    switch (item) {
      case 0: case 1: first = in_.LowerFore; second = in_.LowerRear; break;
      case 2: case 3: first = in_.UpperFore; second = in_.UpperRear; break;
      case 4: first = s_.AssembleMacX; second = s_.AssembleMacY; break;
      case 5: first = s_.AssembleCamber; second = s_.AssembleCaster; break;
      // Items 6 and 7 share these goals; they differ in ItemResults, where the half track is
      // measured at the contact for 6 and at the hub for 7.
      default: first = s_.AssembleForeaft; second = s_.AssembleHalftrack; break;
    }
  }
  void ItemResults(int item, double& first, double& second) const {
    const tFrontAssemblySolution& x = solution_;
    switch (item) {
      case 0: first = Dist(in_.LowerA, x.B); second = Dist(in_.LowerC, x.B); break;
      case 1: first = Dist(in_.LowerA, x.B); second = Dist(in_.LowerC, x.P); break;
      case 2: first = Dist(in_.UpperD, x.E); second = Dist(in_.UpperF, x.E); break;
      case 3: first = Dist(in_.UpperD, x.E); second = Dist(in_.UpperF, x.Q); break;
      case 4: first = x.E.X; second = x.E.Y; break;
      case 5: first = x.Camber; second = x.Caster; break;
      case 6: first = x.Contact.X; second = x.Contact.Y; break;
      default: first = x.Contact.X; second = x.H.Y; break;
    }
  }
  // Shims and slugs stand in for camber and caster, so they apply only while the upper slot holds
  // item 5. Constraint 1 replaces caster alone, 2 camber alone, and a higher one both.
  bool Shims() const { return goals_.UpperItem == 5 && s_.AssembleUpperConstraint > 0; }
  bool Slug() const { return Shims() && s_.AssembleUpperConstraint != 2; }
  bool CamberShim() const { return Shims() && s_.AssembleUpperConstraint != 1; }

  void Goals(std::array<double, 9>& goals) const {
    ItemGoals(goals_.LowerItem, goals[0], goals[1]);
    ItemGoals(goals_.UpperItem, goals[2], goals[3]);
    if (Shims()) {
      const tArmTriangle design = ArmTriangle(in_.UpperD, in_.UpperF, in_.E);
      // The goal is the arm as stored, and Evaluate adds the shim to the trial's value, so the
      // solved perpendicular comes out shorter by the shim: a design of 12 with a shim of 0.25
      // closes at 11.75. The slug lowers Offset in the same way, which moves the foot towards
      // UpperF.
      if (CamberShim()) goals[2] = design.Perpendicular;
      if (Slug()) goals[3] = design.Offset;
    }
    // Toe is solved as a sine, negated because Evaluate defines toe as minus the arcsine: a toe of
    // 0.5 degrees asks for -0.00873. This must stay the same quantity as results[4].
    goals[4] = s_.AssembleTierodOption == 0 ? in_.TieRod : -std::sin(s_.AssembleToesteer / kDeg);
    goals[5] = 0.0;  // the ground plane
  }

  // One trial: poses the upright at v, reads its points into solution_, derives the wheel's
  // contact and angles, and fills results slot for slot as Goals filled the goals. ItemResults
  // reads solution_, so the points and angles have to be set before it is called.
  void Evaluate(const std::array<double, 9>& v, std::array<double, 9>& results) {
    ++solution_.Evaluations;
    part_.MovePart({v[0], v[1], v[2], v[3], v[4], v[5]});
    tFrontAssemblySolution& x = solution_;
    part_.GetPointLocation3(kB, x.B);
    part_.GetPointLocation3(kE, x.E);
    part_.GetPointLocation3(kS, x.S);
    part_.GetPointLocation3(kH, x.H);
    part_.GetPointLocation3(kK, x.K);
    if (g_.Want_Halfshaft) part_.GetPointLocation3(kJ, x.J);
    if (g_.MacPherson_Type) {
      part_.GetPointLocation3(10, x.G);
      if (g_.MultiLinkStrut_Type) part_.GetPointLocation3(11, x.P);
    } else if (g_.FiveLink_Type) {
      part_.GetPointLocation3(10, x.P);
      part_.GetPointLocation3(11, x.Q);
    }
    const GeoMath::tWheelOnAxis wheel = GeoMath::WheelOnAxis(x.H, x.K, 0.5 * in_.TireDiameter);
    if (!wheel.PlanDefined && !hubAxisSaid_) {
      // Said once a compute: every later trial near the same pose would say it again.
      hubAxisSaid_ = true;
      platform::ShowMessage("GeoBuild  EvalDoubleAAassemble  There is a problem with Dist_HK2=" +
                            std::to_string(wheel.PlanLength) + kBreak + "Point H is " + VectorToText10(x.H) +
                            kBreak + "Point K is " + VectorToText10(x.K));
    }
    x.Contact = wheel.Contact;
    const double L3 = wheel.AxisLength, Lh = wheel.PlanLength;
    // Positive when K lies below H: 0.1 lower on an axis of 10 gives about 0.57 degrees. An axis
    // of almost no length gives 0 instead of a division by zero.
    x.Camber = L3 > 1e-5 ? -std::asin((x.K.Z - x.H.Z) / L3) * kDeg : 0.0;
    const double dz = x.B.Z - x.E.Z;
    // Both differences run from E to B, so the sign holds whichever is higher: B 10 below E with
    // an X smaller by 1 gives -1 / -10, about 5.7 degrees.
    x.Caster = std::fabs(dz) > 0.001 ? std::atan((x.B.X - x.E.X) / dz) * kDeg : 0.0;
    const double toeLength = options_.UseNewSteer ? Lh : L3;
    const double toeSine = toeLength > 1e-5 ? (x.K.X - x.H.X) / toeLength : 0.0;
    // Rounding can carry the ratio just past 1, where the arcsine is not a number. Only the
    // reported angle is clamped; the solver gets the plain sine.
    x.Toe = -std::asin(std::clamp(toeSine, -1.0, 1.0)) * kDeg;

    ItemResults(goals_.LowerItem, results[0], results[1]);
    ItemResults(goals_.UpperItem, results[2], results[3]);
    if (Shims()) {
      const tArmTriangle now = ArmTriangle(in_.UpperD, in_.UpperF, x.E);
      if (CamberShim()) results[2] = now.Perpendicular + s_.AssembleCamberShim;
      if (Slug()) results[3] = now.Offset + s_.AssembleCasterSlug;
    }
    results[4] = s_.AssembleTierodOption == 0 ? Dist(x.S, in_.T) : toeSine;
    results[5] = x.Contact.Z;
  }

  tFrontAssemblySolution& Solution() { return solution_; }

private:
  static double Dist(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

  // The record, inputs and settings are held by reference and must outlive this object; goals and
  // options are copies.
  const R& g_;
  const tFrontAssemblyInputs& in_;
  tFrontAssemblyGoals goals_;
  const tAssembleSettingsValues& s_;
  tFrontAssemblyOptions options_;
  t3Dpart part_;
  tFrontAssemblySolution solution_;
  bool hubAxisSaid_ = false;
};

}  // namespace

tFrontAssemblySolution SolveDoubleAAassemble(const R& g, const tFrontAssemblyInputs& in,
                                             const tFrontAssemblyGoals& goals, const tAssembleSettingsValues& s,
                                             const tFrontAssemblyOptions& options) {
  tUprightSolve upright(g, in, goals, s, options);
  tDifferenceMatrix solver;
  solver.Init(6, true, 5.0E-10, false, "EditAssemble");
  solver.Values.fill(0.0);
  solver.Goals.fill(0.0);
  solver.StepSizes = {0.1, 0.1, 0.1, 0.5, 0.5, 0.5, 0.0, 0.0, 0.0};
  // Only a starting pose, with the goals set separately below: a half track of 30 and a tire of 26
  // start the upright at (0, 30, 13), near the expected place.
  solver.Values[1] = s.AssembleHalftrack;
  solver.Values[2] = 0.5 * in.TireDiameter;
  solver.ClearListing();
  // Has to follow the fill with zeros, since it sets just the first six of the nine entries.
  upright.Goals(solver.Goals);
  const tGoalSolveOutcome outcome = RunGoalSolve(solver, [&] { upright.Evaluate(solver.Values, solver.Results); });
  SayGoalSolve("GeoEditJigUnit Problem=True in SolveDoubleAAassemble", outcome);
  // Holds whatever the last Evaluate left, so the result relies on the solve ending with a call at
  // its final values. It is copied even when the solve fails, and Converged is what tells the
  // caller to discard it.
  tFrontAssemblySolution solution = upright.Solution();
  solution.Converged = outcome.Solved;
  solver.Done();
  return solution;
}
