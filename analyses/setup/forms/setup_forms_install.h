#pragma once
// Puts the setup form of a double A-arm corner behind the main window's setup commands
// (mainwindow/compute/setup_dialogs.h) and gives the setup commands their one-value dialog.
// Called once at start-up; the main window's setup items stay disabled until then.

void InstallSetupForms();

// What the main window's independent setup command runs: the form on a copy of the
// request, and on acceptance the delta record (Compute) or the record (Build) handed back.
struct tSetupDialogRequest;
void RunIndependentSetupForm(tSetupDialogRequest& request);
// What Build > "Setup with A-arm" runs: the shim form on a copy; on acceptance the delta record.
void RunArmShimSetupForm(tSetupDialogRequest& request);
