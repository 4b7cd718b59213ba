// The keyboard panel's stepping keys as a user presses them with the focus on any control of
// the panel (the value boxes, their up-downs, the buttons, the path list): the left and right
// arrows step the roll by a tenth, up and down the ride by the up-down step, and Enter and
// "=" compute. A box keeps the rest of its editing: Shift with an arrow selects, and "=" is
// never typed into it. A paste of any length keeps the panel as it stands.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/typing.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

// The controls of the keyboard panel a user reaches with the keyboard.
std::vector<QWidget*> PanelControls(TMainForm& window) {
  std::vector<QWidget*> controls;
  for (QWidget* control : window.ControlWidget("KeyboardPanel")->findChildren<QWidget*>())
    if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) &&
        !control->focusProxy())
      controls.push_back(control);
  return controls;
}

struct tStep {
  const char* Name;
  Qt::Key Key;
  double Ride, Roll;  // what the key adds (the ride in up-down steps)
  bool Computes;
};
constexpr tStep kSteps[] = {{"left", Qt::Key_Left, 0, -0.1, false},  {"right", Qt::Key_Right, 0, 0.1, false},
                            {"up", Qt::Key_Up, 1, 0, false},          {"down", Qt::Key_Down, -1, 0, false},
                            {"Enter", Qt::Key_Return, 0, 0, true},    {"=", Qt::Key_Equal, 0, 0, true}};

}  // namespace

TEST_F(MainWindowTest, EveryStepKeyStepsOrComputesFromEveryControlOfTheKeyboardPanel) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "ComputeKeyboardMenu");
  QApplication::processEvents();
  const std::vector<QWidget*> controls = PanelControls(*window);
  std::vector<std::string> names;
  for (const QWidget* control : controls) names.push_back(control->objectName().toStdString());
  for (const char* expected : {"RideEdit", "RollEdit", "PitchEdit", "SteerEdit", "ZeroButton", "AnimateButton"})
    EXPECT_NE(std::ranges::find(names, expected), names.end()) << expected;
  const tComputeState& c = MainWindowState.Compute;
  const double step = MainWindowState.UpDownStep;
  std::vector<qint64> answers;  // ms each stepping key took to answer
  for (QWidget* control : controls) {
    for (const tStep& s : kSteps) {
      SCOPED_TRACE(control->objectName().toStdString() + ": " + s.Name);
      messages->log.clear();
      QApplication::setActiveWindow(window.get());
      control->setFocus(Qt::TabFocusReason);
      const double ride = c.Ride, roll = c.Roll;
      const int computed = MainWindowState.ComputeCount;
      QElapsedTimer answered;
      answered.start();
      testing_support::PressKey(*control, s.Key);
      if (!s.Computes) answers.push_back(answered.elapsed());
      EXPECT_NEAR(c.Ride, ride + s.Ride * step, 1e-9);
      EXPECT_NEAR(c.Roll, roll + s.Roll, 1e-9);
      EXPECT_EQ(MainWindowState.ComputeCount > computed, s.Computes);
      EXPECT_EQ(messages->Texts(), std::vector<std::string>{});
      const auto* roll_box = qobject_cast<QLineEdit*>(window->ControlWidget("RollEdit"));
      const auto* ride_box = qobject_cast<QLineEdit*>(window->ControlWidget("RideEdit"));
      EXPECT_NEAR(ride_box->text().toDouble(), c.Ride, 5e-4);
      EXPECT_NEAR(roll_box->text().toDouble(), c.Roll, 5e-4);
    }
  }
  // A stepping key changes two numbers and their boxes: well inside a frame (judged by the
  // middle answer, so that a machine busy for a moment does not decide).
  ASSERT_FALSE(answers.empty());
  std::ranges::nth_element(answers, answers.begin() + static_cast<std::ptrdiff_t>(answers.size() / 2));
  EXPECT_LT(answers[answers.size() / 2], 16) << "ms for a stepping key";
}

