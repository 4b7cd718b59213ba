// The axle dialogs from the main window's Analysis menu, as a user meets them: enabled
// on a solid rear axle, opened on a copy of the file, and a car without a swaybar refused
// with the item's own text.

#include <gtest/gtest.h>
#include <QAction>

#include "analyses/axles/forms/axle_forms_install.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

class AxleMenuTest : public MainWindowTest {
protected:
  AxleMenuTest() { InstallAxleForms(); }
  ~AxleMenuTest() override {
    InstallAnalysisDialog("TGeoJacobsForm", {});
    InstallAnalysisDialog("TGeoSolidSwaybarForm", {});
    InstallAnalysisDialog("TGeoLiveAxleForm", {});
    InstallAnalysisDialog("TGeoLiveAxleDisplaceForm", {});
    InstallAnalysisDialog("TGeoRollAxisForm", {});
    InstallAnalysisDialog("TDriveAngleAnalysisForm", {});
    InstallAnalysisDialog("TGeoSolidAbsorbTwistForm", {});
    InstallAnalysisDialog("TGeoScrubCGForm", {});
    InstallAnalysisDialog("TRearAxleRotationForm", {});
    InstallAnalysisDialog("TGeoTorqueArmForm", {});
    InstallAnalysisDialog("TGeoSolidTwistBendForm", {});
  }
};

}  // namespace

TEST_F(AxleMenuTest, TheSolidAxleItemsOpenTheirDialogsOrRefuseWithTheirText) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("four_link_panhard_rear.gem"));
  // The live-axle forces read the current rear file: the same car taken as one.
  auto& st = MainWindowState;
  st.RearFile(1).Init(false);
  st.RearFile(1).Geometry() = st.GeoFile(1).Geometry();
  st.nRearFiles = st.nRearFeature = 1;
  window->PrepareMenus();
  for (const char* item :
       {"AnalysisJacobsMenu", "AnalysisSolidSwaybarMenu", "AnalysisLiveRearAxle", "AnalysisLiveAxleDisplacement",
        "AnalysisRollAxis", "AnalysisDriveAngleSteer", "AnalysisBearingTwistMenu", "AnalysisScrubCGmenu",
        "AnalysisRearAxleRotation"}) {
    EXPECT_TRUE(window->Command(item)->isEnabled()) << item;
    EXPECT_TRUE(window->Command(item)->statusTip().isEmpty()) << item;
  }
  std::vector<std::string> shown;
  {
    ScopedFormScript forms([&](QDialog& dialog) {
      shown.push_back(dialog.objectName().toStdString());
      Click(dialog, dialog.objectName() == "GeoLiveAxleDisplaceForm" ? "QuitButton" : "DoneButton");
    });
    messages->log.clear();
    window->Command("AnalysisLiveRearAxle")->trigger();
    window->Command("AnalysisLiveAxleDisplacement")->trigger();
    window->Command("AnalysisRollAxis")->trigger();
    window->Command("AnalysisDriveAngleSteer")->trigger();
    window->Command("AnalysisBearingTwistMenu")->trigger();
    window->Command("AnalysisScrubCGmenu")->trigger();
    window->Command("AnalysisRearAxleRotation")->trigger();
    // The twist and bend of any four-link axle.
    window->Command("AnalysisTwistBendMenu")->trigger();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"GeoLiveAxleForm", "GeoLiveAxleDisplaceForm", "GeoRollAxisForm",
                                             "DriveAngleAnalysisForm", "GeoSolidAbsorbTwistForm", "GeoScrubCGForm",
                                             "RearAxleRotationForm", "GeoSolidTwistBendForm"}));
  // The test car has no anti-roll bar, no rocker and no torque arm: each is named.
  const std::pair<const char*, const char*> refusals[] = {
      {"AnalysisSolidSwaybarMenu", "The Solid Axle Swaybar analysis requires a Swaybar."},
      {"AnalysisJacobsMenu", "The Jacob's Ladder analysis requires a rocker turning on a pivot axis (points 29 and 30)."},
      {"AnalysisTorqueArm",
       "The Torque Arm analysis only works for Torque Arm Solid Rear-axle Suspensions.\nThe forward attachments "
       "slide forward and backward as the axle rotates.\nSee TorqueArmDemo.gem"}};
  for (const auto& [item, refusal] : refusals) {
    messages->log.clear();
    EXPECT_TRUE(window->Command(item)->isEnabled());
    window->Command(item)->trigger();
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{refusal}) << item;
  }
}
