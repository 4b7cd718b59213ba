#pragma once
// Opening the samples of the program folder (geometry/sample_files.h): a Files > New
// template as the next front file, a demonstration set with its screen and display
// presets, a course sample. Every file goes through the ordinary loaders with their
// checks, questions and recent lists, and adds to the files already open. Each opened
// file, front, rear or path, is a new design (geometry/new_design.h): it is saved under a
// name of its own, and the shipped file stays as it came. A missing
// sample fails in its loader, whose message names the file looked for; the command
// returns and the menus stay as they were; a set goes on with its next step.
//
// Besides loading, a set may show what its files are for: roll-centre marks with data
// graphs, the table of values stepped along a path, a ride sweep handed to the
// data-analysis window, front and rear side by side, a track map's replay. Each runs
// through the command the user would use for it.

#include <string>
#include <string_view>

#include "geometry/sample_files.h"
#include "mainwindow/state/main_window_hooks.h"

// Files > New: the template of the entry (or its built-in demonstration) as the next
// front file, a new design that is saved under a name of its own (the template stays as
// shipped); false when it was refused or could not be read.
bool OpenNewTemplate(const tNewTemplate& entry, tMainWindowHooks& hooks);
// The same for the entry of that handler ("NewStandardMenuClick"); false for a name no
// entry has.
bool OpenNewTemplateByHandler(std::string_view handler, tMainWindowHooks& hooks);

// Files > New > "How to add a suspension type": the developer's steps, in two messages;
// it loads nothing.
void ShowHowToAddSuspensionType();

// Loads demonstration set n with its presets; an unknown number says so and loads nothing.
void LoadDemoPackage(int set, tMainWindowHooks& hooks);
// The popup item's set by its handler ("DemoPopupSingleClick"), the notice without a
// set number included; false for a name no set has.
bool RunDemoSetByHandler(std::string_view handler, tMainWindowHooks& hooks);

// Opens course sample n (1 to 9); an unknown number says so and opens nothing.
void LoadVantelFile(int n, tMainWindowHooks& hooks);

// Utility > "Watts calculation": the solver attempts the Watt's-link calculation or not;
// every open file computes again. Every geometry load turns it off.
void SetWattsCalculation(bool on, tMainWindowHooks& hooks);
