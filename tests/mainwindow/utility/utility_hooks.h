#pragma once
// The Utility commands driven without a window: hooks that count what the commands ask
// of the window, open test cars as Files > Open opens them, and scripted messages.

#include <gtest/gtest.h>
#include <map>
#include <string>

#include "geometry/geometry_record.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace testing_support {

class CountingHooks : public tMainWindowHooks {
public:
  std::map<std::string, int> calls;
  std::map<std::string, std::string> texts;  // the last text each control was shown

  void PrepareMenus() override { ++calls["PrepareMenus"]; }
  void SetNeedSolve(bool need) override { calls["SetNeedSolve"] += need ? 1 : 0; }
  void PaintFiles() override { ++calls["PaintFiles"]; }
  void PrepareEditPanel() override { ++calls["PrepareEditPanel"]; }
  void ShowEditPanel() override { ++calls["ShowEditPanel"]; }
  void ShowKeyboardValues() override { ++calls["ShowKeyboardValues"]; }
  void ShowViewText(const std::string& control, const std::string& text) override { texts[control] = text; }
};

class UtilityTest : public ::testing::Test {
protected:
  // Opens a test car into the next slot, as Files > Open does.
  void Open(const char* car) {
    InstallSolver();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + car;
    ASSERT_TRUE(LoadGeometryFile(false, hooks));
    // The single position, as the keyboard panel computes it.
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    hooks.calls.clear();
    messages->log.clear();
  }
  TSuspensionGeometryRecord& G(int k = 1) { return MainWindowState.GeoFile(k).Geometry(); }

  CountingHooks hooks;
  platform::ScopedScriptedMessages messages;
};

}  // namespace testing_support
