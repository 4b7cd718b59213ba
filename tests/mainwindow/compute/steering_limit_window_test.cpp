// The limit of the steering input as a user meets it: Utility > "Limit steering input"
// measures a limit and asks, shows a check mark while it holds, says in the status line
// when a computation held a steer, stays in force after a restart, and switches off again
// from the same item.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <cmath>

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/ini_file.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

void Type(TMainForm& window, const char* name, const char* text) {
  qobject_cast<QLineEdit*>(window.ControlWidget(name))->setText(text);
}

void Press(TMainForm& window, const char* name) { qobject_cast<QPushButton*>(window.ControlWidget(name))->click(); }

std::string Status(const TMainForm& window) { return window.statusBar()->currentMessage().toStdString(); }

double SolvedSteer() { return MainWindowState.GeoFile(1).Geometry().SteerInput; }

constexpr const char* kHeld = "was solved at the limit of";

}  // namespace

TEST_F(MainWindowTest, TheUtilitySteeringLimitIsSeenSaidKeptAndSwitchedOff) {
  auto window = StartWindow();
  QAction* item = window->Command("UtilityLimitSteer");
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isEnabled());  // nothing to measure without a car
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ASSERT_TRUE(item->isEnabled());
  EXPECT_FALSE(item->isChecked());

  // The limit is measured for 30 degrees of toe steer and offered.
  messages->log.clear();
  messages->answers = {platform::Answer::Yes};
  Run(*window, "UtilityLimitSteer");
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_NE(messages->Questions()[0].find(" degrees of ToeSteer is reached at "), std::string::npos);
  const tSteerLimitOption& limit = ProgramOptions.SteerLimitOption;
  ASSERT_TRUE(limit.Active);
  EXPECT_TRUE(item->isChecked());
  const double held = limit.Limit;
  ASSERT_GT(held, 0.0);

  // A steer beyond it is solved at the limit, and the status line says so; one inside it
  // is solved as typed, and nothing is said.
  const double beyond = std::ceil(held) + 2.0;
  Type(*window, "SteerEdit", std::to_string(beyond).c_str());
  Press(*window, "ComputeButton");
  EXPECT_DOUBLE_EQ(SolvedSteer(), held);
  EXPECT_NE(Status(*window).find(kHeld), std::string::npos) << Status(*window);
  Type(*window, "SteerEdit", std::to_string(held / 2).c_str());
  Press(*window, "ComputeButton");
  EXPECT_NEAR(SolvedSteer(), held / 2, 1e-5);
  EXPECT_EQ(Status(*window).find(kHeld), std::string::npos) << Status(*window);
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();

  // The limit is kept for the next run.
  window->close();
  window.reset();
  const platform::IniFile settings(SettingsFile());
  EXPECT_EQ(settings.ReadString("Constants", "LimitSteer", ""), "1");
  ProgramOptions.SteerLimitOption = {};
  window = StartWindow();
  EXPECT_TRUE(limit.Active);
  EXPECT_DOUBLE_EQ(limit.Limit, held);
  item = window->Command("UtilityLimitSteer");
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(item->isEnabled());  // it can be switched off with no car open

  // The same item switches it off; the steer is then solved as typed.
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  messages->log.clear();
  Run(*window, "UtilityLimitSteer");
  EXPECT_FALSE(limit.Active);
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(Status(*window), "The steering input is no longer limited.");
  EXPECT_TRUE(messages->log.empty());
  Type(*window, "SteerEdit", std::to_string(beyond).c_str());
  Press(*window, "ComputeButton");
  EXPECT_NEAR(SolvedSteer(), beyond, 1e-5);
  EXPECT_EQ(Status(*window).find(kHeld), std::string::npos);
}
