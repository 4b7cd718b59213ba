#pragma once
// View > "&Define a view": the define-view dialog lists the edited file's points beside
// rows for named points; accepting only says that a new view would be taken. Nothing of
// the dialog reaches the views or the file.

#include <functional>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"

// The point list of the dialog: each point 0 to 200 that lies off the origin by more
// than 0.001 in one of its coordinates, as its number (3 wide), a blank and X, Y, Z.
std::vector<std::string> DefineViewPointLines(const TSuspensionGeometryRecord& g);

// The dialog on a copy of the current file's record: true when accepted.
using tDefineViewDialog = std::function<bool(const TSuspensionGeometryRecord&)>;

void View3dDefineMenuClick(const tDefineViewDialog& dialog);
