#pragma once
// The listings of the A-arm and upright jig records: two messages each, the jig points
// first and the body points second, with the present and attached auxiliary points.

#include "geometry/jig_records.h"

void ShowJigListing(const tJigAarmData& jig);
void ShowJigListing(const tJigUprightData& jig);
