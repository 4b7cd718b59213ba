/*
 * Runs the setup form's work: it reads the side's points, measures the arms, turns commands into
 * deltas and has the corner solved again. BuildSetupParts keeps the addresses of Record and
 * Deltas, so a write to Deltas reaches the next Calculate with no further call, and Activate has
 * to run before any command. An accepted command ends in ShowSetupValues, which solves first and
 * measures afterwards. A target command repeats the solve for trial values until the wanted angle
 * is met or its passes run out.
 */
#include "analyses/setup/setup_session.h"

#include <algorithm>
#include <cmath>

#include "analyses/setup/setup_commands.h"
#include "analyses/setup/setup_messages.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/trace.h"
#include "geometry/sample_solver.h"
#include "platform/messages.h"
#include "platform/program_state.h"

namespace {

using M = tSetupMount;

// Left-side points are stored this far above their right-side twins: point 2 on the right is point
// 102 on the left.
constexpr int kLeft = 100;
constexpr int kDragLinkTieRod = 55;

// The sum keeps the ID of a, so CurrentMount passes the mount first and the delta second to keep
// the record number.
t3Dpoint Add(const t3Dpoint& a, const t3Dpoint& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, a.ID}; }
t3Dpoint Scaled(const t3Dpoint& p, double f) { return {p.X * f, p.Y * f, p.Z * f, 0}; }
double Length(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

// The foot of the perpendicular from J onto the line M1-M2 (M1 when the line has no length).
t3Dpoint Foot(const t3Dpoint& m1, const t3Dpoint& m2, const t3Dpoint& j) {
  const t3Dpoint base{m2.X - m1.X, m2.Y - m1.Y, m2.Z - m1.Z, 0};
  const double square = base.X * base.X + base.Y * base.Y + base.Z * base.Z;
  if (square <= 1e-12) return m1;
  // r is the fraction of the way from M1 to M2 and is not held to 0..1, so the foot may lie beyond
  // a mount. With M1 (0,0,0), M2 (10,0,0) and J (4,12,0), r = 40 / 100 = 0.4 and the foot is
  // (4,0,0).
  const double r = ((j.X - m1.X) * base.X + (j.Y - m1.Y) * base.Y + (j.Z - m1.Z) * base.Z) / square;
  return Add(m1, Scaled(base, r));
}

t3Dpoint UnitFrom(const t3Dpoint& from, const t3Dpoint& to) {
  const double d = Length(from, to);
  if (d <= 0.001) return {};
  return {(to.X - from.X) / d, (to.Y - from.Y) / d, (to.Z - from.Z) / d, 0};
}

}  // namespace

tSetupFormOptions SetupFormOptions;
[[maybe_unused]] const bool setupFormOptionsRegistered =
    platform::RegisterProgramState([] { SetupFormOptions.Reset(); });

void tSetupSession::Activate() { SayOncePerAction([this] { ActivateNow(); }); }

void tSetupSession::ActivateNow() {
  KeepBaseLength = !BuildMode;
  PlotMagnification = 1.0;
  DrawArc = false;
  // The first solve takes its leg lengths from the unmoved parts; once the flag is set again
  // below, later solves take them from Solve.TargetArmLengths.
  Solve.LengthsSet = false;
  Solve.BuildSetupParts(Record, Side, Deltas);
  LowerBaseChanged = UpperBaseChanged = false;
  ClearMoveIndicator();
  CheckBaseDistances();
  ShowSetupValues();
  Solve.LengthsSet = true;
}

void tSetupSession::LoadWorkingPoints() {
  const int twin = Side == 2 ? kLeft : 0;
  const auto point = [&](int n) {
    const tGeoPoint& p = Record.Points[static_cast<std::size_t>(n + twin)];
    return t3Dpoint{p.X, p.Y, p.Z, n + twin};
  };
  A = point(1), B = point(2), C = point(3), D = point(4), E = point(5), F = point(6);
  P = point(73), Q = point(74), S = point(8);
  T = point(Record.DragLink_Type ? kDragLinkTieRod : 9);
  ContactX = point(13).X;
}

t3Dpoint tSetupSession::OriginalMount(M mount) const {
  switch (mount) {
    case M::A: return A;
    case M::C: return C;
    case M::D: return D;
    case M::F: return F;
    default: return T;
  }
}

t3Dpoint tSetupSession::CurrentMount(M mount) const { return Add(OriginalMount(mount), MountDelta(Deltas, mount)); }

