#include "core/forms/printed_page.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "platform/file_replacement.h"
#include "platform/messages.h"
#include "platform/print_queue.h"
#include "platform/program_state.h"
#include "platform/qt/modal.h"

namespace {

// The printer the user last chose in any print dialog of the session, and how.
struct tPrinterChoice {
  bool Chosen = false;
  QPrinter::OutputFormat Format = QPrinter::NativeFormat;
  QString PrinterName;
  QString FileFolder;  // where the last print to a file went
  int Copies = 1;
  bool Collate = true;
  QPageLayout Layout;
  QPrinter::DuplexMode Duplex = QPrinter::DuplexNone;
  QPrinter::ColorMode Color = QPrinter::Color;
  std::string (*CarName)() = nullptr;
  void Reset() { *this = {}; }
};
tPrinterChoice PrinterChoice;

// A document on its way to a queue: painted into a PDF file of its own, handed to the
// print system when it ends.
struct tQueuedDocument {
  QString Queue;
  int Copies = 1;
  bool Collate = true;
  std::unique_ptr<QTemporaryFile> File;
};
struct tDocumentsUnderWay {
  std::map<const QPrinter*, tQueuedDocument> Documents;
  void Reset() { Documents.clear(); }
};
tDocumentsUnderWay DocumentsUnderWay;

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] {
  PrinterChoice.Reset();
  DocumentsUnderWay.Reset();
});

bool PrintsToFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

bool PrintsToQueue(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
}

// Why the printer's file cannot be written: the system's word for it, found by making the
// file's replacement beside it, which is thrown away again (the file itself is not touched).
std::string WhyNotWritten(const QString& name) {
  if (QFileInfo(name).isDir()) return "it is a folder";
  platform::FileReplacement probe;
  if (!probe.Begin(name.toStdString())) return std::strerror(errno);
  probe.Abandon();
  return "the file could not be written";
}

std::string QueueName(const QString& queue) {
  return queue.isEmpty() ? std::string("The printer") : "The printer \"" + queue.toStdString() + "\"";
}

std::string PrinterName(const QPrinter& printer) { return QueueName(printer.printerName()); }

// A name that a file may carry: the job's name without the characters a folder path or
// a file system would take for its own.
QString FileNameOf(const std::string& job) {
  QString name = QString::fromStdString(job);
  for (QChar& c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
      c = '_';
  name = name.trimmed();
  return name.isEmpty() ? QString("print") : name;
}

bool QueueExists(const QString& queue) {
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    if (name == queue) return true;
  return false;
}

// The dialog opens on the session's choice; before any, on the queue's own defaults.
void ApplyChoice(QPrinter& printer, const std::string& jobName) {
  const tPrinterChoice& c = PrinterChoice;
  if (c.Chosen) {
    if (c.Format == QPrinter::PdfFormat) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QDir(c.FileFolder).filePath(FileNameOf(jobName) + ".pdf"));
    } else {
      printer.setOutputFormat(QPrinter::NativeFormat);
      if (QueueExists(c.PrinterName)) printer.setPrinterName(c.PrinterName);
    }
    printer.setPageLayout(c.Layout);
    printer.setCopyCount(c.Copies);
    printer.setCollateCopies(c.Collate);
    printer.setDuplex(c.Duplex);
    printer.setColorMode(c.Color);
  } else if (PrintsToQueue(printer)) {
    const platform::tQueueDefaults defaults = platform::PrintQueueDefaults(printer.printerName().toStdString());
    if (defaults.copies) printer.setCopyCount(*defaults.copies);
    if (defaults.landscape)
      printer.setPageOrientation(*defaults.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
}

}  // namespace

