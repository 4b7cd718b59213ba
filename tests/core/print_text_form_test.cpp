/*
 * Runs the TPrintText dialog on a three-line memo and checks what it shows, prints, copies and
 * saves. A test passes a script to Show, which opens the form modally; the script clicks the
 * form's buttons, while the print, set-up, font and save dialogs those clicks open go to the
 * printDialogs handler. That handler must therefore be set before Show. The page margin lives in
 * the global ProgramOptions, which the fixture sets to zero before a test and restores after it.
 * Results are read from the form inside the script, and from files, scripted messages and
 * closedAfterScript once Show returns.
 */
#include <QClipboard>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "core/forms/memo_lines.h"
#include "core/forms/print_text_form.h"
#include "core/program_options.h"
#include "platform/scripted_messages.h"
#include "tests/support/fixed_pitch_check.h"
#include "tests/support/form_driver.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unwritable_folder.h"

using namespace testing_support;
using platform::ScopedScriptedMessages;

namespace {

using Lines = std::vector<std::string>;

// The lines are 16, 33 and 38 characters long, so the widest is the last; the counts expected
// below (3 lines, width 38) and the 16-character comparison of a saved file depend on these
// lengths.
const Lines kThreeLines{"Front suspension", "  Camber     -1.250   -1.375  deg", "Toe steer   0.010   0.020  0.030  inch"};

class PrintText : public ::testing::Test {
protected:
  void SetUp() override {
    savedMargin_ = ProgramOptions.TextMargin;
    ProgramOptions.TextMargin = 0;
    SetMemoLines(source, kThreeLines);
  }
  void TearDown() override { ProgramOptions.TextMargin = savedMargin_; }

  // Shows the dialog on the source memo with the script.
  void Show(const std::function<void(TPrintText&)>& script) {
    // The driver must stand before the form is shown, since ShowModal does not return until the
    // dialog is over and the script has to run inside it.
    ScopedFormScript driver([&](QDialog& dialog) {
      if (auto* form = dynamic_cast<TPrintText*>(&dialog)) {
        script(*form);
      } else {
        printDialogs(dialog);
      }
    });
    TPrintText form;
    form.PassMemo = &source;
    platform::ShowModal(form);
    // False also when the driver saw no dialog at all, so a form that never appeared is not taken
    // for one that closed. Each Show overwrites the value.
    closedAfterScript = driver.Shown().empty() ? false : !form.isVisible();
  }

  // Answers the print and set-up dialogs: a PDF file when confirmed.
  std::function<void(QDialog&)> printDialogs = [](QDialog&) {};
  void PrintToPdf(const std::string& file, bool confirm = true) {
    // File and answer are captured by value because the handler runs later, inside Show, when the
    // caller's temporary strings may be gone.
    printDialogs = [file, confirm](QDialog& dialog) {
      QPrinter* printer = nullptr;
      if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) printer = print->printer();
      if (auto* setup = qobject_cast<QPageSetupDialog*>(&dialog)) printer = setup->printer();
      ASSERT_NE(printer, nullptr);
      // The output is set even for a dialog about to be rejected, so in the cancel tests it is the
      // answer, not a missing file name, that keeps the file from being made.
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(QString::fromStdString(file));
      dialog.setResult(confirm ? QDialog::Accepted : QDialog::Rejected);
    };
  }

  // Counts page objects in the raw PDF. Latin-1 turns each byte into one character, so binary
  // parts cannot upset the reading, and the [^s] leaves out "/Type /Pages", the node that lists
  // the pages. It needs the page objects to stand uncompressed in the file.
  static int PdfPages(const std::string& file) {
    const QString pdf = QString::fromLatin1(ReadWholeFile(file));
    return static_cast<int>(pdf.count(QRegularExpression("/Type\\s*/Page[^s]")));
  }

  QPlainTextEdit source;
  bool closedAfterScript = false;
  int savedMargin_ = 0;
};

}  // namespace

