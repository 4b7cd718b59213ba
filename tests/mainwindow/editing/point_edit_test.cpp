// Typing a value into the edit panel's rows: what reaches the current file (relative to
// the origin, mirrored to the left twin only on a symmetric edit, the strut mounts and
// the five-link joints with it), what is refused, and how undo and a save give it back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "geometry/geometry_record.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/editing/undo_points.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/value_entry.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::Answer;

// A text that fails in its fraction still gives the whole number before it: "1 a/8" yields 1 and
// "2 1/0" yields 2, both marked as not read. A fraction's lower part may itself be a decimal, as
// in "2 1/0.5", which is 2 + 2 = 4, yet 0.4 is refused.
TEST(ValFraction, PlainNumbersWholeNumbersWithAFractionAndTextsThatDoNotRead) {
  const struct {
    const char* text;
    double value;
    bool read;
  } cases[] = {
      {"1.25", 1.25, true},  {"1 3/8", 1.375, true}, {"3/8", 0.375, true},     {"   3/8", 0.375, true},
      {"2 1/0.5", 4.0, true}, {"2 1/0", 2.0, false},  {"2 1/0.4", 2.0, false},  {"1 a/8", 1.0, false},
      // A negative whole number carries its sign to the fraction, as it is read.
      {"-1 3/8", -1.375, true}, {"-1.5e1", -15.0, true},
  };
  for (const auto& c : cases) {
    const tValueEntry entry = ValFraction(c.text);
    EXPECT_EQ(entry.Read(), c.read) << c.text;
    EXPECT_DOUBLE_EQ(entry.value, c.value) << c.text;
  }
  // The code is zero for a text that reads. Here it is the place of the first bad character
  // counted from 1, the x being the fourth.
  EXPECT_EQ(ValFraction("1.5x").code, 4);
  EXPECT_EQ(ValFraction("2 1/0").code, 1);
  // Some of these would pass a plain C conversion: strtod accepts "nan" and "inf", and it stops at
  // the comma in "1,5" after reading 1. 1e400 is too large for a double.
  for (const char* bad : {"", "  ", "abc", "nan", "inf", "1e400", "1,5"}) EXPECT_NE(ValFraction(bad).code, 0) << bad;
}

// One open car, made current and edited on both sides unless a test says otherwise.
class PointEditTest : public ::testing::Test, public tMainWindowHooks {
protected:
  // The load takes its path from CurrentFileName, so the name is set first, and the loaded file is
  // then made current. A failed ASSERT here leaves only this helper, not the test that called it.
  void Open(const char* car) {
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + car;
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    ASSERT_TRUE(SetFeatureFile(1, *this));
    messages->log.clear();
  }
  void Select(int n) {
    SetEditNumber(n, *this);
    ::PrepareEditPanel(*this);
  }
  // The leading :: picks the free function; without it the name would find this member.
  void PrepareEditPanel() override { ::PrepareEditPanel(*this); }
  // The text must be in the box before the edit is processed, since ProcessVarEdit receives only
  // the row and axis and reads the text from the panel state.
  void Type(int row, tAxis axis, const std::string& text) {
    EditPanelState.Row(row).BoxText(axis) = text;
    ProcessVarEdit(row, axis, true, *this);
  }
  TSuspensionGeometryRecord& G() { return MainWindowState.GeoFile(1).Geometry(); }
  // A reference into the live table: tests copy the point into a tGeoPoint before an edit when
  // they need its old value.
  tGeoPoint& P(int n) { return G().Points[static_cast<std::size_t>(n)]; }

  platform::ScopedScriptedMessages messages;
};

