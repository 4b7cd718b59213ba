/*
 * Scripts stand in for the user here: a test queues a ScopedFormScript, opens a dialog through its
 * form or its plain function, and the script types, clicks or closes while the modal call is
 * running. After that call returns, the test compares the answer and the caller's variable, which
 * a cancelled dialog must leave alone. The dialogs are reached through installed hooks that are
 * shared by the whole process, so the fixture installs them before a test and empties them
 * afterwards. Questions raised by the folder dialog take their answers, in order, from
 * ScopedScriptedMessages.
 */
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

#include "core/forms/accept_cancel_form.h"
#include "core/forms/get_name_form.h"
#include "core/forms/get_real_form.h"
#include "core/forms/pick_dir_form.h"
#include "core/forms/small_dialogs_install.h"
#include "core/small_dialogs.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/support/temp_folder.h"

using namespace testing_support;
using platform::Answer;
using platform::ScopedScriptedMessages;

namespace {

QString LabelText(QObject& form, const char* name) { return Child<QLabel>(form, name).text(); }

// The hooks outlive a test, so TearDown replaces them with empty ones; otherwise a later test
// would inherit working dialogs.
class SmallDialogs : public ::testing::Test {
protected:
  void SetUp() override { InstallSmallDialogs(); }
  void TearDown() override { InstallSmallDialogHooks({}); }
};

}  // namespace

TEST_F(SmallDialogs, RealDialogShowsTheValuePassedInCutToEightCharacters) {
  const struct {
    double value;
    // Three decimals are written first and the text is then cut to eight characters: 98765.4321
    // would be 98765.432, nine characters, and shows as 98765.43.
    const char* shown;
  } cases[] = {{12.5, "12.500"}, {98765.4321, "98765.43"}, {-3.0, "-3.000"}, {0.0, "0.000"}};
  for (const auto& c : cases) {
    TGetRealForm form;
    form.CaptionText = "Enter Steering Box Ratio";
    form.DescripText = "Current Steering Box Ratio is 12";
    form.Value = c.value;
    // The script has to be in place before ShowModal, which does not return until the dialog
    // closes. It reads the form by reference while the form is on screen.
    ScopedFormScript script([&](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Enter Steering Box Ratio");
      EXPECT_EQ(LabelText(dialog, "DescripLabel"), "Current Steering Box Ratio is 12");
      EXPECT_EQ(form.ValueEdit->text(), c.shown);
      EXPECT_EQ(LabelText(dialog, "OriginalValueLabel"), QString("Original ") + c.shown);
      Click(dialog, "DoneButton");
    });
    platform::ShowModal(form);
    EXPECT_TRUE(form.Accepted);
    // The text shown is rounded; the value untouched by the user is the exact one.
    EXPECT_EQ(form.Value, c.value);
  }
}

// Three numbers are kept apart on purpose: 2 is the caller's value, 4 the last number the box
// accepted, and the row's text the new entry. A wrong result therefore shows which of them leaked
// through.
TEST_F(SmallDialogs, RealDialogTakesOnlyTextsThatReadAsNumbers) {
  const struct {
    const char* typed;
    bool number;
    double result;
  } cases[] = {
      {"1e3", true, 1000.0},  {"-7.25", true, -7.25}, {" 3 ", true, 3.0},   {"+.5", true, 0.5},
      {"12,5", false, 2.0},   {"", false, 2.0},       {"abc", false, 2.0},  {"1e999", false, 2.0},
      {"nan", false, 2.0},    {"inf", false, 2.0},    {"5x", false, 2.0},   {"-", false, 2.0},
      {"1e6", true, 1e6},     {"1.7e308", false, 2.0},  // beyond any figure of the program
  };
  for (const auto& c : cases) {
    // Refused rows end by Cancel, so their expected result is this 2.0 and not the 4 held by the
    // box.
    double value = 2.0;
    bool red = false, open = false;
    ScopedFormScript script([&](QDialog& dialog) {
      auto& box = Child<TNumberEdit>(dialog, "ValueEdit");
      Type(dialog, "ValueEdit", "4");
      // QLineEdit sends this signal when the user presses Return or leaves the field. Sending it
      // here settles 4 as the accepted number before the row's text is typed.
      emit box.editingFinished();
      Type(dialog, "ValueEdit", c.typed);
      red = box.Background() == QColor(Qt::red);
      // A refused text keeps the dialog open at Done: the box holds 4, which the user did not ask for.
      EXPECT_EQ(box.Value(), c.number ? c.result : 4.0) << c.typed;
      Click(dialog, "DoneButton");
      // Done closes the dialog for a number and leaves it open for a refused text. In the second
      // case the script must cancel, or the modal call would never return.
      open = dialog.isVisible();
      if (open) Click(dialog, "CancelButton");
    });
    EXPECT_EQ(InputRealDialog("Caption", "Prompt", value), c.number) << c.typed;
    EXPECT_EQ(red, !c.number) << c.typed;
    EXPECT_EQ(open, !c.number) << c.typed;
    EXPECT_EQ(value, c.result) << c.typed;
  }
}

