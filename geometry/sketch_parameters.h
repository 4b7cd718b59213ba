#pragma once
// The standard sketch parameters of the solid model and the tire and rim dimensions
// it draws.

#include <array>

#include "core/one_based.h"

struct TSuspensionGeometryRecord;

using tSketchTable = OneBasedTable<double, 8, 6>;

// The solid-model sizes are the table read row by row: size p (0 to 47) is
// [p div 6 + 1, p mod 6 + 1].
inline constexpr int kSolidModelSizes = 48;
inline double& SolidModelSize(tSketchTable& sizes, int p) { return sizes[p / 6 + 1][p % 6 + 1]; }
inline double SolidModelSize(const tSketchTable& sizes, int p) { return sizes[p / 6 + 1][p % 6 + 1]; }

// Fills the first 36 sketch parameters (rows 1 to 6; [2,6] and [4,6] are kept) for
// option 1 (aspect ratio 30) or 2 to 4 (aspect ratio 55), in millimetres when metric.
// Another option is reported and changes nothing.
void SetStandardSketchParms(tSketchTable& sketch, double& aspectRatio, bool metric, int option);

// Side 1 or less the right tire, above 1 the left: the sidewall height, SKP[1,1],
// [1,2], [1,3], then [1,4], [1,5], [1,6], [2,1], [2,2], [2,4], [2,5], each raised
// to its minimum for the tire and stored back into the record.
std::array<double, 11> GetTireSolidDimensions(TSuspensionGeometryRecord& record, int side);