TEST_F(PointEditTest, ARightPointOfASymmetricFileMovesItsLeftTwinAndIsTypedRelativeToTheOrigin) {
  Open("double_aarm_front.gem");
  ASSERT_FALSE(G().Want_Asymmetric);
  // An origin away from zero makes shown and stored values differ. It is set before Select,
  // because that is when the boxes are filled.
  P(0) = {10.0, 0.0, 5.0};
  Select(1);
  EXPECT_EQ(EditPanelState.RowVariable[3], 3);
  EXPECT_EQ(EditPanelState.Row(3).BoxText(tAxis::Z), BoxText(5.0 + P(3).Z));
  const tGeoPoint untouched = P(4);
  Type(1, tAxis::X, "12");
  // Typed 12 less the origin's X of 10 is stored as 2. Further down, 7 1/2 less the origin's Z of
  // 5 gives 2.5. These numbers are exact in binary, so plain equality is enough.
  EXPECT_EQ(P(1).X, 2.0);
  EXPECT_EQ(P(101).X, 2.0);
  EXPECT_EQ(EditPanelState.Row(1).BoxText(tAxis::X), "12");  // the row keeps what was typed
  Type(3, tAxis::Z, "7 1/2");
  EXPECT_EQ(P(3).Z, 2.5);
  EXPECT_EQ(P(103).Z, 2.5);
  EXPECT_EQ(P(4), untouched);
  EXPECT_TRUE(G().GeometryChanged);
  EXPECT_EQ(EditPanelState.Row(3).BoxColor(tAxis::Z), tBoxColor::White);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(PointEditTest, OnAnAsymmetricFileOnlyTheSideEditedMoves) {
  Open("double_aarm_front.gem");
  G().Want_Asymmetric = true;
  MainWindowState.Display.EditSides = 1;
  Select(1);
  const tGeoPoint left = P(103);
  Type(3, tAxis::Y, "20");
  EXPECT_EQ(P(3).Y, 20.0 - P(0).Y);
  EXPECT_EQ(P(103), left);

  MainWindowState.Display.EditSides = 2;
  // The rows keep their point numbers until the panel is rebuilt, so the change of side needs a
  // new Select before row 3 stands for point 103.
  Select(1);
  EXPECT_EQ(EditPanelState.RowVariable[3], 103);
  const tGeoPoint right = P(3);
  Type(3, tAxis::Y, "21");
  EXPECT_EQ(P(103).Y, 21.0 - P(0).Y);
  EXPECT_EQ(P(3), right);
}

TEST_F(PointEditTest, ATextThatDoesNotReadTurnsRedAndChangesNothing) {
  Open("double_aarm_front.gem");
  Select(1);
  const tPointTable before = G().Points;
  for (const char* bad : {"abc", "1 a/8", "nan", "1e400", ""}) {
    Type(5, tAxis::Z, bad);
    EXPECT_EQ(EditPanelState.Row(5).BoxColor(tAxis::Z), tBoxColor::Red) << bad;
  }
  // The whole table is compared, so a refused text that reached another point or the left twin
  // would show as well.
  EXPECT_EQ(G().Points, before);
  EXPECT_FALSE(G().GeometryChanged);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(PointEditTest, WithoutAFileTheGuardSaysSoAndNothingElseHappens) {
  // No file has been opened in this test, so the handler must stop at its guard, before it records
  // a row as being edited.
  ProcessVar5Zedit(true, *this);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"You must OPEN a Geometry file before editing."});
  EXPECT_EQ(EditPanelState.CurrentEditRow, -1);
}

TEST_F(PointEditTest, TheOriginIsStoredAsTypedAndItsWarningComesOncePerRebuild) {
  Open("double_aarm_front.gem");
  Select(9);
  const tGeoPoint a = P(1);
  // On part 9 row 1 holds point 0 itself. Its value is stored without subtracting an origin, so -2
  // stays -2.
  Type(1, tAxis::Z, "-2");
  Type(1, tAxis::X, "1.5");
  EXPECT_EQ(P(0).Z, -2.0);
  EXPECT_EQ(P(0).X, 1.5);
  EXPECT_EQ(P(1), a);  // the other points keep their stored values
  const std::string warning =
      "An Origin change requires some careful work\r\nMight have to update all other Points.";
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{warning});
  // Rebuilding the panel makes the warning due again: two edits after the first Select gave one
  // message, and one edit after this Select brings the total to two.
  Select(9);
  Type(1, tAxis::Y, "0.5");
  EXPECT_EQ(messages->Messages().size(), 2u);
}

