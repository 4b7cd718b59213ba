/*
 * Places a solid rear axle by driving nine results to nine goals, then stores it.
 * AssembleRearaxleCompute checks the constraint count, gathers the chassis points and the halves'
 * local points, and passes them to SolveRearaxleAssemble, which turns the settings into goal slots
 * and lets the solver move two rigid parts until the results meet the goals. The solve works in
 * vehicle coordinates while the record keeps left points mirrored, so Y is flipped on the way in
 * and again on the way out. The program-wide AssembleSettings supply the goals and are updated by
 * the write-back.
 */
#include "jigs/assembly/rear_assembly.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "body/rigid_part.h"
#include "core/difference_matrix.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/goal_solve.h"
#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_part.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using jig_vector::To3D;
using jig_vector::ToGeo;
using R = TSuspensionGeometryRecord;

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
const std::string kBreak = platform::kLineBreak;
constexpr int kLocalPoints = 17;
// The halves' local points.
enum tLocal { kOrigin = 0, kH = 1, kK = 2, kN = 3, kE = 4, kS = 5, kSixth = 6 };
// Design point numbers (right side; the left twin is 100 on).
constexpr int pA = 1, pE = 5, pS = 8, pT = 9, pH = 10, pK = 11, pN = 12, pContact = 13, pJ = 71, pI = 72;

std::string TrueFalse(bool b) { return b ? "True" : "False"; }

// A left point stored at Y = 30 comes back at Y = -30. Used raw, it would put the left chassis end
// on the right side of the car.
t3Dpoint Vehicle(const R& g, int n, bool left) {
  t3Dpoint p = To3D(g.Points[static_cast<std::size_t>(left ? LeftTwin(n) : n)]);
  if (left) p.Y = -p.Y;
  return p;
}

t3Dpoint Mirrored(t3Dpoint p) {
  p.Y = -p.Y;
  return p;
}

double Dist(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

}  // namespace

// One running counter assigns the slots, so the order of the take calls matters as much as the
// flags. Right upper, right lower, left upper and rear steer give counts 0, 1, 2 and 3: the steer
// is passed over on the right, which already has two goals, and fills slot 3.
bool RearGoalSlots(const tAssembleSettingsValues& s, std::array<tRearGoal, 4>& slots) {
  slots.fill(tRearGoal::RearSteer);
  int counter = -1;
  bool sound = true;
  // The counter rises even for a goal that does not fit: a third right goal reaches 2, is not
  // stored, and makes the check for 1 fail.
  const auto take = [&](bool flag, tRearGoal goal, int first, const char* error) {
    if (!flag) return;
    ++counter;
    if (counter == first || counter == first + 1) {
      slots[static_cast<std::size_t>(counter)] = goal;
    } else {
      sound = false;
      if (error) platform::ShowMessage(std::string(error) + " SolveRearaxleAssemble Cons is " + std::to_string(counter));
    }
  };
  take(s.ConRightUpper, tRearGoal::RightUpper, 0, nullptr);
  take(s.ConRightLower, tRearGoal::RightLower, 0, nullptr);
  take(s.ConRightX, tRearGoal::RightX, 0, "ERROR #3");
  take(s.ConRightIndex, tRearGoal::RightIndex, 0, "ERROR #4");
  if (s.ConRearSteer && counter < 1) take(true, tRearGoal::RearSteer, 0, nullptr);
  if (counter != 1) {
    sound = false;
    platform::ShowMessage("ERROR #5 Left side has Cons " + std::to_string(counter) + " should be 1" + kBreak +
                          "ConRightUpper" + TrueFalse(s.ConRightUpper) + kBreak + "ConRightLower" +
                          TrueFalse(s.ConRightLower) + kBreak + "ConRightX = " + TrueFalse(s.ConRightX) + kBreak +
                          "ConRearSteer" + TrueFalse(s.ConRearSteer));
  }
  take(s.ConLeftUpper, tRearGoal::LeftUpper, 2, "ERROR #6");
  take(s.ConLeftLower, tRearGoal::LeftLower, 2, "ERROR #7");
  take(s.ConLeftX, tRearGoal::LeftX, 2, "ERROR #8");
  take(s.ConLeftIndex, tRearGoal::LeftIndex, 2, "ERROR #9");
  if (s.ConRearSteer && counter < 3) take(true, tRearGoal::RearSteer, 2, nullptr);
  if (counter != 3) {
    sound = false;
    platform::ShowMessage("ERROR #10 Panhard has Cons " + std::to_string(counter) + " should be 3" + kBreak +
                          "ConLeftUpper" + TrueFalse(s.ConLeftUpper) + kBreak + "ConLeftLower" +
                          TrueFalse(s.ConLeftLower) + kBreak + "ConLeftX = " + TrueFalse(s.ConLeftX) + kBreak +
                          "ConRearSteer" + TrueFalse(s.ConRearSteer));
  }
  return sound;
}

