#pragma once
// The Data/Maps commands and the map panel of the main window: opening and closing the
// one track map (through the opener the data analysis installs), the map displays, and
// moving the current map point by number, up-down or mouse, each new point solved by
// ProcessMapPoint (mainwindow/maps/map_replay.h).

#include <span>
#include <string>

#include "mainwindow/state/main_window_hooks.h"

// Opens CurrentFileName as the map in place of the open one; false, with the open map
// untouched, when the file is refused.
bool OpenMapFile(tMainWindowHooks& hooks);
// Asks for a map file in `initialDir` and opens it.
void PickMapFile(const std::string& initialDir, tMainWindowHooks& hooks);
// Data/Maps > "&Close": stops any animation and closes the map.
void CloseMapFile(tMainWindowHooks& hooks);
// Data/Maps > "Used &1" to "Used &9".
void OpenRecentMap(int n, tMainWindowHooks& hooks);
// The map displays 1 to 5 of Data/Maps.
void ChooseMapDisplay(int n, tMainWindowHooks& hooks);
// The items of Data/Maps > New on other loggers' data: each writes its status text and
// shows its help topic.
struct tMapHelpItem {
  const char* item;
  const char* status;
  int context;
};
std::span<const tMapHelpItem> MapHelpItems();
// Data/Maps > "&Save", "Save &As ..." and "Compute No show": their notices.
void MapSaveNotice(bool saveAs);
void MapComputeOnlyNotice();

// The map panel: a point number typed into MapEdit (false, nothing moved, when it does
// not read), a step of its up-down, a click on the map box.
bool MapEditTyped(const std::string& text, tMainWindowHooks& hooks);
void MapUpDownClick(bool up, tMainWindowHooks& hooks);
void MapPaintBoxMouseDown(int x, int y, tMainWindowHooks& hooks);
void SubPaintBoxMouseDown(int x, int y, tMainWindowHooks& hooks);
