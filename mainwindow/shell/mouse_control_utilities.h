#pragma once
// The small utility commands that stand beside the mouse control in the menus: the
// shut-down test, the external-solver count and a diagnostic camber message. Each says
// what it found through the message handler.

#include <string>

#include "mainwindow/state/main_window_hooks.h"

// Utility > "Shut Down Test": runs the exit routine with its question and says what it
// returned. The program runs on either way, and its real exit still saves the settings.
void ShutDownTest(tMainWindowHooks& hooks);

// Utility > "SolverExternal": the external solver's goal count of the current file.
void ReportExternalSolverCount();

// The right camber setting of the current file, with the caller's text.
void DebugCamber(const std::string& text);
