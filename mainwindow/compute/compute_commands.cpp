/*
 * Carries out the commands that choose how the suspension is computed. Most of them check for an
 * open file, prepare the compute screen, store the mode in the shared MainWindowState.Compute and
 * then let the hooks redraw menus and panel. Keyboard, mouse and iteration commands go on to
 * compute at once, while the solve-for commands only set the mode up for a later computation. The
 * order matters: the mode is stored before the panel is prepared for it.
 */
#include "mainwindow/compute/compute_commands.h"

#include <string>

#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "platform/messages.h"

namespace {

bool NoFile() { return MainWindowState.nGeoFiles < 1; }

// Call this only after NoFile has returned false. It returns a reference, so a change made through
// it lands in the open file's record.
TSuspensionGeometryRecord& CurrentRecord() {
  auto& st = MainWindowState;
  return st.GeoFile(st.nGeoFeature).Geometry();
}

// Sets the current mode, the default and the check copy together. Commands that must leave one of
// them alone assign the fields themselves.
void SetMode(int m) {
  auto& c = MainWindowState.Compute;
  c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = m;
}

// The compute screen with mode m chosen: the next computation solves for its inputs.
void SolveForSetUp(int m, tMainWindowHooks& hooks) {
  // The mode is set between the two screen hooks so that PrepareMenus already finds the new one.
  MainWindowState.ShowProgressBar = false;
  hooks.PrepareForm(4);
  SetMode(m);
  hooks.PrepareMenus();
  hooks.PreparePanel(m, true);
}

void KeyboardCompute(tMainWindowHooks& hooks) {
  // Mode 0 means that no mode is in force, so one is restored before computing.
  if (MainWindowState.Compute.CurrentCompute == 0) GEOrestoreCompute(hooks);
  GEOkeyboardCompute(hooks);
}

// What each solve-for mode traces and says when no file is open.
struct tSolveFor {
  int mode;
  const char* trace;
  const char* noFile;
  // When set, the record must also have Want_Clearance before the mode may be chosen.
  bool needsClearance;
};
constexpr const char* kClearanceNoFile = "RazOvuva  You must open a Geometry file before computing Clearance.";
// Modes 17 and 18 are not listed because ComputeSteeringSetUp and ComputeRideRollTire handle them.
// Mode 42 shares the clearance messages but skips the record check.
constexpr tSolveFor kSolveFors[] = {
    {11, "RazOvuva/Compute/Spring", "RazOvuva  You must open a Geometry file before computing Spring position.", false},
    {12, "RazOvuva/Compute/Shock", "RazOvuva  You must open a Geometry file before computing Shock position.", false},
    {13, "RazOvuva/Compute/DataPot", "RazOvuva  You must open a Geometry file before computing Data Pot position.",
     false},
    {14, "RazOvuva/Compute/Clearance", kClearanceNoFile, true},
    {41, "RazOvuva/Compute/Clearance", kClearanceNoFile, true},
    {42, "RazOvuva/Compute/Clearance", kClearanceNoFile, false},
    {15, "RazOvuva/Compute/Load", "RazOvuva  You must open a Geometry file before computing Load.", false},
    {16, "RazOvuva/Compute/WheelTravel/Right",
     "RazOvuva  You must open a Geometry file before computing Wheel Travel position.", false},
    {19, "RazOvuva/Compute/Watts", "RazOvuva  You must open a Geometry file before computing Watts Link.", false},
};

}  // namespace

void ComputeEditGeometry(tMainWindowHooks& hooks) {
  hooks.PrepareForm(7);
  // Only the current mode changes here; DefaultCompute keeps the mode chosen earlier.
  MainWindowState.Compute.CurrentCompute = 1;
  hooks.PreparePanel(1, false);
}

void ComputeKeyboardControl(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  Trace("RazOvuva/Compute/Keyboard");
  st.ShowProgressBar = false;
  hooks.PrepareForm(4);
  // Without a file the mode and panel stay as they are, yet the keyboard computation below is
  // still called.
  if (!NoFile()) {
    SetMode(1);
    hooks.PrepareMenus();
    hooks.PreparePanel(1, true);
  }
  KeyboardCompute(hooks);
}

void ComputeMouseToggle(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.MouseControlOn = !st.MouseControlOn;
  hooks.PrepareMenus();
  // Switching the mouse on starts a computation in mode 1; switching it off only refreshes the
  // menus and the form.
  if (st.MouseControlOn) {
    if (!NoFile()) {
      st.Compute.CurrentCompute = st.Compute.DefaultCompute = 1;
      hooks.PreparePanel(1, true);
    }
    KeyboardCompute(hooks);
  }
  hooks.PrepareForm(st.CurrentForm);
}

void ComputeMouseLimits(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.MouseUseLimits = !st.MouseUseLimits;
  hooks.PrepareMenus();
  hooks.PrepareForm(st.CurrentForm);
}

