// Printing to a real print queue: a scheduler of the test's own with a PDF queue. What a
// queue takes arrives whole, named after its document, with the pages asked for; what it
// does not take (rejected, removed, the service stopped) is said once, never taken for
// printed, and the next print works; the dialogs open on the session's choice, before any
// on the queue's own defaults.

#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/forms/memo_lines.h"
#include "core/forms/print_text_form.h"
#include "core/forms/printed_page.h"
#include "core/forms/printed_text.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/support/print_scheduler.h"
#include "tests/support/printed_pages.h"

using namespace testing_support;

namespace {

class PrintQueue : public ::testing::Test {
protected:
  void SetUp() override {
    std::string why;
    cups = tPrintScheduler::Start(why);
    if (!cups) GTEST_SKIP() << why;
    pages = cups->AddQueue(kQueue);
  }

  // Prints the lines through the print dialog as a user does, `choose` setting the dialog.
  bool PrintLines(QPrinter& printer, const std::vector<std::string>& lines,
                  const std::function<void(QPrinter&)>& choose) {
    ScopedFormScript script([&](QDialog& dialog) {
      auto* print = qobject_cast<QPrintDialog*>(&dialog);
      ASSERT_NE(print, nullptr);
      seen = {print->printer()->printerName().toStdString(), print->printer()->copyCount(),
              print->printer()->pageLayout().orientation() == QPageLayout::Landscape, print->maxPage()};
      choose(*print->printer());
      dialog.setResult(QDialog::Accepted);
    });
    QFont font("DejaVu Sans Mono", 10);
    const tPrintedText text = LayOutText(printer, lines, 0, font);
    if (!ChoosePrinter(printer, nullptr, {"CoilDemo.gem \u2014 Table 2", static_cast<int>(text.Pages.size())}))
      return false;
    return PrintLaidOutText(printer, LayOutText(printer, lines, 0, font));
  }

  static void OnTheQueue(QPrinter& printer) {
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(kQueue);
  }

  // Lines enough for three pages, each page's first line saying which it is.
  static std::vector<std::string> ThreePages(QPrinter& printer) {
    const int perPage = LinesPerPage(printer, QFont("DejaVu Sans Mono", 10));
    std::vector<std::string> lines;
    for (int page = 1; page <= 3; ++page)
      for (int line = 0; line < perPage; ++line)
        lines.push_back(line == 0 ? "Page" + std::to_string(page) + "Begins" : "line " + std::to_string(line));
    return lines;
  }

  struct tSeen {
    std::string Printer;
    int Copies = 0;
    bool Landscape = false;
    int MaxPage = 0;
  } seen;

  static constexpr const char* kQueue = "BenchPdf";
  std::unique_ptr<tPrintScheduler> cups;
  std::filesystem::path pages;
};

TEST_F(PrintQueue, AJobArrivesWithItsNameAndThePagesAskedFor) {
  ASSERT_TRUE(CanReadPrintedPages());
  platform::ScopedScriptedMessages messages;
  QPrinter printer(QPrinter::HighResolution);
  const std::vector<std::string> lines = ThreePages(printer);
  EXPECT_TRUE(PrintLines(printer, lines, [](QPrinter& p) {
    OnTheQueue(p);
    p.setPrintRange(QPrinter::PageRange);
    p.setFromTo(2, 3);
  }));
  EXPECT_EQ(seen.MaxPage, 3) << "the dialog knows how many pages the print has";
  const auto jobs = cups->WaitForJobs(1);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].Title, "CoilDemo.gem \u2014 Table 2");
  const auto arrived = ReadPrintedPages(pages.string());
  ASSERT_EQ(arrived.size(), 2u);
  EXPECT_NE(PageText(arrived[0]).find("Page2Begins"), std::string::npos);
  EXPECT_NE(PageText(arrived[1]).find("Page3Begins"), std::string::npos);
  EXPECT_TRUE(messages->log.empty());
  // The range was this print's: the next dialog opens on every page, on the chosen queue.
  EXPECT_TRUE(PrintLines(printer, lines, [](QPrinter& p) { EXPECT_EQ(p.printRange(), QPrinter::AllPages); }));
  EXPECT_EQ(seen.Printer, kQueue);
  ASSERT_EQ(cups->WaitForJobs(2).size(), 2u);
  EXPECT_EQ(ReadPrintedPages(pages.string()).size(), 3u);

  // The same pages printed to a file read the same.
  const std::string file = (pages.parent_path() / "to-a-file.pdf").string();
  EXPECT_TRUE(PrintLines(printer, lines, [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(file));
    p.setPrintRange(QPrinter::PageRange);
    p.setFromTo(2, 3);
  }));
  const auto toFile = ReadPrintedPages(file);
  ASSERT_EQ(toFile.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(PageText(arrived[k]), PageText(toFile[k]));
}

