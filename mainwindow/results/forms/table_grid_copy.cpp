#include "mainwindow/results/forms/table_grid_copy.h"

#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTableWidget>

namespace {

class tGridCopy : public QObject {
public:
  explicit tGridCopy(QTableWidget& grid) : QObject(&grid), grid_(grid) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto isCopy = [event] { return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy); };
    if (event->type() == QEvent::ShortcutOverride && isCopy()) {
      event->accept();
      return true;
    }
    if (event->type() == QEvent::KeyPress && isCopy()) {
      const QString text = SelectedCellsText(grid_);
      if (!text.isEmpty()) QApplication::clipboard()->setText(text);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QTableWidget& grid_;
};

}  // namespace

QString SelectedCellsText(const QTableWidget& grid) {
  const QList<QTableWidgetSelectionRange> ranges = grid.selectedRanges();
  if (ranges.isEmpty()) return {};
  int top = ranges.front().topRow(), bottom = ranges.front().bottomRow();
  int left = ranges.front().leftColumn(), right = ranges.front().rightColumn();
  for (const QTableWidgetSelectionRange& range : ranges) {
    top = std::min(top, range.topRow());
    bottom = std::max(bottom, range.bottomRow());
    left = std::min(left, range.leftColumn());
    right = std::max(right, range.rightColumn());
  }
  QStringList lines;
  for (int row = top; row <= bottom; ++row) {
    if (grid.isRowHidden(row)) continue;
    QStringList cells;
    for (int column = left; column <= right; ++column) {
      const QTableWidgetItem* item = grid.item(row, column);
      cells << (item && item->isSelected() ? item->text().trimmed() : QString());
    }
    lines << cells.join('\t');
  }
  return lines.join('\n');
}

void InstallTableGridCopy(QTableWidget* grid) {
  if (!grid) return;
  auto* copy = new tGridCopy(*grid);
  grid->installEventFilter(copy);
}