TEST_F(SmallDialogs, RealDialogAnswers) {
  // Done, Cancel, Esc and the close box, which is Cancel; a cancelled dialog leaves the
  // caller's value.
  const struct {
    const char* how;
    bool accepted;
  } cases[] = {{"DoneButton", true}, {"CancelButton", false}, {"Esc", false}, {"CloseBox", false}};
  for (const auto& c : cases) {
    double value = 1.5;
    ScopedFormScript script([&](QDialog& dialog) {
      // The typed number is a valid one, so a row that answers false does so because of the way
      // the dialog was closed, not because of the text.
      Type(dialog, "ValueEdit", "8.25");
      const std::string how = c.how;
      // QDialog handles the Esc key by calling reject(), while the close box arrives as a close
      // event; both routes are tried because they enter the dialog at different points.
      if (how == "Esc")
        dialog.reject();
      else if (how == "CloseBox")
        dialog.close();
      else
        Click(dialog, c.how);
    });
    EXPECT_EQ(InputRealDialog("Caption", "Prompt", value), c.accepted) << c.how;
    EXPECT_EQ(value, c.accepted ? 8.25 : 1.5) << c.how;
  }
}

// The form's Value moves to 6 as soon as 6 is settled, and "6q" does not disturb it. Cancel does
// not put back the starting 1.0, so code that uses the form directly must look at Accepted before
// it takes Value.
TEST_F(SmallDialogs, CancelledRealFormStillHoldsTheLastGoodNumber) {
  TGetRealForm form;
  form.Value = 1.0;
  ScopedFormScript script([&](QDialog& dialog) {
    Type(dialog, "ValueEdit", "6");
    emit Child<TNumberEdit>(dialog, "ValueEdit").editingFinished();
    Type(dialog, "ValueEdit", "6q");
    Click(dialog, "CancelButton");
  });
  platform::ShowModal(form);
  EXPECT_FALSE(form.Accepted);
  EXPECT_EQ(form.Value, 6.0);
}

TEST_F(SmallDialogs, NameDialogAnswers) {
  const struct {
    const char* how;
    bool accepted;
  } cases[] = {{"DoneButton", true}, {"CancelButton", false}, {"CloseBox", false}};
  for (const auto& c : cases) {
    // Set afresh for each way of closing, since the accepted row overwrites it.
    std::string name = "Ride height";
    ScopedFormScript script([&](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "X axis");
      EXPECT_EQ(LabelText(dialog, "OriginalNameLabel"), "Original Ride height");
      EXPECT_EQ(Child<QLineEdit>(dialog, "NameEdit").text(), "Ride height");
      Type(dialog, "NameEdit", "  Roll, deg ");
      if (std::string(c.how) == "CloseBox")
        dialog.close();
      else
        Click(dialog, c.how);
    });
    EXPECT_EQ(InputNameDialog("X axis", "Describe the X axis", name), c.accepted) << c.how;
    // The text is taken as typed, blanks included.
    EXPECT_EQ(name, c.accepted ? "  Roll, deg " : "Ride height") << c.how;
  }
}

