#pragma once
// What the main window's tests share: a settings file of their own in a temporary
// folder (so a test never reads or writes the user's), scripted messages, the test
// cars, and opening and saving through the window's own dialogs. As in every test
// program, a box asked for while one of the window's paint boxes paints fails the test.

#include <QFileDialog>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "mainwindow/forms/main_form.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

inline std::string TestCar(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name; }

class MainWindowTest : public ::testing::Test {
protected:
  MainWindowTest();
  ~MainWindowTest() override;

  // A main window started as the program starts it (first activation done).
  std::unique_ptr<TMainForm> StartWindow();
  // Runs a menu command by its object name.
  void Run(TMainForm& window, const char* command);
  // Chooses an item of the menu bar as a user does: its menus opened from the bar down,
  // the pointer moved onto the item, the mouse button pressed and released there. An
  // item that is disabled or hidden then does nothing, as for a user.
  void ChooseMenuItem(TMainForm& window, const char* item);
  // Runs a command whose file dialog is answered with `path` (accepted).
  void RunWithFile(TMainForm& window, const char* command, const std::string& path);
  std::string SettingsFile() const { return folder.File("zaririz.INI"); }

  TempFolder folder;
  platform::ScopedScriptedMessages messages;
  // Forms a test does not script (the initial options of a first start) close at once.
  platform::ScopedModalRunner unscriptedForms{[](QDialog&) { return static_cast<int>(QDialog::Rejected); }};
};

}  // namespace testing_support
