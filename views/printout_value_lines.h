#pragma once
// One value line of the formatted geometry printout: a point line (description, X, Y, Z
// and a companion distance or angle), the origin line, or a line of wheel settings,
// fixture data or jig points. Also spaces the printout like the paper form: a value line
// more than two form lines below the last one is preceded by an empty line.

#include <string>

#include "geometry/geometry_unit_hooks.h"
#include "views/printout_format.h"

struct TSuspensionGeometryRecord;

// Line codes: 0 the origin, 1 to 200 points, 300 and above the special lines.
struct tValueLine {
  int Code = 0;
  int FormLine = 1;
  int Side = 1;  // 2 takes the left values of the special lines
  int Item = 0;  // named in the message of an unknown code
};

// Appends one line (an empty one, after a message, for an unknown special code).
void PrepareVariable(const TSuspensionGeometryRecord& record, tTextLines& lines, const tPrintoutOptions& options,
                     const tValueLine& line);

// Measures between two solved points, which hold their true coordinates on both sides.
double CurrentDistance(const TSuspensionGeometryRecord& record, int a, int b);
// Degrees above the horizontal of the line from a to b; 999 when they lie on one vertical.
double CurrentInclination(const TSuspensionGeometryRecord& record, int a, int b);
