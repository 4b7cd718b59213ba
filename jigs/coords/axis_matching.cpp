/*
 * Finds the view angles that give the three body axes wanted directions on the screen, and turns
 * points between body and jig coordinates. SolverCoords is the full search: SolveMatchCoords scans
 * a grid of angles, and its best point starts a goal solve that refines it. Both measure a trial
 * by AxisImageAngles followed by AngleMatchDistance. TransformBodyPoint and BodyTransformPoint
 * take no part in the search; they undo each other when given the same angles and the same origin.
 */
#include "jigs/coords/axis_matching.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/difference_matrix.h"
#include "core/formatting.h"
#include "core/goal_solve.h"
#include "jigs/coords/grid_steps.h"
#include "platform/messages.h"

namespace {

// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr const char* kBreak = platform::kLineBreak;

t3Dpoint Point(double x, double y, double z) {
  t3Dpoint p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

std::string AnglesText(const tAxisAngles& a, int axis) {
  return RealToText10(a.First[static_cast<std::size_t>(axis)]) + RealToText10(a.Second[static_cast<std::size_t>(axis)]);
}

}  // namespace

// Scales (a, b) to unit length and gives the arcsine of each part in degrees: 3 and 4 have length
// 5 and give 36.87 and 53.13. Both results lie between -90 and 90 and keep the signs of a and b.
void ProjectedDirectionAngles(double a, double b, double& first, double& second) {
  const double e = std::sqrt(a * a + b * b);
  // An axis seen end-on has almost no length here and would divide by zero, so it gets two zeros.
  // Written as a negation so that a NaN length also ends up here.
  if (!(e > kAxisMatchTolerance)) {
    first = second = 0.0;
    return;
  }
  first = std::asin(a / e) * kDegrees;
  second = std::asin(b / e) * kDegrees;
}

// Turns each unit axis by the view and keeps the Y and Z of its image; X is ignored. An image of
// (0, 1, 0) gives 90 and 0.
tAxisAngles AxisImageAngles(const tRotationAngles& view) {
  const t3Dpoint origin;
  tAxisAngles out;
  // The origin's image is the origin itself: the view turns about it.
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const t3Dpoint image =
        ViewRotatePoint(Point(axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0), origin, view);
    ProjectedDirectionAngles(image.Y, image.Z, out.First[axis], out.Second[axis]);
  }
  return out;
}

// Root of the sum of the six squared differences, in degrees: 3 and 4 on one axis and none
// elsewhere give 5. The second differences are handed out, signed, only when a pointer is given.
double AngleMatchDistance(const tAxisAngles& computed, const tAxisAngles& targets,
                          std::array<double, 3>* secondDifferences) {
  double sum = 0.0;
  for (std::size_t k = 0; k < 3; ++k) {
    const double d1 = computed.First[k] - targets.First[k];
    const double d2 = computed.Second[k] - targets.Second[k];
    sum += d1 * d1 + d2 * d2;
    if (secondDifferences) (*secondDifferences)[k] = d2;
  }
  return std::sqrt(sum);
}