TEST_F(PrintText, ShowsACopyOfTheMemoWithItsCounts) {
  Show([&](TPrintText& form) {
    EXPECT_EQ(MemoLines(*form.PrintMemo), kThreeLines);
    EXPECT_EQ(form.PrintMemo->font(), source.font());
    EXPECT_EQ(form.CurrentLabel->text(), "Current  3 lines with 38 max width.");
    EXPECT_EQ(form.OriginalLabel->text(), "Original 3 lines with 38 max width.");
    EXPECT_TRUE(form.FontLabel->text().startsWith("Font name is " + source.font().family() + "  Size is "));
    EXPECT_TRUE(form.FontLabel->text().endsWith("  default pitch"));
    EXPECT_TRUE(form.isMaximized());
    form.PrintMemo->appendPlainText("an edit of the copy");
    Click(form, "CancelButton");
  });
  EXPECT_TRUE(closedAfterScript);
  EXPECT_EQ(MemoLines(source), kThreeLines);  // the caller's memo is never changed
}

TEST_F(PrintText, PagesCarryTheMarginBeforeEveryLine) {
  const Lines lines{"a", "bb", "ccc"};
  // Margin 4 and two lines a page: three lines make one full page and one holding the last line.
  EXPECT_EQ(TPrintText::PagesOfText(lines, 4, 2),
            (std::vector<Lines>{{"    a", "    bb"}, {"    ccc"}}));
  // A zero or negative margin adds no blanks.
  for (int margin : {0, -3}) EXPECT_EQ(TPrintText::PagesOfText(lines, margin, 10), std::vector<Lines>{lines});
  // A huge margin is cut to kWidestMargin, so the one-letter line "a" comes out one character
  // longer than that; uncut, it would take a gigabyte of blanks.
  EXPECT_EQ(TPrintText::PagesOfText(lines, 1 << 30, 10)[0][0].size(), TPrintText::kWidestMargin + 1u);
  EXPECT_TRUE(TPrintText::PagesOfText({}, 4, 10).empty());
}

TEST_F(PrintText, PrintsToThePrinterPageByPage) {
  TempFolder folder;
  for (int count : {3, 200}) {
    Lines lines;
    for (int i = 0; i < count; ++i) lines.push_back("Line " + std::to_string(i + 1) + " of the report");
    SetMemoLines(source, lines);
    const std::string pdf = folder.File("report" + std::to_string(count) + ".pdf");
    PrintToPdf(pdf);
    int perPage = 0;
    Show([&](TPrintText& form) {
      QPrinter probe(QPrinter::HighResolution);
      // Measured with the form's own memo font, which exists only while the form does. The page
      // count below holds as long as this probe has the same page size and resolution as the
      // printer the form uses.
      perPage = TPrintText::LinesPerPage(probe, form.PrintMemo->font());
      Click(form, "PrintButton");
    });
    EXPECT_TRUE(closedAfterScript);
    EXPECT_GT(perPage, 30);  // a page holds some dozens of lines of a memo font
    EXPECT_LT(perPage, 150);
    EXPECT_GT(ReadWholeFile(pdf).size(), 500u);
    // Rounds up: at 60 lines a page, 3 lines give (3 + 59) / 60 = 1 page and 200 lines give 259 /
    // 60 = 4.
    EXPECT_EQ(PdfPages(pdf), (count + perPage - 1) / perPage) << count;
  }
}

TEST_F(PrintText, CancelledPrintDialogClosesWithoutPrinting) {
  TempFolder folder;
  PrintToPdf(folder.File("none.pdf"), false);
  Show([&](TPrintText& form) { Click(form, "PrintButton"); });
  EXPECT_TRUE(closedAfterScript);
  EXPECT_FALSE(std::filesystem::exists(folder.File("none.pdf")));
}

