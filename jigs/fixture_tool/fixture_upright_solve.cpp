/*
 * Places a rigid part by feeding six trial values to the goal solver and giving it back six
 * measures of the part so placed. SolveUprightPart supplies the evaluation: it moves the part,
 * reads the placed points and has MeasureUpright turn them into measures. SolvePartPlacement wraps
 * any such evaluation and puts the part back after a failure, and SolveSixPlacement sets up the
 * solver and carries values and results across. Each trial leaves the part moved, so the part
 * itself is state shared by all these layers.
 */
#include "jigs/fixture_tool/fixture_upright_solve.h"

#include <cmath>
#include <cstdio>

#include "core/difference_matrix.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"

namespace {

constexpr double kSolveAccuracy = 5.0E-10;

std::string Field(double v) { return FixedPointText(v, 10, 3); }

std::string General(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

}  // namespace

std::string PlacementRangeText(std::string_view head, const char* when, const tSixValues& v) {
  return std::string(head) + "  EvalAArack/" + when + " Transform  SolveX=" + Field(v[0]) + "  SolveY=" +
         Field(v[1]) + "  SolveZ=" + Field(v[2]) + "\r\nSolveXY=" + Field(v[3]) + "  SolveXZ=" + Field(v[4]) +
         "  SolveYZ=" + Field(v[5]);
}

std::string HubAxisText(double planLength, const t3Dpoint& H, const t3Dpoint& K) {
  const auto point = [](const t3Dpoint& p) { return Field(p.X) + "  " + Field(p.Y) + "  " + Field(p.Z); };
  return "O_Suspen  GetSuspension  There is a problem with Dist_HK2=" + General(planLength) + "\r\nPoint H is " +
         point(H) + "\r\nPoint K is " + point(K);
}

namespace {

t3Dpoint Placed(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

}  // namespace

tPartPlacement PlacementOf(const tSixValues& v) { return {v[0], v[1], v[2], v[3], v[4], v[5]}; }

// The measures are lengths and ratios, not angles, and the goals must be in the same order and
// form. A caster measure with E 0.5 further along X than B and 10 above it is 0.5 / 10 = 0.05.
tUprightMeasure MeasureUpright(const tFixtureUprightPoints& p, const tUprightMeasureSettings& s) {
  tUprightMeasure m;
  const GeoMath::tWheelOnAxis wheel = GeoMath::WheelOnAxis(p.H, p.K, s.TireDiameter / 2.0);
  m.Contact = wheel.Contact;
  m.PlanLength = wheel.PlanLength;
  m.HubAxisVertical = !wheel.PlanDefined;
  // Options 0 and 1 hold the hub's Y and the contact's X; the others hold the distances from B to
  // the two arm pivots A and C.
  if (HubTrackOption(s.Option)) {
    m.Measures[0] = p.H.Y;
    m.Measures[1] = m.Contact.X;
  } else {
    m.Measures[0] = GeoMath::PointDistance(p.A, p.B);
    m.Measures[1] = GeoMath::PointDistance(p.C, p.B);
  }
  m.Measures[2] = (p.K.Z - p.H.Z) / s.HubAxisLength;
  m.Measures[3] = CasterOption(s.Option) ? (p.E.X - p.B.X) / (p.E.Z - p.B.Z) : (p.H.X - p.B.X) / (p.H.Z - p.B.Z);
  // Toe is divided by the axis' plan length or by its full length. The two differ once the axis is
  // tilted, so the goal must be formed with the same choice.
  const double toeLength = s.UseNewSteer ? wheel.PlanLength : s.HubAxisLength;
  m.Measures[4] = (p.K.X - p.H.X) / toeLength;
  m.Measures[5] = m.Contact.Z;
  return m;
}

tGoalSolveOutcome SolveSixPlacement(const std::string& name, const tSixValues& goals,
                                    const std::function<tSixValues(const tSixValues&)>& evaluate) {
  tDifferenceMatrix solver;
  solver.Init(6, true, kSolveAccuracy, false, name);
  // A question at the iteration limit would come from inside an edit's handler.
  solver.SetAskToAccept(false);
  for (std::size_t k = 0; k < 6; ++k) {
    solver.Values[k] = 0.0;
    solver.StepSizes[k] = kPlacementSteps[k];
    solver.Goals[k] = goals[k];
  }
  solver.ClearListing();
  const tGoalSolveOutcome outcome = RunGoalSolve(solver, [&] {
    tSixValues values{};
    for (std::size_t k = 0; k < 6; ++k) values[k] = solver.Values[k];
    const tSixValues results = evaluate(values);
    for (std::size_t k = 0; k < 6; ++k) solver.Results[k] = results[k];
  });
  solver.Done();
  return outcome;
}

tGoalSolveOutcome SolvePartPlacement(t3Dpart& part, const std::string& name, const tSixValues& goals,
                                     const std::function<tSixValues(const tSixValues&)>& evaluate) {
  // Taken before the solve, because every evaluation moves the part and the old placement could
  // not be recovered afterwards.
  const tPartPlacement before = part.Placement;
  const tGoalSolveOutcome outcome = SolveSixPlacement(name, goals, evaluate);
  if (!outcome.Solved) part.MovePart(before);
  return outcome;
}

tUprightSolve SolveUprightPart(const t3Dpart& chassis, t3Dpart& part, const tUprightMeasureSettings& s,
                               const tSixValues& goals) {
  // These flags live outside the evaluation so that they last over all its trials; rangeSaid is
  // shared by the checks before and after the move.
  bool rangeSaid = false, hubAxisSaid = false;
  tUprightSolve solve;
  const auto evaluate = [&](const tSixValues& values) {
    if (part.RangeCheck("GeoFixture  pUpright  EvalAArack about to Transform  pointRRR") && !rangeSaid) {
      platform::ShowMessage(PlacementRangeText("GeoFixture", "before", values));
      rangeSaid = true;
    }
    part.MovePart(PlacementOf(values));
    if (part.RangeCheck("GeoFixture  pUpright  EvalAArack finished Transform  pointSSS") && !rangeSaid) {
      platform::ShowMessage(PlacementRangeText("GeoFixture", "after", values));
      rangeSaid = true;
    }
    // The initializers follow the member order A, C, B, E, H, K. They must be read after MovePart,
    // or the solver would be given the measures of the previous trial.
    const tFixtureUprightPoints points{Placed(chassis, 0), Placed(chassis, 1), Placed(part, 0),
                                Placed(part, 2),    Placed(part, 6),    Placed(part, 7)};
    const tUprightMeasure m = MeasureUpright(points, s);
    if (m.HubAxisVertical && !hubAxisSaid) {
      platform::ShowMessage(HubAxisText(m.PlanLength, points.H, points.K));
      hubAxisSaid = true;
    }
    // Overwritten on each trial, so after the solve it holds the contact of the last evaluation.
    solve.Contact = m.Contact;
    return m.Measures;
  };
  solve.Outcome = SolvePartPlacement(part, "Double A-arm", goals, evaluate);
  return solve;
}
