#pragma once
// The .map file's lines as the map writes them: header, point count and limits, time line,
// the thirteen keyed text lines with the map's text under each key, the lines of each point and
// the turns. A map is written as version 04 (two lines a point); one with values in the
// channels from SumLong on as version 07 (three lines a point), so that every channel it
// holds reads back.

#include <string>
#include <vector>

#include "dataanalysis/track_map.h"

std::vector<std::string> MapFileLines(const TDrawMap& map);
