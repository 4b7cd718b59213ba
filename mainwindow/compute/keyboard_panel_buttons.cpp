// The keyboard panel's value edits, up-downs, Zero and Compute buttons, and the Compute
// button's sequence that many commands of the main window reuse.

#include <cmath>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/compute/rear_compute.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// Ride, steer and the vertical roll buttons take the adjustable UpDownStep instead.
constexpr double kFineStep = 0.1;  // roll while its up-down lies horizontal, and pitch

// Gives a reference into the shared compute state, so callers assign to it or add to it in place.
// Pitch leaves the switch and meets the final return, which gives the function a result on every
// path.
double& ValueOf(tKeyboardValue value) {
  auto& c = MainWindowState.Compute;
  switch (value) {
    case tKeyboardValue::Ride: return c.Ride;
    case tKeyboardValue::Roll: return c.Roll;
    case tKeyboardValue::Steer: return c.Steer;
    case tKeyboardValue::RearRide: return c.RearRide;
    case tKeyboardValue::RearRoll: return c.RearRoll;
    case tKeyboardValue::Pitch: break;
  }
  return c.Pitch;
}

// Orientation matters for the two roll values alone: a horizontal up-down moves them by 0.1, a
// vertical one by UpDownStep. Pitch steps by 0.1 either way, while ride, rear ride and steer reach
// the default.
double StepOf(tKeyboardValue value, bool vertical) {
  switch (value) {
    case tKeyboardValue::Roll:
    case tKeyboardValue::RearRoll: return vertical ? MainWindowState.UpDownStep : kFineStep;
    case tKeyboardValue::Pitch: return kFineStep;
    default: return MainWindowState.UpDownStep;
  }
}

// The edits show the compute state without their change handlers acting.
void ShowValues(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // While EditsLive is false, KeyboardEditChange and KeyboardValueTyped return at once. Without
  // this, a change event raised by filling an edit could store the displayed text, rounded to
  // three decimals, over the exact value.
  st.EditsLive = false;
  hooks.ShowKeyboardValues();
  st.EditsLive = true;
}

}  // namespace

// The cut takes characters from the right end, so 12345.678, nine characters long, shows as
// 12345.67.
std::string EditValueText(double value, int decimals) { return FixedPointText(value, 8, decimals).substr(0, 8); }

// Negative zero compares equal to 0.0 and so takes the short form as well, without a minus sign.
std::string KeyboardEditText(double value) {
  // Zero keeps the short form the panel has always shown.
  if (value == 0.0) return "  0.000";
  return EditValueText(value, 3);
}

bool KeyboardEditChange(tKeyboardValue value, const std::string& text, tMainWindowHooks& hooks) {
  // False is kept for unreadable text, so a change that arrives while the edits are filled by the
  // program answers true and no edit turns red.
  if (!MainWindowState.EditsLive) return true;
  double read = 0.0;
  // The number is parsed into a local, which keeps the stored value intact when the text is
  // refused.
  if (!TextToReal(text, read)) return false;
  KeyboardValueTyped(value, read, hooks);
  return true;
}

void KeyboardValueTyped(tKeyboardValue value, double typed, tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  ValueOf(value) = typed;
  // The new value must already be stored, because CarryToRear copies from the compute state.
  // Steer, pitch and the rear values pass two falses, so typing a rear ride changes the rear
  // alone.
  CarryToRear(value == tKeyboardValue::Ride, value == tKeyboardValue::Roll, hooks);
  hooks.SetNeedSolve(true);
}

// Adds the signed step to the exact stored value, not to the rounded text of the edit: a roll of
// 1.0 stepped up on a horizontal up-down becomes 1.1. The edits are refreshed after the carry.
void KeyboardUpDownClick(tKeyboardValue value, bool up, bool vertical, tMainWindowHooks& hooks) {
  const double step = StepOf(value, vertical);
  ValueOf(value) += up ? step : -step;
  CarryToRear(value == tKeyboardValue::Ride, value == tKeyboardValue::Roll, hooks);
  ShowValues(hooks);
  hooks.SetNeedSolve(true);
}

void CarryToRear(bool ride, bool roll, tMainWindowHooks& hooks) {
  auto& c = MainWindowState.Compute;
  if (!MainWindowState.RearActive || !(ride || roll)) return;
  // The rear receives the front's absolute value, not its change. With front ride 1.0 and rear
  // ride 0.5, a front step of 0.25 leaves both at 1.25, and the earlier difference is gone.
  if (ride) c.RearRide = c.Ride;
  if (roll) c.RearRoll = c.Roll;
  hooks.ShowRearKeyboardValues();
}

