#include "mainwindow/state/delay_timer.h"

#include "platform/program_state.h"

tAnimationState AnimationState;
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { AnimationState.Reset(); });

void EndAnimationRun() {
  MainWindowState.DelayExec = kNoAnimation;
  MainWindowState.MapReplayActive = false;
}

void SetDelayTicks(int delay) { MainWindowState.DelayTicks = delay / kDelayTimerInterval; }

void StopAnimation() {
  auto& st = MainWindowState;
  if (st.DelayExec < kMapReplay) return;
  EndAnimationRun();
  st.DelayIndex = st.DelayLast = -1;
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
