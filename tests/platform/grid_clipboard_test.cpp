// A grid's Ctrl+C and Ctrl+V as a user presses them: the selection goes to the clipboard as
// rows of tab-separated texts, and a paste writes such rows from the current cell into the
// cells the grid lets the user change, saying once what it could not write.

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/qt/keyboard_walk.h"
#include "platform/scripted_messages.h"
#include "tests/support/typing.h"

namespace {

// A 3 by 3 grid of "a" to "i", its middle cell fixed.
struct tGrid {
  tGrid() : grid(3, 3) {
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) grid.setItem(r, c, new QTableWidgetItem(QString(QChar('a' + 3 * r + c))));
    grid.item(1, 1)->setFlags(grid.item(1, 1)->flags() & ~Qt::ItemIsEditable);
    platform::LetTabLeaveGrids(grid);
    grid.show();
    QApplication::setActiveWindow(&grid);
    grid.setFocus();
  }
  std::string Cell(int r, int c) const { return grid.item(r, c)->text().toStdString(); }
  void Paste(int r, int c, const QString& text) {
    grid.setCurrentCell(r, c);
    QApplication::clipboard()->setText(text);
    testing_support::PressShortcut(grid, QKeySequence(QKeySequence::Paste));
  }
  QTableWidget grid;
};

TEST(GridClipboard, CopyPutsTheSelectionOnTheClipboardAsTabSeparatedRows) {
  tGrid g;
  g.grid.setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 2), true);
  testing_support::PressShortcut(g.grid, QKeySequence(QKeySequence::Copy));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "b\tc\ne\tf");
  g.grid.clearSelection();
  g.grid.setCurrentCell(2, 0, QItemSelectionModel::Select);
  g.grid.setRangeSelected(QTableWidgetSelectionRange(2, 2, 2, 2), true);
  testing_support::PressShortcut(g.grid, QKeySequence(QKeySequence::Copy));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "g\t\ti") << "a cell not selected is empty";
}

TEST(GridClipboard, PasteWritesTheCellsItMayChangeAndSaysOnceWhatItCouldNot) {
  platform::ScopedScriptedMessages said;
  tGrid g;
  g.Paste(1, 0, "x\ty\tz\r\nu\tv\n");
  EXPECT_EQ((std::vector<std::string>{g.Cell(1, 0), g.Cell(1, 1), g.Cell(1, 2), g.Cell(2, 0), g.Cell(2, 1)}),
            (std::vector<std::string>{"x", "e", "z", "u", "v"}));
  EXPECT_EQ(said->Texts(), std::vector<std::string>{"4 cells were pasted; 1 cell of the grid cannot be changed."});
  said->log.clear();
  g.Paste(2, 2, "1\t2\n3\t4");
  EXPECT_EQ(g.Cell(2, 2), "1");
  EXPECT_EQ(said->Texts(), std::vector<std::string>{"1 cell was pasted; 3 texts lie beyond the grid's end."});
  said->log.clear();
  const QString long_(5000, '7');
  g.Paste(0, 0, long_);
  EXPECT_EQ(g.grid.item(0, 0)->text(), long_);
  EXPECT_TRUE(said->Texts().empty());
  g.grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
  g.Paste(0, 1, "w");
  EXPECT_EQ(g.Cell(0, 1), "b");
  EXPECT_EQ(said->Texts(), std::vector<std::string>{"0 cells were pasted; 1 cell of the grid cannot be changed."});
}

}  // namespace
