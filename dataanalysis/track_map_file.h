#pragma once
// The .map file's lines as the map writes them: header, point count and limits, time line,
// the map's text lines (the thirteen keys when it has none), the lines of each point and
// the turns. A map of the short layout is written as version 04 (two lines a point), one
// of the full layout as version 07 (three lines a point), so that every channel it holds
// reads back.

#include <string>
#include <vector>

#include "dataanalysis/track_map.h"

std::vector<std::string> MapFileLines(const TDrawMap& map);
