// The analysis commands that ask what the current car is before their dialog opens, run
// from the menu on every sample car: each opens its dialog on every car its checks let
// through, and that dialog finds what it analyses (no error, no complaint that a part is
// missing); every other car is refused with the sentence of the check it fails, once, and
// no dialog opens. The commands come from the opener rows, the cars from the samples'
// folder, so a new command or sample joins the table by itself.

#include <QAction>
#include <QPlainTextEdit>
#include <gmock/gmock.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/support/installed_dialogs.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;

namespace {

std::vector<std::string> SampleCars() {
  std::vector<std::string> cars;
  for (const auto& entry : std::filesystem::directory_iterator(ZARIRIZ_SAMPLES_SOURCE)) {
    std::string extension = entry.path().extension().string();
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension == ".gem") cars.push_back(entry.path().string());
  }
  std::ranges::sort(cars);
  return cars;
}

// The menu items that check the car before their dialog opens, each with the rows it may
// run: its own, and those of the dialogs its command chooses between.
std::map<std::string, std::vector<const tAnalysisRow*>> CheckedItems() {
  std::map<std::string, std::vector<const tAnalysisRow*>> items;
  for (const tAnalysisRow& row : AnalysisRows()) {
    const std::string_view item = row.Item;
    if (item.starts_with("Analysis")) items[row.Item].push_back(&row);
  }
  for (const tMenuCommand& command : AnalysisMenuCommands())
    for (const char* dialog : command.Dialogs)
      for (const tAnalysisRow& row : AnalysisRows())
        if (std::string_view(row.Dialog) == dialog && items.contains(command.Item)) items[command.Item].push_back(&row);
  std::erase_if(items, [](const auto& item) {
    return std::ranges::all_of(item.second, [](const tAnalysisRow* row) {
      return row->Checks[0] == tAnalysisCheck::None || row->Checks[0] == tAnalysisCheck::SolidModel;
    });
  });
  return items;
}

// The check of a row that the car fails first, -1 for none.
int FailingCheck(const tAnalysisRow& row, const TSuspensionGeometryRecord& g) {
  for (int n = 0; n < 2; ++n)
    if (!AnalysisSuits(row.Checks[static_cast<std::size_t>(n)], g)) return n;
  return -1;
}

// What a dialog that cannot find its part says: a refusal or an error of its own. The
// math layer's notes on lines that do not meet are the user's option, not a complaint.
bool Complains(const std::string& text) {
  if (text.find("_Math  ") != std::string::npos) return false;
  for (const char* word : {"ERROR", "only works", "only appl", "requires", "must have"})
    if (text.find(word) != std::string::npos) return true;
  return false;
}

class CommandChecks : public MainWindowTest {
protected:
  CommandChecks() { installed_dialogs::InstallProgramForms(); }
};

TEST_F(CommandChecks, EachCommandOpensOnTheCarsItServesAndRefusesTheOthersWithItsSentence) {
  const auto items = CheckedItems();
  ASSERT_GE(items.size(), 20u);
  int opened = 0, refused = 0;
  auto window = StartWindow();
  for (const std::string& car : SampleCars()) {
    RunWithFile(*window, "FilesOpenMenu", car);
    const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
    for (const auto& [item, rows] : items) {
      SCOPED_TRACE(std::filesystem::path(car).filename().string() + ": " + item);
      QAction* action = window->Command(item.c_str());
      ASSERT_NE(action, nullptr);
      if (!action->isEnabled()) continue;  // its dialog is not built
      // Refused with a sentence of one of its rows when every row refuses the car.
      std::vector<std::string> sentences;
      for (const tAnalysisRow* row : rows)
        if (const int n = FailingCheck(*row, g); n >= 0) sentences.push_back(AnalysisRefusal(*row, n, g));
      messages->log.clear();
      ScopedFormScript script([](QDialog& dialog) { dialog.close(); });
      action->trigger();
      if (sentences.size() == rows.size()) {
        ++refused;
        EXPECT_TRUE(script.Shown().empty());
        ASSERT_EQ(messages->Messages().size(), 1u);
        EXPECT_THAT(sentences, testing::Contains(messages->Messages().front()));
      } else {
        ++opened;
        EXPECT_FALSE(script.Shown().empty());
        for (const std::string& text : messages->Texts()) EXPECT_FALSE(Complains(text)) << text;
      }
    }
    // The next car alone.
    Run(*window, "FilesCloseMenu");
    ASSERT_EQ(MainWindowState.nGeoFiles, 0);
  }
  EXPECT_GT(opened, 100);
  EXPECT_GT(refused, 100);
}

}  // namespace

