#pragma once
// The formatted geometry printout: one geometry record laid out like the maker's paper
// forms, a header, one section per suspension group and the notes, appended to a list
// of lines for the text-printing form. FancyPrint covers the whole geometry, FancyParts
// the parts of a double A-arm suspension with their jig data. Neither changes the record.

#include "views/printout_value_lines.h"

void FancyPrint(const TSuspensionGeometryRecord& record, tTextLines& lines, const tPrintoutOptions& options);
void FancyParts(const TSuspensionGeometryRecord& record, tTextLines& lines, const tPrintoutOptions& options);

// Pending lines 1 to 6: kingpin angle, scrub radius, caster, caster trail and the arm
// lengths of the side's design geometry (side 1 right, 2 left); nothing for a five-link
// suspension. They show values also on a blank form.
void PrepareKingpinLines(const TSuspensionGeometryRecord& record, int side);

// Makes the loaded-file object's printout commands write these printouts.
void InstallPrintoutHooks();
