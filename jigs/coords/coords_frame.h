#pragma once
// The points of one part and the local frame they are measured in: six working points,
// up to 100 extra points, the origin shift and three turns, and the solve that finds
// the turns laying point 1 to point 2 along an axis with a third point at a chosen
// coordinate. No window: the coordinate-systems dialog drives this state.

#include <array>
#include <string>
#include <vector>

#include "core/point3d.h"
#include "jigs/closed_corners.h"
#include "jigs/coords/axis_matching.h"

struct t3Dpart;

struct tCoordsSlot {
  t3Dpoint Global;  // in car coordinates
  t3Dpoint Jig;     // the same point in the local frame, as the jig panel holds it
  std::string Name;
};

struct tCoordsExtraPoint {
  t3Dpoint Point;
  int PointNumber = 0;
  std::string Name;
};

inline constexpr int kCoordsSlots = 6;
inline constexpr int kCoordsExtraLimit = 100;

// How the frame solve starts: from zero, from a grid search, from the present angles,
// or from the present angles with every evaluation told.
enum class tFrameStart { Zero = 0, Grid = 1, Retry = 2, Trace = 3 };

struct tCoordsState {
  std::array<tCoordsSlot, kCoordsSlots> Slots;
  std::array<t3Dpoint, kCoordsSlots> PlacedPoint{};     // the slots in the local frame
  std::array<t3Dpoint, kCoordsSlots> ReferencePoint{};  // the part's solved place
  std::vector<tCoordsExtraPoint> Extras;                // at most kCoordsExtraLimit
  std::vector<t3Dpoint> PlacedExtras;
  t3Dpoint Move;
  tFrameAngles Angles;  // the local frame's yaw (XY), pitch (XZ) and roll (YZ)
  bool RotateAboutPoint1 = false;
  std::array<int, 3> AxisSign{1, 1, 1};  // +1 or -1 for X, Y, Z of the listing
  int PointCount = 6;                    // slots joined, listed and drawn (3 to 6)
  bool TruckLines = false;
  bool Metric = false;
  tFrameStart Start = tFrameStart::Zero;
  std::vector<std::string> Listing;  // of the last ComputeCoords
  // Which corners closed at the car's solved position, handed over by whoever opens the
  // tool: the solved points of a corner that did not close are never taken.
  tClosedCorners Corners;
  // Why the part has no solved place (its corner did not close); empty when it has one.
  std::string ReferenceOpen;
};

// The six local-frame solve codes: the axis that point 1 to point 2 lies along and the
// coordinate that point 3 shares with point 1 (24: point 3 level with point 4).
bool IsFrameSolveCode(int code);

// The three results of a code for the placed points 1 to 4; their root sum of squares is
// the distance the solve drives to 0.
std::array<double, 3> FrameSolveResults(int code, const t3Dpoint& p1, const t3Dpoint& p2, const t3Dpoint& p3,
                                        const t3Dpoint& p4);

struct tFrameSolve {
  bool Success = false;
  tFrameAngles Angles;  // the frame's turns: after a failure those it had
  double Distance = 0.0;
  int GridCount = 0;    // evaluations of the grid search
  int SolverCount = 0;  // evaluations of the refinement
};

// Finds the turns for `code` from state.Start and stores them in state.Angles; a failure
// is said once and leaves the angles as they were. What the action tells (the grid's
// passes, a traced solve's steps, a retry's solution) comes in that one message. The
// placed points change only at the next ComputeCoords.
tFrameSolve SolveFrameRotation(tCoordsState& state, int code);

// Places the slots and extra points in the local frame (PlacedPoint, PlacedExtras) and
// writes the listing: the frame, then every listed slot and extra point with the axis
// signs applied.
void ComputeCoords(tCoordsState& state);
// The part "Coords" placed in the frame, with its lines, in the quick 3-D view.
void ViewCoordsPart(const tCoordsState& state);

// An origin and three car points, turned about the origin into the local frame.
std::array<t3Dpoint, 4> PlaceCarPoints(const tCoordsState& state, const std::array<t3Dpoint, 4>& points);
// The car's origin and the ends of its three axis markers (25 long in a metric file, else
// 1; each along its axis sign) placed in the local frame.
std::array<t3Dpoint, 4> PlaceGlobalAxes(const tCoordsState& state);

// The origin at point 1: Move = minus its placed position.
void MoveOriginToPoint1(tCoordsState& state);

// The 17 corners of a pickup truck's wireframe as extra points; slots 1 and 2 at the
// origin and 3 to 6 on the first corners.
void LoadPickupTruck(tCoordsState& state);
// The 22 lines of that wireframe, as pairs of the "Coords" part's point numbers.
const std::array<std::array<int, 2>, 22>& PickupTruckLines();

// A typed jig coordinate (axis 0 X, 1 Y, 2 Z) of a slot: its car point follows at once.
void SetJigCoordinate(tCoordsState& state, int slot, int axis, double value);

// Every slot's car point turned (X, Y, Z) -> (Y, Z, X), and back.
void SwapSlotAxes(tCoordsState& state);
void BackSlotAxes(tCoordsState& state);
