#pragma once
// Package files (.pkg): a plain-text list of the files that belong to one piece of work.
// The first line is "Package file " and the package's own name; then one name a line:
// the open front files in order, the track map, the path, the design table and the
// quick table, each only when open (a data file would stand between the map and the
// path, but the main window opens none of its own). Reading a package opens every entry
// by its type; one that fails does not stop the others. Files named on the command line
// open through the same chooser.

#include <string>
#include <vector>

#include "mainwindow/state/main_window_hooks.h"

// Opens one file by the first of ".MAP", ".GEO", ".GEM", ".PTH", ".TBL", ".TBQ", ".RUN"
// that the upper-case name part contains anywhere; false when nothing was opened.
bool ProcessFileByType(const std::string& name, tMainWindowHooks& hooks);
// Reads the package MainWindowState.CurrentFileName and opens its entries.
void LoadPackageFile(tMainWindowHooks& hooks);
// The lines of a package of the files open now, headed by the package's own name.
std::vector<std::string> BuildPackageList(const std::string& packageName);
// Writes the package of the open files as `name` (".pkg" appended when the name has no
// point); false, with the failure reported, when it could not be written (the proposed
// package name then stays as it was).
bool SavePackageFile(const std::string& name, tMainWindowHooks& hooks);
