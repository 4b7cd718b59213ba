// The table of values from results the test stores: what each kind of column shows, the
// newest entry on top and the oldest dropped from a full table, the text and comma
// listings, duplicates, and the data array the table becomes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/small_dialogs.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/results/stored_results_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

// The number ties both sides of a test together: Store files a result under it and a column's Item
// asks for it, so a changed value here must still be one the program treats as an angle, because
// the unit tests expect deg for it.
constexpr int kCamberRight = 3;

// The table, its layouts and the window state are globals that these tests write directly. The
// usual order is to open files, set columns, store results and name the position, then call
// RefreshTable for the first entry and GEOcomputeTable for a further one. An entry keeps the
// values of the moment it was made, so a later Store only shows up in later rows.
class TableOfValuesTest : public testing_support::StoredResultsTest {
protected:
  // Replaces the whole layout entry, so a member that a test does not name falls back to its
  // default rather than keeping an earlier setting. This changes only the layout; cells are filled
  // by the RefreshTable or GEOcomputeTable call that follows.
  void SetColumn(int column, TableEntry entry) { TableLayouts.StandardTable[column] = std::move(entry); }
  // The column comes first, then the row. Row 0 holds the headings and row 1 the newest entry,
  // while column 0 holds the table title and, below it, the position names.
  const std::string& Cell(int column, int row) { return TableOfValues.Cell(column, row); }
};

TEST_F(TableOfValuesTest, EachKindOfColumnShowsItsValueAndAColumnOfAClosedFileOnlyItsHeading) {
  OpenFiles(2);
  Store(1, {{kCamberRight, 1.5}});
  Store(2, {{kCamberRight, 2.0}});
  Record(1).CurrentPoints[10].Z = 7.25;
  // Column 5 below reaches this value as clearance 102 of file 2, and column 4 reaches the Z set
  // above as coordinate 3 of point 10.
  Record(2).Measured.Clearance[1][1] = 0.75;
  SetColumn(1, {.Item = kCamberRight, .Name = "Camber"});
  // A difference is taken from file 1, but file 1 is not subtracted from itself: this column shows
  // its plain 1.500, while column 3 shows file 2 less file 1, 2.0 - 1.5 = 0.500.
  SetColumn(2, {.Item = kCamberRight, .File = 1, .Difference = true, .Name = "d File 1"});
  SetColumn(3, {.Item = kCamberRight, .File = 2, .Difference = true, .Name = "d File 2"});
  SetColumn(4, {.Point = 10, .Coordinate = 3, .Name = "Hub Z"});
  SetColumn(5, {.Clearance = 102, .File = 2, .Name = "Clear2 L"});
  // Only files 1 and 2 are open, so this cell must stay empty. That differs from column 7, whose
  // file is open but whose item is unknown: it shows N/A and logs a message.
  SetColumn(6, {.Item = kCamberRight, .File = 3, .Name = "File 3"});
  SetColumn(7, {.Item = 999, .Name = "Odd"});
  MainWindowState.Compute.PositionName = "Zero";
  RefreshTable();

  EXPECT_EQ(TableOfValues.Entries(), 1);
  EXPECT_EQ(Cell(0, 1), "Zero");
  // The position column and columns 1 to 7 make eight.
  EXPECT_EQ(TableOfValues.ColumnCount, 8);
  // A filled cell is right-aligned in ten characters: five blanks and 1.500, or seven blanks and
  // N/A. The comparison includes the blanks, so a change of cell width or decimals fails here.
  const std::pair<int, std::string> expected[] = {{1, "     1.500"}, {2, "     1.500"}, {3, "     0.500"},
                                                  {4, "     7.250"}, {5, "     0.750"}, {6, ""},
                                                  {7, "       N/A"}};
  for (const auto& [column, value] : expected) {
    EXPECT_EQ(Cell(column, 0), TableLayouts.StandardTable[column].Name) << column;
    EXPECT_EQ(Cell(column, 1), value) << column;
  }
  // The whole log is compared, so the blank column of file 3 must not have caused a message of its
  // own.
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"GEOcomputeTable  VectorValue is 999"});
  // The next row, after the next computation, does not say it again.
  GEOcomputeTable();
  EXPECT_EQ(TableOfValues.Entries(), 2);
  EXPECT_EQ(messages->Messages().size(), 1u);
}

