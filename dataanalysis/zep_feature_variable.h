#pragma once
// The feature variable: the variable that menus, keys and the mouse act on, and the
// operations that place it in a band, colour, smooth, draw and format it. Those marked
// guarded do nothing while FeatureVar lies outside 0 to VarLast. Each changes state only;
// the window redraws after it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The location dialog of the window, installed by its form: proposes a band and answers
// the band chosen. Without one the variable keeps the band it has.
using tLocationChooser = std::function<std::int32_t(std::int32_t band)>;
tLocationChooser InstallLocationChooser(tLocationChooser chooser);
// The installed dialog's answer for a variable in `band`; -1 (closed) without one.
std::int32_t AskLocation(std::int32_t band);

// A variable in range becomes the feature variable, named in status panel 2.
void SetFeatureVar(std::int32_t var);
// Whether the feature file holds the variable: the channel list, the data box's first
// block and the steps from one feature variable to the next offer only these.
bool FeatureFileHolds(std::int32_t var);
// A feature variable the feature file lacks gives way to the file's first channel.
void KeepFeatureVarInFeatureFile();
// With AutoLocate on: the variable becomes the feature variable in the first free band,
// the plot dividing further as bands fill (full, halves, thirds, quarters, the fifth
// band); when every band is taken the location dialog chooses.
void SetAutoLocate(std::int32_t var);
void RemoveFeatureVar();                           // guarded: off the plot
void SetFeatureLocation(std::int32_t band);        // guarded
std::int32_t GetFeatureFilter();                   // 0 without a feature variable
void SetFeatureFilter(std::int32_t factor);        // guarded
void SetGlobalFilter(std::int32_t factor);         // every variable
void SetFeatureLineStyle(std::int32_t style);      // guarded
void SetFeatureFormat(std::int32_t format);        // guarded: below 10 the decimals, else automatic
void SetFeatureColor(std::int32_t code);           // guarded: its colour in file 1
// The next (previous) variable the feature file holds; after the last comes the first.
void NextFeatureVar();
void PreviousFeatureVar();
void DefaultSettings();                            // guarded: the defaults, custom limits = value limits
// Guarded: the feature variable's record as the settings listing shows it.
std::vector<std::string> FeatureSettingsLines();
