// The Table menu as a user drives it on the double A-arm car: its twins of the View
// menu's items run the same commands, an example table chosen while hidden shows and
// fills the panel, the table written as comma-separated text reads back, Ctrl+C in the
// grid copies the selected cells, the quick-table file goes round (saved, closed,
// reopened, also from a package line), and a file that cannot be written or read is
// said once and changes nothing.

#include <filesystem>
#include <sstream>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

#include "geometry/table_layouts.h"
#include "mainwindow/files/package_files.h"
#include "mainwindow/results/forms/table_grid_copy.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

constexpr int kCamberColumn = 4;  // table 1's right camber

class TableMenuTest : public MainWindowTest {
protected:
  // Opens the window with the double A-arm car as its only file. The message log is emptied last,
  // so a test that counts messages sees just those its own steps cause. The caller owns the
  // window, and references from Grid hold only while it lives.
  std::unique_ptr<TMainForm> OpenCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    EXPECT_EQ(MainWindowState.nGeoFiles, 1);
    messages->log.clear();
    return window;
  }
  QTableWidget& Grid(TMainForm& window) {
    return *qobject_cast<QTableWidget*>(window.ControlWidget("TableStringGrid"));
  }
  // A quick table of two columns: right camber and ride.
  void MakeQuickTable() {
    // Resetting first leaves no column of an earlier layout behind the two set here. Columns count
    // from 1 in this table.
    InitializeQuickTable();
    TableLayouts.QuickTable[1] = {3, -1, 1, false, -1, -1, "Camber R"};
    TableLayouts.QuickTable[2] = {0, -1, 1, false, -1, -1, "Ride"};
    TableLayouts.QuickTableTitle = "Quick camber";
  }
};

// Splits one line at the commas outside quotes. Quotes only switch the state and are dropped, so
// "a,b",2 gives the two fields a,b and 2, while a doubled quote inside a field vanishes. Carriage
// returns are skipped because getline leaves them on lines that end in CR LF. The last field is
// added after the loop, so an empty line gives one empty field.
std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) {
      fields.push_back(field);
      field.clear();
    } else if (c != '\r') {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
}

TEST_F(TableMenuTest, TheTwinsOfTheViewMenuAreEnabledWithTheTableShownAndRunTheSameCommands) {
  auto window = OpenCar();
  // The panel is still hidden here, so this one command has to show it, choose table 10 and fill
  // it.
  Run(*window, "TableExample10menu");
  EXPECT_TRUE(MainWindowState.Display.TableShown);
  EXPECT_TRUE(Grid(*window).isVisible());
  EXPECT_EQ(MainWindowState.Display.TableNumber, 10);
  EXPECT_EQ(TableOfValues.Entries(), 1);
  // The check marks of both twins follow the one table number, whichever menu the choice came
  // from.
  EXPECT_TRUE(window->Command("TableExample10menu")->isChecked());
  EXPECT_TRUE(window->Command("ViewTable10")->isChecked());
  EXPECT_FALSE(window->Command("TableExample1menu")->isChecked());
  for (const char* item : {"TableShowMenu", "TableHideMenu", "TableClearMenu", "TablePrintMenu", "TableSaveTextMenu",
                           "TableSaveASCIIblankMenu", "TableSaveASCIIcommaMenu", "TableSizeLargeMenu"})
    EXPECT_TRUE(window->Command(item)->isEnabled()) << item;
  Run(*window, "TableSizeLargeMenu");
  EXPECT_EQ(MainWindowState.Display.TableSize, 3);
  EXPECT_TRUE(window->Command("ViewTableSizeLarge")->isChecked());
  Run(*window, "TableHideMenu");
  EXPECT_FALSE(MainWindowState.Display.TableShown);
  // Hiding also forgets the chosen table: the number goes from 10 to 0, and showing the panel
  // again does not bring table 10 back.
  EXPECT_EQ(MainWindowState.Display.TableNumber, 0);
  Run(*window, "TableShowMenu");
  EXPECT_TRUE(MainWindowState.Display.TableShown);
  EXPECT_EQ(MainWindowState.Display.TableNumber, 0);

  // Ctrl+B is the Table menu's alone, so that it runs; the items waiting for forms say why,
  // on the status line too (the View menu shows no hints).
  EXPECT_EQ(window->Command("TableDialogMenu")->shortcut(), QKeySequence("Ctrl+B"));
  // Qt treats a key sequence held by two enabled actions of one window as ambiguous and triggers
  // neither, so the View twin must have none.
  EXPECT_TRUE(window->Command("ViewTableDialog")->shortcut().isEmpty());
  for (const char* item : {"ViewTableZEPplot", "TableFormatPrintMenu", "TableTamselMenu"}) {
    QAction* action = window->Command(item);
    EXPECT_FALSE(action->isEnabled()) << item;
    EXPECT_FALSE(action->statusTip().isEmpty()) << item;
  }
}