TEST_F(PointEditTest, AStrutMountMovesDAndFOfBothSidesWithIt) {
  Open("macpherson_front.gem");
  ASSERT_TRUE(G().MacPherson_Type);
  Select(11);
  ASSERT_EQ(EditPanelState.RowVariable[5], 5);
  Type(5, tAxis::Z, "30");
  // The typed height is taken relative to the origin once, and the same stored Z must then appear
  // in three points on each side.
  const double z = 30.0 - P(0).Z;
  for (int n : {4, 5, 6, 104, 105, 106}) EXPECT_EQ(P(n).Z, z) << n;
}

TEST_F(PointEditTest, AHubAndSpindlePartAsksBeforeBOrEMove) {
  Open("double_aarm_front.gem");
  Select(1);
  EditPanelState.HubSpindleLocked[1] = true;
  const tGeoPoint b = P(2);
  // The answers are used in order. No leaves the point alone, puts the stored value back into the
  // box and keeps the lock; Yes lets the edit through and releases the lock, so later edits of the
  // part need no question.
  messages->answers = {Answer::No, Answer::Yes};
  Type(2, tAxis::X, "3");
  EXPECT_EQ(P(2), b);
  EXPECT_EQ(EditPanelState.Row(2).BoxText(tAxis::X), BoxText(P(0).X + b.X));
  EXPECT_TRUE(EditPanelState.HubSpindleLocked[1]);
  Type(2, tAxis::X, "3");
  EXPECT_EQ(P(2).X, 3.0 - P(0).X);
  EXPECT_FALSE(EditPanelState.HubSpindleLocked[1]);
  EXPECT_EQ(messages->Questions().size(), 2u);
}

TEST_F(PointEditTest, UndoPutsTheEditedPointAndItsTwinBackBitForBit) {
  Open("double_aarm_front.gem");
  Select(1);
  const tPointTable before = G().Points;
  const double track = G().Track_Loaded;
  Type(5, tAxis::Z, "13.5");
  // Without these two checks an edit that did nothing would make the undo below pass for no
  // reason.
  ASSERT_NE(P(5), before[5]);
  ASSERT_NE(P(105), before[105]);
  UndoEditButtonClick(*this);
  EXPECT_EQ(G().Points, before);

  // The copy taken when the file became current gives the whole file back.
  Type(3, tAxis::X, "1 1/2");
  Select(2);
  Type(1, tAxis::Y, "4");
  // The loaded track lies outside the point table, so this shows that the copy covers more than
  // the points.
  G().Track_Loaded += 1.0;
  RestoreUndoPoints(1, -1, *this);
  EXPECT_EQ(G().Points, before);
  EXPECT_EQ(G().Track_Loaded, track);
}

TEST_F(PointEditTest, UndoWithoutAnEditedRowSaysSoPlainly) {
  Open("double_aarm_front.gem");
  Select(1);
  const auto before = G().Points;
  UndoEditButtonClick(*this);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"No point has been edited yet: there is nothing to undo."});
  EXPECT_EQ(G().Points, before);
}

TEST_F(PointEditTest, ASaveAfterAnEditAndAReloadGiveTheEditedValue) {
  Open("double_aarm_front.gem");
  Select(1);
  Type(5, tAxis::Z, "13.5");
  const double stored = P(5).Z;
  testing_support::TempFolder folder;
  const std::string name = folder.File("edited.gem");
  ASSERT_TRUE(SaveCurrentFileAs(name, false, *this));
  EXPECT_FALSE(G().GeometryChanged);
  MainWindowState.CurrentFileName = name;
  ASSERT_TRUE(LoadGeometryFile(false, *this));
  // The second load adds a file instead of replacing the first, so the saved copy is number 2 and
  // G() still means the edited one.
  const TSuspensionGeometryRecord& reloaded = MainWindowState.GeoFile(2).Geometry();
  // The value has been written and read back, so it is compared within 5e-4. The next check adds
  // the origin and must arrive at the 13.5 that was typed.
  EXPECT_NEAR(reloaded.Points[5].Z, stored, 5e-4);
  EXPECT_NEAR(reloaded.Points[0].Z + reloaded.Points[5].Z, 13.5, 5e-4);
}