bool GatherRearAssembly(const R& g, tRearAssemblyInputs& in) {
  if (!g.Have_RearRightJig) {
    platform::ShowMessage("Have_RearRightJig is false" + kBreak + "GeoEditJigUnit  AssembleRearaxleCompute");
    return false;
  }
  if (!g.Have_RearLeftJig) return false;
  in = {};
  in.A = Vehicle(g, pA, false);
  in.T = Vehicle(g, pT, false);
  in.I = Vehicle(g, pI, false);
  in.LeftA = Vehicle(g, pA, true);
  in.LeftT = Vehicle(g, pT, true);
  in.RightDiameter = g.Tire_Diameter_Loaded;
  in.LeftDiameter = g.Tire_Diameter_Unload;
  in.UseNewSteer = ProgramOptions.UseNewSteer;
  // The halves keep the shapes their jigs hold. The jig frames need not be right-handed
  // (the arm jigs choose their axes per side), so each jig point is carried back to the
  // body by its jig before it is taken about the hub centre: the halves then start a
  // half track out and a tire radius up, the pose the axle has on its jigs.
  const double w = 0.25 * (g.Track_Loaded + g.Track_Unload);
  // The factor 0.25 averages the two sides and halves the result in one step: diameters of 26 and
  // 27 give r = 13.25, and tracks of 60 and 62 give w = 30.5 for both halves.
  const double r = 0.25 * (g.Tire_Diameter_Loaded + g.Tire_Diameter_Unload);
  // Taking each point relative to the hub drops the place where the jig stands on the body. The
  // shift then puts H exactly at (0, y, z), which leaves the local origin at ground height midway
  // between the hubs.
  const auto local = [](const tJigAarmData& jig, double y, double z, std::array<t3Dpoint, 7>& points) {
    const t3Dpoint hub = MountOnBody(jig.Part, To3D(jig.JigA));
    const auto at = [&](const tGeoPoint& p) {
      const t3Dpoint b = MountOnBody(jig.Part, To3D(p));
      return t3Dpoint{b.X - hub.X, b.Y - hub.Y + y, b.Z - hub.Z + z, 0};
    };
    points[kOrigin] = {0.0, 0.0, 0.0, 0};
    points[kH] = at(jig.JigA);
    points[kK] = at(jig.JigB2);
    points[kN] = at(jig.JigB);
    points[kE] = at(jig.JigP);
    points[kS] = at(jig.JigQ);
    points[kSixth] = at(jig.Jig5);
  };
  local(g.RearRightJig, w, r, in.Right);
  local(g.RearLeftJig, -w, r, in.Left);
  // The left half carries the right hub centre, which ties the halves together.
  in.Left[kSixth] = in.Right[kH];
  return true;
}

// The two axle halves of one compute.
class tRearAxleHalves {
public:
  tRearAxleHalves(const tRearAssemblyInputs& in, const tAssembleSettingsValues& s,
                  const std::array<tRearGoal, 4>& slots)
      : in_(in), s_(s), slots_(slots) {
    Build(right_, "RearRight", in.Right);
    Build(left_, "RearLeft", in.Left);
  }
  ~tRearAxleHalves() {
    right_.Done();
    left_.Done();
  }
  tRearAxleHalves(const tRearAxleHalves&) = delete;
  tRearAxleHalves& operator=(const tRearAxleHalves&) = delete;

