// The shortcuts of the main window's menus as a user presses them while typing: every
// shortcut of the menu table, pressed in a number box of the keyboard panel in the middle
// of an edit, runs its item's command; the edit ends first, as leaving the box ends it (a
// refused text said once, the value from before the edit in force). A shortcut that is
// also one of the platform's standard editing keys acts on the box's own text where the
// box can act on it (copy and cut with a selection; paste, select all, undo and redo
// while it has the focus), and runs its item otherwise.

#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>

#include "core/forms/number_edit.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/typing.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

// The items of the menu bar that carry a shortcut, in menu order; those that end the
// program last, so that the window stands for the others.
std::vector<tMenuEntry> ShortcutItems() {
  std::vector<tMenuEntry> items, last;
  for (const tMenuEntry& entry : MainMenuTable())
    if (*entry.Shortcut) (std::string(entry.Name) == "FilesExitMenu" ? last : items).push_back(entry);
  items.insert(items.end(), last.begin(), last.end());
  return items;
}

// The platform's standard editing keys, and whether the box needs a selection to keep one.
struct tEditingKey {
  QKeySequence::StandardKey Key;
  const char* Name;
  bool NeedsSelection;
};
constexpr tEditingKey kEditingKeys[] = {{QKeySequence::Copy, "copy", true},         {QKeySequence::Cut, "cut", true},
                                        {QKeySequence::Paste, "paste", false},      {QKeySequence::SelectAll, "select all", false},
                                        {QKeySequence::Undo, "undo", false},        {QKeySequence::Redo, "redo", false}};

const tEditingKey* EditingKeyOf(const QKeySequence& shortcut) {
  for (const tEditingKey& key : kEditingKeys)
    if (QKeySequence::keyBindings(key.Key).contains(shortcut)) return &key;
  return nullptr;
}

// How often the item's command ran since the count began.
class tRuns {
public:
  explicit tRuns(QAction& action)
      : connection_(QObject::connect(&action, &QAction::triggered, [this] { ++count_; })) {}
  ~tRuns() { QObject::disconnect(connection_); }
  int Count() const { return count_; }

private:
  int count_ = 0;
  QMetaObject::Connection connection_;
};

class MenuShortcutsTest : public MainWindowTest {
protected:
  // The keyboard panel on show with the car solved, the Ride box in the middle of an edit.
  TNumberEdit& RideBoxBeingTyped(TMainForm& window, const QString& text) {
    Run(window, "ComputeKeyboardMenu");
    QApplication::processEvents();
    auto* box = qobject_cast<TNumberEdit*>(window.ControlWidget("RideEdit"));
    EXPECT_TRUE(box && box->isVisible());
    testing_support::TypeKeyByKey(*box, text);
    return *box;
  }
  std::string Car() {
    const std::string copy = folder.File("double_aarm_front.gem");
    std::filesystem::copy_file(TestCar("double_aarm_front.gem"), copy);
    return copy;
  }
};

TEST_F(MenuShortcutsTest, EveryMenuShortcutRunsItsCommandFromANumberBoxBeingTyped) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", Car());
  std::vector<std::string> didNothing;
  int pressed = 0;
  for (const tMenuEntry& entry : ShortcutItems()) {
    SCOPED_TRACE(entry.Name);
    QAction* action = window->Command(entry.Name);
    ASSERT_NE(action, nullptr);
    ASSERT_EQ(action->shortcut(), QKeySequence(QString::fromUtf8(entry.Shortcut)));
    window->PrepareMenus();
    if (!testing_support::MenuItemReachable(*action)) continue;  // a grey item's key is the box's
    if (const tEditingKey* key = EditingKeyOf(action->shortcut()); key && !key->NeedsSelection)
      continue;  // the box's own while it has the focus: the next test
    TNumberEdit& box = RideBoxBeingTyped(*window, "0.5");
    tRuns ran(*action);
    testing_support::PressShortcut(box, action->shortcut());
    ++pressed;
    if (ran.Count() != 1) didNothing.push_back(std::string(entry.Name) + " (" + entry.Shortcut + ")");
    QApplication::processEvents();
  }
  EXPECT_EQ(didNothing, std::vector<std::string>{}) << "of " << pressed << " shortcuts pressed in the Ride box";
  EXPECT_GE(pressed, 12);
}

// Every shortcut of the menus that is also an editing key, pressed in the Ride box with its
// text selected and with the caret at its end.
TEST_F(MenuShortcutsTest, AMenuShortcutThatIsAnEditingKeyActsOnTheBoxWhereTheBoxCanAndRunsItsItemOtherwise) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", Car());
  int pressed = 0;
  for (const tMenuEntry& entry : ShortcutItems()) {
    QAction* action = window->Command(entry.Name);
    const tEditingKey* key = EditingKeyOf(action->shortcut());
    if (!key) continue;
    for (const bool selection : {true, false}) {
      SCOPED_TRACE(std::string(entry.Name) + " (" + key->Name + (selection ? ") over a selection" : ")"));
      window->PrepareMenus();
      if (!testing_support::MenuItemReachable(*action)) continue;  // grey on this car: the key is the box's
      TNumberEdit& box = RideBoxBeingTyped(*window, "0.5");
      if (selection) box.selectAll();
      QApplication::clipboard()->setText("held");
      messages->log.clear();
      tRuns ran(*action);
      testing_support::PressShortcut(box, action->shortcut());
      ++pressed;
      const bool boxKeeps = selection || !key->NeedsSelection;
      EXPECT_EQ(ran.Count(), boxKeeps ? 0 : 1);
      if (boxKeeps) {
        EXPECT_TRUE(box.hasFocus());
        EXPECT_EQ(messages->Texts(), std::vector<std::string>{});
      }
      if (boxKeeps && key->Key == QKeySequence::Copy) {
        EXPECT_EQ(QApplication::clipboard()->text(), "0.5");
      }
      if (!boxKeeps) {
        EXPECT_EQ(box.text(), "0.5");
      }
      QApplication::processEvents();
    }
  }
  EXPECT_GE(pressed, 2) << "Copy Box's Ctrl+C at the least";
}

// A text the box refuses, then a shortcut: the refusal is said once, the ride from before
// the edit stays in force, and the command runs; leaving the box afterwards says nothing more.
TEST_F(MenuShortcutsTest, AShortcutOverARefusedNumberSaysTheRefusalOnceKeepsTheValueAndRunsTheCommand) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", Car());
  TNumberEdit& ride = RideBoxBeingTyped(*window, "1.25");
  testing_support::LeaveWithTab(ride);
  ASSERT_EQ(MainWindowState.Compute.Ride, 1.25);
  TNumberEdit& box = ride;
  testing_support::TypeKeyByKey(box, "2x");
  messages->log.clear();
  QAction* iterations = window->Command("ComputeIterationMenu");
  tRuns ran(*iterations);
  testing_support::PressShortcut(box, iterations->shortcut());
  EXPECT_EQ(ran.Count(), 1);
  EXPECT_EQ(MainWindowState.Compute.Ride, 1.25);
  ASSERT_FALSE(messages->log.empty());
  EXPECT_EQ(messages->log.front().text, "\"2x\" is not a number.");
  testing_support::LeaveWithTab(box);
  int refusals = 0;
  for (const std::string& text : messages->Texts()) refusals += text.find("2x") != std::string::npos;
  EXPECT_EQ(refusals, 1);
}

}  // namespace
