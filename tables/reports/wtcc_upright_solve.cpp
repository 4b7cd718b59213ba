// The H-beam analysis' upright solve and height search: each upright as a rigid part
// placed by six values (position and three turns) so that its links keep their design
// lengths from the solved A, the dynamic C and the solved tie-rod end while its tire
// touches the ground; then the height of C at which the upper ball joints keep their
// design distance, found by secant steps.

#include <cmath>
#include <numbers>
#include <string>

#include "body/rigid_part.h"
#include "core/difference_matrix.h"
#include "core/formatting.h"
#include "core/general_text.h"
#include "core/geometry_math.h"
#include "geometry/sample_solver.h"
#include "platform/messages.h"
#include "tables/reports/report_reading.h"
#include "tables/reports/wtcc_analysis.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kAccuracy = 5e-10;
constexpr int kPasses = 9;
constexpr int kRestarts = 5;
// The upright's local points and the record points they stand for.
enum : int { kLocalB = 0, kLocalE = 2, kLocalS = 4, kLocalN = 5, kLocalH = 6, kLocalK = 7 };
constexpr int kHighestPoint = 17;

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

double AsinDegreesOrMark(double sine) { return std::fabs(sine) > 1.0 ? kNoReportValue : std::asin(sine) * kDegrees; }

// One upright against its links: its part, its goal solver and what it has said. Every
// diagnostic is said once per solve, not once per trial.
class tUprightSolve {
public:
  tUprightSolve(const tWtccSide& design, const t3Dpoint& A, const t3Dpoint& C, const t3Dpoint& T, bool right,
                double tireDiameter)
      : A_(A), C_(C), T_(T), right_(right), radius_(tireDiameter / 2.0) {
    part_.Init("Upright", -1, kHighestPoint);
    part_.SetOrderFreeLimit(kHighestPoint);
    const std::pair<int, const t3Dpoint*> points[] = {{kLocalB, &design.B}, {1, &design.B}, {kLocalE, &design.E},
                                                      {3, &design.E},       {kLocalS, &design.S}, {kLocalN, &design.N},
                                                      {kLocalH, &design.H}, {kLocalK, &design.K}};
    const int ids[] = {2, 2, 5, 5, 8, 12, 10, 11};
    for (std::size_t i = 0; i < std::size(points); ++i)
      part_.Define3LocalPoint(points[i].first, *points[i].second, ids[i]);
    part_.SetRotationPoint(kLocalB);
  }
  ~tUprightSolve() { part_.Done(); }
  tUprightSolve(const tUprightSolve&) = delete;
  tUprightSolve& operator=(const tUprightSolve&) = delete;

