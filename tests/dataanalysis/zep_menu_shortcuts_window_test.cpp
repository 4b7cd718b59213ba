// The shortcuts of the analysis window's menus as a user presses them while typing: every
// shortcut of its menu table, pressed in the viewing angle's number box in the middle of an
// edit, runs its item's command, the edit ended first as leaving the box ends it; but for
// the platform's editing keys a box keeps while it has the focus (paste, select all, undo,
// redo), which act on the box's text and run nothing.

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <QAction>
#include <QApplication>
#include <QKeySequence>

#include "core/forms/number_edit.h"
#include "core/small_dialogs.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_menu_table.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "tests/dataanalysis/zep_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/typing.h"

using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

// Whether the key is one a focused box keeps for its text, selected or not.
bool BoxKeepsWhileFocused(const QKeySequence& keys) {
  for (const QKeySequence::StandardKey key :
       {QKeySequence::Paste, QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo})
    if (QKeySequence::keyBindings(key).contains(keys)) return true;
  return false;
}

class ZepMenuShortcutsTest : public ZepTest {
protected:
  ZepMenuShortcutsTest() {
    platform::IniFile(platform::SettingsFilePath()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
    std::vector<std::string> names = {"Distance", "Speed", "Wave"};
    for (int k = 3; k <= 10; ++k) names.push_back("Chan" + std::to_string(k));
    names.push_back("Viewing");
    file = Logged(names, 201,
                  [](int k, int p) { return k == 0 ? 2.0 * p : k == 1 ? 0.5 * p : 10.0 * k + p % 9; });
  }
  // Shows the window on the file, its viewing angle's box on show, and runs the script.
  void Run(const std::function<void(TMultiZep&, TNumberEdit&)>& script) {
    TMultiZep zep;
    zep.ProgramName = "ZEP_TVX3";
    zep.MenuOption = 2;
    zep.AttachFile(file->data);
    platform::ScopedModalRunner others{[](QDialog&) { return static_cast<int>(QDialog::Rejected); }};
    testing_support::ScopedFormScript driver([&](QDialog& dialog) {
      auto* window = dynamic_cast<TMultiZep*>(&dialog);
      if (!window) return dialog.reject();  // a form an item opens
      tSmallDialogHooks hooks;
      hooks.InputReal = [](const std::string&, const std::string&, double& v) {
        v = 0.0;
        return true;
      };
      const tSmallDialogHooks previous = InstallSmallDialogHooks(hooks);
      window->Command("UtilityViewingAngle")->trigger();
      InstallSmallDialogHooks(previous);
      QApplication::processEvents();
      script(*window, *window->ViewingEdit);
      if (window->isVisible()) window->Command("FilesExit")->trigger();
    });
    platform::ShowModal(zep);
  }
  std::unique_ptr<analysis_fixture::tLoggedFile> file;
};

TEST_F(ZepMenuShortcutsTest, EveryMenuShortcutRunsItsCommandFromTheViewingAngleBeingTyped) {
  Run([&](TMultiZep& zep, TNumberEdit& box) {
    ASSERT_TRUE(box.isVisible());
    std::vector<std::string> didNothing;
    int pressed = 0;
    for (const tMenuEntry& entry : ZepMenuTable()) {
      if (!*entry.Shortcut) continue;
      SCOPED_TRACE(entry.Name);
      QAction* action = zep.Command(entry.Name);
      ASSERT_NE(action, nullptr);
      if (!testing_support::MenuItemReachable(*action) || !zep.isVisible()) continue;  // a grey item's key is the box's
      testing_support::TypeKeyByKey(box, "15");
      int runs = 0;
      const auto counting = QObject::connect(action, &QAction::triggered, [&runs] { ++runs; });
      testing_support::PressShortcut(box, action->shortcut());
      QObject::disconnect(counting);
      ++pressed;
      const bool boxKeeps = BoxKeepsWhileFocused(action->shortcut());
      if (runs != (boxKeeps ? 0 : 1)) didNothing.push_back(std::string(entry.Name) + " (" + entry.Shortcut + ")");
      if (!boxKeeps) {
        EXPECT_EQ(AnalysisState.View.ViewingAngle, 15.0) << "the edit ended with the angle typed";
      }
    }
    EXPECT_EQ(didNothing, std::vector<std::string>{}) << "of " << pressed << " shortcuts pressed in the box ran otherwise "
                                                         "than the box's keys and the menu's allow";
    EXPECT_GE(pressed, 20);
  });
}

}  // namespace
