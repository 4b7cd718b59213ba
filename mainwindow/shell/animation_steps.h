#pragma once
// The delay timer's tick and the step it runs: a 50 ms tick (a QTimer in the window, a
// plain call in tests) counts down the ticks of the animation delay and then runs one
// step of the animation state DelayExec: a pass along the open path, a map replay, an
// endless loop over the path, or the steps of the load-transfer explanation. A step is
// an ordinary computation and redraw; a tick that comes while a redraw is still running
// is skipped, so no step ever starts inside another.

#include "mainwindow/state/main_window_hooks.h"

// One tick of the delay timer.
void DelayTimerTimer(tMainWindowHooks& hooks);

// One step of the animation state in force; the timer's tick is its only caller.
void DelayedExec(tMainWindowHooks& hooks);
