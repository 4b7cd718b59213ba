#pragma once
// Puts the toe-span example, the ball-joint calculator and the steering-box display
// behind the main window's Utility items (mainwindow/utility/calculator_dialogs.h).
// Called once at start-up, before the main window is made; until then the items stay
// disabled.

void InstallCalculatorForms();
