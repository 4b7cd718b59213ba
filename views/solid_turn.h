#pragma once
// The turn that points a shape part along a line, found directly: where the aligners'
// goal solve starts, so that it settles on the turn that points the part toward its
// target (not the mirror turn that meets the same two coordinates pointing away), and so
// that a part built square to its line starts where the solve can move it.

#include <array>

#include "core/point3d.h"
#include "core/transform_matrix.h"

// The rotation that turns the unit vector `axis` onto the unit vector `direction` by the
// shortest turn, then about `direction` by the least angle that brings coordinate `minor`
// (1 X, 2 Y, 3 Z) of the turned `reference` to `goal` (as near as it can come).
tTransformMatrix TurnOnto(const t3Dpoint& axis, const t3Dpoint& direction, const t3Dpoint& reference, int minor,
                          double goal);

// The angles in degrees (the XY, XZ and YZ planes, in the order a part placement takes
// them) of a placement that turns by the rotation.
std::array<double, 3> PlacementAngles(const tTransformMatrix& rotation);
