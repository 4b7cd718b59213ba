#pragma once
// What the tests of the Analysis and Parts menus share: a fake dialog behind every
// dialog class of the opener rows that records what it was handed (and may act on its
// copy), scripted messages, and the test cars opened and solved as the window opens them.

#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "tests/support/temp_folder.h"

namespace analysis_testing {

inline std::string TestCar(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name; }
inline std::string Sample(const std::string& name) { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + name; }

// The four kinds of suspension the type checks tell apart.
inline const std::string kDoubleAarm = TestCar("double_aarm_front.gem");
inline const std::string kStrut = TestCar("macpherson_front.gem");
inline const std::string kSolidAxle = TestCar("four_link_panhard_rear.gem");
inline const std::string kFiveLink = Sample("FiveLinkIndepDemo.gem");

// Hooks that count what the window would be asked to draw.
struct tCountingHooks : tMainWindowHooks {
  int paints = 0, graphs = 0;
  void PaintFiles() override { ++paints; }
  void DrawDataGraphs() override { ++graphs; }
  platform::Font DrawingFont() const override { return {"Courier", 11}; }
};

class AnalysisMenuTest : public ::testing::Test {
protected:
  struct tShown {
    std::string dialog;
    tAnalysisRequest request;
  };

  AnalysisMenuTest() {
    InstallSolver();
    for (const tAnalysisRow& row : AnalysisRows())
      if (!previous_.contains(row.Dialog))
        previous_[row.Dialog] = InstallAnalysisDialog(row.Dialog, [this, dialog = std::string(row.Dialog)](
                                                                       tAnalysisRequest& request) {
          if (act) act(dialog, request);
          shown.push_back({dialog, request});
        });
  }
  ~AnalysisMenuTest() override {
    for (auto& [dialog, opener] : previous_) InstallAnalysisDialog(dialog, std::move(opener));
  }

  // Opens the files in this order, the last one current, at the zero position in the
  // single-position compute mode.
  void Open(std::initializer_list<std::string> files) {
    for (const std::string& file : files) {
      MainWindowState.CurrentFileName = file;
      ASSERT_TRUE(LoadGeometryFile(false, hooks)) << file;
    }
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    Solve();
    messages->log.clear();
  }
  // Every open file solved at the keyboard position, as the Compute button solves them.
  void Solve() {
    DoComputeVerify();
    DoComputeButton(hooks);
  }
  TSuspensionGeometryRecord& File(int n) { return MainWindowState.GeoFile(n).Geometry(); }
  std::vector<std::string> ShownDialogs() const {
    std::vector<std::string> names;
    for (const tShown& s : shown) names.push_back(s.dialog);
    return names;
  }

  platform::ScopedScriptedMessages messages;
  tCountingHooks hooks;
  std::vector<tShown> shown;
  // What a fake dialog does with its copy before it closes.
  std::function<void(const std::string& dialog, tAnalysisRequest&)> act;
  testing_support::TempFolder folder;

private:
  std::map<std::string, tAnalysisDialog> previous_;
};

}  // namespace analysis_testing
