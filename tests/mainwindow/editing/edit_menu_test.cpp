// The commands of the Edit menu and of the edit panel's buttons without a window: the
// type commands on cars of each type, the type description, the help topics of the edit
// numbers, the printout, the numeric display codes, the table of 32nds and the small
// Utility commands.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_upright.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_jig_files.h"
#include "mainwindow/editing/edit_menu_commands.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_buttons.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/suspension_type_commands.h"
#include "mainwindow/editing/utility_toggles.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/shell/numeric_display.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_state.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The fixture is itself the tMainWindowHooks that the commands take, so a test passes *this and
// needs no window. PrepareEditPanel runs the real panel code, PrepareMenus only counts its calls,
// and SetStatusText keeps just the last text for the test to compare.
class EditMenuTest : public ::testing::Test, public tMainWindowHooks {
protected:
  // The loader gets no file name as an argument, so CurrentFileName is set first. The log is
  // cleared last, so that a test sees only the messages of its own commands. A failed ASSERT here
  // returns from Open alone; the calling test goes on.
  void Open(const std::string& car) {
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + car;
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    ASSERT_TRUE(SetFeatureFile(MainWindowState.nGeoFiles, *this));
    messages->log.clear();
  }
  // The leading :: is needed: inside the class the plain name finds this member, which takes no
  // argument.
  void PrepareEditPanel() override { ::PrepareEditPanel(*this); }
  void PrepareMenus() override { ++menusPrepared; }
  void SetStatusText(const std::string& text) override { status = text; }
  // Looks the record up on each call, so it follows nGeoFeature. A file has to be open first.
  TSuspensionGeometryRecord& G() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }

  platform::ScopedScriptedMessages messages;
  int menusPrepared = 0;
  std::string status;
};

// One command on one car. An editNumber above 0 means that the edit opens, and refusal is not
// looked at; with 0 the refusal is compared and sides is not looked at.
struct tTypeCase {
  const char* car;
  void (*click)(tMainWindowHooks&);
  int editNumber;       // 0: refused
  const char* refusal;  // first line of the refusal
  int sides = -1;       // the sides edited afterwards, -1: unchanged
};

TEST_F(EditMenuTest, ATypeCommandEditsItsPartOnAFileOfItsTypeAndRefusesOtherFiles) {
  // EditFrontAxleClick has two refusals: the four-link car, which does have a solid rear axle, is
  // told that its axle is not a steered one, while the double A-arm car gets the same text as from
  // EditRearaxleClick.
  const tTypeCase cases[] = {
      {"macpherson_front.gem", EditStrutClick, 11, ""},
      {"double_aarm_front.gem", EditStrutClick, 0, "This file is not a MacPherson Strut"},
      {"double_aarm_front.gem", EditFiveLinkClick, 0, "This file is not a Five-Link Independent Type"},
      {"double_aarm_front.gem", EditTrailArmClick, 0, "This file is not a Trailing-Link"},
      {"four_link_panhard_rear.gem", EditRearaxleClick, 12, ""},
      {"double_aarm_front.gem", EditRearaxleClick, 0, "This file is not a solid rear axle type"},
      {"four_link_panhard_rear.gem", EditFrontAxleClick, 0, "This file is not a steered solid axle type"},
      {"double_aarm_front.gem", EditFrontAxleClick, 0, "This file is not a solid rear axle type"},
      {"four_link_panhard_rear.gem", EditLateralClick, 13, "", 0},
      {"watts_link_rear.gem", EditWattsLinkClick, 17, "", 0},
      {"double_aarm_front.gem", EditFixtureClick, 14, "", 0},
      {"macpherson_front.gem", EditFixtureClick, 0, "This file is not a Double A-arm Type"},
  };
  for (const tTypeCase& c : cases) {
    // EditNumber has to be 0 again before each case: a refused command is checked by EditNumber
    // still being 0, and a number left from the previous case would fail that check.
    platform::ResetProgramState();
    Open(c.car);
    // Starting from 1 makes a change to 0 visible. The lateral case has sides 0 and expects 0
    // afterwards; the strut case keeps the default -1 and expects the 1 set here.
    MainWindowState.Display.EditSides = 1;
    c.click(*this);
    if (c.editNumber > 0) {
      EXPECT_EQ(MainWindowState.EditNumber, c.editNumber) << c.car;
      EXPECT_EQ(EditPanelState.EditNumberCopy, c.editNumber) << c.car;
      EXPECT_EQ(MainWindowState.Display.EditSides, c.sides >= 0 ? c.sides : 1) << c.car;
    } else {
      EXPECT_EQ(MainWindowState.EditNumber, 0) << c.car;
      // A refusal is one message of two lines, the reason and the file's name, so ElementsAre also
      // fails if a second message appears.
      EXPECT_THAT(messages->Messages(),
                  ElementsAre(std::string(c.refusal) + "\nThe file is " + G().Suspension_File_Name))
          << c.car;
    }
  }
}

