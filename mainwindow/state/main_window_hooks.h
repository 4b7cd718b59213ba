#pragma once
// What the main window's model routines ask of the window itself: laying out a screen
// mode, preparing the menus, the status line, the notes memo, computing and redrawing.
// The Qt window implements them; the defaults do nothing but keep the screen-mode
// number, so model tests can run the routines without a window.

#include <functional>
#include <string>
#include <vector>

#include "core/text_headings.h"
#include "mainwindow/state/display_marks.h"
#include "mainwindow/state/main_window_state.h"

#include "platform/canvas.h"

// What the main window hands the solid-model point dialog and what it gives back.
struct tPointDialogRequest {
  int Mode = -1;  // the view kind: 1 rear, 2 side, 3 plan, -1 another view
  double Reals[4] = {-1.0, -1.0, -1.0, -1.0};  // the view's two coordinates of each box corner
  int PointOne = -1, PointTwo = -1, ValueIndex = -1;
};
struct tPointDialogAnswer {
  int Action = -1;  // -1 closed, 0 notes, 1 zoom to the box, 2 half scale
  bool Disable = false;  // stop processing the left mouse button
};

class tMainWindowHooks {
public:
  virtual ~tMainWindowHooks() = default;
  // Lays out screen mode `mode` and makes it the current one.
  virtual void PrepareForm(int mode) { MainWindowState.CurrentForm = mode; }
  // Captions, check marks and enabled states of the menus.
  virtual void PrepareMenus() {}
  // The visibility of the items that depend only on the program's configuration.
  virtual void SetMenuVisibility() {}
  // The "Used" captions of the Geometry list; with toNormalScreen the screen returns to
  // the normal screen unless it shows mode 1, 2 or 6: mode 0 while files are open, the
  // start screen once none is, so that the window never stands blank and without buttons.
  virtual void UpdateGeometryFilenames(bool toNormalScreen);
  // The other recent lists in their "Used" items.
  virtual void ShowRecentLists() {}
  // The GeoRear list in the Rear menu's "Used" items.
  virtual void UpdateGeoRearFilenames() {}
  virtual void SetStatusText(const std::string& /*text*/) {}
  virtual void ShowNotes(const std::vector<std::string>& /*lines*/) {}
  // Solves the shown files at the keyboard position and draws them.
  virtual void KeyboardCompute() {}
  // Redraws the open files as they stand.
  virtual void DisplaySuspension(bool /*clear*/) {}
  // Ends the animation states that a stop ends (mainwindow/state/delay_timer.h).
  virtual void StopAnimation();
  // The progress bar shows AnimationState's range and position, or hides with
  // ShowProgressBar false.
  virtual void ShowAnimationProgress() {}
  // The keyboard panel's path box lists the open path's positions.
  virtual void ShowPathNames() {}
  // The keyboard panel's edits show the compute state.
  virtual void ShowKeyboardValues() {}
  // Only the rear data panel's edits show the rear values (the front edits may be typed in).
  virtual void ShowRearKeyboardValues() {}
  // The 3-D panel's edits show the view and its home box reads "Standard".
  virtual void ShowViewValues() {}
  // One control of the 3-D panel (an edit or the home box) shows this text.
  virtual void ShowViewText(const std::string& /*control*/, const std::string& /*text*/) {}
  // The fixture panel's boxes show the fixture values.
  virtual void UpdateFixtureVariables() {}
  // The fixture screen's panels show FixturePanelState (mainwindow/editing/fixture_panel_state.h).
  virtual void ShowFixturePanel() {}
  // `draw` paints the fixture on a canvas the size of the main paint box, which then
  // shows it; without a window it paints on a recording canvas.
  virtual void DrawFixture(const std::function<void(platform::Canvas&)>& draw);
  // The design slider's scale, the map cursor, the path box and the assemble choices as they start.
  virtual void ShowPanelStartValues() {}
  // Roll-centre marks and traces of every open file (display_marks.h), asked for by the
  // geometry control dialogs, the map replay and the samples.
  virtual void DudiRcAllFiles() { ::DudiRcAllFiles(); }
  virtual void SetTraceAllFiles(int traceKind) { ::SetTraceAllFiles(traceKind); }
  virtual void SetPointTraceAllFiles(int point) { ::SetPointTraceAllFiles(point); }
  // The drawings' text font the geometry control dialog chose, given again at start-up.
  virtual void SetDrawingFont(const platform::Font& /*font*/) {}
  // The keyboard panel prepared for compute mode n (captions and up-downs; with
  // takeValues also its values from the current file).
  virtual void PreparePanel(int /*n*/, bool /*takeValues*/) {}
  // The caption of the keyboard panel's problem label.
  virtual void SetProblemLabel(const std::string& text) { MainWindowState.Compute.ProblemLabel = text; }
  virtual std::string ProblemLabel() const { return MainWindowState.Compute.ProblemLabel; }
  // The need-solve panel red (need) or plain.
  virtual void SetNeedSolve(bool /*need*/) {}
  // The data-update panel red (the data graphs are out of date) or plain.
  virtual void SetNeedDataUpdate(bool /*need*/) {}
  // Paints the main paint box and the special-display boxes now, from the state.
  virtual void PaintFiles() {}
  // Paints the rear files' paint box now, from the state.
  virtual void PaintRearFiles() {}
  // Drawing and filling asked for by the screen layouts, after the controls are placed.
  virtual void DrawLogoPanel() {}
  virtual void DrawMapDisplay() {}
  virtual void DrawMousePanel() {}
  virtual void FillDataVariableCombos() {}
  virtual void DrawDataGraphs() {}
  virtual void UpdateViewPanelAngles() {}
  virtual void ResetEditRows() {}
  virtual void PrepareEditPanel() {}
  // The edit panel's controls show its state (mainwindow/editing/edit_panel_state.h).
  virtual void ShowEditPanel() {}
  // The iteration limits dialog for compute mode `mode` on `record` (a copy of file 1's):
  // true when Compute was pressed, the record then holding the limits; `orderChanged` the
  // iteration order chosen in it, -1 when untouched. Without a window: cancelled.
  virtual bool GetIterationLimits(int /*mode*/, TSuspensionGeometryRecord& /*record*/, int& orderChanged) {
    orderChanged = -1;
    return false;
  }
  // The two-value dialog of the tire-load search: true when accepted, the values then
  // holding the answer. Without a window: cancelled.
  virtual bool GetLeftRightValues(const std::string& /*caption*/, const std::string& /*description*/,
                                  double& /*left*/, double& /*right*/) {
    return false;
  }
  // The font the main paint box draws with, which the analysis dialogs take for their own.
  virtual platform::Font DrawingFont() const { return {}; }
  // The compare-edit dialog for point `number` of the current file, `point` its stored
  // coordinates and `origin` point 0's: 0 accepted (point then holds the new stored
  // coordinates), 1 undo to the panel's copy, 2 undo to the copy taken before editing,
  // -1 left unchanged. Without a window: left unchanged.
  virtual int CompareEditPoint(int /*number*/, tGeoPoint& /*point*/, const tGeoPoint& /*origin*/) { return -1; }
  // The solid-model point dialog on a copy of the current file's record. Without a
  // window: closed.
  virtual tPointDialogAnswer ProcessPointDialog(const tPointDialogRequest& /*request*/) { return {}; }
  // The name the keyboard panel's path box shows.
  virtual void ShowPathName(const std::string& /*name*/) {}
  // The table of values shows its cells as they stand.
  virtual void ShowTableOfValues() {}
  // Text lines straight to the printer (after its dialog).
  virtual void PrintTextLines(const std::vector<std::string>& /*lines*/, const tTextHeadings& /*headings*/ = {}) {}
  // Screen mode 6 showing these lines in PackageMemo.
  virtual void ShowPackageMemo(const std::vector<std::string>& /*lines*/) { PrepareForm(6); }
  // Screen mode 5 listing these lines in ListBox1.
  virtual void ShowListing(const std::vector<std::string>& /*lines*/) { PrepareForm(5); }
  // The map panel's edit and the map boxes show the map state (mainwindow/maps/map_replay.h).
  virtual void ShowMapState() {}
  // The main window's picture saved as a JPEG file; false, with the reason, when it was not.
  virtual bool SaveWindowJpeg(const std::string& /*fileName*/, std::string& error) {
    error = "There is no window to save.";
    return false;
  }
  // The map-file dialog opened in `initialDir`: the file chosen, empty when cancelled.
  virtual std::string PickMapFileName(const std::string& /*initialDir*/) { return ""; }
};
