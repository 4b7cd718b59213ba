#include "mainwindow/shell/forms/help_screen_form.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>

#include "mainwindow/shell/help_file.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kMinimumWidth = 600, kMinimumHeight = 392;

}  // namespace

TLstHelp::TLstHelp(QWidget* parent) : TDialogForm(parent) {
  setObjectName("LstHelp");
  setWindowTitle("Help Screen");
  resize(kMinimumWidth, kMinimumHeight);
  QuitButton = NewButton("QuitButton", "&Quit", "Leave Help routine");
  PrintButton = NewButton("PrintButton", "&Print", "Print Help");
  HelpList = new QListWidget(this);
  HelpList->setObjectName("HelpList");
  HelpList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  SetEscapeButton(QuitButton);
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  connect(QuitButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(PrintButton, &QPushButton::clicked, this, &TLstHelp::PrintButtonClick);
  FormResize();
}

std::vector<std::string> TLstHelp::Lines() const {
  std::vector<std::string> lines;
  for (int k = 0; k < HelpList->count(); ++k) lines.push_back(HelpList->item(k)->text().toStdString());
  return lines;
}

void TLstHelp::FormActivate() {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(std::max(0, (screen->geometry().width() - width()) / 2), std::max(0, Top));
  setWindowTitle(QString::fromStdString("Help screen for " + Topic));
  HelpList->clear();
  for (const std::string& line : HelpScreenLines(Topic, TopicLines)) HelpList->addItem(QString::fromStdString(line));
}

void TLstHelp::FormResize() {
  const int w = width(), h = height();
  QuitButton->setGeometry(w - 64, 8, 56, 25);
  PrintButton->setGeometry(w - 128, 8, 56, 25);
  HelpList->setGeometry(8, 40, std::max(0, w - 23), std::max(0, h - 72));
}

void TLstHelp::PrintButtonClick() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  QPainter painter;
  if (!painter.begin(&printer)) {
    platform::ShowMessage("The help topic could not be printed on " + printer.printerName().toStdString());
    return;
  }
  painter.setFont(HelpList->font());
  const int step = painter.fontMetrics().lineSpacing();
  const int pageHeight = painter.viewport().height();
  int y = step;
  for (const std::string& line : Lines()) {
    if (y > pageHeight) {
      printer.newPage();
      y = step;
    }
    painter.drawText(0, y, QString::fromStdString(line));
    y += step;
  }
  painter.end();
}

#include "moc_help_screen_form.cpp"