TEST_F(EditMenuTest, TheTrailingCommandPrefersTheArmWhenBothFlagsAreSet) {
  Open("double_aarm_front.gem");
  // Both flags are forced on, whatever the car file says. With both set the command gives 22; once
  // the arm flag is cleared the link flag is still true and the same command gives 16, even though
  // edit 22 is open at that moment.
  G().TrailingArm_Type = G().TrailingLink_Type = true;
  EditTrailArmClick(*this);
  EXPECT_EQ(MainWindowState.EditNumber, 22);
  G().TrailingArm_Type = false;
  EditTrailArmClick(*this);
  EXPECT_EQ(MainWindowState.EditNumber, 16);
}

TEST_F(EditMenuTest, WithoutAFileEveryChoiceSaysSoAndChangesNothing) {
  ChooseEditNumber(1, *this);
  EditStrutClick(*this);
  EditShowTypeClick();
  EXPECT_EQ(MainWindowState.EditNumber, 0);
  EXPECT_THAT(messages->Messages(),
              ElementsAre("There are no files Open", "There are no files Open", "There are no files Open"));
}

TEST_F(EditMenuTest, ShowTypeDescribesTypeFlagsSteeringUnitsAndLayoutInOneBox) {
  Open("double_aarm_front.gem");
  TSuspensionGeometryRecord& g = G();
  // The flags that shape the text are set by hand, so the expected string does not depend on the
  // contents of the car file. With no type flag on, nothing follows "Type is 13 ".
  g.Suspension_Type = 13;
  g.MacPherson_Type = g.RearAxle_Type = false;
  g.Want_Spring = g.Want_Shock = true;
  g.Want_Data_Pot = g.Want_Swaybar = g.Want_Shock_Pivot = g.Want_Halfshaft = g.Want_Clearance = false;
  g.Want_Third_Spring = g.Want_Separate_Shock = g.DoubleCrank_Type = g.RockerSteer_Type = false;
  g.Save_Separate_Shock = g.DragLink_Type = g.NoSteering_Type = g.SolidAxle_Steer = false;
  g.Metric_Units = g.Want_Asymmetric = false;
  g.FiveLink_Type = g.TrailingLink_Type = g.TrailingArm_Type = g.MultiLinkStrut_Type = false;
  EditShowTypeClick();
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0], "File " + g.Suspension_File_Name +
                                         "\nType is 13 \n\nSpring Shock \nSteering rack and pinion\n\n"
                                         "Units are Standard (inches)\nSymmetric\n\n"
                                         "Independent \nEdit:  Type of suspension");

  // A rear axle that steers and says it does not: the contradiction first, then the steering line.
  messages->log.clear();
  // The flags set above stay as they were; only these four change, so the differences in the text
  // come from them.
  g.RearAxle_Type = g.SolidAxle_Steer = g.NoSteering_Type = g.WattsOnAxle_Type = true;
  EditShowTypeClick();
  ASSERT_EQ(messages->Messages().size(), 1u);
  const std::string text = messages->Messages()[0];
  // rfind with position 0 can match only at the very start, so a result of 0 means "begins with"
  // and anything else gives npos.
  EXPECT_EQ(text.rfind("SolidAxle_Steer is TRUE and NoSteering_Type is TRUE\n\nFile ", 0), 0u);
  EXPECT_THAT(text, HasSubstr("Type is 13 Solid Rearaxle Watts link On Axle \n"));
  EXPECT_THAT(text, HasSubstr("\nNo steering but RearAxle_Steer\n"));
  EXPECT_THAT(text, HasSubstr("\nSolid rear axle Steer Watts-on-Axle\n"));
}

