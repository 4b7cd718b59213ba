// In the main window: dragging in the mouse control panel moves the car, every Help
// item shows its topic in the help screen, a missing or damaged help file is said once,
// and the small utility commands say what they found.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <filesystem>

#include "core/forms/paint_box.h"
#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/editing/forms/design_form.h"
#include "mainwindow/shell/forms/help_screen_form.h"
#include "mainwindow/shell/forms/initial_options_form.h"
#include "mainwindow/shell/help_file.h"
#include "mainwindow/shell/help_screen.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

void Mouse(QWidget& box, QEvent::Type type, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(type, at, box.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(&box, &event);
}

std::string EditText(TMainForm& window, const char* name) {
  return qobject_cast<QLineEdit*>(window.ControlWidget(name))->text().toStdString();
}

}  // namespace

TEST_F(MainWindowTest, DraggingInTheMouseControlPanelMovesTheCarByTheFieldScale) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "ComputeMouseToggle");
  ASSERT_TRUE(MainWindowState.MouseControlOn);
  ASSERT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  QWidget& field = *window->ControlWidget("MousePaintBox");
  ASSERT_TRUE(field.isVisible());
  field.repaint();
  const QPoint centre(field.width() / 2, field.height() / 2);
  ASSERT_EQ(MainWindowState.MouseCentreX, centre.x());

  const int before = MainWindowState.ComputeCount;
  Mouse(field, QEvent::MouseButtonPress, centre);
  Mouse(field, QEvent::MouseMove, centre + QPoint(10, -25));  // 0.4 degree of roll, 1 inch of ride
  Mouse(field, QEvent::MouseMove, centre + QPoint(25, -50));
  Mouse(field, QEvent::MouseButtonRelease, centre + QPoint(25, -50));
  EXPECT_EQ(MainWindowState.ComputeCount, before + 2);
  EXPECT_DOUBLE_EQ(MainWindowState.Compute.Ride, 2.0);
  EXPECT_DOUBLE_EQ(MainWindowState.Compute.Roll, 1.0);
  EXPECT_EQ(EditText(*window, "RideEdit"), "   2.000");
  EXPECT_EQ(EditText(*window, "RollEdit"), "   1.000");
  EXPECT_DOUBLE_EQ(MainWindowState.GeoFile(1).Geometry().Current_Roll, 1.0);
  EXPECT_TRUE(MainWindowState.EditsLive);

  // The bars follow the position once the field is drawn, without moving the car again.
  QApplication::processEvents();
  field.repaint();
  auto* rideBar = qobject_cast<QScrollBar*>(window->ControlWidget("MouseRideScrollBar"));
  auto* rollBar = qobject_cast<QScrollBar*>(window->ControlWidget("MouseRollScrollBar"));
  EXPECT_EQ(rideBar->value(), -50);
  EXPECT_EQ(rollBar->value(), 25);
  EXPECT_EQ(MainWindowState.ComputeCount, before + 2);
  // Moving a bar moves the car: position 25 of the ride bar is an inch down.
  rideBar->setValue(25);
  EXPECT_DOUBLE_EQ(MainWindowState.Compute.Ride, -1.0);
  EXPECT_EQ(MainWindowState.ComputeCount, before + 3);
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

namespace {

class HelpWindowTest : public MainWindowTest {
protected:
  HelpWindowTest() { std::filesystem::copy_file(ZARIRIZ_HELP_FILE, folder.File(kHelpFileName)); }
};

}  // namespace

TEST_F(HelpWindowTest, EveryHelpItemShowsItsTopicAndItsStatusText) {
  auto window = StartWindow();
  std::vector<std::string> topics;
  std::vector<std::vector<std::string>> shown;
  ScopedFormScript script([&](QDialog& dialog) {
    auto& help = dynamic_cast<TLstHelp&>(dialog);
    topics.push_back(help.Topic);
    shown.push_back(help.Lines());
    EXPECT_EQ(help.windowTitle().toStdString(), "Help screen for " + help.Topic);
    Click(help, "QuitButton");
  });
  for (const tHelpCommand& command : HelpCommands()) {
    topics.clear();
    shown.clear();
    Run(*window, command.item);
    const std::string key = HelpTopicKey(command.context);
    ASSERT_EQ(topics, std::vector<std::string>{key}) << command.item;
    EXPECT_EQ(shown.front(), HelpScreenLines(key, ReadHelpTopic(ZARIRIZ_HELP_FILE, key).Lines)) << command.item;
    if (*command.status) {
      EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), command.status) << command.item;
    }
  }
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

