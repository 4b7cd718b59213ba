#include "mainwindow/compute/animation.h"

#include <cstdio>

#include "core/file_path.h"
#include "geometry/path_data.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/compute/rear_compute.h"
#include "mainwindow/state/delay_timer.h"
#include "platform/messages.h"
#include "views/vehicle_dynamics_state.h"

namespace {

constexpr std::size_t kPositionNameLength = 20;

bool IsSolveForOption(int option) { return option >= 11 && option <= 17; }

// The keyboard edits show the compute state; their change handlers keep quiet.
void ShowValuesQuietly(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.EditsLive = false;
  hooks.ShowKeyboardValues();
  st.EditsLive = true;
}

// The whole car: a rear file stands where the front files do.
void ComputePositionInForce(const std::string& trace, tMainWindowHooks& hooks) { ComputeCarInForce(trace, hooks); }

// The path's last index, or the refusal of a path that cannot be run; -1 when refused.
int RunnablePathLast(const char* noPathMessage) {
  auto& st = MainWindowState;
  if (!st.PathOpen) {
    platform::ShowMessage(noPathMessage);
    return -1;
  }
  const int last = st.Path.GetNumberPath();
  if (last < 0) platform::ShowMessage("The path \"" + st.Display.PathFileName + " has no entries.");
  return last;
}

// The compute screen for mode 1 with the progress bar, and the state `state` over
// positions 0 to last from the first.
void StartPathRun(int state, int last, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.ShowProgressBar = true;
  hooks.PrepareForm(4);
  st.Compute.CurrentCompute = 1;
  hooks.PreparePanel(1, false);
  StartAnimationProgress(last + 1, hooks);
  st.DelayExec = state;
  st.DelayLast = last;
  st.DelayIndex = -1;
  st.MapReplayActive = false;
  SetDelayTicks(st.AnimationDelay);
}

}  // namespace

bool AnimatePathPosition(const std::string& trace, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& c = st.Compute;
  tPathItem item;
  if (!st.PathOpen || !st.Path.GetPathItem(st.DelayIndex, item)) return false;
  c.Ride = item.Ride, c.Roll = item.Roll, c.Steer = item.Steer, c.Pitch = item.Pitch;
  c.LeftValue = item.Left, c.RightValue = item.Right;
  c.MasterOption = item.Option;
  c.PositionName = item.Name.substr(0, kPositionNameLength);
  CarryToRear(true, true, hooks);
  st.EditsLive = false;
  hooks.ShowPathName(c.PositionName);
  st.EditsLive = true;
  UpdateMasterControls(hooks);
  ComputePositionInForce(trace, hooks);
  SetAnimationProgress(st.DelayIndex + 1, hooks);
  SetDelayTicks(st.AnimationDelay);
  return true;
}

void UpdateMasterControls(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& c = st.Compute;
  const int option = c.MasterOption;
  st.EditsLive = false;
  if (option == 0 || option == 1) {
    c.CurrentCompute = 1;
    hooks.PreparePanel(1, false);
  } else if (option >= 11 && option <= 18) {
    // The solve-for-load mode (15) is a solve-for mode like its neighbours.
    c.CurrentCompute = option;
    hooks.PreparePanel(option, false);
  } else {
    platform::ShowMessage("RazOvuva  UpdateMasterControls unknown MasterOption=" + std::to_string(option));
  }
  if (IsSolveForOption(option)) {
    // The keyboard's first two values carry the solve-for targets.
    c.Ride = c.LeftValue;
    c.Roll = c.RightValue;
    if (option == 17) c.RightSteerTarget = c.Steer;
    if (st.RearActive) {
      c.RearRide = c.RearLeftValue;
      c.RearRoll = c.RearRightValue;
    }
  }
  ShowValuesQuietly(hooks);
}

void AnimateButtonClick(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.DelayExec >= kMapReplay) {
    StopAnimation();
    HideAnimationProgress(hooks);
    return;
  }
  const int last = RunnablePathLast("You must Open a Path file before doing Animation.");
  if (last < 0) return;
  // A running path pass becomes the loop.
  StartPathRun(kPathLoop, last, hooks);
}

void StartPathPass(tMainWindowHooks& hooks) {
  // The pass stores its positions afresh: what an earlier run left is cleared first.
  if (MainWindowState.PathOpen) ClearResultArrays();
  const int last = RunnablePathLast("You must Open a Path file before computing.");
  if (last >= 0) StartPathRun(kPathPass, last, hooks);
}

void CancelPathPass() {
  auto& st = MainWindowState;
  if (st.DelayExec <= 0) {
    platform::ShowMessage("There was no Map Analysis to cancel.");
    return;
  }
  st.DelayExec = kNoAnimation;
  platform::ShowMessage("The Path Analysis has been cancelled.");
}

void StartExplanationSteps(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  StartAnimationProgress(kLastExplanationStep - 1, hooks);
  VehicleDynamics.ExplanationFlag = 1;
  VehicleDynamics.ExplanationStep = 0;
  st.DelayExec = kExplanationSteps;
  st.DelayIndex = 0;
  st.DelayLast = kLastExplanationStep;
}

void SetAnimationDelay(tDelayChoice choice, tMainWindowHooks& hooks) {
  static constexpr int kDelays[] = {10, 100, 250, 500, 1000, 2000, 5000};
  auto& st = MainWindowState;
  const int delay = kDelays[static_cast<int>(choice)];
  st.AnimationDelay = delay;
  // The map replay's normal speed is never the fast one.
  if (choice != tDelayChoice::None) st.NormalAnimationDelay = delay;
  hooks.PrepareMenus();
}

bool StepKeyOfCode(int code, tStepKey& key) {
  switch (code) {
    case 13: key = tStepKey::Enter; return true;
    case 37: key = tStepKey::Left; return true;
    case 38: key = tStepKey::Up; return true;
    case 39: key = tStepKey::Right; return true;
    case 40: key = tStepKey::Down; return true;
    case 187: key = tStepKey::Equals; return true;
    default: return false;
  }
}

void KeyboardStep(tStepKey key, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& c = st.Compute;
  // The roll step is a tenth of a degree whatever the units.
  constexpr double kRollStep = 0.1;
  switch (key) {
    case tStepKey::Enter: ComputePositionInForce("FormKeyDown CR", hooks); return;
    case tStepKey::Equals: ComputePositionInForce("FormKeyDown 187", hooks); return;
    case tStepKey::Left: c.Roll -= kRollStep; break;
    case tStepKey::Right: c.Roll += kRollStep; break;
    case tStepKey::Up: c.Ride += st.UpDownStep; break;
    case tStepKey::Down: c.Ride -= st.UpDownStep; break;
  }
  ShowValuesQuietly(hooks);
}

std::string JpegFrameFileName(const std::string& f, int n) {
  // Only the file's own name is looked at: a folder may hold ".JPG" too.
  const auto jpg = f.find(".JPG", FileNameStart(f));
  if (f.empty() || jpg == std::string::npos) return "";
  if (n > 9999) {
    platform::ShowMessage(platform::Lines({"The creation of Jpeg files is limited to 9999 points.",
                                           "This is file number " + std::to_string(n)}));
    return "";
  }
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04d", n < 0 ? 0 : n);
  return f.substr(0, jpg) + digits + ".JPG";
}

void UpdateSketch(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.TraceOn) st.TraceList.push_back("UpdateSketch  GEOdisplaySuspension");
  st.DisplaySuspTrace = 31;
  GEOdisplaySuspension(false, hooks);
}
