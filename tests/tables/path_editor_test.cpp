// The path editor's grid: what a store makes of the cells, how edits are validated and
// counted, the option codes, and saving.

#include "tables/path_editor.h"

#include <gtest/gtest.h>

#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

namespace {

// A path of three named positions, loaded into a ready editor.
class PathEditorTest : public ::testing::Test {
protected:
  // Fills the path directly and lets Activate build the grid from it. NumberPath is the index of
  // the last item, not a count: 2 means three items, and -1 means an empty path.
  void SetUp() override {
    auto& d = editor.Path.Data;
    d.FileName = "lap.pth";
    d.Description = "Lap";
    d.NumberPath = 2;
    for (int k = 0; k <= 2; ++k) {
      d.Ride[k] = k + 0.5;
      d.Roll[k] = -k;
      d.ItemOption[k] = k == 1 ? 12 : 0;
      d.Name[k] = "P" + std::to_string(k);
    }
    editor.Path.Notes = {"first", "second"};
    editor.Activate();
    editor.Ready = true;
  }
  // Blanks the row through CellEdit, as a user would, so the clearing counts as edits. Rows and
  // columns are numbered from 1.
  void ClearRow(int row) {
    for (int c = 1; c <= kPathGridColumns; ++c) editor.CellEdit(c, row, "");
  }

  // Declared ahead of the editor, so the script is in place before the editor is built and
  // outlasts it.
  platform::ScopedScriptedMessages messages;
  tPathEditor editor;
};

}  // namespace

// Cells are addressed as column, then row, and item k stands in row k + 1: Cell(2, 3) is Roll[2],
// which is -2. Column 7 holds the option and column 8 the name.
TEST_F(PathEditorTest, LoadShowsEachItemInItsRowAndActivationMarksNothingChanged) {
  EXPECT_EQ(editor.Caption(), "Edit Path file lap.pth");
  EXPECT_EQ(editor.Cell(1, 1), "   0.500");
  EXPECT_EQ(editor.Cell(2, 3), "  -2.000");
  EXPECT_EQ(editor.Cell(7, 2), "12 Shock");
  EXPECT_EQ(editor.Cell(7, 1), "0 Ride&Roll");
  EXPECT_EQ(editor.Cell(8, 3), "P2");
  EXPECT_EQ(editor.Cell(1, 4), "");
  EXPECT_FALSE(editor.EditChanged);
  EXPECT_FALSE(editor.Path.Changed);
  EXPECT_EQ(editor.NotesLines, (std::vector<std::string>{"first", "second"}));
}

// Row 3 moves up to become item 1, the empty row 4 is skipped and row 5 becomes item 2, so
// NumberPath is 2 again although the rows behind it differ. The long name is cut at 20 characters,
// and the trailing space counts as one of them.
TEST_F(PathEditorTest, StoreClosesUpEmptyRowsAndTakesNameOnlyRowsAsZeroItems) {
  ClearRow(2);
  editor.CellEdit(8, 5, "only a name that is longer than twenty");
  editor.StorePathGrid();
  const auto& d = editor.Path.Data;
  ASSERT_EQ(d.NumberPath, 2);
  EXPECT_EQ(d.Name[0], "P0");
  EXPECT_EQ(d.Name[1], "P2");
  EXPECT_DOUBLE_EQ(d.Ride[1], 2.5);
  EXPECT_EQ(d.Name[2], "only a name that is ");
  for (double value : {d.Ride[2], d.Roll[2], d.Steer[2], d.Pitch[2], d.Left[2], d.Right[2]}) EXPECT_EQ(value, 0.0);
  EXPECT_EQ(d.ItemOption[2], 0);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(PathEditorTest, ClearingEveryRowGivesAnEmptyPath) {
  for (int r = 1; r <= 3; ++r) ClearRow(r);
  editor.StorePathGrid();
  EXPECT_EQ(editor.Path.Data.NumberPath, -1);
}

// While editing, any text after the number turns the cell red, yet the store takes the leading
// number when a space follows it, and clears the red. "16Wheel" has no such space, so it stays bad
// and the item keeps its option.
TEST_F(PathEditorTest, OptionCellsAreStrictWhileEditingAndLenientWhenStored) {
  struct Case {
    const char* text;
    bool redWhileEditing;
    int stored;  // the item's previous option 0 stays when the text is no option
    bool bad;
  };
  const Case cases[] = {{"12 Shock", true, 12, false}, {"  15", false, 15, false}, {"-1 Common", true, -1, false},
                        {"x1", true, 0, true},         {"16Wheel", true, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    messages->log.clear();
    editor.CellEdit(7, 1, c.text);
    EXPECT_EQ(editor.CellInvalid(7, 1), c.redWhileEditing);
    // Put back before each store, because the cases share one item: without it "x1" would keep the
    // -1 stored by the case before.
    editor.Path.Data.ItemOption[0] = 0;
    editor.StorePathGrid();
    EXPECT_EQ(editor.Path.Data.ItemOption[0], c.stored);
    EXPECT_EQ(editor.CellInvalid(7, 1), c.bad);
    EXPECT_EQ(messages->Messages(), c.bad ? std::vector<std::string>{std::string("Bad data ") + c.text}
                                          : std::vector<std::string>{});
  }
}

// Bad text and empty text differ: "1.2.3" leaves Ride[1] at 1.5, while the emptied cell turns
// Roll[1] from -1 into 0. The row's other cells are still filled, so it is not dropped.
TEST_F(PathEditorTest, ABadValueTurnsRedAndKeepsTheItemsValue) {
  editor.CellEdit(1, 2, "1.2.3");
  EXPECT_TRUE(editor.CellInvalid(1, 2));
  editor.CellEdit(2, 2, "");
  editor.StorePathGrid();
  EXPECT_DOUBLE_EQ(editor.Path.Data.Ride[1], 1.5);
  EXPECT_EQ(editor.Path.Data.Roll[1], 0.0);
  EXPECT_TRUE(editor.CellInvalid(1, 2));
}

TEST_F(PathEditorTest, OnlyCellEditsMakeTheDeactivationNotice) {
  editor.ClickCell(7, 3);
  editor.ChooseOption(14);
  EXPECT_EQ(editor.Cell(7, 3), "14 Clear");
  // The number in a list text is not the stored code: 5 becomes 15 here, and 3 becomes 13 for the
  // whole path below.
  editor.SetAllOption("5 Load");
  EXPECT_TRUE(editor.OptionComboChange("3 Data Pot"));
  editor.Deactivate();
  EXPECT_TRUE(messages->log.empty());
  EXPECT_EQ(editor.Path.Data.ItemOption[2], 15);
  EXPECT_EQ(editor.Path.Data.PathOption, 13);

  editor.CellEdit(3, 1, "4");
  editor.Deactivate();
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"The Path data has been changed"});
  // Coming back to the form starts afresh: nothing counts as edited any more.
  editor.Activate();
  EXPECT_FALSE(editor.EditChanged);
}

