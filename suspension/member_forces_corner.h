#pragma once
// Forces in the members of one independent corner at the last solved position: the
// upright with its hub under the load of the force options, then the member that
// carries its spring or rod (an A-arm, then the bell crank), each loaded by the force
// the member before it passes into its sixth link, on the same line. Each routine
// lists its problem into the run's listing, draws its vectors when its member is
// marked, and returns the force of its sixth link (0 when nothing could be solved).
//
// The upright routine also leaves the torques of its sixth link about its centre and
// its tie-rod force in MemberForceResults.

#include <string_view>

#include "suspension/member_force_run.h"

struct t3Dforces;

double ComputeForcesUprightHub(const tForceRun& run, bool right);
// `load`: the normal force at the arm's ball joint; `toeLink`: the upright's toe-link
// force, which an arm that carries the toe link takes at T; the result is the arm's sixth
// link.
double ComputeForcesUpperAarm(const tForceRun& run, bool right, double load, double toeLink);
double ComputeForcesLowerAarm(const tForceRun& run, bool right, double load, double toeLink);
double ComputeForcesUpperAarm(const tForceRun& run, bool right, double load);
double ComputeForcesLowerAarm(const tForceRun& run, bool right, double load);
// `rodForce`: the force along the push or pull rod from its M end towards its W end.
double ComputeForcesBellCrank(const tForceRun& run, bool right, double rodForce);

// The chain of one side as the geometry file's force command runs it: the upright, then,
// when an arm or the bell crank is marked for display, the arm that carries the rod or
// the spring and the bell crank. False when that arm was wanted but the rod's or the
// spring's attachment names none (the caller says so, once for both sides).
bool ComputeCornerForces(const tForceRun& run, bool right);

// The problems of the routines above, set up and not yet solved (the routines solve,
// list and draw them).
void SetUpUprightHub(t3Dforces& forces, const tForceRun& run, bool right);
void SetUpUpperAarm(t3Dforces& forces, const tForceRun& run, bool right, double load, double toeLink = 0.0);
void SetUpLowerAarm(t3Dforces& forces, const tForceRun& run, bool right, double load, double toeLink = 0.0);
// With the toe link on an arm that is not the upright's sixth link, that arm's ball joint
// also pushes along its normal, by what keeps the arm from turning under the toe link's
// force: the upright's load is reduced by it (and the force listed), so that its six
// links answer the rest. A set-up problem; the upright routine calls it. False when the
// layout gives no such force (said once): the upright is then not solved.
bool CoupleToeLinkArm(t3Dforces& forces, const tForceRun& run, bool right);
void SetUpBellCrank(t3Dforces& forces, const tForceRun& run, bool right, double rodForce);

// ---- shared with the spring-stiffness runs ----
// Starts the upright's problem: its name, its centre by the force options, links 1 to 5;
// `routine` names the messages.
void SetUpUprightLinks(t3Dforces& forces, const tForceRun& run, bool right, std::string_view routine);
// Solves, draws and lists the upright's problem, stores its results, and returns the
// force of link 6; `solved`, when given, tells whether the solve succeeded.
double SolveUpright(t3Dforces& forces, const tForceRun& run, bool* solved = nullptr);