void KeepPrinterChoice(const QPrinter& printer) {
  tPrinterChoice& c = PrinterChoice;
  c.Chosen = true;
  c.Format = printer.outputFormat();
  c.PrinterName = printer.printerName();
  if (PrintsToFile(printer)) c.FileFolder = QFileInfo(printer.outputFileName()).absolutePath();
  c.Copies = printer.copyCount();
  c.Collate = printer.collateCopies();
  c.Layout = printer.pageLayout();
  c.Duplex = printer.duplex();
  c.Color = printer.colorMode();
}

namespace {

std::string PagesText(int pages) { return std::to_string(pages) + (pages == 1 ? " page" : " pages"); }

// The range the dialog asked for, as the user reads it.
std::string RangeText(const QPrinter& printer) {
  return "pages " + std::to_string(printer.fromPage()) + " to " + std::to_string(printer.toPage());
}

}  // namespace

void SetPrintedCarName(std::string (*carName)()) { PrinterChoice.CarName = carName; }

std::string PrintJobName(const std::string& what) {
  const std::string car = PrinterChoice.CarName ? PrinterChoice.CarName() : std::string();
  if (car.empty()) return what;
  if (what.empty()) return car;
  return car + " \u2014 " + what;
}

bool PageWanted(const QPrinter& printer, int page) {
  if (printer.printRange() != QPrinter::PageRange || printer.fromPage() < 1) return true;
  return page >= printer.fromPage() && page <= printer.toPage();
}

void SayNoPageWanted(const QPrinter& printer, int pages) {
  const std::string name = printer.docName().isEmpty() ? std::string("The print") : printer.docName().toStdString();
  platform::ShowMessage(name + " has " + PagesText(pages) + ": " + RangeText(printer) + " print nothing.");
}

void PrepareForJob(QPrinter& printer, QWidget* parent, const tPrintJob& job) {
  std::string name = job.name;
  if (name.empty() && parent != nullptr) name = PrintJobName(parent->window()->windowTitle().toStdString());
  ApplyChoice(printer, name);
  printer.setDocName(QString::fromStdString(name));
  // A range belongs to the one print it was asked for.
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(0, 0);
}

bool ChoosePrinter(QPrinter& printer, QWidget* parent, const tPrintJob& job) {
  PrepareForJob(printer, parent, job);
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName("PrintDialog1");
  if (job.pages > 0) dialog.setMinMax(1, job.pages);
  if (platform::ShowModal(dialog) != QDialog::Accepted) return false;
  if (printer.outputFormat() == QPrinter::PdfFormat && QFileInfo(printer.outputFileName()).isRelative()) {
    // The printer chosen was gone from the print system when the dialog set it, and the
    // toolkit put a file named after the job in the current folder in its place, which
    // nobody chose: no page is printed, and none is taken for printed.
    platform::ShowMessage("The printer chosen did not take the page: the print system no longer has it.",
                          platform::MessageKind::Error);
    return false;
  }
  KeepPrinterChoice(printer);
  if (job.pages > 0 && printer.printRange() == QPrinter::PageRange && printer.fromPage() > job.pages) {
    SayNoPageWanted(printer, job.pages);
    return false;
  }
  return true;
}