void tSetupSession::CheckBaseDistances() {
  LoadWorkingPoints();
  const bool fiveLink = FiveLink();
  // The order is lower forward, lower rear, upper forward, upper rear. The solve's goals and the
  // leg numbers of NewLegLength use the same order.
  LegLengths = {Length(A, B), fiveLink ? Length(C, P) : Length(C, B), Length(D, E),
                fiveLink ? Length(F, Q) : Length(F, E)};
  Solve.TargetArmLengths = LegLengths;
  OriginalLowerBase = Length(A, C);
  OriginalUpperBase = Length(D, F);
  CurrentLowerBase = Length(CurrentMount(M::A), CurrentMount(M::C));
  CurrentUpperBase = Length(CurrentMount(M::D), CurrentMount(M::F));
  LowerFoot = Foot(A, C, B);
  LowerPerpendicular = Length(B, LowerFoot);
  // With the foot put on E itself, UpperNormal finds no distance to work with and gives an empty
  // direction.
  if (Record.MacPherson_Type || fiveLink) {
    UpperFoot = E;
    UpperPerpendicular = 0.0;
  } else {
    UpperFoot = Foot(D, F, E);
    UpperPerpendicular = Length(E, UpperFoot);
  }
  // Equal deltas on both mounts leave the base alone; moving one of them 0.1 along a base of 10
  // gives 9.9 or 10.1 and sets the flag.
  LowerBaseChanged = !fiveLink && std::fabs(CurrentLowerBase - OriginalLowerBase) > 0.001;
  UpperBaseChanged = !fiveLink && std::fabs(CurrentUpperBase - OriginalUpperBase) > 0.001;
}

t3Dpoint tSetupSession::LowerNormal() const { return UnitFrom(LowerFoot, B); }
t3Dpoint tSetupSession::UpperNormal() const { return UnitFrom(UpperFoot, E); }

void tSetupSession::ShowSetupValues() { SayOncePerAction([this] { ShowSetupValuesNow(); }); }

void tSetupSession::ShowSetupValuesNow() {
  Changed(Deltas) = false;
  for (int i = 0; i < 3 * kSetupMountCount; ++i)
    if (std::fabs(Deltas.Values[static_cast<std::size_t>(i)]) > 0.001) Changed(Deltas) = true;
  // The solve must come before the measuring, because CheckBaseDistances puts the record's lengths
  // back into Solve.TargetArmLengths. In the other order a length just entered would be lost
  // before any solve used it.
  Solve.Calculate();
  CheckBaseDistances();
  ComputePlotExtents();
}

void tSetupSession::ComputePlotExtents() {
  tSetupPlotBox& b = PlotBox;
  b.MinX = b.MaxX = A.X, b.MinY = b.MaxY = A.Y, b.MinZ = b.MaxZ = A.Z;
  for (const t3Dpoint& p : {B, C, D, E, F, T}) {
    b.MinX = std::min(b.MinX, p.X), b.MaxX = std::max(b.MaxX, p.X);
    b.MinY = std::min(b.MinY, p.Y), b.MaxY = std::max(b.MaxY, p.Y);
    b.MinZ = std::min(b.MinZ, p.Z), b.MaxZ = std::max(b.MaxZ, p.Z);
  }
  // The ground is always inside.
  if (b.MinZ > 0.0) b.MinZ = 0.0;
  // The centres are taken after the ground has been included: heights from 4 to 20 become 0 to 20,
  // so Zc is 10 and not 12.
  b.Xc = (b.MinX + b.MaxX) / 2.0, b.Yc = (b.MinY + b.MaxY) / 2.0, b.Zc = (b.MinZ + b.MaxZ) / 2.0;
}

bool tSetupSession::RunShimCommand(const tShimCommand& command) {
  bool changed = false;
  SayOncePerAction([&] { changed = ShimCommandNow(command); });
  return changed;
}

bool tSetupSession::ShimCommandNow(const tShimCommand& command) {
  ClearMoveIndicator();
  if (command.Marks)
    command.Marks(*this, MoveIndicator);
  else
    command.Apply(*this, MoveIndicator, 1.0);
  if (RedrawPlots) RedrawPlots();
  if (!Hooks.Shim) {
    platform::ShowMessage(std::string("GeoSetup  ") + command.Caption + ": the shim dialog is not available.");
    return false;
  }
  tShimRequest request{command.Caption, command.Prompt, command.Default, 0.0, false};
  Hooks.Shim(request);
  if (!request.Accepted) return false;  // the marks stay until the next command
  command.Apply(*this, Deltas, request.Value);
  // A negative RefitMount means the command has no mount to refit. In Build mode KeepBaseLength
  // starts false, so the base may change there.
  const bool refit = command.RefitMount >= 0 && KeepBaseLength && !(command.RefitUnlessFiveLink && FiveLink());
  if (refit) {
    CheckBaseDistances();
    RefitByAxis(static_cast<M>(command.RefitMount), 0);
  }
  ClearMoveIndicator();
  ShowSetupValues();
  return true;
}

double tSetupSession::MeasuredResult(int type) const {
  switch (type) {
    case 2:
    case 4: return Solve.Static.Camber;
    case 3:
    case 5: return Solve.Static.Caster;
    default: return Solve.Static.Toe;
  }
}

