// The constants editor as a user drives it: the grid shows the constants with room for
// ten more (at most 100 rows), a value that does not read turns red and keeps the old
// value, Save writes what the grid holds, leaving offers what changed for saving, and
// nothing the grid cannot show is lost.

#include <QApplication>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QTableWidget>
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/constants_list.h"
#include "dataanalysis/forms/edit_constants_form.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/support/temp_folder.h"
#include "tests/support/typing.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using testing_support::Click;
using testing_support::ReadWholeFile;
using testing_support::ScopedFormScript;
using testing_support::TempFolder;

namespace {

std::string C(int k) { return "C" + std::to_string(k); }

// Constant k gets the value k, so C3 stands in grid row 2 with the value 3. Constants already in
// the list are not cleared here.
void FillConstants(int count) {
  for (int k = 1; k <= count; ++k) SetConstantValue(C(k), k);
}

// Shows the editor and runs the script in it; the editor writes back when it closes.
void Edit(const std::function<void(TEditConsForm&)>& script) {
  // The driver has to exist before ShowModal, which does not return until the editor has closed.
  // Any other dialog fails the cast and is passed over.
  ScopedFormScript driver([&](QDialog& dialog) {
    if (auto* form = dynamic_cast<TEditConsForm*>(&dialog)) script(*form);
  });
  TEditConsForm form;
  platform::ShowModal(form);
}

// Rows and columns count from 0, with the name in column 0 and the value in column 1. Setting the
// text signals a changed item, so the form checks it as it would a typed one. The cell must
// already have an item.
void SetCell(TEditConsForm& form, int row, int column, const char* text) {
  form.tsConstantGrid->item(row, column)->setText(text);
}

// Each test has its own folder for the constants file, and scripted answers take the place of
// message boxes that would wait for a user.
class EditConstantsFormTest : public ::testing::Test {
protected:
  TempFolder folder;
  platform::ScopedScriptedMessages messages;
};

}  // namespace

TEST_F(EditConstantsFormTest, TheGridHoldsTheConstantsAndTenMoreRowsUpToAHundred) {
  struct Case {
    // The rows are the constants plus ten, capped at 100: 95 would give 105 and stops at 100, and
    // 130 leaves thirty constants out of the grid.
    int constants, rows;
  } cases[] = {{0, 10}, {3, 13}, {95, 100}, {100, 100}, {130, 100}};
  for (const Case& c : cases) {
    Constants.Reset();
    FillConstants(c.constants);
    Edit([&](TEditConsForm& form) {
      EXPECT_EQ(form.tsConstantGrid->rowCount(), c.rows) << c.constants;
      EXPECT_EQ(form.windowTitle(), "Edit Constants CONSTANTS.CON");
      if (c.constants >= 3) {
        EXPECT_EQ(form.tsConstantGrid->item(2, 0)->text(), "C3") << "the blanks before the bar are not the name";
        EXPECT_EQ(form.tsConstantGrid->item(2, 1)->text().trimmed(), "3.00000");
      }
    });
    // Closing writes the grid back to the list. With 130 constants the last thirty have no row, so
    // the write has to leave them in place.
    ASSERT_EQ(Constants.ConstantList.size(), static_cast<std::size_t>(c.constants))
        << "constants beyond the grid's rows are kept";
    // back() on an empty list is undefined, so the case without constants stops at the size.
    if (c.constants > 0) {
      EXPECT_EQ(Constants.ConstantList.back(), ConstantLine(C(c.constants), c.constants));
    }
  }
}

TEST_F(EditConstantsFormTest, AMistypedValueTurnsRedAndKeepsItsOldValueAClearedNameDropsTheConstant) {
  FillConstants(4);
  // "Mass" after "MassFront": the one must not be taken for the other.
  Constants.ConstantList.push_back(ConstantLine("MassFront", 20));
  // The grid now has C1 to C4 in rows 0 to 3, MassFront in row 4 and Mass in row 5. Row 6 is the
  // first free one.
  Constants.ConstantList.push_back(ConstantLine("Mass", 10));
  Edit([](TEditConsForm& form) {
    SetCell(form, 1, 1, "abc");
    EXPECT_EQ(form.tsConstantGrid->item(1, 1)->background().color(), QColor(Qt::red));
    SetCell(form, 1, 1, "2.5");
    EXPECT_EQ(form.tsConstantGrid->item(1, 1)->background().color(), QColor(Qt::white));
    // Two decimal points do not read as a number, so C3 keeps its 3 although the cell shows other
    // text.
    SetCell(form, 2, 1, "3.7.5");
    SetCell(form, 3, 0, "");
    SetCell(form, 6, 0, "New");
    // A new constant has no old value to fall back on, so with a value that does not read it is
    // not added.
    SetCell(form, 6, 1, "x");
  });
  EXPECT_EQ(Constants.ConstantList,
            (std::vector<std::string>{ConstantLine("C1", 1), ConstantLine("C2", 2.5), ConstantLine("C3", 3),
                                      ConstantLine("MassFront", 20), ConstantLine("Mass", 10)}));
  Edit([](TEditConsForm&) {});
  EXPECT_EQ(Constants.ConstantList.size(), 5u) << "opening and closing changes nothing";
  EXPECT_EQ(Constants.ConstantList[0], ConstantLine("C1", 1));
}

