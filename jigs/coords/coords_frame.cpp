/*
 * Turns and shifts a set of car points into a local frame and searches for the three turns that
 * bring chosen point differences to zero. The state struct is the one thing shared between calls;
 * each operation that needs placed points builds a temporary rigid part from it, moves the part
 * and reads the points back. The solve changes only the angles, and a change to slots, angles or
 * shift reaches the placed points and the listing when ComputeCoords next runs. Moving the origin
 * reads those placed points, so it has to follow such a run.
 */
#include "jigs/coords/coords_frame.h"

#include <cmath>
#include <cstdio>

#include "body/rigid_part.h"
#include "core/difference_matrix.h"
#include "core/formatting.h"
#include "core/goal_solve.h"
#include "geometry/geo_point.h"
#include "jigs/coords/grid_steps.h"
#include "platform/messages.h"

namespace {

constexpr const char* kBreak = platform::kLineBreak;

// The local points of slots 1 to 6 in the parts "Coords" and "Rotate": slots 1 and 2 take
// two points each, so that the rotation point (local point 1) and the line ends of the
// drawing stay where the file's numbering put them.
constexpr std::array<int, kCoordsSlots> kSlotPoint{0, 2, 4, 5, 6, 7};
// Extra point i is local point 8 + i, directly behind slot 6's point 7. The line table of the
// truck is written in these numbers, so a change here would join the wrong corners.
constexpr int kFirstExtraPoint = 8;

// The angles describe how the frame is turned, while the part holds the points, so each turn goes
// in with its sign reversed: a yaw of 10 turns the points by -10. The shift is passed on
// unchanged.
tPartPlacement FramePlacement(const t3Dpoint& move, const tFrameAngles& a) {
  tPartPlacement p;
  p.X = move.X;
  p.Y = move.Y;
  p.Z = move.Z;
  p.AngleXY = -a.RotateXY;
  p.AngleXZ = -a.RotateXZ;
  p.AngleYZ = -a.RotateYZ;
  return p;
}

// The part "Rotate" of the frame solve: slots 1 to 4 at their car points.
void BuildRotatePart(t3Dpart& part, const tCoordsState& state) {
  part.Init("Rotate", 1, 5);
  const auto& s = state.Slots;
  part.Define3LocalPoint(0, s[0].Global, 2);
  part.Define3LocalPoint(1, s[0].Global, 2);
  part.Define3LocalPoint(2, s[1].Global, 5);
  part.Define3LocalPoint(3, s[1].Global, 5);
  part.Define3LocalPoint(4, s[2].Global, 8);
  part.Define3LocalPoint(5, s[3].Global, 9);
  // The pivot does not affect the solve: FrameSolveResults uses only differences between points,
  // and these come out the same whichever point a rigid part is turned about.
  if (state.RotateAboutPoint1) part.SetRotationPoint(1);
}

// Distance is the root of the summed squares of Results, so it is 0 only when all three are 0;
// results of 3, 4 and 0 give 5.
struct tEvaluation {
  std::array<double, 3> Results{};
  double Distance = 0.0;
};

// Values are in the order XY, XZ, YZ. The shift is left at zero because it would cancel in the
// differences. Local points 0, 2, 4 and 5 are slots 1 to 4; points 1 and 3 are the duplicates of
// slots 1 and 2 and need no reading. One part serves all trials of a solve, so a result must
// depend on the values alone and not on the trial before.
tEvaluation EvalRotation(t3Dpart& part, const std::array<double, 3>& values, int code) {
  part.MovePart(FramePlacement({}, {values[0], values[1], values[2]}));
  t3Dpoint p1, p2, p3, p4;
  part.GetPointLocation3(0, p1);
  part.GetPointLocation3(2, p2);
  part.GetPointLocation3(4, p3);
  part.GetPointLocation3(5, p4);
  tEvaluation e;
  e.Results = FrameSolveResults(code, p1, p2, p3, p4);
  e.Distance = std::sqrt(e.Results[0] * e.Results[0] + e.Results[1] * e.Results[1] + e.Results[2] * e.Results[2]);
  return e;
}

std::string EvaluationText(int code, const std::array<double, 3>& values, const tEvaluation& e) {
  std::string text =
      "EvalRotation: Problem=" + std::to_string(code) + kBreak + "Distance is" + RealToText15(e.Distance);
  for (int k = 0; k < 3; ++k)
    text += kBreak + ("pValue[ num" + std::to_string(k) + " ] ") + RealToText10(values[static_cast<std::size_t>(k)]);
  for (int k = 0; k < 3; ++k)
    text += kBreak + ("pResult[ num" + std::to_string(k) + " ]") + RealToText15(e.Results[static_cast<std::size_t>(k)]);
  return text;
}

// Seven grid passes over the three turns about a centre that starts at 0; the passes are
// told in one listing, for the solve's one message.
std::array<double, 3> InitialEstimate(t3Dpart& part, int code, int& count, std::string& listing) {
  std::array<double, 3> centre{};
  for (int pass = 0; pass < static_cast<int>(kCoordsGridSteps.size()); ++pass) {
    const double step = CoordsGridStep(pass);
    // This value is only a placeholder: the flag below makes the first trial replace it, whatever
    // its distance. After that a trial must be strictly nearer, so among equal distances the
    // earliest in loop order stays.
    std::array<double, 3> best = centre;
    double bestDistance = 0.0;
    bool first = true;
    for (int i = 0; i < kCoordsGridValues; ++i) {
      for (int j = 0; j < kCoordsGridValues; ++j) {
        for (int k = 0; k < kCoordsGridValues; ++k) {
          const std::array<double, 3> trial{centre[0] + CoordsGridOffset(i) * step,
                                            centre[1] + CoordsGridOffset(j) * step,
                                            centre[2] + CoordsGridOffset(k) * step};
          const double distance = EvalRotation(part, trial, code).Distance;
          ++count;
          if (first || distance < bestDistance) {
            best = trial;
            bestDistance = distance;
            first = false;
          }
        }
      }
    }
    // The next pass searches around this pass's best point with its own step. The count is not
    // reset between passes, so each listed count is the running total.
    centre = best;
    if (!listing.empty()) listing += std::string(kBreak) + kBreak;
    listing += "InitialEstimate solution with Iter=" + std::to_string(pass) + kBreak + "BestZero" +
               RealToText15(best[0]) + kBreak + "BestOne " + RealToText15(best[1]) + kBreak + "BestTwo " +
               RealToText15(best[2]) + kBreak + "BestDist" + RealToText15(bestDistance) + kBreak + "Count iterations " +
               std::to_string(count);
  }
  return centre;
}

// Right-aligned in three places so that the listing's columns line up: 7 gives two blanks and the
// digit. A longer number widens the field instead of being cut.
std::string Field3(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", value);
  return text;
}

}  // namespace

