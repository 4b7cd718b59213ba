#pragma once
// The setup-points file (.gep): new positions for some points of a loaded geometry
// and, optionally, the static camber, toe and tire diameter of each side. Applying
// it writes a report of every replacement into the caller's memo.

#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/geometry_record.h"

// Applies the file to the record; false when the file cannot be opened or a data line
// does not read (then the record is unchanged). An item given twice takes its first
// line; the later ones are named in one message and the record is marked changed.
bool ReadSetupPointsFile(TSuspensionGeometryRecord& record, std::vector<std::string>& memo,
                         const std::string& fileName);

// Camber and toe in degrees of a wheel from its hub centre H and hub extension K.
void CalculateCamber(const t3Dpoint& H, const t3Dpoint& K, double& camber, double& toe);
