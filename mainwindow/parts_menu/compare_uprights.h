#pragma once
// Parts > "Compare or Rotate Uprights" before its window: the current file's upright
// jigs, offered to be built from the car's points when the right one is missing. The
// jigs built here stay in the file's record; the window works on a copy of it.

struct TSuspensionGeometryRecord;

// True when the record holds its right upright jig (built now on the user's Yes); false,
// having said so, when it still does not.
bool PrepareUprightComparison(TSuspensionGeometryRecord& g);