// The tens digit names the axis for the line from point 1 to point 2 (1 X, 2 Y, 3 Z) and the units
// digit the coordinate compared for point 3, with 4 meaning Z against point 4. A code such as 11
// could not work: turning about X leaves X differences unchanged, so the last turn would stay
// undetermined. A new code has to be added both here and in FrameSolveResults.
bool IsFrameSolveCode(int code) {
  switch (code) {
    case 12:
    case 13:
    case 21:
    case 23:
    case 24:
    case 31:
    case 32: return true;
    default: return false;
  }
}

// The first two results vanish when point 2 lies on the chosen axis through point 1, in either
// direction; the third settles the turn about that line. For code 12 with points (0,0,0), (10,0,0)
// and (4,3,2) the results are 0, 0 and 3. An unknown code gives three zeros, which would read as a
// perfect match, so callers must check the code first.
std::array<double, 3> FrameSolveResults(int code, const t3Dpoint& p1, const t3Dpoint& p2, const t3Dpoint& p3,
                                        const t3Dpoint& p4) {
  switch (code) {
    case 12: return {p2.Y - p1.Y, p2.Z - p1.Z, p3.Y - p1.Y};
    case 13: return {p2.Y - p1.Y, p2.Z - p1.Z, p3.Z - p1.Z};
    case 21: return {p2.X - p1.X, p2.Z - p1.Z, p3.X - p1.X};
    case 23: return {p2.X - p1.X, p2.Z - p1.Z, p3.Z - p1.Z};
    case 24: return {p2.X - p1.X, p2.Z - p1.Z, p3.Z - p4.Z};
    case 31: return {p2.X - p1.X, p2.Y - p1.Y, p3.X - p1.X};
    case 32: return {p2.X - p1.X, p2.Y - p1.Y, p3.Y - p1.Y};
    default: return {0.0, 0.0, 0.0};
  }
}

