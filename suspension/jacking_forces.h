#pragma once
// The spring and jacking summaries of a solved position, kept in the JackingRecord:
// each spring's force resolved into its vertical component and its moment about the
// centre of gravity (about X), and the jacking force and moment of a lateral load of
// 1000 taken 75 % by the right and 25 % by the left corner, from the slopes and moment
// arms the instant centres left there.

#include "geometry/corner_records.h"

// `spring`: the spring's (or the damper's that carries it) ends 0 and 1; a missing part
// is reported and changes nothing. The left corner also forms the totals. The force
// option "SAE units" negates X and Z of the points first. A base pass resolves nothing:
// only the jacking moment, which it does not form, reads the resolved forces.
void GetSpringForces(tVehicleSuspension& corner, const t3Dpart* spring, bool rightSide, JackingRecord& jacking,
                     double force);

// Called on the left corner; nothing in a base pass or without a values store.
void GetJackingMoment(tVehicleSuspension& corner, JackingRecord& jacking);
