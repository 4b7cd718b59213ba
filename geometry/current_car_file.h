#pragma once
// Exports of a geometry record for use outside the geometry file: the current-car
// file (a geometry file of version 03 that describes the vehicle in its last solved
// position) and the steering-program file (.kng) for the separate steering program.

#include <string>

#include "geometry/geometry_record.h"

// Writes the current-car file; `asymmetric` is written as the file's asymmetry flag.
// False when nothing or not all of it was written.
bool SaveCurrentCarFile(const TSuspensionGeometryRecord& record, const std::string& fileName, bool asymmetric);

// Writes the steering-program file; the name always ends in ".kng". False when nothing
// or not all of it was written.
bool SaveTorvaneFile(const TSuspensionGeometryRecord& record, const std::string& fileName);
