#include "core/forms/printed_page.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/messages.h"
#include "platform/qt/modal.h"

bool BeginPrintedPage(QPrinter& printer, QWidget* parent, QPainter& painter) {
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName("PrintDialog1");
  if (platform::ShowModal(dialog) != QDialog::Accepted) return false;
  if (painter.begin(&printer)) return true;
  platform::ShowMessage("The printer could not begin the page.", platform::MessageKind::Error);
  return false;
}
