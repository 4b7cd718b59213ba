#pragma once
// Drag-link steering on jig parts: the pitman arm (left) and the idler arm (right) each
// held on a jig of its own with its pivot axis as the jig's Z axis. A steering input
// turns the pitman's drag-link point about that axis; the idler is then turned about its
// own axis until its drag-link point lies at the drag link's (cross tie's) length from
// the steered point. The arms are read from the solved positions of a copy of the car;
// nothing is written back. Messages go through platform/messages.h.

#include <map>
#include <string>

#include "geometry/geometry_record.h"
#include "jigs/closed_corners.h"
#include "jigs/jig_aarm.h"
#include "platform/canvas.h"

class tDragLinkJigs {
public:
  // The copy of the current car the arms are read from, and which of its corners closed.
  TSuspensionGeometryRecord Geometry;
  tClosedCorners Corners;

  bool DragLinkAvailable = false;
  bool DrawingReady = false;
  double SteerInput = 0.0;  // degrees the pitman arm turns
  int MagView = 0;          // magnified view of the plots: 0 plan, 1 rear
  tJigAarmData PitmanJig, IdlerJig;
  bool PitmanBuilt = false, IdlerBuilt = false;
  double CrossTieLength = 0.0;
  double DynamicCrossTie = 0.0;  // the cross tie as the last step left it
  t3Dpoint SteeredDragPoint{};   // body coordinates, the left side's true place
  // The idler's drag-link point after the last solve (not set before one).
  tAarmTurnedPoint IdlerSolution{};
  // False when the last solve could not bring the idler's point to the cross-tie length.
  bool IdlerReached = true;
  // The value labels by control name; a label not in the map keeps its design text.
  std::map<std::string, std::string> Labels;

  // Builds both jigs and steers by 0 when the car has drag-link steering; otherwise says
  // "This suspension does not have a Draglink steering system." and builds nothing. The
  // arms span both corners: when one did not close, that is said and nothing is built.
  void Activate();
  // Releases the jigs that were built, once.
  void Deactivate();

  void LoadDragLinkJigs();
  void SteerPitman();
  // Turns the idler to meet the steered point; its failure is said by the jig's own
  // messages and leaves the idler where it was.
  bool SolveIdler();
  // The steering input set, then the pitman steered and the idler solved.
  void Steer(double degrees);
};

// Has the car a drag-link steering system (and steering at all)?
bool HasDragLinkSteering(const TSuspensionGeometryRecord& g);

// The plot of one arm (box 1 the pitman, 2 the idler) on a Width by Height box: filled
// white, then the arm's jig plot when its jig is built.
void DrawDragLinkJig(const tDragLinkJigs& jigs, int box, int Width, int Height, platform::Canvas& canvas);