  // The order must match the results of Evaluate. Entries 5 to 8 stay zero because they stand for
  // the two contact heights and the two tie mismatches, which must vanish.
  std::array<double, 9> Goals() const {
    std::array<double, 9> goals{};
    for (std::size_t i = 0; i < slots_.size(); ++i) goals[i] = Target(slots_[i]);
    goals[4] = s_.ConPanhard ? s_.AssemblePanhardLength : s_.AssembleLeftLateral;
    return goals;
  }

  // One trial. Both halves get the same position from v[0] to v[2] but their own three angles, so
  // they share one origin whatever the solver tries. The points in x are overwritten by each call,
  // while Evaluations keeps adding up.
  std::array<double, 9> Evaluate(const std::array<double, 9>& v, tRearAssemblySolution& x) {
    ++x.Evaluations;
    right_.MovePart({v[0], v[1], v[2], v[3], v[4], v[5]});
    left_.MovePart({v[0], v[1], v[2], v[6], v[7], v[8]});
    right_.GetPointLocation3(kH, x.RightH);
    right_.GetPointLocation3(kK, x.RightK);
    right_.GetPointLocation3(kE, x.RightE);
    right_.GetPointLocation3(kS, x.RightS);
    right_.GetPointLocation3(kSixth, x.RightJ);
    left_.GetPointLocation3(kH, x.LeftH);
    left_.GetPointLocation3(kK, x.LeftK);
    left_.GetPointLocation3(kE, x.LeftE);
    left_.GetPointLocation3(kS, x.LeftS);
    left_.GetPointLocation3(kSixth, x.LeftTie);
    Wheel(x.RightH, x.RightK, in_.RightDiameter, "Right", x.RightContact, x.RightCamber, x.RightToe);
    Wheel(x.LeftH, x.LeftK, in_.LeftDiameter, "Left", x.LeftContact, x.LeftCamber, x.LeftToe);
    x.RightIndex = SideViewIndexAngle(ToGeo(x.RightE), ToGeo(x.RightS));
    x.LeftIndex = SideViewIndexAngle(ToGeo(x.LeftE), ToGeo(x.LeftS));

    std::array<double, 9> results{};
    for (std::size_t i = 0; i < slots_.size(); ++i) results[i] = Measure(slots_[i], x);
    results[4] = s_.ConPanhard ? Dist(x.RightJ, in_.I) : x.LeftContact.Y;
    // Both tires on the ground, and both halves agreeing where the right hub is.
    results[5] = x.RightContact.Z;
    results[6] = x.LeftContact.Z;
    // Y needs no result of its own. The tie point and the right H have the same local coordinates
    // and turn about the same origin, so they lie equally far from it; once X and Z agree, Y can
    // differ only in sign. That keeps nine results for nine unknowns.
    results[7] = x.LeftTie.X - x.RightH.X;
    results[8] = x.LeftTie.Z - x.RightH.Z;
    return results;
  }

private:
  static void Build(t3Dpart& part, const char* name, const std::array<t3Dpoint, 7>& points) {
    part.Init(name, 0, kLocalPoints);
    part.SetOrderFreeLimit(kLocalPoints);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const int n = static_cast<int>(i);
      part.Define3LocalPoint(n, points[i], n);
    }
    part.SetRotationPoint(kOrigin);
  }

  // The contact, camber and toe of a wheel turning about H-K; a wheel whose axis has no
  // plan length is said once a compute.
  void Wheel(const t3Dpoint& H, const t3Dpoint& K, double diameter, const char* side, t3Dpoint& contact,
             double& camber, double& toe) {
    const GeoMath::tWheelOnAxis wheel = GeoMath::WheelOnAxis(H, K, 0.5 * diameter);
    contact = wheel.Contact;
    if (!wheel.PlanDefined && !hubAxisSaid_) {
      hubAxisSaid_ = true;
      platform::ShowMessage("GeoBuild  EvalRearaxleAssemble  There is a problem with Dist_HK2/" + std::string(side) +
                            "=" + RealToText10(wheel.PlanLength) + kBreak + "Point H is " + VectorToText10(H) +
                            kBreak + "Point K is " + VectorToText10(K));
    }
    const double d = wheel.AxisLength, h = wheel.PlanLength;
    camber = -std::asin(wheel.InclineSin) * kDeg;
    // With K.X - H.X = 0.4, a plan length of 8 gives a toe of -2.87 degrees, while a full axis
    // length of 10 gives -2.29. A length of 1e-5 or less gives zero toe instead of dividing by
    // almost nothing, and the clamp keeps rounding from pushing asin out of its range.
    const double toeLength = in_.UseNewSteer ? h : d;
    const double toeSine = toeLength > 1e-5 ? (K.X - H.X) / toeLength : 0.0;
    toe = -std::asin(std::clamp(toeSine, -1.0, 1.0)) * kDeg;
  }

  // Target and Measure must treat each goal as the same quantity, with the same sign and unit,
  // since the solver drives one to the other.
  double Target(tRearGoal goal) const {
    switch (goal) {
      case tRearGoal::RightUpper: return s_.AssembleUpperRightLength;
      case tRearGoal::RightLower: return s_.AssembleLowerRightLength;
      case tRearGoal::RightX: return s_.AssembleRightForeAft;
      case tRearGoal::RightIndex: return s_.AssembleRightIndex;
      case tRearGoal::RearSteer: return s_.AssembleRearSteer;
      case tRearGoal::LeftUpper: return s_.AssembleUpperLeftLength;
      case tRearGoal::LeftLower: return s_.AssembleLowerLeftLength;
      case tRearGoal::LeftX: return s_.AssembleLeftForeAft;
      case tRearGoal::LeftIndex: return s_.AssembleLeftIndex;
    }
    return 0.0;
  }
  double Measure(tRearGoal goal, const tRearAssemblySolution& x) const {
    switch (goal) {
      case tRearGoal::RightUpper: return Dist(x.RightS, in_.T);
      case tRearGoal::RightLower: return Dist(x.RightE, in_.A);
      case tRearGoal::RightX: return x.RightContact.X;
      case tRearGoal::RightIndex: return x.RightIndex;
      case tRearGoal::RearSteer: return x.LeftContact.X - x.RightContact.X;
      case tRearGoal::LeftUpper: return Dist(x.LeftS, in_.LeftT);
      case tRearGoal::LeftLower: return Dist(x.LeftE, in_.LeftA);
      case tRearGoal::LeftX: return x.LeftContact.X;
      case tRearGoal::LeftIndex: return x.LeftIndex;
    }
    return 0.0;
  }

  // The inputs and settings are held by reference and must outlive this object; the slots are its
  // own copy.
  const tRearAssemblyInputs& in_;
  const tAssembleSettingsValues& s_;
  std::array<tRearGoal, 4> slots_;
  t3Dpart right_, left_;
  bool hubAxisSaid_ = false;
};

