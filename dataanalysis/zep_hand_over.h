#pragma once
// What the callers of the analysis window hand to it before showing it: up to five data
// arrays, an optional track map and a start mode; and the master variable list the
// arrays make. A new window begins with an empty file table. Attached arrays are shallow
// copies that share the callers' points; the window never releases the callers' points,
// and a refused array changes nothing.

#include <cstdint>

#include "core/data_array.h"
#include "dataanalysis/track_map.h"

// The state a window has when it is made: no files, no map, no plot records, the data
// box and cursor values shown, full screen, the quick menu, laid out at its first
// activation, no bookmarks, the status bar as it starts. The start mode and the prepared
// plots are kept.
void NewAnalysisWindow();
// Lets go of the window's copies of the attached arrays and the map when it is freed.
void ReleaseAnalysisWindow();

// Attaches one array as the next file; a sixth is refused with "ZEP can only handle 5
// data files". The first file makes the master list, each later one extends it.
bool AttachFile(const tZepRealDataArray& array);
// A copy of the map (sharing its points) is attached; its display flags start off.
void AttachMap(const TDrawMap& map);
// 0 or more: the first GraphBy at start-up; a negative mode keeps the point numbers.
void SetStartMode(std::int32_t mode);

// The master list from file 1's names, in element order.
void LoadVariableList();
// Appends the names of file `file` that the list lacks (compared in upper case on 8
// characters); any difference in names or order makes the files not identical.
void MergeVariableList(std::int32_t file);