// An unknown code returns the present angles with Success false, zero counts and no message.
// Otherwise a start is chosen, the solver refines it, and state.Angles is written only on success.
tFrameSolve SolveFrameRotation(tCoordsState& state, int code) {
  tFrameSolve out;
  out.Angles = state.Angles;
  if (!IsFrameSolveCode(code)) return out;
  t3Dpart part;
  BuildRotatePart(part, state);
  std::array<double, 3> values{};
  std::string grid;
  // Zero leaves the start values at 0. Retry and Trace take over the present angles, so their
  // outcome depends on the solve or the entry that came before.
  switch (state.Start) {
    case tFrameStart::Zero: break;
    case tFrameStart::Grid: values = InitialEstimate(part, code, out.GridCount, grid); break;
    case tFrameStart::Retry:
    case tFrameStart::Trace: values = {state.Angles.RotateXY, state.Angles.RotateXZ, state.Angles.RotateYZ}; break;
  }
  const bool trace = state.Start == tFrameStart::Trace;
  std::string traced;

  tDifferenceMatrix solver;
  solver.Init(3, true, 5e-10, false, "Coords Rotation");
  solver.SetAskToAccept(false);
  for (std::size_t k = 0; k < 3; ++k) {
    solver.Values[k] = values[k];
    // The results are already differences that should vanish, so each goal is 0. Index k means the
    // same turn in Values as in EvalRotation: XY, XZ, YZ.
    solver.Goals[k] = 0.0;
    solver.StepSizes[k] = 0.5;
  }
  solver.ClearListing();
  // For each evaluation the callback takes the solver's current Values, turns the shared part and
  // hands the three differences back in Results. Only a Trace start also collects the text of each
  // step.
  tGoalSolveOutcome outcome = RunGoalSolve(solver, [&] {
    const std::array<double, 3> now{solver.Values[0], solver.Values[1], solver.Values[2]};
    const tEvaluation e = EvalRotation(part, now, code);
    for (std::size_t k = 0; k < 3; ++k) solver.Results[k] = e.Results[k];
    if (trace) traced += (traced.empty() ? "" : std::string(kBreak) + kBreak) + EvaluationText(code, now, e);
  });
  out.SolverCount = outcome.Evaluations;
  out.Success = outcome.Solved;
  // What the action has to tell comes in one message: the grid's passes and the traced
  // steps first, behind the failure when there is one.
  std::vector<std::string> told;
  if (!grid.empty()) told.push_back(grid);
  if (!traced.empty()) told.push_back(traced);
  if (!out.Success) {
    // Turns that lay nothing along the axis are no frame: the turns stay as they were.
    outcome.Notes.insert(outcome.Notes.begin(), told.begin(), told.end());
    SayGoalSolve("The frame turns were not found; the turns stay as they were.", outcome);
    solver.Done();
    // The reported distance belongs to the angles that are kept, not to the solver's last attempt,
    // so the result stays consistent with out.Angles.
    out.Distance =
        EvalRotation(part, {state.Angles.RotateXY, state.Angles.RotateXZ, state.Angles.RotateYZ}, code).Distance;
    return out;
  }
  out.Angles = {solver.Values[0], solver.Values[1], solver.Values[2]};
  solver.Done();
  const std::array<double, 3> solved{out.Angles.RotateXY, out.Angles.RotateXZ, out.Angles.RotateYZ};
  // Evaluated once more at the accepted turns, because the last trial the solver made need not
  // have been at them. This evaluation is not added to SolverCount.
  const tEvaluation last = EvalRotation(part, solved, code);
  out.Distance = last.Distance;
  state.Angles = out.Angles;
  told.insert(told.end(), outcome.Notes.begin(), outcome.Notes.end());
  // Only Retry and Trace report the solution itself. A successful start from zero with no notes
  // from the solver therefore shows no message at all.
  if (state.Start == tFrameStart::Retry || trace) told.push_back(EvaluationText(code, solved, last));
  if (!told.empty()) {
    std::string text;
    for (const std::string& piece : told) text += (text.empty() ? "" : std::string(kBreak) + kBreak) + piece;
    platform::ShowMessage(text);
  }
  return out;
}