TEST_F(EditMenuTest, TheHelpButtonOpensTheTopicOfTheEditOrSaysThatItHasNone) {
  struct tCase {
    int edit, context;
    const char* message;
  };
  // A context of 0 goes with a message that there is no help, and a real context goes with an
  // empty message, which the loop takes as "nothing may be said".
  const tCase cases[] = {{1, 602, ""},
                         {19, 608, ""},
                         {25, 626, ""},
                         {111, 1706, ""},
                         {223, 1735, ""},
                         {22, 0, "Edit: Trailing Arm does not have Help"},
                         {121, 0, "New_Edit: Auxiliary (Spring, Shock, etc.) not have Help"},
                         {45, 0, "Edit: Help for this panel is not yet available"}};
  for (const tCase& c : cases) {
    messages->log.clear();
    MainWindowState.EditNumber = c.edit;
    EXPECT_EQ(EditHelpButtonClick(*this), c.context) << c.edit;
    // The status text is expected for edits without a topic too: edit 45 still shows "Help: Edit
    // 45".
    EXPECT_EQ(status, "Help: Edit " + std::to_string(c.edit));
    if (*c.message) {
      EXPECT_THAT(messages->Messages(), ElementsAre(c.message)) << c.edit;
    } else {
      EXPECT_TRUE(messages->Messages().empty()) << c.edit;
    }
  }
}

TEST_F(EditMenuTest, ThePrintoutListsTheRowsInUseAndTheDesignPanelOrTheNotes) {
  tEditPrintout panel;
  panel.FileName = "front.gem";
  panel.SideCaption = "Both sides";
  panel.EditTitle = "Suspension";
  panel.EditNumber = 1;
  // The first field decides whether a row is printed: row 1 holds 1 and appears, while rows 2 and
  // 3 hold 0 and -1 and are left out.
  panel.Rows[1] = {1, "A Lower A-arm front", "  -8.000", "  11.000", "   4.000", "12.207"};
  panel.Rows[2] = {0, "unused", "", "", "", ""};
  panel.Rows[3] = {-1, "unused", "", "", "", ""};
  panel.Design[1] = {"Kingpin axis", "7.5", true};
  // The last field is whether the value shows. With false the line keeps the padded name and drops
  // the value, so "hidden" must not appear in the printout.
  panel.Design[2] = {"Scrub radius", "hidden", false};
  const std::vector<std::string> lines = EditPrintoutLines(panel);
  // Four heading lines, one row in use, a blank line with the "Design Panel:" title, and six
  // design lines: 13 in all. The six are printed although only two entries are filled here.
  ASSERT_EQ(lines.size(), 4u + 1 + 2 + 6);
  EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 7),
              ElementsAre("File front.gem", "Side Both sides", "Edit Suspension", "",
                          "A Lower A-arm front             -8.000  11.000   4.000  12.207", "", "Design Panel:"));
  EXPECT_EQ(lines[7], "Kingpin axis                    7.5");
  EXPECT_EQ(lines[8], "Scrub radius                  ");
  // Index 0 for a row and 7 for a design line lie outside what the printout uses; they give a text
  // with the number instead of failing.
  EXPECT_EQ(RowPrintLine(panel, 0), "Unknown 0");
  EXPECT_EQ(DesignPrintLine(panel, 7), "Unknown 7");

  // Edit 40 is the notes edit. The rows and design entries are still filled, so this also shows
  // that the notes replace them and are not added to them.
  panel.EditNumber = 40;
  panel.Notes = {"first note", "second note"};
  EXPECT_THAT(EditPrintoutLines(panel),
              ElementsAre("File front.gem", "Side Both sides", "Edit Suspension", "", "first note", "second note"));
}

