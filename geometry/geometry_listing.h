#pragma once
// The printed listing of one open geometry file: its names, description and the time
// of printing, then its points and side values, as lines for a memo or a printout.
// Only reads the file.

#include <string>
#include <vector>

class tGeometryUnit;

// File name, original file name, description and the date and time of the listing.
void PrintFile(const tGeometryUnit& unit, std::vector<std::string>& memo);
// Every point in use (right points with their left twins beside them), then track,
// tire diameter, rim width, camber and toe, loaded and unloaded.
void ShowPoints(const tGeometryUnit& unit, std::vector<std::string>& memo);
