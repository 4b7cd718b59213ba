#pragma once
// The rows of the point editor: each of the nine rows shows one variable of the current
// file (a pickup point in the measuring system, the origin, a jig point, the steering
// setup point or a value row) with its label, three boxes coloured by the undo copy, and
// the lines around them (column headings, the jig part's name, the file line). The rows
// write RowVariable, which the value handlers read to know what a box stands for. A code
// a row does not show is reported and leaves the row as it was.

#include <string>

// Shows variable `code` in row `row` (1 to 9) at row position `position`.
void PrepareVariable(int row, int code, int position);
inline void PrepareVariable1(int code, int position) { PrepareVariable(1, code, position); }
inline void PrepareVariable2(int code, int position) { PrepareVariable(2, code, position); }
inline void PrepareVariable3(int code, int position) { PrepareVariable(3, code, position); }
inline void PrepareVariable4(int code, int position) { PrepareVariable(4, code, position); }
inline void PrepareVariable5(int code, int position) { PrepareVariable(5, code, position); }
inline void PrepareVariable6(int code, int position) { PrepareVariable(6, code, position); }
inline void PrepareVariable7(int code, int position) { PrepareVariable(7, code, position); }
inline void PrepareVariable8(int code, int position) { PrepareVariable(8, code, position); }
inline void PrepareVariable9(int code, int position) { PrepareVariable(9, code, position); }

// The label, boxes and spin controls of row 4 (5) shown or hidden: hidden, the row stands
// as an empty line.
void ShowVariableRow4Controls(bool visible);
void ShowVariableRow5Controls(bool visible);

// The part-name row of the jig parts, the headings over the boxes, the file line with
// the undo button.
void PrepareVarName(int position);
void SetColumnHeadings(int position, const std::string& x, const std::string& y, const std::string& z);
void PrepareFilenameLine(int position);
// The file line names the file as it is called now (after a Save As gave it a new name).
void FollowFileName();

// A row's three boxes enabled or not, painted white either way; the query compares with
// the row's X box.
void EnableVariableRow(int row, bool enabled);
bool VariableRowEnabledIs(int row, bool flag);
inline void EnableVariableRow1(bool enabled) { EnableVariableRow(1, enabled); }
inline void EnableVariableRow2(bool enabled) { EnableVariableRow(2, enabled); }
inline void EnableVariableRow3(bool enabled) { EnableVariableRow(3, enabled); }
inline void EnableVariableRow4(bool enabled) { EnableVariableRow(4, enabled); }
inline void EnableVariableRow5(bool enabled) { EnableVariableRow(5, enabled); }
inline void EnableVariableRow6(bool enabled) { EnableVariableRow(6, enabled); }
inline void EnableVariableRow7(bool enabled) { EnableVariableRow(7, enabled); }
inline void EnableVariableRow8(bool enabled) { EnableVariableRow(8, enabled); }
inline void EnableVariableRow9(bool enabled) { EnableVariableRow(9, enabled); }
inline bool VariableRowEnabledIs1(bool flag) { return VariableRowEnabledIs(1, flag); }
inline bool VariableRowEnabledIs2(bool flag) { return VariableRowEnabledIs(2, flag); }
inline bool VariableRowEnabledIs3(bool flag) { return VariableRowEnabledIs(3, flag); }
inline bool VariableRowEnabledIs4(bool flag) { return VariableRowEnabledIs(4, flag); }
inline bool VariableRowEnabledIs5(bool flag) { return VariableRowEnabledIs(5, flag); }
inline bool VariableRowEnabledIs6(bool flag) { return VariableRowEnabledIs(6, flag); }
inline bool VariableRowEnabledIs7(bool flag) { return VariableRowEnabledIs(7, flag); }
inline bool VariableRowEnabledIs8(bool flag) { return VariableRowEnabledIs(8, flag); }

// The rows, labels, headings, part-name row and file line of edit number n on the side
// edited, then the track cells. The panel was emptied before (ResetEditRows).
void PrepareEditNumberRows(int n);
