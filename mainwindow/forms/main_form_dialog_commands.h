#pragma once
// Menu commands that open a dialog of their own on a copy of the edited file: Build >
// Move points (main_form_build_moves.cpp), View > Define a view
// (main_form_define_view.cpp) and the Compute menu's dialogs
// (main_form_compute_dialogs.cpp), and the setup dialogs of the Compute and Build
// menus (main_form_setup.cpp).

class TMainForm;

void ConnectBuildMoveCommands(TMainForm& form);
// The Parts menu's tools, the fancy printouts, special editing and the 3-D view's turning panels.
void ConnectPartsMenuCommands(TMainForm& form);
void ConnectDefineViewCommand(TMainForm& form);
void ConnectComputeDialogCommands(TMainForm& form);
void ConnectSetupCommands(TMainForm& form);