// The default answer merely sets the two check boxes, which are always opposites here. Closing by
// the close box gives false even when the default is true.
TEST_F(SmallDialogs, AcceptOrCancelClosedByItsCloseBoxIsCancelWhateverTheDefault) {
  for (bool defaultAnswer : {true, false}) {
    ScopedFormScript script([&](QDialog& dialog) {
      auto& acceptBox = Child<QCheckBox>(dialog, "AcceptCheckBox");
      EXPECT_FALSE(acceptBox.isVisible());
      EXPECT_EQ(acceptBox.isChecked(), defaultAnswer);
      EXPECT_EQ(Child<QCheckBox>(dialog, "CancelCheckBox").isChecked(), !defaultAnswer);
      dialog.close();
    });
    EXPECT_FALSE(AcceptOrCancelDialog(defaultAnswer));
  }
  for (const char* button : {"AcceptButton", "CancelButton"}) {
    // One script serves both calls below. The button pressed decides the answer, whichever default
    // was passed.
    ScopedFormScript script([&](QDialog& dialog) { Click(dialog, button); });
    EXPECT_EQ(AcceptOrCancelDialog(true), std::string(button) == "AcceptButton");
    EXPECT_EQ(AcceptOrCancelDialog(false), std::string(button) == "AcceptButton");
  }
}

TEST_F(SmallDialogs, PickDirWithoutSelectionAsksAndOnlyYesAccepts) {
  // Empty start: the current folder. No and Cancel leave the dialog open.
  ScopedScriptedMessages messages({Answer::No, Answer::Cancel, Answer::Yes});
  std::string picked = "unchanged";
  bool openAfterNo = false, openAfterCancel = false;
  // The three clicks use up No, Cancel and Yes in that order. Visibility is noted after the first
  // two, and the third closes the dialog, which ends the modal call.
  ScopedFormScript script([&](QDialog& dialog) {
    EXPECT_EQ(LabelText(dialog, "ResultLabel"), QDir::currentPath());
    Click(dialog, "PickButton");
    openAfterNo = dialog.isVisible();
    Click(dialog, "PickButton");
    openAfterCancel = dialog.isVisible();
    Click(dialog, "PickButton");
  });
  EXPECT_TRUE(PickDirectoryDialog("", picked));
  EXPECT_TRUE(openAfterNo);
  EXPECT_TRUE(openAfterCancel);
  EXPECT_EQ(picked, QDir::currentPath().toStdString());
  // An ASSERT, because the next lines index the questions and the log.
  ASSERT_EQ(messages->Questions().size(), 3u);
  EXPECT_EQ(messages->Questions()[0], "You have not selected a Directory.\nAre you sure this is what you want to do?");
  EXPECT_EQ(messages->log[0].buttons, platform::Buttons::YesNoCancel);
}

// Setting a directory counts as a selection, so the pick goes through without the question. No
// answers are queued, and the empty log proves that none was needed.
TEST_F(SmallDialogs, PickDirReturnsTheFolderChosenInTheTree) {
  TempFolder folder;
  const auto sub = folder.Path() / "cars";
  std::filesystem::create_directory(sub);
  ScopedScriptedMessages messages;
  std::string picked;
  ScopedFormScript script([&](QDialog& dialog) {
    // A cast to a reference throws std::bad_cast if another dialog is on screen, so the test
    // cannot go on with the wrong form.
    auto& form = dynamic_cast<TPickDir&>(dialog);
    EXPECT_EQ(form.Directory().toStdString(), folder.Path().string());
    form.SetDirectory(QString::fromStdString(sub.string()));
    EXPECT_EQ(LabelText(dialog, "ResultLabel").toStdString(), sub.string());
    Click(dialog, "PickButton");
  });
  EXPECT_TRUE(PickDirectoryDialog(folder.Path().string(), picked));
  EXPECT_EQ(picked, sub.string());
  EXPECT_TRUE(messages->log.empty());
}