// The estimates are tested first and come back unchanged if they already match; otherwise they
// play no further part. maxPass is inclusive, so 1 allows two passes.
tAxisMatch SolveMatchCoords(int maxPass, bool listing, const tRotationAngles& estimates, const tAxisAngles& targets) {
  tAxisMatch match;
  match.Angles = estimates;
  match.Distance = AngleMatchDistance(AxisImageAngles(estimates), targets);
  std::string report;
  if (listing) {
    report = std::string("SolveMatchCoords simple solution works for SpinAngle=0") + kBreak + "Rotate" +
             RealToText10(estimates.Rotation) + RealToText10(estimates.Elevation) + RealToText10(estimates.Spin) +
             kBreak + "Compare1" + RealToText10(targets.First[0]) + RealToText10(targets.First[1]) +
             RealToText10(targets.First[2]) + kBreak + "Compare1" + RealToText10(targets.Second[0]) +
             RealToText10(targets.Second[1]) + RealToText10(targets.Second[2]) + kBreak + "Distance" +
             RealToText15(match.Distance);
  }
  if (match.Distance < kAxisMatchTolerance) {
    if (listing) platform::ShowMessage(report);
    return match;
  }
  tRotationAngles centre;  // the search starts about 0, not about the estimates
  // Each pass tries every combination of offsets around the best point of the pass before, with
  // the step CoordsGridStep gives for that pass.
  for (int pass = 0; pass <= maxPass; ++pass) {
    const double step = CoordsGridStep(pass);
    tRotationAngles best = centre;
    double bestDistance = 0.0, largest = 0.0, at1000 = 0.0;
    int point = 0;
    for (int r = 0; r < kCoordsGridValues; ++r) {
      for (int e = 0; e < kCoordsGridValues; ++e) {
        for (int s = 0; s < kCoordsGridValues; ++s) {
          // Filled in the order elevation, rotation, spin, although rotation is the outermost
          // loop. Swapping two entries would still compile and search the wrong angles.
          const tRotationAngles trial{centre.Elevation + CoordsGridOffset(e) * step,
                                      centre.Rotation + CoordsGridOffset(r) * step,
                                      centre.Spin + CoordsGridOffset(s) * step};
          const double distance = AngleMatchDistance(AxisImageAngles(trial), targets);
          ++match.Count;
          ++point;
          // For the listing only: the best distance before trial 1000 is judged. It stays 0 if a
          // pass has fewer trials.
          if (point == 1000) at1000 = bestDistance;
          // The first trial sets both extremes, so no made-up starting distance is needed. Later
          // ties keep the earlier trial.
          if (point == 1) {
            best = trial;
            bestDistance = largest = distance;
            continue;
          }
          if (distance > largest) largest = distance;
          if (distance < bestDistance) {
            best = trial;
            bestDistance = distance;
          }
        }
      }
    }
    centre = best;
    match.Distance = bestDistance;
    if (listing) {
      report += std::string(kBreak) + kBreak + "InitialEstimate solution with Iter=" + std::to_string(pass) + kBreak +
                "Degree (increment)" + RealToText10(step) + kBreak + "BestZero" + RealToText15(best.Rotation) + kBreak +
                "BestOne " + RealToText15(best.Elevation) + kBreak + "BestTwo " + RealToText15(best.Spin) + kBreak +
                "BestDist" + RealToText15(bestDistance) + kBreak + "Dist1000" + RealToText10(at1000) + kBreak +
                "MaxDist " + RealToText10(largest) + kBreak + "Count iterations " + std::to_string(match.Count);
    }
    if (bestDistance <= kAxisMatchTolerance) break;
  }
  // The best point found is returned even if it is not within tolerance; only Distance tells the
  // caller how close it came.
  match.Angles = centre;
  if (listing) platform::ShowMessage(report);
  return match;
}

