#pragma once
// The edit panel of the main window: choosing the edit number, rebuilding the panel for
// it (side and part buttons, titles, the rows of the current file's points) and the
// side and part buttons. The panel edits the current file only; without a valid
// current file the guard says why and the rows stay empty. The window shows the result
// through tMainWindowHooks::ShowEditPanel.

#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_hooks.h"

// Selects edit number n; the caller rebuilds the panel afterwards. Leaving a jig edit
// abandons it first and says so when its data was not computed.
void SetEditNumber(int n, tMainWindowHooks& hooks);
// Rebuilds the panel for EditNumber and EditSides, with a fresh undo copy.
void PrepareEditPanel(tMainWindowHooks& hooks);
// Empties the panel and takes the undo copy of the rebuild.
void ResetEditRows();
// The top of row position p, in pixels.
inline constexpr int RowTop(int p) { return 12 * p + 44; }
// Appends the notes of the current file to the panel's memo.
void ShowFileNotes();
// The note lines a file's memo shows: the first up to the last that is not empty.
std::vector<std::string> FileNoteLines(const TSuspensionGeometryRecord& g);

// The side buttons "&Left", "&Right" and "&Both".
void LeftSideButtonClick(tMainWindowHooks& hooks);
void RightSideButtonClick(tMainWindowHooks& hooks);
void BothSidesButtonClick(tMainWindowHooks& hooks);
// The panel opened on a file shows the first part of its kind (the suspension, the
// strut or the rear axle) when no part is chosen yet, so that it never opens empty.
void ShowFirstPartOfFile(tMainWindowHooks& hooks);
// A part button of the panel by its control name (SuspensionButton, OriginButton, ...).
void PartButtonClick(const std::string& name, tMainWindowHooks& hooks);

// Ends the jig edit in progress; true when it was ended.
bool AbandonJigCurrent();