TEST_F(TableOfValuesTest, TheNewestEntryIsOnTopAndAFullTableDropsItsOldest) {
  OpenFiles(1);
  // Using column 5 alone shows that the column count is one past the highest used column, 5 + 1 =
  // 6, and not the number of columns in use.
  SetColumn(5, {.Item = kCamberRight, .Name = "Camber"});
  MainWindowState.Compute.PositionName = "0";
  RefreshTable();
  // Only column 5 is used: columns 1 to 4 stay without headings.
  EXPECT_EQ(TableOfValues.ColumnCount, 6);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(Cell(c, 0), "");
  // RefreshTable has already made entry 0, so this loop brings the total made to one more than the
  // table holds. Exactly one entry has to go, and the bottom row then reads 1 instead of 0.
  for (int k = 1; k <= kTableMaxEntries; ++k) {
    MainWindowState.Compute.PositionName = std::to_string(k);
    GEOcomputeTable();
  }
  EXPECT_EQ(TableOfValues.Entries(), kTableMaxEntries);
  EXPECT_EQ(Cell(0, 1), "1000");
  EXPECT_EQ(Cell(0, 2), "999");
  EXPECT_EQ(Cell(0, kTableMaxEntries), "1");
  // The heading row takes no part in the shifting of entries, even when the table overflows.
  EXPECT_EQ(Cell(5, 0), "Camber");
}

TEST_F(TableOfValuesTest, NothingIsAddedWithoutAnOpenFile) {
  // Both ways of adding an entry are tried, and the listing has no lines at all, not even
  // headings.
  GEOcomputeTable();
  RefreshTable();
  EXPECT_EQ(TableOfValues.Entries(), 0);
  EXPECT_TRUE(TableLines({}).empty());
}

TEST_F(TableOfValuesTest, ListingsHaveHeadingsUnitsAndOneLinePerEntryInTheOrderAsked) {
  OpenFiles(1);
  SetColumn(1, {.Item = kCamberRight, .Name = "Camber"});
  // Column 2 is left unset on purpose, which puts an unused column between two used ones and lets
  // the listings show how they treat the gap.
  SetColumn(3, {.Item = 0, .Name = "Ride"});
  // A column of a file that is not open: a heading over no value.
  SetColumn(4, {.Item = kCamberRight, .File = 2, .Name = "Camber 2"});
  Store(1, {{kCamberRight, 1.0}, {0, -1.0}});
  MainWindowState.Compute.PositionName = "first";
  RefreshTable();
  Store(1, {{kCamberRight, 2.0}, {0, 1.0}});
  MainWindowState.Compute.PositionName = "second";
  GEOcomputeTable();

  const std::vector<std::string> text = TableLines({});
  // Headings, units and two entries. The count is asserted first because the lines are indexed
  // below.
  ASSERT_EQ(text.size(), 4u);
  // The title takes 22 characters: two blanks and 20 for the text, of which the word and the sign
  // use 7 and the number the rest. Each column takes 12, two blanks and a name padded to ten, so
  // unused column 2 still leaves 12 blanks.
  EXPECT_EQ(text[0], "  Table #" + std::to_string(MainWindowState.Display.TableNumber) +
                         std::string(20 - 7 - std::to_string(MainWindowState.Display.TableNumber).size(), ' ') +
                         "  Camber      " + std::string(10, ' ') + "  Ride        Camber 2  ");
  EXPECT_EQ(text[1], std::string(22, ' ') + "  deg       " + std::string(12, ' ') + "  in        " + std::string(12, ' '));
  // Without OldestFirst the newest entry follows the units. The label is padded to 20 and each
  // column takes 12, so 2.000 ends at character 32 (6 + 21 + 5). The gap before 1.000 is 12 blanks
  // of column 2 plus 7 of padding, 19 in all.
  EXPECT_EQ(text[2], "second" + std::string(21, ' ') + "2.000" + std::string(19, ' ') + "1.000" + std::string(12, ' '));
  // Skipped, a column without values goes whole: every value stays under its heading.
  const std::vector<std::string> skipped = TableLines({.SkipBlankColumns = true});
  ASSERT_EQ(skipped.size(), 4u);
  EXPECT_EQ(skipped[0], text[0].substr(0, 22) + "  Camber      Ride      ");
  // With columns 2 and 4 gone, only the 7 blanks that pad 1.000 to its own 12 characters remain
  // between the two values.
  EXPECT_EQ(skipped[2], "second" + std::string(21, ' ') + "2.000" + std::string(7, ' ') + "1.000");
  const std::vector<std::string> comma = TableLines({.Comma = true, .OldestFirst = true, .SkipBlankColumns = true});
  ASSERT_EQ(comma.size(), 4u);
  EXPECT_EQ(comma[1], "\"" + std::string(20, ' ') + "\",\"deg\",\"in\"");
  // The comma form strips the padding from values but keeps the label at 20 characters, and
  // OldestFirst brings the first entry directly under the units.
  EXPECT_EQ(comma[2], "\"first" + std::string(15, ' ') + "\",\"1.000\",\"-1.000\"");
  // In this listing numbers are quoted like the names; the saved comma file further down writes
  // its numbers bare.
  for (const std::string& line : comma) EXPECT_TRUE(line.front() == '"' && line.back() == '"') << line;

  // The saved files are for readers of delimited text: one heading line carrying the
  // units, a field a column on every line, NaN where a cell holds no value.
  testing_support::TempFolder folder;
  // The result is the number of lines written: one heading line and two entries, since the units
  // have no line of their own here. The two columns without values are left out although the call
  // does not ask for it.
  EXPECT_EQ(SaveTableText(folder.File("table.txt"), true, false), 3);
  const std::string saved = testing_support::ReadWholeFile(folder.File("table.txt"));
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 3);
  EXPECT_EQ(saved.substr(saved.size() - 2), "\r\n");
  // The text file separates its fields by blanks, so a blank inside a heading becomes an
  // underscore; otherwise a reader would split Camber (deg) into two fields. The comma file keeps
  // the blanks because its headings are quoted.
  const std::string number = std::to_string(MainWindowState.Display.TableNumber), title = "Table_#" + number;
  EXPECT_EQ(saved.substr(0, saved.find('\r')), title + std::string(20 - title.size(), ' ') + "  Camber_(deg)  Ride_(in)");
  EXPECT_EQ(SaveTableText(folder.File("table.csv"), true, true), 3);
  const std::string csv = testing_support::ReadWholeFile(folder.File("table.csv"));
  EXPECT_EQ(csv, "\"Table #" + number + "\",\"Camber (deg)\",\"Ride (in)\"\r\n\"first\",1.000,-1.000\r\n\"second\",2.000,1.000\r\n");
  // -99 is the stored mark for a value that was not computed. It must reach neither file as a
  // number: both write NaN, and the ride value beside it stays in its own field.
  Store(1, {{kCamberRight, -99.0}, {0, 0.5}});
  MainWindowState.Compute.PositionName = "third";
  GEOcomputeTable();
  EXPECT_EQ(SaveTableText(folder.File("missing.csv"), true, true), 4);
  EXPECT_THAT(testing_support::ReadWholeFile(folder.File("missing.csv")), testing::EndsWith("\"third\",NaN,0.500\r\n"));
  EXPECT_EQ(SaveTableText(folder.File("missing.txt"), true, false), 4);
  EXPECT_THAT(testing_support::ReadWholeFile(folder.File("missing.txt")),
              testing::EndsWith("third" + std::string(15, ' ') + "  NaN         0.500\r\n"));
}