namespace {

// The part "Coords": the slots and the extra points placed in the frame, with the lines
// the picture joins them by.
void BuildCoordsPart(t3Dpart& part, const tCoordsState& state) {
  const int extras = static_cast<int>(state.Extras.size());
  // The last argument is the highest local point number: 7 without extra points, 8 + 17 - 1 = 24
  // with the truck's 17 corners.
  part.Init("Coords", 25, kFirstExtraPoint + extras - 1 < 7 ? 7 : kFirstExtraPoint + extras - 1);
  const auto& s = state.Slots;
  part.Define3LocalPoint(0, s[0].Global, 2);
  part.Define3LocalPoint(1, s[0].Global, 2);
  part.Define3LocalPoint(2, s[1].Global, 5);
  part.Define3LocalPoint(3, s[1].Global, 5);
  part.Define3LocalPoint(4, s[2].Global, 8);
  // Slots 4 to 6 go to local points 5 to 7; the first three are defined above because slots 1 and
  // 2 take two points each.
  for (int k = 3; k < kCoordsSlots; ++k)
    part.Define3LocalPoint(kSlotPoint[static_cast<std::size_t>(k)], s[static_cast<std::size_t>(k)].Global, 10);
  for (int i = 0; i < extras; ++i)
    part.Define3LocalPoint(kFirstExtraPoint + i, state.Extras[static_cast<std::size_t>(i)].Point, 10 + i);
  if (state.TruckLines) {
    // A line is dropped when either end has no extra point behind it. With 10 extras the last
    // point is 17, so the line from 17 to 18 is left out.
    for (const auto& line : PickupTruckLines())
      if (line[0] - kFirstExtraPoint < extras && line[1] - kFirstExtraPoint < extras) part.DefineLine(line[0], line[1]);
  } else {
    // Slot 1's line ends are local point 1 and slot 2's point 3, as the file numbers them.
    const auto end = [](int k) { return k == 0 ? 1 : k == 1 ? 3 : kSlotPoint[static_cast<std::size_t>(k)]; };
    // Each pair of slots is joined once: 4 points give 6 lines, 6 points give 15. PointCount must
    // not exceed kCoordsSlots, since it indexes the slot table.
    for (int i = 0; i < state.PointCount; ++i)
      for (int j = i + 1; j < state.PointCount; ++j) part.DefineLine(end(i), end(j));
  }
  // Unlike in the frame solve, the pivot matters here, because the placed coordinates themselves
  // are read and drawn.
  if (state.RotateAboutPoint1) part.SetRotationPoint(1);
  part.MovePart(FramePlacement(state.Move, state.Angles));
}

}  // namespace

void ViewCoordsPart(const tCoordsState& state) {
  t3Dpart part;
  BuildCoordsPart(part, state);
  part.View3dParts();
}

