// The view's solvers: the best views on a grid, the two- and three-angle solves of a
// chosen view and the step of the Up/Down/Left/Right buttons.

#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/bellcrank/bell_crank_axis.h"
#include "core/difference_matrix.h"
#include "core/formatting.h"
#include "core/goal_solve.h"
#include "platform/messages.h"

namespace {

double Square(double v) { return v * v; }

}  // namespace

// Searches two grids by brute force with View as scratch: 181 x 181 views 1 degree apart for the
// view in the plane, then 37 x 37 views 5 degrees apart for the view down P-Q. Spin stays as it is
// and takes part in both. ComputeCrankValues has to run first, because the sums read Static,
// PlanePoint and View.Center.
void tBellCrankAxis::FindBestViews() {
  const double keepE = View.Elevation, keepR = View.Rotation;
  const tCrankPoints& s = Static;
  double best = 0.0;
  bool first = true;
  for (int e = 0; e <= 180; ++e)
    for (int r = 0; r <= 180; ++r) {
      View.Elevation = e, View.Rotation = r;
      const double plane = View.GetPixelLocation(PlanePoint).Z;
      const double sum =
          Square(View.GetPixelLocation(s.M).Z - plane) + Square(View.GetPixelLocation(s.V).Z - plane);
      if (first || sum < best) best = sum, PlaneElevation = e, PlaneRotation = r, first = false;
    }
  // With first set again the next view overwrites best, which still holds the smallest sum of the
  // other grid. On equal sums the view met first stays.
  first = true;
  for (int e = 0; e <= 180; e += 5)
    for (int r = 0; r <= 180; r += 5) {
      View.Elevation = e, View.Rotation = r;
      const tViewPlace p = View.GetPixelLocation(s.P), q = View.GetPixelLocation(s.Q);
      const double sum = Square(p.Y - q.Y) + Square(p.Z - q.Z);
      if (first || sum < best) best = sum, AlongElevation = e, AlongRotation = r, first = false;
    }
  View.Elevation = keepE, View.Rotation = keepR;
  const auto whole = [](double value) { return std::to_string(ViewPixel(value)); };
  BestTexts = {whole(AlongElevation) + " " + whole(PlaneElevation), whole(AlongRotation) + " " + whole(PlaneRotation),
               BestTexts[2]};
}

// Zeros describe the wanted view: equal Y and Z lay a line along the sight, equal X and Y stand it
// upright in the main view, equal X and Z lay it level and square to the sight, and equal Z alone
// puts two points at one height. Options 0 and 1 leave the third value at zero.
std::array<double, 3> tBellCrankAxis::Residuals() const {
  const tCrankPoints& s = Static;
  const auto at = [this](const t3Dpoint& p) { return View.GetPixelLocation(p); };
  const tViewPlace P = at(s.P), Q = at(s.Q), M = at(s.M), W = at(s.W), U = at(s.U), V = at(s.V);
  switch (BellCrankAxisOptions.SolverOption) {
    case 0: return {P.Y - Q.Y, P.Z - Q.Z, 0.0};
    case 1: {
      const double plane = at(PlanePoint).Z;
      return {M.Z - plane, V.Z - plane, 0.0};
    }
    case 5: return {P.Y - Q.Y, P.X - Q.X, M.Z - W.Z};
    case 6: return {P.Y - Q.Y, P.X - Q.X, V.Z - U.Z};
    case 10: return {M.Z - W.Z, M.X - W.X, V.Z - U.Z};
    case 11: return {M.Z - W.Z, M.X - W.X, V.Z - M.Z};
    case 12: return {M.Z - W.Z, M.X - W.X, M.Z - U.Z};
    case 20: return {U.Z - V.Z, U.X - V.X, M.Z - W.Z};
    case 21: return {U.Z - V.Z, U.X - V.X, M.Z - U.Z};
    case 22: return {U.Z - V.Z, U.X - V.X, U.Z - W.Z};
    default: return {0.0, 0.0, 0.0};
  }
}

double tBellCrankAxis::ViewObjective() const {
  const int option = BellCrankAxisOptions.SolverOption;
  std::array<double, 3> r = Residuals();
  // The estimate of these two measures the height against V, the solve against U.
  if (option == 21) r[2] = View.GetPixelLocation(Static.M).Z - View.GetPixelLocation(Static.V).Z;
  // Where r[0] is zero, U and V have the same height, so this sum and the solve's residuals vanish
  // at the same views.
  if (option == 22) r[2] = View.GetPixelLocation(Static.W).Z - View.GetPixelLocation(Static.V).Z;
  const bool known = option == 5 || option == 6 || option == 10 || option == 11 || option == 12 || option >= 20;
  return known && option <= 22 ? r[0] * r[0] + r[1] * r[1] + r[2] * r[2] : 0.0;
}

