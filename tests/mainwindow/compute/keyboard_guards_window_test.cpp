// The keyboard panel guards a designer's work as a designer expects: Escape on the
// iteration limits computes nothing, one extreme ride asks one question, Tab walks the
// values in their order, the steer box among them, every control says what it does, and
// the steering box ratio asked for as it computes refuses what is no ratio at once.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <gmock/gmock.h>

#include "core/data_array.h"
#include "core/forms/small_dialogs_install.h"
#include "core/small_dialogs.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/typing.h"

using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

void Press(TMainForm& window, const char* name) { qobject_cast<QPushButton*>(window.ControlWidget(name))->click(); }

void Key(QWidget& widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}

}  // namespace

TEST_F(MainWindowTest, EscapeOnTheIterationLimitsComputesNothing) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const int stored = g.tResults->GetNumberPoints();
  const int computed = MainWindowState.ComputeCount;
  ScopedFormScript script([](QDialog& form) {
    testing_support::Type(form, "RideStartEdit", "-3");
    Key(form, Qt::Key_Escape);
  });
  Run(*window, "ComputeRideMenu");
  ASSERT_EQ(script.Shown(), std::vector<std::string>{"GetIterForm"});
  EXPECT_EQ(MainWindowState.ComputeCount, computed);
  EXPECT_EQ(g.tResults->GetNumberPoints(), stored);
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
}

TEST_F(MainWindowTest, OneExtremeRideAsksOneQuestionAndANoComputesNothing) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  RunWithFile(*window, "GeoRearVehDynOpenMenu", TestCar("four_link_panhard_rear.gem"));
  const double tyreRadius = MainWindowState.GeoFile(1).Geometry().Tire_Diameter_Loaded / 2.0;
  for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
    messages->log.clear();
    messages->answers = {answer};
    const int computed = MainWindowState.ComputeCount;
    qobject_cast<QLineEdit*>(window->ControlWidget("RideEdit"))->setText(QString::number(tyreRadius + 1.0));
    Press(*window, "ComputeButton");
    ASSERT_EQ(messages->Questions().size(), 1u);
    EXPECT_THAT(messages->Questions()[0], ::testing::HasSubstr("This is an extreme value."));
    EXPECT_EQ(MainWindowState.ComputeCount, computed + (answer == platform::Answer::Yes ? 2 : 0));
  }
}

// A ride typed key by key that reads as 1E40 on the way and ends beyond every figure:
// refused once, and Compute solves the ride typed before it, asking nothing.
TEST_F(MainWindowTest, ARefusedRideLeavesTheRideBeforeItToCompute) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  auto& ride = *qobject_cast<QLineEdit*>(window->ControlWidget("RideEdit"));
  testing_support::TypeKeyByKey(ride, "0.5");
  testing_support::LeaveWithTab(ride);
  messages->log.clear();
  testing_support::TypeKeyByKey(ride, "1e400");
  testing_support::LeaveWithTab(ride);
  EXPECT_EQ(MainWindowState.Compute.Ride, 0.5);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], ::testing::HasSubstr("1e400"));
  Press(*window, "ComputeButton");
  EXPECT_TRUE(messages->Questions().empty()) << messages->Questions().front();
  EXPECT_DOUBLE_EQ(MainWindowState.GeoFile(1).Geometry().Current_Ride, 0.5);
}