// The part is rebuilt from the state on each call, and the old listing and placed extras are
// replaced, so repeated calls do not accumulate.
void ComputeCoords(tCoordsState& state) {
  const int extras = static_cast<int>(state.Extras.size());
  t3Dpart part;
  BuildCoordsPart(part, state);
  const auto& s = state.Slots;

  // The axis signs affect the text only: a placed Y of 12 with sign -1 is listed as -12, while
  // PlacedPoint keeps 12.
  auto signed3 = [&](const t3Dpoint& p) {
    return RealToText10(p.X * state.AxisSign[0]) + RealToText10(p.Y * state.AxisSign[1]) +
           RealToText10(p.Z * state.AxisSign[2]);
  };
  auto& list = state.Listing;
  list.clear();
  list.push_back("Move Point  " + RealToText10(state.Move.X) + RealToText10(state.Move.Y) + RealToText10(state.Move.Z));
  list.push_back("Rotate Yaw  " + RealToText10(state.Angles.RotateXY));
  list.push_back("Rotate Pitch" + RealToText10(state.Angles.RotateXZ));
  list.push_back("Rotate Roll " + RealToText10(state.Angles.RotateYZ));
  list.push_back(" ");
  for (int k = 0; k < kCoordsSlots; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // All six slots are placed, even those beyond PointCount that are not listed. The first two
    // are listed whatever PointCount says.
    part.GetPointLocation3(kSlotPoint[i], state.PlacedPoint[i]);
    if (k < 2 || k < state.PointCount)
      list.push_back("Point " + std::to_string(k + 1) + signed3(state.PlacedPoint[i]) + "  " + s[i].Name);
  }
  // Sized to match Extras, so that one index serves both lists.
  state.PlacedExtras.assign(state.Extras.size(), t3Dpoint{});
  for (int i = 0; i < extras; ++i) {
    const auto n = static_cast<std::size_t>(i);
    part.GetPointLocation3(kFirstExtraPoint + i, state.PlacedExtras[n]);
    // The first number is the place in the list, counted from 1; the second is the point's own
    // PointNumber, which may differ.
    list.push_back(Field3(i + 1) + " " + Field3(state.Extras[n].PointNumber) + signed3(state.PlacedExtras[n]) + "  " +
                   state.Extras[n].Name);
  }
}

// points[0] is defined twice and its second copy, local point 1, is set as the pivot, so these
// points turn about points[0] regardless of RotateAboutPoint1.
std::array<t3Dpoint, 4> PlaceCarPoints(const tCoordsState& state, const std::array<t3Dpoint, 4>& points) {
  t3Dpart part;
  part.Init("Origin", 3, 5);
  part.Define3LocalPoint(0, points[0], 0);
  part.Define3LocalPoint(1, points[0], 0);
  part.Define3LocalPoint(2, points[1], 0);
  part.Define3LocalPoint(3, points[1], 0);
  part.Define3LocalPoint(4, points[2], 0);
  part.Define3LocalPoint(5, points[3], 0);
  part.SetRotationPoint(1);
  part.MovePart(FramePlacement(state.Move, state.Angles));
  std::array<t3Dpoint, 4> placed;
  const int local[4] = {0, 2, 4, 5};
  for (std::size_t k = 0; k < 4; ++k) part.GetPointLocation3(local[k], placed[k]);
  return placed;
}

// A negative sign turns the marker round: in a metric state with Y sign -1 the Y end starts at (0,
// -25, 0) before it is placed.
std::array<t3Dpoint, 4> PlaceGlobalAxes(const tCoordsState& state) {
  const double length = state.Metric ? 25.0 : 1.0;
  return PlaceCarPoints(
      state, {t3Dpoint{}, VectorToPoint(length * state.AxisSign[0], 0, 0),
              VectorToPoint(0, length * state.AxisSign[1], 0), VectorToPoint(0, 0, length * state.AxisSign[2])});
}

// Uses slot 1 as the last ComputeCoords placed it; (10, -4, 2) gives a Move of (-10, 4, -2). The
// placed points and the listing keep their old values until the next run.
void MoveOriginToPoint1(tCoordsState& state) {
  const t3Dpoint& p = state.PlacedPoint[0];
  state.Move.X = -p.X;
  state.Move.Y = -p.Y;
  state.Move.Z = -p.Z;
}

