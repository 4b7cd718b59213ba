// Nothing the program shows waits for a part of it that is not built: every menu item,
// submenu item and popup entry of the main window, whether the menu rules show it or hide
// it for the car, and every button and menu item of every dialog the program installs, is
// joined to its command or, when it has no action, disabled saying so. An entry whose
// hint says it is not built (or not available yet) fails, with its name.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <set>
#include <string>

#include "mainwindow/forms/main_form.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/temp_folder.h"

using namespace installed_dialogs;

namespace {

std::string TestCar(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name; }

// A hint that says its entry waits for something not built.
bool SaysNotBuilt(const QString& hint) {
  return hint.contains("not built", Qt::CaseInsensitive) || hint.contains("not available yet", Qt::CaseInsensitive);
}

// Every entry of a window that speaks of something not built: its name and hint.
std::set<std::string> NotBuiltEntries(const QWidget& window) {
  std::set<std::string> found;
  for (const QAction* action : window.findChildren<QAction*>()) {
    if (action->isSeparator() || action->menu()) continue;
    for (const QString& hint : {action->toolTip(), action->statusTip()})
      if (SaysNotBuilt(hint)) found.insert(action->objectName().toStdString() + ": " + hint.toStdString());
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    if (SaysNotBuilt(button->toolTip()) || SaysNotBuilt(button->text()))
      found.insert(button->objectName().toStdString() + ": " + button->toolTip().toStdString());
  return found;
}

class NothingWaitsTest : public ::testing::Test {
protected:
  NothingWaitsTest() { InstallProgramForms(); }
  ~NothingWaitsTest() override { platform::SetSettingsFilePath(""); }
  platform::ScopedScriptedMessages messages;
  platform::ScopedModalRunner unscripted{[](QDialog&) { return static_cast<int>(QDialog::Rejected); }};
  testing_support::TempFolder folder;
};

TEST_F(NothingWaitsTest, NoMenuItemOrPopupEntryOfTheMainWindowWaitsForAnythingNotBuilt) {
  // Without a car, and with cars of each kind whose menu rules show and hide other items.
  for (const char* car : {"", "double_aarm_front.gem", "pushrod_front.gem", "four_link_panhard_rear.gem"}) {
    SCOPED_TRACE(car);
    auto window = StartMainWindow(folder.Path().string());
    if (*car) {
      ASSERT_TRUE(OpenCar(*window, TestCar(car)));
    }
    window->PrepareMenus();
    int entries = 0;
    for (const QAction* action : window->findChildren<QAction*>()) entries += !action->isSeparator() && !action->menu();
    EXPECT_GT(entries, 900);
    for (const std::string& entry : NotBuiltEntries(*window)) ADD_FAILURE() << entry;
  }
}

TEST_F(NothingWaitsTest, NoButtonOrMenuItemOfAnInstalledDialogWaitsForAnythingNotBuilt) {
  auto window = StartMainWindow(folder.Path().string());
  ASSERT_TRUE(OpenCar(*window, TestCar("double_aarm_front.gem")));
  int walked = 0;
  for (const tInstalledDialog& dialog : InstalledDialogs()) {
    OpenInstalledDialog(dialog, *window, [&](QDialog& form) {
      ++walked;
      for (const std::string& entry : NotBuiltEntries(form)) ADD_FAILURE() << dialog.Class << " " << entry;
    });
  }
  EXPECT_GT(walked, 50);
}

}  // namespace
