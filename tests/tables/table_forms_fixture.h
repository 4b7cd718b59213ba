#pragma once
// The main window with the windows of the tables library installed behind its menus, as
// the program installs them, and the double A-arm test car opened through the window's own
// file dialog.

#include <memory>

#include "mainwindow/state/main_window_state.h"
#include "mainwindow/results/table_forms.h"
#include "tables/forms/table_forms_install.h"
#include "tests/mainwindow/support/main_window_fixture.h"

namespace testing_support {

class TableFormsWindowTest : public MainWindowTest {
protected:
  TableFormsWindowTest() { InstallTableForms(); }
  ~TableFormsWindowTest() override { UninstallTableForms(); }

  // A started window with the car open; what opening it said is forgotten.
  std::unique_ptr<TMainForm> OpenCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    EXPECT_EQ(MainWindowState.nGeoFiles, 1);
    messages->log.clear();
    return window;
  }
};

}  // namespace testing_support
