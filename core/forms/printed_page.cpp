#include "core/forms/printed_page.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/file_replacement.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

bool PrintsToFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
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

std::string PrinterName(const QPrinter& printer) {
  return printer.printerName().isEmpty() ? std::string("The printer")
                                         : "The printer \"" + printer.printerName().toStdString() + "\"";
}

}  // namespace

bool BeginPrinting(QPrinter& printer, QPainter& painter) {
  if (!painter.begin(&printer)) {
    if (PrintsToFile(printer))
      platform::ShowMessage("The page could not be printed to \"" + printer.outputFileName().toStdString() +
                                "\": " + WhyNotWritten(printer.outputFileName()) + ".",
                            platform::MessageKind::Error);
    else platform::ShowMessage(PrinterName(printer) + " could not begin the page.", platform::MessageKind::Error);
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
  if (painter.end()) return true;
  if (PrintsToFile(printer))
    platform::ShowMessage("The page could not be written to \"" + printer.outputFileName().toStdString() + "\".",
                          platform::MessageKind::Error);
  else platform::ShowMessage(PrinterName(printer) + " could not print the page.", platform::MessageKind::Error);
  return false;
}

bool BeginPrintedPage(QPrinter& printer, QWidget* parent, QPainter& painter) {
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName("PrintDialog1");
  if (platform::ShowModal(dialog) != QDialog::Accepted) return false;
  return BeginPrinting(printer, painter);
}
