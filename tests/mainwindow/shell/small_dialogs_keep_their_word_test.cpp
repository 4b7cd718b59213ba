// What a user of the main window's own small dialogs may count on, over every one that
// has a way out: Cancel and the close box leave the program as the dialog found it,
// whatever was changed in it (the settings the exit would write, the open file, the
// sweep limits and the compute mode); and the initial options, which take effect as
// they are clicked, are in force again after the settings are written and the program
// starts anew.

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/geometry_file.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/program_state.h"
#include "suspension/unit_computation.h"
#include "tests/mainwindow/support/every_control.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/temp_folder.h"

using namespace testing_support;
using platform::Answer;

namespace {

// What the dialogs may change, as the user would notice it.
struct tState {
  std::string Settings;
  std::vector<std::string> File;
  std::vector<double> Iteration;
  int Compute = 0;
};

void DoubleClick(QWidget& widget) {
  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &click);
}

class SmallDialogsKeepTheirWord : public MainWindowTest {
protected:
  void SetUp() override {
    window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  }

  tState Capture() {
    tState s;
    EXPECT_TRUE(WriteProgramSettings());
    s.Settings = ReadWholeFile(SettingsFile());
    s.File = GeometryFileText(MainWindowState.GeoFile(1).Geometry());
    const tIterationSettings& i = MainWindowState.Iteration;
    s.Iteration = {double(i.RideActive), double(i.RollActive), double(i.SteerActive), double(i.Mode)};
    for (const auto* axis : {&i.Ride, &i.Roll, &i.Steer}) s.Iteration.insert(s.Iteration.end(), axis->begin(), axis->end());
    s.Compute = MainWindowState.Compute.CurrentCompute;
    return s;
  }

  // Opens the dialog as the user does and hands it to `script`; every form it opens on
  // its own is closed again, and every question is answered Yes.
  void Drive(const std::function<void()>& open, const char* dialogName, const std::function<void(QDialog&)>& script) {
    bool driven = false;
    messages->answers.assign(100, Answer::Yes);
    {
      ScopedFormScript forms([&](QDialog& dialog) {
        if (!driven && dialog.objectName() == dialogName) {
          driven = true;
          script(dialog);
        } else {
          dialog.reject();
        }
      });
      open();
    }
    messages->answers.clear();
    EXPECT_TRUE(driven) << dialogName;
  }

  std::unique_ptr<TMainForm> window;
};

struct tSmallDialog {
  const char* name;
  const char* dialog;  // the form's object name
  std::function<void()> open;
};

}  // namespace

TEST_F(SmallDialogsKeepTheirWord, CancelAndTheCloseBoxLeaveTheProgramAsTheDialogFoundIt) {
  const std::vector<tSmallDialog> dialogs = {
      {"the iteration limits", "GetIterForm", [&] { Run(*window, "ComputeIterationMenu"); }},
      {"the left and right values", "GetRealLeftRightForm",
       [&] {
         Run(*window, "ComputeKeyboardMenu");
         Run(*window, "ComputeCompoundMenu");
       }},
      {"the compare edit", "CompEditForm",
       [&] {
         Run(*window, "FilesEditOneMenu");
         qobject_cast<QPushButton*>(window->EditPanelControl("SuspensionButton"))->click();
         DoubleClick(*window->EditPanelControl("Var5ZEdit"));
       }},
  };
  for (const tSmallDialog& d : dialogs) {
    for (const bool closeBox : {false, true}) {
      // The state the dialog is opened from: what opening it does (the keyboard mode,
      // the edit screen) is not the dialog's.
      Drive(d.open, d.dialog, [](QDialog& dialog) { Click(dialog, "CancelButton"); });
      const tState before = Capture();
      Drive(d.open, d.dialog, [&](QDialog& dialog) {
        // The buttons that end the dialog are left to the end; the undo buttons are ways out too.
        ChangeEveryControl(dialog, {"CancelButton", "DoneButton", "UseButton", "ComputeButton", "HelpButton",
                                    "UndoPageButton", "UndoEditButton"});
        if (closeBox) dialog.close();
        else Click(dialog, "CancelButton");
      });
      const tState after = Capture();
      const std::string what = std::string(d.name) + (closeBox ? ", close box" : ", Cancel");
      EXPECT_EQ(before.Settings, after.Settings) << what;
      EXPECT_EQ(before.File, after.File) << what;
      EXPECT_EQ(before.Iteration, after.Iteration) << what;
      EXPECT_EQ(before.Compute, after.Compute) << what;
    }
  }
}

TEST_F(SmallDialogsKeepTheirWord, TheInitialOptionsAreInForceAfterTheNextStart) {
  Run(*window, "FilesCloseAllMenu");
  ASSERT_EQ(MainWindowState.nGeoFiles, 0);
  // The lines of the settings file the initial options write.
  const auto settings = [&] {
    EXPECT_TRUE(WriteProgramSettings());
    std::string kept;
    std::istringstream lines(ReadWholeFile(SettingsFile()));
    for (std::string line; std::getline(lines, line);)
      for (const char* key : {"Welcome=", "Metric=", "Velocity=", "ToeSpan=", "Ackermann=", "Incline=", "Track=",
                              "Theight=", "Names=", "BoxRatio="})
        if (line.rfind(key, 0) == 0) kept += line + "\n";
    return kept;
  };
  const std::string before = settings();
  Drive([&] { Run(*window, "UtilityInitialOptions"); }, "GeoInitialOptionsForm", [](QDialog& dialog) {
    ChangeEveryControl(dialog, {"DoneButton", "HelpButton"});
    Click(dialog, "DoneButton");
  });
  const std::string chosen = settings();
  ASSERT_NE(chosen, before);
  window->close();
  window.reset();
  platform::ResetProgramState();
  InstallSolver();
  window = StartWindow();
  EXPECT_EQ(settings(), chosen);
}
