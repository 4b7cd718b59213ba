#pragma once
// The solid parts of the model follow the solved position: after every solved position
// the wheels, A-arms, uprights, tie rods, rack, half shafts and the rear axle's rod are
// aligned on the points of the model parts they stand for, the body and frame moved
// with the chassis. Only while the model fills its suspension set; an empty slot is
// passed by. Installed as the solver's step after each position (InstallSolidModel).

struct TSuspensionGeometryRecord;

void AlignSolidParts(TSuspensionGeometryRecord& g);
// Releases the model's solid parts (the sets themselves stay with the record).
void ReleaseSolidParts(TSuspensionGeometryRecord& g);
