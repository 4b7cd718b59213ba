// The quick table in the table design form, as a user drives it from the Table menu: a
// column designed, saved to a .tbq, closed and opened again from the form's recent items
// has the same columns and title; Done says when the shown table changed; a failed save
// changes nothing; the printout names the quick table; a damaged file changes nothing.

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "mainwindow/results/table_commands.h"
#include "mainwindow/results/table_menu_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "tables/table_designs.h"
#include "tests/support/form_driver.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_forms_fixture.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

class QuickTableDesignTest : public testing_support::TableFormsWindowTest {
protected:
  static void Trigger(QDialog& dialog, const char* action) { Child<QAction>(dialog, action).trigger(); }
  static bool AnswerFileDialog(QDialog& dialog, const std::string& path) {
    auto* files = dynamic_cast<QFileDialog*>(&dialog);
    if (!files) return false;
    files->selectFile(QString::fromStdString(path));
    dialog.accept();
    return true;
  }
};

TEST_F(QuickTableDesignTest, AQuickTableSavedClosedAndOpenedFromTheRecentItemsKeepsItsColumnsAndTitle) {
  auto window = OpenCar();
  const std::string saved = folder.File("fast.tbq");
  ScopedFormScript script([&](QDialog& dialog) {
    if (AnswerFileDialog(dialog, saved)) return;
    // The quick table is in the panel at once: there is no table to pick.
    EXPECT_TRUE(Child<QWidget>(dialog, "EditPanel").isVisibleTo(&dialog));
    EXPECT_FALSE(Child<QAction>(dialog, "FilesEditMenu").isVisible());
    EXPECT_EQ(Child<QLabel>(dialog, "TableLabel").text(), "Q Table");
    Type(dialog, "TableNameEdit", "Fast");
    Child<QComboBox>(dialog, "VariableComboBox").setCurrentIndex(4);  // right camber
    Type(dialog, "NameEdit", "Cam R");
    Trigger(dialog, "FilesSaveAsMenu");
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Design Quick-Table " + saved);
    Click(dialog, "DoneButton");
  });
  Run(*window, "TableQuickNewMenu");
  ASSERT_EQ(script.Shown().size(), 2u);
  ASSERT_TRUE(MainWindowState.Display.QuickTablesOpen);
  const TableLayout designed = TableLayouts.QuickTable;
  EXPECT_EQ(designed[1].Item, 3);
  EXPECT_EQ(designed[1].Name, "Cam R");
  EXPECT_EQ(TableLayouts.QuickTableTitle, "Fast");
  EXPECT_EQ(MainWindowState.Display.TableNumber, kQuickTableShown);
  EXPECT_FALSE(TableFiles.QuickFile.Modified());

  Run(*window, "TableQuickCloseMenu");
  TableLayouts.Reset();
  TableLayout reopened;
  std::string title;
  ScopedFormScript again([&](QDialog& dialog) {
    Trigger(dialog, "FilesUsed1menu");
    reopened = TableLayouts.QuickTable;
    title = TableLayouts.QuickTableTitle;
    EXPECT_EQ(Child<QLineEdit>(dialog, "TableNameEdit").text(), "Fast");
    Click(dialog, "DoneButton");
  });
  Run(*window, "TableQuickNewMenu");  // the edit item waits for an open file
  EXPECT_EQ(again.Shown().size(), 1u);
  EXPECT_EQ(reopened, designed);
  EXPECT_EQ(title, "Fast");
  // Done copied back the table just read, not the empty one the form started with.
  EXPECT_EQ(TableLayouts.QuickTable, designed);
  EXPECT_TRUE(messages->Questions().empty());
}

TEST_F(QuickTableDesignTest, DoneSaysTheShownTableChangedOnlyWhenAColumnWasEditedAndPrintNamesTheQuickTable) {
  auto window = OpenCar();
  TableLayouts.QuickTableTitle = "Fast";
  MainWindowState.Display.TableNumber = 3;  // even a standard table shown: the quick table is what Done means
  for (const bool edit : {false, true}) {
    tTableTotalDesign design(*window, false);
    design.Activate(1);
    ASSERT_EQ(design.EditTable, kQuickTableNumber);
    if (edit) design.Columns.ChooseVariable(4);
    design.Done();
    EXPECT_EQ(design.ShownTableChanged, edit);
    EXPECT_EQ(design.PrintLines().front(), "User table 99 named Fast");
  }
  EXPECT_EQ(TableLayouts.QuickTable[1].Item, 3);
}

TEST_F(QuickTableDesignTest, AFailedSaveChangesNeitherTheFileNorItsFlagsAndADamagedFileChangesNoTable) {
  auto window = OpenCar();
  const std::string good = folder.File("good.tbq");
  tTableTotalDesign design(*window, false);
  design.Activate(1);
  design.NewFile();
  design.Columns.ChooseVariable(4);
  design.SaveAs(good);
  ASSERT_FALSE(TableFiles.QuickFile.Modified());
  const std::string bytes = testing_support::ReadWholeFile(good);
  ASSERT_FALSE(bytes.empty());

  // A folder that does not exist: the save fails and everything stays.
  const auto recent = MainWindowState.RecentFiles.QTable;
  design.Columns.SetName("Other");
  messages->log.clear();
  design.SaveAs(folder.File("missing/other.tbq"));
  EXPECT_FALSE(messages->Messages().empty());
  EXPECT_EQ(TableFiles.QuickFile.GetFileName(), good);
  EXPECT_TRUE(TableFiles.QuickFile.Modified());
  EXPECT_TRUE(MainWindowState.Display.QuickTablesOpen);
  EXPECT_EQ(MainWindowState.RecentFiles.QTable.GetFilename(1), recent.GetFilename(1));
  EXPECT_EQ(testing_support::ReadWholeFile(good), bytes);

  // A damaged file is refused with its name and line; the quick table stays.
  const std::string damaged = folder.File("damaged.tbq");
  testing_support::WriteWholeFile(damaged, "VEMO_TBQ_FILE_01 broken\n99:Q|#1\\A\\3,-1,-1,1,0\nno colon here\n");
  const TableLayout before = TableLayouts.QuickTable;
  messages->log.clear();
  messages->answers = {platform::Answer::No};  // the changed file that could not be saved goes
  design.OpenFile(damaged);
  ASSERT_FALSE(messages->Messages().empty());
  const std::string said = messages->Messages().back();
  EXPECT_NE(said.find("damaged.tbq"), std::string::npos) << said;
  EXPECT_NE(said.find("line 3"), std::string::npos) << said;
  EXPECT_EQ(TableLayouts.QuickTable, before);
}

}  // namespace
