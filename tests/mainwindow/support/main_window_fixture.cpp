#include "tests/mainwindow/support/main_window_fixture.h"

#include <QAction>
#include <QApplication>

#include "mainwindow/analysis_menu/forms/part_editor_forms_install.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "platform/program_paths.h"
#include "platform/program_state.h"
#include "suspension/unit_computation.h"
#include "tests/support/form_driver.h"

namespace testing_support {

MainWindowTest::MainWindowTest() {
  platform::SetSettingsFilePath(SettingsFile());
  // As in the program: opened files solve themselves and draw the solved car.
  InstallSolver();
  InstallSolvedVehicleDrawing();
  // As in the program: the part editors that exist open from the Parts menus.
  InstallPartEditorForms();
}

MainWindowTest::~MainWindowTest() { platform::SetSettingsFilePath(""); }

std::unique_ptr<TMainForm> MainWindowTest::StartWindow() {
  auto window = std::make_unique<TMainForm>();
  window->SetProgramDir(folder.Path().string() + "/");
  window->show();
  // The first start finishes once the message loop runs.
  QApplication::processEvents();
  return window;
}

void MainWindowTest::Run(TMainForm& window, const char* command) {
  QAction* action = window.Command(command);
  ASSERT_NE(action, nullptr) << command;
  action->trigger();
}

void MainWindowTest::RunWithFile(TMainForm& window, const char* command, const std::string& path) {
  ScopedFormScript script([&](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    files.selectFile(QString::fromStdString(path));
    dialog.accept();  // QFileDialog::accept, reached through the public QDialog slot
  });
  Run(window, command);
  ASSERT_EQ(script.Shown().size(), 1u) << command;
}

}  // namespace testing_support