// The keys a box keeps: a typed value is taken before the step, Shift with an arrow selects
// in the box and steps nothing, and "=" computes rather than being typed.
TEST_F(MainWindowTest, AValueBoxOfTheKeyboardPanelKeepsItsSelectingKeysAndTakesItsTextBeforeAStep) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  auto& ride = *qobject_cast<QLineEdit*>(window->ControlWidget("RideEdit"));
  testing_support::TypeKeyByKey(ride, "0.5");
  testing_support::PressKey(ride, Qt::Key_Up);
  EXPECT_NEAR(MainWindowState.Compute.Ride, 0.5 + MainWindowState.UpDownStep, 1e-9);
  const double roll = MainWindowState.Compute.Roll;
  ride.end(false);
  testing_support::PressKey(ride, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(ride.selectedText().size(), 1);
  EXPECT_EQ(MainWindowState.Compute.Roll, roll);
  const int computed = MainWindowState.ComputeCount;
  testing_support::TypeKeyByKey(ride, "0.75");
  testing_support::PressKey(ride, Qt::Key_Equal);
  EXPECT_GT(MainWindowState.ComputeCount, computed);
  EXPECT_EQ(MainWindowState.Compute.Ride, 0.75);
  EXPECT_FALSE(ride.text().contains('='));
  EXPECT_EQ(messages->Texts(), std::vector<std::string>{});
}

// A paste of any length or characters into the Ride box: the box and every control of the
// panel keep their places and sizes, leaving the box takes the text or says one short
// refusal, and the ride in force is the pasted number or the one from before it.
TEST_F(MainWindowTest, APasteOfAnyLengthIntoTheRideBoxMovesNothingAndIsTakenOrRefusedInOneShortMessage) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "ComputeKeyboardMenu");
  QApplication::processEvents();
  auto& ride = *qobject_cast<QLineEdit*>(window->ControlWidget("RideEdit"));
  testing_support::TypeKeyByKey(ride, "0.25");
  testing_support::LeaveWithTab(ride);
  const std::vector<QWidget*> controls = PanelControls(*window);
  std::vector<QRect> places;
  for (const QWidget* control : controls) places.push_back(control->geometry());
  struct tPaste {
    const char* What;
    QString Text;
    double Taken;  // the ride it gives, or 0.25 (the ride before it) for a refusal
  };
  const tPaste pastes[] = {
      {"5,000 letters", QString(5000, 'x'), 0.25},
      {"a long number", "0.75" + QString(4996, '0'), 0.75},
      {"28 characters", "0.123456789012345678901234567", 0.123456789012345678901234567},
      {"a number and then words", "1.5 inches of bump" + QString(300, ' ') + "!", 0.25},
      {"tabs, line breaks and other scripts", QString::fromUtf8("1\t2\n3 \xE2\x88\x9A\xE5\x8D\x8A\xF0\x9F\x9A\x97"), 0.25},
  };
  for (const tPaste& paste : pastes) {
    SCOPED_TRACE(paste.What);
    testing_support::TypeKeyByKey(ride, "0.25");
    testing_support::LeaveWithTab(ride);
    messages->log.clear();
    QApplication::clipboard()->setText(paste.Text);
    ride.setFocus(Qt::MouseFocusReason);
    ride.selectAll();
    testing_support::PressShortcut(ride, QKeySequence(QKeySequence::Paste));
    QApplication::processEvents();
    testing_support::LeaveWithTab(ride);
    QApplication::processEvents();
    for (std::size_t k = 0; k < controls.size(); ++k)
      EXPECT_EQ(controls[k]->geometry(), places[k]) << controls[k]->objectName().toStdString();
    EXPECT_NEAR(MainWindowState.Compute.Ride, paste.Taken, 1e-12);
    const std::vector<std::string> said = messages->Texts();
    EXPECT_EQ(said.size(), paste.Taken == 0.25 ? 1u : 0u);
    for (const std::string& text : said) EXPECT_LT(text.size(), 120u) << text;
  }
}
