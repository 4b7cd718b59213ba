// The table dialog and the table design forms as a user drives them from the main
// window: the dialog's choice reaches the table and Cancel changes nothing; a user table
// designed, saved and opened again has the same columns; a table edited in the older form
// is saved when asked; and without an open geometry file the design commands refuse once.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "core/forms/radio_group.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/results/table_forms.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "tables/forms/table_forms_install.h"
#include "tables/table_column_editor.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/tables/table_forms_fixture.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;

namespace {

// Drives the table dialog and design forms through menu commands and then checks the global table
// state, the file state and the message log. A test prepares a ScopedFormScript before it runs the
// command, because the script's function fills in and closes the form while the command is still
// under way. When a form opens a second one, the same function is called again for it, so such
// scripts first find out which dialog they were given. Results are compared with layouts built
// afresh, apart from the shared TableLayouts.
constexpr const char* kNoFileToDesign = "RazOvuva  You must open a file before Designing a Table.";

class TableFormsTest : public testing_support::TableFormsWindowTest {
protected:
  // Builds layout n in a local table without touching TableLayouts, so an expected value cannot be
  // changed by the command under test.
  static TableLayout Standard(int n) {
    TableLayout table;
    InitializeTable(n, table);
    return table;
  }
  static void Trigger(QDialog& dialog, const char* action) { Child<QAction>(dialog, action).trigger(); }
  // Answers a file dialog with `path`.
  static bool AnswerFileDialog(QDialog& dialog, const std::string& path) {
    // The cast gives null for a form that is not a file dialog. The false result lets one script
    // function serve both: it answers the file dialog and returns, or goes on to drive the form.
    auto* files = dynamic_cast<QFileDialog*>(&dialog);
    if (!files) return false;
    files->selectFile(QString::fromStdString(path));
    dialog.accept();
    return true;
  }
};

TEST_F(TableFormsTest, TheDialogsChoiceIsShownOnDoneAndCancelChangesNothing) {
  auto window = OpenCar();
  // Starts from layout 1, which differs from the layouts 3 and 4 chosen later, so an unwanted copy
  // on Cancel would show.
  InitializeTable(1, TableLayouts.StandardTable);
  TableLayouts.UserTableTitles[3] = "Springs";
  // User table 3 gets layout 4, not 3, so that choosing it can be told from the standard table 3
  // chosen just before.
  InitializeTable(4, TableLayouts.UserTables[3]);
  // The script lives inside the lambda, so each run counts its own dialogs. The ASSERT at its end
  // leaves the lambda, not the whole test.
  const auto drive = [&](const std::function<void(QDialog&)>& choose, const char* button) {
    ScopedFormScript script([&](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Geometry Table Dialog");
      choose(dialog);
      Click(dialog, button);
    });
    Run(*window, "ViewTableDialog");
    ASSERT_EQ(script.Shown().size(), 1u);
  };
  const auto chooseThreeLarge = [](QDialog& dialog) {
    // Radio items count from 0 while sizes and table numbers count from 1: index 2 gives TableSize
    // 3 and TableNumber 3 after Done.
    Child<TRadioGroup>(dialog, "SizeRadioGroup").SetItemIndex(2);
    Child<TRadioGroup>(dialog, "StandardRadioGroup").SetItemIndex(2);
    // The script has not touched either check box, so both must be ticked by this point without
    // the user's help.
    EXPECT_TRUE(Child<QCheckBox>(dialog, "ShowTableCheckBox").isChecked());
    EXPECT_TRUE(Child<QCheckBox>(dialog, "ClearTableCheckBox").isChecked());
  };

  drive(chooseThreeLarge, "CancelButton");
  // Being a reference, d shows the display state after each later run as well.
  const auto& d = MainWindowState.Display;
  EXPECT_FALSE(d.TableShown);
  EXPECT_EQ(d.TableSize, 2);
  EXPECT_EQ(TableLayouts.StandardTable, Standard(1));

  drive(chooseThreeLarge, "DoneButton");
  EXPECT_TRUE(d.TableShown);
  EXPECT_EQ(d.TableSize, 3);
  EXPECT_EQ(d.TableHeight, 240);
  EXPECT_EQ(d.TableNumber, 3);
  EXPECT_EQ(TableLayouts.StandardTable, Standard(3));
  EXPECT_EQ(TableOfValues.Entries(), 1);
  EXPECT_EQ(TableOfValues.Cell(0, 0), "Table #3");

  // The named user table is listed by its number and title; choosing it fills the table.
  drive([](QDialog& dialog) { Child<QRadioButton>(dialog, "UserTable3").click(); }, "DoneButton");
  EXPECT_EQ(TableLayouts.StandardTable, Standard(4));
  // A user table is numbered 100 above its own number, 100 + 3 = 103, which keeps it apart from
  // standard table 3.
  EXPECT_EQ(d.TableNumber, 103);
  EXPECT_TRUE(window->Command("ViewTableUser3")->isChecked());

  // Show Table cleared drops the choice, and Done hides the table.
  drive(
      [](QDialog& dialog) {
        // Standard table 1 is picked first so that there is a choice to drop. If clearing the
        // check box left it in place, Done would load layout 1 and the comparison with layout 4
        // below would fail.
        Child<TRadioGroup>(dialog, "StandardRadioGroup").SetItemIndex(0);
        Child<QCheckBox>(dialog, "ShowTableCheckBox").setChecked(false);
        EXPECT_EQ(Child<TRadioGroup>(dialog, "StandardRadioGroup").ItemIndex(), -1);
      },
      "DoneButton");
  EXPECT_FALSE(d.TableShown);
  EXPECT_EQ(TableLayouts.StandardTable, Standard(4));
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(TableFormsTest, AUserTableDesignedSavedAndOpenedAgainHasTheSameColumns) {
  auto window = OpenCar();
  const std::string saved = folder.File("mine.tbl");
  std::string valueShown;
  ScopedFormScript script([&](QDialog& dialog) {
    // Handles the second call, made when FilesSaveAsMenu further down opens its file dialog. That
    // makes the two dialogs counted after the command.
    if (AnswerFileDialog(dialog, saved)) return;
    // A new file shows only the hint to pick a table until one is chosen.
    EXPECT_FALSE(Child<QWidget>(dialog, "EditPanel").isVisibleTo(&dialog));
    Trigger(dialog, "FilesEdit2menu");
    EXPECT_TRUE(Child<QWidget>(dialog, "EditPanel").isVisibleTo(&dialog));
    Type(dialog, "TableNameEdit", "Mine");
    // No column has been typed yet, so this goes to column 1. List entry 4 is stored there as Item
    // 3: the list position is not the stored number.
    Child<QComboBox>(dialog, "VariableComboBox").setCurrentIndex(4);  // right camber
    auto& grid = Child<QTableWidget>(dialog, "TableStringGrid");
    valueShown = grid.item(kDesignValueRow, 1)->text().toStdString();
    Type(dialog, "ColumnEdit", "2");
    auto& points = Child<QComboBox>(dialog, "PointComboBox");
    // The space after 10 keeps a longer number such as 100 from matching. A missing entry gives
    // -1, which the assertion below rejects before it is used as an index.
    const int hub = points.findText("10 ", Qt::MatchStartsWith);
    ASSERT_GT(hub, 0);
    points.setCurrentIndex(hub);
    // Index 2 stands for Z and is stored as Coordinate 3, one more than the index.
    Child<TRadioGroup>(dialog, "PointRadioGroup").SetItemIndex(2);
    Type(dialog, "NameEdit", "Hub Z");
    EXPECT_EQ(grid.item(3, 2)->text(), "10 Z");
    Trigger(dialog, "FilesSaveAsMenu");
    Click(dialog, "DoneButton");
  });
  Run(*window, "ViewTableDesignNew");
  ASSERT_EQ(script.Shown().size(), 2u);
  EXPECT_EQ(valueShown, TableColumnValue(TableLayouts.UserTables[2][1]));
  EXPECT_FALSE(valueShown.empty());
  EXPECT_EQ(window->Command("ViewTableUser2")->text(), "User table &2: Mine");

  // Taken by value, because the Reset below clears the layout it is compared with.
  const TableLayout designed = TableLayouts.UserTables[2];
  EXPECT_EQ(designed[1].Item, 3);
  EXPECT_EQ(designed[2].Point, 10);
  EXPECT_EQ(designed[2].Coordinate, 3);
  EXPECT_EQ(designed[2].Name, "Hub Z");
  Run(*window, "ViewTableDesignClose");
  // With the layouts reset, matching columns can come only from the file.
  TableLayouts.Reset();
  Run(*window, "ViewTableDesignFile1");
  ASSERT_TRUE(MainWindowState.Display.DesignTablesOpen);
  EXPECT_EQ(TableLayouts.UserTables[2], designed);
  EXPECT_EQ(TableLayouts.UserTableTitles[2], "Mine");
  EXPECT_TRUE(messages->Questions().empty());
}

TEST_F(TableFormsTest, OneTableEditedInTheOlderFormIsSavedWhenAskedAndBecomesTheCurrentTable) {
  auto window = OpenCar();
  NewTableFile(*window);
  const std::string saved = folder.File("older.tbl");
  SaveTableFileAs(saved, *window);
  messages->log.clear();
  ScopedFormScript script([&](QDialog& dialog) {
    // The notice that this form has a successor comes first.
    EXPECT_EQ(messages->Messages().size(), 1u);
    // Qt sends activated for a user's choice and not for setCurrentIndex, so the signal is emitted
    // by hand.
    emit Child<QComboBox>(dialog, "CopyTableComboBox").activated(3);
    Type(dialog, "TableNameEdit", "Springs");
    Click(dialog, "SaveButton");
    Click(dialog, "DoneButton");
  });
  Run(*window, "ViewTableEdit4");
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(messages->Messages().size(), 2u);
  EXPECT_EQ(TableLayouts.UserTables[4], Standard(3));
  EXPECT_EQ(TableLayouts.StandardTable, Standard(3));
  // Save has written the file, so nothing is left pending; the reset and read below confirm what
  // was written.
  EXPECT_FALSE(TableFiles.DesignFile.Modified());
  TableLayouts.Reset();
  ASSERT_TRUE(TableFiles.DesignFile.ReadGeoTable(saved));
  EXPECT_EQ(TableLayouts.UserTables[4], Standard(3));
  EXPECT_EQ(TableLayouts.UserTableTitles[4], "Springs");
}

TEST_F(TableFormsTest, EditingAUserTableFromTheDialogMarksTheFileSoClosingItAsksToSave) {
  auto window = OpenCar();
  NewTableFile(*window);
  SaveTableFileAs(folder.File("dialog.tbl"), *window);
  // Table 2 is the one given a title here, so the dialog's menu offers it and hides the entry for
  // table 1.
  TableLayouts.UserTableTitles[2] = "Ride";
  messages->log.clear();
  // The answer must be ready before the command runs, since the question comes up while the script
  // is closing the file.
  messages->answers = {platform::Answer::No};  // closed unsaved
  ScopedFormScript script([&](QDialog& dialog) {
    if (dialog.objectName() == "TableDesignForm") {
      // Done is clicked with nothing changed, and closing the file still has to ask.
      Click(dialog, "DoneButton");
      return;
    }
    EXPECT_FALSE(Child<QAction>(dialog, "FilesEdit1menu").isVisible());
    EXPECT_EQ(Child<QAction>(dialog, "FilesEdit2menu").text(), "&2 Ride");
    Trigger(dialog, "FilesEdit2menu");
    Trigger(dialog, "FilesCloseMenu");
    Click(dialog, "CancelButton");
  });
  Run(*window, "ViewTableDialog");
  EXPECT_EQ(script.Shown(), (std::vector<std::string>{"GeoTableDialogForm", "TableDesignForm"}));
  // The question shows the bare file name, though the file was saved under its full path.
  EXPECT_EQ(messages->Questions(), std::vector<std::string>{"Do you want to SAVE the GeoTable file dialog.tbl"});
  EXPECT_FALSE(MainWindowState.Display.DesignTablesOpen);  // Cancel does not undo the file commands
}

TEST_F(TableFormsTest, WithoutAGeometryFileEachDesignCommandRefusesOnceAndOpensNothing) {
  auto window = StartWindow();
  messages->log.clear();
  // A dialog opened by one of the three calls fails the test at once and is named in the failure.
  ScopedFormScript script([](QDialog& dialog) { ADD_FAILURE() << dialog.objectName().toStdString(); });
  EditUserTables(*window);
  DefineUserTable(1, *window);
  DefineUserTable(0, *window);
  // Three calls must leave exactly three messages: a refusal said twice, or a silent one, changes
  // the count.
  EXPECT_EQ(messages->Messages(), std::vector<std::string>(3, kNoFileToDesign));
  EXPECT_TRUE(script.Shown().empty());
}

}  // namespace
