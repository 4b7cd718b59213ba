// The Parts menu's jig resets and setup modes in the offscreen main window, as a user
// runs them: a reset lists the jigs, asks, and on No leaves every jig and point as it
// was; the setup modes open the edit panel on their rows; a car without the part, or no
// car, is told so in one sentence and nothing changes.

#include <gmock/gmock.h>

#include "geometry/geometry_record.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

using R = TSuspensionGeometryRecord;

struct tResetCase {
  const char* item;
  const char* car;
  const char* jigMode;  // the jig edit that makes the jigs first
  std::vector<bool R::*> jigs;
};

const tResetCase kResets[] = {
    {"EditPartsJigReset", "double_aarm_front.gem", "EditPartsJigLower",
     {&R::Have_RightFix, &R::Have_RightLower, &R::Have_RightUpper}},
    {"EditPartsReJig", "double_aarm_front.gem", "EditPartsJigUpright",
     {&R::Have_RightFix, &R::Have_RightLower, &R::Have_RightUpper}},
    {"EditPartsJigAbandonBellCrank", "pushrod_front.gem", "EditPartsJigBellCrank",
     {&R::Have_RightPushPull, &R::Have_RightBellCrank}},
};

class JigEditCommandsTest : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenCar(const char* car) {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar(car));
    messages->log.clear();
    return window;
  }
  static R& Car() { return MainWindowState.GeoFile(1).Geometry(); }
};

TEST_F(JigEditCommandsTest, AResetAsksBeforeGivingUpTheJigsAndNoKeepsThemAndThePoints) {
  for (const tResetCase& c : kResets) {
    SCOPED_TRACE(c.item);
    auto window = OpenCar(c.car);
    Run(*window, c.jigMode);
    for (bool R::*have : c.jigs) ASSERT_TRUE(Car().*have);
    const tPointTable points = Car().Points;
    messages->log.clear();

    messages->answers = {platform::Answer::No};
    Run(*window, c.item);
    EXPECT_THAT(messages->Questions(), ElementsAre(HasSubstr("Do you want to ABANDON this data?")));
    for (bool R::*have : c.jigs) EXPECT_TRUE(Car().*have);
    EXPECT_EQ(Car().Points, points);

    messages->log.clear();
    messages->answers = {platform::Answer::Yes};
    Run(*window, c.item);
    for (bool R::*have : c.jigs) EXPECT_FALSE(Car().*have);
    // The jig edit of the jigs given up has ended; the car's points stay.
    EXPECT_EQ(MainWindowState.EditJigMode, 0);
    EXPECT_EQ(Car().Points, points);
  }
}

TEST_F(JigEditCommandsTest, TheSetupModesOpenTheEditPanelOnTheirRows) {
  const struct {
    const char* item;
    const char* car;
    int editNumber;
    const char* firstRowLabel;  // a part of the first row's label
  } cases[] = {
      {"EditPartsSetupBellCrank", "pushrod_front.gem", 517, "Push/Pull rod pivot"},
      {"EditPartsSetupSteering", "double_aarm_front.gem", 502, "Steering tie-rod inboard"},
      {"EditPartsVuduzIdiraxle", "four_link_panhard_rear.gem", 226, "Setup:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    auto window = OpenCar(c.car);
    const tPointTable points = Car().Points;
    Run(*window, c.item);
    EXPECT_EQ(MainWindowState.EditNumber, c.editNumber);
    EXPECT_EQ(MainWindowState.CurrentForm, 7);
    EXPECT_TRUE(EditPanelState.Row(1).Visible);
    EXPECT_THAT(EditPanelState.Row(1).Label, HasSubstr(c.firstRowLabel));
    EXPECT_EQ(Car().Points, points);
    // Only the steering setup speaks: its notice says what to do next.
    if (c.editNumber == 502)
      EXPECT_THAT(messages->Messages(), ElementsAre(HasSubstr("steering tie rod")));
    else
      EXPECT_THAT(messages->Messages(), ElementsAre());
  }
}

TEST_F(JigEditCommandsTest, ACarWithoutThePartOrNoCarIsToldInOneSentenceAndNothingChanges) {
  const struct {
    const char* item;
    const char* car;  // null: no car open
    const char* said;
  } cases[] = {
      {"EditPartsJigReset", nullptr, "There are no files Open"},
      {"EditPartsSetupSteering", nullptr, "There are no files Open"},
      {"EditPartsJigReset", "double_aarm_front.gem", "The current file has no upright or A-arm jigs to reset."},
      {"EditPartsJigAbandonBellCrank", "double_aarm_front.gem",
       "The current file has no push-pull rod or bell-crank jigs to reset."},
      {"EditPartsSetupBellCrank", "double_aarm_front.gem", "The current file has no push-rod or pull-rod to set up."},
      {"EditPartsVuduzIdiraxle", "double_aarm_front.gem", "The current file is not a solid rear axle."},
      {"EditPartsSetupSteering", "four_link_panhard_rear.gem", "A solid rear axle has no steering tie rod to set up."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    auto window = c.car ? OpenCar(c.car) : StartWindow();
    messages->log.clear();
    const int editNumber = MainWindowState.EditNumber, form = MainWindowState.CurrentForm;
    const R before = c.car ? Car() : R{};
    // The menu rules disable some of these items on such a car; the command still
    // checks for itself.
    window->Command(c.item)->setEnabled(true);
    Run(*window, c.item);
    EXPECT_THAT(messages->Texts(), ElementsAre(c.said));
    EXPECT_EQ(MainWindowState.EditNumber, editNumber);
    EXPECT_EQ(MainWindowState.CurrentForm, form);
    if (c.car) {
      EXPECT_EQ(Car().Points, before.Points);
    }
  }
}

}  // namespace
