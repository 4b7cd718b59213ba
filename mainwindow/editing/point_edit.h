#pragma once
// Processing of a value typed into a box of the edit panel's rows: the text is read
// (ValFraction), made relative to the origin and stored as the coordinate of the
// row's point in the current file, with the couplings of the edit: the left twin on a
// symmetric edit, the strut mounts of a MacPherson strut, the second joints of a
// five-link suspension and the hub-and-spindle question. The file is then marked
// changed exactly when a save would write other bytes, and, with automatic update on,
// solved and redrawn. A text that does not read, or a value the file could not write
// and read back, turns the box red and changes nothing.

#include <optional>
#include <string>

#include "geometry/geometry_record.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_hooks.h"

// The coordinate of point `code` as the rows show it: the stored coordinate plus the
// origin's, and the origin's own for code 0.
double ShownCoordinate(const TSuspensionGeometryRecord& g, int code, tAxis axis);

// The box `axis` of row `row` (1 to 9) processed from its text; markChanged marks the
// file changed when a value was stored.
void ProcessVarEdit(int row, tAxis axis, bool markChanged, tMainWindowHooks& hooks);

// The 27 boxes by name.
#define ZARIRIZ_PROCESS_ROW(n)                                                                           \
  inline void ProcessVar##n##Xedit(bool m, tMainWindowHooks& h) { ProcessVarEdit(n, tAxis::X, m, h); } \
  inline void ProcessVar##n##Yedit(bool m, tMainWindowHooks& h) { ProcessVarEdit(n, tAxis::Y, m, h); } \
  inline void ProcessVar##n##Zedit(bool m, tMainWindowHooks& h) { ProcessVarEdit(n, tAxis::Z, m, h); }
ZARIRIZ_PROCESS_ROW(1)
ZARIRIZ_PROCESS_ROW(2)
ZARIRIZ_PROCESS_ROW(3)
ZARIRIZ_PROCESS_ROW(4)
ZARIRIZ_PROCESS_ROW(5)
ZARIRIZ_PROCESS_ROW(6)
ZARIRIZ_PROCESS_ROW(7)
ZARIRIZ_PROCESS_ROW(8)
ZARIRIZ_PROCESS_ROW(9)
#undef ZARIRIZ_PROCESS_ROW

// The plain check while a box is typed into: white when its text reads as a decimal
// number, red when not; nothing is stored.
void ValidateEdit(int row, tAxis axis);
// Whether the box may be changed: a box in the disabled colour asks first; a Yes turns it
// red (its text then decides its colour), a No puts back "   N/A" and answers false.
bool ColorAllowedEdit(int row, tAxis axis);

// One coordinate of a point by the axis of its box.
double& AxisCoordinate(tGeoPoint& p, tAxis axis);
// Writes a value into a box of a row as the rows show it, with the change handlers off.
void WriteBoxQuietly(int row, tAxis axis, double shown);
// The value a typed text stores, less `offset` (the origin's coordinate for a point):
// what the file writes and reads back for it, so that a save and a reopen give it back
// exactly. Empty when the text does not read or the file could not hold the value.
std::optional<double> StorableEntry(const std::string& text, double offset);
// Why StorableEntry takes nothing of the text: the sentence said once when its box is left.
std::string EntryRefusal(const std::string& text);
// The value of a box as its row's processing reads it, less `offset`: the text, or the
// number handed to ProcessVarValue. Empty when it does not read or does not fit the file.
std::optional<double> EnteredValue(int row, tAxis axis, double offset);
// A number was handed in through ProcessVarValue for the box being processed.
bool ValueHandedIn();
// The box still shows `shown` as the rows wrote it, and no number was handed in.
bool BoxUntouched(const std::string& text, double shown);
// The box processed as if `shown` had been typed, with all its digits (the box's eight
// characters may hold fewer): the up-down buttons and the compare dialog store this way.
void ProcessVarValue(int row, tAxis axis, double shown, tMainWindowHooks& hooks);
// The value a box stands for: the point's own coordinate while the box still shows it
// as written, else its text read (read false when it does not).
double BoxValue(int row, tAxis axis, bool& read);
// After a value of a row was stored: the file marked changed when asked, the solver's
// model made anew, the box white and the refresh after a point edit.
void AcceptEditedValue(tGeometryUnit& unit, int row, tAxis axis, bool markChanged, tMainWindowHooks& hooks);

// After a stored value: the check sums, option boxes and design values of the panel
// shown, the edit solve (for an edit of the car's own points on the edit screen, or with
// automatic update on) with the changed mark following it, the menus, and the mark of
// the edited point.
void RefreshAfterPointEdit(tMainWindowHooks& hooks);
// Solves and redraws the open files once as Compute does it, at the keyboard's position
// (taken back from where editing put it) in the keyboard's one-position mode.
void UpdateEditGraph(tMainWindowHooks& hooks);
// "This change will alter the Hub-and-Spindle structure": true only for Yes.
bool AskLockFix();
