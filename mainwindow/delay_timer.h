#pragma once
// The animation of the main window without a worker thread: a 50 ms tick (a QTimer in
// the window, a plain call in tests) counts down the ticks of the animation delay and
// then runs one step of the animation state DelayExec: a pass along the open path, a
// map replay, an endless loop over the path, or the steps of the load-transfer
// explanation. A step is an ordinary computation and redraw; a tick that comes while a
// redraw is still running is skipped, so no step ever starts inside another.

#include <cstdint>

#include "mainwindow/main_window_hooks.h"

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

// Ends a map replay, a path loop or the explanation steps; a path pass runs on.
void StopAnimation();

// One tick of the delay timer.
void DelayTimerTimer(tMainWindowHooks& hooks);

// One step of the animation state in force; the timer's tick is its only caller.
void DelayedExec(tMainWindowHooks& hooks);

// Shows the progress bar from 0 to maximum at 0.
void StartAnimationProgress(int maximum, tMainWindowHooks& hooks);
// Sets the progress bar's position (and shows it as it stands).
void SetAnimationProgress(int position, tMainWindowHooks& hooks);
// Hides the progress bar at position 0.
void HideAnimationProgress(tMainWindowHooks& hooks);
