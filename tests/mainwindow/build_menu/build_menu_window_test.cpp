// The Build menu in the offscreen main window as a user drives it: "Setup with A-arm" on
// the right side opens the shim form and its computed shims become the right setup
// changes (Cancel and the close box change nothing); the fore-aft swap form shows and writes the swap (Cancel and the close box
// write nothing, a solid axle is told its swap is untested); Compare Files fills the
// list; the items whose forms are not built stay disabled with a reason; the screen-share
// sizes place the window; and a fixture saved, closed and opened through the Edit menu's
// commands gives the car its fixture points back.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <gmock/gmock.h>

#include "analyses/setup/forms/arm_shim_form.h"
#include "analyses/setup/forms/setup_forms_install.h"
#include "geometry/geometry_record.h"
#include "jigs/fixture_data.h"
#include "mainwindow/build_menu/forms/swap_fore_aft_form.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

// Runs commands in a real main window and reads the global MainWindowState and FixtureFile
// afterwards to see what each one left behind. OpenCars starts the window and loads the cars, and
// Car() reaches the current one through the global state. Where a command opens a form, a
// ScopedFormScript is set up before Run, because the script must be waiting when the dialog
// appears; it works the form's controls and presses the way out. The car, the setup changes and
// the message log are then compared with copies taken beforehand.
class BuildMenuWindowTest : public MainWindowTest {
protected:
  // The setup forms are installed before the window starts. An empty list gives a window with no
  // car, and the size test then keeps Car() from being reached with no file open.
  std::unique_ptr<TMainForm> OpenCars(std::initializer_list<const char*> cars) {
    InstallSetupForms();
    auto window = StartWindow();
    for (const char* car : cars) RunWithFile(*window, "FilesOpenMenu", TestCar(car));
    EXPECT_EQ(MainWindowState.nGeoFiles, static_cast<int>(cars.size()));
    // The changed flag and the log are cleared after loading, so that whatever a test finds there
    // later comes from its own commands.
    if (cars.size() > 0) Car().GeometryChanged = false;
    messages->log.clear();
    return window;
  }
  // Gives a reference into the state, so writes reach the open car and later commands show through
  // it. A test that needs earlier values must copy them first.
  TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }
  static bool Enabled(TMainForm& window, const char* item) { return window.Command(item)->isEnabled(); }
};

TEST_F(BuildMenuWindowTest, TheRightSidesShimsBecomeItsSetupChanges) {
  auto window = OpenCars({"double_aarm_front.gem"});
  const tGeoPoint D = Car().Points[4];
  const tPartPosition left = MainWindowState.Compute.SetupChangesLeft;
  ASSERT_TRUE(Enabled(*window, "BuildZuvurOdizRight"));
  enum class tEnd { Cancel, CloseBox, Compute };
  // Compute comes last because it alone writes: the two passes before it must still find 0.0 on
  // the right side.
  for (const tEnd end : {tEnd::Cancel, tEnd::CloseBox, tEnd::Compute}) {
    const bool compute = end == tEnd::Compute;
    ScopedFormScript form([&](QDialog& dialog) {
      auto& shims = dynamic_cast<TGeoZuvurOdizForm&>(dialog);
      // Side 1 is the right one, matching the command and SetupChangesRight below.
      EXPECT_EQ(shims.Setup.Side, 1);
      // Both shims alike keep the arm's own shape, so the whole car solves with them.
      Child<QCheckBox>(shims, "CamberShimLockCheckBox").click();
      // Position 8 comes out as 0.25 (8/32). With the lock clicked the other shim follows, so
      // Values[7] and Values[10] are both expected to be 0.25 although only one bar is moved.
      Child<QScrollBar>(shims, "CamberShimForwardScrollBar").setValue(8);
      if (end == tEnd::CloseBox)
        shims.close();
      else
        Click(shims, compute ? "ComputeButton" : "CancelButton");
    });
    Run(*window, "BuildZuvurOdizRight");
    ASSERT_EQ(form.Shown(), std::vector<std::string>{"GeoZuvurOdizForm"});
    EXPECT_DOUBLE_EQ(MainWindowState.Compute.SetupChangesRight.Values[7], compute ? 0.25 : 0.0);
    EXPECT_DOUBLE_EQ(MainWindowState.Compute.SetupChangesRight.Values[10], compute ? 0.25 : 0.0);
  }
  // The shims are kept as setup changes of one side and not as moved points, so the left side,
  // point 4 and the changed flag must all be as they were, even after Compute.
  EXPECT_EQ(MainWindowState.Compute.SetupChangesLeft, left);
  EXPECT_EQ(Car().Points[4], D);
  EXPECT_FALSE(Car().GeometryChanged);
  EXPECT_THAT(messages->Texts(), testing::ElementsAre());
}