TEST_F(HelpWindowTest, TheHelpButtonOfADialogOpensItsTopic) {
  auto window = StartWindow();
  std::vector<std::string> shown;
  ScopedFormScript script([&](QDialog& dialog) {
    if (auto* help = dynamic_cast<TLstHelp*>(&dialog)) {
      shown = help->Lines();
      Click(*help, "QuitButton");
      return;
    }
    Click(dialog, "HelpButton");
    Click(dialog, "DoneButton");
  });
  Run(*window, "UtilityInitialOptions");
  EXPECT_EQ(script.Shown(), (std::vector<std::string>{"GeoInitialOptionsForm", "LstHelp"}));
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], "   Help Screen for 1499");
  EXPECT_EQ(shown[2], "Initial options");
}

TEST_F(MainWindowTest, AMissingOrDamagedHelpFileIsSaidOnceWithItsName) {
  auto window = StartWindow();
  ScopedFormScript script([](QDialog& dialog) { dialog.reject(); });
  const std::string file = folder.File(kHelpFileName);
  Run(*window, "HelpDescriptionMenu");
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Can not find Help file \"" + file + "\""});
  testing_support::WriteWholeFile(file, "ZarIriz help file\nnot a topic\n");
  messages->log.clear();
  Run(*window, "HelpDescriptionMenu");
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages().front().find("\"" + file + "\" is damaged"), std::string::npos);
  // A file without the topic names both.
  testing_support::WriteWholeFile(file, "ZarIriz help file\n[1802]\nRequirements\n");
  messages->log.clear();
  Run(*window, "HelpDescriptionMenu");
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"1801 not found in " + file});
  EXPECT_TRUE(script.Shown().empty());
}

TEST_F(MainWindowTest, UtilityCommandsSayWhatTheyFound) {
  auto window = StartWindow();
  ScopedFormScript script([](QDialog& dialog) { Click(dialog, "QuitButton"); });
  Run(*window, "ClipboardShortCut");
  Run(*window, "UtilityShutDownTest");
  // The total design works on a double A-arm file.
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "DesignTotalSuspension");
  // Copy Box has its shortcut while the graphic is shown; Copy Graphic has none.
  const std::string copyBox = window->Command("ClipboardCopyBox")->shortcut().toString().toStdString();
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"ShortCut of ClipboardCopyBox (Ctrl+C) is " + copyBox +
                                          "\nShortCut of ClipboardCopyPaintBox is ",
                                      "ShutDownProgram is TRUE",
                                      "Design total suspension with DesignForm, not DesignPanel"}));
  EXPECT_EQ(script.Shown(), std::vector<std::string>{"DesignForm"});
  // The test is not the exit: closing the window still runs it.
  EXPECT_FALSE(MainWindowState.ExitDone);
}

TEST_F(MainWindowTest, TheInitialOptionsShowTheOptionsAsTheyStandAndDoneKeepsThem) {
  auto window = StartWindow();
  ProgramOptions.Velocity = true;
  ProgramOptions.Ackermann = 1;
  MainWindowSettings.Theight = true;
  MainWindowSettings.Welcome = false;
  ScopedFormScript script([](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoInitialOptionsForm&>(dialog);
    EXPECT_EQ(form.UnitsRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(form.MotionRatioRadioGroup->ItemIndex(), 1);
    EXPECT_EQ(form.AckermannRadioGroup->ItemIndex(), 1);
    EXPECT_EQ(form.TrackHeightRadioGroup->ItemIndex(), 1);
    EXPECT_TRUE(form.DoNotShowCheckBox->isChecked());
    Click(form, "DoneButton");
  });
  Run(*window, "UtilityInitialOptions");
  EXPECT_EQ(script.Shown(), std::vector<std::string>{"GeoInitialOptionsForm"});
  EXPECT_FALSE(ProgramOptions.MetricSetting);
  EXPECT_TRUE(ProgramOptions.Velocity);
  EXPECT_EQ(ProgramOptions.Ackermann, 1);
  EXPECT_TRUE(MainWindowSettings.Theight);
  EXPECT_FALSE(MainWindowSettings.Welcome);
}