TEST_F(EditMenuTest, TheNumericComboGivesTheCodeOfTheFirstPieceItContains) {
  // Some texts begin other ones: "Decimal XX.XXX" is the start of "Decimal XX.XXXXX ", and "16
  // Fraction XX X/16" of its "+Error" form. A search by contained text therefore has to try the
  // longer piece first, or codes 1 and 11 would come out as 0 and 10.
  const std::pair<const char*, int> cases[] = {{"Decimal XX.XXX", 0},
                                               {"Decimal XX.XXXXX ", 1},
                                               {"16 Fraction XX X/16", 10},
                                               {"16 Fraction XX X/16 +Error", 11},
                                               {"32 Fraction XX X/32", 20},
                                               {"32 Fraction XX X/32 +Error", 21},
                                               {"64 Fraction XX X/64", 30},
                                               {"64 Fraction XX X/64 +Error", 31},
                                               {"Millimeters", 90},
                                               {"Furlongs", -1}};
  for (const auto& [text, code] : cases) EXPECT_EQ(NumericDisplayCodeOf(text), code) << text;

  NumericComboBoxChange("32 Fraction XX X/32", *this);
  NumericComboBoxChange("32 Fraction XX X/32", *this);
  EXPECT_EQ(ProgramOptions.SystemFraction, 20);
  EXPECT_EQ(menusPrepared, 1);  // the same format again prepares nothing, yet says its code
  // An unknown text is not ignored: it stores -1 over the 20 set before, and both lines of its
  // report come in a single message.
  NumericComboBoxChange("Furlongs", *this);
  EXPECT_EQ(ProgramOptions.SystemFraction, -1);
  EXPECT_THAT(messages->Messages(),
              ElementsAre("RazOvuva  Numeric Display code 20", "RazOvuva  Numeric Display code 20",
                          "Unknown case Furlongs\nRazOvuva  Numeric Display code -1"));
}

TEST_F(EditMenuTest, TheTableOfThirtySecondsHoldsEightLinesOfFourReducedEntries) {
  // Entry n is n/32 in lowest terms, four to a line: 4/32 prints as 1/ 8 and 32/32 as 1/ 1. A
  // blank line follows each of the eight lines, hence 16 strings, with the last fractions, 29 to
  // 32, at index 14.
  const std::vector<std::string> lines = FractionTableLines();
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], " 1/32= 0.03125    1/16= 0.06250    3/32= 0.09375    1/ 8= 0.12500");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[14], "29/32= 0.90625   15/16= 0.93750   31/32= 0.96875    1/ 1= 1.00000");
  for (std::size_t k = 1; k < lines.size(); k += 2) EXPECT_EQ(lines[k], "");
}

TEST_F(EditMenuTest, UndoNumbersNameTheEditAndBothUndoCopies) {
  // Only the edit copy of the undo is given numbers. The page copy is left alone and reports -1
  // for both its file and its number.
  MainWindowState.EditNumber = 4;
  EditPanelState.UndoPointsEdit.File = 2;
  EditPanelState.UndoPointsEdit.Edit = 4;
  UtilityShowUndoClick();
  EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva  Utility: Show undo with EditNumber=4\n"
                                                "UndoEditFile=2  UndoEditNumber=4\n"
                                                "UndoPageFile=-1  UndoPageNumber=-1"));
}

