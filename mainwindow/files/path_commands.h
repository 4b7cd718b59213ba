#pragma once
// The Reports menu's path and result commands: a new, saved or generated motion path,
// the current position added to it, its printout, and the count and clearing of the
// open files' results. A path that fails to save stays open under its old name with the
// recent list as it was. A generated path replaces the open one (offered for saving
// first) only when the iteration limits were accepted.

#include <string>

#include "mainwindow/state/main_window_hooks.h"

enum class tGeneratedPath { Ride, Roll, Steer };

// "&New": the six positions of an untitled path, then the path editor.
void NewPathFile(tMainWindowHooks& hooks);
// "&Save" under the path's own name.
bool SavePathFile(tMainWindowHooks& hooks);
// "Save &As ..." under the name chosen in the save dialog (".pth" added when it has no period).
bool SavePathFileAs(const std::string& chosen, tMainWindowHooks& hooks);
// "Set default directory ...": the folder dialog in the program's folder.
void SetDefaultPathFolder();
// "&Ride path", "Ro&ll path", "S&teer path": the sweep of the iteration limits.
void GeneratePath(tGeneratedPath kind, tMainWindowHooks& hooks);
// "Sarovel path": heave, roll and steer legs from the program's ride and steer limits.
void GenerateSarovelPath(tMainWindowHooks& hooks);
// "Add c&urrent position": the keyboard position (in a solve-for mode its targets in the
// ride and roll columns), named by the user when askName.
void AddPathPosition(bool askName, tMainWindowHooks& hooks);
// "&Print": the path's listing in the notes screen and the printing dialog.
void PrintPathFile(tMainWindowHooks& hooks);
// "&Graph": not part of the program; said so.
void GraphPathNotice();

// "ZEP points currently": the number of points in the current file's results.
void ShowZepCount();
// Empties the results of every open file, asking first (when ask) for each that holds
// two or more points; No keeps that file's.
void ClearZepArrays(bool ask);
