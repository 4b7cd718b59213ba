#pragma once
// What the Reports menu's tests share: hooks that keep what the window would show (the
// screen laid out, the list and memo screens' lines), the test cars opened and solved
// as the window opens them, and scripted messages.

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/report_hooks.h"
#include "suspension/unit_computation.h"
#include "tests/support/temp_folder.h"

namespace reports_testing {

inline std::string TestCar(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name; }
inline std::string Sample(const std::string& name) { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + name; }

inline const std::string kDoubleAarm = TestCar("double_aarm_front.gem");
inline const std::string kStrut = TestCar("macpherson_front.gem");
inline const std::string kSolidAxle = TestCar("four_link_panhard_rear.gem");
inline const std::string kFiveLink = Sample("FiveLinkIndepDemo.gem");

struct tShowingHooks : tMainWindowHooks {
  std::vector<std::string> listing, memo;
  int listings = 0, memos = 0, menus = 0, layouts = 0, paints = 0;
  std::vector<std::string> mapDialogs;  // the folders the map dialog was opened in
  void PrepareForm(int mode) override {
    tMainWindowHooks::PrepareForm(mode);
    ++layouts;
  }
  void PrepareMenus() override { ++menus; }
  void PaintFiles() override { ++paints; }
  void ShowListing(const std::vector<std::string>& lines) override {
    PrepareForm(5);
    listing = lines;
    ++listings;
  }
  void ShowPackageMemo(const std::vector<std::string>& lines) override {
    PrepareForm(6);
    memo = lines;
    ++memos;
  }
  std::string PickMapFileName(const std::string& initialDir) override {
    mapDialogs.push_back(initialDir);
    return "";
  }
};

class ReportsTest : public ::testing::Test {
protected:
  ReportsTest() {
    InstallSolver();
    InstallSuspensionReportHooks();
  }

  // Opens the files in this order, the last one current, and solves them at the zero
  // position in the single-position compute mode.
  void Open(std::initializer_list<std::string> files) {
    for (const std::string& file : files) {
      MainWindowState.CurrentFileName = file;
      ASSERT_TRUE(LoadGeometryFile(false, hooks)) << file;
    }
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    DoComputeVerify();
    DoComputeButton(hooks);
    messages->log.clear();
    hooks = tShowingHooks{};
  }
  TSuspensionGeometryRecord& File(int n) { return MainWindowState.GeoFile(n).Geometry(); }
  // What listing n of file k lists, as the file itself produces it, without its time line.
  std::vector<std::string> Listing(int k, int n) {
    std::vector<std::string> lines;
    MainWindowState.GeoFile(k).ShowSuspension(n, lines);
    return Untimed(lines);
  }
  static std::vector<std::string> Untimed(std::vector<std::string> lines) {
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
  }

  platform::ScopedScriptedMessages messages;
  tShowingHooks hooks;
  testing_support::TempFolder folder;
};

}  // namespace reports_testing
