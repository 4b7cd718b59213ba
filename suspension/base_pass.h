#pragma once
// What a base pass (the pass at ride minus the derivative step) has to deliver: only the
// base values the rate pass compares against, and its lines when the detail listing is
// on. A routine whose values serve nothing else skips their work there.

#include "geometry/corner_records.h"

// A base pass that lists nothing: values that are neither base values nor feed any
// need not be formed.
inline bool BasePassUnlisted(const tVehicleSuspension& corner) { return corner.BasePass && !corner.ListOn; }
