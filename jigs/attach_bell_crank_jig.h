#pragma once
// Placing a bell crank (an anti-roll bar arm on a U-bar) through its jig: the jig part
// turns the crank about its axis until the rod end M lies the rod's length from the
// target and, of the two such places, keeps the one on the side of a reference point
// (the design place of the rod's far end), so the arm never flips to its mirror
// assembly. The crank's orientation is then solved so that its rod end reaches M.
// Crank layout: points 0 and 1 on its pivot axis, point 2 the rod end.
//
// The result is true when the goal solver failed its last run (IdentifyProblem then
// holds its message) or when the jig part found no rod end at the rod's length
// (IdentifyProblem stays empty). The crank is placed in every case.

#include <string>
#include <string_view>

#include "body/attach_points.h"

bool AttachBellCrankJig(const tPivotAxis& Axis, const tPartPoint& Target, t3Dpart& pCrank, double Lng3,
                        const t3Dpoint& Reference, std::string_view Name, t3Dpoint& RodEnd,
                        std::string& IdentifyProblem);
