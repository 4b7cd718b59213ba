#pragma once
// The opener of track maps that the program installs at start-up. This header names no
// map type, so that the program's start-up can include it beside the main window's.

#include <memory>
#include <string>

class tMainWindowMap;

// Reads a .map file into a new map; nullptr when the file is refused (the reason has been said).
std::unique_ptr<tMainWindowMap> OpenTrackMap(const std::string& fileName);

// Installs OpenTrackMap as the main window's map opener.
void InstallTrackMaps();