void ComputeIteration(int m, tMainWindowHooks& hooks) {
  static const char* const kTraces[] = {"", "", "RazOvuva/Compute/Ride iteration", "RazOvuva/Compute/Roll iteration",
                                        "RazOvuva/Compute/Steer iteration", "RazOvuva/Compute/Steer iteration", "",
                                        "RazOvuva/View/Ride and Steer iteration",
                                        "RazOvuva/View/Ride and Steer iteration", "RazOvuva/Compute/Ride iteration"};
  auto& st = MainWindowState;
  // Lets through 2 to 5 and 7 to 9. This also keeps m inside the ten entries of kTraces and away
  // from its empty ones.
  if (m < 2 || m > 9 || m == 6) return;
  Trace(kTraces[m]);
  // The data graphs follow the variable of a single sweep; a setup or a grid leaves them.
  if (m >= 2 && m <= 4) st.DataGraphXVariable = m - 2;
  st.ShowProgressBar = true;
  hooks.PrepareForm(4);
  // The sweep is only the current mode, so DefaultCompute still holds the mode from before it.
  st.Compute.CurrentCompute = m;
  GEOiterateCompute(true, hooks);
}

void ComputeSolveFor(int m, tMainWindowHooks& hooks) {
  for (const tSolveFor& entry : kSolveFors) {
    // A mode that is not in the table falls out of the loop with no trace, message or change.
    if (entry.mode != m) continue;
    Trace(entry.trace);
    // The checks run before any state is touched. Mode 41 on a record without clearances is traced
    // and reported, and the previous mode stays in force.
    if (NoFile()) {
      platform::ShowMessage(entry.noFile);
    } else if (entry.needsClearance && !CurrentRecord().Want_Clearance) {
      platform::ShowMessage(
          platform::Lines({"The Feature file does NOT have Clearance values", "Set Clearance values at Edit: Clearance"}));
    } else if (m == 19) {
      // The Watt's link keeps its check copy: it is chosen, not verified.
      auto& c = MainWindowState.Compute;
      MainWindowState.ShowProgressBar = false;
      hooks.PrepareForm(4);
      // CurrentCompCheck is deliberately absent here, which is why SetMode is not used.
      c.CurrentCompute = c.DefaultCompute = 19;
      hooks.PreparePanel(19, true);
    } else {
      SolveForSetUp(m, hooks);
    }
    return;
  }
}

void ComputeSteeringSetUp(int m, tMainWindowHooks& hooks) {
  Trace(m == 17 ? "RazOvuva/Compute/Steering Angle with Shock" : "RazOvuva/Compute/Steering Angle with Wheel travel");
  if (NoFile()) {
    platform::ShowMessage(kClearanceNoFile);
    return;
  }
  MainWindowState.ShowProgressBar = false;
  hooks.PrepareForm(4);
  // A suspension that does not steer gets the notice in place of the angle question, but the mode
  // is still set below.
  if (CurrentRecord().NoSteering_Type)
    platform::ShowMessage(platform::Lines({"This suspension does not steer.", "Thus there is NO steering input."}));
  else
    GetRightSteeringAngle();
  SetMode(m);
  hooks.PrepareMenus();
  hooks.PreparePanel(m, true);
}

void ComputeRideRollTire(tMainWindowHooks& hooks) {
  Trace("RazOvuva/Compute/Ride&RollTire");
  if (NoFile()) {
    platform::ShowMessage("RazOvuva  You must open a Geometry file before computing Ride/Roll with Tire.");
    return;
  }
  TSuspensionGeometryRecord& g = CurrentRecord();
  // Answering No returns before the screen or the mode changes. Answering Yes switches the option
  // on in the open record itself, so it stays on after this command.
  if (!g.Tire_Deflection_Option) {
    if (!platform::AskYesNo(platform::Lines({"The Tire Squish option is not selected.",
                                             "It is located in the Edit: Forces form.",
                                             "Do you want to select the Tire Squish option?"})))
      return;
    g.Tire_Deflection_Option = true;
  }
  MainWindowState.ShowProgressBar = false;
  hooks.PrepareForm(4);
  SetMode(18);
  hooks.PreparePanel(18, true);
}

void GetRightSteeringAngle() {
  double& target = MainWindowState.Compute.RightSteerTarget;
  // The dialog edits a copy, so cancelling keeps the old target.
  double value = target;
  if (InputRealDialog("Get Right Steering angle", "Current Steering angle is " + RealToText10(target), value))
    target = value;
}

void GEOsetupCompute(tMainWindowHooks& hooks) {
  auto& c = MainWindowState.Compute;
  if (c.CurrentCompute == 0) GEOrestoreCompute(hooks);
  // The preparation must succeed first; a negative mode is prepared but not computed.
  if (GEOprepareCompute(hooks) && c.CurrentCompute >= 0) GEOcomputeSuspension(c.CurrentCompute, "GEOsetupCompute", hooks);
}

void ComputeMapOnly() {
  platform::ShowMessage(platform::Lines(
      {"This command has not been properly implemented.", "Use Compute: Map analysis: Show Computations"}));
}

void ComputeMapCancel() {
  auto& st = MainWindowState;
  // Zero or less means that the delay timer has nothing running.
  if (st.DelayExec <= 0) {
    platform::ShowMessage("There was no Map Analysis to cancel.");
    return;
  }
  // The replay stays marked active, so that the map buttons can resume it.
  st.DelayExec = 0;
  platform::ShowMessage("The Map Analysis has been cancelled.");
}

void ComputeSketchVehicle(tMainWindowHooks& hooks) {
  // Set before the call so that the display routine finds this command's number; UpdateSketch sets
  // 31 in the same way.
  MainWindowState.DisplaySuspTrace = 4;
  GEOdisplaySuspension(true, hooks);
}
