#pragma once
// The compact setup of a double A-arm corner's upper arm: two camber shims under the
// arm's forward and rearward mounts (moves of D and F along Y, outboard positive) and a
// caster slug that moves both mounts along X by the same amount, in steps of 1/32. After
// each change the corner is solved with the setup solve (analyses/setup/setup_solve.h)
// and the values before and after are read from it. Only the delta record and the two
// answer flags leave: the geometry record is a copy that nothing writes back. A strut, a
// solid axle or a five-link corner is not solved: its deltas change, its values stay
// the original ones.

#include <string>

#include "analyses/setup/setup_delta_record.h"
#include "analyses/setup/setup_solve.h"
#include "geometry/geometry_record.h"

// A shim is counted in 32nds of an inch: a bar position is value x 32.
inline constexpr int kShimSteps = 32;

// The value as whole units and the fraction reduced from 32nds: "1 + 3/8", "-5/8", "0".
std::string ShimFractionText(double value);
// The value as the edits show it after a bar moved: seven characters, three decimals.
std::string ShimValueText(double value);
// The bar position of a value, rounded to the nearest step.
int ShimScrollPosition(double value);

enum class tCamberShim { Forward, Rearward };

class tArmShimSetup {
public:
  // Handed in before Activate; the record must not be replaced while the parts stand.
  TSuspensionGeometryRecord Record;
  TSetupDeltaRecord Deltas;
  int Side = 0;  // 0 both (solved on the right corner), 1 right, 2 left
  // Answered.
  bool Accepted = false, DoCompute = false;

  tSetupSolve Solve;
  // The side's chassis mounts A, C, D and F as the record stores them.
  t3Dpoint OriginalA, OriginalC, OriginalD, OriginalF;

  // Builds the corner, takes the original values and solves for the deltas handed in.
  void Activate();
  void Deactivate() { Solve.DisposeSetupParts(); }

  // Whether shim changes are solved: not for a solid axle, a strut or a five-link corner.
  bool Solvable() const;
  void Recalculate();

  double CamberShim(tCamberShim shim) const;
  double CasterSlug() const { return MountDelta(Deltas, tSetupMount::D).X; }
  // One shim (both when locked) takes the value; the corner is solved again.
  void SetCamberShim(tCamberShim shim, double value, bool locked);
  // The rearward shim takes the forward one's value (the lock box ticked).
  void LockShims();
  // Both upper mounts move by the value along X.
  void SetCasterSlug(double value);

private:
  void SetShimField(tCamberShim shim, double value);
};
