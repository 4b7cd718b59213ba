#pragma once
// Which jig-built parts a car holds: one text of flags, the solid axle's side and axle
// jigs on a solid rear axle, always the A-arm and upright jigs of both sides, then the
// drag-link jigs with drag-link steering and the rod and crank jigs with bell cranks.
// Reading the flags changes nothing.

#include <string>

struct TSuspensionGeometryRecord;

// The census text, lines joined by "\r\n".
std::string JigCensusText(const TSuspensionGeometryRecord& record);
// Shows the census in one message.
void JigCensus(const TSuspensionGeometryRecord& record);