std::array<double, 9> EvalRearaxleAssemble(tRearAxleHalves& halves, const std::array<double, 9>& unknowns,
                                           tRearAssemblySolution& placed) {
  return halves.Evaluate(unknowns, placed);
}

namespace {

// A link set to "Extend chassis mount" keeps its target length by sliding its chassis
// end M along X from the placed axle end P; a target shorter than the link's offset in
// the cross plane leaves M at P's X and says so.
void SlideChassisMount(const t3Dpoint& P, tGeoPoint& M, double L, const std::string& name,
                       const std::string& label) {
  // q is the squared offset across X. For L = 20 with 12 in Y and none in Z, q = 144 and d = 16,
  // so M moves to P.X - 16. P.X + 16 would keep the length too, but the smaller X is taken
  // whichever side M was on before.
  const double q = (P.Y - M.Y) * (P.Y - M.Y) + (P.Z - M.Z) * (P.Z - M.Z);
  double d = 0.0;
  if (L * L > q)
    d = std::sqrt(L * L - q);
  else
    platform::ShowMessage("ERROR  " + name + (name == "Panhard Rod" ? " length" : "") + RealToText10(L) + kBreak +
                          "Offset" + RealToText10(q));
  const tGeoPoint original = M;
  M.X = P.X - d;
  platform::ShowMessage("Slide " + name + " Dist=" + RealToText10(L) + kBreak + "Orig " + VectorToText10(original) +
                        kBreak + "Slide" + RealToText10(d) + kBreak + label + VectorToText10(M));
}

std::string AcceptQuestion(const tRearAssemblySolution& x) {
  return "Solution of Rearaxle Jig problem" + kBreak + "SolveRight " + VectorToText10(x.RightContact) + kBreak +
         "SolveRightE" + VectorToText10(x.RightE) + kBreak + "SolveRightS" + VectorToText10(x.RightS) + kBreak +
         "SolveRightJ" + VectorToText10(x.RightJ) + kBreak + "Camber,Toe" + RealToText10(x.RightCamber) +
         RealToText10(x.RightToe) + kBreak + "SolveLeft " + VectorToText10(x.LeftContact) + kBreak + "SolveLeftE" +
         VectorToText10(x.LeftE) + kBreak + "SolveLeftS" + VectorToText10(x.LeftS) + kBreak + "Camber,Toe" +
         RealToText10(x.LeftCamber) + RealToText10(x.LeftToe);
}

// Besides the record, the settings receive the reached values, so goals that were free in this
// solve afterwards show where the axle ended. The link and Panhard lengths stay as targets. The
// Loaded fields written here belong to the right side, the Unload fields to the left.
void WriteBack(R& g, const tRearAssemblySolution& x) {
  tAssembleSettingsValues& s = AssembleSettings;
  s.AssembleRightForeAft = x.RightContact.X;
  s.AssembleLeftForeAft = x.LeftContact.X;
  s.AssembleRightIndex = x.RightIndex;
  s.AssembleLeftIndex = x.LeftIndex;
  s.AssembleLeftLateral = x.LeftContact.Y;
  s.AssembleRearSteer = x.LeftContact.X - x.RightContact.X;
  const auto point = [&g](int n) -> tGeoPoint& { return g.Points[static_cast<std::size_t>(n)]; };
  constexpr int kExtend = 2;

  // Right side, vehicle coordinates as stored.
  point(pE) = ToGeo(x.RightE);
  point(pS) = ToGeo(x.RightS);
  point(pJ) = ToGeo(x.RightJ);
  if (s.RearUpperRightOption == kExtend)
    SlideChassisMount(x.RightS, point(pT), s.AssembleUpperRightLength, "Right Upper", "PointT");
  if (s.RearLowerRightOption == kExtend)
    SlideChassisMount(x.RightE, point(pA), s.AssembleLowerRightLength, "Right Lower", "PointA");
  if (s.RearPanhardOption == kExtend)
    SlideChassisMount(x.RightJ, point(pI), s.AssemblePanhardLength, "Panhard Rod", "PointI");
  // H and K are rebuilt from contact, camber and toe, not copied from the solved hub points. The
  // contact's Y is doubled to a full track, so the left call must pass the mirrored contact; twin
  // shifts the point numbers by 0 or 100.
  const auto hubs = [&](int twin, const t3Dpoint& contact, double diameter, double camber, double toe) {
    double hx = 0, hy = 0, hz = 0, kx = 0, ky = 0, kz = 0;
    GeoMath::DetermineHubPoints(ProgramOptions.UseNewSteer, 2.0 * contact.Y, diameter, camber, toe, contact.X, hx,
                                hy, hz, kx, ky, kz);
    point(pH + twin) = {hx, hy, hz};
    point(pK + twin) = {kx, ky, kz};
  };
  point(pN) = point(pContact) = ToGeo(x.RightContact);
  g.Wheelbase_Loaded = x.RightContact.X;
  g.Camber_Setting_Loaded = x.RightCamber;
  g.Toe_Setting_Loaded = x.RightToe;
  hubs(0, x.RightContact, g.Tire_Diameter_Loaded, x.RightCamber, x.RightToe);

  // Left side: stored in the right side's sign of Y.
  const t3Dpoint E = Mirrored(x.LeftE), S = Mirrored(x.LeftS), contact = Mirrored(x.LeftContact);
  // The slides below also need the mirrored E and S, because the chassis points they work on are
  // in stored form. A stored chassis Y of 15 and an axle end at vehicle Y = -18 are 3 apart, but
  // would seem 33 apart without the flip.
  point(LeftTwin(pE)) = ToGeo(E);
  point(LeftTwin(pS)) = ToGeo(S);
  if (s.RearUpperLeftOption == kExtend)
    SlideChassisMount(S, point(LeftTwin(pT)), s.AssembleUpperLeftLength, "Left Upper", "PointT");
  if (s.RearLowerLeftOption == kExtend)
    SlideChassisMount(E, point(LeftTwin(pA)), s.AssembleLowerLeftLength, "Left Lower", "PointA");
  point(LeftTwin(pN)) = point(LeftTwin(pContact)) = ToGeo(contact);
  g.Wheelbase_Offset = contact.X;
  g.Camber_Setting_Unload = x.LeftCamber;
  g.Toe_Setting_Unload = x.LeftToe;
  hubs(100, contact, g.Tire_Diameter_Unload, x.LeftCamber, x.LeftToe);
  g.GeometryChanged = true;
}

}  // namespace

