// The data export dialog as a user drives it: names typed into the grid, a time range,
// notes, then Save, Quit or Cancel; the caller hears whether a file was written.

#include <QPlainTextEdit>
#include <QTableWidget>
#include <gmock/gmock.h>

#include <filesystem>

#include "core/forms/number_edit.h"
#include "dataanalysis/forms/save_matb_form.h"
#include "dataanalysis/forms/save_matb_install.h"
#include "mainwindow/maps/data_export_hook.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/support/temp_folder.h"
#include "tests/support/typing.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::Child;
using testing_support::Click;
using testing_support::ReadWholeFile;
using testing_support::ScopedFormScript;
using testing_support::TempFolder;
using testing_support::Type;

namespace {

class SaveMatbFormTest : public ::testing::Test {
protected:
  SaveMatbFormTest() {
    previous_ = InstallDataExportDialog({});
    InstallDataExport();
    data.InitVector(1, 1000, 10, false);
    data.NameVariable(0, "Time");
    data.NameVariable(1, "Speed");
    for (int p = 0; p < 6; ++p) data.StoreNextVector(std::vector<double>{p * 0.5, 3.25 + p});
    data.pZepPlotInfo->TimeInterval = 0.5;
  }
  ~SaveMatbFormTest() override {
    InstallDataExportDialog(previous_);
    data.Done2();
  }
  tDataExportRequest Request(const std::string& file) {
    tDataExportRequest request;
    request.FileName = file;
    request.SaveKind = 2;
    request.Data = data;
    return request;
  }
  static void Edit(QDialog& form, int row, int column, const QString& text) {
    Child<QTableWidget>(form, "tsNameGrid").item(row, column)->setText(text);
  }

  TempFolder folder;
  ScopedScriptedMessages messages;
  tZepRealDataArray data;

private:
  tDataExportDialog previous_;
};

}  // namespace

TEST_F(SaveMatbFormTest, SaveWritesTheTypedNamesFactorsRangeAndNotes) {
  const std::string file = folder.File("lap.csv");
  tDataExportRequest request = Request(file);
  ScopedFormScript script([](QDialog& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Save file " + Child<QLineEdit>(form, "NameFileEdit").text().toStdString());
    EXPECT_EQ(Child<QPushButton>(form, "SaveButton").text(), "Save &ASCII/comma");
    EXPECT_EQ(Child<QLineEdit>(form, "FinishTimeEdit").text(), "   2.500");
    Edit(form, 1, 1, "lap time&x");
    Edit(form, 1, 2, "2");
    Edit(form, 1, 3, "1");
    Edit(form, 0, 0, "Renamed");  // refused: the variable names stay
    Type(form, "StartTimeEdit", "1.25");
    Type(form, "FinishTimeEdit", "1.75");
    Child<QPlainTextEdit>(form, "NotesMemo").setPlainText("Wet track");
    Click(form, "SaveButton");
  });
  ASSERT_TRUE(ShowDataExportDialog(request));
  EXPECT_TRUE(request.FileSaved);
  EXPECT_EQ(request.FileName, file);
  EXPECT_EQ(ReadWholeFile(file), "TIME,LAP_TIME_X\r\n     1.00000,    11.50000\r\n     1.50000,    13.50000\r\n"
                                 "     2.00000,    15.50000\r\n");
  EXPECT_EQ(ReadWholeFile(folder.File("lap.not")), "Wet track\r\n");
  EXPECT_EQ(messages->Messages().front(), "Do not change the Variable names");
}

TEST_F(SaveMatbFormTest, CancelAndAnUnansweredQuitWriteNothing) {
  const std::string file = folder.File("lap.csv");
  for (const char* button : {"CancelButton", "QuitButton"}) {
    tDataExportRequest request = Request(file);
    ScopedFormScript script([&](QDialog& form) { Click(form, button); });
    messages->answers = {Answer::No};  // Quit: "Do you want to save an Output file"
    ASSERT_TRUE(ShowDataExportDialog(request));
    EXPECT_FALSE(request.FileSaved) << button;
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << button;
  }
  EXPECT_EQ(messages->Questions(), std::vector<std::string>{"Do you want to save an Output file"});
}

