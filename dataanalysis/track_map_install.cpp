/*
 * Reads a .map file into a TDrawMap, wraps it for the main window, and registers that opener
 * through InstallMapOpener.
 */
#include "dataanalysis/track_map_install.h"

#include "dataanalysis/track_map_window_map.h"

std::unique_ptr<tMainWindowMap> OpenTrackMap(const std::string& fileName) {
  TDrawMap map;
  map.Init(1);
  if (!map.ReadMapFile(fileName)) {
    map.Done();
    return nullptr;
  }
  return std::make_unique<tTrackMapWindowMap>(map);
}

void InstallTrackMaps() { InstallMapOpener({&OpenTrackMap}); }
