#pragma once
// What the analysis window's tests share: a settings file of their own, scripted
// messages, logged files made from a formula per channel, and the window's state started
// on them as its showing starts it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_hand_over.h"
#include "dataanalysis/zep_start_up.h"
#include "platform/program_paths.h"
#include "platform/scripted_messages.h"
#include "tests/dataanalysis/analysis_fixture.h"
#include "tests/support/temp_folder.h"

namespace zep_fixture {

using analysis_fixture::tLoggedFile;

// A file of `points` points whose channel k at point p is value(k, p).
inline std::unique_ptr<tLoggedFile> Logged(const std::vector<std::string>& names, int points,
                                           const std::function<double(int, int)>& value, double interval = 0.1) {
  std::vector<std::vector<double>> rows;
  for (int p = 0; p < points; ++p) {
    std::vector<double> row;
    for (int k = 0; k < static_cast<int>(names.size()); ++k) row.push_back(value(k, p));
    rows.push_back(row);
  }
  return std::make_unique<tLoggedFile>(names, rows, interval);
}

class ZepTest : public ::testing::Test {
protected:
  ZepTest() { platform::SetSettingsFilePath(folder.File("zaririz.INI")); }
  ~ZepTest() override { platform::SetSettingsFilePath(""); }

  // A new window's state with the files attached and started, without the welcome.
  void Start(const std::vector<const tLoggedFile*>& files) {
    NewAnalysisWindow();
    AnalysisState.Window.ProgramName = "ZEP_TVX3";
    for (const tLoggedFile* file : files) AttachFile(file->data);
    StartAnalysisWindow();
    FinishAnalysisStartUp();
  }

  testing_support::TempFolder folder;
  platform::ScopedScriptedMessages messages;
};

}  // namespace zep_fixture
