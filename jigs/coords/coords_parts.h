#pragma once
// The part choices of the coordinate-systems dialog: which points of the car fill the six
// slots (an upright, an A-arm, a bell crank, the whole car), from the design or from the
// solved positions, and the frame each choice suggests once the user accepts it.

#include <vector>

#include "jigs/coords/coords_frame.h"

class tGeometryUnit;

// Slots 1 to 5 from the rotation point, the tire contacts and the hub centres; slot 6
// keeps what it held.
void LoadDefaultCoordsPoints(tCoordsState& state, const tGeometryUnit& file);

enum class tUprightKind { HubCenter, LowerBallJoint, Tire };
enum class tCoordsPart { Upright, LowerArm, UpperArm, BellCrankRod, BellCrankSpring };

struct tPartChoice {
  tCoordsPart Part = tCoordsPart::Upright;
  tUprightKind Kind = tUprightKind::HubCenter;
  bool Left = false;
  bool Dynamic = false;  // the upright from its solved place instead of the design
};

// Fills the slots (and the reference points, the extra points of a five-link upright)
// for the choice. The lower ball joint kind first says how it is attached. A choice of
// solved points on a corner that did not close is refused with its line (false, nothing
// changed); a design choice there keeps no solved reference (state.ReferenceOpen).
bool LoadPartPoints(tCoordsState& state, const tGeometryUnit& file, const tPartChoice& choice);

// The suggestion of a choice: asks whether to solve the frame the part is usually
// measured in; on Yes solves it, puts the origin on point 1 (for an A-arm, on request, on
// the ball joint's X), takes the jig points from the new frame and gives the jig edits
// that the frame fixes, as (slot 0..5, axis 0..2). On No nothing changes.
struct tSuggestion {
  bool Accepted = false;
  tRotationAngles View;  // the view the suggestion shows
  std::vector<std::array<int, 2>> FixedJigEdits;
};
tSuggestion SuggestPartFrame(tCoordsState& state, tCoordsPart part);

// Every used point of the car as an extra point (at most 100), from the design or from
// the solved positions, and says how many were taken. The solved points need both
// corners closed: otherwise the line of the one that did not is said (false, nothing
// changed).
bool LoadAllPoints(tCoordsState& state, const tGeometryUnit& file, bool dynamic);