TEST_F(EditMenuTest, TheDateCheckReadsTheDayMonthAndYearBack) {
  // The moment is read in local time and named in the user's language: the test's own
  // zone and the English names of the C locale.
  const char* zone = std::getenv("TZ");
  // Copied into a string because setenv may invalidate the pointer that getenv returned. Later the
  // pointer serves only to tell a zone that was set from one that was not.
  const std::string saved = zone ? zone : "";
  setenv("TZ", "UTC", 1);
  tzset();
  // This too must be a copy: the next setlocale call may overwrite the text that the pointer
  // refers to.
  const std::string language = std::setlocale(LC_TIME, nullptr);
  std::setlocale(LC_TIME, "C");
  // 400 days after 1 January 1970: 365 of them reach 1 January 1971 and the other 35 reach 5
  // February. The start was a Thursday and 400 leaves 1 when divided by 7, so the day is a Friday.
  const std::string text = CurrentDateText(std::chrono::system_clock::from_time_t(0) + std::chrono::hours(24 * 400));
  std::setlocale(LC_TIME, language.c_str());
  EXPECT_THAT(text, HasSubstr("\nUS date is 02/05/1971\nUS numeric Valid 2/5/1971"));
  EXPECT_EQ(text.rfind("Current date is 02/05/1971\nFormatDateTime is Friday, February 5, 1971, at 12:00 AM\n", 0), 0u);
  // An unset zone is removed again rather than set to an empty string, because the two do not mean
  // the same to the C library. The tzset below makes the restored value take effect for the tests
  // that follow.
  if (zone)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(EditMenuTest, AClickInTheTableOutsideTheNameColumnSaysWhereItWas) {
  TableStringGridMouseUp(5, 20, 0, 1, *this);
  EXPECT_THAT(messages->Messages(), ElementsAre("Table StrignGrid MouseUp at X=5  Y=20\nCell Col -1  Cell Row0"));
}

TEST_F(EditMenuTest, MotionRatiosAndAutoPaintAreToggledWithTheMenus) {
  // Each of these two calls prepares the menus once, which gives the count of 2 below.
  SetMotionRatio(false, *this);
  SetAllowAutoPaint(false, *this);
  EXPECT_FALSE(MainWindowState.DoMotionRatio);
  EXPECT_FALSE(MainWindowState.AllowAutoPaint);
  EXPECT_EQ(menusPrepared, 2);
  SetMotionRatio(true, *this);
  EXPECT_TRUE(MainWindowState.DoMotionRatio);
}

TEST_F(EditMenuTest, DudiPointAsksForAMarkedRowAndMarksNothingForACodeThatIsNoPoint) {
  Open("double_aarm_front.gem");
  // No row has been marked yet, so the instruction is shown. The two later calls have a
  // DudiVariable and return false without a word.
  EXPECT_FALSE(DudiPointPixel());
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0].rfind("To Dudi a point you must go to the Edit menu", 0), 0u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("double click on \"B Lower ball joint\"."));
  messages->log.clear();
  EditPanelState.DudiVariable = 300;
  EXPECT_FALSE(DudiPointPixel());
  EditPanelState.DudiVariable = 2;  // no solid model of an unsolved file
  EXPECT_FALSE(DudiPointPixel());
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(EditMenuTest, DudiPointsArrowIsAWideStrokeFromTheTopEdgeWithItsHeadOnThePoint) {
  platform::RecordingCanvas canvas;
  // For the point (100, 60) the shaft runs down from (100, 0), and the two strokes of the head end
  // 5 to each side and 8 above the point, at (95, 52) and (105, 52).
  DrawDudiArrow(canvas, {100, 60});
  EXPECT_THAT(canvas.CallsOf("LineTo"),
              ElementsAre(HasSubstr("100,0-100,60 pen=0,0,0/5/"), HasSubstr("100,60-95,52 pen=0,0,0/5/"),
                          HasSubstr("100,60-105,52 pen=0,0,0/5/")));
  // The strokes are drawn with width 5, yet the pen ends at 1, so later drawing on the canvas does
  // not inherit the wide line.
  EXPECT_EQ(canvas.pen.width, 1);
}

