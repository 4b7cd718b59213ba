#pragma once
// A PDF file the program printed, read back as a reader of the paper would: each page's
// size, its words with their boxes (poppler's pdftotext -bbox) and its picture (pdftoppm),
// in points from the page's top left. What the page shows is judged from these, not from
// how the program drew it:
//
//   const auto pages = ReadPrintedPages(pdf);
//   for (const tPrintedPage& page : pages) {
//     EXPECT_TRUE(OverlappingWords(page).empty());
//     EXPECT_GT(InkIn(page, {0, 0, page.Width, page.Height}), 0);
//   }

#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct tPageBox {
  double Left = 0.0, Top = 0.0, Right = 0.0, Bottom = 0.0;
  bool Contains(const tPageBox& other, double slack = 0.5) const;
};

struct tPrintedWord {
  std::string Text;
  tPageBox Box;
};

struct tPrintedPage {
  double Width = 0.0, Height = 0.0;  // points
  std::vector<tPrintedWord> Words;
  QImage Picture;  // the page at the resolution asked for
  double PixelsPerPoint = 0.0;
};

// The pages of the file at `dotsPerInch`; empty (with a failure said) when the tools cannot
// read it.
std::vector<tPrintedPage> ReadPrintedPages(const std::string& pdf, int dotsPerInch = 36);

// Every pair of words whose boxes cover each other by more than a hair: two texts drawn
// over each other. Each pair as "word1 / word2".
std::vector<std::string> OverlappingWords(const tPrintedPage& page);
// The words that reach past an edge of the page.
std::vector<std::string> WordsOffThePage(const tPrintedPage& page);
// The page's words in reading order, one blank between words and a line break between
// lines.
std::string PageText(const tPrintedPage& page);
// Pixels of the page's picture within the box (points) that are not white.
int InkIn(const tPrintedPage& page, const tPageBox& box);
// The picture's colours within the box that are not white, each with its count of pixels,
// the commonest first.
std::vector<std::pair<QRgb, int>> ColoursIn(const tPrintedPage& page, const tPageBox& box);

// Whether the tools that read a PDF are on the machine (tools/install-dependencies.sh
// installs them).
bool CanReadPrintedPages();

}  // namespace testing_support