bool BeginPrinting(QPrinter& printer, QPainter& painter) {
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
    // A printer the print system no longer has leaves a document without a place to go:
    // it would be painted into nothing and taken for printed.
    platform::ShowMessage(PrinterName(printer) + " could not begin the page: the print system has no such printer.",
                          platform::MessageKind::Error);
    return false;
  }
  if (PrintsToQueue(printer)) {
    // The page is painted into a document of its own, which the print system is handed at
    // the end, so that its answer can be heard. The paper and margins stay the queue's.
    tQueuedDocument document;
    document.Queue = printer.printerName();
    document.Copies = printer.copyCount();
    document.Collate = printer.collateCopies();
    document.File = std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath("zaririz-print-XXXXXX.pdf"));
    if (!document.File->open()) {
      platform::ShowMessage(QueueName(document.Queue) + " could not begin the page: " +
                                document.File->errorString().toStdString() + ".",
                            platform::MessageKind::Error);
      return false;
    }
    document.File->close();
    const QPageLayout layout = printer.pageLayout();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(document.File->fileName());
    printer.setPageLayout(layout);
    printer.setCopyCount(1);
    DocumentsUnderWay.Documents[&printer] = std::move(document);
  }
  if (!painter.begin(&printer)) {
    const auto queued = DocumentsUnderWay.Documents.find(&printer);
    if (queued != DocumentsUnderWay.Documents.end()) {
      const QString queue = queued->second.Queue;
      const int copies = queued->second.Copies;
      DocumentsUnderWay.Documents.erase(queued);
      printer.setOutputFormat(QPrinter::NativeFormat);
      printer.setPrinterName(queue);
      printer.setCopyCount(copies);
      platform::ShowMessage(QueueName(queue) + " could not begin the page.", platform::MessageKind::Error);
    } else if (PrintsToFile(printer)) {
      platform::ShowMessage("The page could not be printed to \"" + printer.outputFileName().toStdString() +
                                "\": " + WhyNotWritten(printer.outputFileName()) + ".",
                            platform::MessageKind::Error);
    } else {
      platform::ShowMessage(PrinterName(printer) + " could not begin the page.", platform::MessageKind::Error);
    }
    return false;
  }
  // A printer keeps its paint engine from one document to the next, and with it the pen and
  // brush its last page was drawn with, while a new painter takes the engine to stand at its
  // own defaults and passes a pen or brush on only when it differs from them: a text in the
  // default black would come out in the last document's colour. Changing both there and back
  // hands the defaults over at the first thing drawn.
  const QPen pen = painter.pen();
  const QBrush brush = painter.brush();
  painter.setPen(Qt::NoPen);
  painter.setPen(pen);
  painter.setBrush(Qt::SolidPattern);
  painter.setBrush(brush);
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackgroundMode(Qt::TransparentMode);
  return true;
}

bool EndPrinting(QPrinter& printer, QPainter& painter) {
  const bool ended = painter.end();
  const auto queued = DocumentsUnderWay.Documents.find(&printer);
  if (queued == DocumentsUnderWay.Documents.end()) {
    if (ended) return true;
    if (PrintsToFile(printer))
      platform::ShowMessage("The page could not be written to \"" + printer.outputFileName().toStdString() + "\".",
                            platform::MessageKind::Error);
    else platform::ShowMessage(PrinterName(printer) + " could not print the page.", platform::MessageKind::Error);
    return false;
  }
  tQueuedDocument document = std::move(queued->second);
  DocumentsUnderWay.Documents.erase(queued);
  // The printer stands on its queue again for the next dialog.
  const QPageLayout layout = printer.pageLayout();
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setPrinterName(document.Queue);
  printer.setPageLayout(layout);
  printer.setCopyCount(document.Copies);
  if (!ended) {
    platform::ShowMessage(QueueName(document.Queue) + " could not print the page.", platform::MessageKind::Error);
    return false;
  }
  const platform::tQueueAnswer answer = platform::SendToPrintQueue({.queue = document.Queue.toStdString(),
                                                                     .file = document.File->fileName().toStdString(),
                                                                     .title = printer.docName().toStdString(),
                                                                     .copies = document.Copies,
                                                                     .collate = document.Collate,
                                                                     .media = layout.pageSize().key().toStdString(),
                                                                     .landscape = layout.orientation() ==
                                                                                  QPageLayout::Landscape});
  if (answer.taken) return true;
  platform::ShowMessage(QueueName(document.Queue) + " did not take the page: " + answer.reason + ".",
                        platform::MessageKind::Error);
  return false;
}

bool BeginPrintedPage(QPrinter& printer, QWidget* parent, QPainter& painter, const tPrintJob& job) {
  if (!ChoosePrinter(printer, parent, job)) return false;
  return BeginPrinting(printer, painter);
}