TEST_F(EditMenuTest, AnUprightOpenedOnBothSidesBecomesTheFixturePointsOfEachSideWithItsOwnWheelValues) {
  Open("double_aarm_front.gem");
  TSuspensionGeometryRecord& g = G();
  // Takes a point of the car by its number and keeps that number as the fourth member, so the
  // upright is built from the car's own coordinates.
  const auto p = [&g](int n) { return t3Dpoint{g.Points[n].X, g.Points[n].Y, g.Points[n].Z, n}; };
  Init(g.RightFix, "Right upright", false);
  ASSERT_TRUE(SetUprightPoints(g.RightFix, {p(10), p(11), p(5), p(2), p(8)}, {2, 3}, 0, {1.5, 4.0, 22.7, 6.0}));
  g.Have_RightFix = true;
  // The Loaded and Unload values differ in each pair, so that a mix-up of the two sides would show
  // in the FIX_Extra checks below.
  g.Wheel_Offset_Loaded = 1.25, g.Wheel_Offset_Unload = 1.5;
  g.Wheel_Spacer_Loaded = 0.25, g.Wheel_Spacer_Unload = 0.5;
  g.Rim_Width_Loaded = 8.0, g.Rim_Width_Unload = 9.0;
  MainWindowState.EditNumber = 203;
  // 0 edits both sides at once. The file is saved in this state and then opened in it, so one
  // upright has to fill the points of side 1 and of side 2.
  MainWindowState.Display.EditSides = 0;
  testing_support::TempFolder folder;
  const std::string file = folder.File("upright.FIX");
  ASSERT_TRUE(SaveJigFileFromPanel(file, "", {}));
  messages->log.clear();
  const std::optional<tJigNotes> shown = OpenJigFileIntoPanel(file, *this);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Description, "Right upright");
  EXPECT_EQ(MainWindowState.EditJigMode, 2);
  // Both sides get the same three body points, E, B and S in places 1 to 3, because they come from
  // the one jig; only the wheel values differ by side.
  for (int side : {1, 2}) {
    EXPECT_EQ(g.FIXcoords[side][1], g.RightFix.BodyE) << side;
    EXPECT_EQ(g.FIXcoords[side][2], g.RightFix.BodyB) << side;
    EXPECT_EQ(g.FIXcoords[side][3], g.RightFix.BodyS) << side;
  }
  // FIX_Extra[side, 1], [side, 2] and [side, 9]: rows 1 and 2 the right side, 3 and 4 the left.
  EXPECT_EQ(g.FIX_Extra[1][1], 1.25);
  EXPECT_EQ(g.FIX_Extra[1][2], 0.25);
  EXPECT_EQ(g.FIX_Extra[2][3], 8.0);
  EXPECT_EQ(g.FIX_Extra[3][1], 1.5);
  EXPECT_EQ(g.FIX_Extra[3][2], 0.5);
  EXPECT_EQ(g.FIX_Extra[4][3], 9.0);

  // The left side has no upright jig: nothing is read and nothing changes.
  MainWindowState.Display.EditSides = 2;
  // A full copy, not a reference: compared with a reference to the same record, the checks below
  // could never fail. The file is the one that opened above, so only the change of side can make
  // the call return nothing.
  const TSuspensionGeometryRecord before = g;
  EXPECT_FALSE(OpenJigFileIntoPanel(file, *this));
  EXPECT_EQ(g.FIXcoords, before.FIXcoords);
  EXPECT_EQ(g.LeftFix, before.LeftFix);
}

}  // namespace

TEST_F(EditMenuTest, CloseEditFormEndsTheEditingOrSaysThereIsNoneToClose) {
  // No file is open and EditNumber is 0, so the first call only reports. The second, with edit 1
  // open, has to bring the number back to 0.
  EditCloseEditClick(*this);
  EXPECT_THAT(messages->Messages(), ElementsAre("No reason to Close Edit form because EditNumber is 0"));
  messages->log.clear();
  Open("double_aarm_front.gem");
  ChooseEditNumber(1, *this);
  ASSERT_EQ(MainWindowState.EditNumber, 1);
  EditCloseEditClick(*this);
  EXPECT_EQ(MainWindowState.EditNumber, 0);
}