TEST_F(PrintText, PrinterSetupPrintsAtOnceOrLeavesTheDialogOpen) {
  TempFolder folder;
  // The refused round comes first: the confirmed one leaves setup.pdf behind, and the check that
  // no file exists would then fail.
  for (bool confirm : {false, true}) {
    PrintToPdf(folder.File("setup.pdf"), confirm);
    bool open = false;
    Show([&](TPrintText& form) {
      Click(form, "SetupButton");
      open = form.isVisible();
    });
    EXPECT_EQ(open, !confirm);
    EXPECT_EQ(std::filesystem::exists(folder.File("setup.pdf")), confirm);
    if (confirm) {
      EXPECT_EQ(PdfPages(folder.File("setup.pdf")), 1);
    }
  }
}

TEST_F(PrintText, MarginEditTakesWholeNumbersOnly) {
  ProgramOptions.TextMargin = 2;
  const struct {
    const char* typed;
    bool valid;
    int margin;
  } cases[] = {{"4", true, 4},      {"4a", false, 2}, {"", false, 2},   {"2.5", false, 2},
               {"-3", true, -3},    {"999", true, 999}, {"5000", false, 2}, {"99999999999", false, 2}};
  for (const auto& c : cases) {
    ProgramOptions.TextMargin = 2;
    Show([&](TPrintText& form) {
      EXPECT_EQ(form.MarginEdit->text(), "2");
      Type(form, "MarginEdit", c.typed);
      EXPECT_EQ(form.MarginEdit->Background(), c.valid ? QColor(Qt::white) : QColor(Qt::red)) << c.typed;
      Click(form, "CancelButton");
    });
    // The margin is stored as it is typed: the form was left by its Cancel button, and a valid
    // entry still stands.
    EXPECT_EQ(ProgramOptions.TextMargin, c.margin) << c.typed;
  }
}

TEST_F(PrintText, CheckFontReportsTheCountsBeforeAddingItsTwoLines) {
  for (bool empty : {false, true}) {
    // Emptying the source lasts, so the filled memo has to be the first round.
    if (empty) source.clear();
    ScopedScriptedMessages messages;
    Show([&](TPrintText& form) {
      Click(form, "CheckFontButton");
      const Lines lines = MemoLines(*form.PrintMemo);
      // Stops the script before size() - 2 could wrap round to a huge index.
      ASSERT_GE(lines.size(), 2u);
      // Five blanks above five X: the colons line up only if both characters are equally wide,
      // which shows whether the font has a fixed pitch.
      EXPECT_EQ(lines[lines.size() - 2], "     : Check length");
      EXPECT_EQ(lines.back(), "XXXXX: Compare length");
      Click(form, "CancelButton");
    });
    const std::string family = source.font().family().toStdString();
    // The counts stay at 3 and 0 although the copy now holds two more lines, so the message was
    // made before they were added.
    const std::string counts = empty ? "PrintLines is 0  PrintWidth is 0\nPassLines is 0  PassWidth is 0"
                                     : "PrintLines is 3  PrintWidth is 38\nPassLines is 3  PassWidth is 38";
    EXPECT_EQ(messages->Messages(), Lines{"PrintMemo.Font.Name is " + family + "\n" + counts});
  }
}

TEST_F(PrintText, CopiesTheSelectionOrAllToTheClipboard) {
  Show([&](TPrintText& form) {
    QTextCursor cursor = form.PrintMemo->textCursor();
    cursor.setPosition(0);
    // Moving five characters with the anchor kept at 0 selects "Front".
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 5);
    form.PrintMemo->setTextCursor(cursor);
    Click(form, "ClipboardButton");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Front");
    Click(form, "ClipAllButton");
    // The five-letter selection is still there, so this button must ignore it. Comparing split
    // lines also fails on a line break after the last line, which would add an empty entry.
    EXPECT_EQ(QGuiApplication::clipboard()->text().split('\n'),
              QString::fromStdString(kThreeLines[0] + "\n" + kThreeLines[1] + "\n" + kThreeLines[2]).split('\n'));
    Click(form, "CancelButton");
  });
}

