/*
 * Turns shim and slug edits into moves of the upper arm's mounts D and F and solves the corner
 * again after each one. The delta record is the only store for these values: the getters read it
 * back and the solve works from it. Activate must run before any setter, since it builds the parts
 * that the solve uses.
 */
#include "analyses/setup/arm_shim_setup.h"

#include <cmath>
#include <cstdlib>

#include "core/formatting.h"

std::string ShimFractionText(double value) {
  const long whole = static_cast<long>(std::trunc(value));
  // For 1.375 the remainder is 12 of 32, halved twice to 3/8. The sign stays on the numerator, so
  // -0.625 becomes -20 of 32 and then -5/8.
  long f = std::lround((value - static_cast<double>(whole)) * kShimSteps);
  long d = kShimSteps;
  while (f != 0 && f % 2 == 0) {
    f /= 2;
    d /= 2;
  }
  const std::string fraction = d < 2 ? std::to_string(f) : std::to_string(f) + "/" + std::to_string(d);
  if (whole != 0) return f == 0 ? std::to_string(whole) : std::to_string(whole) + " + " + fraction;
  return f == 0 ? "0" : fraction;
}

std::string ShimValueText(double value) { return RealToText7(value); }

int ShimScrollPosition(double value) { return static_cast<int>(std::lround(value * kShimSteps)); }

void tArmShimSetup::Activate() {
  Solve.Options = {.FiveLinkPoints = false, .TireArc = false, .SayInBoxes = false};
  Solve.LengthsSet = false;
  Solve.BuildSetupParts(Record, Side, Deltas);
  // The left corner's points are stored 100 above the right's, so its mount D is point 104.
  const int twin = Side == 2 ? 100 : 0;
  const auto stored = [&](int n) {
    const tGeoPoint& p = Record.Points[static_cast<std::size_t>(n + twin)];
    return t3Dpoint{p.X, p.Y, p.Z, n + twin};
  };
  OriginalA = stored(1), OriginalC = stored(3), OriginalD = stored(4), OriginalF = stored(6);
  // A record that comes in with moves already in it counts as changed.
  bool moved = false;
  for (tSetupMount mount : {tSetupMount::D, tSetupMount::F}) {
    const t3Dpoint d = MountDelta(Deltas, mount);
    moved = moved || std::fabs(d.X) > 0.001 || std::fabs(d.Y) > 0.001 || std::fabs(d.Z) > 0.001;
  }
  // Assigned rather than only raised, so a flag left set in an unmoved record is cleared here.
  Changed(Deltas) = moved;
  Recalculate();
}

bool tArmShimSetup::Solvable() const {
  return !Record.RearAxle_Type && !Record.MacPherson_Type && !Record.FiveLink_Type;
}

void tArmShimSetup::Recalculate() {
  // Returning here leaves the solver's results untouched, although the setters have already stored
  // the new delta and marked it changed.
  if (!Solvable()) return;
  Solve.SolveSetupUpright();
  Solve.ProcessStaticSuspension();
}

double tArmShimSetup::CamberShim(tCamberShim shim) const {
  return MountDelta(Deltas, shim == tCamberShim::Forward ? tSetupMount::D : tSetupMount::F).Y;
}

void tArmShimSetup::SetShimField(tCamberShim shim, double value) {
  Deltas.Values[MountIndex(shim == tCamberShim::Forward ? tSetupMount::D : tSetupMount::F, 1)] = value;
}

void tArmShimSetup::SetCamberShim(tCamberShim shim, double value, bool locked) {
  SetShimField(shim, value);
  // Both shims are written before the single solve, so the corner is never solved with only one of
  // a locked pair moved.
  if (locked) SetShimField(shim == tCamberShim::Forward ? tCamberShim::Rearward : tCamberShim::Forward, value);
  Changed(Deltas) = true;
  Recalculate();
}

void tArmShimSetup::LockShims() {
  SetShimField(tCamberShim::Rearward, CamberShim(tCamberShim::Forward));
  Changed(Deltas) = true;
  Recalculate();
}

void tArmShimSetup::SetCasterSlug(double value) {
  // Index 0 is the X move and index 1 the Y move, so the slug leaves the camber shims alone.
  // Writing D and F alike is what lets CasterSlug read D only.
  Deltas.Values[MountIndex(tSetupMount::D, 0)] = value;
  Deltas.Values[MountIndex(tSetupMount::F, 0)] = value;
  Changed(Deltas) = true;
  Recalculate();
}
