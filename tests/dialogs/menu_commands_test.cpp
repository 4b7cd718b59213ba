// Every entry of the main window's menus and popups that a user can reach with a car
// loaded (the entry shown, every menu above it shown and enabled) has its command joined,
// or stands in the one table below of entries that are grey by design, with the
// reason. Walked on the Files > New template of every suspension kind, the program's forms
// installed as it installs them; the entries come from the menu tables, so that a new
// entry without a command fails here until someone decides which it is.

#include <gtest/gtest.h>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <QAction>

#include "geometry/sample_files.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/temp_folder.h"

using namespace installed_dialogs;

namespace {

// The entries that have no command by design, and why: they stay grey.
const std::map<std::string_view, std::string_view> kGreyByDesign = {
    {"EditMeasureFuture1", "without a handler"},
    {"EditMeasureFuture2", "without a handler"},
    {"EditMeasureFuture3", "without a handler"},
    {"AnalysisVehDynValidate", "does nothing"},
    {"AnalysisVehDynRigid", "does nothing"},
    {"AnalysisVehDynLoadCompare", "does nothing"},
    {"AnalysisVehDynCG", "does nothing"},
    {"NewMapZEPanalysis", "does nothing"},
    {"MapEditMenu", "disabled"},
    {"UtilityFormSizePaintBox1", "without a handler"},  // a caption that shows the picture's size
};

// The template of every suspension kind of Files > New, each file once: its path, or its
// menu item for a built-in demonstration.
struct tKindCar {
  std::string Path, Item;
};
std::vector<tKindCar> KindCars() {
  std::vector<tKindCar> cars;
  std::set<std::string> paths;
  for (const tNewTemplate& entry : NewTemplates()) {
    if (entry.DemoNumber != 0) {
      const std::string_view handler = entry.Handler;
      cars.push_back({"", std::string(handler.substr(0, handler.size() - std::string_view("Click").size()))});
    } else if (const std::string path = FindSampleFile(std::string(ZARIRIZ_SAMPLES_SOURCE) + "/", entry.File.Standard);
               paths.insert(path).second) {
      cars.push_back({path, ""});
    }
  }
  return cars;
}

class MenuCommandsTest : public ::testing::Test {
protected:
  MenuCommandsTest() { InstallProgramForms(); }
  ~MenuCommandsTest() override { platform::SetSettingsFilePath(""); }
  platform::ScopedScriptedMessages messages;
  platform::ScopedModalRunner unscripted{[](QDialog&) { return static_cast<int>(QDialog::Rejected); }};
  testing_support::TempFolder folder;
};

// The entries of the window's menus and popups a user reaches now, by name.
std::vector<std::string> ReachableEntries(const TMainForm& window) {
  std::vector<std::string> reachable;
  for (const std::span<const tMenuEntry> table : {MainMenuTable(), PopupMenuTable()}) {
    const bool popups = table.data() == PopupMenuTable().data();
    std::vector<const QAction*> above;  // the menus over the entry, from the bar or the popup down
    for (std::size_t i = 0; i < table.size(); ++i) {
      const tMenuEntry& entry = table[i];
      const QAction* action = window.Command(entry.Name);
      above.resize(static_cast<std::size_t>(entry.Level));
      const bool opensSubmenu = i + 1 < table.size() && table[i + 1].Level > entry.Level;
      if (!opensSubmenu && !IsSeparator(entry) && action && action->isVisible()) {
        bool open = true;
        // A popup itself opens from its button or command; the menus of the bar must be open to the user.
        for (std::size_t k = popups ? 1 : 0; k < above.size(); ++k)
          open = open && above[k]->isVisible() && above[k]->isEnabled();
        if (open) reachable.push_back(entry.Name);
      }
      above.push_back(action);
    }
  }
  return reachable;
}

}  // namespace

TEST_F(MenuCommandsTest, EveryReachableEntryHasItsCommandOrIsGreyByDesign) {
  std::set<std::string> greySeen;
  int cars = 0;
  for (const tKindCar& car : KindCars()) {
    const std::string name = car.Path.empty() ? car.Item : std::filesystem::path(car.Path).filename().string();
    SCOPED_TRACE(name);
    auto window = StartMainWindow(folder.Path().string());
    if (car.Path.empty()) window->Command(car.Item.c_str())->trigger();
    else ASSERT_TRUE(OpenCar(*window, car.Path));
    ASSERT_EQ(MainWindowState.nGeoFiles, 1);
    ++cars;
    window->PrepareMenus();
    const std::vector<std::string> reachable = ReachableEntries(*window);
    EXPECT_GT(reachable.size(), 800u);
    for (const std::string& entry : reachable) {
      const auto grey = kGreyByDesign.find(entry);
      if (grey == kGreyByDesign.end()) {
        EXPECT_TRUE(window->HasCommand(entry)) << entry << ": no command, and not grey by design";
        continue;
      }
      greySeen.insert(entry);
      EXPECT_FALSE(window->HasCommand(entry)) << entry << " has its command now: it is no longer " << grey->second;
      EXPECT_FALSE(window->Command(entry.c_str())->isEnabled()) << entry << " is " << grey->second;
    }
  }
  EXPECT_GT(cars, 25);
  // Every entry of the table is one a user meets.
  for (const auto& [entry, reason] : kGreyByDesign) EXPECT_TRUE(greySeen.contains(std::string(entry))) << entry;
}
