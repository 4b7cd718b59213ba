#pragma once
// The reasonableness check of a design geometry: pickup points that lie far from where a
// car's points normally lie, judged against the car's own track and tire diameter, each
// named on a line of its own. Reads the record; writes only the list it is given.

#include <string>
#include <vector>

struct TSuspensionGeometryRecord;

// Clears the lines and writes the report. The caster trails are those of the last solved
// position (the corner models keep them).
void ReasonablenessCheck(const TSuspensionGeometryRecord& record, std::vector<std::string>& lines);
