#pragma once
// Ctrl+C in the table of values copies the selected cells as text: one line per row,
// the cells of a row separated by tabs, so that a spreadsheet takes them as they stand.
// The key belongs to the grid while it has the focus, ahead of the window's own Ctrl+C.

#include <QString>

class QTableWidget;

void InstallTableGridCopy(QTableWidget* grid);
// The selected cells as the copy writes them; empty when nothing is selected.
QString SelectedCellsText(const QTableWidget& grid);