// Each case overwrites its field with x rather than adding to it, so a search can try values in
// any order, but an earlier adjustment of that field is lost.
void tSetupSession::VaryForTarget(int type, double x) {
  switch (type) {
    case 1: TierodLength(Deltas) = x; break;
    case 2: SetMountDelta(Deltas, M::A, Scaled(LowerNormal(), x)), SetMountDelta(Deltas, M::C, Scaled(LowerNormal(), x)); break;
    case 4: SetMountDelta(Deltas, M::D, Scaled(UpperNormal(), x)), SetMountDelta(Deltas, M::F, Scaled(UpperNormal(), x)); break;
    case 3:
    case 5: {
      const bool lower = type == 3;
      const double base = lower ? CurrentLowerBase : CurrentUpperBase;
      // Along the base: C - A for the lower arm, D - F for the upper one.
      const t3Dpoint from = lower ? A : F, to = lower ? C : D;
      // x / base scales the base vector to a travel of x: with C - A = (10,0,0), a base of 10 and
      // x = 0.5, both mounts shift by (0.5,0,0). A base of 0.001 or less gives no shift.
      const t3Dpoint along = base > 0.001 ? Scaled({to.X - from.X, to.Y - from.Y, to.Z - from.Z, 0}, x / base) : t3Dpoint{};
      SetMountDelta(Deltas, lower ? M::A : M::D, along);
      SetMountDelta(Deltas, lower ? M::C : M::F, along);
      break;
    }
    case 6: Deltas.Values[MountIndex(M::T, 2)] = x; break;
    default: break;
  }
}

// The marks of a solve for a target: the direction of its varied quantity alone.
void tSetupSession::MarkTarget(int type) {
  // VaryForTarget writes into Deltas, so the record is borrowed for the marks and put back before
  // any solve can see them.
  const TSetupDeltaRecord saved = Deltas;
  ClearPartPosition(Deltas);
  VaryForTarget(type, 1.0);
  MoveIndicator = Deltas;
  Deltas = saved;
}

void tSetupSession::SolveForTarget(int type, double target) {
  if (!Solve.CanCalculate()) {
    // Nothing to search on a corner the setup solve refuses: said once, nothing varied.
    Solve.Calculate();
    return;
  }
  tSampleSolver solver;
  solver.Init(target, -10, 10, -10, 10);
  double x = 0.0;
  double y = 0.0;
  int n = 0;
  for (;; ++n) {
    // The first sample is taken at x = 0 too: the varied field may hold another value, and
    // a bump-steer height has just changed the ride of the solve.
    VaryForTarget(type, x);
    Solve.Calculate();
    y = MeasuredResult(type);
    // The bump-steer search's passes are a developer's trace, never a box per pass.
    if (type == 6)
      Trace(platform::Lines({"About to PROCESS with nCount=" + std::to_string(n) + "  Value=" + RealToText10(x),
                             "Xresult=" + RealToText15(y)}));
    const double next = solver.Solver1(false, false, x, y);
    // n runs from 0 to 27, which allows at most 28 solves. Leaving before x is replaced keeps
    // Deltas and the solved corner at the same last sample.
    const bool finished = n >= 27 || std::fabs(target - y) < 0.0001;
    if (finished) break;
    // The second sample is fixed at 1, so the solver has two distinct points before its own
    // proposal is used.
    x = n == 0 ? 1.0 : next;
  }
  if (type == 6) Trace("Finis is TRUE: Exit loop with nCount=" + std::to_string(n + 1) + "  Xresult=" + RealToText15(y));
  solver.Done();
}

bool tSetupSession::RunTargetCommand(const tTargetCommand& command) {
  bool changed = false;
  SayOncePerAction([&] { changed = TargetCommandNow(command); });
  return changed;
}

bool tSetupSession::TargetCommandNow(const tTargetCommand& command) {
  MarkTarget(command.Type);
  if (RedrawPlots) RedrawPlots();
  if (!Hooks.RealValue) {
    platform::ShowMessage(std::string("GeoSetup  ") + command.Caption + ": the value dialog is not available.");
    return false;
  }
  const int type = command.Type;
  double start = Solve.Original.Toe;
  if (type == 2 || type == 4) start = Solve.Original.Camber;
  if (type == 3 || type == 5) start = Solve.Original.Caster;
  if (type == 6) start = TireSquash(Deltas);
  tRealRequest request{command.Caption, command.Prompt, start, false};
  Hooks.RealValue(request);
  if (!request.Accepted) return false;
  double target = request.Value;
  if (type == 6) {
    // For bump steer the answer is a ride change, not an angle: the search then looks for the
    // tie-rod point height that brings toe back to its original value.
    TireSquash(Deltas) = request.Value;
    target = Solve.Original.Toe;
  }
  SolveForTarget(type, target);
  ClearMoveIndicator();
  ShowSetupValues();
  return true;
}
