#pragma once
// What the crank orientation solves share (a bell crank by its rod length, a crank on
// a jig by its solved rod end): the crank's home points, the scratch copy "Dummy" that
// the goal solver turns about the local origin, the solver of its three angles, and
// the final placement that puts the crank's point 0 on the first axis point.
//
// The crank's layout: points 0 and 1 on its pivot axis, point 2 the rod end.

#include <array>
#include <string_view>

#include "core/point3d.h"

struct t3Dpart;
class tDifferenceMatrix;

struct tCrankHome {
  t3Dpoint C0, C1, C2;
};

// Three placement angles in degrees: AngleXY, AngleXZ, AngleYZ.
using tCrankAngles = std::array<double, 3>;

// Puts the crank into its home placement (position and angles 0) and reads its points.
tCrankHome PlaceCrankAtHome(t3Dpart& crank);
// The Dummy: the home points relative to point 0 (identifiers 29, 30, 31), with check
// sums, turning about its local origin. The part is made here; the caller calls Done.
void DefineCrankDummy(t3Dpart& dummy, const tCrankHome& home);
// The Dummy turned by the angles at the origin; its placed points 1 and 2.
void TurnCrankDummy(t3Dpart& dummy, const tCrankAngles& angles, t3Dpoint& D1, t3Dpoint& D2);
// The goal solver "Bell Crank Rotation #2 <Name>" of the three angles, from 0, with
// the goals 0, 0 and goal3. The caller calls Done.
void InitCrankSolver(tDifferenceMatrix& solver, std::string_view Name, double goal3);
// The solver's angles (where it stopped).
tCrankAngles SolvedAngles(const tDifferenceMatrix& solver);
// Places the crank turned by the angles with its point 0 on P1.
void PlaceCrankOnAxis(t3Dpart& crank, const tCrankAngles& angles, const t3Dpoint& P1);
