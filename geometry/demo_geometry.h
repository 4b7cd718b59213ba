#pragma once
// The geometry built into the program: a steered solid front axle located by an upper
// and a lower control arm on each side and a Panhard rod, with springs and shocks on
// the axle, in inches. Demonstration 88 steers it by a rack, 89 by a pitman arm.

struct TSuspensionGeometryRecord;

inline constexpr int kDemoSolidAxleRack = 88;
inline constexpr int kDemoSolidAxlePitmanArm = 89;

// Fills a freshly initialised record; fields it does not name keep their values.
void DemoSolidAxleSteer(TSuspensionGeometryRecord& record, bool pitmanArm);
