// The jig edit modes of the edit panel on the double A-arm car: entering the lower
// A-arm's mode makes its jigs from the car, draws the arm on its jig, and a jig point
// typed into the panel moves the arm's body point rigidly through the jig frame; the
// jig state colours its panel, a missing jig is said once, and a side change makes
// the other side's jigs.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/geometry_record.h"
#include "jigs/jig_point_edits.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_menu_commands.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

namespace {

using platform::Answer;

double Distance(const tGeoPoint& a, const tGeoPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

class JigEditModeTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void SetUp() override {
    InstallJigPointEdits();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    ASSERT_TRUE(SetFeatureFile(1, *this));
    Select(1);
    messages->log.clear();
  }
  // As the Edit menu chooses a part: the choice and the rebuild say what they find
  // wrong in one box.
  void Select(int n) { ChooseEditNumber(n, *this); }
  void PrepareEditPanel() override { ::PrepareEditPanel(*this); }
  void PaintFiles() override { ++repaints; }
  TSuspensionGeometryRecord& G() { return MainWindowState.GeoFile(1).Geometry(); }

  platform::ScopedScriptedMessages messages;
  int repaints = 0;
};

TEST_F(JigEditModeTest, TheLowerArmShowsOnItsJigAndAJigEditReachesTheBodyPointThroughTheFrame) {
  ASSERT_FALSE(G().Have_RightLower);
  Select(201);
  EXPECT_EQ(MainWindowState.EditJigMode, 1);
  EXPECT_TRUE(G().Have_RightLower && G().Have_RightUpper && G().Have_RightFix);
  EXPECT_FALSE(G().Have_LeftLower);
  EXPECT_GE(repaints, 1);
  tJigAarmData& jig = G().RightLowerJig;
  // The jig holds the car's arm: body points are the pivots and the ball joint.
  EXPECT_EQ(jig.BodyA, G().Points[1]);
  EXPECT_EQ(jig.BodyB, G().Points[2]);
  EXPECT_NEAR(Distance(jig.JigA, jig.JigB), Distance(G().Points[1], G().Points[2]), 1e-9);

  platform::RecordingCanvas box1, box2;
  DrawJigPanel(1, box1, 400, 300);
  DrawJigPanel(2, box2, 400, 300);
  EXPECT_GT(box1.calls.size(), 2u);  // more than the clearing rectangle
  EXPECT_GT(box2.calls.size(), 2u);

  // Jig point B (602) typed in a row: the body B follows rigidly, the pivots stay.
  const tGeoPoint bodyA = jig.BodyA, bodyC = jig.BodyC, bodyB = jig.BodyB;
  const double jigAB = Distance(jig.JigA, jig.JigB) + 0.0;
  EditPanelState.RowVariable[2] = 602;
  EditPanelState.Row(2).BoxText(tAxis::Z) = std::to_string(jig.JigB.Z + 1.0);
  ProcessVarEdit(2, tAxis::Z, true, *this);
  EXPECT_NE(jig.BodyB, bodyB);
  EXPECT_EQ(jig.BodyA, bodyA);
  EXPECT_EQ(jig.BodyC, bodyC);
  EXPECT_NEAR(Distance(jig.BodyB, bodyB), 1.0, 1e-9);
  EXPECT_NEAR(Distance(jig.BodyA, jig.BodyB), Distance(jig.JigA, jig.JigB), 1e-9);
  EXPECT_NE(Distance(jig.JigA, jig.JigB), jigAB);
  EXPECT_TRUE(jig.AarmChanged);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(JigEditModeTest, TheJigStateColoursItsNeedPanel) {
  Select(201);
  const struct {
    int mode;
    tNeedColor color;
  } cases[] = {{2, tNeedColor::Red}, {3, tNeedColor::Yellow}, {1, tNeedColor::Panel}, {7, tNeedColor::Panel}};
  for (const auto& c : cases) {
    SetEditJigMode(c.mode, *this);
    EXPECT_EQ(JigEditModeState.AssembleNeed, c.color) << c.mode;
  }
}

TEST_F(JigEditModeTest, AMissingJigIsSaidOnceAndWrittenInItsPaintBox) {
  Select(211);  // the push-pull rod jigs come from their own jig command
  EXPECT_EQ(MainWindowState.EditJigMode, 1);
  ASSERT_EQ(messages->Messages().size(), 1u);
  // The one box leads with the jig mode's own text; the rows' rebuild adds its lines.
  EXPECT_EQ(messages->Messages()[0].rfind(
                "RazOvuva  AssembleDoubleAAgraph  EditNumber=211\nHave_RightPushPull is False\nEditJigMode is 1\n", 0),
            0u);
  platform::RecordingCanvas box1;
  DrawJigPanel(1, box1, 400, 300);
  EXPECT_EQ(box1.Texts(), std::vector<std::string>{"Have_RightPushPull is false"});
  EXPECT_EQ(messages->Messages().size(), 1u);  // a repaint says nothing more

  messages->log.clear();
  Select(217);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages().front().rfind("RazOvuva  SetEditNumber( 217 ) not defined\n", 0), 0u);
}

TEST_F(JigEditModeTest, ASideChangeInAJigModeMakesTheOtherSidesJigs) {
  Select(203);
  ASSERT_FALSE(G().Have_LeftFix);
  messages->answers = {Answer::Yes};  // the file becomes asymmetric
  LeftSideButtonClick(*this);
  EXPECT_EQ(MainWindowState.Display.EditSides, 2);
  EXPECT_TRUE(G().Have_LeftFix && G().Have_LeftLower && G().Have_LeftUpper);
  EXPECT_EQ(JigEditModeState.JigChangeCount, 1);
  EXPECT_EQ(MainWindowState.EditJigMode, 1);

  // Leaving the jig mode for a car part ends the jig edit.
  Select(1);
  EXPECT_EQ(MainWindowState.EditJigMode, 0);
}

}  // namespace
