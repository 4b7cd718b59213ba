/*
 * Turns a view's selection into tab-separated lines and writes such lines back through the view's
 * model. Both ways start from the current cell where they need one: copying takes it when nothing
 * is selected, pasting makes it the top left corner of what is written. Copying places cells by
 * their offset from the selection's bounds, so the order in which the selection lists them does
 * not matter.
 */
#include "platform/qt/grid_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>
#include <climits>
#include <string>

#include "platform/messages.h"

namespace platform {

QString GridSelectionText(const QAbstractItemView& grid) {
  const QItemSelectionModel* selection = grid.selectionModel();
  QModelIndexList cells = selection ? selection->selectedIndexes() : QModelIndexList();
  if (cells.isEmpty() && grid.currentIndex().isValid()) cells.push_back(grid.currentIndex());
  if (cells.isEmpty()) return {};
  int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
  for (const QModelIndex& cell : cells) {
    top = std::min(top, cell.row());
    bottom = std::max(bottom, cell.row());
    left = std::min(left, cell.column());
    right = std::max(right, cell.column());
  }
  // A table's padded figure goes as the figure (a list's line as it is shown); a row or
  // column the table hides goes not at all.
  const auto* table = qobject_cast<const QTableView*>(&grid);
  // Cells at row 2, column 1 and row 3, column 3 span two rows of three texts; the second lands at
  // [1][2] and the four places between stay empty.
  std::vector<QStringList> rows(static_cast<std::size_t>(bottom - top + 1), QStringList(right - left + 1, QString()));
  for (const QModelIndex& cell : cells) {
    const QString shown = cell.data(Qt::DisplayRole).toString();
    rows[static_cast<std::size_t>(cell.row() - top)][cell.column() - left] = table ? shown.trimmed() : shown;
  }
  QStringList lines;
  for (int r = top; r <= bottom; ++r) {
    if (table && table->isRowHidden(r)) continue;
    QStringList shown;
    for (int c = left; c <= right; ++c)
      if (!table || !table->isColumnHidden(c)) shown.push_back(rows[static_cast<std::size_t>(r - top)][c - left]);
    lines.push_back(shown.join('\t'));
  }
  return lines.join('\n');
}

void CopyGridSelection(const QAbstractItemView& grid) {
  const QString text = GridSelectionText(grid);
  // Without any cell the text is null, and the clipboard keeps what it held.
  if (!text.isNull()) QApplication::clipboard()->setText(text);
}

int PasteIntoGrid(QAbstractItemView& grid, const QString& text) {
  QAbstractItemModel* model = grid.model();
  QModelIndex start = grid.currentIndex();
  if (!model) return 0;
  if (!start.isValid()) start = model->index(0, 0);
  if (!start.isValid()) {
    ShowMessage("The grid has no cells to paste into.");
    return 0;
  }
  QString rowsText = text;
  // The pair goes first: replacing single returns before it would turn each "\r\n" into two line
  // ends and paste blank rows.
  rowsText.replace("\r\n", "\n").replace('\r', '\n');
  // Only one closing line end is dropped: "a\nb\n" is two rows, while a blank last row before it
  // still counts.
  if (rowsText.endsWith('\n')) rowsText.chop(1);
  const QStringList lines = rowsText.split('\n');
  int written = 0, fixed = 0, beyond = 0;
  for (qsizetype r = 0; r < lines.size(); ++r) {
    const QStringList fields = lines[r].split('\t');
    for (qsizetype c = 0; c < fields.size(); ++c) {
      const QModelIndex cell = model->index(start.row() + static_cast<int>(r), start.column() + static_cast<int>(c));
      if (!cell.isValid()) {
        ++beyond;
        continue;
      }
      // The model is asked to write only after the cell's flags and the view's edit triggers allow
      // it; a value setData refuses counts as fixed too.
      if (!(model->flags(cell) & Qt::ItemIsEditable) || grid.editTriggers() == QAbstractItemView::NoEditTriggers ||
          !model->setData(cell, fields[c], Qt::EditRole)) {
        ++fixed;
        continue;
      }
      ++written;
    }
  }
  if (fixed > 0 || beyond > 0) {
    std::string said = std::to_string(written) + (written == 1 ? " cell was" : " cells were") + " pasted";
    if (fixed > 0) said += "; " + std::to_string(fixed) + (fixed == 1 ? " cell" : " cells") + " of the grid cannot be changed";
    if (beyond > 0) said += "; " + std::to_string(beyond) + (beyond == 1 ? " text lies" : " texts lie") + " beyond the grid's end";
    ShowMessage(said + ".");
  }
  return written;
}

}  // namespace platform
