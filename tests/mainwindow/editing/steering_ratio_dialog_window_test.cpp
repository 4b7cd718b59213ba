// Edit > Steering as a designer meets it: 0 typed into the steering box's ratio and Enter
// ask whether to enter a ratio now; Yes opens the ratio dialog from inside the box's edit,
// and that dialog says each refusal while it is open, once, not after it has closed.

#include <QDialog>
#include <QLineEdit>
#include <string>

#include "core/forms/get_real_form.h"
#include "core/forms/small_dialogs_install.h"
#include "core/small_dialogs.h"
#include "geometry/geometry_record.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/typing.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

TEST_F(MainWindowTest, TheSteeringRatioDialogOpenedFromTheBoxSaysItsRefusalsWhileOpen) {
  InstallSmallDialogs();  // as the program installs them at its start
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  window->Command("EditSteering")->trigger();
  int row = 0;
  for (int n = 1; n <= kEditRows; ++n)
    if (EditPanelState.RowVariable[static_cast<std::size_t>(n)] == 302) row = n;
  ASSERT_GT(row, 0);
  const std::string name = "Var" + std::to_string(row) + "YEdit";
  auto* ratio = qobject_cast<QLineEdit*>(window->EditPanelControl(name.c_str()));
  ASSERT_NE(ratio, nullptr) << name;
  messages->log.clear();
  messages->answers = {platform::Answer::Yes};
  bool opened = false;
  testing_support::ScopedFormScript script([&](QDialog& dialog) {
    auto* form = dynamic_cast<TGetRealForm*>(&dialog);
    ASSERT_NE(form, nullptr);
    opened = true;
    EXPECT_EQ(messages->Questions().size(), 1u);
    messages->log.clear();
    testing_support::TypeKeyByKey(*form->ValueEdit, "-0");
    testing_support::LeaveWithTab(*form->ValueEdit);
    ASSERT_EQ(messages->Messages().size(), 1u) << "the refusal, said at once";
    EXPECT_NE(messages->Messages()[0].find("The steering box ratio must be above"), std::string::npos)
        << messages->Messages()[0];
    testing_support::Click(dialog, "DoneButton");
    ASSERT_EQ(messages->Messages().size(), 2u) << "Done waits and says why";
    EXPECT_NE(messages->Messages()[1].find("stays open until it holds a number"), std::string::npos);
    testing_support::TypeKeyByKey(*form->ValueEdit, "12");
    testing_support::LeaveWithTab(*form->ValueEdit);
    messages->log.clear();
    testing_support::Click(dialog, "DoneButton");
  });
  testing_support::TypeKeyByKey(*ratio, "0");
  testing_support::PressKey(*ratio, Qt::Key_Return);
  ASSERT_TRUE(opened);
  // What the dialog refused was said while it was open, and is not said again.
  for (const std::string& said : messages->Messages()) {
    EXPECT_EQ(said.find("must be above"), std::string::npos) << said;
    EXPECT_EQ(said.find("stays open"), std::string::npos) << said;
  }
  EXPECT_EQ(MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry().Steering_BoxRatio, 12.0);
  InstallSmallDialogHooks({});
}