// Tries 13 x 13 x 13 = 2197 views 15 degrees apart, then 7 x 7 x 7 = 343 views 5 degrees apart
// around the best, so Evaluations ends at 2540. View is left at the best angles, which
// Solve3pixels takes as its start.
void tBellCrankAxis::Estimate3angles() {
  Evaluations = 0;
  double best = 0.0, bestE = 0.0, bestR = 0.0, bestS = 0.0;
  const auto tryAt = [&](double e, double r, double s) {
    View.Elevation = e, View.Rotation = r, View.Spin = s;
    const double value = ViewObjective();
    if (Evaluations++ == 0 || value < best) best = value, bestE = e, bestR = r, bestS = s;
  };
  for (int e = 0; e <= 180; e += 15)
    for (int r = 0; r <= 180; r += 15)
      for (int s = 0; s <= 180; s += 15) tryAt(e, r, s);
  // Copied because tryAt moves bestE, bestR and bestS during the fine pass. That pass may leave 0
  // to 180: around a best of 0 it tries -15 to 15.
  const double e0 = bestE, r0 = bestR, s0 = bestS;
  for (int e = -15; e <= 15; e += 5)
    for (int r = -15; r <= 15; r += 5)
      for (int s = -15; s <= 15; s += 5) tryAt(e0 + e, r0 + r, s0 + s);
  View.Elevation = bestE, View.Rotation = bestR, View.Spin = bestS;
  const auto whole = [](double value) { return std::to_string(ViewPixel(value)); };
  BestTexts = {whole(bestE) + " " + std::to_string(Evaluations), whole(bestR), whole(bestS)};
}

// A trial that is not finite falls back to the previous angle, since clamp would not stop a NaN.
// With previous 30, a trial of 47 gives 35 and a trial of 28 stays 28.
double tBellCrankAxis::LimitStep(double previous, double trial) {
  if (!std::isfinite(trial)) return previous;
  return std::clamp(trial, previous - 5.0, previous + 5.0);
}

void tBellCrankAxis::EvaluateTrial(const std::array<double, 9>& values, int variables,
                                   std::array<double, 9>& results) {
  View.Elevation = LimitStep(Previous[0], values[0]);
  View.Rotation = LimitStep(Previous[1], values[1]);
  if (variables == 3) View.Spin = LimitStep(Previous[2], values[2]);
  // The limit moves along with each evaluation: from 0, a trial held at 20 gives 5, 10, 15 and 20
  // in four calls. The limited angles reach View and Previous only; values keeps what the solver
  // proposed.
  Previous = {View.Elevation, View.Rotation, View.Spin};
  const std::array<double, 3> r = Residuals();
  for (int i = 0; i < variables; ++i) results[static_cast<std::size_t>(i)] = r[static_cast<std::size_t>(i)];
}

// The option is checked first because Residuals returns zeros for one it does not list, which
// would look like a solved view.
bool tBellCrankAxis::Solve(int variables) {
  const int option = BellCrankAxisOptions.SolverOption;
  const bool known = variables == 2 ? option == 0 || option == 1
                                    : option == 5 || option == 6 || (option >= 10 && option <= 12) ||
                                          (option >= 20 && option <= 22);
  if (!known) {
    platform::ShowMessage("EvalPixels has unknown SolverOption " + std::to_string(option));
    return false;
  }
  tDifferenceMatrix solver;
  solver.Init(variables, true, 0.001, false, variables == 2 ? "Pixel BC" : "Pixel BC3");
  for (int i = 0; i < variables; ++i) {
    solver.Goals[static_cast<std::size_t>(i)] = 0.0;
    solver.StepSizes[static_cast<std::size_t>(i)] = 5.0;
  }
  solver.ClearListing();
  solver.Values[0] = View.Elevation, solver.Values[1] = View.Rotation, solver.Values[2] = View.Spin;
  const std::array<double, 3> start{View.Elevation, View.Rotation, View.Spin};
  // The first evaluation is limited against Previous, so it must hold the start; angles left by an
  // earlier solve would pull the first trial towards that view.
  Previous = start;
  // During the run only EvaluateTrial writes View, so after a success it holds the angles of the
  // last evaluation.
  const tGoalSolveOutcome outcome =
      RunGoalSolve(solver, [&] { EvaluateTrial(solver.Values, variables, solver.Results); });
  SayGoalSolve(std::string(variables == 2 ? "SolvePixels" : "Solve3pixels") + " Problem=True after tSolver", outcome);
  // The angles a failed solve wandered to are no view: it starts where it began.
  if (!outcome.Solved) View.Elevation = start[0], View.Rotation = start[1], View.Spin = start[2];
  solver.Done();
  return outcome.Solved;
}

bool tBellCrankAxis::SolvePixels() { return Solve(2); }
bool tBellCrankAxis::Solve3pixels() { return Solve(3); }

