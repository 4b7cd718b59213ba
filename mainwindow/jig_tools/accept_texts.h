#pragma once
// The lines the acceptance dialog of an assembled corner shows: each point, dimension
// and value as original, solution and difference, in the program's 10-character fields.
// A difference below 0.001 in every part reads "Difference NONE".

#include <array>
#include <string>

#include "core/point3d.h"
#include "jigs/assembly/assembly_hooks.h"

using tAcceptLines = std::array<std::string, 3>;  // original, solution, difference

tAcceptLines PointLines(const t3Dpoint& original, const t3Dpoint& solution);
// The arm triangle of the pivots and ball joint: perpendicular and offset.
tAcceptLines ArmLines(const t3Dpoint& pivot1, const t3Dpoint& pivot2, const t3Dpoint& joint,
                      const t3Dpoint& solvedPivot1, const t3Dpoint& solvedPivot2, const t3Dpoint& solvedJoint);
// The tie rod's length and the toe; its difference is original less solution.
tAcceptLines TieRodLines(const tAssemblyAcceptRequest& request);
// The solved upper ball joint against the original pivot axis: the shim (perpendicular)
// and slug (offset) it amounts to.
double CamberShimOf(const tAssemblyAcceptRequest& request);
double CasterSlugOf(const tAssemblyAcceptRequest& request);
// Auxiliary point n (1 spring ... 6 push-pull rod); any other n reads "undefined".
tAcceptLines AuxLines(const tAssemblyAcceptRequest& request, int n);
// The item a typed auxiliary choice names by its first word, -9 for none.
int AuxItemOf(const std::string& text);
