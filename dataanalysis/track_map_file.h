#pragma once
// The .map file's lines as the map writes them (version 04): header, point count and
// limits, time line, the thirteen key lines, two lines a point and the turns.

#include <string>
#include <vector>

#include "dataanalysis/track_map.h"

std::vector<std::string> MapFileLines(const TDrawMap& map);
