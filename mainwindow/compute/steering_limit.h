#pragma once
// The limit of the steering input by toe steer: the current file is solved at the
// keyboard steer and one more, with no limit in force, and the larger change of the two
// sides' toe steer gives the input at which the toe steer reaches the target. From then
// on the solver holds every steering input to it (core/program_options.h), and each
// computation that held one says so in the status line. The limit is switched off from
// the same Utility item, and kept in the settings.

#include <string>

#include "mainwindow/state/main_window_hooks.h"

// ask: the user confirms the limit first (the map analysis takes it without a question);
// No switches the limit off. When no step of the steering moves the toe steer, nothing
// is offered and the limit stays as it was. The keyboard steer is restored and solved
// again at the end. Nothing happens without an open file.
void LimitSteeringByToeSteer(bool ask, double target, tMainWindowHooks& hooks);

// Utility > "Limit steering input": switches an active limit off (and solves again),
// otherwise measures one for 30 degrees of toe steer and asks.
void UtilityLimitSteerClick(tMainWindowHooks& hooks);

// Before a computation: forget the inputs the last one held.
void ClearHeldSteering();
// After it: what the status line adds when an input was held ("" when none was).
std::string HeldSteeringNote();