TEST_F(TableMenuTest, TheHeadingsCarryUnitsTheCommaFileReadsBackAndCtrlCCopiesTheSelectedCells) {
  auto window = OpenCar();
  Run(*window, "TableExample1menu");
  // Computes at rides 0, 0.5 and 1, so that the table has several different rows to compare with
  // the file and to select from.
  for (int k = 0; k < 3; ++k) {
    MainWindowState.Compute.Ride = 0.5 * k;
    testing_support::Click(*window, "ComputeButton");
  }
  QTableWidget& grid = Grid(*window);
  EXPECT_EQ(grid.horizontalHeaderItem(kCamberColumn)->text(), "Camber R (deg)");
  EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Ride (in)");
  // Row 0 is kept for the headings, which the grid shows in its header instead, so values start at
  // row 1 in the grid as in TableOfValues.
  EXPECT_TRUE(grid.isRowHidden(0));

  const std::string file = folder.File("table");
  // The name is given without an extension, and the command adds .CSV in capitals, which matters
  // where file names are case-sensitive.
  RunWithFile(*window, "TableSaveASCIIcommaMenu", file);
  std::istringstream text(testing_support::ReadWholeFile(file + ".CSV"));
  std::string line;
  ASSERT_TRUE(std::getline(text, line));
  const std::vector<std::string> heading = CsvFields(line);
  // Guards the indexing below. Each later row is held to the same number of fields, so its camber
  // field exists as well.
  ASSERT_GT(heading.size(), static_cast<std::size_t>(kCamberColumn));
  // The units stand in the headings, as the grid shows them; the values follow at once.
  EXPECT_EQ(heading[kCamberColumn], "Camber R (deg)");
  EXPECT_EQ(heading[1], "Ride (in)");
  for (int row = 1; row <= TableOfValues.Entries(); ++row) {
    ASSERT_TRUE(std::getline(text, line)) << row;
    const std::vector<std::string> fields = CsvFields(line);
    ASSERT_EQ(fields.size(), heading.size()) << line;
    // Cells are padded with blanks on the left and the file's fields are not, so the padding is
    // cut before comparing. This needs a cell with some text: for one of blanks only, substr would
    // throw.
    EXPECT_EQ(
        fields[kCamberColumn],
        TableOfValues.Cell(kCamberColumn, row).substr(TableOfValues.Cell(kCamberColumn, row).find_first_not_of(' ')));
  }

  grid.setFocus();
  // The range is top, left, bottom, right: rows 1 to 2 and columns 1 to 4. The copy should
  // therefore be two lines of four tab-separated fields with the camber last, and column 0 left
  // out.
  grid.setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, kCamberColumn), true);
  QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
  // sendEvent delivers the key before it returns, so the clipboard can be read straight away.
  QApplication::sendEvent(&grid, &copy);
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  ASSERT_EQ(lines.size(), 2);
  const QStringList first = lines[0].split('\t');
  ASSERT_EQ(first.size(), kCamberColumn);
  EXPECT_EQ(first.back().toStdString(),
            TableOfValues.Cell(kCamberColumn, 1).substr(TableOfValues.Cell(kCamberColumn, 1).find_first_not_of(' ')));
}

