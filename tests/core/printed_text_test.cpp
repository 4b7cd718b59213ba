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

// A table's headings stand atop every page, and its rows' labels before every band of
// columns that goes on across; every figure is still printed once.
TEST_F(PrintedText, EveryPageCarriesTheHeadingsAndContinuedColumnsTheRowsLabels) {
  const std::size_t label = 21;  // "Position N" padded, and the blanks before the columns
  for (const int columns : {10, 60}) {
    SCOPED_TRACE(std::to_string(columns) + " columns");
    std::vector<std::string> lines = Table(columns, 300);
    std::string heading = "Heading" + std::string(label - 7, ' '), units = std::string(label, ' ');
    for (int c = 0; c < columns; ++c) heading += "  Column " + std::to_string(c % 10), units += "        in";
    lines.insert(lines.begin(), {heading, units});
    const tPrintedText text = LayOutText(printer, lines, 0, TenPoint(), {2, static_cast<int>(label)});
    ASSERT_GT(text.Pages.size(), static_cast<std::size_t>(text.Bands)) << "one page a band: nothing to repeat";
    EXPECT_EQ(text.Bands >= 2, columns == 60);
    ExpectEveryLineFits(text);
    // Each page: the two heading lines of its band, then its rows; each band after the first
    // led by the lines' labels. The rows of a band, labels taken off, make up its columns.
    std::vector<std::string> joined(lines.size());
    std::size_t row = 2;
    int band = 0;
    for (const auto& page : text.Pages) {
      ASSERT_GT(page.size(), 2u);
      const std::string lead = band > 0 ? lines[0].substr(0, label) : std::string();
      EXPECT_EQ(page[0].substr(0, lead.size()), lead);
      if (row == 2) {
        joined[0] += page[0].substr(lead.size());
        joined[1] += page[1].substr(lead.size());
      } else {
        EXPECT_EQ(page[0], text.Pages[static_cast<std::size_t>(band) * (text.Pages.size() / text.Bands)][0]);
      }
      for (std::size_t k = 2; k < page.size(); ++k, ++row) {
        EXPECT_EQ(page[k].substr(0, lead.size()), lines[row].substr(0, lead.size()));
        joined[row] += page[k].substr(lead.size());
      }
      if (row == lines.size()) row = 2, ++band;
    }
    EXPECT_EQ(band, text.Bands);
    EXPECT_EQ(joined, lines);
    EXPECT_FALSE(text.ColumnsCut);
  }
}

// A column wider than the widest page at the smallest size is printed in parts, and said once.
TEST_F(PrintedText, AColumnWiderThanAnyPageIsPrintedInPartsAndSaidOnce) {
  TempFolder folder;
  printer.setOutputFileName(QString::fromStdString(folder.File("wide.pdf")));
  const std::vector<std::string> lines = {"Label  " + std::string(400, '9'), "Row    " + std::string(400, '8')};
  const tPrintedText text = LayOutText(printer, lines, 0, TenPoint(), {1, 7});
  EXPECT_TRUE(text.ColumnsCut);
  EXPECT_GE(text.Bands, 2);
  platform::ScopedScriptedMessages messages;
  EXPECT_TRUE(PrintLaidOutText(printer, text));
  EXPECT_EQ(messages->Messages().size(), 1u);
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
