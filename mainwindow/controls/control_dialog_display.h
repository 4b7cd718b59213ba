#pragma once
// How the display options reach what the main window draws: the sketch of the solved
// vehicle takes its style, body type, levels and part items from them, and the
// special-display boxes beside the views take their switch and display numbers.

#include "geometry/display_options.h"
#include "views/sketch_settings.h"

// The sketch the views draw for these options.
tSketchSettings SketchSettingsOf(const TGeoDisplayOptionsRecord& o);

// The program's display options into the views' sketch.
void ApplySketchSettings();
// The program's special displays into the main window's boxes; true when the boxes
// changed (the window must then be laid out again).
bool ApplySpecialDisplays();
// The main window's boxes into the program's special displays: the menu's
// Sub-displays switch and the data displays change the boxes between two openings
// of the dialog, which shows them as they stand.
void TakeSpecialDisplays();
