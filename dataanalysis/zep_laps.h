#pragma once
// A logged run lap by lap in the analysis window: the view narrowed to one lap of the
// feature file (by number, fastest, next, out or in lap) with an overlap in seconds each
// way, back to the whole run; the bookmarks at cursor points with their menu; the lap
// times listed; and a data file opened from disk as one more attached file. Each command
// changes state only; a refused one says why and changes nothing. The window prepares
// its menus and redraws after each.

#include <cstdint>
#include <string>
#include <vector>

#include "mainwindow/shell/menu_state.h"

// ---- laps ----
// Lap n (1 the out lap) of the feature file, widened by the overlap and kept within the
// file; the cursor keeps its place within the lap when a lap was shown before. False
// (nothing changed) for a lap the file does not have.
bool SelectLap(std::int32_t n);
void SetLapOverlap(double seconds);
// "&Next lap" and "&Prev lap": the lap after or before the one shown.
void SelectNextLap();
void SelectPreviousLap();
void SelectInLap();
// "&Run": every lap forgotten and the whole feature file shown.
void SelectWholeRun();
// The feature file has lap times: the lap and overlap items are shown.
bool FeatureHasLapTimes();
// Attached file `file` has lap times.
bool FileHasLapTimes(std::int32_t file);

// ---- bookmarks ----
void ShowBookmarkOption();
void HideBookmarkOption();
void AddBookmarkAtCursor();
void DeleteBookmarkAtCursor();
void ClearAllBookmarks();
void ToggleBookmarkNotes();
void ListBookmarks();
// Tab n (1 to 9): the cursor to bookmark n when it lies in the view. True when it moved.
bool GoToBookmark(std::int32_t n);
// The show and hide checks and the nine tab items' captions and visibility.
void PrepareBookmarkMenu(tMenuItems& items);

// ---- lap times ----
// The lines "Number of laps is " and one per lap for the window's memo; false (said) with
// no file attached, and the message of no laps said after the count.
bool LapTimeLines(std::vector<std::string>& lines);

// ---- opening ----
// Reads a data file and attaches it as the next file, the window keeping its points; a
// run of laps becomes the feature file, shown on its first lap. A refused file is said
// with its name and reason and nothing is attached.
bool OpenVemofile(const std::string& fileName);