// With nothing selected the question still comes, hence the queued Yes. The start text is then
// returned as given, although no such folder exists; a caller has to cope with a folder that is
// not there.
TEST_F(SmallDialogs, PickDirReturnsAMissingStartFolderUnchecked) {
  ScopedScriptedMessages messages({Answer::Yes});
  std::string picked;
  ScopedFormScript script([&](QDialog& dialog) { Click(dialog, "PickButton"); });
  EXPECT_TRUE(PickDirectoryDialog("/no/such/folder", picked));
  EXPECT_EQ(picked, "/no/such/folder");
}

TEST_F(SmallDialogs, PickDirCancelAndCloseBoxReturnNothing) {
  for (bool closeBox : {false, true}) {
    std::string picked = "kept";
    ScopedFormScript script([&](QDialog& dialog) {
      // A folder is selected first, to show that even a made selection is dropped on cancel.
      dynamic_cast<TPickDir&>(dialog).SetDirectory(QDir::rootPath());
      if (closeBox)
        dialog.close();
      else
        Click(dialog, "CancelButton");
    });
    EXPECT_FALSE(PickDirectoryDialog("", picked));
    EXPECT_EQ(picked, "kept");
  }
}

TEST_F(SmallDialogs, PickDirWarnsBelowItsMinimumSize) {
  // Yes restores the minimum size.
  {
    ScopedScriptedMessages messages({Answer::Yes});
    QSize after;
    ScopedFormScript script([&](QDialog& dialog) {
      // The warning is asked and answered inside resize(), so the size read on the next line is
      // already the corrected 480 x 384.
      dialog.resize(400, 300);
      after = dialog.size();
      Click(dialog, "CancelButton");
    });
    TPickDir form;
    platform::ShowModal(form);
    EXPECT_EQ(after, QSize(480, 384));
    ASSERT_EQ(messages->Questions().size(), 1u);
    EXPECT_EQ(messages->Questions()[0],
              "The form is smaller than minimum effective size\nWidth  400 minimum 480\nHeight 300 minimum 384\n"
              "Do you want to try the minimum size?");
  }
  // No, then Yes to the second question: no more warnings until the form shows again.
  {
    // The first No declines the minimum size and the first Yes silences the warning, so the resize
    // to 420 x 310 stands without a question. The last Yes is for the second showing.
    ScopedScriptedMessages messages({Answer::No, Answer::Yes, Answer::Yes});
    TPickDir form;
    ScopedFormScript script([&](QDialog& dialog) {
      dialog.resize(400, 300);
      dialog.resize(420, 310);
      EXPECT_EQ(dialog.size(), QSize(420, 310));
      Click(dialog, "CancelButton");
    });
    platform::ShowModal(form);
    EXPECT_EQ(messages->Questions().size(), 2u);
    EXPECT_EQ(messages->Questions()[1], "Do you want to ELIMINATE this warning?");
    ScopedFormScript again([&](QDialog& dialog) {
      dialog.resize(400, 300);
      Click(dialog, "CancelButton");
    });
    // The same form object is shown again: its silence has ended, and the one new warning brings
    // the count from 2 to 3.
    platform::ShowModal(form);
    EXPECT_EQ(messages->Questions().size(), 3u);
  }
}

// Plain TEST, not the fixture, since here no dialogs may be installed. The functions must then
// return at once with the cancelled answer and leave their arguments as they were.
TEST(SmallDialogsHeadless, EveryDialogAnswersAsCancelled) {
  InstallSmallDialogHooks({});
  double value = 3.5;
  std::string text = "name";
  TGraphDataRecord record;
  record.XaxisDelta = 7;
  EXPECT_FALSE(InputRealDialog("c", "p", value));
  EXPECT_FALSE(InputNameDialog("c", "p", text));
  EXPECT_FALSE(AcceptOrCancelDialog(true));
  // Shares text with the name dialog above, so the later comparison with "name" covers both calls.
  EXPECT_FALSE(PickDirectoryDialog("/tmp", text));
  EXPECT_FALSE(GraphDataDialog("g", true, record));
  EXPECT_EQ(PaletteDialog(4, 15, true), -1);
  PrintTextDialog({"line"});
  EXPECT_EQ(value, 3.5);
  EXPECT_EQ(text, "name");
  EXPECT_EQ(record.XaxisDelta, 7);
}
