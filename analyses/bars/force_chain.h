#pragma once
// The chain that takes a tyre load to the anti-roll bar, side by side: the upright held
// by its six links and loaded at the contact gives the lower ball joint's load across
// the lower arm; the lower arm carrying it gives the drop link's force; the bar loaded by
// the drop link gives the reaction that holds it against turning. Every problem is
// solved for a load of 1000 in the track frame (the solved points as the solve left
// them), and its listings are kept. No Qt: each side's summary is said through
// platform::ShowMessage.

#include <array>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "suspension/static_equilibrium.h"

namespace bars {

struct tForceChainSide {
  double BallJoint = 0.0;     // the lower ball joint's load across the arm, per 1000 at the tyre
  double Link = 0.0;          // the drop link's force, per 1000 at the tyre
  double MotionRatio = -99.0;  // 1000 / Link; -99 for a link that carries nothing
  double BarReaction = 0.0;   // the bar's reaction for a drop-link force of 1000
  double BarTorque = 0.0;     // the reaction problem's torque in the XZ plane
  // The upright, the lower arm and the bar, solved.
  std::array<t3Dforces, 3> Problems;
};

struct tForceChain {
  tForceChainSide Right, Left;
  double ForceRatio = -99.0, InverseRatio = -99.0;  // left over right bar reaction and back
  std::vector<std::string> Listing;                  // the memo's lines
};

// The six problems, the listing, and one summary per side said through ShowMessage.
void ComputeForceChain(const TSuspensionGeometryRecord& g, tForceChain& chain);

// The drop-link force and the bar's torque for a typed tyre load.
struct tTireLoadResult {
  double Drop = 0.0, Torque = 0.0;
};
tTireLoadResult TireLoadResult(const tForceChainSide& side, double tireLoad);

// The tyre loads typed into the swaybar load dialog, kept from one opening to the next.
struct tSwaybarTireLoads {
  double Right = 0.0, Left = 0.0;
  void Reset() { *this = {}; }
};
extern tSwaybarTireLoads SwaybarTireLoads;

}  // namespace bars
