// The keyboard panel's stepping keys as a user presses them with the focus on any control of
// the panel (the value boxes, their up-downs, the buttons, the path list): the left and right
// arrows step the roll by a tenth, up and down the ride by the up-down step, and Enter and
// "=" compute. A box keeps the rest of its editing: Shift with an arrow selects, and "=" is
// never typed into it.

#include <QApplication>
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
  qint64 slowest = 0;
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
      if (!s.Computes) slowest = std::max(slowest, answered.elapsed());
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
  // A stepping key changes two numbers and their boxes: well inside a frame.
  EXPECT_LT(slowest, 16) << "ms for a stepping key";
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
