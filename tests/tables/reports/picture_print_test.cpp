// A report's picture printed to a PDF file as the print dialog sets the printer: the
// drawing is handed a canvas of its frame and stays inside it, whatever it aims at (a line
// to a centre far off the picture ends at the frame, not at the paper's edge); a file that
// cannot be written is named, with why, once.

#include <QPrintDialog>
#include <QPrinter>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "platform/scripted_messages.h"
#include "tables/reports/forms/report_picture_print.h"
#include "tests/support/form_driver.h"
#include "tests/support/printed_pages.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unwritable_folder.h"

using namespace testing_support;

namespace {

// Answers the print dialog with the PDF file and keeps the page's paint area in points and
// in the printer's pixels.
struct tPdfAnswer {
  explicit tPdfAnswer(std::string file) : File(std::move(file)) {}
  std::string File;
  QRectF PaintPoints;
  int PaintPixelWidth = 0;
  void operator()(QDialog& form) {
    auto* print = qobject_cast<QPrintDialog*>(&form);
    ASSERT_NE(print, nullptr);
    QPrinter& printer = *print->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(File));
    PaintPoints = printer.pageLayout().paintRect(QPageLayout::Point);
    PaintPixelWidth = printer.pageLayout().paintRectPixels(printer.resolution()).width();
    form.setResult(QDialog::Accepted);
  }
};

TEST(PicturePrint, TheDrawingStaysInsideItsFrameAboveTheLineThatNamesItsSize) {
  ASSERT_TRUE(CanReadPrintedPages());
  TempFolder folder;
  tPdfAnswer answer(folder.File("picture.pdf"));
  ScopedFormScript script([&answer](QDialog& form) { answer(form); });
  platform::ScopedScriptedMessages messages;
  int frameWidth = 0, frameHeight = 0;
  PrintPicture(nullptr, {}, [&](platform::Canvas& canvas, int width, int height) {
    frameWidth = width, frameHeight = height;
    EXPECT_EQ(canvas.Width(), width);
    EXPECT_EQ(canvas.Height(), height);
    // Down the right-hand side toward a point far below the picture.
    canvas.pen.width = 3;
    canvas.MoveTo(width - 5, 0);
    canvas.LineTo(width - 5 - width / 10, height * 10);
  });
  EXPECT_TRUE(messages->Messages().empty());
  const std::vector<tPrintedPage> pages = ReadPrintedPages(answer.File, 72);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_GT(frameHeight, 0);
  const double k = answer.PaintPoints.width() / answer.PaintPixelWidth;
  const double left = answer.PaintPoints.left(), top = answer.PaintPoints.top();
  const double frameBottom = top + k * frameHeight, right = left + k * frameWidth;
  // Ink in the frame's right-hand part, none below it there (the size line stands at the left).
  EXPECT_GT(InkIn(pages[0], {left + 0.6 * (right - left), top, right, frameBottom - 2.0}), 20);
  EXPECT_EQ(InkIn(pages[0], {left + 0.6 * (right - left), frameBottom + 2.0, pages[0].Width, pages[0].Height}), 0)
      << "the drawing runs past its frame";
}

TEST(PicturePrint, AFileThatCannotBeWrittenIsNamedWithWhyOnce) {
  TempFolder folder;
  const std::filesystem::path locked = folder.Path() / "locked";
  std::filesystem::create_directories(locked);
  UnwritableFolder unwritable(locked);
  if (unwritable.Writable()) GTEST_SKIP() << "the folder can still be written here";
  tPdfAnswer answer((locked / "picture.pdf").string());
  ScopedFormScript script([&answer](QDialog& form) { answer(form); });
  platform::ScopedScriptedMessages messages;
  bool drawn = false;
  PrintPicture(nullptr, {}, [&drawn](platform::Canvas&, int, int) { drawn = true; });
  EXPECT_FALSE(drawn);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages()[0].find("\"" + answer.File + "\": "), std::string::npos) << messages->Messages()[0];
  EXPECT_FALSE(std::filesystem::exists(answer.File));
}

}  // namespace
