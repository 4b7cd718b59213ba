#pragma once
// The jig listings of the Parts menu's debug commands: the jigs of one side's double
// A-arm corner, of its push-pull rod and bell crank, the drag-link jigs and the solid
// axle's three jigs. Each listing says its jigs in one box, a missing jig by its flag;
// nothing is changed. Side 2 is the left side, any other the right.

#include <string>
#include <vector>

struct TSuspensionGeometryRecord;

void DisplayDoubleAA(const TSuspensionGeometryRecord& record, int side);
void DisplayPushPullBellCrank(const TSuspensionGeometryRecord& record, int side);
void DisplayDragLink(const TSuspensionGeometryRecord& record);
void DisplayRearaxle(const TSuspensionGeometryRecord& record);

// The kingpin facts (ball-joint spread, kingpin angle and length) of the side's upright
// jig added to `lines`; nothing is added while the car has no upright jig on that side.
void ListUprightFacts(const TSuspensionGeometryRecord& record, int side, std::vector<std::string>& lines);
