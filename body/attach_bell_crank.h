#pragma once
// Placing a bell crank (rocker): a part that turns about an axis fixed in a carrier
// part and whose point 2 (the rod end M) is joined by a rod of known length to a
// point of a third part. Crank layout: points 0 and 1 on its pivot axis, point 2 the
// rod end. Two methods, chosen by DisplayOptions.SystemAttachRotate: the orientation
// solve (true) finds the crank's three angles directly; the point solve (false) finds
// M at its three distances and turns the crank onto it with AttachRotatePart.
//
// The result is true only when the goal solver failed its last run (seven at most);
// IdentifyProblem then holds the solver's message. The crank is placed in every case;
// a rod that cannot reach and a placement that misses show messages only. Their goal
// solvers keep no listing; the program's solver-listing option is left as it is.

#include <string>
#include <string_view>

#include "body/attach_points.h"

// Distances from the rod end to the first and second axis point, and the rod length.
struct tCrankLengths {
  double Lng1 = 0.0, Lng2 = 0.0, Lng3 = 0.0;
};

// Name: the member's short name, for the solver's name. IdentifyProblem: in, the
// caller's description; out, empty or the failure text.
bool AttachBellCrank(const tPivotAxis& Axis, const tPartPoint& Target, t3Dpart& pCrank, const tCrankLengths& Lengths,
                     std::string_view Name, std::string& IdentifyProblem);
bool AttachBellCrankrevised(const tPivotAxis& Axis, const tPartPoint& Target, t3Dpart& pCrank,
                            const tCrankLengths& Lengths, std::string_view Name, std::string& IdentifyProblem);

// The distance from Q to the line A-B, with F the foot of the perpendicular (the
// midpoint of A and B when they nearly coincide).
double ProjectPointOnLine(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& Q, t3Dpoint& F);
