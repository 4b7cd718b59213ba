// A window that puts its menus first, with a menu item on every standard editing key and
// on a key a box would also take for itself (Ctrl+E, the end of the line on X11): each key
// pressed in a line box, a read-only one and a memo, with and without a selection, goes to
// the box's own text or to the menu as a desktop user expects.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/menu_shortcuts.h"
#include "tests/support/typing.h"

namespace {

struct tKey {
  const char* Name;
  QKeySequence::StandardKey Standard;  // QKeySequence::UnknownKey for a key that is no editing key
  QKeySequence Keys;
};

// Where a key goes: the box keeps it, or the menu's item runs.
enum class tGoesTo { Box, Menu };

struct tCase {
  const char* Key;
  const char* Box;  // "line", "read-only", "memo"
  bool Selection;
  tGoesTo Expected;
};

// Copy and cut with a selection, paste, select all, undo and redo always, those that
// change the text only where it can change; every other key to the menu.
constexpr tCase kCases[] = {
    {"copy", "line", true, tGoesTo::Box},         {"copy", "line", false, tGoesTo::Menu},
    {"copy", "read-only", true, tGoesTo::Box},    {"copy", "memo", true, tGoesTo::Box},
    {"copy", "memo", false, tGoesTo::Menu},       {"cut", "line", true, tGoesTo::Box},
    {"cut", "line", false, tGoesTo::Menu},        {"cut", "read-only", true, tGoesTo::Menu},
    {"paste", "line", false, tGoesTo::Box},       {"paste", "line", true, tGoesTo::Box},
    {"paste", "read-only", false, tGoesTo::Menu}, {"paste", "memo", false, tGoesTo::Box},
    {"select all", "line", false, tGoesTo::Box},  {"select all", "read-only", false, tGoesTo::Box},
    {"undo", "line", false, tGoesTo::Box},        {"undo", "read-only", false, tGoesTo::Menu},
    {"redo", "memo", false, tGoesTo::Box},        {"end of line", "line", false, tGoesTo::Menu},
    {"end of line", "memo", true, tGoesTo::Menu},
};

class tWindow {
public:
  tWindow() {
    auto* menu = window_.menuBar()->addMenu("&Commands");
    for (const tKey& key : Keys()) {
      QAction* action = menu->addAction(key.Name);
      action->setShortcut(key.Keys);
      QObject::connect(action, &QAction::triggered, [this, name = std::string(key.Name)] { ++runs_[name]; });
    }
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    boxes_["line"] = line_ = new QLineEdit("0.125");
    boxes_["read-only"] = readOnly_ = new QLineEdit("shown");
    readOnly_->setReadOnly(true);
    boxes_["memo"] = memo_ = new QPlainTextEdit("first line");
    for (auto& [name, box] : boxes_) column->addWidget(box);
    window_.setCentralWidget(body);
    platform::GiveMenuShortcutsPrecedence(window_);
    window_.show();
    QApplication::setActiveWindow(&window_);
  }

  static const std::vector<tKey>& Keys() {
    static const std::vector<tKey> keys = [] {
      std::vector<tKey> all;
      const std::pair<const char*, QKeySequence::StandardKey> standard[] = {
          {"copy", QKeySequence::Copy},           {"cut", QKeySequence::Cut},   {"paste", QKeySequence::Paste},
          {"select all", QKeySequence::SelectAll}, {"undo", QKeySequence::Undo}, {"redo", QKeySequence::Redo}};
      for (const auto& [name, key] : standard) all.push_back({name, key, QKeySequence(key)});
      all.push_back({"end of line", QKeySequence::UnknownKey, QKeySequence("Ctrl+E")});
      return all;
    }();
    return keys;
  }

  // The box as the case wants it: its text back to where it began, the focus in it, all of
  // it selected or the caret at its end.
  QWidget& Ready(const std::string& name, bool selection) {
    line_->setText("0.125");
    memo_->setPlainText("first line");
    QWidget& box = *boxes_.at(name);
    box.setFocus(Qt::MouseFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&box)) {
      edit->deselect();
      edit->end(false);
      if (selection) edit->selectAll();
    } else {
      memo_->moveCursor(QTextCursor::End);
      if (selection) memo_->selectAll();
    }
    return box;
  }

  int Runs(const std::string& key) { return runs_[key]; }

private:
  QMainWindow window_;
  QLineEdit *line_ = nullptr, *readOnly_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  std::map<std::string, QWidget*> boxes_;
  std::map<std::string, int> runs_;
};

TEST(MenuShortcuts, AStandardEditingKeyActsOnTheFocusedBoxWhereItCanAndEveryOtherMenuKeyRunsItsItem) {
  tWindow window;
  for (const tCase& c : kCases) {
    const tKey& key = *std::ranges::find_if(tWindow::Keys(), [&](const tKey& k) { return k.Name == std::string(c.Key); });
    SCOPED_TRACE(std::string(c.Key) + " in the " + c.Box + " box" + (c.Selection ? ", all selected" : ""));
    QWidget& box = window.Ready(c.Box, c.Selection);
    const int before = window.Runs(c.Key);
    QApplication::clipboard()->setText("held");
    testing_support::PressShortcut(box, key.Keys);
    EXPECT_EQ(window.Runs(c.Key) - before, c.Expected == tGoesTo::Menu ? 1 : 0);
    // The box's own command did its work when the key was the box's.
    if (c.Expected == tGoesTo::Box && key.Standard == QKeySequence::Copy) {
      const auto* line = qobject_cast<QLineEdit*>(&box);
      EXPECT_EQ(QApplication::clipboard()->text(),
                line ? line->text() : qobject_cast<QPlainTextEdit*>(&box)->toPlainText());
    }
    const auto* edit = qobject_cast<QLineEdit*>(&box);
    if (c.Expected == tGoesTo::Box && key.Standard == QKeySequence::Paste && edit) {
      EXPECT_TRUE(edit->text().endsWith("held")) << edit->text().toStdString();
    }
    if (c.Expected == tGoesTo::Menu) {
      EXPECT_EQ(QApplication::clipboard()->text(), "held");
    }
  }
}

}  // namespace
