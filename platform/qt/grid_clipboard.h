#pragma once
// A grid's copy and paste, as in a spreadsheet: copy puts the selected cells on the
// clipboard as rows of tab-separated texts (the rectangle they span, cells not selected
// empty); paste writes a clipboard of such rows into the grid from its current cell, into
// each cell the grid lets the user change, through the grid's own model (so whatever
// checks an edited cell checks a pasted one). What could not be written is said in one
// message; nothing is written where the grid has no cell.

#include <QAbstractItemView>
#include <QString>

namespace platform {

// The selected cells as tab-separated rows; empty without a selection.
QString GridSelectionText(const QAbstractItemView& grid);
// Copies the selection (the current cell without one) to the clipboard.
void CopyGridSelection(const QAbstractItemView& grid);
// Writes the rows of `text` into the grid from its current cell; says in one message
// what it could not write. Returns the count of cells written.
int PasteIntoGrid(QAbstractItemView& grid, const QString& text);

}  // namespace platform
