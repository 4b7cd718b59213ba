// The Analysis and Parts menus as a user meets them: every item is joined to a command or
// disabled with a tool tip and status tip saying why, an installed dialog opens from its
// item on a copy of the current file with the window's drawing font, and the attach
// rotating-part method is one setting, checked in the menu and read by the solver.

#include <QAction>
#include <QMenu>
#include <gmock/gmock.h>

#include "core/forms/dialog_form.h"
#include "core/forms/paint_box.h"
#include "geometry/display_options.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

// The entries of one menu of a table: from its own entry to the next menu's.
std::vector<tMenuEntry> Entries(std::span<const tMenuEntry> table, std::string_view menu) {
  std::vector<tMenuEntry> entries;
  bool in = false;
  for (const tMenuEntry& entry : table) {
    if (entry.Level == 0) in = entry.Name == menu;
    if (in) entries.push_back(entry);
  }
  return entries;
}

TEST_F(MainWindowTest, EveryAnalysisAndPartsItemIsJoinedOrDisabledWithItsReason) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  int joined = 0, waiting = 0, leftOut = 0, withoutAction = 0;
  for (const auto& [table, menu] : {std::pair{AnalysisMenuTable(), "AnalysisSubMenu"},
                                    std::pair{EditMenuTable(), "PartsSubMenu"}}) {
    const std::vector<tMenuEntry> entries = Entries(table, menu);
    ASSERT_GT(entries.size(), 40u) << menu;
    for (const tMenuEntry& entry : entries) {
      if (entry.Level == 0 || IsSeparator(entry) || window->Menu(entry.Name)) continue;
      SCOPED_TRACE(entry.Name);
      QAction* action = window->Command(entry.Name);
      ASSERT_NE(action, nullptr);
      if (window->HasCommand(entry.Name)) {
        ++joined;
        continue;
      }
      EXPECT_FALSE(action->isEnabled());
      const std::string tip = action->statusTip().toStdString();
      EXPECT_EQ(action->toolTip().toStdString(), tip);
      if (tip == "Not available in this version") {
        ++leftOut;
      } else if (tip == kNoActionHint) {
        ++withoutAction;
      } else {
        ++waiting;
        EXPECT_TRUE(tip.starts_with("Needs the ") && tip.ends_with(", not built yet.")) << tip;
      }
    }
  }
  // The report forms live in a layer above and are not installed in this test program.
  EXPECT_GE(joined, 45);
  EXPECT_GT(waiting, 60);
  EXPECT_EQ(leftOut, 13);  // four explanation items, three Old_Parts assembles, six Old_Parts A-arms
  EXPECT_EQ(withoutAction, 1);  // "Jig Rearaxle - complete"
  EXPECT_EQ(window->Command("AnalysisAarm")->statusTip().toStdString(),
            "Needs the A-arm analysis dialog, not built yet.");
  EXPECT_TRUE(window->Command("EditPartsSpringBothMenu")->statusTip().isEmpty()) << "its editor is installed";
  EXPECT_EQ(window->Command("AnalysisCamberTheoryMenu")->statusTip().toStdString(),
            "Needs the Camber explanation dialog, not built yet.");
  EXPECT_TRUE(window->Menu("AnalysisSubMenu")->toolTipsVisible());
  EXPECT_TRUE(window->UnknownNames().empty()) << *window->UnknownNames().begin();
}

TEST_F(MainWindowTest, AnInstalledDialogOpensFromItsItemWithTheWindowsFont) {
  std::vector<tAnalysisRequest> shown;
  const tAnalysisDialog kept =
      InstallAnalysisDialog("TCamberAnalysisForm", [&shown](tAnalysisRequest& r) { shown.push_back(r); });
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  QAction* camber = window->Command("AnalysisCamberTheoryMenu");
  window->PrepareMenus();
  EXPECT_TRUE(camber->isEnabled());
  EXPECT_TRUE(camber->statusTip().isEmpty());
  messages->log.clear();
  camber->trigger();
  InstallAnalysisDialog("TCamberAnalysisForm", kept);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Record.Suspension_File_Name, MainWindowState.GeoFile(1).Geometry().Suspension_File_Name);
  EXPECT_EQ(shown[0].Font.name, window->DrawingFont().name);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(MainWindowTest, TheAttachRotatingPartMethodIsTheSolversSettingAndItsCheckMark) {
  auto window = StartWindow();
  Run(*window, "UtilityAttachRotateOld");
  EXPECT_FALSE(DisplayOptions.SystemAttachRotate);
  EXPECT_TRUE(window->Command("UtilityAttachRotateOld")->isChecked());
  EXPECT_FALSE(window->Command("UtilityAttachRotateNew")->isChecked());
  Run(*window, "UtilityAttachRotateNew");
  EXPECT_TRUE(DisplayOptions.SystemAttachRotate);
  EXPECT_TRUE(window->Command("UtilityAttachRotateNew")->isChecked());
}

}  // namespace
