// The walk over the program's dialogs: it finds every class the program's installers put
// in the opener registry (none of the opener tables names a class it would miss), and
// opens a dialog as its menu item does, the item's own choice of dialog and its
// questions included.

#include <gtest/gtest.h>

#include <QDialog>
#include <algorithm>

#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/temp_folder.h"

using namespace installed_dialogs;

namespace {

std::string TestCar(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name; }

class InstalledDialogsTest : public ::testing::Test {
protected:
  InstalledDialogsTest() { InstallProgramForms(); }
  ~InstalledDialogsTest() override { platform::SetSettingsFilePath(""); }
  platform::ScopedScriptedMessages messages;
  // Forms a test does not script close at once.
  platform::ScopedModalRunner unscripted{[](QDialog&) { return static_cast<int>(QDialog::Rejected); }};
  testing_support::TempFolder folder;
};

TEST_F(InstalledDialogsTest, EveryInstalledClassIsWalkedOnceAndEveryOpenerRowsClassIsInstalled) {
  const std::vector<tInstalledDialog> dialogs = InstalledDialogs();
  ASSERT_FALSE(dialogs.empty());
  EXPECT_EQ(dialogs.size(), InstalledAnalysisDialogs().size());
  for (const tInstalledDialog& d : dialogs) EXPECT_TRUE(AnalysisDialogInstalled(d.Class)) << d.Class;
  // A dialog no item opens is one another dialog opens.
  const tInstalledDialog* aim = FindInstalledDialog("TGeoTieRodAimForm");
  ASSERT_NE(aim, nullptr);
  EXPECT_TRUE(aim->Items.empty());
  EXPECT_EQ(FindInstalledDialog("TInsCenAnalysisForm")->Items, std::vector<std::string>{"AnalysisInstantCenter"});
}

// The instant-centre item chooses its dialog by the car: the analysis of an independent
// corner never opens on a solid axle, whose item opens the axle's forces instead.
TEST_F(InstalledDialogsTest, ADialogOpensAsItsMenuItemChoosesItOnTheCurrentCar) {
  const struct {
    const char* car;
    const char* dialog;
    bool shown;
  } cases[] = {
      {"double_aarm_front.gem", "TInsCenAnalysisForm", true},
      {"four_link_panhard_rear.gem", "TGeoRearAxleForcesForm", true},
      {"four_link_panhard_rear.gem", "TInsCenAnalysisForm", false},
  };
  for (const auto& c : cases) {
    auto window = StartMainWindow(folder.Path().string());
    ASSERT_TRUE(OpenCar(*window, TestCar(c.car), {.Ride = 1.0})) << c.car;
    EXPECT_DOUBLE_EQ(MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry().Current_Ride, 1.0);
    std::string title;
    const bool shown = OpenInstalledDialog(*FindInstalledDialog(c.dialog), *window,
                                           [&title](QDialog& form) { title = form.windowTitle().toStdString(); });
    EXPECT_EQ(shown, c.shown) << c.car << " " << c.dialog;
    if (c.shown) {
      EXPECT_NE(title.find(c.car), std::string::npos) << title;
    }
  }
}

TEST_F(InstalledDialogsTest, AQuestionBeforeTheDialogIsAnsweredTheWayThatReachesIt) {
  auto window = StartMainWindow(folder.Path().string());
  ASSERT_TRUE(OpenCar(*window, std::string(ZARIRIZ_SAMPLES_SOURCE) + "/PushDemo.gem"));
  for (const char* dialog : {"TGeoBellCrankForm", "TGeoBellCrankAxisForm"}) {
    bool shown = false;
    EXPECT_TRUE(OpenInstalledDialog(*FindInstalledDialog(dialog), *window, [&shown](QDialog&) { shown = true; }))
        << dialog;
    EXPECT_TRUE(shown) << dialog;
  }
}

}  // namespace