// Five-link edits: rows 2 and 4 hold B and P, rows 6 and 8 hold E and Q.
class FiveLinkTest : public PointEditTest {
protected:
  void SetUp() override {
    Open("double_aarm_front.gem");
    // Set before Select, so that the panel for part 15 is built for a car that already has the
    // five-link option.
    G().FiveLink_Type = true;
    // Coordinates a decimal text gives exactly, so that the tolerance is tested sharply.
    P(0) = {0.0, 0.0, 0.0};
    P(2) = {0.0, 20.0, 6.0};
    Select(15);
  }
  // Each axis is a separate edit, so the point passes through mixed positions on its way, for
  // example the new X with the old Y and Z.
  void TypePoint(int row, const tGeoPoint& shown) {
    Type(row, tAxis::X, BoxText(shown.X));
    Type(row, tAxis::Y, BoxText(shown.Y));
    Type(row, tAxis::Z, BoxText(shown.Z));
  }
  // Adds the origin, the reverse of what an edit subtracts, to give the numbers a box would show
  // for the point.
  tGeoPoint Shown(int n) {
    return {P(0).X + P(n).X, P(0).Y + P(n).Y, P(0).Z + P(n).Z};
  }
};

TEST_F(FiveLinkTest, MovingPOntoBMakesALowerAArmAndSaysSoOnce) {
  ASSERT_EQ(EditPanelState.RowVariable[2], 2);
  ASSERT_EQ(EditPanelState.RowVariable[4], 73);
  TypePoint(4, Shown(2));
  EXPECT_TRUE(G().FiveLinkLower_Type);
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{
                "The points B and P are identical.\r\nThis five-link suspension now has a Lower A-arm.",
                "TestFiveLinkLower: EditVariable2=2\r\nEditVariable4=73  changed FiveLinkLower_Type"}));
  messages->log.clear();
  // Typing the same place again leaves the A-arm state as it was, so nothing may be said.
  TypePoint(4, Shown(2));
  EXPECT_TRUE(messages->log.empty());

  // Exactly 0.001 apart is apart.
  Type(4, tAxis::X, "0.001");
  // B has X = 0.0 here, so P at 0.001 is off by exactly the tolerance. The comparison must
  // therefore be a strict less-than.
  EXPECT_FALSE(G().FiveLinkLower_Type);
  EXPECT_EQ(messages->Messages().front(),
            "The points B and P are no longer identical.\r\nThis five-link suspension no longer has a Lower A-arm.");
}

TEST_F(FiveLinkTest, SeparatingEFromQSaysOnlyThatTheUpperAArmIsGone) {
  TypePoint(8, Shown(5));
  ASSERT_TRUE(G().FiveLinkUpper_Type);
  messages->log.clear();
  // Row 6 is E, and one unit in Z is enough to part it from Q, which was put on it through row 8.
  Type(6, tAxis::Z, BoxText(Shown(5).Z + 1.0));
  EXPECT_FALSE(G().FiveLinkUpper_Type);
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{
                "The points E and Q are no longer identical.\r\nThis five-link suspension no longer has an Upper A-arm."});
}

TEST_F(FiveLinkTest, TheSuspensionEditKeepsPOnBOnBothSides) {
  G().FiveLinkLower_Type = true;
  Select(1);
  Type(2, tAxis::X, "4.25");
  // Only X was typed, yet all three coordinates must agree, so the edit copies the whole point B
  // onto P, and does the same for the left pair.
  EXPECT_EQ(P(73), P(2));
  EXPECT_EQ(P(173), P(102));
  EXPECT_EQ(P(102).X, P(2).X);
}

TEST_F(FiveLinkTest, NothingIsComparedOrCopiedWithoutTheFiveLinkOption) {
  G().FiveLink_Type = false;
  TypePoint(4, Shown(2));
  EXPECT_FALSE(G().FiveLinkLower_Type);
  // The A-arm mark alone must not cause the copy. P was typed onto B above, so it has to stay
  // behind when B goes to X = 4.25.
  G().FiveLinkLower_Type = true;
  const tGeoPoint p = P(73);
  Select(1);
  Type(2, tAxis::X, "4.25");
  EXPECT_EQ(P(73), p);
  EXPECT_TRUE(messages->log.empty());
}

}  // namespace