TEST_F(TableOfValuesTest, UnitsFollowEachColumnsKindAndTheFilesUnits) {
  OpenFiles(2);
  // Only file 2 is metric, so the same ride item must read in for file 1 and mm for file 2 within
  // one table.
  Record(2).Metric_Units = true;
  SetColumn(1, {.Item = 0, .Name = "Ride"});
  SetColumn(2, {.Item = 0, .File = 2, .Name = "Ride 2"});
  SetColumn(3, {.Item = kCamberRight, .Name = "Camber"});
  SetColumn(4, {.File = 2, .Point = 10, .Coordinate = 3, .Name = "Hub Z"});
  SetColumn(5, {.Item = 960, .Name = "Lat G"});
  SetColumn(6, {.Item = kCamberRight, .File = 4, .Name = "Closed"});
  RefreshTable();
  const std::vector<std::string> comma = TableLines({.Comma = true});
  ASSERT_GE(comma.size(), 2u);
  // Camber is an angle and item 960 reads g, whatever the files' length units. The column of file
  // 4, which is not open, keeps its place with an empty unit because SkipBlankColumns is not set.
  EXPECT_EQ(comma[1], "\"" + std::string(20, ' ') + "\",\"in\",\"mm\",\"deg\",\"mm\",\"g\",\"\"");
}

TEST_F(TableOfValuesTest, DuplicatesAreRemovedOldestFirstAndTheRestMoveUp) {
  OpenFiles(1);
  SetColumn(1, {.Item = kCamberRight, .Name = "Camber"});
  // The call is made once on an empty table and again after RefreshTable with a single entry. Each
  // case has its own message, and the messages are compared in order at the end.
  EliminateTableDuplicates();
  RefreshTable();
  EliminateTableDuplicates();
  // The entry made before this line has no stored camber and so differs from the entries below.
  // Each stored value is then entered twice to give two duplicates.
  Store(1, {{kCamberRight, 2.0}});
  GEOcomputeTable();
  GEOcomputeTable();
  Store(1, {{kCamberRight, 3.0}});
  GEOcomputeTable();
  GEOcomputeTable();
  // Entries newest first: 3, 3, 2, 2, -99 (nothing stored at the first).
  EliminateTableDuplicates();
  EXPECT_EQ(TableOfValues.Entries(), 3);
  EXPECT_EQ(Cell(1, 1), "     3.000");
  EXPECT_EQ(Cell(1, 2), "     2.000");
  // Five entries less two duplicates leave rows 1 to 3, so row 4 must have been cleared and not
  // left with the text of an entry that moved up.
  EXPECT_EQ(Cell(1, 4), "");
  EliminateTableDuplicates();
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"There are no entries in the table.",
                                      "There is only one entry in the table, thus there are no duplicates.",
                                      "Table has 2 duplicates.", "There are no duplicates."}));
}

