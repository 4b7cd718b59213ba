#pragma once
// The slide of a torque-arm rear's upper links' chassis ends along X in the last solved
// position: the axle solver's extra variable, kept with the position in the record's
// axle solver. Every reader of the slide takes it from here.

struct TSuspensionGeometryRecord;

// 0 for a rear without a torque arm.
double TorqueArmSlide(const TSuspensionGeometryRecord& g);
