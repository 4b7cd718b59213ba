#pragma once
// Moving a whole suspension in the vehicle axes: every defined point of a geometry (or
// of one side of it) is rolled about the X axis and then shifted by X, Y and Z offsets.
// Left points are stored as the mirror images of their positions, so they take the same
// formulas on their stored coordinates: a positive Y offset moves either side outboard,
// and a symmetric file moved on both sides stays symmetric. Build > Move points runs it
// through its dialog on a copy of the edited file; only an accepted copy comes back.

#include <functional>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"

class tMainWindowHooks;

enum class tMoveSide { Both = 0, Right = 1, Left = 2 };

struct tPointMove {
  double dX = 0.0, dY = 0.0, dZ = 0.0;
  double RollDegrees = 0.0;
  tMoveSide Side = tMoveSide::Both;
};

struct tMovedPoints {
  int Count = 0;
  std::vector<std::string> Lines;  // "Point  nn" and the new X, Y and Z of each moved point
};

// Moves the defined points of the chosen side of `g` (points left at the origin are not
// defined and stay; point 0, the origin, never moves). On both sides the centre of
// gravity keeps its lateral place on the centre line.
tMovedPoints MovePoints(TSuspensionGeometryRecord& g, const tPointMove& move);

// Whether the point takes part in a move: one of its coordinates is off the origin.
bool IsDefinedPoint(const tGeoPoint& p);

// The move-points dialog on a record copy: true when accepted, the copy then moved.
using tMovePointsDialog = std::function<bool(TSuspensionGeometryRecord&)>;

// Build > "&Move points": the dialog on a copy of the edited file; an accepted copy
// replaces the file's record, marks it changed and computes the open files again.
void BuildMovePointsClick(tMainWindowHooks& hooks, const tMovePointsDialog& dialog);
