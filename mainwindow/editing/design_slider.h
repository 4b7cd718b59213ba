#pragma once
// The design slider of the design panel: one dimension of the current file (an arm's
// design length, the tie rod's length as one of its ends moves across the car, the
// outboard half-shaft joint) moved continuously. The scroll bar spans base - scale to base + scale and each of its
// positions is an absolute offset from the base; the slider box and its up-down set a
// value outright. Every movement changes the points, solves the file again and redraws.

#include "mainwindow/state/main_window_hooks.h"

// Reads the slider's caption and base for DesignSliderNumber and centres the bar.
void GetDesignSliderValue(tMainWindowHooks& hooks);
// An absolute value from the slider box or its up-down; the bar returns to the middle.
void ApplyDesignSliderValue(double value, tMainWindowHooks& hooks);
// A value from the scroll bar.
void ProcessDesignSliderMovement(double value, tMainWindowHooks& hooks);

void DesignSliderEditChange(tMainWindowHooks& hooks);
void DesignScaleEditChange(tMainWindowHooks& hooks);
void DesignSliderUpDownClick(bool up, tMainWindowHooks& hooks);
// The bar moved to `position` (-100 to 100).
void DesignSliderScrollBarChange(int position, tMainWindowHooks& hooks);
void DesignResetButtonClick(tMainWindowHooks& hooks);
