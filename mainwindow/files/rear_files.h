#pragma once
// The open rear geometry files: up to five slots of MainWindowState.RearGeometryArray
// beside the front files, always filled from slot 1 without gaps and emptied from the
// top down. A rear file is an ordinary geometry file; the rear menu opens it only while
// a front file is open, since the two are analysed together as one car. A read that
// fails, or a sixth file, leaves the open files as they were. The GeoRear recent list
// marks exactly the open rear files.

#include <string>

#include "geometry/sample_files.h"
#include "mainwindow/state/main_window_hooks.h"

// The number of the point that holds the centre of gravity.
inline constexpr int CGPointNumber = 199;

// True when a front file is open; otherwise says why the Rear menu cannot open a file.
bool VerifyFrontFileForRear();

// Opens MainWindowState.CurrentFileName into the next rear slot, makes it the current
// rear file and computes the rear files at the keyboard position; false when it was
// refused or could not be read. The front files are listed in the notes in every case.
bool LoadGeoRearFile(bool debugRead, tMainWindowHooks& hooks);

// Before a Rear > Close command closes rear file n: a changed rear file is asked about
// as Files > Close asks about a front file, with its rear number and name. Yes saves it
// (a save that fails keeps it open), No closes it as it is, Cancel keeps it open and
// changed. True when it may be closed.
bool OfferToSaveRearBeforeClose(int n);
// Closes rear file n, which must be the last one. The last rear file closed takes the
// rear files out of the computation and returns the compute state to its start.
void CloseRearFileNumber(int n, tMainWindowHooks& hooks);

// Save and Save As of the current rear file; each says so when no rear file is open and
// returns false. A failed save changes nothing.
bool SaveCurrentRearFile();
bool SaveCurrentRearFileAs(const std::string& name, tMainWindowHooks& hooks);
// Whether the current rear file is a new design started from a file the program ships:
// Rear > Save then asks for a name as Save As does.
bool CurrentRearFileNeedsAName();

// Rear > New: the entry's template from the program's folder in the program's units,
// after the check for a front file, as a new design that is saved under a name of its own
// (the template stays as shipped); false when nothing was opened.
bool OpenRearTemplate(const tRearTemplate& entry, tMainWindowHooks& hooks);
