#pragma once
// What the operations of the jig-built corner share: the lower-arm range in which
// solves feed the correlation accumulators, and the labelled point lines of its
// messages. Used inside jigs/ only.

#include <string>

#include "core/formatting.h"
#include "jigs/jig_aarm_suspension.h"

namespace jig_corner {

// -10 <= lower-arm angle <= 10.
inline bool InRange(const tJigAarmSuspension& corner) {
  return corner.LowerArmAngle >= -10.0 && corner.LowerArmAngle <= 10.0;
}

inline std::string PointLine(const std::string& label, const t3Dpoint& p) { return label + VectorToText10(p); }

}  // namespace jig_corner
