#include "mainwindow/shell/animation_steps.h"

#include <string>

#include "mainwindow/compute/animation.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/maps/map_replay.h"
#include "mainwindow/state/delay_timer.h"
#include "platform/messages.h"
#include "views/vehicle_dynamics_state.h"

namespace {

void PathPassStep(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  ++st.DelayIndex;
  if (st.DelayIndex > st.DelayLast) {
    EndAnimationRun();
    HideAnimationProgress(hooks);
    return;
  }
  AnimatePathPosition("DelayedExec", hooks);
}

void PathLoopStep(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  ++st.DelayIndex;
  if (st.DelayIndex > st.DelayLast) st.DelayIndex = 0;
  if (st.DelayLast < 0) {
    EndAnimationRun();
    return;
  }
  AnimatePathPosition("DelayedExec Animate", hooks);
}

void ExplanationStep(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  ++st.DelayIndex;
  if (st.DelayIndex > st.DelayLast) {
    // The last step stays on the screen with its progress bar.
    EndAnimationRun();
    return;
  }
  VehicleDynamics.ExplanationStep = st.DelayIndex;
  st.DisplaySuspTrace = 32;
  GEOdisplaySuspension(true, hooks);
  SetAnimationProgress(st.DelayIndex + 1, hooks);
  SetDelayTicks(st.AnimationDelay);
}

}  // namespace

void DelayTimerTimer(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.DelayExec < 1) return;
  if (st.DelayTicks > 1) {
    --st.DelayTicks;
    return;
  }
  st.DelayTicks = 0;
  // A redraw still running (a tick that came from inside it) lets this tick pass.
  if (st.DisplayDone) DelayedExec(hooks);
}

void DelayedExec(tMainWindowHooks& hooks) {
  switch (MainWindowState.DelayExec) {
    case kPathPass: PathPassStep(hooks); break;
    case kMapReplay: MapReplayStep(hooks); break;
    case kPathLoop: PathLoopStep(hooks); break;
    case kExplanationSteps: ExplanationStep(hooks); break;
    default: {
      // Said once: the run ends, or the next tick would say it again.
      const std::string text = "DelayedExecution has unknown DelayExec=" + std::to_string(MainWindowState.DelayExec);
      EndAnimationRun();
      platform::ShowMessage(text);
    }
  }
}