TEST_F(PrintText, FontChoicesShowInTheStatus) {
  Show([&](TPrintText& form) {
    Click(form, "PitchButton");
    EXPECT_TRUE(form.FontLabel->text().endsWith("  Fixed pitch")) << form.FontLabel->text().toStdString();
    // The label alone could claim a fixed pitch the memo does not draw in.
    EXPECT_TRUE(testing_support::DrawsInFixedPitch(*form.PrintMemo));
    Click(form, "CancelButton");
  });
  printDialogs = [](QDialog& dialog) {
    // A cast to a reference throws if any other kind of dialog turns up, so a wrong dialog cannot
    // pass unnoticed.
    auto& fonts = dynamic_cast<QFontDialog&>(dialog);
    QFont chosen = fonts.currentFont();
    chosen.setPointSize(17);
    fonts.setCurrentFont(chosen);
    dialog.setResult(QDialog::Accepted);
  };
  Show([&](TPrintText& form) {
    Click(form, "FontButton");
    EXPECT_EQ(form.PrintMemo->font().pointSize(), 17);
    EXPECT_TRUE(form.FontLabel->text().contains("  Size is 17  ")) << form.FontLabel->text().toStdString();
    Click(form, "CancelButton");
  });
}

namespace {

// Answers the save dialog with a file name (empty: cancelled).
std::function<void(QDialog&)> SaveAs(const std::string& file) {
  return [file](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    EXPECT_EQ(files.windowTitle(), "Save a Text file");
    EXPECT_EQ(files.defaultSuffix(), "txt");
    // The result is left as it was, not Accepted, which the form takes as a cancel; the title and
    // suffix have been checked by then.
    if (file.empty()) return;
    files.selectFile(QString::fromStdString(file));
    dialog.setResult(QDialog::Accepted);
  };
}

}  // namespace

TEST_F(PrintText, SavesTheEditedLinesWithoutTheMargin) {
  TempFolder folder;
  const std::string file = folder.File("report.txt");
  // Set so that a margin leaking into the file would show: printing puts these four blanks before
  // each line, saving must not.
  ProgramOptions.TextMargin = 4;
  printDialogs = SaveAs(file);
  ScopedScriptedMessages messages;
  bool open = false;
  Show([&](TPrintText& form) {
    form.PrintMemo->appendPlainText("edited");
    Click(form, "SaveAsButton");
    // Read before Cancel closes the form, as it tells nothing afterwards.
    open = form.isVisible();
    Click(form, "CancelButton");
  });
  EXPECT_TRUE(open);  // saving leaves the dialog open
  EXPECT_EQ(ReadWholeFile(file), kThreeLines[0] + "\r\n" + kThreeLines[1] + "\r\n" + kThreeLines[2] + "\r\nedited\r\n");
  EXPECT_EQ(messages->Messages(), Lines{"Save Text file " + file});
}

TEST_F(PrintText, SavingOverAFileKeepsItsBackup) {
  TempFolder folder;
  const std::string file = folder.File("report.txt");
  for (bool overwrite : {false, true}) {
    WriteWholeFile(file, "old report\r\n");
    // A backup left by an earlier round would hide that none was made.
    std::filesystem::remove(folder.File("report.~tx"));
    printDialogs = SaveAs(file);
    ScopedScriptedMessages messages({overwrite ? platform::Answer::Yes : platform::Answer::No});
    Show([&](TPrintText& form) {
      Click(form, "SaveAsButton");
      Click(form, "CancelButton");
    });
    ASSERT_EQ(messages->Questions().size(), 1u);
    EXPECT_EQ(messages->Questions()[0], "File \"" + file + "\" already exists.\nDo you want to overwrite?");
    // The old text has 12 characters, fewer than 16, so it is compared whole; the new file is
    // compared by its first line.
    EXPECT_EQ(ReadWholeFile(file).substr(0, 16), overwrite ? kThreeLines[0] : "old report\r\n");
    EXPECT_EQ(ReadWholeFile(folder.File("report.~tx")), overwrite ? "old report\r\n" : "");
  }
}