// Each false return comes before WriteBack, so it leaves the record and the settings as they were.
bool SolveRearaxleAssemble(R& g, const tRearAssemblyInputs& in, bool quiet, tRearAssemblySolution* solution) {
  const tAssembleSettingsValues& s = AssembleSettings;
  std::array<tRearGoal, 4> slots{};
  if (!RearGoalSlots(s, slots)) return false;
  tRearAxleHalves halves(in, s, slots);
  tDifferenceMatrix solver;
  solver.Init(9, true, 5.0E-10, false, "EditAssemble");
  // Zeros mean the pose built by GatherRearAssembly, with the hubs a half track out and a tire
  // radius up, so the search starts from an axle near the ground. The first three step sizes
  // belong to the position, the other six to the angles.
  solver.Values.fill(0.0);
  solver.StepSizes = {0.1, 0.1, 0.1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
  solver.ClearListing();
  solver.Goals = halves.Goals();
  // x holds whichever trial ran last, which need not be the one for the solver's final values.
  // That is why a converged solve is evaluated once more, and Evaluations counts that call too.
  tRearAssemblySolution x;
  const tGoalSolveOutcome outcome =
      RunGoalSolve(solver, [&] { solver.Results = EvalRearaxleAssemble(halves, solver.Values, x); });
  SayGoalSolve("GeoEditJigUnit Problem=True in SolveRearaxleAssemble", outcome);
  x.Converged = outcome.Solved;
  // An axle the solver did not place is neither offered nor written.
  if (!x.Converged) {
    if (solution) solution->Converged = false;
    solver.Done();
    return false;
  }
  // The placement of the values the solver ended on.
  solver.Results = EvalRearaxleAssemble(halves, solver.Values, x);
  solver.Done();
  // Filled before the question is asked, so after a No the caller holds a converged solution that
  // was not written; only the return value tells the difference. Quiet skips the question but not
  // the slide messages of WriteBack.
  if (solution) *solution = x;
  if (!quiet && !platform::AskYesNo(AcceptQuestion(x))) return false;
  WriteBack(g, x);
  return true;
}

bool AssembleRearaxleCompute(R& g, bool quiet, tRearAssemblySolution* solution) {
  bool added = false;
  // Five is the four slot goals plus one lateral constraint, either the Panhard length or the left
  // contact's Y. Another count stops the command before the jigs are read.
  if (CountRearConstraints(added) != 5) return false;
  tRearAssemblyInputs in;
  if (!GatherRearAssembly(g, in)) return false;
  return SolveRearaxleAssemble(g, in, quiet, solution);
}