void ZeroPosition(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& c = st.Compute;
  // Edit handlers stay off until the zeros are shown, so filling the edits cannot set the
  // need-solve mark that the next line clears.
  st.EditsLive = false;
  hooks.SetNeedSolve(false);
  hooks.StopAnimation();
  c.Ride = c.Roll = c.Pitch = c.Steer = c.RightSteerTarget = c.RearRide = c.RearRoll = 0.0;
  c.PositionName = "Zero";
  if (c.CurrentCompute == 14) {
    // Option 1 of the master controls is the keyboard: the clearance mode gives way to it.
    c.MasterOption = 1;
    // The mode changes before the computation, so the zeros are computed as ride and roll and not
    // as clearances to solve for.
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    hooks.PreparePanel(1, false);
  } else if (c.CurrentCompute == 17) {
    platform::ShowMessage(platform::Lines({"The current option solves for the toesteer angle of the right wheel.",
                                           "This may not represent a steering input of 0.0",
                                           "If you want a steering input of 0.0, then change to Compute: Keyboard."}));
  }
  hooks.ShowKeyboardValues();
  st.EditsLive = true;
  // The compute state is complete and the edits are live again before the computation starts.
  ComputeCarInForce("ZeroButtonClick", hooks);
  if (c.CurrentCompute == 0) platform::ShowMessage("ZeroButtonCLick leaves CurrentCompute=" + std::to_string(0));
  // The mode is read again after the computation, so the panel matches the mode now in force.
  // Passing false keeps the zeros, as no values are taken from the file.
  hooks.PreparePanel(c.CurrentCompute, false);
}

void StartFixtureMode(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.ShowProgressBar = false;
  hooks.PrepareForm(4);
  // Choosing mode 1 first means ZeroPosition enters neither its mode 14 nor its mode 17 branch.
  // With no front file open the mode is left as it was.
  if (st.nGeoFiles >= 1) st.Compute.CurrentCompute = st.Compute.DefaultCompute = 1;
  ZeroPosition(hooks);
}

void CheckFilesSymmetry() {
  auto& st = MainWindowState;
  if (!st.AsymmetryAlert) return;
  for (int n = 1; n <= st.nGeoFiles; ++n) {
    if (!FileShown(n)) continue;
    tGeometryUnit& file = st.GeoFile(n);
    bool dataAsymmetric = false;
    // The return value decides whether the file is reported at all, and the output argument
    // decides which of the two messages is shown.
    if (!file.IsAsymmetric(dataAsymmetric)) continue;
    const std::string head = "File " + std::to_string(n);
    platform::ShowMessage(dataAsymmetric ? platform::Lines({head + " is asymmetric", file.GetFileName(),
                                                            "The actual data is Asymmetric"})
                                         : platform::Lines({head + " is marked asymmetric", file.GetFileName(),
                                                            "The actual data is symmetric"}));
  }
}

void DoComputeButton(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& c = st.Compute;
  CheckFilesSymmetry();
  hooks.SetNeedSolve(false);
  hooks.StopAnimation();
  if (st.TraceOn) {
    // Emptying the list first limits the trace to the latest computation.
    st.TraceList.clear();
    st.TraceList.push_back("ComputeButton  GEOprepareCompute, CurrentCompute=" + std::to_string(c.CurrentCompute));
  }
  // The solved position is named after the panel's problem caption, cut to 20 characters.
  c.PositionName = hooks.ProblemLabel().substr(0, 20);
  // Mode 0 needs this restoring call before the computation that follows.
  if (c.CurrentCompute == 0) GEOrestoreCompute(hooks);
  ComputeCarInForce("ComputeButtonClick", hooks);
}

void ComputeButtonClick(tMainWindowHooks& hooks) {
  const auto& st = MainWindowState;
  if (st.OddPrimeSurfaceError)
    platform::ShowMessage(platform::Lines({"RazOvuva  ComputeButton  OddPrimeError is true",
                                           "OddPrimeSurfaceCount is " + std::to_string(st.OddPrimeSurfaceCount),
                                           "nGeoFiles is " + std::to_string(st.nGeoFiles),
                                           st.PermitAutoPaint ? "PermitAutoPaint is TRUE" : "PermitAutoPaint is false"}));
  // The check belongs to the button click and to RecomputeAll, not to DoComputeButton, so a mouse
  // drag, which calls DoComputeButton directly, computes without it.
  DoComputeVerify();
  DoComputeButton(hooks);
}

void RecomputeAll(tMainWindowHooks& hooks) {
  // The files must be prepared before the check and the computation, which work on them.
  DudiAllFilesForRecompute();
  DoComputeVerify();
  DoComputeButton(hooks);
}
