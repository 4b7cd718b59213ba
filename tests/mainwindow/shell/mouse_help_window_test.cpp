// In the main window: dragging in the mouse control panel moves the car, every Help
// item shows its topic in the help screen, a missing or damaged help file is said once,
// and the small utility commands say what they found.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <algorithm>
#include <chrono>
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

// sendEvent delivers the event before it returns, so the state can be checked straight after the
// call.
void Mouse(QWidget& box, QEvent::Type type, QPoint at) {
  // Qt reports the buttons as they are after the event: none on a release, the left one on a press
  // or a move. The held button is what tells a drag from plain movement.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(type, at, box.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(&box, &event);
}

// The name must be that of a QLineEdit: for another kind of control the cast gives null, and the
// result is used at once.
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
  // repaint draws at once instead of queueing, so the field has been painted before the centre is
  // read and the first mouse event arrives.
  field.repaint();
  const QPoint centre(field.width() / 2, field.height() / 2);
  ASSERT_EQ(MainWindowState.MouseCentreX, centre.x());

  const int before = MainWindowState.ComputeCount;
  Mouse(field, QEvent::MouseButtonPress, centre);
  Mouse(field, QEvent::MouseMove, centre + QPoint(10, -25));  // 0.4 degree of roll, 1 inch of ride
  // Positions are measured from the centre, not added up: 25 across and 50 up give 25/25 = 1
  // degree and 50/25 = 2 inches. Adding both moves together would give 1.4 degrees and 3 inches.
  Mouse(field, QEvent::MouseMove, centre + QPoint(25, -50));
  Mouse(field, QEvent::MouseButtonRelease, centre + QPoint(25, -50));
  // Four events were sent, but the count may rise only by the two moves; a press or release that
  // computed as well would show here.
  EXPECT_EQ(MainWindowState.ComputeCount, before + 2);
  EXPECT_DOUBLE_EQ(MainWindowState.Compute.Ride, 2.0);
  EXPECT_DOUBLE_EQ(MainWindowState.Compute.Roll, 1.0);
  // The leading blanks are part of the comparison: the value has three decimals and is padded to
  // eight characters.
  EXPECT_EQ(EditText(*window, "RideEdit"), "   2.000");
  EXPECT_EQ(EditText(*window, "RollEdit"), "   1.000");
  EXPECT_DOUBLE_EQ(MainWindowState.GeoFile(1).Geometry().Current_Roll, 1.0);
  EXPECT_TRUE(MainWindowState.EditsLive);

  // The bars follow the position once the field is drawn, without moving the car again.
  QApplication::processEvents();
  field.repaint();
  auto* rideBar = qobject_cast<QScrollBar*>(window->ControlWidget("MouseRideScrollBar"));
  auto* rollBar = qobject_cast<QScrollBar*>(window->ControlWidget("MouseRollScrollBar"));
  // The bars hold the offset from the centre in pixels, with up negative, so 2 inches of ride
  // stand at -50.
  EXPECT_EQ(rideBar->value(), -50);
  EXPECT_EQ(rollBar->value(), 25);
  // A QScrollBar given a new value normally emits valueChanged. The unchanged count shows that
  // this update is not mistaken for a move by the user.
  EXPECT_EQ(MainWindowState.ComputeCount, before + 2);
  // Moving a bar moves the car: position 25 of the ride bar is an inch down.
  rideBar->setValue(25);
  // The scale is that of the panel, with down positive: 25/25 is one inch, hence a ride of -1.
  EXPECT_DOUBLE_EQ(MainWindowState.Compute.Ride, -1.0);
  EXPECT_EQ(MainWindowState.ComputeCount, before + 3);
  // front() is not reached on an empty list: the streamed text is evaluated only when the
  // expectation fails, and then there is at least one message.
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

namespace {

class HelpWindowTest : public MainWindowTest {
protected:
  // Runs before the test body, so the help file is in place when the window starts. copy_file
  // throws if the target exists, so the folder must not hold a help file yet.
  HelpWindowTest() { std::filesystem::copy_file(ZARIRIZ_HELP_FILE, folder.File(kHelpFileName)); }
};

}  // namespace

