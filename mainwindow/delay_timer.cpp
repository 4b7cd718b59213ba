/*
 * Plays the main window's animations one step at a time, with the whole run held in
 * MainWindowState. DelayTimerTimer counts DelayTicks down and DelayedExec then picks the step by
 * DelayExec. The path and explanation steps advance DelayIndex towards DelayLast, so both must be
 * set before a run starts; past the end a run either stops or wraps to 0.
 */
#include "mainwindow/delay_timer.h"

#include <string>

#include "mainwindow/animation.h"
#include "mainwindow/compute_files.h"
#include "mainwindow/map_replay.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "views/vehicle_dynamics_state.h"

tAnimationState AnimationState;
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { AnimationState.Reset(); });

namespace {

// The run is over: no state, no replay.
void EndRun() {
  MainWindowState.DelayExec = kNoAnimation;
  MainWindowState.MapReplayActive = false;
}

void PathPassStep(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // The index moves before it is tested: from -1 with DelayLast 2 the steps draw 0, 1 and 2, and
  // the fourth ends the run.
  ++st.DelayIndex;
  if (st.DelayIndex > st.DelayLast) {
    EndRun();
    HideAnimationProgress(hooks);
    return;
  }
  AnimatePathPosition("DelayedExec", hooks);
}

void PathLoopStep(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  ++st.DelayIndex;
  if (st.DelayIndex > st.DelayLast) st.DelayIndex = 0;
  // With DelayLast at -1 the index has just wrapped to 0, which is no valid position, so the loop
  // ends before drawing.
  if (st.DelayLast < 0) {
    EndRun();
    return;
  }
  AnimatePathPosition("DelayedExec Animate", hooks);
}

void ExplanationStep(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  ++st.DelayIndex;
  if (st.DelayIndex > st.DelayLast) {
    // The last step stays on the screen with its progress bar.
    EndRun();
    return;
  }
  VehicleDynamics.ExplanationStep = st.DelayIndex;
  st.DisplaySuspTrace = 32;
  GEOdisplaySuspension(true, hooks);
  SetAnimationProgress(st.DelayIndex + 1, hooks);
  // The timer left DelayTicks at 0; without a new count the next explanation step would come on
  // the very next tick.
  SetDelayTicks(st.AnimationDelay);
}

}  // namespace

// Whole division: a delay of 120 gives 2 ticks, and one below 50 gives 0, which runs the step on
// the next tick.
void SetDelayTicks(int delay) { MainWindowState.DelayTicks = delay / kDelayTimerInterval; }

void StopAnimation() {
  auto& st = MainWindowState;
  // Relies on the order of the state numbers: no animation (0) and the path pass (1) lie below
  // kMapReplay (2).
  if (st.DelayExec < kMapReplay) return;
  EndRun();
  st.DelayIndex = st.DelayLast = -1;
}

void DelayTimerTimer(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.DelayExec < 1) return;
  if (st.DelayTicks > 1) {
    --st.DelayTicks;
    return;
  }
  // The count stays at 0 when the step is held back, so it is tried again on the next tick.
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
      // The text is built first because EndRun clears DelayExec, and the run ends before the
      // message so that a tick during it finds nothing to do.
      EndRun();
      platform::ShowMessage(text);
    }
  }
}

void StartAnimationProgress(int maximum, tMainWindowHooks& hooks) {
  MainWindowState.ShowProgressBar = true;
  AnimationState.ProgressMinimum = 0;
  AnimationState.ProgressMaximum = maximum;
  AnimationState.ProgressPosition = 0;
  hooks.ShowAnimationProgress();
}

void SetAnimationProgress(int position, tMainWindowHooks& hooks) {
  AnimationState.ProgressPosition = position;
  hooks.ShowAnimationProgress();
}

void HideAnimationProgress(tMainWindowHooks& hooks) {
  MainWindowState.ShowProgressBar = false;
  AnimationState.ProgressPosition = 0;
  hooks.ShowAnimationProgress();
}
