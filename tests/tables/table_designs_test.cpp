// The table design models without their windows: how a column's source is chosen, the
// column number and the last column, loading another table with pending edits, copying
// back, and the table dialog's choices.

#include "tables/table_designs.h"

#include <gtest/gtest.h>

#include "geometry/result_variables.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "tables/table_dialog.h"
#include "tests/support/temp_folder.h"

using platform::Answer;

namespace {

// An editor on an empty table, ready for edits.
tTableColumnEditor ReadyEditor(bool olderForm = false) {
  tTableColumnEditor editor;
  editor.ResultVariablesOnly = olderForm;
  editor.Load(TableLayout{}, false);
  // Ready comes last because edits are ignored while it is false; a test that skipped it would see
  // its changes vanish without a message.
  editor.Ready = true;
  return editor;
}

// Finds the list position of an exact text, or -1 when the list lacks it. The position is what
// ChooseVariable expects, and it differs from the code at the start of the text.
int ItemOf(const tTableColumnEditor& editor, const std::string& text) {
  const auto items = editor.VariableItems();
  const auto found = std::find(items.begin(), items.end(), text);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

TEST(TableColumnEditor, AVariableAndAPointExcludeEachOtherAndAnUnnamedColumnTakesTheVariablesName) {
  platform::ScopedScriptedMessages messages;
  tTableColumnEditor editor = ReadyEditor();
  // The axis choice counts from 0 but the stored Coordinate from 1, so choice 2 is kept as 3 and
  // shown as Z.
  editor.ChooseAxis(2);  // Z, remembered for the next point
  editor.ChoosePoint("13 Right Upper ball joint");
  // A reference into Working, not a copy, so the checks below see the result of each later edit.
  const TableEntry& column = editor.Working[1];
  EXPECT_EQ(column.Point, 13);
  EXPECT_EQ(column.Coordinate, 3);
  EXPECT_EQ(editor.Cell(1, 3), "13 Z");

  // The list begins with "-1 None", which shifts the result variables by one: item n selects
  // variable n - 1. Choosing a variable also sets Point back to -1 and so empties the point cell,
  // and the still unnamed column takes the variable's name, cut to ten characters.
  editor.ChooseVariable(kResultVariableCount);  // the last result variable
  EXPECT_EQ(column.Item, kResultVariableCount - 1);
  EXPECT_EQ(column.Point, -1);
  EXPECT_EQ(column.Name, GetResultDataName(kResultVariableCount - 1).substr(0, 10));
  EXPECT_EQ(editor.Cell(1, 3), "");

  editor.SetName("Mine");
  // For the special values the stored Item is the code in the text, 950 here, and not the position
  // in the list.
  editor.ChooseVariable(ItemOf(editor, "950 Map-X"));
  EXPECT_EQ(column.Item, 950);
  EXPECT_EQ(column.Name, "Mine");  // a named column keeps its name
  editor.ChooseVariable(0);        // "-1 None"
  EXPECT_EQ(column.Item, -1);
  EXPECT_EQ(column.Name, "Mine");
  EXPECT_TRUE(editor.Changed);

  // Each special value's default name.
  for (const auto& [text, code, name] : std::vector<std::tuple<std::string, int, std::string>>{
           {"900 Steer L/inches", 900, "Steer L/in"}, {"917 M-SVSA R", 917, "M-SVSA R"}, {"964 Vehicle_Steer", 964, "Veh-Steer"}}) {
    // Each case needs a new editor, since a column that already has a name would keep it. The
    // default name is not always the text cut short: "Vehicle_Steer" becomes "Veh-Steer".
    tTableColumnEditor fresh = ReadyEditor();
    fresh.ChooseVariable(ItemOf(fresh, text));
    EXPECT_EQ(fresh.Working[1].Item, code) << text;
    EXPECT_EQ(fresh.Working[1].Name, name) << text;
    EXPECT_EQ(fresh.Cell(1, 2), text);
  }
  EXPECT_TRUE(messages->log.empty());
}

TEST(TableColumnEditor, TheOlderFormListsResultVariablesOnlyAndAPointWaitsForItsCoordinate) {
  tTableColumnEditor editor = ReadyEditor(true);
  // The extra entry is "-1 None"; the special values from 900 up are missing from this form's
  // list.
  EXPECT_EQ(editor.VariableItems().size(), static_cast<std::size_t>(kResultVariableCount + 1));
  EXPECT_EQ(ItemOf(editor, "900 Steer L/inches"), -1);
  // No axis has been chosen yet, so Coordinate stays -1 and the cell shows the bare point number.
  // The later axis choice completes the same point without choosing it again.
  editor.ChoosePoint("10 Right Hub");
  EXPECT_EQ(editor.Working[1].Coordinate, -1);
  EXPECT_EQ(editor.Cell(1, 3), "10");
  EXPECT_EQ(editor.Cell(1, kDesignValueRow), "");  // no coordinate, no value
  editor.ChooseAxis(1);
  EXPECT_EQ(editor.Cell(1, 3), "10 Y");
}

TEST(TableColumnEditor, NothingChangesWhileNotReadyOrForTextThatIsNoPoint) {
  tTableColumnEditor editor = ReadyEditor();
  editor.ChoosePoint("None");
  editor.ChoosePoint("-1 None");
  // An index past the end of the list is ignored like the two texts without a point, and none of
  // the three marks the table as changed.
  editor.ChooseVariable(10'000);
  EXPECT_FALSE(editor.Changed);
  editor.Ready = false;
  editor.SetName("Ignored");
  EXPECT_EQ(editor.Working[1], TableEntry{});
}

TEST(TableColumnEditor, TheColumnNumberIsOneToAHundredAndAHigherOneGrowsTheGrid) {
  tTableColumnEditor editor = ReadyEditor();
  for (const char* bad : {"0", "101", "x", ""}) {
    EXPECT_FALSE(editor.TypeColumn(bad)) << bad;
    EXPECT_EQ(editor.CurrentColumn, 1);
  }
  // Typing 12 makes the grid 12 columns wide and moves there. Stepping back to 11 does not shrink
  // it, and a step beyond column 100 stays at 100.
  EXPECT_TRUE(editor.TypeColumn("12"));
  EXPECT_EQ(editor.ColumnCount, 12);
  editor.StepColumn(-1);
  EXPECT_EQ(editor.CurrentColumn, 11);
  EXPECT_EQ(editor.ColumnCount, 12);
  editor.ChooseColumn(100);
  editor.StepColumn(1);
  EXPECT_EQ(editor.CurrentColumn, 100);
}

TEST(TableColumnEditor, DeletingTheLastColumnTwiceRemovesTwoAndAsksEachTime) {
  // The answers are used in the order of the questions: 16 columns become 15, then 14, and the No
  // leaves 14.
  platform::ScopedScriptedMessages messages{Answer::Yes, Answer::Yes, Answer::No};
  tTableColumnEditor editor;
  TableLayout table;
  InitializeTable(1, table);  // 16 columns
  editor.Load(table, false);
  editor.Ready = true;
  ASSERT_EQ(editor.ColumnCount, 16);
  editor.DeleteLastColumn();
  editor.DeleteLastColumn();
  editor.DeleteLastColumn();  // answered No
  EXPECT_EQ(editor.ColumnCount, 14);
  EXPECT_EQ(editor.CurrentColumn, 14);
  EXPECT_EQ(messages->Questions().size(), 3u);
  // Deleting clears the entry as well as lowering the count. Working can still be indexed at 15,
  // where the name is now empty and Item is -1.
  EXPECT_TRUE(editor.Working[15].Name.empty());
  EXPECT_EQ(editor.Working[15].Item, -1);
  EXPECT_EQ(editor.Cell(15, 1), "");

  // A deleted column given a source again is one the table file can hold.
  editor.ChooseColumn(15);
  // Item 4 is variable 3, and the cleared column takes its name, Camber_R. The encoded line
  // therefore carries column 15, that name and 3, followed by -1 for both the point and the
  // coordinate.
  editor.ChooseVariable(4);
  std::string line;
  EncodeGeoTable(1, "T", editor.Working, line);
  EXPECT_NE(line.find("|#15\\Camber_R\\3,-1,-1,1,0"), std::string::npos) << line;
}

class TableTotalDesignTest : public ::testing::Test {
protected:
  // The table and its title are in place before Activate and Edit, so the design opens on known
  // content: layout 2 as user table 3, titled "Camber".
  void SetUp() override {
    InitializeTable(2, TableLayouts.UserTables[3]);
    TableLayouts.UserTableTitles[3] = "Camber";
    design.Activate(1);
    design.Edit(3);
  }
  // Members are built in the order they are declared, and design is constructed from hooks, so
  // hooks must stay first.
  tMainWindowHooks hooks;
  tTableTotalDesign design{hooks};
};

TEST_F(TableTotalDesignTest, ChoosingAnotherTableOffersTheEditsAndNoDropsThem) {
  const TableLayout before = TableLayouts.UserTables[3];
  // No goes first because it leaves table 3 as it was, so the Yes pass starts from the same
  // content. Messages are new in each pass, and exactly one question means that going back to
  // table 3 without edits asks nothing.
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    platform::ScopedScriptedMessages messages{answer};
    design.Edit(3);
    design.Columns.SetName("Edited");
    design.Edit(4);
    EXPECT_EQ(messages->Questions(), std::vector<std::string>{"Do you want to IMPLEMENT the changes made to this table?"});
    EXPECT_EQ(TableLayouts.UserTables[3][1].Name, answer == Answer::Yes ? "Edited" : before[1].Name);
    EXPECT_EQ(design.LoadedTable, 4);
  }
}

TEST_F(TableTotalDesignTest, DoneCopiesBackAndMarksTheShownTableCancelKeepsTheTables) {
  platform::ScopedScriptedMessages messages;
  // With 103 as the shown table, Done on user table 3 must set ShownTableChanged, while Cancel
  // must leave it false.
  MainWindowState.Display.TableNumber = 103;
  design.Columns.SetName("Cancelled");
  design.Cancel();
  EXPECT_NE(TableLayouts.UserTables[3][1].Name, "Cancelled");
  EXPECT_FALSE(design.ShownTableChanged);

  // Editing goes on after Cancel without another Edit call, so table 3 is still the one Done
  // writes to.
  design.Columns.SetName("Done");
  design.Done();
  EXPECT_EQ(TableLayouts.UserTables[3][1].Name, "Done");
  EXPECT_TRUE(design.ShownTableChanged);
}

TEST_F(TableTotalDesignTest, CopyTableAndTitlesReachTheTablesWithDoneAndCancelGivesThemBack) {
  platform::ScopedScriptedMessages messages;
  const TableLayout camber = TableLayouts.UserTables[3];
  TableLayout five;
  InitializeTable(5, five);
  // Copying item 0 empties the working columns, while 5 fills them with the layout InitializeTable
  // gives for 5.
  for (const int item : {0, 5}) {
    design.CopyTable(item);
    EXPECT_EQ(design.Columns.Working, item == 0 ? TableLayout{} : five);
    EXPECT_EQ(design.Columns.Cell(1, 1), item == 0 ? "" : five[1].Name);
    design.TableTitleChange("Steering");
    EXPECT_EQ(design.PrintLines().front(), "User table 3 named Steering");
    design.Cancel();
    EXPECT_EQ(TableLayouts.UserTables[3], camber);
    EXPECT_EQ(TableLayouts.UserTableTitles[3], "Camber");
    // Loads the restored table again, so the next round does not start from the columns copied in
    // this one.
    design.Edit(3);
  }
  design.CopyTable(5);
  design.TableTitleChange("Steering");
  design.Done();
  EXPECT_EQ(TableLayouts.UserTables[3], five);
  EXPECT_EQ(TableLayouts.UserTableTitles[3], "Steering");
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(TableTotalDesignTest, CloseOffersAPendingEditAsNewAndOpenDoAndCancelKeepsWhatWasClosed) {
  testing_support::TempFolder folder;
  platform::ScopedScriptedMessages messages{Answer::Yes, Answer::Yes};
  design.NewFile();
  design.Edit(3);
  design.Columns.SetName("Pending");
  ASSERT_TRUE(design.FileOpen());
  // Gives the file a name in the temporary folder. The new column name is still pending at this
  // point, as the first question from Close shows.
  TableFiles.DesignFile.SaveGeoTable(folder.File("set.tbl"), true);
  design.Close();
  // First the pending edit, then the file it changed.
  ASSERT_EQ(messages->Questions().size(), 2u);
  EXPECT_EQ(messages->Questions()[0], "Do you want to IMPLEMENT the changes made to this table?");
  // Only the start of the question is compared, because the file's name follows it and the
  // temporary folder varies.
  EXPECT_EQ(messages->Questions()[1].rfind("Do you want to SAVE the GeoTable file ", 0), 0u);
  EXPECT_FALSE(design.FileOpen());
  EXPECT_EQ(TableLayouts.UserTables[3][1].Name, "Pending");
  design.Cancel();
  EXPECT_EQ(TableLayouts.UserTables[3][1].Name, "Pending") << "what was saved and closed stays";
}

TEST_F(TableTotalDesignTest, AFileOpenedWhileATableIsLoadedKeepsItsOwnTables) {
  platform::ScopedScriptedMessages messages{Answer::No};
  testing_support::TempFolder folder;
  const std::string name = folder.File("five.tbl");
  {
    // Writes a file whose table 3 is layout 5. Table 3 in memory then goes back to layout 2, so
    // finding layout 5 at the end proves that it came from the file.
    tGeoTable file;
    file.Init(true);
    InitializeTable(5, TableLayouts.UserTables[3]);
    ASSERT_TRUE(file.SaveGeoTable(name, false));
  }
  InitializeTable(2, TableLayouts.UserTables[3]);
  design.Edit(3);
  design.Columns.SetName("Pending");
  design.OpenFile(name);
  EXPECT_EQ(messages->Questions(), std::vector<std::string>{"Do you want to IMPLEMENT the changes made to this table?"});
  // After the No, opening the file leaves no table on the panel, so the Done that follows does not
  // write the old working columns over the table just read.
  EXPECT_FALSE(design.PanelShown());
  design.Done();
  TableLayout five;
  InitializeTable(5, five);
  EXPECT_EQ(TableLayouts.UserTables[3], five);
}

TEST(TableDesign, DoneMakesTheUserTableCurrentTooAndCancelLeavesBoth) {
  platform::ScopedScriptedMessages messages;
  tTableDesign design;
  TableLayouts.UserTableTitles[4] = "Old";
  design.Activate(4, 1);
  design.TableTitleChange("Not taken");
  EXPECT_EQ(TableLayouts.UserTableTitles[4], "Old") << "the title waits for Done";
  // Activate itself posts a message, so the log is emptied to let the next check see the second
  // activation alone.
  messages->log.clear();
  design.Activate(4, 1);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{platform::Lines(
                                      {"This form should never be used.", "Use TableTotalDesignForm instead",
                                       "This form is GeoTable in TableDesignForm"})});
  // The copied layout 3 waits in the form until Done, which writes it to user table 4 and to
  // StandardTable together.
  design.CopyTable(3);
  design.TableTitleChange("Springs");
  design.Done();
  TableLayout three;
  InitializeTable(3, three);
  EXPECT_EQ(TableLayouts.UserTables[4], three);
  EXPECT_EQ(TableLayouts.StandardTable, three);
  EXPECT_EQ(TableLayouts.UserTableTitles[4], "Springs");
  EXPECT_TRUE(design.Accepted);

  // With 0 as the user table, Done writes to StandardTable alone: it becomes empty while user
  // table 4 keeps layout 3.
  design.Activate(0, 1);  // the current table only
  design.CopyTable(0);
  EXPECT_EQ(TableLayouts.StandardTable, three);  // nothing before Done
  design.Done();
  EXPECT_EQ(TableLayouts.StandardTable, TableLayout{});
  EXPECT_EQ(TableLayouts.UserTables[4], three);
}

TEST(TableDesign, SaveAsksForTheFileAfterTheFormOnlyWithAnOpenFile) {
  platform::ScopedScriptedMessages messages;
  tTableDesign design;
  design.Activate(2, 1);
  messages->log.clear();
  design.SaveButton();
  EXPECT_FALSE(design.SaveRequested);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Must Open a Geo Table file before saving."});
  // The new file goes by the name Untitled.tbl in the message. With DesignTablesOpen set, the
  // button now accepts the request, but it only sets SaveRequested; the saving itself is left
  // until after the form.
  TableFiles.DesignFile.Init(true);
  TableFiles.DesignFile.DefaultGeoTable();
  MainWindowState.Display.DesignTablesOpen = true;
  design.SaveButton();
  EXPECT_TRUE(design.SaveRequested);
  EXPECT_EQ(messages->Messages().back(), platform::Lines({"The User-Designed file Untitled.tbl",
                                                          "will be saved after you leave this form.",
                                                          "unless you CANCEL the changes."}));
}

TEST(TableDialog, TheChoicesOfTheGroupsAndBoxes) {
  platform::ScopedScriptedMessages messages;
  // Titles 1 and 3 are set and 2 is not, so the list passes over 2 and its edit item stays hidden.
  TableLayouts.UserTableTitles[1] = "Ride";
  TableLayouts.UserTableTitles[3] = "Springs";
  tMainWindowHooks hooks;
  tTableDialog dialog(hooks);
  dialog.Activate({.ShowTable = false, .TableSizeCode = 3});
  EXPECT_EQ(dialog.Answer.TableSizeValue, 240);
  EXPECT_EQ(dialog.UserTableItems(), (std::vector<std::pair<int, std::string>>{{1, "1 Ride"}, {3, "3 Springs"}}));
  EXPECT_FALSE(tTableDialog::EditItemShown(2));
  EXPECT_EQ(tTableDialog::EditItemCaption(3), "&3 Springs");

  // User table 3 is answered as 13, ten above its number, and standard item 4 as 5, one above its
  // index. Choosing a table also switches on ShowTable and ClearTable, and turning the table off
  // sets SelectedTable to -1.
  dialog.UserChange("3 Springs");
  EXPECT_EQ(dialog.Answer.SelectedTable, 13);
  EXPECT_TRUE(dialog.Answer.ShowTable && dialog.Answer.ClearTable);
  dialog.StandardChange(4);
  EXPECT_EQ(dialog.Answer.SelectedTable, 5);
  dialog.ShowTableChange(false);
  EXPECT_EQ(dialog.Answer.SelectedTable, -1);
  dialog.SizeChange(0);
  EXPECT_EQ(dialog.Answer.TableSizeValue, 100);
  EXPECT_TRUE(messages->log.empty());

  // A size index or code outside the known ones is reported with its number, one message for each
  // call, in the order of the calls.
  dialog.SizeChange(7);
  dialog.Activate({.TableSizeCode = 9});
  EXPECT_EQ(messages->Messages(), (std::vector<std::string>{"GeoTableDialog has unknown Size RadioGroup ItemIndex 7",
                                                            "GeoTableDialog has unknown Size 9"}));
}
