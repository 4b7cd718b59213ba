#pragma once
// Assembling a front corner from its jigs, the whole command: the solve of
// front_assembly_solve.h, the upper arm's inner mounts as its option asks (kept,
// extended, or slid with the arm's shape kept), the carried attachment points, the
// user's acceptance, and on acceptance the write-back into the record, the rebuild of
// the side's jigs and the check whether the parts still fit. A corner that is not
// accepted, or that the solve could not close (said once), leaves the record, its jigs
// included, and the program's assembly targets as they were.

#include <memory>
#include <string>

#include "jigs/assembly/front_assembly_solve.h"

struct TSuspensionGeometryRecord;
struct tBuiltJigs;

// What the write-back found: whether the parts as built (their jigs before the rebuild)
// fit the written corner, and the hub its side values place.
struct tFrontAssemblyVerdict {
  bool LowerOk = true, UpperOk = true, UprightOk = true, HubOk = true;
  double HubError = 0.0;
  std::string Verdict;  // "All parts are VERIFIED", "All CONSTRAINED parts are verified", ...
  std::string Problem;  // "Problem with " and the parts that failed
  std::shared_ptr<const tBuiltJigs> Built;  // the jigs the corner was built from
};
struct tFrontAssemblyOutcome {
  tFrontAssemblySolution Solution;
  t3Dpoint SolvedD, SolvedF;
  tFrontAssemblyVerdict Right, Left;  // of the sides written
  bool VerifyRequested = false;
};

// Side 0 both corners (solved on the right), 1 the right, 2 the left. With applyAtOnce
// the solution is written without asking (the jig assemble form); otherwise the
// installed acceptance dialog is asked. True when the corner was accepted and written.
bool AssembleDoubleAAcompute(TSuspensionGeometryRecord& g, bool applyAtOnce, int side,
                             const tFrontAssemblyOptions& options, tFrontAssemblyOutcome* outcome = nullptr);
