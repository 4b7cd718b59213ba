#pragma once
// The merged map file (.VMD): after a map run, the map's channels and file 1's computed
// results side by side, point by point, in one data array written by the binary
// data-file writer. A map run stores one result vector per map point, so point i of
// the results belongs to point i of the map.

#include <string>

struct tZepRealDataArray;

// The map channels of the merged array followed by the results fit in one point of a
// data array (101 elements) only with at most this many channels beside 79 results.
inline constexpr int kMaximumMergedElements = 101;

// Builds `merged` (built here, emptied first) from the map's channels and the results:
// channel names, then result names, then every map point. False, with a message and
// nothing built, when the two do not fit in one point. A map point without a result
// gets the "no value" mark in the result elements.
bool MergeMapAndResults(tZepRealDataArray& map, tZepRealDataArray& results, tZepRealDataArray& merged);

// Merges and writes the array to `fileName`; false when the two do not fit (the
// file's writer reports a failure of its own).
bool WriteMergedMapFile(tZepRealDataArray& map, tZepRealDataArray& results, const std::string& fileName);