TEST_F(HelpWindowTest, EveryHelpItemShowsItsTopicAndItsStatusText) {
  auto window = StartWindow();
  std::vector<std::string> topics;
  std::vector<std::vector<std::string>> shown;
  ScopedFormScript script([&](QDialog& dialog) {
    // Casting to a reference throws when the dialog is of another type, so an unexpected form can
    // not go unnoticed.
    auto& help = dynamic_cast<TLstHelp&>(dialog);
    topics.push_back(help.Topic);
    shown.push_back(help.Lines());
    EXPECT_EQ(help.windowTitle().toStdString(), "Help screen for " + help.Topic);
    Click(help, "QuitButton");
  });
  for (const tHelpCommand& command : HelpCommands()) {
    // The script outlives the loop and keeps appending, so both lists are emptied before each
    // command.
    topics.clear();
    shown.clear();
    Run(*window, command.item);
    const std::string key = HelpTopicKey(command.context);
    // Demands exactly one screen. It also guards the front() below, since both lists grow together
    // and a failure here leaves the test.
    ASSERT_EQ(topics, std::vector<std::string>{key}) << command.item;
    // The expected lines come from the same reading routines, so this checks that the right topic
    // reaches the screen, not how the file is parsed.
    EXPECT_EQ(shown.front(), HelpScreenLines(key, ReadHelpTopic(ZARIRIZ_HELP_FILE, key).Lines)) << command.item;
    // An empty status string marks an item without status text, and the check is passed over.
    if (*command.status) {
      EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), command.status) << command.item;
    }
  }
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

TEST_F(HelpWindowTest, TheHelpButtonOfADialogOpensItsTopic) {
  auto window = StartWindow();
  std::vector<std::string> shown;
  // The script is entered twice, one call inside the other: clicking HelpButton opens the help
  // screen, which is handled and closed before that click returns, and only then is DoneButton
  // clicked.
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
  // An assertion rather than an expectation, because the lines below read up to index 2.
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], "   Help Screen for 1499");
  EXPECT_EQ(shown[2], "Initial Options");
}

TEST_F(MainWindowTest, TheHelpScreenOpensWithinATenthOfASecondFromAFileOfFiveHundredTopics) {
  auto window = StartWindow();
  // Topics of thirty lines, the one asked for last in the file: about a megabyte.
  std::string file = std::string(kHelpFileHeader) + "\n";
  // With its line end each line has 71 characters, so 500 topics of 30 lines come to 1,065,000.
  const std::string line(70, 'x');
  for (int topic = 1; topic <= 500; ++topic) {
    // The other topics are numbered 5001 to 5499, so 1801 occurs once, at the very end, and the
    // search has to pass all the rest.
    file += "[" + std::to_string(topic == 500 ? 1801 : 5000 + topic) + "]\n";
    for (int k = 0; k < 30; ++k) file += line + "\n";
  }
  testing_support::WriteWholeFile(folder.File(kHelpFileName), file);
  using Clock = std::chrono::steady_clock;
  Clock::time_point asked, shown;
  ScopedFormScript script([&](QDialog& dialog) {
    // Taken before anything else in the script, so the interval covers the command and the opening
    // of the screen, but not the checks or the closing.
    shown = Clock::now();
    // The thirty lines of the topic and two more above them.
    EXPECT_EQ(dynamic_cast<TLstHelp&>(dialog).Lines().size(), 32u);
    Click(dialog, "QuitButton");
  });
  // The quickest of three openings: a busy machine may hold up any one of them.
  auto quickest = Clock::duration::max();
  for (int opening = 0; opening < 3; ++opening) {
    asked = Clock::now();
    Run(*window, "HelpDescriptionMenu");
    quickest = std::min(quickest, shown - asked);
  }
  // Also guards the timing: if a screen failed to open, shown would keep an older time than asked,
  // and the negative difference would pass as the quickest.
  EXPECT_EQ(script.Shown().size(), 3u);
  // The cast drops fractions, so 99.9 ms counts as 99 and passes, while 100 ms fails.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(quickest).count(), 100);
}

