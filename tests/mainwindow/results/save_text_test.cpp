// The save-text tool: separators put into blank-separated columns (and a second pass
// changing nothing), their counts, and the memo written and read back line for line;
// the Graph menu opens it on the memo screen's lines, and only with two of them.

#include <filesystem>
#include <fstream>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>

#include "mainwindow/results/forms/save_text_file_form.h"
#include "mainwindow/results/save_text.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;

namespace {

// getline drops the line feed, so a newline at the end of the file adds no empty last line. A file
// that cannot be opened gives an empty list too, so a caller that needs to know the file is there
// must check that separately.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // the program's text files end lines in CR LF
    lines.push_back(line);
  }
  return lines;
}

TEST(SaveText, SeparatorsReplaceTheFirstBlankOfEachRunAndASecondPassChangesNothing) {
  // Blanks before the first value stay, and so does a line of blanks only. After a value, just the
  // first blank of a run is replaced, so the three blanks after 1.5 become a comma and two blanks
  // and the width holds.
  const struct {
    std::string line, commas;
  } cases[] = {{"  1.5   2.0 3.0", "  1.5,  2.0,3.0"},
               {"  1 2 3", "  1,2,3"},
               {"    ", "    "},
               {"1.5 2.0  ", "1.5,2.0, "},
               {"", ""}};
  for (const auto& c : cases) {
    const std::string once = InsertSeparators(c.line, ',');
    EXPECT_EQ(once, c.commas) << c.line;
    EXPECT_EQ(InsertSeparators(once, ','), once) << c.line;
    // A line already separated by commas must not gain tabs either: the blanks left after a comma
    // do not count as a new gap.
    EXPECT_EQ(InsertSeparators(once, '\t'), once) << c.line;
  }
}

TEST(SaveText, ATenLineFourColumnTableGetsThirtyTabs) {
  std::vector<std::string> lines;
  // Four columns have three gaps, and k stays a single digit, so ten lines give 3 x 10 = 30 tabs.
  for (int k = 0; k < 10; ++k) lines.push_back(InsertSeparators("1.0 2.0 3.0 " + std::to_string(k), '\t'));
  EXPECT_EQ(CountCharacter(lines, '\t'), 30);
  EXPECT_EQ(TabCountText(lines), "Number of tabs 30");
  EXPECT_EQ(CommaCountText(lines), "Number of commas 0");
}

class SaveTextFormTest : public MainWindowTest {};

TEST_F(SaveTextFormTest, TheGraphMenuOpensTheToolOnTheMemoAndTheSavedFileReadsBackLineForLine) {
  auto window = StartWindow();
  auto* memo = qobject_cast<QPlainTextEdit*>(window->ControlWidget("PackageMemo"));
  Run(*window, "GraphData1menu");
  memo->setPlainText("only one line");
  Run(*window, "GraphSaveCSVmenu");
  EXPECT_EQ(messages->Messages().back(), "Need more lines in the Package memo to save a Text or CSV file");

  memo->setPlainText("  Ride   Camber\n  1.5   2.0 3.0\n  2.5 4.0");
  const std::string file = folder.File("memo.csv");
  std::vector<std::string> saved;
  // The script is called for both dialogs: first the tool, then, from inside its SaveButton click,
  // the file dialog. The file dialog has to be tested for first, because the reference cast to the
  // tool's type throws on any other form.
  ScopedFormScript script([&](QDialog& form) {
    if (auto* files = qobject_cast<QFileDialog*>(&form)) {
      files->selectFile(QString::fromStdString(file));
      static_cast<QDialog*>(files)->accept();  // QFileDialog::accept, through the public slot
      return;
    }
    auto& tool = dynamic_cast<TSaveTextFileForm&>(form);
    EXPECT_EQ(tool.windowTitle(), "Save Text File");
    Child<QAction>(tool, "FormatCommaMenu").trigger();
    // One gap in the heading, two in the second line and one in the third: 1 + 2 + 1 = 4.
    EXPECT_EQ(Child<QLabel>(tool, "CountCommaLabel").text(), "Number of commas 4");
    saved = tool.MemoLines();
    testing_support::Click(tool, "SaveButton");
    testing_support::Click(tool, "DoneButton");
  });
  Run(*window, "GraphSaveCSVmenu");
  // Both dialogs must have been shown before saved is indexed, since only the script fills it.
  ASSERT_EQ(script.Shown().size(), 2u);
  EXPECT_EQ(saved[1], "  1.5,  2.0,3.0");
  EXPECT_EQ(ReadLines(file), saved);
  // The memo screen keeps its own lines.
  EXPECT_EQ(memo->toPlainText().toStdString(), "  Ride   Camber\n  1.5   2.0 3.0\n  2.5 4.0");
}

TEST_F(SaveTextFormTest, AnEmptyMemoMakesAnEmptyFileAndAFileThatCannotBeMadeIsSaid) {
  const std::string empty = folder.File("empty.txt");
  EXPECT_TRUE(SaveTextFile(empty, {}));
  EXPECT_TRUE(ReadLines(empty).empty());
  // ReadLines gives the same empty list for a missing file, so this check is what proves that an
  // empty memo still makes one.
  EXPECT_TRUE(std::filesystem::exists(empty));
  EXPECT_FALSE(SaveTextFile(folder.File("missing/x.txt"), {"a"}));
  EXPECT_NE(messages->Texts().back().find("SaveTextFile could not find the ASCII file"), std::string::npos);
}

}  // namespace
