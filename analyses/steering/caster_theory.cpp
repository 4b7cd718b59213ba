/*
 * Re-poses one side's static upright on the current ball joints at a wanted toe and reads caster
 * from how its camber answers steer. Analyse runs first: it builds the rigid part and sets
 * DynamicToesteer, the toe from which steer offsets count. Each pose then takes the same path:
 * Solve moves the part through Evaluate, ShowSolution copies the moved points into Solution, and
 * Unsteer works out the caster from Solution. Derivative and Sweep pass through other toes and
 * finish by solving again at the offset they found.
 */
#include "analyses/steering/caster_theory.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "analyses/steering/upright_steering.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "tables/reports/report_reading.h"

namespace steering {

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
// The steering part's local points, turning about the lower ball joint.
constexpr int kB = 0, kE = 1, kH = 2, kK = 3, kC = 4;

t3Dpoint At(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

std::string Point10(const t3Dpoint& p) { return RealToText10(p.X) + RealToText10(p.Y) + RealToText10(p.Z); }

// The secant rate of camber on toe and the caster it gives (-99 without an inverse sine).
double CasterOfRate(double rate) { return std::fabs(rate) < 1.0 ? -std::asin(rate) * kDeg : -99.0; }

}  // namespace

// The 6 matches the six values MovePart takes and the six goals that Solve hands over.
tCasterTheory::tCasterTheory() {
  part_.Init("SteerAxis", 2, kC);
  solver_.Init(6, true, 5.0E-10, false, "Steer Axis");
  solver_.SetAskToAccept(false);
}

tCasterTheory::~tCasterTheory() {
  part_.Done();
  solver_.Done();
}

// Right side points are numbered as they stand and left side points 100 higher, so the E joint is
// 5 on the right and 105 on the left. The Loaded tire and rim fields serve the right side, the
// Unload fields the left.
void tCasterTheory::Analyse(const TSuspensionGeometryRecord& g, bool right) {
  const int twin = right ? 0 : 100;
  const auto design = [&](int n) { return TrueDesignPoint(g, n + twin); };
  const auto current = [&](int n) { return SolvedPoint(g, n + twin); };
  StaticB = design(2), StaticE = design(5), StaticH = design(10), StaticK = design(11), StaticC = design(13);
  CurrentB = current(2), CurrentE = current(5), CurrentH = current(10), CurrentK = current(11);
  CurrentN = current(12), CurrentC = current(13);
  TireRadius = 0.5 * (right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload);
  RimWidth = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  DynamicCamber = FindModelValue(g, "Camber", right ? 1 : 2).First;
  Analyse();
}

void tCasterTheory::Analyse() {
  // A new analysis starts with no secant, so an estimate from earlier points cannot be read as
  // current.
  DerivFormed = false, Deriv = 0.0, EstimatedCaster = -99.0;
  DynamicToesteer = GetToeSteer(CurrentH, CurrentK);
  const bool hub = GeoMath::PointDistance(CurrentH, CurrentK) > 0.001;
  CurrentCamber = hub ? HubCamber(CurrentH, CurrentK) : -99.0;
  CurrentToe = hub ? DynamicToesteer : -99.0;

  Static = MeasureSteerAxis(StaticB, StaticE, StaticC.Z, StaticC);
  Dynamic = MeasureSteerAxis(CurrentB, CurrentE, CurrentC.Z, CurrentC);
  DefinePart();
  // The goal is the current toe itself, which puts LastSteerOffset back to 0.
  Solve(DynamicToesteer);
  ShowSolution(true);
  Unsteer();
  // The joints are the re-posed ones, but the ground height and contact are still the static ones.
  TirePlane = MeasureSteerAxis(Solution.B, Solution.E, StaticC.Z, StaticC);
  TirePlaneSpan = Solution.E.X - Solution.B.X;
}

void tCasterTheory::DefinePart() {
  part_.ClearPart();
  const t3Dpoint points[] = {StaticB, StaticE, StaticH, StaticK, StaticC};
  // The array order must follow kB to kC, because Evaluate and ShowSolution fetch the points back
  // by those numbers.
  for (int local = kB; local <= kC; ++local) part_.Define3LocalPoint(local, points[local], points[local].ID);
  part_.SetRotationPoint(kB);
}

void tCasterTheory::Evaluate(const std::array<double, 9>& values, std::array<double, 9>& results) {
  part_.MovePart({values[0], values[1], values[2], values[3], values[4], values[5]});
  const t3Dpoint B = At(part_, kB), E = At(part_, kE), H = At(part_, kH), K = At(part_, kK);
  // A hub axis of no length keeps the last toe and camber.
  if (GeoMath::PointDistance(H, K) > 0.001) {
    Solution.SolveCamber = HubCamber(H, K);
    Solution.SolveToesteer = GetToeSteer(H, K);
  }
  // The order must match the goals in Solve. E.Z is left out because the part is rigid: with B,
  // E.X and E.Y held, the length B to E settles it. The sixth place goes to toe, which fixes the
  // turn about the line B to E that the joints leave free. The last three results are unused.
  results = {B.X, B.Y, B.Z, E.X, E.Y, Solution.SolveToesteer, 0.0, 0.0, 0.0};
}

// The goal is an absolute toe in degrees, not an offset. The part stays where the solver left it,
// so callers must read it before the next solve.
void tCasterTheory::Solve(double goal) {
  ++solves_;
  const bool solved = SolvePartPlacement(solver_, {CurrentB.X, CurrentB.Y, CurrentB.Z, CurrentE.X, CurrentE.Y, goal},
                                         [this](const auto& values, auto& results) { Evaluate(values, results); });
  // A sweep solves 61 times: its failures are said once for the life of the analysis.
  if (!solved && !failureSaid_) {
    failureSaid_ = true;
    platform::ShowMessage(PartSolveFailureText(solver_));
  }
  LastSteerOffset = goal - DynamicToesteer;
}

// Without labels only the points and contact are refreshed, and the secant from the last labelled
// call stays. Derivative and Sweep rely on this.
void tCasterTheory::ShowSolution(bool labels) {
  tCasterSolution& s = Solution;
  s.B = At(part_, kB), s.E = At(part_, kE), s.H = At(part_, kH), s.K = At(part_, kK), s.C = At(part_, kC);
  s.Contact = TireContact(s.H, s.K, TireRadius);
  if (!labels) return;
  // Back at the current toe there is no secant: the rate of an earlier steer goes.
  DerivFormed = std::fabs(s.SolveToesteer - DynamicToesteer) > 0.001;
  // Deriv and EstimatedCaster keep their old values here, so a reader must check DerivFormed
  // first.
  if (!DerivFormed) return;
  // Camber going from -1.0 to -1.5 over 5 degrees of toe gives -0.1 per degree, and so an
  // estimated caster of asin(0.1), about 5.74 degrees.
  Deriv = (s.SolveCamber - DynamicCamber) / (s.SolveToesteer - DynamicToesteer);
  EstimatedCaster = CasterOfRate(Deriv);
  // An inverse sine stays within 90 degrees either way, so -99 can only mean that the rate had
  // none; the inputs are then shown.
  if (EstimatedCaster != -99.0) return;
  platform::ShowMessage(platform::Lines(
      {"DynamicCamber  " + RealToText10(DynamicCamber), "SolveCamber  " + RealToText10(s.SolveCamber),
       "DynamicToesteer" + RealToText10(DynamicToesteer), "SolveToesteer" + RealToText10(s.SolveToesteer)}));
}

void tCasterTheory::Unsteer() {
  const double t = Solution.SolveToesteer / kDeg, c = std::cos(t), s = std::sin(t);
  // Only the fore-aft places change the side view: X' = X cos t + Y sin t.
  const double bx = Solution.B.X * c + Solution.B.Y * s, ex = Solution.E.X * c + Solution.E.Y * s;
  UnsteeredSpan = ex - bx;
  UnsteeredCaster = AngleOfDegrees(Solution.E.Z - Solution.B.Z, ex - bx);
}

void tCasterTheory::Derivative() {
  // Taken before the solves, since each one overwrites LastSteerOffset. An offset of 10 is solved
  // at 11, at 9 and at 10 again.
  const double g = DynamicToesteer + LastSteerOffset;
  Solve(g + 1.0);
  // Evaluate writes SolveCamber during the solve, so it can be read without ShowSolution.
  const double c1 = Solution.SolveCamber;
  Solve(g - 1.0);
  const double c2 = Solution.SolveCamber;
  // The two toes lie 2 degrees apart, hence the half: cambers of -1.2 and -1.0 give -0.1 per
  // degree.
  CamberDerivative = (c1 - c2) * 0.5;
  Solve(g);
  ShowSolution(false);
  Unsteer();
}

// The offset counts from the current toe, not from the last steer. The labelled ShowSolution must
// come before Derivative, which leaves the secant alone.
void tCasterTheory::SteerTo(double x) {
  Solve(DynamicToesteer + x);
  ShowSolution(true);
  Unsteer();
  Derivative();
}

void tCasterTheory::Sweep() {
  const double offset = LastSteerOffset;
  for (int a = -kSweepEnd; a <= kSweepEnd; ++a) {
    Solve(DynamicToesteer + a);
    ShowSolution(false);
    Unsteer();
    // Offset -30 goes to index 0, 0 to 30 and 30 to 60, as Entry reads them.
    tCasterSweepEntry& e = SweepTable[static_cast<std::size_t>(a + kSweepEnd)];
    e = {Solution.H, Solution.K, Solution.Contact, UnsteeredCaster, Solution.SolveCamber};
    // The first offset seeds both limits, so neither the initial zeros nor an earlier sweep can
    // widen the range.
    MinCaster = a == -kSweepEnd ? e.Caster : std::min(MinCaster, e.Caster);
    MaxCaster = a == -kSweepEnd ? e.Caster : std::max(MaxCaster, e.Caster);
  }
  // The loop ends at +30, so the part, Solution and the un-steered caster are brought back to the
  // offset held before it.
  Solve(DynamicToesteer + offset);
  ShowSolution(false);
  Unsteer();
  SweepMade = true;
}

// The solved column comes from Solution as it stands, so steer should equal LastSteerOffset for
// the solver and the jig to be compared at one toe.
std::string tCasterTheory::JigVerifyText(double steer) const {
  const double a = DynamicToesteer + steer;
  tUprightJig jig;
  if (!jig.Place(CurrentB, CurrentE, CurrentH, CurrentK, CurrentN, TireRadius, "Jig-Steer"))
    return "The ball joints and the hub centre make no jig to steer on.\nGeoCasterTheoryUnit  RotateJig";
  const tSteeredUpright turned = jig.Steer(a);
  const auto current = UprightDistances(CurrentB, CurrentE, CurrentH, CurrentK);
  // Measured from the current joints rather than the solved ones, so a solve that missed the
  // joints shows up as an error too.
  const auto solved = UprightDistances(CurrentB, CurrentE, Solution.H, Solution.K);
  const auto onJig = UprightDistances(CurrentB, CurrentE, turned.H, turned.K);
  double solverError = 0.0, jigError = 0.0;
  for (std::size_t k = 0; k < current.size(); ++k) {
    solverError = std::max(solverError, std::fabs(solved[k] - current[k]));
    jigError = std::max(jigError, std::fabs(onJig[k] - current[k]));
  }
  // The names follow the order of UprightDistances; the fifth, the hub axis itself, is set apart
  // by a blank line below.
  const char* names[] = {"B - H", "E - H", "B - K", "E - K", "H - K"};
  std::vector<std::string> lines = {"RotateTarget( " + RealToText10(turned.Redo),
                                    "Hub_H" + Point10(jig.Turned(CurrentH, a)),
                                    "JigH " + Point10(jig.OnJig(CurrentH)),
                                    "JigK " + Point10(jig.OnJig(CurrentK)),
                                    "BodyRotH" + Point10(turned.H),
                                    "BodyRotK" + Point10(turned.K),
                                    "Toesteer" + RealToText15(turned.Toe),
                                    "",
                                    "Verify current solution"};
  for (std::size_t k = 0; k < current.size(); ++k) {
    if (k == 4) lines.push_back("");
    lines.push_back(names[k] + RealToText15(current[k]) + RealToText15(solved[k]) + RealToText15(onJig[k]));
  }
  lines.push_back("Dist Error" + RealToText15(solverError) + " " + RealToText15(jigError));
  lines.push_back("GeoCasterTheoryUnit  RotateJig");
  return platform::Lines(lines);
}

std::string tCasterTheory::HelpEstimateText() const {
  const tCasterSolution& s = Solution;
  // Written as a negated comparison so that a toe that is not a number also gives the empty text.
  if (!(std::fabs(s.SolveToesteer - DynamicToesteer) > 0.001)) return "";
  // Worked out afresh from Solution, so it does not depend on DerivFormed or on the last labelled
  // call.
  const double rate = (s.SolveCamber - DynamicCamber) / (s.SolveToesteer - DynamicToesteer);
  return platform::Lines({"DynamicCamber  " + RealToText10(DynamicCamber), "SolveCamber  " + RealToText10(s.SolveCamber),
                          "DynamicToesteer" + RealToText10(DynamicToesteer),
                          "SolveToesteer" + RealToText10(s.SolveToesteer), "Deriv is " + RealToText10(rate),
                          "Est Caster" + RealToText10(CasterOfRate(rate))});
}

}  // namespace steering
