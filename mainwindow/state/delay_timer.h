#pragma once
// The animation of the main window without a worker thread: the animation state
// DelayExec that a 50 ms tick runs a step of (mainwindow/shell/animation_steps.h), its delay
// counted in ticks, how a run ends or is stopped, and the progress bar it drives.

#include <cstdint>

#include "mainwindow/state/main_window_hooks.h"

inline constexpr int kDelayTimerInterval = 50;  // ms between two ticks

// The animation states of DelayExec.
inline constexpr int kNoAnimation = 0, kPathPass = 1, kMapReplay = 2, kPathLoop = 3, kExplanationSteps = 4;
// The last step of the load-transfer explanation.
inline constexpr int kLastExplanationStep = 13;

// What the animation keeps beyond the state of the main window: the progress bar it
// drives, the start of a map replay and whether a forward replay wraps.
struct tAnimationState {
  bool MapReplayWrap = false;
  double DelayStartTime = 0.0;  // seconds of the steady clock when the replay started
  bool ProgressVisible = false;
  std::int32_t ProgressPosition = 0, ProgressMinimum = 0, ProgressMaximum = 100;

  void Reset() { *this = tAnimationState{}; }
};

extern tAnimationState AnimationState;

// DelayTicks := delay div the tick interval.
void SetDelayTicks(int delay);

// The run is over: no animation state, no replay.
void EndAnimationRun();

// Ends a map replay, a path loop or the explanation steps; a path pass runs on.
void StopAnimation();

// Shows the progress bar from 0 to maximum at 0.
void StartAnimationProgress(int maximum, tMainWindowHooks& hooks);
// Sets the progress bar's position (and shows it as it stands).
void SetAnimationProgress(int position, tMainWindowHooks& hooks);
// Hides the progress bar at position 0.
void HideAnimationProgress(tMainWindowHooks& hooks);
