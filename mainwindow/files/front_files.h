#pragma once
// The open front geometry files: up to five slots of MainWindowState.GeometryArray,
// always filled from slot 1 without gaps. Loading goes into the next slot and makes
// that file current; a read that fails, or a sixth file, leaves the open files as they
// were. Closing the last file frees its slot; closing a file in the middle moves the
// files behind it down one slot under their own names. The Geometry recent list marks
// exactly the open files.

#include <string>
#include <vector>

#include "mainwindow/editing/current_file.h"
#include "mainwindow/state/main_window_hooks.h"

// Opens MainWindowState.CurrentFileName into the next slot; false when it was refused
// or could not be read.
bool LoadGeometryFile(bool debugRead, tMainWindowHooks& hooks);
// The same for a file of the predecessor program (.geo), converted as it is read; the
// LoadOld list takes its name.
bool LoadOldGeoFile(tMainWindowHooks& hooks);
// The same for a demonstration geometry the program builds itself (88 or 89).
bool PrepareDemoFile(int demoNumber, tMainWindowHooks& hooks);

// A file just opened as front (or rear) file `number` while another copy of it is open is
// said once, naming the file and the numbers of both copies: each keeps its own changes.
// A file of the program's folder (a template, a sample) is not: it opens as a new design.
void SayWhenOpenTwice(const std::string& name, int number, bool rear);

// Before Files > Close closes file n: a file with unsaved changes (or one read from the
// old format) asks whether to save it, as every Close of an open file does
// (core/open_file_kind.h). Yes saves it (a save that fails keeps it open), No closes it as
// it is, Cancel keeps it open and changed. True when it may be closed.
bool OfferToSaveBeforeClose(int n);
// Closes file n, which must be the last one.
void CloseFileNumber(int n, tMainWindowHooks& hooks);
// Closes file n (1 <= n < nGeoFiles) and moves the files behind it down one slot.
void CloseMiddleFile(int n, tMainWindowHooks& hooks);
// Deletes a temporary copy of CloseMiddleFile; a failure is reported, not fatal.
void DeleteTempFile(const std::string& name);

// "No Geometry files loaded." or one line per open file.
std::vector<std::string> LoadedFilesLines();
void ListLoadedFiles(tMainWindowHooks& hooks);

// Save, Save As (and its user co-ordinates form) and Save Current Car of the current
// file; each reports a missing file and returns false.
bool SaveCurrentFile();
bool SaveCurrentFileAs(const std::string& name, bool userCoordinates, tMainWindowHooks& hooks);
bool SaveCurrentCar(const std::string& name, tMainWindowHooks& hooks);
// Whether the current file is a new design started from a template: Files > Save then
// asks for a name as Save As does, since the template's own name is not the design's.
bool CurrentFileNeedsAName();
// True when a current file exists; otherwise says so with "You must open a file before you save".
bool VerifyFileToSave();

// ---- shared with the rear files (mainwindow/files/rear_files.h) ----
// Offers to convert `file` into the units of front file 1 when they differ (No and
// Cancel keep its own); `routine` and `name` head the question. Nothing without a front file.
void OfferUnitsOfFrontFile(tGeometryUnit& file, const std::string& routine, const std::string& name);
// Unmarks `name` only where `list` marks it open: a demonstration never entered the list.
void UnmarkOpenName(TFilenameHistory& list, const std::string& name);
// Saves an open file under `name`; then `list` unmarks its old name and adds the new
// one. A failed save changes nothing.
bool SaveOpenFileAs(tGeometryUnit& file, const std::string& name, bool userCoordinates, TFilenameHistory& list);
// Prepares the free slot and reads `name` into it; on failure the slot is free again
// (the reader has reported why).
bool ReadIntoSlot(tGeometryUnit& slot, const std::string& name, bool debugRead);

// Returns the compute and keyboard state to its start values (the last file closed).
void ResetComputeState(tMainWindowHooks& hooks);
// Steps of the up-down buttons for the program's units.
void SetUpDownSteps();
// The 3-D view turned back to its start (the view centre stays).
void ResetView3d();
