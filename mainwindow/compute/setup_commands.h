#pragma once
// The commands that open the setup dialogs on the current file: Compute > "solve for
// Setup changes (temporary)", whose accepted changes become the setup records that every
// computation applies, and Build > "Setup permanent changes", whose accepted dialog
// writes the set-up points into the file. A solid rear axle opens its own setup form
// from the both-sides items and is refused by the side items. A cancelled dialog
// changes nothing; a dialog not installed yet leaves its menu items disabled.

#include "mainwindow/compute/setup_dialogs.h"
#include "mainwindow/state/main_window_hooks.h"

enum class tSetupSides { Both, Right, Left };

// A dialog among `dialogs` serves the items of `sides`.
bool SetupDialogInstalled(tSetupSides sides, const tSetupDialogs& dialogs);

// Compute > setup: "solve for Set&up changes (temporary)" (bothMenu) and its "..." items.
void ComputeSetup(tSetupSides sides, bool bothMenu, const tSetupDialogs& dialogs, tMainWindowHooks& hooks);
// Build > "Set&up permanent changes" and its "..." items.
void BuildSetup(tSetupSides sides, const tSetupDialogs& dialogs, tMainWindowHooks& hooks);
// After an accepted build dialog: the compute screen, every open file marked for a new
// solution and solved again at the keyboard position.
void RecomputeAfterBuild(tMainWindowHooks& hooks);