  tUprightSolution Solve(const tWtccSide& design, const t3Dpoint& designC) {
    tUprightSolution& u = solution_;
    u.LAB = Distance(design.A, design.B);
    u.LCB = Distance(designC, design.B);
    u.LAE = Distance(design.A, design.E);
    u.LCE = Distance(designC, design.E);
    u.LTS = Distance(design.T, design.S);
    tDifferenceMatrix solver;
    solver.Init(6, false, kAccuracy, false, "H-Beam");
    for (std::size_t k = 0; k < 6; ++k) {
      solver.Values[k] = 0.0;
      solver.Goals[k] = 0.0;
      solver.StepSizes[k] = k < 3 ? 0.1 : 0.5;
    }
    solver.ClearListing();
    Evaluate(solver.Values, solver.Goals, true);
    solver.Goals[0] = u.LAB, solver.Goals[1] = u.LCB, solver.Goals[2] = u.LAE;
    solver.Goals[3] = u.LCE, solver.Goals[4] = u.LTS, solver.Goals[5] = 0.0;
    solver.SetAskToAccept(false);
    solver.ClearHistory();
    solver.Reset();
    // The differences are taken once an attempt: an upright that swings far from its
    // design place needs them taken again where the attempt has brought it.
    for (int attempt = 0;; ++attempt) {
      do {
        solver.Process();
        Evaluate(solver.Values, solver.Results, false);
      } while (!solver.Completion());
      if (!solver.Failed() || solver.Terminated() || attempt == kRestarts) break;
      solver.RestartFromBest();
    }
    u.Solved = !solver.Failed();
    if (u.Solved) {
      Evaluate(solver.Values, solver.Results, false);  // the part at the solution, not at a trial
    } else {
      platform::ShowMessage(std::string("GeoWTCCform  The ") + (right_ ? "right" : "left") +
                            " upright could not be solved." + platform::kLineBreak + "SolverMessage is \"" +
                            solver.ResultMessage() + "\".");
    }
    solver.Done();
    return u;
  }

private:
  void Evaluate(std::array<double, tDifferenceMatrixFields::MaxVariables>& values,
                std::array<double, tDifferenceMatrixFields::MaxVariables>& results, bool reference) {
    if (reference) values.fill(0.0);
    if (part_.RangeCheck("GeoWTCCform  pUpright  EvalAArack about to Transform  pointRRR")) SayValues(values, "before");
    part_.MovePart({values[0], values[1], values[2], values[3], values[4], values[5]});
    if (part_.RangeCheck("GeoFixture  pUpright  EvalAArack finished Transform  pointSSS")) SayValues(values, "after");
    tUprightSolution& u = solution_;
    part_.GetPointLocation3(kLocalB, u.B);
    part_.GetPointLocation3(kLocalE, u.E);
    part_.GetPointLocation3(kLocalS, u.S);
    part_.GetPointLocation3(kLocalN, u.N);
    part_.GetPointLocation3(kLocalH, u.H);
    part_.GetPointLocation3(kLocalK, u.K);
    PlaceContact();
    results[0] = Distance(A_, u.B);
    results[1] = Distance(C_, u.B);
    results[2] = Distance(A_, u.E);
    results[3] = Distance(C_, u.E);
    results[4] = Distance(T_, u.S);
    results[5] = u.Contact.Z;
  }

  // The tire touches the ground below the hub centre, leaning with the spindle H-K.
  void PlaceContact() {
    tUprightSolution& u = solution_;
    const t3Dpoint &H = u.H, &K = u.K;
    const double m = Distance(H, K);
    const double s = m <= 1e-5 ? 0.0 : (K.Z - H.Z) / m;
    u.Contact.Z = H.Z - radius_ * std::sqrt(std::max(1.0 - s * s, 0.0));
    const double q = std::hypot(K.X - H.X, K.Y - H.Y);
    if (q <= 0.001) {
      if (!spindleSaid_)
        platform::ShowMessage(platform::Lines(
            {"GeoBuild  EvalAssemble  There is a problem with Dist_HK2=" + GeneralText(q),
             "Point H is " + ResultText10(H.X) + "  " + ResultText10(H.Y) + "  " + ResultText10(H.Z),
             "Point K is " + ResultText10(K.X) + "  " + ResultText10(K.Y) + "  " + ResultText10(K.Z)}));
      spindleSaid_ = true;
      u.Contact.X = H.X, u.Contact.Y = H.Y;
    } else {
      u.Contact.X = H.X + s * radius_ * (K.X - H.X) / q;
      u.Contact.Y = H.Y + s * radius_ * (K.Y - H.Y) / q;
    }
    if (m > 0.001) {
      u.Camber = -AsinDegreesOrMark((K.Z - H.Z) / m);
      u.ForeAft = AsinDegreesOrMark(radius_ > 0.0 ? (u.N.X - H.X) / radius_ : 2.0);
      const double toe = AsinDegreesOrMark((K.X - H.X) / m);
      u.ToeSteer = right_ && !IsNoValue(toe) ? -toe : toe;
    }
  }

  void SayValues(const std::array<double, tDifferenceMatrixFields::MaxVariables>& v, const char* when) {
    if (rangeSaid_) return;
    rangeSaid_ = true;
    platform::ShowMessage(platform::Lines(
        {"SolveX" + ResultText10(v[0]) + " SolveY" + ResultText10(v[1]) + " SolveZ" + ResultText10(v[2]),
         "SolveXY" + ResultText10(v[3]) + " SolveXZ" + ResultText10(v[4]) + " SolveYZ" + ResultText10(v[5]),
         std::string("These are the values ") + when + " the transform."}));
  }