TEST_F(TableMenuTest, AQuickTableSavedAsQLandsAsQtbqItsCloseHidesTheTableAndReopeningGivesTheSameLayout) {
  auto window = OpenCar();
  EXPECT_FALSE(window->Command("TableQuickSaveMenu")->isEnabled());
  Run(*window, "TableQuickNewMenu");
  EXPECT_TRUE(MainWindowState.Display.QuickTablesOpen);
  EXPECT_TRUE(MainWindowState.Display.TableShown);
  EXPECT_EQ(MainWindowState.Display.TableNumber, 100);
  MakeQuickTable();
  // Kept for the comparisons below, because the live layout is reset twice before it is loaded
  // again.
  const TableLayout layout = TableLayouts.QuickTable;
  RunWithFile(*window, "TableQuickSaveAsMenu", folder.File("q"));
  ASSERT_TRUE(std::filesystem::exists(folder.File("q.tbq")));
  EXPECT_TRUE(testing_support::ReadWholeFile(folder.File("q.tbq")).starts_with("VEMO_TBQ_FILE_01"));
  // The recent list must hold the name with the added extension, since the TableQuickUsed1menu
  // command below reopens the file from this entry.
  EXPECT_EQ(MainWindowState.RecentFiles.QTable.GetFilename(1), folder.File("q.tbq"));

  Run(*window, "TableQuickCloseMenu");
  EXPECT_FALSE(MainWindowState.Display.QuickTablesOpen);
  EXPECT_FALSE(MainWindowState.Display.TableShown);
  // Closing alone might leave the layout in memory. With it reset, an equal layout afterwards can
  // only have come from the file.
  InitializeQuickTable();
  Run(*window, "TableQuickUsed1menu");
  EXPECT_TRUE(MainWindowState.Display.QuickTablesOpen);
  EXPECT_TRUE(TableLayouts.QuickTable == layout);
  EXPECT_EQ(TableLayouts.QuickTableTitle, "Quick camber");
  EXPECT_TRUE(MainWindowState.Display.TableShown);
  EXPECT_EQ(MainWindowState.Display.TableNumber, 100);
  // Row 0 of TableOfValues holds the headings, so this shows that the loaded layout has reached
  // the table itself and not just TableLayouts.
  EXPECT_EQ(TableOfValues.Cell(1, 0), "Camber R");

  // A package line opens the quick table through the same loader.
  Run(*window, "TableQuickCloseMenu");
  InitializeQuickTable();
  EXPECT_TRUE(ProcessFileByType(folder.File("q.tbq"), *window));
  EXPECT_TRUE(TableLayouts.QuickTable == layout);
}

TEST_F(TableMenuTest, AQuickTableThatCannotBeWrittenIsSaidOnceAndStaysOpenAndADamagedOneIsRefusedByName) {
  auto window = OpenCar();
  Run(*window, "TableQuickNewMenu");
  MakeQuickTable();
  // A first save that works gives the quick table a file name, which the failed save below must
  // not replace.
  RunWithFile(*window, "TableQuickSaveAsMenu", folder.File("q"));
  messages->log.clear();
  // The folder does not exist, so the file cannot be created.
  const std::string unwritable = folder.File("no_such_folder/q2.tbq");
  RunWithFile(*window, "TableQuickSaveAsMenu", unwritable);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_TRUE(messages->Messages().front().starts_with("Did NOT save Quick Table file " + unwritable));
  EXPECT_TRUE(MainWindowState.Display.QuickTablesOpen);
  EXPECT_EQ(TableFiles.QuickFile.GetFileName(), folder.File("q.tbq"));

  const std::string damaged = folder.File("damaged.tbq");
  // The text opens with the same mark as a good file, so the loader has to refuse it for what
  // follows, not for its beginning.
  testing_support::WriteWholeFile(damaged, "VEMO_TBQ_FILE_01 broken\n99:x|#1\\Ride\\not,a,table\n");
  // Closed beforehand, so that the open flag still being false at the end shows that the refused
  // file opened nothing.
  Run(*window, "TableQuickCloseMenu");
  const TableLayout layout = TableLayouts.QuickTable;
  messages->log.clear();
  RunWithFile(*window, "TableQuickOpenMenu", damaged);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages().front().find(damaged), std::string::npos);
  EXPECT_FALSE(MainWindowState.Display.QuickTablesOpen);
  EXPECT_TRUE(TableLayouts.QuickTable == layout);
}

TEST_F(TableMenuTest, TheMultipleFileTableShowsTheXVariableAndGraphOnesVariableOfEachFile) {
  auto window = OpenCar();
  // The x variable goes to column 1 of the table. Graph one's variable, at index 0 of its array,
  // goes to column 2 with file 1, the only file open.
  MainWindowState.DataGraphXVariable = 1;
  MainWindowState.DataGraphVariables[0] = 3;
  Run(*window, "TableMultiFileMenu");
  EXPECT_TRUE(MainWindowState.Display.TableShown);
  EXPECT_EQ(MainWindowState.Display.TableNumber, 20);
  EXPECT_EQ(TableLayouts.StandardTable[1].Item, 1);
  EXPECT_EQ(TableLayouts.StandardTable[2].Item, 3);
  EXPECT_EQ(TableLayouts.StandardTable[2].File, 1);
  // Unlike the example tables, this item gets no check mark even while its table, number 20, is on
  // show.
  EXPECT_FALSE(window->Command("TableMultiFileMenu")->isChecked());
}

}  // namespace
