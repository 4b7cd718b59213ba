#include "tests/mainwindow/support/main_window_fixture.h"

#include <string_view>
#include <vector>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "mainwindow/analysis_menu/forms/part_editor_forms_install.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "mainwindow/shell/menu_table.h"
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

void MainWindowTest::ChooseMenuItem(TMainForm& window, const char* item) {
  // The item's menus from the bar down, as the menu table nests them.
  const std::span<const tMenuEntry> table = MainMenuTable();
  std::vector<const char*> path;
  for (const tMenuEntry& entry : table) {
    path.resize(static_cast<std::size_t>(entry.Level));
    path.push_back(entry.Name);
    if (std::string_view(entry.Name) == item) break;
  }
  ASSERT_EQ(path.back(), std::string_view(item)) << "no menu item " << item;
  ASSERT_GE(path.size(), 2u) << item;
  window.menuBar()->setActiveAction(window.Command(path[0]));
  for (std::size_t k = 1; k + 1 < path.size(); ++k) window.Menu(path[k - 1])->setActiveAction(window.Command(path[k]));
  QMenu& menu = *window.Menu(path[path.size() - 2]);
  const QPoint on = menu.actionGeometry(window.Command(item)).center();
  for (const QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, on, menu.mapToGlobal(on), button,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&menu, &event);
  }
  // A disabled item leaves its menus open; the user closes them.
  if (menu.isVisible()) {
    for (std::size_t k = path.size() - 1; k >= 1; --k) window.Menu(path[k - 1])->hide();
    window.menuBar()->setActiveAction(nullptr);
  }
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
