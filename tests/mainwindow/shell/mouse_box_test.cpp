// The mouse box of the main paint box: when it counts as drawn, and which part the
// points nearest its corners choose in each mouse mode.

#include <gtest/gtest.h>

#include "geometry/geometry_record.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/shell/mouse_box.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

// Writes the corners straight into the shared MainWindowState in the order given, without handling
// a press or a release, so a case can put the end to the left of or above the start.
void SetBox(int x1, int y1, int x2, int y2) {
  auto& st = MainWindowState;
  st.MouseBoxStartX = x1, st.MouseBoxStartY = y1, st.MouseBoxEndX = x2, st.MouseBoxEndY = y2;
}

TEST(MouseBox, IsValidOnlyInsideThePaintBoxAndWhicheverWayItWasDrawn) {
  // Has to come before the first SetBox: the corners are global state and stay set once written.
  EXPECT_FALSE(ValidMouseBox(400, 300)) << "no box drawn yet";
  struct tCase {
    int x1, y1, x2, y2;
    bool valid;
  };
  // The paint box is 400 by 300 here. Its edges count as inside, so 0,0 to 400,300 is valid, while
  // one pixel more (401 or 301) or a start at -1 makes the whole box invalid rather than clipping
  // it.
  for (const tCase& c : {tCase{10, 20, 110, 70, true}, {110, 70, 10, 20, true}, {0, 0, 400, 300, true},
                         {0, 0, 401, 300, false}, {0, 0, 400, 301, false}, {-1, 5, 10, 10, false}}) {
    SetBox(c.x1, c.y1, c.x2, c.y2);
    const auto box = ValidMouseBox(400, 300);
    ASSERT_EQ(box.has_value(), c.valid) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    // Only the box drawn backwards is compared: from 110,70 to 10,20 it has to come back as
    // 10,20,110,70, the smaller coordinates first.
    if (c.valid && c.x1 == 110) {
      EXPECT_EQ(*box, (platform::CanvasRect{10, 20, 110, 70}));
    }
  }
  // The window made smaller than the box.
  SetBox(10, 20, 110, 70);
  EXPECT_FALSE(ValidMouseBox(100, 300));
}

TEST(MouseBox, ViewKindFollowsTheAnglesWithinATolerance) {
  auto& view = MainWindowState.View;
  struct tCase {
    double e, r, s;
    tViewKind kind, withoutSpinTest;
  };
  // A spin of 0.0005 still counts as Rear, which is the tolerance at work. A spin of 10 turns Side
  // into General, unless false is passed to leave the spin out of the test, and then it is Side
  // again.
  for (const tCase& c : {tCase{0, 0, 0.0005, tViewKind::Rear, tViewKind::Rear},
                         {0, -180, 0, tViewKind::Front, tViewKind::Front},
                         {0, 90, 0, tViewKind::Side, tViewKind::Side},
                         {0, 90, 10, tViewKind::General, tViewKind::Side},
                         {90, 0, 0, tViewKind::Plan, tViewKind::Plan},
                         {30, 20, 0, tViewKind::General, tViewKind::General}}) {
    view.Elevation = c.e, view.Rotation = c.r, view.Spin = c.s;
    EXPECT_EQ(CurrentViewKind(), c.kind) << c.e << " " << c.r << " " << c.s;
    EXPECT_EQ(CurrentViewKind(false), c.withoutSpinTest) << c.e << " " << c.r << " " << c.s;
  }
}

// Runs the edit routines without a window: Open loads a car into the state, Pick writes the two
// points a mouse box would have chosen, and the test calls the routine and reads back EditNumber.
class MouseEditTest : public MainWindowTest {
protected:
  void Open(const char* car) {
    MainWindowState.CurrentFileName = TestCar(car);
    // A failed load ends only Open, because ASSERT_TRUE returns from the function it stands in;
    // the calling test carries on.
    ASSERT_TRUE(LoadGeometryFile(false, hooks));
    // Drops anything the load reported, so that the tests compare only what the edit routines say.
    messages->log.clear();
  }
  void Pick(int start, int end) {
    auto& st = MainWindowState;
    st.PickedStartPoint = start;
    st.PickedEndPoint = end;
    // Cleared so that a number left by the pick before can not pass for the result of this one.
    st.EditNumber = 0;
  }
  tMainWindowHooks hooks;
};

