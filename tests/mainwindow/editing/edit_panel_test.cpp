// The edit panel chosen by the edit number: its rows, titles and part buttons, the side
// buttons and their questions, and the numbers that are not defined.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"

namespace {

using platform::Answer;

// Runs the panel's model routines without a window and checks the state they leave. The fixture is
// also the hooks object the handlers receive as *this, so their calls back land in its overrides.
// Open puts a car into the global MainWindowState, Select or a button handler chooses a part, and
// the tests then read EditPanelState and the scripted message log. A car has to be opened before a
// part is chosen, except where the refusal without a file is what is tested.
class EditPanelTest : public ::testing::Test, public tMainWindowHooks {
protected:
  // The log is cleared last, so tests that compare the whole message list see only what their own
  // steps said.
  void Open(const char* car) {
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + car;
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    ASSERT_TRUE(SetFeatureFile(1, *this));
    messages->log.clear();
  }
  // Inside the class the plain name finds this member, which takes no argument; the :: reaches the
  // free routine.
  void PrepareEditPanel() override { ::PrepareEditPanel(*this); }
  void ShowEditPanel() override { ++shown; }
  // The number is set first because the rebuild takes its rows and titles from it.
  void Select(int n) {
    SetEditNumber(n, *this);
    ::PrepareEditPanel(*this);
  }
  // Rows count from 1, so Codes()[0] is row 1 and slot 0 of RowVariable is left out.
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (int r = 1; r <= kEditRows; ++r) codes.push_back(EditPanelState.RowVariable[static_cast<std::size_t>(r)]);
    return codes;
  }
  // Sorting by Left gives the order on the screen, whatever the order of the table. The loop binds
  // by reference because the addresses kept must be those of the table's own buttons.
  std::vector<std::string> PlacedButtons() const {
    std::vector<const tPartButton*> placed;
    for (const tPartButton& b : EditPanelState.PartButtons)
      if (b.Visible) placed.push_back(&b);
    std::sort(placed.begin(), placed.end(), [](auto* a, auto* b) { return a->Left < b->Left; });
    std::vector<std::string> names;
    for (const tPartButton* b : placed) names.push_back(b->Name);
    return names;
  }
  // A reference, so a test can change the open file in place to set up its case.
  TSuspensionGeometryRecord& G() { return MainWindowState.GeoFile(1).Geometry(); }

  platform::ScopedScriptedMessages messages;
  int shown = 0;
};

TEST_F(EditPanelTest, TheSuspensionShowsItsPointsOnTheSideEditedWithTitleAndFileLine) {
  Open("double_aarm_front.gem");
  Select(1);
  EXPECT_EQ(Codes(), (std::vector<int>{1, 2, 3, 4, 5, 6, 300, 301, 303}));
  EXPECT_EQ(EditPanelState.EditPartName, "Suspension");
  EXPECT_EQ(EditPanelState.HighlightPartPrefix, "Chassis");
  EXPECT_EQ(EditPanelState.Button("SuspensionButton").Caption, "&SUSPENSION");
  EXPECT_EQ(EditPanelState.Button("SteeringButton").Caption, "S&teering");
  EXPECT_EQ(EditPanelState.SideLabel, "Both sides");
  EXPECT_EQ(EditPanelState.BothSidesCaption, "&BOTH");
  EXPECT_EQ(EditPanelState.CoordsLabel, "Chassis coords");
  EXPECT_EQ(EditPanelState.Row(4).Position, 8);
  EXPECT_TRUE(EditPanelState.FilenameLineShown);
  EXPECT_EQ(EditPanelState.FilenameLinePosition, 21);
  EXPECT_EQ(EditPanelState.UndoPointsEdit.File, 1);
  EXPECT_EQ(EditPanelState.UndoPointsEdit.Edit, 1);
  // While this is false the option handlers write nothing to the file, so filling the panel has to
  // end with it true.
  EXPECT_TRUE(MainWindowState.EditsLive);
  EXPECT_GT(shown, 0);

  G().Want_Asymmetric = true;
  // EditSides is 0 for both sides, 1 for the right and 2 for the left.
  MainWindowState.Display.EditSides = 2;
  Select(1);
  // A left point has the right one's code plus 100, so 3 becomes 103; 300, 301 and 303 stay the
  // same on either side.
  EXPECT_EQ(Codes(), (std::vector<int>{101, 102, 103, 104, 105, 106, 300, 301, 303}));
  EXPECT_EQ(EditPanelState.SideLabel, "Left side");
}