TEST_F(PrintText, SavingIntoAFolderThatCannotBeWrittenKeepsTheOldFile) {
  TempFolder folder;
  const std::string file = folder.File("report.txt");
  WriteWholeFile(file, "old report\r\n");
  // Locked only after the old file is written. Declared after the temporary folder, it is also
  // destroyed before it.
  UnwritableFolder locked(folder.Path());
  if (locked.Writable()) GTEST_SKIP() << "this system lets the test write into any folder";
  printDialogs = SaveAs(file);
  ScopedScriptedMessages messages({platform::Answer::Yes});
  Show([&](TPrintText& form) {
    Click(form, "SaveAsButton");
    Click(form, "CancelButton");
  });
  EXPECT_EQ(ReadWholeFile(file), "old report\r\n");
  const auto shown = messages->Messages();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.end(), std::find(shown.begin(), shown.end(), "Save Text file " + file));
  // The file step that failed is named with the file and the step.
  const bool stepReported = std::any_of(shown.begin(), shown.end(), [&](const std::string& text) {
    // rfind from position 0 matches only at the start of the message. Several messages may be
    // shown, so one that names both file and step is enough.
    return text.rfind("I/O Error ", 0) == 0 && text.find(file) != std::string::npos &&
           text.find("Operation Rewrite") != std::string::npos;
  });
  EXPECT_TRUE(stepReported) << ::testing::PrintToString(shown);
}

TEST_F(PrintText, NothingIsSavedFromAnEmptyMemoOrACancelledSaveDialog) {
  TempFolder folder;
  printDialogs = SaveAs("");
  ScopedScriptedMessages messages;
  Show([&](TPrintText& form) {
    Click(form, "SaveAsButton");  // cancelled
    form.PrintMemo->clear();
    Click(form, "SaveAsButton");  // empty: refused before the dialog
    Click(form, "CancelButton");
  });
  // A single message: cancelling the dialog says nothing, and only the empty memo is reported.
  EXPECT_EQ(messages->Messages(), Lines{"You can not save a File when the PrintMemo is empty."});
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(PrintText, ATextWithNothingToPrintSaysSoAndShowsNoPrintDialog) {
  for (const char* button : {"PrintButton", "SetupButton"}) {
    SetMemoLines(source, {"", "   "});
    ScopedScriptedMessages messages;
    int dialogs = 0;
    // Counts any dialog besides the form itself. The counter is a local captured by reference, so
    // the handler is good only for this round's Show.
    printDialogs = [&dialogs](QDialog&) { ++dialogs; };
    bool open = false;
    Show([&](TPrintText& form) {
      Click(form, button);
      open = form.isVisible();
      Click(form, "CancelButton");
    });
    EXPECT_TRUE(open) << button;
    EXPECT_EQ(dialogs, 0) << button;
    EXPECT_EQ(messages->Messages(), Lines{"There is nothing to print."}) << button;
  }
}

// A PDF file that cannot be written (its folder is gone, or the name is a folder) is said
// once with why, and nothing is left where it was asked for.
TEST_F(PrintText, APrintToAFileThatCannotBeWrittenSaysWhyOnce) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("a folder.pdf"));
  const struct {
    // The first reason is the system's own text for ENOENT, taken from strerror so that it matches
    // on any platform; the second is the program's wording.
    std::string file, why;
  } cases[] = {{folder.File("gone") + "/report.pdf", std::strerror(ENOENT)},
               {folder.File("a folder.pdf"), "it is a folder"}};
  for (const auto& c : cases) {
    ScopedScriptedMessages messages;
    PrintToPdf(c.file);
    Show([&](TPrintText& form) { Click(form, "PrintButton"); });
    ASSERT_EQ(messages->Messages().size(), 1u) << c.file;
    EXPECT_EQ(messages->Messages()[0], "The page could not be printed to \"" + c.file + "\": " + c.why + ".");
    // The missing folder must not be created on the way, nor the folder bearing the file's name be
    // replaced.
    EXPECT_FALSE(std::filesystem::exists(folder.File("gone")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("a folder.pdf")));
  }
}
