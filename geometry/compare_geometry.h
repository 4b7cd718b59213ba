#pragma once
// Comparing geometry records line by line into a list (the item strings of a list
// box), and copying the editable core of one record into another for undo.
// Reals are equal within 0.0005 (the program's coordinate tolerance); every report
// returns true when it found no difference. A null list is never written.

#include <string>
#include <vector>

#include "geometry/geometry_record.h"

using tCompareList = std::vector<std::string>;

// Names, description, type, the 201 points, the old-format flag, fifteen wheel and
// tire values and the ten data descriptions. Without listing nothing is written.
bool CompareFiles(const TSuspensionGeometryRecord& primary, const TSuspensionGeometryRecord& compare,
                  tCompareList* list, bool listing);
// The jig parts of two records. Part headings, information lines and the blocks of a
// part that only one record has are written whatever the listing flag says.
bool CompareParts(const TSuspensionGeometryRecord& primary, const TSuspensionGeometryRecord& compare,
                  tCompareList* list, bool listing);
// The right jig parts of one record against its left ones.
bool CompareSymmetry(const TSuspensionGeometryRecord& record, tCompareList* list, bool listing);
// The points and wheel values of a record against the backup copy it keeps of them.
bool ComparePoints(const TSuspensionGeometryRecord& record, tCompareList* list, bool listing);

// Copies everything the geometry file holds (description, type, options, values,
// fixture and sketch lines, points, springs and notes) and the old-format flag,
// exactly: the destination then saves to the very bytes the source would.
void CopyGeometryRecord(const TSuspensionGeometryRecord& source, TSuspensionGeometryRecord& destination);

// A time stamp of the jig records (days since 30 December 1899) as date and time text.
std::string DateTimeText(double days);