// A click in the name column leaves ClickedOptionRow at -1, so the choice has no row to go to.
TEST_F(PathEditorTest, APopupChoiceBeforeAnyClickInTheOptionColumnDoesNothing) {
  editor.ClickCell(8, 2);
  editor.ChooseOption(11);
  EXPECT_EQ(editor.Cell(7, 2), "12 Shock");
  EXPECT_EQ(editor.ClickedOptionRow, -1);
}

// A code without a name is padded to three characters. NumberPath 1 means two items, so
// SetAllOption fills rows 1 and 2 and leaves row 3 empty.
TEST(PathOptionCodes, CellTextsAndComboRules) {
  EXPECT_EQ(PathOptionCellText(16), "16 Wheel");
  EXPECT_EQ(PathOptionCellText(18), " 18");
  EXPECT_EQ(PathOptionCellText(7), "  7");
  platform::ScopedScriptedMessages messages;
  tPathEditor editor;
  editor.Path.Data.NumberPath = 1;
  editor.Activate();
  editor.Ready = true;
  editor.SetAllOption("7 Tire Deflection");
  EXPECT_EQ(editor.Cell(7, 2), "18 Tire");
  EXPECT_EQ(editor.Cell(7, 3), "");
  editor.SetAllOption("Tire");
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Invalid option T"});
  EXPECT_FALSE(editor.OptionComboChange("Spring"));
  EXPECT_TRUE(editor.OptionComboChange("0 Ride and Roll"));
  EXPECT_EQ(editor.CurrentPathOption, 0);
  // Codes 11 to 16 sit at list positions 1 to 6; a code that is not in the list gives -1.
  for (auto [option, index] : {std::pair{0, 0}, {11, 1}, {16, 6}, {17, -1}, {-1, -1}}) {
    editor.Path.Data.PathOption = option;
    EXPECT_EQ(editor.ComboIndexOfPathOption(), index) << option;
  }
}

// Row 4 is the first free row, so a name alone adds item 3. StorePathGrid is not called here, yet
// the new row must reach the file.
TEST_F(PathEditorTest, SaveAsThenReloadGivesTheSamePathAndUpdatesTheRecentList) {
  testing_support::TempFolder folder;
  editor.CellEdit(8, 4, "added");
  editor.DescriptionChange("Edited lap");
  editor.NotesChange({"one note"});
  const std::string name = folder.File("saved");
  ASSERT_TRUE(editor.SaveAs(name));
  EXPECT_EQ(editor.Path.GetPathFileName(), name + ".pth");
  EXPECT_EQ(editor.Recent.GetFilename(1), name + ".pth");
  EXPECT_TRUE(editor.EditChanged);  // Save As keeps the notice armed
  EXPECT_TRUE(editor.Save());
  EXPECT_FALSE(editor.EditChanged);

  // Read into a fresh object, so the comparison rests on the file and not on what the editor still
  // holds.
  tPathData reloaded;
  ASSERT_TRUE(reloaded.ReadPathData(name + ".pth"));
  const auto& a = editor.Path.Data;
  const auto& b = reloaded.Data;
  ASSERT_EQ(b.NumberPath, 3);
  EXPECT_EQ(b.Description, "Edited lap");
  EXPECT_EQ(reloaded.Notes, std::vector<std::string>{"one note"});
  for (int k = 0; k <= 3; ++k) {
    EXPECT_EQ(b.Name[k], a.Name[k]);
    EXPECT_DOUBLE_EQ(b.Ride[k], a.Ride[k]);
    EXPECT_DOUBLE_EQ(b.Roll[k], a.Roll[k]);
    EXPECT_EQ(b.ItemOption[k], a.ItemOption[k]);
  }
}

TEST_F(PathEditorTest, AFailedSaveAsKeepsTheOldNameAndSaysSo) {
  ASSERT_FALSE(editor.SaveAs("/nonexistent-folder/x/saved.pth"));
  EXPECT_EQ(editor.Path.GetPathFileName(), "lap.pth");
  // Only the last message is compared, so others may come before it.
  EXPECT_EQ(messages->Messages().back(), "Did NOT save Path file");
  EXPECT_EQ(editor.Recent.GetFilename(1), "");
}