// Tab walks the keyboard's values in the order the screen reads them, the rear's after.
TEST_F(MainWindowTest, TabWalksTheKeyboardValuesInTheOrderTheyRead) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  RunWithFile(*window, "GeoRearVehDynOpenMenu", TestCar("four_link_panhard_rear.gem"));
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  QWidget* box = window->ControlWidget("RideEdit");
  box->setFocus();
  QApplication::processEvents();
  const std::vector<std::string> values{"RideEdit", "RollEdit", "PitchEdit", "SteerEdit", "RearRideEdit", "RearRollEdit"};
  std::vector<std::string> walked{box->objectName().toStdString()};
  for (int k = 0; k < 40 && walked.size() < values.size(); ++k) {
    Key(*QApplication::focusWidget(), Qt::Key_Tab);
    const std::string name = QApplication::focusWidget()->objectName().toStdString();
    if (std::ranges::find(values, name) != values.end()) walked.push_back(name);
  }
  EXPECT_EQ(walked, values);
  const auto x = [&](const char* name) { return window->ControlWidget(name)->mapTo(window.get(), QPoint()).x(); };
  EXPECT_LT(x("PitchEdit"), x("SteerEdit")) << "the screen reads pitch before steer";
}

// Each control of the keyboard panel that has a hint shows it to a user resting the
// pointer on it, the value boxes and their up-downs, Zero and Next alike.
TEST_F(MainWindowTest, TheKeyboardPanelsControlsShowTheirHints) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  const std::pair<const char*, const char*> hints[] = {{"RideEdit", "Change ride height (bounce)"},
                                                       {"RideUpDown", "Change ride height (bounce)"},
                                                       {"RollEdit", "Change body roll"},
                                                       {"RollUpDown", "Change body roll"},
                                                       {"SteerEdit", "Change steering input"},
                                                       {"SteerUpDown", "Change steering input"},
                                                       {"PitchEdit", "Change chassis pitch attitude"},
                                                       {"PitchUpDown", "Change chassis pitch attitude"},
                                                       {"ZeroButton", "Zero suspension (ride, roll, steer and pitch)"},
                                                       {"NextButton", "Calculate next path position"}};
  for (const auto& [control, hint] : hints) {
    QWidget& widget = *window->ControlWidget(control);
    ASSERT_TRUE(widget.isVisible()) << control;
    EXPECT_EQ(testing_support::TipShownOver(widget).toStdString(), hint) << control;
  }
}

// A rack car without a steering box ratio asks for one as it computes: the ratio's box
// says its refusal once, as the user leaves it, while the dialog stands (not after it
// closes, with the computation's other texts); Done waits for a ratio above nothing, and
// the one taken is the file's.
TEST_F(MainWindowTest, TheSteeringBoxRatioDialogSaysItsRefusalAsItsBoxIsLeft) {
  InstallSmallDialogs();
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  g.Steering_BoxRatio = 0.0;
  messages->log.clear();
  messages->answers = {platform::Answer::Yes};
  std::vector<std::string> saidWhileOpen;
  ScopedFormScript script([&](QDialog& form) {
    ASSERT_EQ(form.windowTitle().toStdString(), "Enter Steering Box Ratio");
    for (const char* refused : {"-0", "-3"}) {
      messages->log.clear();
      testing_support::Type(form, "ValueEdit", refused);
      testing_support::Leave(form, "ValueEdit");
      testing_support::Leave(form, "ValueEdit");
      const std::vector<std::string> said = messages->Messages();
      saidWhileOpen.insert(saidWhileOpen.end(), said.begin(), said.end());
    }
    messages->log.clear();
    testing_support::Click(form, "DoneButton");
    EXPECT_TRUE(form.isVisible()) << "no ratio yet";
    EXPECT_EQ(messages->Messages().size(), 1u) << "Done says why it waits";
    testing_support::Type(form, "ValueEdit", "14");
    testing_support::Click(form, "DoneButton");
    messages->log.clear();
  });
  Press(*window, "ComputeButton");
  ASSERT_EQ(script.Shown(), std::vector<std::string>{"GetRealForm"});
  EXPECT_THAT(saidWhileOpen, testing::ElementsAre("The steering box ratio must be above 0.001: -0 was not taken.",
                                                  "The steering box ratio must be above 0.001: -3 was not taken."));
  EXPECT_EQ(g.Steering_BoxRatio, 14.0);
  for (const std::string& text : messages->Messages()) EXPECT_EQ(text.find("was not taken"), std::string::npos) << text;
  InstallSmallDialogHooks({});
}