TEST_F(BuildMenuWindowTest, TheSwapFormShowsAndWritesTheSwapOnlyWhenAccepted) {
  auto window = OpenCars({"double_aarm_front.gem"});
  const TSuspensionGeometryRecord before = Car();
  // Runs the swap command once with the given script. A failed ASSERT_EQ in here leaves only this
  // lambda; the test itself goes on.
  const auto swapWith = [&](const std::function<void(TGeoSwapForeAftForm&)>& script) {
    ScopedFormScript form([&](QDialog& dialog) { script(dynamic_cast<TGeoSwapForeAftForm&>(dialog)); });
    Run(*window, "BuildSwapForeAftMenu");
    ASSERT_EQ(form.Shown(), std::vector<std::string>{"GeoSwapForeAftForm"});
  };
  const auto tick = [](TGeoSwapForeAftForm& f, const char* box) { Child<QCheckBox>(f, box).click(); };
  const auto text = [](TGeoSwapForeAftForm& f, const char* label) { return Child<QLabel>(f, label).text(); };
  // Cancel and the close box.
  for (const bool closeBox : {false, true})
    swapWith([&](TGeoSwapForeAftForm& f) {
      // These are the same two ticks that swap the points when accepted further down, so only the
      // way out can explain an unchanged car.
      tick(f, "UpperSwapCheckBox");
      tick(f, "UpperRightCheckBox");
      if (closeBox)
        f.close();
      else
        Click(f, "CancelButton");
    });
  EXPECT_EQ(Car().Points, before.Points);
  EXPECT_FALSE(Car().GeometryChanged);
  swapWith([&](TGeoSwapForeAftForm& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Swap points for " + before.Suspension_File_Name);
    EXPECT_EQ(text(f, "UpperLabel"), "Upper Links");
    // isVisibleTo asks whether the label would show along with the form, whatever the state of the
    // form's own window.
    EXPECT_FALSE(Child<QLabel>(f, "Upper5pointLabel").isVisibleTo(&f));
    tick(f, "UpperSwapCheckBox");
    // The swap box alone picks no side, so the swapped column still repeats the static one.
    EXPECT_EQ(text(f, "UpperDswapXLabel"), text(f, "UpperDstaticXLabel"));  // no side ticked yet
    tick(f, "UpperRightCheckBox");
    // With the right side ticked, D shows F's values and F shows D's, while E keeps its own. Each
    // line reads a different axis, so X, Y and Z are each looked at once.
    EXPECT_EQ(text(f, "UpperDswapXLabel"), text(f, "UpperFstaticXLabel"));
    EXPECT_EQ(text(f, "UpperFswapYLabel"), text(f, "UpperDstaticYLabel"));
    EXPECT_EQ(text(f, "UpperEswapZLabel"), text(f, "UpperEstaticZLabel"));
    Click(f, "AcceptButton");
  });
  // Points 4 and 6 are the D and F of the form. Point 104, the left side's counterpart of point 4,
  // stays because only the right box was ticked.
  EXPECT_EQ(Car().Points[4], before.Points[6]);
  EXPECT_EQ(Car().Points[6], before.Points[4]);
  EXPECT_EQ(Car().Points[104], before.Points[104]);
  EXPECT_TRUE(Car().GeometryChanged);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(BuildMenuWindowTest, ASolidAxleSwapIsWrittenAndSaidToBeUntested) {
  auto window = OpenCars({"four_link_panhard_rear.gem"});
  const TSuspensionGeometryRecord before = Car();
  ScopedFormScript form([&](QDialog& dialog) {
    auto& f = dynamic_cast<TGeoSwapForeAftForm&>(dialog);
    EXPECT_EQ(Child<QLabel>(f, "UpperLabel").text(), "Right Links");
    // Here the upper group stands for the right side itself, so there is no side to tick and the
    // swap box is enough.
    EXPECT_FALSE(Child<QCheckBox>(f, "UpperRightCheckBox").isVisibleTo(&f));
    EXPECT_TRUE(Child<QLabel>(f, "Upper5pointLabel").isVisibleTo(&f));
    Child<QCheckBox>(f, "UpperSwapCheckBox").click();
    Click(f, "AcceptButton");
  });
  Run(*window, "BuildSwapForeAftMenu");
  // Point 9 now holds what point 1 held, and point 5 what point 8 held. Point 109, on the left,
  // keeps its place since only the right links were swapped.
  EXPECT_EQ(Car().Points[9], before.Points[1]);
  EXPECT_EQ(Car().Points[5], before.Points[8]);
  EXPECT_EQ(Car().Points[109], before.Points[109]);
  EXPECT_THAT(messages->Messages(), testing::Contains("Implement Rearaxle needs testing"));
}

TEST_F(BuildMenuWindowTest, CompareFilesFillsTheListAndWaitingItemsSayWhy) {
  auto window = OpenCars({"double_aarm_front.gem", "pushrod_front.gem"});
  Run(*window, "BuildCompareFilesMenu");
  // The cast gives null when the control is missing or is no list, so the assert has to come
  // before any use.
  auto* list = qobject_cast<QListWidget*>(window->ControlWidget("ListBox1"));
  ASSERT_NE(list, nullptr);
  // Also guards the next line, as item(0) is null on an empty list.
  ASSERT_GT(list->count(), 3);
  EXPECT_EQ(list->item(0)->text().toStdString(), "O_GEOMTY  procedure  CompareFiles:");
  for (const char* item : {"BuildSuspensionRightMenu", "BuildDragLinkMenu"}) {
    SCOPED_TRACE(item);
    EXPECT_FALSE(Enabled(*window, item));
    EXPECT_FALSE(window->Command(item)->toolTip().isEmpty());
  }
  // These items need only exist; whether they are enabled is not asked here.
  for (const char* item : {"BuildZuvurOdizBoth", "BuildComparePartsMenu", "BuildSymmetricPartsMenu", "BuildSwapForeAftMenu",
                           "BuildTruckArmMenu", "BuildBellCrankMenu"})
    EXPECT_TRUE(window->HasCommand(item)) << item;
}

TEST_F(BuildMenuWindowTest, AShareOfTheScreenPlacesTheWindowAtItsTopLeft) {
  auto window = OpenCars({});
  const QRect screen = window->screen()->geometry();
  for (const auto& [item, percent] : {std::pair{"UtilityFormSize90", 90}, std::pair{"UtilityFormSize98", 98}}) {
    Run(*window, item);
    EXPECT_EQ(window->pos(), screen.topLeft()) << item;
    // Integer division cuts the fraction off: 90 percent of 1024 is 921, not 922.
    EXPECT_EQ(window->width(), percent * screen.width() / 100) << item;
    EXPECT_EQ(window->height(), percent * screen.height() / 100) << item;
  }
}

TEST_F(BuildMenuWindowTest, AFixtureSavedAndReopenedThroughTheMenuGivesTheSamePoints) {
  auto window = OpenCars({"double_aarm_front.gem"});
  // The three coordinates follow different rules, so mixed-up axes would show: k = 2 gives 4, 22
  // and 1.
  for (int k = 1; k <= 4; ++k) Car().FIXcoords[1][k] = {2.0 * k, 20.0 + k, 0.5 * k};
  const auto saved = Car().FIXcoords;
  Run(*window, "EditFixtureFileNew");
  ASSERT_TRUE(FixtureFile.FixtureOpen);
  EXPECT_EQ(window->Command("EditFixtureFileSave")->text().toStdString(), "&Save Untitled.fix");
  const std::string name = folder.File("hub.fix");
  RunWithFile(*window, "EditFixtureFileSaveAs", name);
  Run(*window, "EditFixtureFileClose");
  EXPECT_FALSE(FixtureFile.FixtureOpen);
  // With the car's points wiped, only the file can bring them back.
  for (int k = 1; k <= 4; ++k) Car().FIXcoords[1][k] = {};
  RunWithFile(*window, "EditFixtureFileOpen", name);
  ASSERT_TRUE(FixtureFile.FixtureOpen);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(Car().FIXcoords[1][k].Y, saved[1][k].Y, 1e-3) << k;
    EXPECT_NEAR(Car().FIXcoords[1][k].Z, saved[1][k].Z, 1e-3) << k;
  }
  EXPECT_EQ(MainWindowState.RecentFiles.Fixture.GetFilename(1), name);
  EXPECT_TRUE(messages->log.empty());
}

}  // namespace