TEST_F(MainWindowTest, AHelpFileThatCannotShowTheTopicIsSaidOnceNamingTopicAndFileAndNoScreenOpens) {
  auto window = StartWindow();
  const std::string file = folder.File(kHelpFileName);
  // Ends the messages about the file itself, which would not name the topic otherwise. The
  // messages about a missing or empty topic name it in their own text.
  const std::string notShown = "\nHelp topic 1801 can not be shown.";
  struct tCase {
    const char* contents;  // nullptr: no file
    std::string said;
  } const cases[] = {
      {nullptr, "Can not find Help file \"" + file + "\"" + notShown},
      {"", "The Help file \"" + file + "\" is damaged: the file is empty" + notShown},
      {"ZarIriz help file\nnot a topic\n",
       "The Help file \"" + file + "\" is damaged: text before the first topic (line 2)" + notShown},
      {"ZarIriz help file\n[1802]\nRequirements\n", "1801 not found in " + file},
      {"ZarIriz help file\n[1801]\n  \n[1802]\nRequirements\n", "Help topic 1801 has no text in " + file},
  };
  for (const tCase& c : cases) {
    // Removing a file that is not there is no error, so this also works for the first case.
    std::filesystem::remove(file);
    // Tests the pointer, not the text: an empty string still writes a file of no length, which is
    // a different case from no file at all.
    if (c.contents) testing_support::WriteWholeFile(file, c.contents);
    messages->log.clear();
    // Closes a screen that opens against expectation, so that the test fails on the check below
    // instead of waiting on the dialog.
    ScopedFormScript script([](QDialog& dialog) { dialog.reject(); });
    Run(*window, "HelpDescriptionMenu");
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{c.said});
    EXPECT_TRUE(script.Shown().empty());
  }
}

TEST_F(MainWindowTest, AMapIdTypedIsLookedUpAsAnyTopicIs) {
  auto window = StartWindow();
  const std::string file = folder.File(kHelpFileName);
  testing_support::WriteWholeFile(file, "ZarIriz help file\n[-3]\nBelow zero\n[2100]\nControls\n");
  // An empty second member means the topic is found. The number -3 is a valid topic, and 0 is
  // looked up like the others instead of being taken for no input.
  const std::pair<const char*, std::string> cases[] = {
      {"2100", ""}, {"-3", ""}, {"0", "0 not found in " + file}, {"123456", "123456 not found in " + file}};
  for (const auto& [typed, said] : cases) {
    messages->log.clear();
    std::vector<std::string> topics;
    // typed is copied by an init-capture, since a structured binding can not be captured by name
    // in C++17.
    ScopedFormScript script([&, typed = typed](QDialog& dialog) {
      // Two dialogs pass through here in turn: first the one that asks for the number, handled
      // below, then the help screen if the topic exists.
      if (auto* help = dynamic_cast<TLstHelp*>(&dialog)) {
        topics.push_back(help->Topic);
        Click(*help, "QuitButton");
        return;
      }
      testing_support::Type(dialog, "ValueEdit", typed);
      Click(dialog, "DoneButton");
    });
    Run(*window, "HelpMapIDmenu");
    if (said.empty()) {
      EXPECT_TRUE(messages->Messages().empty()) << typed << ": " << messages->Messages().front();
      // The topic is compared as text, so the sign of -3 has to survive the lookup.
      EXPECT_EQ(topics, std::vector<std::string>{std::string(typed)});
    } else {
      EXPECT_EQ(messages->Messages(), std::vector<std::string>{said}) << typed;
      EXPECT_TRUE(topics.empty()) << typed;
    }
  }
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
  // A single form for all the commands: the two utility commands answer with a message and open
  // none.
  EXPECT_EQ(script.Shown(), std::vector<std::string>{"DesignForm"});
  // The test is not the exit: closing the window still runs it.
  EXPECT_FALSE(MainWindowState.ExitDone);
}

TEST_F(MainWindowTest, TheInitialOptionsShowTheOptionsAsTheyStandAndDoneKeepsThem) {
  auto window = StartWindow();
  // Set after the window has started, so the form has to read the values when it opens and not
  // those from the start.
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
    // The check box is the inverse of its setting: Welcome false shows as ticked.
    EXPECT_TRUE(form.DoNotShowCheckBox->isChecked());
    Click(form, "DoneButton");
  });
  Run(*window, "UtilityInitialOptions");
  // The expectations in the script run only if the form opens, so this line proves that they ran.
  EXPECT_EQ(script.Shown(), std::vector<std::string>{"GeoInitialOptionsForm"});
  EXPECT_FALSE(ProgramOptions.MetricSetting);
  EXPECT_TRUE(ProgramOptions.Velocity);
  EXPECT_EQ(ProgramOptions.Ackermann, 1);
  EXPECT_TRUE(MainWindowSettings.Theight);
  EXPECT_FALSE(MainWindowSettings.Welcome);
}
