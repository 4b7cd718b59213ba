// The path editor as the user drives it from the main window: typing into the grid,
// Save As into a folder, Done; and the menu command that hands the path over and back.

#include "tables/forms/edit_path_form.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>
#include <gtest/gtest.h>

#include "geometry/path_data.h"
#include "mainwindow/files/path_editor_hook.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/text_contrast.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;

namespace {

class EditPathFormTest : public testing_support::MainWindowTest {
protected:
  EditPathFormTest() { InstallEditPathForm(); }
  ~EditPathFormTest() override { InstallPathEditor({}); }

  // An open path of three positions named A, B and C.
  void OpenPath() {
    auto& st = MainWindowState;
    st.Path.Init();
    auto& d = st.Path.Data;
    d.FileName = folder.File("lap.pth");
    d.Description = "Lap";
    d.NumberPath = 2;
    for (int k = 0; k <= 2; ++k) {
      d.Ride[k] = k;
      d.Name[k] = std::string(1, static_cast<char>('A' + k));
    }
    st.Path.Notes = {"kept"};
    st.PathOpen = true;
    st.Display.PathFileName = d.FileName;
  }
  // Types into a grid cell (column 1 to 9, row 1 to 2,001) as the cell editor commits it.
  static void TypeCell(QDialog& form, int column, int row, const QString& text) {
    auto& grid = Child<QTableView>(form, "tsGrid1");
    grid.model()->setData(grid.model()->index(row - 1, column - 1), text, Qt::EditRole);
  }
  static QColor CellColor(QDialog& form, int column, int row) {
    auto& grid = Child<QTableView>(form, "tsGrid1");
    return grid.model()->index(row - 1, column - 1).data(Qt::BackgroundRole).value<QColor>();
  }
};

}  // namespace

TEST_F(EditPathFormTest, EditingSavingAsAndClosingHandsTheEditedPathBack) {
  auto window = StartWindow();
  OpenPath();
  window->PrepareMenus();
  const std::string saved = folder.File("edited.pth");
  messages->log.clear();
  ScopedFormScript script([&](QDialog& dialog) {
    if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
      files->selectFile(QString::fromStdString(saved));
      dialog.accept();
      return;
    }
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Edit Path file " + folder.File("lap.pth"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "DescriptionEdit").text(), "Lap");
    for (int c = 1; c <= 9; ++c) TypeCell(dialog, c, 2, "");  // B goes; C moves up
    TypeCell(dialog, 7, 1, "12 Shock");
    EXPECT_EQ(CellColor(dialog, 7, 1), QColor(Qt::red));
    TypeCell(dialog, 1, 3, "2.5");
    EXPECT_EQ(CellColor(dialog, 1, 3), QColor(Qt::white));
    TypeCell(dialog, 8, 5, "E");
    testing_support::Type(dialog, "DescriptionEdit", "Edited");
    Click(dialog, "SaveAsButton");
    Click(dialog, "DoneButton");
  });
  Run(*window, "ReportEditPathMenu");
  ASSERT_EQ(script.Shown().size(), 2u);

  const auto& st = MainWindowState;
  EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), "Edit Path file");
  const auto& d = st.Path.Data;
  ASSERT_EQ(d.NumberPath, 2);
  EXPECT_EQ(d.Name[1], "C");
  EXPECT_EQ(d.Name[2], "E");
  EXPECT_EQ(d.ItemOption[0], 12);
  EXPECT_DOUBLE_EQ(d.Ride[1], 2.5);
  EXPECT_EQ(d.FileName, saved);
  EXPECT_EQ(st.RecentFiles.PathFiles.GetFilename(1), saved);
  EXPECT_TRUE(st.Path.Changed == false);
  // Edited cells since the last plain Save: closing says so.
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"The Path data has been changed"});

  tPathData reloaded;
  ASSERT_TRUE(reloaded.ReadPathData(saved));
  EXPECT_EQ(reloaded.Data.NumberPath, 2);
  EXPECT_EQ(reloaded.Data.Description, "Edited");
  EXPECT_EQ(reloaded.Notes, std::vector<std::string>{"kept"});
  EXPECT_EQ(reloaded.Data.Name[2], "E");
  EXPECT_EQ(reloaded.Data.ItemOption[0], 12);
}

TEST_F(EditPathFormTest, OptionChoicesChangeThePathWithoutTheClosingNotice) {
  auto window = StartWindow();
  OpenPath();
  window->PrepareMenus();
  messages->log.clear();
  ScopedFormScript script([&](QDialog& dialog) {
    auto& popup = Child<QMenu>(dialog, "OptionPopupMenu");
    Child<QAction>(popup, "Option4popup").trigger();  // no row clicked yet: nothing
    auto* form = dynamic_cast<TEditPathForm*>(&dialog);
    ASSERT_NE(form, nullptr);
    form->tsGrid1ClickCell(7, 2);
    Child<QAction>(popup, "Option4popup").trigger();
    popup.hide();
    Child<QComboBox>(dialog, "OptionComboBox").setCurrentIndex(5);
    Click(dialog, "DoneButton");
  });
  Run(*window, "ReportEditPathMenu");
  const auto& d = MainWindowState.Path.Data;
  EXPECT_EQ(d.ItemOption[0], 0);
  EXPECT_EQ(d.ItemOption[1], 14);
  EXPECT_EQ(d.PathOption, 15);
  // Filling the description and notes on opening is no edit of them.
  EXPECT_FALSE(MainWindowState.Path.Changed);
  EXPECT_EQ(MainWindowState.Path.Notes, std::vector<std::string>{"kept"});
  EXPECT_TRUE(messages->Messages().empty());
}

// The grid paints its cells white, and red where it refuses a text: the positions and the
// refused cell read under the desktop's dark and high-contrast looks.
TEST_F(EditPathFormTest, TheGridsCellsAndARefusedOneReadUnderEveryLook) {
  auto window = StartWindow();
  OpenPath();
  window->PrepareMenus();
  bool judged = false;
  ScopedFormScript script([&](QDialog& dialog) {
    TypeCell(dialog, 7, 1, "12 Shock");
    ASSERT_EQ(CellColor(dialog, 7, 1), QColor(Qt::red));
    for (const auto& fault : testing_support::ContrastFaults(dialog)) ADD_FAILURE() << Describe(fault);
    judged = true;
    dialog.reject();
  });
  Run(*window, "ReportEditPathMenu");
  EXPECT_TRUE(judged);
}

TEST_F(EditPathFormTest, WithoutAnOpenPathTheCommandRefusesAndNoEditorOpens) {
  auto window = StartWindow();
  EXPECT_FALSE(window->Command("ReportEditPathMenu")->isEnabled());
  messages->log.clear();
  ScopedFormScript script([](QDialog&) { ADD_FAILURE() << "no editor expected"; });
  EditPathFile(*window);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"You must OPEN a path file before editing"});
  EXPECT_TRUE(script.Shown().empty());
}

TEST(EditPathHook, WithoutAnEditorTheMenuItemHasNoCommand) {
  InstallPathEditor({});
  TMainForm window;
  EXPECT_FALSE(window.HasCommand("ReportEditPathMenu"));
}
