#pragma once
// What happens when the user types into, enters, leaves or steps a box of the edit
// panel's rows, double-clicks a box (the compare dialog for its point) or a label (which
// point the row holds), and types the file's notes or description. Without the
// update-on-change option a typed value is only checked while typed and stored when the
// box is left; with it every change is stored at once. The box texts live in
// EditPanelState; the window copies them in before it calls a handler.

#include <string>
#include <vector>

#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_hooks.h"

// Var<N><C>EditChange, Var<N><C>EditEnter, Var<N><C>EditExit for row N and box C.
// Entering a box marks its point on the picture and stores nothing.
void VarEditChange(int row, tAxis axis, tMainWindowHooks& hooks);
void VarEditEnter(int row, tAxis axis, tMainWindowHooks& hooks);
void VarEditExit(int row, tAxis axis, tMainWindowHooks& hooks);
// A user's typing in a box begins: the current file as it stands is what a refused text
// gives back.
void VarEditBegin();
// The box refused what was typed in it; `text` is what it showed before the typing.
// Whatever the keys before stored (with the update on change: the value, its twin and
// couplings) is taken back, exactly, and the file solved again; the box shows `text`.
void VarEditGiveBack(int row, tAxis axis, const std::string& text, tMainWindowHooks& hooks);
// Var<N><c>UpDownClick: the box's value one step up or down (UpDownStep), stored.
// Nothing when the box's text does not read.
void VarUpDownClick(int row, tAxis axis, bool up, tMainWindowHooks& hooks);
// Var<N><C>EditDblClick: the compare dialog for the row's point.
void VarEditDblClick(int row, tMainWindowHooks& hooks);
// Var<N>LabelDblClick: remembers the row's code for Edit > Dudi Point and says which
// point it is.
void VarLabelDblClick(int row);

// The compare dialog for point `code` shown in row `row`: the point accepted, or put
// back from an undo copy, through the row's boxes; then the edit compute.
void CompareEdit(int row, int code, tMainWindowHooks& hooks);
// "Dudi Variable" with the code and the name of the point remembered.
void ShowDudiVariable();

// The notes memo's lines (edit number 40) into the file's ten note lines. An eleventh
// line that is blank is removed from `lines`; more than ten lines with text are refused
// with a message: the file keeps its lines, and `lines` becomes them again, so that the
// memo never holds a line a save would drop.
void EditMemoChange(std::vector<std::string>& lines);
// The description typed into the panel: the file's one-line description, cut at a line
// break since the file keeps it on its first line.
void DesignDescripEditChange(const std::string& text);