TEST_F(MouseEditTest, VehiclePointsChooseTheEditNumberOfTheirPart) {
  Open("double_aarm_front.gem");
  auto& st = MainWindowState;
  // The pair 28 and 0 gives 3 in both orders: a 0 at one corner does not hide the point at the
  // other.
  struct tCase {
    int start, end, editNumber;
  };
  // The suspension is tried before the swaybar; a member point chooses its part at
  // either corner.
  for (const tCase& c : {tCase{5, 5, 1}, {33, 1, 1}, {28, 0, 3}, {0, 28, 3}, {108, 9, 2}, {133, 34, 4},
                         {30, 30, 5}, {37, 37, 6}, {42, 42, 8}, {40, 40, 10}}) {
    Pick(c.start, c.end);
    st.Display.EditSides = 0;
    EXPECT_TRUE(ProcessEditCarPoints()) << c.start << "-" << c.end;
    EXPECT_EQ(st.EditNumber, c.editNumber) << c.start << "-" << c.end;
    // A symmetric car is edited on both sides.
    EXPECT_EQ(st.Display.EditSides, 0) << c.start << "-" << c.end;
  }
  EXPECT_TRUE(messages->log.empty());
  // The lateral link is one part of both sides.
  st.Display.EditSides = 2;
  // EditSides is 2 at this point, so the 0 expected below must have been written by the call.
  Pick(71, 71);
  EXPECT_TRUE(ProcessEditCarPoints());
  EXPECT_EQ(st.EditNumber, 13);
  EXPECT_EQ(st.Display.EditSides, 0);
}

TEST_F(MouseEditTest, AnAsymmetricCarIsEditedOnTheSideThatWasPicked) {
  Open("double_aarm_front.gem");
  MainWindowState.GeoFile(1).Geometry().Want_Asymmetric = true;
  // The point number decides the side: 5 gives side 1, 102 and 105 give side 2. In the order 2, 1,
  // 2 each call has to change the value the one before it left.
  for (const auto& [point, side] : {std::pair{105, 2}, {5, 1}, {102, 2}}) {
    Pick(point, point);
    ASSERT_TRUE(ProcessEditCarPoints());
    EXPECT_EQ(MainWindowState.Display.EditSides, side) << point;
  }
}

TEST_F(MouseEditTest, TheSuspensionsEditNumberFollowsItsType) {
  for (const auto& [car, editNumber] : {std::pair{"macpherson_front.gem", 11}, {"four_link_panhard_rear.gem", 12}}) {
    MainWindowState.Reset();
    Open(car);
    // The same point gives edit number 1 on the double A-arm car above; here it gives 11 or 12.
    Pick(5, 5);
    ASSERT_TRUE(ProcessEditCarPoints()) << car;
    EXPECT_EQ(MainWindowState.EditNumber, editNumber) << car;
  }
}

TEST_F(MouseEditTest, APartTheCarDoesNotHaveOrNoPartIsSaidOnceAndEditsNothing) {
  Open("double_aarm_front.gem");
  Pick(52, 52);
  EXPECT_FALSE(ProcessEditCarPoints());
  // The log is not cleared between the two picks, so the comparison below also proves one message
  // for each, in this order.
  Pick(0, 99);
  EXPECT_FALSE(ProcessEditCarPoints());
  EXPECT_EQ(messages->Messages(), (std::vector<std::string>{"This suspension does not have Drag-Link steering",
                                                            "ProcessEditCarPoints undefined event\nPointP1 0\nPointP2 99"}));
  EXPECT_EQ(MainWindowState.EditNumber, 0);
}

TEST_F(MouseEditTest, PartsModesChooseTheArmsAndUprightOrTheirJigs) {
  Open("double_aarm_front.gem");
  struct tCase {
    int point, mode, editNumber;
  };
  // The mode sets the hundreds and the point sets the rest: point 2 gives 101 in mode 2 and 201 in
  // mode 3. Point 103 gives 101 as well, so the side picked makes no difference to the number.
  for (const tCase& c : {tCase{2, 2, 101}, {103, 2, 101}, {2, 3, 201}, {5, 2, 102}, {6, 3, 202}, {11, 2, 103},
                         {112, 3, 203}}) {
    Pick(c.point, c.point);
    EXPECT_TRUE(ProcessEditJigPoints(c.mode, hooks)) << c.point << " mode " << c.mode;
    EXPECT_EQ(MainWindowState.EditNumber, c.editNumber) << c.point << " mode " << c.mode;
  }
  EXPECT_TRUE(messages->log.empty());
  // Switched off in the loaded geometry, so that point 63 belongs to a part this car lacks and the
  // routine has to refuse it.
  MainWindowState.GeoFile(1).Geometry().Want_Data_Pot = false;
  Pick(63, 63);
  EXPECT_FALSE(ProcessEditJigPoints(2, hooks));
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{"This suspension does not have a data pot or second shock"});
}

TEST_F(MouseEditTest, AnEditModeOutsideOneToThreeIsReported) {
  Open("double_aarm_front.gem");
  MainWindowSettings.PermitProcessMouseEdit = 4;
  ProcessEditOption(hooks);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"ProcessEditOption has PermitProcessMouseEdit= 4 undefined"});
}

}  // namespace
