#pragma once
// The rows of the edit panel that edit values rather than points: wheelbase, track and
// tire diameter (300); camber, toe and toe span (301); toe span and steering box (302);
// the tire contact patch (303); rim width, wheel offset and spacer (310); the solid
// model's sizes (311 to 315); the fixture's offsets and checks (401 to 403) and locations
// (411 to 414); the setup position of the steering tie rod's inboard point (509).
// A value of one side goes to the side edited (both, right or left). A text that does
// not read turns its box red and stores nothing; a refused hub-and-spindle question
// puts the stored value back into the box and stores nothing.

#include "geometry/geometry_record.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_hooks.h"

class tGeometryUnit;

// Whether box `axis` of row `row` takes value code `code`. A code a row's box does not
// take (311 in row 2 Y, 315 in row 6 Z, 559 anywhere) ends in that box's invalid-code
// message.
bool IsValueCodeOf(int row, tAxis axis, int code);

// Stores the text of the box as value `code` of the current file, then the common end of
// every accepted edit (changed mark when asked, white box, refresh) and the track cells.
void ProcessValueEdit(tGeometryUnit& unit, int row, tAxis axis, int code, bool markChanged,
                      tMainWindowHooks& hooks);

// The track of one side as rows 1 and 7 show it: at the contact patches or, with the
// track-at-hub option, between the hub centres; halved with the half-track option.
double TrackAsShown(const TSuspensionGeometryRecord& g, bool left);
// The track stored for a track typed as those rows show it: the inverse of TrackAsShown
// for the side whose hub gives the offset.
double TrackFromShown(const TSuspensionGeometryRecord& g, bool left, double shown);