// Returns the solved angles, or the caller's estimates with Success false. Messages are shown even
// without listing if the solve fails.
tAxisSolve SolverCoords(bool listing, const tRotationAngles& estimates, const tAxisAngles& targets) {
  tAxisSolve out;
  out.Angles = estimates;
  // The grid's listing, the solver's notes and the results come in one message.
  tGoalSolveOutcome gridSaid;
  tAxisMatch grid;
  {
    // The braces end this object's life before the solver runs, so gridSaid holds only what the
    // grid search said.
    const tGoalSolveNotes notes(gridSaid);
    // Two passes at most: the result is just a starting point, so its distance is not checked.
    grid = SolveMatchCoords(1, listing, estimates, targets);
  }
  out.GridCount = grid.Count;
  tDifferenceMatrix solver;
  solver.Init(3, true, 0.0005, false, "Coords Rotation");
  solver.SetAskToAccept(false);
  solver.Values[0] = grid.Angles.Elevation;
  solver.Values[1] = grid.Angles.Rotation;
  solver.Values[2] = grid.Angles.Spin;
  // Three unknowns against three results. The results are differences from the targets, so each
  // goal is zero.
  for (std::size_t k = 0; k < 3; ++k) {
    solver.StepSizes[k] = 1.0;
    solver.Goals[k] = 0.0;
  }
  solver.ClearListing();
  tGoalSolveOutcome outcome = RunGoalSolve(solver, [&] {
    std::array<double, 3> second{};
    // Values must be read in the order they were filled above. The returned distance is dropped,
    // as only the second differences drive the solve; the first angles count in the grid search
    // alone.
    AngleMatchDistance(AxisImageAngles({solver.Values[0], solver.Values[1], solver.Values[2]}), targets, &second);
    for (std::size_t k = 0; k < 3; ++k) solver.Results[k] = second[k];
  });
  out.SolverCount = outcome.Evaluations;
  out.Success = outcome.Solved;
  // Grid notes go in front so that the message reads in the order things happened.
  outcome.Notes.insert(outcome.Notes.begin(), gridSaid.Notes.begin(), gridSaid.Notes.end());
  // Done is called on this way out as well as at the end; a new return needs it too.
  if (!out.Success) {
    // The angles a failed solve reached match nothing: the estimates come back.
    SayGoalSolve("The view angles matching the axes were not found.", outcome);
    solver.Done();
    return out;
  }
  out.Angles = {solver.Values[0], solver.Values[1], solver.Values[2]};
  if (listing) {
    std::string text = std::string("SolverCoords results") + kBreak + "Elevation" + RealToText10(out.Angles.Elevation) +
                       kBreak + "Rotation " + RealToText10(out.Angles.Rotation) + kBreak + "SpinAngle" +
                       RealToText10(out.Angles.Spin);
    const char* differ[3] = {"DifferX ", "DifferY ", "DifferZ "};
    const char* angles[3] = {"Xangles", "Yangles", "Zangles"};
    for (std::size_t k = 0; k < 3; ++k) text += kBreak + std::string(differ[k]) + RealToText15(solver.Results[k]);
    for (int k = 0; k < 3; ++k) text += kBreak + std::string(angles[k]) + AnglesText(targets, k);
    outcome.Notes.push_back(text);
  }
  SayGoalSolve("", outcome);
  solver.Done();
  return out;
}

namespace {

// Sines and cosines of the three frame angles, given in degrees, worked out once for all the
// stages of a transform.
struct tTurns {
  double cXY, sXY, cXZ, sXZ, cYZ, sYZ;
  explicit tTurns(const tFrameAngles& a)
      : cXY(std::cos(a.RotateXY / kDegrees)),
        sXY(std::sin(a.RotateXY / kDegrees)),
        cXZ(std::cos(a.RotateXZ / kDegrees)),
        sXZ(std::sin(a.RotateXZ / kDegrees)),
        cYZ(std::cos(a.RotateYZ / kDegrees)),
        sYZ(std::sin(a.RotateYZ / kDegrees)) {}
};

}  // namespace

// Body to jig: subtracts the origin, then turns in YZ, XZ and XY, in that order. The last turn
// leaves Z alone, so z2 is already final. With the origin at zero and only RotateXY = 90, (1, 0,
// 0) becomes (0, -1, 0).
t3Dpoint TransformBodyPoint(const t3Dpoint& p, const t3Dpoint& origin, const tFrameAngles& angles) {
  const tTurns t(angles);
  const double dx = p.X - origin.X, dy = p.Y - origin.Y, dz = p.Z - origin.Z;
  const double y1 = dy * t.cYZ + dz * t.sYZ, z1 = dz * t.cYZ - dy * t.sYZ;
  const double x2 = dx * t.cXZ + z1 * t.sXZ, z2 = z1 * t.cXZ - dx * t.sXZ;
  const double x3 = x2 * t.cXY + y1 * t.sXY, y3 = y1 * t.cXY - x2 * t.sXY;
  return Point(x3, y3, z2);
}

