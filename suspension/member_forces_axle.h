#pragma once
// Forces in the links of a solid rear axle at the last solved position, the axle with
// both wheels taken as one member: four locating links (two upper links, one lower link
// and a Panhard rod; two lower arms, one upper link and a Panhard rod; or four links and
// no lateral link) and the right and left spring (or, in the jacking problem, the
// vertical reaction at each tire contact), under the load of the force options acting at
// the centre of gravity, about which every torque is taken. Each routine lists its
// problem with its sum tables, draws it when the axle is marked, and leaves the torques
// of its spring (or jack) links in MemberForceResults.

#include <string>

#include "suspension/member_force_run.h"

struct t3Dforces;

void ComputeForcesRearaxle(const tForceRun& run);
void ComputeForcesTruckArm(const tForceRun& run);
void ComputeForcesNoLateral(const tForceRun& run);

// The routine the geometry file's force command runs for the axle: no lateral link,
// else a twist axle (truck arms), else the axle on two upper links. A Watt's-link axle
// has no force problem and runs nothing.
void ComputeAxleForces(const tForceRun& run);

// The problem of a layout, set up and not yet solved (the routines solve, list and draw it).
enum class tAxleLayout { TwoUpperLinks, TruckArms, NoLateral };
void SetUpAxle(t3Dforces& forces, const tForceRun& run, tAxleLayout layout);
// The axle is held by one link more than the problem of its layout has (the two-upper-
// link axle by its right lower link, the truck arms by the left upper link; the no-lateral
// layout has all four): the loads it passes on are shared among the links and the springs
// in many ways that all balance, one for each force F of the link left out. With the links
// stiff beside the springs, the springs take the share of least work stored in them, the
// one that moves them with the axle's free motion: a centred load on a symmetric axle
// loads both alike. The set-up problem then answers the load less the left-out link's
// force, which is listed. False when the problem can not be solved (said once); the
// routines then solve nothing.
bool ShareAmongTheLinks(t3Dforces& forces, const tForceRun& run, tAxleLayout layout);

// ---- shared with the spring-stiffness runs ----
// Links 1 to 4 of the axle on two upper links: "Left S-T", "Left E-A", "Right S-T", "Panhard".
void DefineRearaxleLinks(t3Dforces& forces, const tForceRun& run);
// The message about a spring code the axle problems can not carry (any but 9, and 8 where
// the caller has no use for it). The routine text follows it; an unknown code is followed
// by `unknownRoutine` instead.
struct tAxleRoutineText {
  std::string routine;
  std::string unknownRoutine;
};
void ReportRearaxleSpringCode(const tForceRun& run, const tAxleRoutineText& text);
// The four sum tables: "Chassis" (links 1-4), "Jacking" (5, 6), "Verify" and "VerifyCG".
void ListAxleSums(const t3Dforces& forces, const tForceRun& run);
