/*
 * Moves a rocker linkage's pivot axis sideways, has SolveRotation turn the rocker to suit, and
 * searches for the move that brings the resulting Change to zero. LoadJacobsPoints fills the
 * static and solved points, ComputeJacobs solves for the present Move, and SearchJacobsMove calls
 * it repeatedly; drawing and texts just read what these left in tJacobsLadder. With Mumford on
 * there is a second rocker, driven by the first, so the first is solved before it. An axle that
 * did not close carries -99 in place of its solved points.
 */
#include "analyses/axles/jacobs_ladder.h"

#include <cmath>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_drawing_style.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace axles {
namespace {

using namespace jig_drawing;

constexpr double kNoPlace = -99.0;

t3Dpoint Design(const TSuspensionGeometryRecord& r, int n) { return {r.Points[n].X, r.Points[n].Y, r.Points[n].Z, 0}; }
// A solved point of the axle; the mark when the axle did not close (its place is unknown).
t3Dpoint Solved(const TSuspensionGeometryRecord& r, int n) {
  // Both sides have to close: if one fails, points of the side that did close are marked as well.
  const tSolvedPosition solved(r);
  if (!solved.BothClosed()) return {kNoPlace, kNoPlace, kNoPlace, 0};
  return *solved.Point(n);
}
// A left design point at its true place.
t3Dpoint DesignLeft(const TSuspensionGeometryRecord& r, int n) { return MirrorPoint(Design(r, LeftTwin(n))); }
t3Dpoint Raised(t3Dpoint p, double by) {
  p.Z += by;
  return p;
}

// Set fills tRockerPoints by position, so this order must match its members.
constexpr int kPointNumbers[6] = {29, 30, 31, 32, 75, 76};  // P, Q, M, W, N, V

// The reader is passed in so that one list of numbers serves design, solved and left-hand points
// alike.
tRockerPoints Set(t3Dpoint (*read)(const TSuspensionGeometryRecord&, int), const TSuspensionGeometryRecord& r) {
  return {read(r, kPointNumbers[0]), read(r, kPointNumbers[1]), read(r, kPointNumbers[2]),
          read(r, kPointNumbers[3]), read(r, kPointNumbers[4]), read(r, kPointNumbers[5])};
}

// The moved pivot axis: shifted across by Move, and raised by Move times the height the
// first pivot point lost (that one height change serves both points).
void MoveAxis(const tRockerPoints& stat, const tRockerPoints& dyn, double move, t3Dpoint& P, t3Dpoint& Q) {
  // If P stood at height 10 and is now at 9, the drop is 1; a Move of 0.5 shifts both points
  // across by 0.5 and raises both by 0.5. A Move of 0 gives back the solved axis.
  const double drop = stat.P.Z - dyn.P.Z;
  P = {dyn.P.X, dyn.P.Y + move, dyn.P.Z + move * drop, 0};
  Q = {dyn.Q.X, dyn.Q.Y + move, dyn.Q.Z + move * drop, 0};
}

// All arguments are of one type, so a swapped pair would still compile: the six static points come
// first, then the current P, Q, W, V and M.
tLinkagePoints Linkage(const tRockerPoints& s, const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& W,
                       const t3Dpoint& V, const t3Dpoint& M) {
  return {s.P, s.Q, s.M, s.W, s.N, s.V, P, Q, W, V, M};
}

// The move tried stays in j together with its results, so after a search j stands at the last move
// evaluated.
double Evaluate(tJacobsLadder& j, double move) {
  j.Move = move;
  ComputeJacobs(j);
  return j.Main.Result.Change;
}

}  // namespace

// Mumford must be set before the call. When it is on, only the second rocker's points are read;
// the first rocker and the tire contacts stay as an earlier load with it off left them, so that
// load has to come first.
void LoadJacobsPoints(const TSuspensionGeometryRecord& r, tJacobsLadder& j) {
  j.TireDiameter = r.Tire_Diameter_Loaded;
  j.RimWidth = r.Rim_Width_Loaded;
  const tSolvedPosition solved(r);
  j.Closed = solved.BothClosed();
  j.NotClosed = j.Closed ? std::string() : solved.NotClosedLine(!solved.Closed(true));
  if (!j.Mumford) {
    j.Static = Set(Design, r);
    j.Dynamic = Set(Solved, r);
    j.ContactRight = Design(r, 13);
    j.ContactLeft = DesignLeft(r, 13);
    j.ContactRightDynamic = Solved(r, 13);
    j.ContactLeftDynamic = Solved(r, LeftTwin(13));
  } else {
    j.MumfordStatic = Set(DesignLeft, r);
    const auto solvedLeft = [](const TSuspensionGeometryRecord& rec, int n) { return Solved(rec, LeftTwin(n)); };
    j.MumfordDynamic = Set(solvedLeft, r);
    const double ride = r.Current_Ride;
    // The ride is added only to real positions, since adding it to -99 would destroy the mark.
    if (j.Closed) {
      for (t3Dpoint* p : {&j.MumfordDynamic.P, &j.MumfordDynamic.Q, &j.MumfordDynamic.M, &j.MumfordDynamic.W,
                          &j.MumfordDynamic.N})
        p->Z += ride;
      // V does not come from the solved position: it keeps its design X and Y and is raised by the
      // ride, so a height of 12 with a ride of 1.5 gives 13.5.
      j.MumfordDynamic.V = Raised(j.MumfordStatic.V, ride);
    } else {
      j.MumfordDynamic.V = {kNoPlace, kNoPlace, kNoPlace, 0};
    }
  }
  // The main rocker starts unmoved, on the same axis that MoveAxis gives for a Move of 0, so it
  // has a place to be drawn before anything is computed.
  j.Move = 0.0;
  j.Main.Pmoved = j.Dynamic.P;
  j.Main.Qmoved = j.Dynamic.Q;
  j.Main.Result.Mdyn = j.Dynamic.M;
  j.Main.Result.Ndyn = j.Dynamic.N;
}

