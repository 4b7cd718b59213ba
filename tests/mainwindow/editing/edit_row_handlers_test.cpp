// What the row handlers do with typing, entering, leaving and stepping a box, with the
// compare dialog's answers, and with the notes and the description typed into the panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "geometry/geometry_unit.h"
#include "mainwindow/editing/edit_row_handlers.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/editing/edit_panel_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::EditPanelTest;

constexpr int kUpperBallJoint = 5;

class RowHandlerTest : public EditPanelTest {
protected:
  void SetUp() override {
    Open("double_aarm_front.gem");
    Select(1);
  }
  // The compare dialog answers with `compareResult`, having moved the point by `compareMove` in Z.
  int CompareEditPoint(int number, tGeoPoint& point, const tGeoPoint&) override {
    comparedPoint = number;
    if (compareResult == 0) point.Z += compareMove;
    return compareResult;
  }
  std::string Text(int row, tAxis axis) { return EditPanelState.Row(row).BoxText(axis); }

  int compareResult = -1, comparedPoint = -1;
  double compareMove = 0.0;
};

TEST_F(RowHandlerTest, WithoutUpdateOnChangeATypedValueIsStoredWhenTheBoxIsLeft) {
  const double z = P(kUpperBallJoint).Z;
  VarEditEnter(5, tAxis::Z, *this);
  EXPECT_FALSE(G().GeometryChanged);
  for (const char* typed : {"1", "1 ", "1 3", "1 3/", "1 3/8"}) {
    EditPanelState.Row(5).BoxText(tAxis::Z) = typed;
    VarEditChange(5, tAxis::Z, *this);
    EXPECT_EQ(P(kUpperBallJoint).Z, z) << typed;
  }
  // A fraction is red while typed (not a plain number) but is stored when the box is left.
  EXPECT_EQ(EditPanelState.Row(5).BoxColor(tAxis::Z), tBoxColor::Red);
  VarEditExit(5, tAxis::Z, *this);
  EXPECT_DOUBLE_EQ(G().Points[0].Z + P(kUpperBallJoint).Z, 1.375);
  EXPECT_EQ(EditPanelState.Row(5).BoxColor(tAxis::Z), tBoxColor::White);
  EXPECT_TRUE(G().GeometryChanged);
}

TEST_F(RowHandlerTest, WithUpdateOnChangeEveryReadableTextIsStoredAtOnce) {
  MainWindowSettings.UpOnChange = true;
  const double z = P(kUpperBallJoint).Z;
  EditPanelState.Row(5).BoxText(tAxis::Z) = "12";
  VarEditChange(5, tAxis::Z, *this);
  EXPECT_DOUBLE_EQ(G().Points[0].Z + P(kUpperBallJoint).Z, 12.0);
  EditPanelState.Row(5).BoxText(tAxis::Z) = "12.";
  VarEditChange(5, tAxis::Z, *this);
  EditPanelState.Row(5).BoxText(tAxis::Z) = "12.-";
  VarEditChange(5, tAxis::Z, *this);
  EXPECT_EQ(EditPanelState.Row(5).BoxColor(tAxis::Z), tBoxColor::Red);
  EXPECT_DOUBLE_EQ(G().Points[0].Z + P(kUpperBallJoint).Z, 12.0);
  EXPECT_NE(P(kUpperBallJoint).Z, z);
  EXPECT_EQ(P(LeftTwin(kUpperBallJoint)).Z, P(kUpperBallJoint).Z);
}

TEST_F(RowHandlerTest, AnUpDownClickStepsTheValueAsTheBoxShowsIt) {
  const struct {
    double step;
    const char* text;
    bool up;
    const char* shown;
  } cases[] = {
      {0.125, "1 3/8", true, "   1.500"},  // eighths in standard units, a fraction read
      {1.0, "10", false, "   9.000"},     // metric
      {0.1, "-0.05", true, "   0.050"},
  };
  for (const auto& c : cases) {
    MainWindowState.UpDownStep = c.step;
    EditPanelState.Row(5).BoxText(tAxis::X) = c.text;
    VarUpDownClick(5, tAxis::X, c.up, *this);
    EXPECT_EQ(Text(5, tAxis::X), c.shown) << c.text;
    EXPECT_EQ(BoxText(G().Points[0].X + P(kUpperBallJoint).X), c.shown) << c.text;
  }
  const double x = P(kUpperBallJoint).X;
  G().GeometryChanged = false;
  EditPanelState.Row(5).BoxText(tAxis::X) = "ten";
  VarUpDownClick(5, tAxis::X, true, *this);
  EXPECT_EQ(Text(5, tAxis::X), "ten");
  EXPECT_EQ(P(kUpperBallJoint).X, x);
  EXPECT_FALSE(G().GeometryChanged);
}