TEST_F(EditPanelTest, ADoubleAArmFileShowsItsPartButtonsLeftToRight) {
  Open("double_aarm_front.gem");
  Select(0);
  EXPECT_EQ(PlacedButtons(),
            (std::vector<std::string>{"SuspensionButton", "SteeringButton", "AuxiliaryButton", "SwaybarButton",
                                      "ThirdSpringButton", "PivotButton", "HalfshaftButton", "ClearanceButton",
                                      "FixtureButton", "SketchButton", "OriginButton", "NotesButton"}));
  EXPECT_EQ(EditPanelState.Button("SuspensionButton").Left, 136);
  // Edit number 0 shows no row.
  EXPECT_EQ(Codes(), std::vector<int>(9, -1));
}

TEST_F(EditPanelTest, PartButtonsChooseTheirEditNumberOrSayWhyNot) {
  Open("double_aarm_front.gem");
  PartButtonClick("OriginButton", *this);
  EXPECT_EQ(MainWindowState.EditNumber, 9);
  // Code 0 is the origin's own point, not an empty row, which holds -1.
  EXPECT_EQ(Codes()[0], 0);
  EXPECT_TRUE(EditPanelState.MemoShown);
  EXPECT_EQ(EditPanelState.MemoLines.back(), "Otherwise it will move all the other points.");
  // These three are refused: each adds one message and the edit number stays 9.
  PartButtonClick("MacPhersonButton", *this);
  PartButtonClick("RearAxleButton", *this);
  PartButtonClick("Extra1Button", *this);
  const std::string file = "\r\nThe file is " + G().Suspension_File_Name;
  EXPECT_EQ(messages->Messages(), (std::vector<std::string>{"This file is not a MacPherson Strut Type" + file,
                                                            "This file is not a solid rear axle type" + file,
                                                            "Extra #1: not yet available"}));
  EXPECT_EQ(MainWindowState.EditNumber, 9);
}

TEST_F(EditPanelTest, UndefinedNumbersAreReportedAndTheRowsStay) {
  Open("double_aarm_front.gem");
  Select(1);
  Select(27);
  // The rebuild, the combo boxes and the check sums each say so, in one box.
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva:  PreareEditPanel  has invalid EditNumber 27\n"
                                                           "RazOvuva  UpdateComboBoxes  EditNumber=27\n"
                                                           "RazOvuva  UpdateEditCheckSums has EditNumber=27"});
  EXPECT_EQ(Codes()[0], 1);
  messages->log.clear();
  // Called directly, not through Select, so no rebuild from the test adds its own complaints to
  // this one.
  SetEditNumber(216, *this);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva  SetEditNumber( 216 ) not defined"});
}

TEST_F(EditPanelTest, OneSideOfASymmetricFileAsksToMakeItAsymmetric) {
  Open("double_aarm_front.gem");
  Select(1);
  // One answer for each click: No leaves the file symmetric with both sides edited, Yes sets the
  // flag and goes to the left side.
  messages->answers = {Answer::No, Answer::Yes};
  LeftSideButtonClick(*this);
  EXPECT_FALSE(G().Want_Asymmetric);
  EXPECT_EQ(MainWindowState.Display.EditSides, 0);
  LeftSideButtonClick(*this);
  EXPECT_TRUE(G().Want_Asymmetric);
  EXPECT_TRUE(G().GeometryChanged);
  EXPECT_EQ(MainWindowState.Display.EditSides, 2);
  // No Select comes between, so the click itself has rebuilt the rows.
  EXPECT_EQ(Codes()[0], 101);
  EXPECT_EQ(messages->Questions(), std::vector<std::string>(2, "Do you want this file to be Asymmetric?"));

  // The data is still symmetric: Both makes the file symmetric again.
  BothSidesButtonClick(*this);
  EXPECT_FALSE(G().Want_Asymmetric);
  EXPECT_EQ(MainWindowState.Display.EditSides, 0);
}

TEST_F(EditPanelTest, BothSidesOnDataThatIsNotSymmetricEditsTheRightSide) {
  Open("double_aarm_front.gem");
  G().Want_Asymmetric = true;
  // Point 103 is the left partner of point 3; moving it alone by 1.0 breaks the symmetry that Both
  // requires.
  G().Points[103].Z += 1.0;
  MainWindowState.Display.EditSides = 2;
  Select(1);
  BothSidesButtonClick(*this);
  EXPECT_EQ(MainWindowState.Display.EditSides, 1);
  EXPECT_EQ(messages->Messages().back(),
            "The data is not symmetric - do not use the BOTH option.\r\nYou can now edit the RIGHT side");
  // Row 1 goes from 101 back to 1, the right side's code.
  EXPECT_EQ(Codes()[0], 1);
}

TEST_F(EditPanelTest, WithoutAFileThePanelSaysWhyAndShowsNoRows) {
  // Relies on no file being open in MainWindowState.
  Select(1);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"You must OPEN a Geometry file before editing."});
  EXPECT_EQ(Codes(), std::vector<int>(9, -1));
}

}  // namespace