// Replaces all extra points and each slot's car point and name. Jig values, the frame and the
// placed points are left alone, so ComputeCoords has to run before the truck's placed points can
// be read.
void LoadPickupTruck(tCoordsState& state) {
  struct tCorner {
    const char* name;
    double x, y, z;
  };
  // The order is fixed by PickupTruckLines: corner n, counted from 0, becomes local point 8 + n.
  // Reordering or inserting a corner means renumbering the lines.
  static constexpr tCorner kCorners[17] = {{"Origin", 0, 0, 0},      {"RF Top", -2, 1, 1},    {"LF Top", -2, -1, 1},
                                           {"RR Top", 2, 1, 1},      {"LR Top", 2, -1, 1},    {"RF Bot", -2, 1, 0},
                                           {"LF Bot", -2, -1, 0},    {"RR Bot", 2, 1, 0},     {"LR Bot", 2, -1, 0},
                                           {"RF Cab", -1, 1, 1.5},   {"LF Cab", -1, -1, 1.5}, {"RF Base", -1.5, 1, 1},
                                           {"LF Base", -1.5, -1, 1}, {"RR Cab", 0, 1, 1.5},   {"LR Cab", 0, -1, 1.5},
                                           {"RR Base", 0, 1, 1},     {"LR base", 0, -1, 1}};
  state.Extras.clear();
  for (const tCorner& c : kCorners) {
    tCoordsExtraPoint e;
    e.Point.X = c.x;
    e.Point.Y = c.y;
    e.Point.Z = c.z;
    e.PointNumber = static_cast<int>(state.Extras.size()) + 1;
    e.Name = c.name;
    state.Extras.push_back(e);
  }
  // Slot k takes entry k - 1 of the file's one-based list, whose entry 0 is the origin.
  static constexpr const char* kNames[kCoordsSlots] = {"Origin", "Origin", "RF Top", "LF Top", "RR Top", "LR Top"};
  for (int k = 0; k < kCoordsSlots; ++k) {
    auto& slot = state.Slots[static_cast<std::size_t>(k)];
    slot.Global = k == 0 ? t3Dpoint{} : state.Extras[static_cast<std::size_t>(k - 1)].Point;
    slot.Name = kNames[k];
  }
  state.TruckLines = true;
}

// Point 9 is extra point 1, RF Top, and 24 is the last corner; the origin at point 8 has no line.
// The first 12 lines form the body's box, the other 10 the front and rear faces of the cab and the
// two roof edges between them.
const std::array<std::array<int, 2>, 22>& PickupTruckLines() {
  static constexpr std::array<std::array<int, 2>, 22> kLines{
      {{9, 10},  {9, 11},  {10, 12}, {11, 12}, {13, 14}, {13, 15}, {14, 16}, {15, 16}, {9, 13},  {10, 14}, {11, 15},
       {12, 16}, {17, 18}, {17, 19}, {18, 20}, {19, 20}, {21, 22}, {21, 23}, {22, 24}, {23, 24}, {17, 21}, {18, 22}}};
  return kLines;
}

// The slot counts from 0, and an axis other than 0 or 1 is taken as Z. The car point is worked out
// from all three jig values, so the two that were not typed must already be current, or the point
// moves in those directions too.
void SetJigCoordinate(tCoordsState& state, int slot, int axis, double value) {
  auto& s = state.Slots[static_cast<std::size_t>(slot)];
  (axis == 0 ? s.Jig.X : axis == 1 ? s.Jig.Y : s.Jig.Z) = value;
  // The local frame's placement undone: the frame turns negated, about the shifted origin.
  const tFrameAngles back{-state.Angles.RotateXY, -state.Angles.RotateXZ, -state.Angles.RotateYZ};
  const t3Dpoint global = TransformBodyPoint(s.Jig, state.Move, back);
  s.Global.X = global.X;
  s.Global.Y = global.Y;
  s.Global.Z = global.Z;
}

void SwapSlotAxes(tCoordsState& state) {
  for (auto& s : state.Slots) {
    // The copy is needed because X is overwritten before Z reads it. (1, 2, 3) becomes (2, 3, 1),
    // and three calls bring a point back. Only the car points of the slots change, not the jig
    // values or the extra points.
    const t3Dpoint g = s.Global;
    s.Global.X = g.Y;
    s.Global.Y = g.Z;
    s.Global.Z = g.X;
  }
}

// Undoes one SwapSlotAxes: (2, 3, 1) becomes (1, 2, 3) again.
void BackSlotAxes(tCoordsState& state) {
  for (auto& s : state.Slots) {
    const t3Dpoint g = s.Global;
    s.Global.X = g.Z;
    s.Global.Y = g.X;
    s.Global.Z = g.Y;
  }
}