const tRockerPoints& ListedStatic(const tJacobsLadder& j) { return j.Mumford ? j.MumfordStatic : j.Static; }
const tRockerPoints& ListedDynamic(const tJacobsLadder& j) { return j.Mumford ? j.MumfordDynamic : j.Dynamic; }

// Both rockers share one Move. The first has to be solved before the second, which takes
// Main.Result.Ndyn as an input; without Mumford, Second is left untouched.
void ComputeJacobs(tJacobsLadder& j, tRotationListing* listing) {
  MoveAxis(j.Static, j.Dynamic, j.Move, j.Main.Pmoved, j.Main.Qmoved);
  SolveRotation(Linkage(j.Static, j.Main.Pmoved, j.Main.Qmoved, j.Dynamic.W, j.Dynamic.V, j.Dynamic.M), listing,
                j.Main.Result);
  if (!j.Mumford) return;
  // The first rocker drives the second: its N is the second one's rod end W.
  MoveAxis(j.MumfordStatic, j.MumfordDynamic, j.Move, j.Second.Pmoved, j.Second.Qmoved);
  j.MumfordDynamic.W = j.Dynamic.V;
  SolveRotation(Linkage(j.MumfordStatic, j.Second.Pmoved, j.Second.Qmoved, j.Main.Result.Ndyn, j.MumfordDynamic.V,
                        j.MumfordDynamic.M),
                listing, j.Second.Result);
}

tJacobsSearch SearchJacobsMove(tJacobsLadder& j) {
  tJacobsSearch search;
  platform::GatheredMessages problems;
  {
    // Messages raised by the trial moves are gathered here instead of being shown one by one. The
    // inner block ends the routing before the texts are collected.
    platform::ScopedMessageRoute route(problems);
    double prevMove = j.Move, prevR = Evaluate(j, j.Move);
    std::string log = "Current" + R15(prevMove) + R15(prevR);
    // A second point 0.1 away gives the first straight line to interpolate on.
    double curMove = prevMove + 0.1, curR = Evaluate(j, curMove);
    log += platform::kLineBreak + std::string("Base") + R15(curMove) + R15(curR);
    search.Evaluations = 2;
    for (int step = 1;; ++step) {
      // The next move is where the line through the last two results reaches zero: Change 0.4 at
      // Move 0 and 0.3 at Move 0.1 lead to Move 0.4. This has to be worked out before prev is
      // replaced below, as the two points would otherwise coincide.
      const double next = GeoMath::InterpolateLinear(curR, curMove, prevR, prevMove, 0.0);
      // The earlier point gives way only to a better one; a trial further from zero is dropped and
      // the old point serves for the next line.
      if (std::fabs(curR) < std::fabs(prevR)) {
        prevMove = curMove;
        prevR = curR;
      }
      // A value at -99 is treated as no answer from the interpolation. It is not evaluated, so j
      // stays at the previous trial, and these lines replace the step log.
      if (std::fabs(next + 99.0) < 0.001) {
        log = platform::Lines({"Next value is ***" + R10(next), "Prev " + R10(prevMove) + R10(prevR),
                               "Guess" + R10(next) + R10(curR)});
        break;
      }
      curMove = next;
      curR = Evaluate(j, next);
      ++search.Evaluations;
      log += platform::kLineBreak + ("Step " + std::to_string(step)) + R15(curMove) + R15(curR);
      // Ten steps is the limit, which makes at most twelve evaluations. The search can therefore
      // end without reaching the tolerance, and search.Text shows how far it came.
      if (std::fabs(curR) < 0.0001 || step >= 10) break;
    }
    search.Text = log;
  }
  search.Problems = problems.Texts();
  return search;
}

// In the plan view with Mumford on, change, error and rotation are those of the second rocker; the
// rear view reports the first.
std::vector<std::string> JacobsViewTexts(const tJacobsLadder& j, tJacobsView view) {
  const tRotationResult& r = view == tJacobsView::Plan && j.Mumford ? j.Second.Result : j.Main.Result;
  return {"Move  " + ResultText(j.Move, 15, 6) + ResultText(r.Change, 15, 6), "Error " + ResultText(r.MaxError, 15, 6),
          "Rotate" + ResultText(r.RotationAngle, 15, 6) + " degrees"};
}