TEST_F(TableOfValuesTest, TheDataArrayHoldsEachUsedColumnOldestFirstWithEmptyCellsAsNoValue) {
  OpenFiles(1);
  SetColumn(1, {.Item = kCamberRight, .Name = "Camber"});
  // This column has the name of column 1 and belongs to a file that is not open, which gives the
  // array both a repeated name and an empty column to deal with.
  SetColumn(2, {.Item = kCamberRight, .File = 4, .Name = "Camber"});
  Store(1, {{kCamberRight, 1.0}});
  RefreshTable();
  EXPECT_EQ(TableDataArray().GetVectorLength(), 0);  // one entry: nothing to plot
  Store(1, {{kCamberRight, 2.0}});
  GEOcomputeTable();
  tZepRealDataArray array = TableDataArray();
  // Both sizes are highest indexes, not counts: 1 means two columns here and two entries below,
  // each numbered from 0. GetVectorValue takes the entry first and the column second.
  ASSERT_EQ(array.GetVectorLength(), 1);
  ASSERT_EQ(array.GetNumberPoints(), 1);
  EXPECT_DOUBLE_EQ(array.GetVectorValue(0, 0), 1.0);
  EXPECT_DOUBLE_EQ(array.GetVectorValue(1, 0), 2.0);
  EXPECT_DOUBLE_EQ(array.GetVectorValue(1, 1), -99.0);  // blank: no value, never a figure
  // The two headings are the same, yet the array needs names that tell its variables apart.
  EXPECT_NE(array.GetVariableName(0), array.GetVariableName(1));
}

// A position that did not close stores no value: its cells, and differences with them,
// say so, and the graphs of the table get no number for them either.
TEST_F(TableOfValuesTest, AValueNotComputedShowsNotApplicableAndStaysOneForTheGraphs) {
  OpenFiles(2);
  SetColumn(1, {.Item = kCamberRight, .Name = "Camber"});
  // Subtracting without a check would give 2.5 - (-99) = 101.5, which looks like a result. A
  // missing value on either side has to make the difference missing; here it is file 1's.
  SetColumn(2, {.Item = kCamberRight, .File = 2, .Difference = true, .Name = "d File 2"});
  Store(1, {{kCamberRight, -99.0}});
  Store(2, {{kCamberRight, 2.5}});
  RefreshTable();
  EXPECT_EQ(Cell(1, 1), "       N/A");
  EXPECT_EQ(Cell(2, 1), "       N/A");
  Store(1, {{kCamberRight, 1.0}});
  GEOcomputeTable();
  EXPECT_EQ(Cell(1, 1), "     1.000");
  // Once file 1 has a value the difference is computed again, 2.5 - 1.0 = 1.5; the earlier row
  // keeps its N/A.
  EXPECT_EQ(Cell(2, 1), "     1.500");
  tZepRealDataArray array = TableDataArray();
  ASSERT_EQ(array.GetNumberPoints(), 1);
  // The N/A cell goes back to -99 in the array, so the graphs can recognise it as no value.
  EXPECT_DOUBLE_EQ(array.GetVectorValue(0, 0), -99.0);
  EXPECT_DOUBLE_EQ(array.GetVectorValue(1, 0), 1.0);
}

TEST_F(TableOfValuesTest, ANamedPositionLabelsTheNewestEntry) {
  OpenFiles(1);
  RefreshTable();
  tSmallDialogHooks dialogs;
  // Stands in for the user at the name dialog: it checks the prompt, writes the name through the
  // reference and returns true as if the entry were accepted.
  dialogs.InputName = [](const std::string&, const std::string& prompt, std::string& name) {
    EXPECT_EQ(prompt, "Name current position");
    name = "Full bump";
    return true;
  };
  // Installing returns the hooks that were in force. They are put back right after the call, so
  // that later tests do not get this answer to their own name dialogs.
  const tSmallDialogHooks kept = InstallSmallDialogHooks(dialogs);
  // Position 0 counts from the newest entry, whose label is in row 1 because row 0 holds the
  // headings.
  NameTablePosition(0);
  InstallSmallDialogHooks(kept);
  EXPECT_EQ(Cell(0, 1), "Full bump");
}

}  // namespace
