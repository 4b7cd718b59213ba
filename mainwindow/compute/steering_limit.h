#pragma once
// The steering input at which the car's toe steer reaches a limit: the current file is
// solved at the keyboard steer and one more, the larger change of the two sides' toe
// steer gives the input that reaches the limit, and from then on the solver holds every
// steering input to it.

#include "mainwindow/state/main_window_hooks.h"

// ask: the user confirms the limit first (the map analysis takes it without a question).
// The keyboard steer is restored and solved again at the end.
void LimitSteeringByToeSteer(bool ask, double limit, tMainWindowHooks& hooks);
