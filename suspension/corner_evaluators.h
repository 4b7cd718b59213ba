#pragma once
// The corner evaluators: for a trial set of the corner solver's variables they place the
// upright and measure what holds it, for the solver to compare with its goals. In the
// initial mode they start from the design position (variables 0 to 5 zeroed) and the
// measures become the goals.
//
// Variables: 0 X (fore), 1 Y (width), 2 Z (height) of the upright's offset, 3 XY (steer),
// 4 XZ (caster), 5 YZ (camber) rotations in degrees about its lower ball joint, and for
// a toe link on an A-arm 6 the arm's turn in degrees. Outputs: 0 and 1 the lower links,
// 2 and 3 the upper links (a strut: where its axis passes the top mount), 4 the tie rod
// plus its length offset, 5 the height of the tire's lowest point, 6 the arm's closure.
// Evaluating allocates nothing; a trial that throws the upright out of range is shown
// (A-arm members, once a solution when it keeps the flag for it) and the evaluation goes on.

#include <array>

#include "core/difference_matrix.h"
#include "core/point3d.h"

struct t3Dpart;
struct tRotateArm;

using tSolverArray = std::array<double, tDifferenceMatrixFields::MaxVariables>;

enum class tCornerEvaluator {
  AArack,        // double A-arm, tie rod to the rack (or to a leg of an A-arm)
  AArearRod,     // double A-arm, toe link on the upper or lower A-arm
  AAdragLink,    // double A-arm, tie rod to the drag link
  FiveLink,      // each rear link with its own joint on the upright
  Strut,         // MacPherson strut
  StrutTie,      // MacPherson strut, toe link on the lower arm
};

struct tCornerParts {
  const t3Dpart* Chassis = nullptr;   // points 0 to 3: A, C, D, F (a strut: D its top mount)
  t3Dpart* Upright = nullptr;         // 0 B, 2 E, 4 S, 6 H, 7 K, 10 G, 11 and 12 the second joints
  const t3Dpart* Steering = nullptr;  // the rack (T its point 0) or the drag link
  int TieRodPoint = 0;                // T's point on the steering part
  tRotateArm* Arm = nullptr;          // the arm of a toe link on an A-arm
  // Set once a trial thrown out of range has been shown; later trials are not checked
  // (none: every trial is). The position's solution keeps one for each corner.
  bool* RangeShown = nullptr;
};

struct tCornerTerms {
  double TireDiameter = 0.0;
  double TireRadiusTerm = 0.0;  // radius offset plus the tire's deflection
  double TieRodOffset = 0.0;
  int SteerLinkType = 0;        // rack: 0 or less the rack, 1, 3, 4, 6 a leg of an A-arm
  double Fraction = 0.0;        // of the tie rod's inner end along that leg
  int AttachTierod = 0;         // toe link on the upper (2) or lower (3) arm
  bool SecondLowerJoint = false;  // a strut whose rear lower link ends at its own joint
};

// What a trial reads that stays where it is through one solution: the chassis points and
// the tie rod's inner end on the steering part (where the evaluator reads it). Taken for
// each solution, after its pass has placed the chassis and the steering.
struct tCornerFixedPoints {
  t3Dpoint A, C, D, F;
  t3Dpoint SteeringEnd;
};
// False, and nothing read, when reading one of them would show a message (a point the part
// lacks): each trial then reads them itself and shows it as before.
bool TakeFixedPoints(tCornerEvaluator evaluator, const tCornerParts& parts, const tCornerTerms& terms,
                     tCornerFixedPoints& fixed);

// True when the trial showed a message of its own (the placed upright out of range, an
// unknown steering leg); the checks of a toe-link arm's turn are not counted. A trial
// (not initial) places only the upright points it reads: the caller completes the
// placement (t3Dpart::CompletePlacement) before anything else reads the upright.
// `fixed`: the points taken for this solution, or null for the trial to read them.
bool EvaluateCorner(tCornerEvaluator evaluator, tSolverArray& Values, tSolverArray& Output, const tCornerParts& parts,
                    const tCornerTerms& terms, const tCornerFixedPoints* fixed, bool initial);

// The assembly branch of a corner where its upright stands now (placed whole, as a
// solution leaves it): the sign (+1 or -1) of the determinant of its constraints, each
// the line along which a member holds the upright (a link, the tie rod, the strut's
// slide, the tire on the ground) and, for a toe link on an A-arm, how the arm's turn
// moves its ends. The sign changes only where the corner passes a dead point (a tie rod
// in line with its steering arm, an arm at the end of its reach), which is where one
// assembly of the linkage meets another; 0 when the constraints cannot tell (at a dead
// point, or without the parts). `fixed`: the points taken for the solution that placed
// it, or null to read them.
int CornerBranch(tCornerEvaluator evaluator, const tSolverArray& Values, const tCornerParts& parts,
                 const tCornerTerms& terms, const tCornerFixedPoints* fixed);

// The external goal solver's results: the measured quantities of the solved position.
void SetExternalResults2(tSolverArray& Results, double result1, double result2);
void SetExternalResults3(tSolverArray& Results, double result1, double result2, double result3);
