// Lines of text laid on printed pages: every character of every line on the paper, at the
// text's own size where it fits, smaller, across the page, or in bands cut between columns;
// no page of blank lines; a file that cannot be written said once, with why.

#include <QFontMetricsF>
#include <QPrinter>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/forms/printed_text.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unwritable_folder.h"

using namespace testing_support;

namespace {

// A table of `columns` columns of ten figures after a label, `rows` rows of it.
std::vector<std::string> Table(int columns, int rows) {
  std::vector<std::string> lines;
  for (int r = 0; r < rows; ++r) {
    std::string line = "Position " + std::to_string(r) + std::string(11 - std::to_string(r).size(), ' ');
    for (int c = 0; c < columns; ++c)
      line += "  " + std::string(5, ' ') + std::to_string(c % 10) + ".25" + std::to_string(r % 10);
    lines.push_back(line);
  }
  return lines;
}

QFont TenPoint() {
  QFont font = platform::FixedPitchFont();
  font.setPointSize(10);
  return font;
}

class PrintedText : public ::testing::Test {
protected:
  PrintedText() { printer.setOutputFormat(QPrinter::PdfFormat); }
  // Every printed line fits the width of its page.
  void ExpectEveryLineFits(const tPrintedText& text) {
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(text.Orientation);
    const double width = layout.paintRectPixels(printer.resolution()).width();
    const QFontMetricsF metrics(text.Font, &printer);
    for (const auto& page : text.Pages)
      for (const std::string& line : page)
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(line)), width) << line;
  }
  QPrinter printer{QPrinter::HighResolution};
};

TEST_F(PrintedText, ATextKeepsItsSizeWhereItFitsAndGrowsSmallerThenAcrossThenInBands) {
  const struct {
    const char* name;
    int columns;
    bool smaller, across;
    int bands;
  } cases[] = {{"a narrow table", 4, false, false, 1},
               {"a table a little too wide", 10, true, false, 1},
               {"the widest standard table", 16, true, true, 1},
               {"a table past any page", 60, true, true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = Table(c.columns, 100);
    const tPrintedText text = LayOutText(printer, lines, 0, TenPoint());
    EXPECT_EQ(text.Font.pointSizeF() < 10.0, c.smaller) << text.Font.pointSizeF();
    EXPECT_GE(text.Font.pointSizeF(), kSmallestPrintedPointSize);
    EXPECT_EQ(text.Orientation == QPageLayout::Landscape, c.across);
    EXPECT_EQ(text.Bands >= 2, c.bands >= 2);
    ExpectEveryLineFits(text);
    // Every character of every line is printed, each line's bands in turn making it whole.
    const int perBand = static_cast<int>(text.Pages.size()) / text.Bands;
    std::vector<std::string> joined(lines.size());
    for (int band = 0; band < text.Bands; ++band)
      for (int p = 0; p < perBand; ++p)
        for (std::size_t k = 0; k < text.Pages[static_cast<std::size_t>(band * perBand + p)].size(); ++k) {
          const std::size_t line = static_cast<std::size_t>(p) * text.Pages[0].size() + k;
          ASSERT_LT(line, joined.size());
          const std::string& piece = text.Pages[static_cast<std::size_t>(band * perBand + p)][k];
          // A band ends where every line has a blank: between columns, not inside a figure.
          if (band + 1 < text.Bands && piece.size() == text.Pages[static_cast<std::size_t>(band * perBand)][0].size()) {
            EXPECT_EQ(piece.back(), ' ') << piece;
          }
          joined[line] += piece;
        }
    EXPECT_EQ(joined, lines);
  }
  // The orientation the user chose stays the printer's.
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(PrintedText, BlankLinesMakeNoPageOfTheirOwnAndABlankTextNone) {
  std::vector<std::string> lines = Table(4, 3);
  const int perPage = LinesPerPage(printer, TenPoint());
  lines.resize(static_cast<std::size_t>(perPage + 5), "   ");  // a page's worth of trailing blanks
  const tPrintedText text = LayOutText(printer, lines, 4, TenPoint());
  ASSERT_EQ(text.Pages.size(), 1u);
  EXPECT_EQ(text.Pages[0].size(), 3u);
  EXPECT_EQ(text.Pages[0][0].substr(0, 4), "    ") << "the margin comes before every line";
  EXPECT_TRUE(LayOutText(printer, {"", "  ", "\t"}, 0, TenPoint()).Pages.empty());
  EXPECT_TRUE(LayOutText(printer, {}, 0, TenPoint()).Pages.empty());
}

TEST_F(PrintedText, AFileThatCannotBeWrittenIsSaidOnceWithWhy) {
  TempFolder folder;
  const std::filesystem::path locked = folder.Path() / "locked";
  std::filesystem::create_directories(locked);
  UnwritableFolder unwritable(locked);
  if (unwritable.Writable()) GTEST_SKIP() << "the folder can still be written here";
  platform::ScopedScriptedMessages messages;
  const std::string file = (locked / "table.pdf").string();
  printer.setOutputFileName(QString::fromStdString(file));
  const tPrintedText text = LayOutText(printer, Table(16, 5), 0, TenPoint());
  ASSERT_EQ(text.Orientation, QPageLayout::Landscape);
  EXPECT_FALSE(PrintLaidOutText(printer, text));
  ASSERT_EQ(messages->Messages().size(), 1u);
  const std::string said = messages->Messages()[0];
  // The file, then the system's word for why ("Permission denied", ...).
  const std::size_t named = said.find("\"" + file + "\": ");
  ASSERT_NE(named, std::string::npos) << said;
  EXPECT_GT(said.size(), named + file.size() + 6) << said;
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

}  // namespace
