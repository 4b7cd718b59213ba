#pragma once
// What the tools' tests share: the test cars opened and solved as the window opens them,
// at a position of the keyboard panel, and scripted messages.

#include <gtest/gtest.h>
#include <cmath>
#include <string>

#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "tests/support/temp_folder.h"

namespace tools_testing {

inline std::string TestCar(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name; }

inline double Distance(const tGeoPoint& a, const tGeoPoint& b) {
  return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z);
}

class ToolsTest : public ::testing::Test {
protected:
  ToolsTest() { InstallSolver(); }

  // Opens the car (it becomes current) and solves every open file at the ride, roll and
  // steer given, in the single-position compute mode.
  void OpenAndSolve(const std::string& car, double ride, double roll, double steer) {
    MainWindowState.CurrentFileName = TestCar(car);
    ASSERT_TRUE(LoadGeometryFile(false, hooks)) << car;
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    c.Ride = ride;
    c.Roll = roll;
    c.Steer = steer;
    DoComputeVerify();
    DoComputeButton(hooks);
    messages->log.clear();
  }
  TSuspensionGeometryRecord& Current() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }

  platform::ScopedScriptedMessages messages;
  tMainWindowHooks hooks;
  testing_support::TempFolder folder;
};

}  // namespace tools_testing
