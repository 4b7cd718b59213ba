#pragma once
// What the program puts behind model code's hooks when it starts: every form, dialog and
// window that the layers below open through a hook or by class name, the reports and
// printouts of the loaded files, and the solver that solves them. main() calls it before
// the main window exists; a test that wants the program's own dialogs calls it the same
// way, so that a dialog installed here is found wherever the program's dialogs are walked.

// Runs every installer. A second call installs the same again: a test calls it at its
// start, after the program's state (the hooks among it) was reset.
void InstallProgramForms();
