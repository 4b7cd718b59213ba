#pragma once
// The nine user views: a view kept under a name as one line of text, the name, "|",
// then elevation, rotation, scale and the X, Y and Z centre in ten-character fields
// separated by " | " (the spin is not kept). The settings file holds the lines between
// runs; an empty line is a view not defined.

#include <string>

#include "mainwindow/state/main_window_hooks.h"

inline constexpr int kUserViewCount = 9;

// The value part of a user view from the view now shown.
std::string EncodeUserView();

// Sets the view from a user view line and redraws with spin 0. A field that does not
// read is reported and keeps its value; a line without "|" does nothing.
void ApplyUserView(const std::string& text, tMainWindowHooks& hooks);

// View > "Define user &View ..." > "Define &n": the current view kept under the name
// the user gives (the old name offered).
void DefineUserView(int n, tMainWindowHooks& hooks);
// View > "&n user".
void UseUserView(int n, tMainWindowHooks& hooks);