  t3Dpart part_;
  t3Dpoint A_, C_, T_;
  bool right_;
  double radius_;
  tUprightSolution solution_;
  bool spindleSaid_ = false, rangeSaid_ = false;
};

}  // namespace

void tWtccAnalysis::SolveUpright(int side) {
  const tWtccSide& design = Static[static_cast<std::size_t>(side)];
  const tWtccSide& solved = Dynamic[static_cast<std::size_t>(side)];
  // The tie rod's chassis end is the solved T of the side, whose design distance to S the
  // solve holds; each side's links run to its own design C.
  tUprightSolve upright(design, solved.A, DynamicC, solved.T, side == 0, TireDiameter);
  Uprights[static_cast<std::size_t>(side)] = upright.Solve(design, design.C);
}

void tWtccAnalysis::ComputeBothSides() {
  if (Solid()) {
    platform::ShowMessage(kWtccIndependentOnly);
    return;
  }
  AnalyseIndependent();
  Lines.push_back(" ");
  if (!DynamicCValid) return;  // said by the analysis: there is no C to hold the links to
  for (int side = 0; side < 2; ++side) {
    SolveUpright(side);
    const tUprightSolution& u = Uprights[static_cast<std::size_t>(side)];
    const tWtccSide& solved = Dynamic[static_cast<std::size_t>(side)];
    Lines.push_back(side == 0 ? "Solve for right side:" : "Solve for left side:");
    Lines.push_back("Camber  " + ResultText10(u.Camber));
    Lines.push_back("Toesteer" + ResultText10(u.ToeSteer));
    Lines.push_back("Contact " + ResultText10(u.Contact.Y));
    Lines.push_back(" ");
    Lines.push_back("DynamicC" + ResultVectorText10(DynamicC));
    Lines.push_back("Solve B " + ResultVectorText10(u.B));
    Lines.push_back("Solve E " + ResultVectorText10(u.E));
    Lines.push_back("Solve S " + ResultVectorText10(u.S));
    Lines.push_back("Solve H " + ResultVectorText10(u.H));
    Lines.push_back("Solve K " + ResultVectorText10(u.K));
    Lines.push_back("Solve N " + ResultVectorText10(u.N));
    Lines.push_back("Contact " + ResultVectorText10(u.Contact));
    Lines.push_back(" ");
    Lines.push_back("Link A-B" + ResultText15(u.LAB) + ResultText15(Distance(solved.A, u.B)));
    Lines.push_back("Link C-B" + ResultText15(u.LCB) + ResultText15(Distance(DynamicC, u.B)));
    Lines.push_back("Link A-E" + ResultText15(u.LAE) + ResultText15(Distance(solved.A, u.E)));
    Lines.push_back("Link C-E" + ResultText15(u.LCE) + ResultText15(Distance(DynamicC, u.E)));
    Lines.push_back("Link T-S" + ResultText15(u.LTS) + ResultText15(Distance(solved.T, u.S)));
    Lines.push_back(" ");
  }
  Lines.push_back("E - Eopp" + ResultText15(Distance(Uprights[0].E, Uprights[1].E)) + ResultText15(Height));
}

bool tWtccAnalysis::SolveCHeight() {
  Converged = false;
  if (Solid()) {
    platform::ShowMessage(kWtccIndependentOnly);
    return false;
  }
  tSampleSolver sampler;
  sampler.Init(StaticEE, 0, 0, 0, 0);
  const auto spread = [this] { return Distance(Uprights[0].E, Uprights[1].E); };
  ComputeBothSides();
  sampler.Solver1(false, false, BaseHeight * 100.0, spread());
  double x = BaseHeight + (record_.Metric_Units ? 0.1 : 0.01);
  for (int pass = 0; pass < kPasses && DynamicCValid; ++pass) {
    Height = x;
    FirstHeight = false;
    ComputeBothSides();
    // A height beyond the reach of the A points (said by the analysis) ends the search.
    if (!DynamicCValid) break;
    const double next = sampler.Solver1(false, false, x * 100.0, spread()) / 100.0;
    Converged = std::fabs(Height - next) < 1e-5 && Uprights[0].Solved && Uprights[1].Solved;
    x = next;
    if (Converged) break;
  }
  ShownHeight = x;
  sampler.Done();
  return Converged;
}