// Spin is not touched, and SolverOption keeps the new option even when the view is put back.
bool tBellCrankAxis::ViewFromEstimate(int option, double elevation, double rotation, const std::string& title) {
  const tAxisView before = View;
  View.Elevation = elevation, View.Rotation = rotation;
  BellCrankAxisOptions.SolverOption = option;
  // A view that was not found leaves the one the user had, after the solve's one message.
  if (!SolvePixels()) {
    View = before;
    return false;
  }
  platform::ShowMessage(platform::Lines({title, "Elevation" + RealToText10(elevation) + RealToText10(View.Elevation),
                                         "Rotation " + RealToText10(rotation) + RealToText10(View.Rotation)}));
  return true;
}

bool tBellCrankAxis::ViewAlongAxis() {
  return ViewFromEstimate(0, AlongElevation, AlongRotation, "Initial estimate and Solution for View-down-axis");
}

bool tBellCrankAxis::ViewPerpendicular() {
  return ViewFromEstimate(1, PlaneElevation, PlaneRotation, "Initial estimate and Solution for view in plane");
}

// Estimate3angles overwrites View, BestTexts and Evaluations, so all three are saved before it.
// Solve by itself would only go back to the estimate, not to the view the user had.
bool tBellCrankAxis::ViewByOption(int option) {
  const tAxisView before = View;
  const std::array<std::string, 3> bestBefore = BestTexts;
  const int evaluationsBefore = Evaluations;
  BellCrankAxisOptions.SolverOption = option;
  Estimate3angles();
  if (Solve3pixels()) return true;
  View = before;
  BestTexts = bestBefore;
  Evaluations = evaluationsBefore;
  return false;
}

// Turns the view 5 degrees in the mix of elevation and rotation that moves the aim point, one unit
// along view X from the centre, towards (horiz, vert). Slopes come from turning each angle by one
// degree, then a 2x2 system is solved. At zero angles with horiz 1 and vert 0, yR is about
// 0.01745, so dR is about 57.3, dE is 0 and the step is 5 degrees of rotation.
void tBellCrankAxis::Derivatives(double horiz, double vert) {
  const t3Dpoint& c = View.Center;
  const t3Dpoint aim = View.GetReversal(c.X + 1.0, c.Y, c.Z);
  const tViewPlace base = View.GetPixelLocation(aim);
  for (std::size_t k = 0; k < 3; ++k) {
    double& angle = k == 0 ? View.Elevation : k == 1 ? View.Rotation : View.Spin;
    angle += 1.0;
    const tViewPlace moved = View.GetPixelLocation(aim);
    angle -= 1.0;
    Derivative[2 * k] = moved.Y - base.Y;
    Derivative[2 * k + 1] = moved.Z - base.Z;
  }
  const double yE = Derivative[0], zE = Derivative[1], yR = Derivative[2], zR = Derivative[3];
  const double det = yE * zR - yR * zE;
  StepSolve = {0.0, 0.0};
  // With AlternateRotation off this happens at elevation 90: the aim point then lies on the axis
  // the rotation turns about, so yR and zR vanish. View stays as it was.
  if (std::fabs(det) <= 1e-9) {
    platform::ShowMessage(platform::Lines({"Determ is " + RealToText15(det),
                                           "Horiz" + RealToText15(yE) + RealToText15(yR),
                                           "Vert=" + RealToText15(zE) + RealToText15(zR)}));
    return;
  }
  double dE = 0.0, dR = 0.0;
  StepSolve = {0.0, 0.0};
  if (std::fabs(yE) >= 1e-9) {
    dR = std::fabs(zE) >= 1e-9 ? (yE * vert - zE * horiz) / det : vert / zR;
    dE = (horiz - yR * dR) / yE;
  } else {
    // With yE near zero, a det above the limit means that yR * zE is not zero, so neither divisor
    // is zero.
    dR = horiz / yR;
    dE = (vert - zR * dR) / zE;
  }
  const double sumH = yE * dE + yR * dR, sumV = zE * dE + zR * dR;
  if (std::fabs(sumH - horiz) > 0.001 || std::fabs(sumV - vert) > 0.001)
    platform::ShowMessage(platform::Lines({"2x2 solution Elev" + RealToText10(dE) + "  Rot" + RealToText10(dR),
                                           "Horiz " + RealToText10(horiz) + "  SumH" + RealToText10(sumH),
                                           "Vert= " + RealToText10(vert) + "  SumV" + RealToText10(sumV)}));
  StepSolve = {dE, dR};
  // Dividing by a fifth of the length makes the step 5 long: dE 30 and dR 40 give L = 10 and a
  // step of 3 and 4. With horiz and vert both zero L is zero and View stays.
  const double L = 0.2 * std::sqrt(dE * dE + dR * dR);
  if (!(L > 0.0) || !std::isfinite(L)) return;
  View.Elevation += dE / L;
  View.Rotation += dR / L;
}
