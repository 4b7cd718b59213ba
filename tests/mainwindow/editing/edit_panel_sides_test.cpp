// The sides and parts the panel's buttons choose: the lateral locator edits both sides
// only while it is shown, a pitman-arm car steers through its pitman panel, a typed jig
// value turns its panel red and is given up when the jig edit is left, and a built hub
// and spindle makes a move of B ask first.

#include <gtest/gtest.h>

#include <string>

#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/fixture_panel.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "tests/mainwindow/editing/edit_panel_fixture.h"

using platform::Answer;
using testing_support::EditPanelTest;

namespace {

class PanelSidesTest : public EditPanelTest {};

}  // namespace

TEST_F(PanelSidesTest, TheLateralLocatorsBothSidesEndWithItOnAnAsymmetricCar) {
  Open("four_link_panhard_rear.gem");
  G().Want_Asymmetric = true;
  const tGeoPoint left = P(105);
  MainWindowState.Display.EditSides = 2;
  PartButtonClick("LateralButton", *this);
  EXPECT_EQ(MainWindowState.EditNumber, 13);
  EXPECT_EQ(MainWindowState.Display.EditSides, 0);
  // The next part edits the side chosen before, and a typed point stays on it.
  PartButtonClick("RearAxleButton", *this);
  EXPECT_EQ(MainWindowState.EditNumber, 12);
  EXPECT_EQ(MainWindowState.Display.EditSides, 2);
  MainWindowState.Display.EditSides = 1;
  PartButtonClick("LateralButton", *this);
  PartButtonClick("AuxiliaryButton", *this);
  EXPECT_EQ(MainWindowState.Display.EditSides, 1);
  EXPECT_EQ(P(105), left);
}

TEST_F(PanelSidesTest, TheSteeringButtonOfAPitmanArmCarOpensItsPitmanPanel) {
  Open("demo89.gem");
  ASSERT_TRUE(G().PitmanArm_Type);
  PartButtonClick("SteeringButton", *this);
  EXPECT_EQ(MainWindowState.EditNumber, 25);
  Open("double_aarm_front.gem");
  ASSERT_TRUE(SetFeatureFile(2, *this));
  PartButtonClick("SteeringButton", *this);
  EXPECT_EQ(MainWindowState.EditNumber, 2);
}

TEST_F(PanelSidesTest, ATypedJigValueTurnsItsPanelRedAndLeavingTheJigGivesItUp) {
  Open("double_aarm_front.gem");
  Select(201);
  ASSERT_EQ(MainWindowState.EditJigMode, 1);
  ASSERT_TRUE(G().Have_RightLower);
  int row = 1;
  while (row <= 9 && (EditPanelState.RowVariable[static_cast<std::size_t>(row)] < 601)) ++row;
  ASSERT_LE(row, 9);
  Type(row, tAxis::X, "1.5");
  EXPECT_EQ(MainWindowState.EditJigMode, 2);
  EXPECT_EQ(JigEditModeState.AssembleNeed, tNeedColor::Red);

  // Leaving asks; No keeps the jig edit, Yes gives the typed jig up.
  messages->answers = {Answer::No};
  Select(1);
  EXPECT_EQ(MainWindowState.EditNumber, 201);
  EXPECT_TRUE(G().Have_RightLower);
  messages->answers = {Answer::Yes};
  Select(1);
  EXPECT_EQ(MainWindowState.EditNumber, 1);
  EXPECT_EQ(MainWindowState.EditJigMode, 0);
  EXPECT_FALSE(G().Have_RightLower);
}

TEST_F(PanelSidesTest, ABuiltHubAndSpindleMakesAMoveOfTheBallJointsAsk) {
  Open("double_aarm_front.gem");
  MainWindowState.Display.EditSides = 1;
  SetFixturePanel(1, *this);
  Select(1);
  const tGeoPoint b = P(2);
  messages->answers = {Answer::Cancel};
  Type(2, tAxis::Z, "7");
  EXPECT_EQ(P(2), b);
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_EQ(messages->Questions()[0].rfind("This change will alter the Hub-and-Spindle structure", 0), 0u);
}
