#pragma once
// The plot records of the master variables: the table made for the master list, filled
// with each variable's defaults, linked by name to its element in every attached file,
// given the value range over the files, and the plot state reset at start-up. The table
// lives from the window's start-up until it is left (ReleaseWorkArrays).

#include <cstdint>

// Makes the table for the master list (at least 40 records) and fills it. A second call
// says so and makes it again for the present list.
void AllocatePlotControlData();
// With a table and a file: every record its defaults, the cursor in the middle of file 1
// and the range over all of it, colours and the special band as they start; always the
// lap state reset and the standard channels identified again.
void InitPlotControlData();
// Frees the table; drawing does nothing until the next start-up makes it again.
void ReleaseWorkArrays();

// The element of the variable in each file: the last element of the same name (upper
// case, 8 characters); -1 in a file without one.
void LinkVariable(std::int32_t var);
// Links every variable and takes its value range (nothing without a table).
void LinkAllVariables();
// The smallest and largest value of the variable over the files that have it; the custom
// limits follow unless they are in use. Elements without a single value (all "no value")
// give no limits. A variable no file has is said, and its limits stay.
void DetermineVariableMinMax(std::int32_t var);
// The number format 10 to 15 that the value range asks for.
void AutoFormat(std::int32_t var);

// The plot state of a start-up (full) or of a change of the attached files: the feature
// and compare file, every file shown and unadjusted; with full also the feature
// variable, the look of the plot, the horizontal axis and the sieve as they start. Then
// the range is mapped into the files.
void ResetPlotState(bool full);
