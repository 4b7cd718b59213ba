#pragma once
// Turning, scaling and centring the 3-D view of the main paint box: the 3-D panel's
// edits and up-downs, the View menu's prompts and fixed views, its Redraw commands and
// the showing of the panels. Every change redraws the open files with the new view
// while the automatic redraw is on; a text that is not a number changes nothing.

#include <string>

#include "mainwindow/state/main_window_hooks.h"

// The values of the view; Spin has no edit of its own.
enum class tViewValue { Elevation, Rotation, Scale, Xcenter, Ycenter, Zcenter, Spin };

// The value itself, in MainWindowState.View.
double& ViewValue(tViewValue value);
// The 3-D panel's edit of the value ("" for Spin).
const char* ViewEditName(tViewValue value);

// The text the value's edit shows after an up-down click (scale: more decimals the
// smaller it is), after a prompt (centres with three decimals) or otherwise.
enum class tViewTextKind { Plain, UpDown, Prompt };
std::string ViewEditText(tViewValue value, double v, tViewTextKind kind);

// The redraw after a change of the view, while AutoRedraw3d is on.
void AutoRedraw(tMainWindowHooks& hooks);

// The edit of `value` now reads `text`: a number (for the scale one above 0) is taken
// and redrawn; false (the edit turns red) otherwise. Acts only while EditsLive.
bool ViewEditChange(tViewValue value, const std::string& text, tMainWindowHooks& hooks);
// The up-down of `value`: angles by 5 degrees, the scale by 1.5 or 2/3, centres by 1.
void ViewUpDownClick(tViewValue value, bool up, tMainWindowHooks& hooks);
// View > "&Elevation" ... "&Z center": the value asked for, any number taken.
void ViewPromptClick(tViewValue value, tMainWindowHooks& hooks);

// The fixed views of the View menu and of the 3-D panel's home box, in its order.
enum class tFixedView { Standard, Rear, Front, Side, SideTire, Plan, Offset };
void ChooseFixedView(tFixedView view, tMainWindowHooks& hooks);

// The common routine of the fixed and user views: the angles (spin 0), with `reset` the
// standard scale and centre of the current file's units, with `setOption` the tyre
// circumference option, then the menus and, with `redraw`, the picture.
struct tHomeView {
  double Elevation = 0.0, Rotation = 0.0;
  bool Reset = false, Redraw = false;
  bool SetOption = false, OptionValue = false;
};
void SetHomeView(const tHomeView& view, tMainWindowHooks& hooks);

// The 3-D panel's Redraw button: ends the single-file display of editing and redraws,
// unless the current file changed since it was computed.
void RedrawButtonClick(tMainWindowHooks& hooks);
// View > "Redraw": the picture redrawn in screen mode 4.
void View3dRedrawClick(tMainWindowHooks& hooks);
// View > "&3-D rotations" and View > "Show or &Hide 3-D panel".
void ToggleView3dRotations(tMainWindowHooks& hooks);
void ShowView3dPanel(bool show, tMainWindowHooks& hooks);
