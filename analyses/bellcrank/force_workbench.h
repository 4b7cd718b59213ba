#pragma once
// The pivot-force workbench without its window: the fifteen points of one bell-crank
// pivot force problem (the torque centre, six links by attach and direct point, the input
// force's attach and direct point) and the input amount, typed by hand or set up from the
// geometry by a bearing model (analyses/bellcrank/pivot_forces.h), solved and listed; and
// the solver box, in which a drag of the mouse shifts the second pivot point Q sideways
// and up or down and sets up and solves again at every move. Works on a copy of the
// record; writes nothing back. No Qt.

#include <array>
#include <string>
#include <vector>

#include "analyses/bellcrank/pivot_forces.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// What outlives one opening of the workbench in a program run.
struct tForceSpecialState {
  double PivotOffset = 0.0;  // of the last latest-method set-up
  void Reset() { *this = tForceSpecialState{}; }
};
extern tForceSpecialState ForceSpecialState;

class tForceSpecial {
public:
  TSuspensionGeometryRecord Record;  // handed in by the opener

  // Centre, link 1..6 attach and direct, input attach and direct.
  std::array<t3Dpoint, 15> Points{};
  double InputForce = 1000.0;
  std::array<std::string, 6> Names;
  t3DpivotForces Pivot;
  bool RightSide = true;

  // The solver box.
  double SolverScale = 1.0;
  t3Dpoint QOffset;
  int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  bool Dragging = false;
  bool DragShown = false;  // a drag line and its values are in the box
  int BoxWidth = 0, BoxHeight = 0;
  // The spring link's and the axial link's forces of the last solve.
  double SpringLinkForce = 0.0, AxialLinkForce = 0.0;

  // Every value from its default, the pivot problem set up with them.
  void Activate();
  // One coordinate (0 X, 1 Y, 2 Z) of point n typed in; the problem takes all fifteen.
  void SetCoordinate(int n, int axis, double value);
  void SetInputForce(double value) { InputForce = value; }

  // The links of a bearing model from the record (method 0, 1 or 2), into the points.
  void DefineSpecialLinks(bool staticPoints, int method);
  // Solves with the input amount: the solver's listing and the pivot offset line.
  std::vector<std::string> ComputeSpecialForces();

  // The solver box: grid (into a box of the canvas's size), drag line and values.
  void DrawSolverBox(platform::Canvas& canvas);
  void Redraw() { Dragging = DragShown = false; }
  void MouseDown(int x, int y);
  // True when the move was inside the box during a drag: Q shifted, set up and solved.
  // What the set-up and solve say is kept for the release.
  bool MouseMove(int x, int y);
  // The same as a move that ends the drag; the messages of the whole drag are said in one
  // box. Fills `listing` with the solve's lines when it acted.
  bool MouseUp(int x, int y, std::vector<std::string>& listing);

private:
  void FromPivot();
  void DragTo(int x, int y, std::vector<std::string>* listing);
  std::vector<std::string> dragSaid_;
};
