/*
 * Gives a grid an event filter that claims the copy key and puts the selected cells on the
 * clipboard.
 */
#include "mainwindow/results/forms/table_grid_copy.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTableWidget>

#include "platform/qt/grid_clipboard.h"

namespace {

class tGridCopy : public QObject {
public:
  explicit tGridCopy(QTableWidget& grid) : QObject(&grid), grid_(grid) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto isCopy = [event] { return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy); };
    // Qt asks with ShortcutOverride before firing a shortcut; accepting it makes the key come back
    // as a KeyPress instead.
    if (event->type() == QEvent::ShortcutOverride && isCopy()) {
      event->accept();
      return true;
    }
    if (event->type() == QEvent::KeyPress && isCopy()) {
      if (!grid_.selectedRanges().isEmpty()) platform::CopyGridSelection(grid_);
      // The key is consumed even with nothing selected, which leaves the clipboard as it was.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QTableWidget& grid_;
};

}  // namespace

QString SelectedCellsText(const QTableWidget& grid) {
  return grid.selectedRanges().isEmpty() ? QString() : platform::GridSelectionText(grid);
}

void InstallTableGridCopy(QTableWidget* grid) {
  if (!grid) return;
  // Parented to the grid, the filter is deleted with it.
  auto* copy = new tGridCopy(*grid);
  grid->installEventFilter(copy);
}