TEST_F(PrintQueue, APageTheQueueDoesNotTakeIsSaidOnceAndTheNextPrintWorks) {
  QPrinter printer(QPrinter::HighResolution);
  const std::vector<std::string> lines{"Camber  -1.250"};
  const std::function<void()> refusals[] = {
      [&] { cups->Reject(kQueue); },
      [&] { cups->Remove(kQueue); },
  };
  for (const auto& refuse : refusals) {
    platform::ScopedScriptedMessages messages;
    EXPECT_FALSE(PrintLines(printer, lines, [&](QPrinter& p) {
      OnTheQueue(p);
      refuse();  // while the dialog is open
    }));
    ASSERT_EQ(messages->log.size(), 1u);
    EXPECT_NE(messages->log[0].text.find("did not take the page"), std::string::npos)
        << messages->log[0].text;
    EXPECT_NE(messages->log[0].text.find(kQueue), std::string::npos);
    EXPECT_TRUE(cups->Jobs().empty()) << "nothing reached the queue";
    cups->Accept(kQueue);
    pages = cups->AddQueue(kQueue);
    EXPECT_TRUE(PrintLines(printer, lines, OnTheQueue)) << "the next print";
    const auto jobs = cups->WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].Completed);
    // The queue starts afresh for the next refusal.
    cups->Remove(kQueue);
    pages = cups->AddQueue(kQueue);
  }

  platform::ScopedScriptedMessages messages;
  EXPECT_FALSE(PrintLines(printer, lines, [&](QPrinter& p) {
    OnTheQueue(p);
    cups->Stop();
  }));
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_NE(messages->log[0].text.find("did not take the page"), std::string::npos);
}

TEST_F(PrintQueue, ARangePastTheLastPagePrintsNothingAndSaysSo) {
  platform::ScopedScriptedMessages messages;
  QPrinter printer(QPrinter::HighResolution);
  EXPECT_FALSE(PrintLines(printer, {"one line"}, [](QPrinter& p) {
    OnTheQueue(p);
    p.setPrintRange(QPrinter::PageRange);
    p.setFromTo(5, 6);
  }));
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_EQ(messages->log[0].text, "CoilDemo.gem \u2014 Table 2 has 1 page: pages 5 to 6 print nothing.");
  EXPECT_TRUE(cups->Jobs().empty());
}

TEST_F(PrintQueue, EveryPrintDialogOpensOnTheSessionsChoiceAndFirstOnTheQueuesDefaults) {
  pages = cups->AddQueue("Landscape2", "-o copies-default=2 -o orientation-requested-default=4");
  platform::ScopedScriptedMessages messages;
  QPrinter first(QPrinter::HighResolution);
  first.setPrinterName("Landscape2");
  EXPECT_TRUE(PrintLines(first, {"a line"}, [](QPrinter&) {}));
  EXPECT_EQ(seen.Printer, "Landscape2");
  EXPECT_EQ(seen.Copies, 2);
  EXPECT_TRUE(seen.Landscape);

  // Another queue and three copies chosen in one dialog: the text print's own dialog, and
  // its page set-up, open there.
  EXPECT_TRUE(PrintLines(first, {"a line"}, [](QPrinter& p) {
    OnTheQueue(p);
    p.setCopyCount(3);
  }));
  QPlainTextEdit memo;
  SetMemoLines(memo, {"Camber  -1.250"});
  for (const char* button : {"PrintButton", "SetupButton"}) {
    tSeen opened;
    ScopedFormScript script([&](QDialog& dialog) {
      if (auto* text = dynamic_cast<TPrintText*>(&dialog)) return Click(*text, button);
      QPrinter* printer = nullptr;
      if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) printer = print->printer();
      if (auto* setup = qobject_cast<QPageSetupDialog*>(&dialog)) printer = setup->printer();
      ASSERT_NE(printer, nullptr);
      opened = {printer->printerName().toStdString(), printer->copyCount()};
      dialog.setResult(QDialog::Accepted);
    });
    TPrintText form;
    form.PassMemo = &memo;
    platform::ShowModal(form);
    EXPECT_EQ(opened.Printer, kQueue) << button;
    EXPECT_EQ(opened.Copies, 3) << button;
  }
  const auto jobs = cups->WaitForJobs(4);
  ASSERT_EQ(jobs.size(), 4u);
  EXPECT_EQ(jobs.back().Queue, kQueue) << "the page set-up prints where the print dialogs do";
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(PrintQueue, AServiceStoppedBeforeTheDialogSetsTheQueuePrintsNowhereAndSaysSo) {
  platform::ScopedScriptedMessages messages;
  cups->AddQueue("Other");
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName("Other");  // the dialog then sets another
  // With no print service the job is not taken, and the toolkit's stand-in for a queue it
  // cannot find (a file named after the job in the current folder) is not printed either.
  EXPECT_FALSE(PrintLines(printer, {"a line"}, [&](QPrinter& p) {
    cups->Stop();
    p.setOutputFormat(QPrinter::NativeFormat);
    p.setPrinterName(kQueue);
  }));
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_NE(messages->log[0].text.find("did not take the page"), std::string::npos) << messages->log[0].text;
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "CoilDemo.gem \u2014 Table 2.pdf"));
}

}  // namespace