TEST_F(RowHandlerTest, TheCompareDialogsAnswersReachTheRowAndTheFile) {
  const tGeoPoint start = P(kUpperBallJoint);
  // Done after a change: the new point and its twin, through the row.
  compareResult = 0;
  compareMove = 0.5;
  int computed = MainWindowState.ComputeCount;
  VarEditDblClick(5, *this);
  EXPECT_EQ(comparedPoint, kUpperBallJoint);
  EXPECT_DOUBLE_EQ(P(kUpperBallJoint).Z, start.Z + 0.5);
  EXPECT_EQ(P(LeftTwin(kUpperBallJoint)).Z, P(kUpperBallJoint).Z);
  EXPECT_EQ(Text(5, tAxis::Z), BoxText(G().Points[0].Z + start.Z + 0.5));
  EXPECT_GT(MainWindowState.ComputeCount, computed);
  EXPECT_TRUE(G().GeometryChanged);
  // Undo: back to the panel's copy, bit for bit; the file is as it was saved again.
  compareResult = 1;
  VarEditDblClick(5, *this);
  EXPECT_EQ(P(kUpperBallJoint), start);
  EXPECT_EQ(P(LeftTwin(kUpperBallJoint)), start);
  EXPECT_FALSE(G().GeometryChanged);
  // Cancel: nothing changes, but the edit compute still runs.
  compareResult = -1;
  G().GeometryChanged = false;
  computed = MainWindowState.ComputeCount;
  VarEditDblClick(5, *this);
  EXPECT_EQ(P(kUpperBallJoint), start);
  EXPECT_FALSE(G().GeometryChanged);
  EXPECT_GT(MainWindowState.ComputeCount, computed);
  EXPECT_TRUE(messages->log.empty());

  // A row of values has no point to compare.
  ShowCode(7, 300);
  comparedPoint = -1;
  VarEditDblClick(7, *this);
  EXPECT_EQ(comparedPoint, -1);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0].rfind("RazOvuva: CompareEdit can not handle nVar=300", 0), 0u);
}

TEST_F(RowHandlerTest, ALabelDoubleClickRemembersAndNamesTheRowsPoint) {
  VarLabelDblClick(2);
  EXPECT_EQ(EditPanelState.DudiVariable, 2);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0].rfind("Dudi Variable 2\r\nName ", 0), 0u);
}

TEST_F(RowHandlerTest, TheDescriptionIsCutAtALineBreakAndSurvivesASave) {
  DesignDescripEditChange("Short-long arms\r\nsecond line");
  EXPECT_EQ(G().Description, "Short-long arms");
  EXPECT_TRUE(G().GeometryChanged);
  DesignDescripEditChange("Front\nfor the test");
  EXPECT_EQ(G().Description, "Front");

  testing_support::TempFolder folder;
  const std::string file = folder.File("described.gem");
  ASSERT_TRUE(MainWindowState.GeoFile(1).SaveGeometryFile(file, false, false, false));
  auto reloaded = std::make_unique<tGeometryUnit>();
  reloaded->Init(false);
  ASSERT_TRUE(reloaded->ReadGeometryFile(file, false));
  EXPECT_EQ(reloaded->Geometry().Description, "Front");
  EXPECT_EQ(reloaded->Geometry().Points, G().Points);
  reloaded->Done();
}

TEST_F(RowHandlerTest, TheNotesTakeTenLinesAndRefuseAnEleventhThatTheFileWouldDrop) {
  Select(40);
  std::vector<std::string> lines(10, "note  ");
  lines.push_back("   ");
  EditMemoChange(lines);
  EXPECT_EQ(lines.size(), 10u);  // the blank eleventh line is gone
  EXPECT_EQ(G().Data_Description[10], "note");
  EXPECT_TRUE(messages->log.empty());
  // An eleventh line with text: refused, the memo given back the lines the file holds.
  G().GeometryChanged = false;
  lines = std::vector<std::string>(5, "new");
  lines.insert(lines.end(), 6, "more");
  EditMemoChange(lines);
  EXPECT_EQ(lines, std::vector<std::string>(10, "note"));
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{"The data description can only have ten lines.\r\nLines typed: 11\r\n"
                                     "The notes keep the ten lines the file holds."});
  EXPECT_EQ(G().Data_Description[1], "note");
  EXPECT_FALSE(G().GeometryChanged) << "a refused edit marks nothing";
  lines = {"only"};
  EditMemoChange(lines);
  EXPECT_EQ(G().Data_Description[1], "only");
  EXPECT_EQ(G().Data_Description[2], "");
}

}  // namespace
