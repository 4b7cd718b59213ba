// The edit panel's file line names the file as it is called now: Files > Save As with the
// panel open renames it there at once, as it renames the window's title.

#include <QLabel>
#include <string>

#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

TEST_F(MainWindowTest, SaveAsRenamesTheEditPanelsFileLineAtOnce) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "FilesEditOneMenu");
  auto* line = qobject_cast<QLabel*>(window->EditPanelControl("FilenameLabel"));
  ASSERT_NE(line, nullptr);
  ASSERT_NE(line->toolTip().toStdString().find("double_aarm_front.gem"), std::string::npos) << line->toolTip().toStdString();
  for (const char* command : {"FilesSaveAsMenu", "FilesUserSaveAsMenu"}) {
    SCOPED_TRACE(command);
    const std::string renamed = folder.File(std::string("renamed_") + command + ".gem");
    RunWithFile(*window, command, renamed);
    EXPECT_EQ(line->toolTip().toStdString(), "Filename: " + renamed);
    EXPECT_TRUE(line->isVisible());
  }
}