namespace {


void DrawRocker(const tDrawingUnit& u, platform::Canvas& c, const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& M,
                const t3Dpoint& N) {
  // The six lines join each pair of P, Q, M and N, so the rocker shows as a rigid body from any
  // direction.
  for (auto [a, b] : {std::pair{&P, &Q}, {&P, &M}, {&Q, &M}, {&P, &N}, {&Q, &N}, {&M, &N}}) u.DrawLine3D(*a, *b, c);
}
void DrawRods(const tDrawingUnit& u, platform::Canvas& c, const t3Dpoint& M, const t3Dpoint& W, const t3Dpoint& N,
              const t3Dpoint& V) {
  u.DrawLine3D(M, W, c);
  u.DrawLine3D(N, V, c);
}
void DrawSet(const tDrawingUnit& u, platform::Canvas& c, const tRockerPoints& s) {
  DrawRocker(u, c, s.P, s.Q, s.M, s.N);
  DrawRods(u, c, s.M, s.W, s.N, s.V);
}

}  // namespace

void DrawJacobsView(const tJacobsLadder& j, tJacobsView view, tDrawingUnit& u, platform::Canvas& c, int width,
                    int height, int dialogWidth) {
  SetPen(c, kBlack);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  c.Rectangle({0, 0, width, height});
  tViewLayout layout;
  layout.Area = {0, 0, width, height};
  layout.CentreLine = true;
  // Contacts at 30 and -30 with a rim width of 10 give a span of 70, which takes in half a rim
  // beyond each contact.
  layout.SpanWidth = j.ContactRight.Y - j.ContactLeft.Y + j.RimWidth;
  layout.SpanHeight = j.TireDiameter;
  layout.ScalePercent = j.Multiple;
  const bool rear = view == tJacobsView::Rear;
  if (rear) {
    layout.Caption = "Rear";
    layout.Z0 = j.TireDiameter / 2.0;
    u.SetRearScales(layout, c);
  } else {
    layout.Caption = "Plan";
    u.SetPlanScales(layout, c);
  }
  const auto tire = [&](const t3Dpoint& contact, bool fill) {
    const tTireOutline outline{contact, 0.0, j.TireDiameter, j.RimWidth, false, fill};
    if (rear)
      u.DrawRearTire(outline, c);
    else
      u.DrawPlanTire(outline, c);
  };
  SetPen(c, kBlack);
  tire(j.ContactRight, true);
  tire(j.ContactLeft, true);
  // From here on shapes are outlines only, so that later positions do not cover the static ones
  // beneath.
  c.brush = {kWhite, platform::BrushStyle::Clear};
  DrawSet(u, c, j.Static);
  if (j.Mumford) DrawSet(u, c, j.MumfordStatic);
  SetPen(c, kRed, 3);
  tire(j.ContactRightDynamic, false);
  tire(j.ContactLeftDynamic, false);
  SetPen(c, kBlue, 3);
  // The tires move sideways only; the height change that MoveAxis gives the pivot axis is not
  // applied to them.
  const t3Dpoint shift{0.0, j.Move, 0.0, 0};
  const auto shifted = [&](const t3Dpoint& p) { return t3Dpoint{p.X, p.Y + shift.Y, p.Z, 0}; };
  tire(shifted(j.ContactRightDynamic), false);
  tire(shifted(j.ContactLeftDynamic), false);
  DrawRocker(u, c, j.Dynamic.P, j.Dynamic.Q, j.Dynamic.M, j.Dynamic.N);
  SetPen(c, kMaroon, 3);
  DrawRods(u, c, j.Dynamic.M, j.Dynamic.W, j.Dynamic.N, j.Dynamic.V);
  if (rear && j.Mumford) {
    SetPen(c, kRed, 3);
    DrawRocker(u, c, j.MumfordDynamic.P, j.MumfordDynamic.Q, j.MumfordDynamic.M, j.MumfordDynamic.N);
    SetPen(c, kMaroon, 3);
    DrawRods(u, c, j.MumfordDynamic.M, j.MumfordDynamic.W, j.MumfordDynamic.N, j.MumfordDynamic.V);
  }
  // The rods run from the turned M and N to the solved W and V, which do not shift with the axis.
  const auto moved = [&](const tRockerState& s, const tRockerPoints& dyn) {
    SetPen(c, kBlue, 3);
    DrawRocker(u, c, s.Pmoved, s.Qmoved, s.Result.Mdyn, s.Result.Ndyn);
    u.DrawPointLabel(s.Pmoved, 5, "P", c);
    SetPen(c, kLime, 3);
    DrawRods(u, c, s.Result.Mdyn, dyn.W, s.Result.Ndyn, dyn.V);
  };
  moved(j.Main, j.Dynamic);
  if (j.Mumford) moved(j.Second, j.MumfordDynamic);
  EndPens(c);
  const int h = c.TextHeight("X");
  const auto texts = JacobsViewTexts(j, view);
  for (int i = 0; i < 3; ++i) c.TextOut(dialogWidth / 5, 2 + i * (h + 2), texts[i]);
}

}  // namespace axles
