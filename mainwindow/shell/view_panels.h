#pragma once
// The panels that roll, turn and spin the 3-D picture about the screen's own axes: the
// view control panel with its preview (a view of its own, handed to the main view by
// Apply or by the end of a drag) and the 3-D view panels that turn the main view
// directly. A screen-axis turn becomes new elevation, rotation and spin read off the
// turned picture, in every view the picture can take, side views included. Each scroll
// bar turns by the difference from its own last position, so moving a bar back returns
// the picture to where it was.

#include <string>
#include <vector>

#include "jigs/view_rotation.h"
#include "mainwindow/state/main_window_hooks.h"
#include "platform/canvas.h"

// The screen axes: roll tips the picture about the horizontal, turn about the vertical,
// spin about the line of sight.
enum class tScreenAxis { Roll, Turn, Spin };

struct tViewControlState {
  // The preview's view.
  tRotationAngles Angles;
  double Xcenter = 0.0, Ycenter = 0.0, Zcenter = 12.0, Scale = 0.8;
  double ScaleBasis = 0.0;
  // The view control bars' sums of steps since the last update, degrees (roll, turn, spin).
  double Totals[3] = {0.0, 0.0, 0.0};
  // The 3-D view panels' bars, likewise.
  double MainTotals[3] = {0.0, 0.0, 0.0};
  // The screen-to-model factors of a pixel step: per model axis X, Y, Z the factor of the
  // horizontal and of the vertical step.
  double Inverse[3][2] = {{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};
  // The drag in the preview: 0 none, 1 left button, 2 right button.
  int DragMode = 0, DragX = 0, DragY = 0;
  // The solver's last counts and determinant, as the data panel shows them.
  int EvalCount = 0, SolverCount = 0;
  double Determinant = 0.0;
  // The main view the preview last took or gave (elevation, rotation, spin, X, Y and Z
  // centre, scale): a main view that differs from it was changed elsewhere.
  double MainSeen[7] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  // The same of the main view's last turn by the 3-D view panels; none before the first.
  bool MainTurned = false;
  int MainEvalCount = 0;
  double MainDeterminant = 0.0;
  void Reset() { *this = {}; }
};
extern tViewControlState ViewControlState;

// Loads the preview from the main view; totals 0, scale basis the main scale. "Update"
// and "Reset" do this, the window then putting the bars back at their rest.
void UpdateViewPanelAngles();
// Whether the main view was changed since the preview last took it or gave it (by the 3-D
// panel, the View menu, the 3-D view panels' bars and buttons, the mouse); the preview
// then takes it whole, its own bars' turns starting anew from it, while the 3-D view
// panels' bars and the scale basis stay as they are.
bool PreviewBehindMainView();
void PreviewTakesMainView();
// The data panel's labels and what each shows: the preview's view, the bars' totals (10
// characters each), the solver's counts (each followed by two blanks) and determinant,
// and the turn bar's caption with its rounded total.
struct tViewControlText {
  const char* Label;
  std::string Text;
};
std::vector<tViewControlText> ViewControlValueTexts();
// "Debug": the preview's three angles beside the bars' totals, in one box.
void ViewControlDebugClick();
// The view control's bars (degrees, -180 to 180) and its scale bar (10 to 400).
void ViewControlBarChange(tScreenAxis axis, int position, tMainWindowHooks& hooks);
void ViewControlScaleChange(int position);
// The preview's view handed to the main view.
void ViewControlApply(tMainWindowHooks& hooks);
// A drag in the preview: the left button moves the centre, the mouse-up hands it over.
void ViewControlMouseDown(int x, int y, bool left, bool right);
void ViewControlMouseMove(int x, int y);
void ViewControlMouseUp(tMainWindowHooks& hooks);
// The preview: white with a black frame, the current file drawn with the preview's view.
void DrawViewControl(platform::Canvas& canvas);

// The 3-D view panels' readout of the main view's last turn: the solver's evaluation count,
// a blank and its determinant (leading blanks removed), empty before the first turn; and
// whether the determinant's size is below 0.4, a view near where the solve loses its way.
struct tView3dReadout {
  std::string Text;
  bool NearSingular = false;
};
tView3dReadout View3dReadout();

// The 3-D view panels: a bar at `position`, a button's fixed step (degrees), the scale bar.
void View3dBarChange(tScreenAxis axis, int position, tMainWindowHooks& hooks);
void View3dStep(tScreenAxis axis, double degrees, tMainWindowHooks& hooks);
void View3dScaleChange(int position, tMainWindowHooks& hooks);
// The "Left mouse" group (0 "Edit Car", 1 "Edit Parts", 2 "Move"): what a left-button drag
// on the 3-D view does, as the Utility menu's mouse items set it.
void View3dLeftMouseClick(int item, tMainWindowHooks& hooks);
// The group's item for the present mouse mode; -1 when the mode is none of the three.
int View3dLeftMouseItem();