TEST_F(SaveMatbFormTest, QuitAnsweredYesSavesUnderTheEditedName) {
  const std::string file = folder.File("renamed.csv");
  tDataExportRequest request = Request(folder.File("lap.csv"));
  ScopedFormScript script([&](QDialog& form) {
    Type(form, "NameFileEdit", QString::fromStdString(file));
    Click(form, "QuitButton");
  });
  messages->answers = {Answer::Yes};
  ASSERT_TRUE(ShowDataExportDialog(request));
  EXPECT_TRUE(request.FileSaved);
  EXPECT_EQ(request.FileName, file);
  EXPECT_FALSE(ReadWholeFile(file).empty());
}

// A factor typed into the grid that is not a number is refused once, the cell shows the
// factor it had, and the file is written with that factor, not with a plain 1 or 0.
TEST_F(SaveMatbFormTest, AFactorThatIsNoNumberKeepsTheFactorBeforeIt) {
  const std::string file = folder.File("lap.csv");
  tDataExportRequest request = Request(file);
  ScopedFormScript script([&](QDialog& form) {
    Edit(form, 1, 2, "2");
    Edit(form, 1, 3, "0.5");
    Edit(form, 1, 2, "2x");
    Edit(form, 1, 3, "1e400");
    const auto& grid = Child<QTableWidget>(form, "tsNameGrid");
    EXPECT_EQ(grid.item(1, 2)->text(), "2");
    EXPECT_EQ(grid.item(1, 3)->text(), "0.5");
    EXPECT_THAT(messages->Messages(), ::testing::ElementsAre("\"2x\" is not a number: the multiplier stays 2.",
                                                             "\"1e400\" is not a number: the additive stays 0.5."));
    Type(form, "FinishTimeEdit", "0.5");
    Click(form, "SaveButton");
  });
  ASSERT_TRUE(ShowDataExportDialog(request));
  EXPECT_EQ(ReadWholeFile(file), "TIME,SPEED\r\n     0.00000,     7.00000\r\n     0.50000,     9.00000\r\n");
}

// Typed key by key, "1.7" reads as a time on the way to a refused text: the time before
// the edit stays, the refusal is said once, and Save names the box and writes nothing.
TEST_F(SaveMatbFormTest, ARefusedTimeKeepsTheTimeBeforeItAndSaveNamesItsBox) {
  const std::string file = folder.File("lap.csv");
  tDataExportRequest request = Request(file);
  ScopedFormScript script([&](QDialog& form) {
    auto& finish = Child<TNumberEdit>(form, "FinishTimeEdit");
    testing_support::TypeKeyByKey(finish, "1.75");
    testing_support::LeaveWithTab(finish);
    messages->log.clear();
    testing_support::TypeKeyByKey(finish, "1.7x");
    testing_support::LeaveWithTab(finish);
    EXPECT_THAT(messages->Messages(), ::testing::ElementsAre(finish.Refusal()));
    EXPECT_EQ(finish.Value(), 1.75);
    messages->log.clear();
    Click(form, "SaveButton");
    EXPECT_TRUE(form.isVisible());
    EXPECT_THAT(messages->Messages(), ::testing::ElementsAre(::testing::HasSubstr("Finish time")));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    testing_support::TypeKeyByKey(finish, "1.75");
    testing_support::LeaveWithTab(finish);
    Click(form, "SaveButton");
  });
  ASSERT_TRUE(ShowDataExportDialog(request));
  EXPECT_TRUE(request.FileSaved);
  // Points 0 to 4 (1.75 s at 0.5 s a point rounds to the even 4), under the heading.
  const std::string written = ReadWholeFile(file);
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 6) << written;
}
