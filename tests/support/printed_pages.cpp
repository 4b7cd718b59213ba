/*
 * Turns a PDF into checkable pages by running two poppler tools over the same file: the text
 * listing gives page sizes and word boxes, the rendering gives a picture per page, and the two are
 * joined by page order. The word checks need only the boxes, while the pixel checks also need the
 * picture and its scale, which are filled in last. Boxes stay in points throughout and become
 * pixels only when the picture is read.
 */
#include "tests/support/printed_pages.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "tests/support/temp_folder.h"

namespace testing_support {
namespace {

// The tool's output, or nothing (with the failure said) when it did not run to its end.
std::optional<QByteArray> RunTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  // The wait is in milliseconds, so a tool gets one minute. The exit status is tested as well as
  // the code, since the code means nothing after a crash.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << " " << arguments.join(' ').toStdString()
                  << " failed: " << process.readAllStandardError().toStdString();
    return std::nullopt;
  }
  return process.readAllStandardOutput();
}

// The ampersand entity comes last so that nothing is decoded twice: "&amp;lt;" ends as "&lt;", not
// as "<". Searching on from at + 1 keeps a freshly written "&" from joining the text after it into
// a new entity.
std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""},
                                                          {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities)
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string_view(entity).size(), plain);
  return text;
}

// The pages' sizes and words from pdftotext's box listing.
std::vector<tPrintedPage> PagesOfListing(const std::string& listing) {
  static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  // The coordinates allow a minus sign because a word can begin left of the page or above it.
  static const std::regex word(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">(.*)</word>)re");
  std::vector<tPrintedPage> pages;
  std::istringstream lines(listing);
  std::smatch match;
  for (std::string line; std::getline(lines, line);) {
    // Words belong to the page opened last, so the order of the lines matters; a word before the
    // first page is dropped.
    if (std::regex_search(line, match, page)) {
      pages.push_back({std::stod(match[1]), std::stod(match[2]), {}, {}, 0.0});
    } else if (std::regex_search(line, match, word) && !pages.empty()) {
      pages.back().Words.push_back(
          {Unescaped(match[5]), {std::stod(match[1]), std::stod(match[2]), std::stod(match[3]), std::stod(match[4])}});
    }
  }
  return pages;
}

bool White(QRgb pixel) { return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245; }

// The box's pixels on the picture, kept inside it.
QRect PixelsOf(const tPrintedPage& page, const tPageBox& box) {
  const double s = page.PixelsPerPoint;
  const QRect wanted(QPoint(static_cast<int>(box.Left * s), static_cast<int>(box.Top * s)),
                     QPoint(static_cast<int>(box.Right * s) - 1, static_cast<int>(box.Bottom * s) - 1));
  return wanted.intersected(page.Picture.rect());
}

}  // namespace

// Slack widens this box on all four sides: with 0.5, a word starting at -0.4 still lies within a
// page starting at 0.
bool tPageBox::Contains(const tPageBox& other, double slack) const {
  return other.Left >= Left - slack && other.Top >= Top - slack && other.Right <= Right + slack &&
         other.Bottom <= Bottom + slack;
}

bool CanReadPrintedPages() {
  return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
         !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

std::vector<tPrintedPage> ReadPrintedPages(const std::string& pdf, int dotsPerInch) {
  if (!CanReadPrintedPages()) {
    ADD_FAILURE() << "pdftotext and pdftoppm (poppler-utils) are needed to read a printed page";
    return {};
  }
  const auto listing = RunTool("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
  if (!listing) return {};
  std::vector<tPrintedPage> pages = PagesOfListing(listing->toStdString());
  TempFolder pictures;
  const std::string prefix = pictures.File("page");
  if (!RunTool("pdftoppm",
               {"-r", QString::number(dotsPerInch), QString::fromStdString(pdf), QString::fromStdString(prefix)}))
    return {};
  // page-1.ppm, or page-01.ppm and on when the file has ten pages or more: by name is by page.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(pictures.Path())) files.push_back(entry.path());
  std::ranges::sort(files);
  // A mismatch fails the test but does not stop the reading: the loop below fills the pages that
  // have a file, and the rest keep a null picture and a scale of 0.
  EXPECT_EQ(files.size(), pages.size()) << pdf;
  for (std::size_t k = 0; k < std::min(files.size(), pages.size()); ++k) {
    pages[k].Picture = QImage(QString::fromStdString(files[k].string())).convertToFormat(QImage::Format_RGB32);
    // A point is 1/72 inch, so 36 dots per inch give 0.5 pixels per point.
    pages[k].PixelsPerPoint = dotsPerInch / 72.0;
  }
  return pages;
}

std::vector<std::string> OverlappingWords(const tPrintedPage& page) {
  std::vector<std::string> pairs;
  const auto& words = page.Words;
  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      const tPageBox &a = words[i].Box, &b = words[j].Box;
      // Both extents are negative when the boxes lie apart, so such pairs never pass the test
      // below.
      const double across = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
      const double down = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
      // Neighbours on a line or lines close below each other may touch; text over text covers
      // a good part of the lower one's height and more than a letter's edge across.
      const double height = std::min(a.Bottom - a.Top, b.Bottom - b.Top);
      // With two words 10 points high, a shared height of 3 passes as close lines, while 5 is
      // reported because it exceeds 4.
      if (across > 1.0 && down > 0.4 * height) pairs.push_back(words[i].Text + " / " + words[j].Text);
    }
  return pairs;
}

std::vector<std::string> WordsOffThePage(const tPrintedPage& page) {
  std::vector<std::string> off;
  const tPageBox whole{0.0, 0.0, page.Width, page.Height};
  for (const tPrintedWord& word : page.Words)
    if (!whole.Contains(word.Box)) off.push_back(word.Text);
  return off;
}

std::string PageText(const tPrintedPage& page) {
  std::string text;
  double lineTop = -1.0;
  for (const tPrintedWord& word : page.Words) {
    // Each word is compared with the one before it, and a top more than one point away starts a
    // new line. The first word gets no separator, so the starting value of lineTop is never used.
    if (!text.empty()) text += std::abs(word.Box.Top - lineTop) > 1.0 ? "\n" : " ";
    lineTop = word.Box.Top;
    text += word.Text;
  }
  return text;
}

int InkIn(const tPrintedPage& page, const tPageBox& box) {
  const QRect pixels = PixelsOf(page, box);
  int ink = 0;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    for (int x = pixels.left(); x <= pixels.right(); ++x) ink += !White(page.Picture.pixel(x, y));
  return ink;
}

std::vector<std::pair<QRgb, int>> ColoursIn(const tPrintedPage& page, const tPageBox& box) {
  const QRect pixels = PixelsOf(page, box);
  std::map<QRgb, int> counts;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      // Dropping the alpha byte leaves plain 0xRRGGBB keys; a colour made with qRgb() carries
      // alpha 255 and must be masked alike before comparing.
      const QRgb pixel = page.Picture.pixel(x, y) & 0xFFFFFF;
      if (!White(pixel)) ++counts[pixel];
    }
  std::vector<std::pair<QRgb, int>> colours(counts.begin(), counts.end());
  // The map hands the colours over in ascending value and the sort is stable, so equal counts keep
  // that order and the result is repeatable.
  std::ranges::stable_sort(colours, [](const auto& a, const auto& b) { return a.second > b.second; });
  return colours;
}

}  // namespace testing_support