namespace {

std::string Sample(const char* name) { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + name; }

// The memo's lines of the dialog a command opens on the current car, the dialog closed.
std::vector<std::string> MemoOf(TMainForm& window, const char* command, std::string* shown = nullptr) {
  std::vector<std::string> lines;
  ScopedFormScript script([&](QDialog& dialog) {
    if (auto* memo = dialog.findChild<QPlainTextEdit*>("Memo1"))
      for (const QString& line : memo->toPlainText().split('\n')) lines.push_back(line.toStdString());
    dialog.close();
  });
  window.Command(command)->trigger();
  if (shown) *shown = script.Shown().empty() ? "" : script.Shown().front();
  return lines;
}

bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
  return std::ranges::any_of(lines, [&](const std::string& line) { return line.starts_with(start); });
}

TEST_F(CommandChecks, ACommandWithoutACheckOpensOnWhatTheCarHas) {
  auto window = StartWindow();
  // A T-bar car with a third spring: its bar's report, not a request for a U-bar.
  RunWithFile(*window, "FilesOpenMenu", Sample("DemoTbar.GEM"));
  messages->log.clear();
  const std::vector<std::string> tbar = MemoOf(*window, "AnalysisThirdSpring");
  EXPECT_FALSE(HasLineStarting(tbar, "The suspension must have a U-bar"));
  EXPECT_TRUE(HasLineStarting(tbar, "T-bar central pivot"));
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
  // A U-bar car keeps the U-bar's report.
  RunWithFile(*window, "FilesOpenMenu", Sample("DemoUbar.GEM"));
  EXPECT_TRUE(HasLineStarting(MemoOf(*window, "AnalysisThirdSpring"), "Calculated twists are"));

  // Parts > Coordinate systems opens the dialog the Edit menu's item opens.
  std::string shown;
  messages->log.clear();
  MemoOf(*window, "EditPartsCoords", &shown);
  EXPECT_EQ(shown, "GeoCoordsForm");
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

TEST_F(CommandChecks, TheBearingsAbsorbTheAxlesTwistAndTheLinksKeepTheirLengths) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", Sample("FourLinkRearDemo.gem"));
  // Ride alone keeps the symmetric car symmetric; roll twists the axle against the chassis.
  for (const char* roll : {"0", "2"}) {
    SCOPED_TRACE(std::string("roll ") + roll);
    testing_support::Type(*window, "RideEdit", "1");
    testing_support::Type(*window, "RollEdit", roll);
    testing_support::Click(*window, "ComputeButton");
    const std::vector<std::string> lines = MemoOf(*window, "AnalysisBearingTwistMenu");
    std::map<std::string, std::array<double, 4>> links;  // length, solved, chassis end, axle end
    for (const std::string& line : lines) {
      std::istringstream numbers(line.size() > 16 ? line.substr(16) : "");
      std::array<double, 4> v{};
      if (line.find(" link ") != std::string::npos && (numbers >> v[0] >> v[1] >> v[2] >> v[3]))
        links[line.substr(0, 16)] = v;
    }
    ASSERT_EQ(links.size(), 5u);
    for (const auto& [name, v] : links) {
      EXPECT_NEAR(v[1], v[0], 1e-3) << name;  // rigid links
      EXPECT_GE(v[2], 0.0) << name;
      EXPECT_GE(v[3], 0.0) << name;
    }
    const auto& lowerRight = links["Lower link right"];
    const auto& lowerLeft = links["Lower link left "];
    if (std::string(roll) == "0") {
      EXPECT_NEAR(lowerRight[2], lowerLeft[2], 1e-6);
      EXPECT_NEAR(lowerRight[3], lowerLeft[3], 1e-6);
    } else {
      EXPECT_GT(std::fabs(lowerRight[3] - lowerLeft[3]), 1e-3);
    }
  }
}

}  // namespace