TEST_F(EditConstantsFormTest, LeavingWithChangesOffersThemForSavingAndCancelStays) {
  using platform::Answer;
  Constants.ConstantsFileName = folder.File("car.con");
  // Both ways out must ask the same question, so the whole sequence runs once with the button and
  // once with the window's close box.
  const auto leave = [](TEditConsForm& form, bool closeBox) {
    if (closeBox) form.close();
    else Click(form, "QuitButton");
  };
  for (const bool closeBox : {false, true}) {
    Constants.Reset();
    Constants.ConstantsFileName = folder.File("car.con");
    FillConstants(2);
    // Unchanged: no question. Changed: Cancel stays, No leaves unsaved, Yes saves.
    messages->log.clear();
    Edit([&](TEditConsForm& form) {
      leave(form, closeBox);
      EXPECT_FALSE(form.isVisible());
    });
    EXPECT_TRUE(messages->Questions().empty());
    // The answers are used in order: the first attempt to leave gets Cancel and the second gets
    // No.
    messages->answers = {Answer::Cancel, Answer::No};
    Edit([&](TEditConsForm& form) {
      SetCell(form, 0, 1, "4.5");
      leave(form, closeBox);
      EXPECT_TRUE(form.isVisible()) << "Cancel stays in the editor";
      leave(form, closeBox);
      EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(messages->Questions(), std::vector<std::string>(2, "Save Constants file \"" + folder.File("car.con") + "\""));
    EXPECT_EQ(Constants.ConstantList[0], ConstantLine("C1", 4.5)) << "No keeps the edit, unsaved";
    EXPECT_FALSE(std::filesystem::exists(folder.File("car.con")));
    messages->answers = {Answer::Yes};
    Edit([&](TEditConsForm& form) {
      // The value 4.5 is already in the list, so the notes are the one change here. They alone
      // must bring up the question.
      form.NotesMemo->setPlainText("rear only");
      leave(form, closeBox);
      EXPECT_FALSE(form.isVisible());
    });
    EXPECT_THAT(ReadWholeFile(folder.File("car.con")), ::testing::HasSubstr("rear only"));
    // The next pass expects no file after answering No, so this one has to go.
    std::filesystem::remove(folder.File("car.con"));
  }
}

TEST_F(EditConstantsFormTest, SaveWritesTheEditedValueAndTheNotesOnlyAfterYes) {
  FillConstants(3);
  Constants.ConstantsFileName = folder.File("car.con");
  messages->answers = {platform::Answer::No, platform::Answer::Yes};
  Edit([](TEditConsForm& form) {
    SetCell(form, 1, 1, "7.25");
    form.NotesMemo->setPlainText("front only");
    Click(form, "SaveButton");  // No
    Click(form, "SaveButton");  // Yes
  });
  EXPECT_THAT(messages->Questions(), Contains("Save Constants file \"" + folder.File("car.con") + "\""));
  const std::string file = ReadWholeFile(folder.File("car.con"));
  EXPECT_THAT(file, ::testing::HasSubstr("       7.250  C2  "));
  EXPECT_THAT(file, ::testing::HasSubstr("       0.000  |Notes"));
  EXPECT_THAT(file, ::testing::HasSubstr("front only"));
  // The old line of C2 must be gone: the value is replaced, and no second line is added.
  EXPECT_THAT(file, Not(::testing::HasSubstr("       2.000  C2")));
  EXPECT_THAT(Constants.ConstantNotes, ElementsAre("front only"));
}

// Tab and Shift+Tab leave the grid, from a cell and from a cell being typed into (which keeps
// what was typed); the arrows still move from cell to cell.
TEST_F(EditConstantsFormTest, TabLeavesTheGridAndACellBeingTypedKeepsItsText) {
  FillConstants(3);
  Edit([](TEditConsForm& form) {
    QTableWidget& grid = *form.tsConstantGrid;
    // Qt reports a focus widget only for the active window, and the checks below depend on it.
    QApplication::setActiveWindow(&form);
    for (const bool forward : {true, false}) {
      SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
      // Focus is set again in each pass because the first one ends outside the grid.
      grid.setFocus();
      grid.setCurrentCell(1, 1);
      testing_support::PressKey(grid, Qt::Key_Down);
      EXPECT_EQ(grid.currentRow(), 2);
      testing_support::PressKey(grid, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
      // isAncestorOf does not count the grid itself, so the grid is compared separately.
      EXPECT_FALSE(grid.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &grid);
    }
    grid.setFocus();
    grid.setCurrentCell(0, 1);
    grid.editItem(grid.item(0, 1));
    // Editing an item opens a line edit inside the grid and gives it the focus. The keys must go
    // to that line edit, or Tab would be tested on the grid again.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor && grid.isAncestorOf(editor));
    testing_support::TypeKeyByKey(*editor, "4.5");
    testing_support::PressKey(*editor, Qt::Key_Tab);
    EXPECT_EQ(grid.item(0, 1)->text(), "4.5");
    EXPECT_FALSE(grid.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &grid);
  });
  EXPECT_EQ(Constants.ConstantList[0], ConstantLine("C1", 4.5));
}