// Jig to body: the same turns backwards, XY, XZ, YZ, with the translation added last. The example
// above returns from (0, -1, 0) to (1, 0, 0). Changing the order in one function means changing it
// in the other.
t3Dpoint BodyTransformPoint(const t3Dpoint& q, const t3Dpoint& translation, const tFrameAngles& angles) {
  const tTurns t(angles);
  const double x1 = q.X * t.cXY - q.Y * t.sXY, y1 = q.Y * t.cXY + q.X * t.sXY;
  const double x2 = x1 * t.cXZ - q.Z * t.sXZ, z2 = q.Z * t.cXZ + x1 * t.sXZ;
  const double y3 = y1 * t.cYZ - z2 * t.sYZ, z3 = z2 * t.cYZ + y1 * t.sYZ;
  const t3Dpoint result = Point(x2 + translation.X, y3 + translation.Y, z3 + translation.Z);

  // Undo every stage and compare it with the way there: a stage that does not come back
  // means the turns were not finite numbers.
  const double xi3 = result.X - translation.X, yi3 = result.Y - translation.Y, zi3 = result.Z - translation.Z;
  const double yi2 = yi3 * t.cYZ + zi3 * t.sYZ, zi2 = zi3 * t.cYZ - yi3 * t.sYZ;
  const double xi1 = xi3 * t.cXZ + zi2 * t.sXZ, zi1 = zi2 * t.cXZ - xi3 * t.sXZ;
  const double xi0 = xi1 * t.cXY + yi2 * t.sXY, yi0 = yi2 * t.cXY - xi1 * t.sXY;
  struct tStage {
    const char* names[3];
    double forward[3], inverse[3];
  };
  // Rows run from the last turn back to the input. A coordinate that a turn does not touch is
  // carried over, which is why x2 stands beside y3 and z3 in the first row.
  const tStage stages[5] = {
      {{"X3 vs Xinv3", "Y3 vs Yinv3", "Z3 vs Zinv3"}, {x2, y3, z3}, {xi3, yi3, zi3}},
      {{"X2 vs Xinv2", "Y2 vs Yinv2", "Z2 vs Zinv2"}, {x2, y1, z2}, {xi3, yi2, zi2}},
      {{"X1 vs Xinv1", "Y1 vs Yinv1", "Z1 vs Zinv1"}, {x1, y1, q.Z}, {xi1, yi2, zi1}},
      {{"X0 vs Xinv0", "Y0 vs Yinv0", "Z0 vs Zinv0"}, {q.X, q.Y, q.Z}, {xi0, yi0, zi1}},
      {{"Xorig vs Xinv", "Yorig vs Yinv", "Zorig vs Zinv"}, {q.X, q.Y, q.Z}, {xi0, yi0, zi1}},
  };
  std::string said;
  for (int s = 0; s < 5; ++s) {
    const tStage& stage = stages[s];
    bool apart = false;
    // Negated so that NaN, which fails every comparison, counts as apart; infinities end here too,
    // as their difference is NaN.
    for (int k = 0; k < 3; ++k) apart = apart || !(std::abs(stage.forward[k] - stage.inverse[k]) <= 1e-4);
    if (!apart) continue;
    if (!said.empty()) said += std::string(kBreak) + kBreak;
    said += "BodyTransformPoint #" + std::to_string(s + 1);
    for (int k = 0; k < 3; ++k)
      said += kBreak + std::string(stage.names[k]) + RealToText10(stage.forward[k]) + RealToText10(stage.inverse[k]);
  }
  // All stages that differ share one warning, and the point is returned even then.
  if (!said.empty()) platform::ShowMessage(said, platform::MessageKind::Warning);
  return result;
}
