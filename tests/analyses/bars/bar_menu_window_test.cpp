// The anti-roll bar dialogs from the main window's Analysis menu, as a user meets them:
// enabled once installed, opened on a copy of a file with a bar, and a file without what
// a dialog needs refused with the item's own text.

#include <gtest/gtest.h>
#include <QAction>

#include "analyses/bars/forms/bars_forms_install.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

constexpr const char* kItems[] = {"AnalysisTbar", "AnalysisBendingBar", "AnalysisAntiRollJig",
                                  "AnalysisSwaybarLoadMenu"};

class BarMenuTest : public MainWindowTest {
protected:
  BarMenuTest() { InstallBarForms(); }
  ~BarMenuTest() override {
    for (const char* form : {"TGeoTbarForm", "TGeoBendingBarForm", "TGeoSwaybarJigForm", "TGeoSwaybarLoadForm"})
      InstallAnalysisDialog(form, {});
  }

  // The dialogs each item opened, and the messages it said.
  std::vector<std::string> TriggerAll(TMainForm& window) {
    std::vector<std::string> shown;
    ScopedFormScript forms([&](QDialog& dialog) {
      shown.push_back(dialog.objectName().toStdString());
      Click(dialog, "DoneButton");
    });
    messages->log.clear();
    for (const char* item : kItems) window.Command(item)->trigger();
    return shown;
  }
};

}  // namespace

TEST_F(BarMenuTest, TheBarItemsOpenTheirDialogsOrRefuseWithTheirText) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoTbar.GEM");
  window->PrepareMenus();
  for (const char* item : kItems) {
    EXPECT_TRUE(window->Command(item)->isEnabled()) << item;
    EXPECT_TRUE(window->Command(item)->statusTip().isEmpty()) << item;
  }
  // The T-bar sample has no data pots on bell cranks: the bending bar is refused.
  EXPECT_EQ(TriggerAll(*window),
            (std::vector<std::string>{"GeoTbarForm", "GeoSwaybarJigForm", "GeoSwaybarLoadForm"}));
  const auto said = messages->Messages();
  EXPECT_NE(std::find(said.begin(), said.end(),
                      "Analysis of Bending bar requires Bell-Crank pivots and\nData pots attached to those bell cranks."),
            said.end());

  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  window->PrepareMenus();
  EXPECT_TRUE(TriggerAll(*window).empty());
  const auto refused = messages->Messages();
  for (const char* text : {"RazOvuva  This file does not have a T-Bar anti-roll bar (swaybar)",
                           "Analysis of Swaybar Jig requires a Swaybar.", "Analysis of Swaybar Load requires a Swaybar."})
    EXPECT_NE(std::find(refused.begin(), refused.end(), text), refused.end()) << text;
}
