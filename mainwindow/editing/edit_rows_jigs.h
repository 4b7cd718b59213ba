#pragma once
// The rows of the jig and setup panels (edit numbers 201 to 226 and 502): fixed rows of
// the part's jig points with their labels, and the rows of the members attached to the
// part, which follow the attachment codes taken when editing started. The left side
// shows the left twins (jig point + 100, points + 100, the left wheel triple 381).

#include "mainwindow/editing/edit_numbers.h"

// Fills the rows, labels and part-name row of jig or setup panel n; false (nothing done)
// for any other edit number.
bool PrepareJigPanelRows(int n, const tRowOptions& options);
