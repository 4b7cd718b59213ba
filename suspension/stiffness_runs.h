#pragma once
// Spring-stiffness force runs: a known spring force turned into the vertical force it
// makes at the tire contact, for wheel rates and wheel loads from spring rates. They
// reverse the member problems: the spring force (or the force an arm passes on from it)
// is the load, and a vertical reaction at the tire contact ("Jacking") is a link whose
// force is found. A positive spring force pushes the spring's suspension end V away from
// its chassis end U. The load values of the force options are not used.
//
// Chains: a spring on the lower A-arm goes through ComputeSpringLowerAarm first, then
// ComputeSpringUprightHub; a spring on a truck arm through ComputeSpringTruckArm first,
// then ComputeSpringRearaxle.

#include "suspension/member_force_run.h"

struct t3Dforces;

// The vertical tire force (link 6) for a spring force, or for the ball-joint normal
// force the lower A-arm passes on (spring on the lower A-arm).
double ComputeSpringUprightHub(const tForceRun& run, bool right, double springForce);
// The normal force at the lower ball joint for the force of a spring on the lower A-arm.
// Any other spring attachment is refused with a message and gives 0.
double ComputeSpringLowerAarm(const tForceRun& run, bool right, double springForce);

// Both tire forces of a solid axle for the spring force of one side.
struct tAxleTireForces {
  double Right = 0.0;  // link 5
  double Left = 0.0;   // link 6
};
tAxleTireForces ComputeSpringRearaxle(const tForceRun& run, bool right, double amount);
// The force along the truck arm's E-S line for the force of a spring on the truck arm.
double ComputeSpringTruckArm(const tForceRun& run, bool right, double springForce);

// The problems of the runs above, set up and not yet solved. The lower A-arm's is refused
// (false, reported) unless the spring sits on that arm.
void SetUpSpringUprightHub(t3Dforces& forces, const tForceRun& run, bool right, double springForce);
bool SetUpSpringLowerAarm(t3Dforces& forces, const tForceRun& run, bool right, double springForce);
void SetUpSpringRearaxle(t3Dforces& forces, const tForceRun& run, bool right, double amount);
void SetUpSpringTruckArm(t3Dforces& forces, const tForceRun& run, bool right, double springForce);
