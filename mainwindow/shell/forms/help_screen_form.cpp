/*
 * Shows the lines of one help topic in a list and prints them. The opener fills Topic, TopicLines
 * and Top before showing the form, since FormActivate builds the title, position and list from
 * them. Printing works from the list's contents, so the paper carries the same heading and lines
 * as the screen.
 */
#include "mainwindow/shell/forms/help_screen_form.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>

#include "core/forms/printed_page.h"
#include "core/forms/printed_text.h"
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
  // No layout manager is used, so the widgets get their first places here, after all three exist.
  FormResize();
}

// Read back from the list rather than from TopicLines, so the heading is included; empty until the
// form has been activated.
std::vector<std::string> TLstHelp::Lines() const {
  std::vector<std::string> lines;
  for (int k = 0; k < HelpList->count(); ++k) lines.push_back(HelpList->item(k)->text().toStdString());
  return lines;
}

void TLstHelp::FormActivate() {
  // Centred across the primary screen but placed at the opener's Top: 600 wide on a 1920 screen
  // gives x = 660. The max keeps the corner from going negative.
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
  // At 600 by 392 the list is 577 by 320; the max stops a very small window from giving a negative
  // size.
  HelpList->setGeometry(8, 40, std::max(0, w - 23), std::max(0, h - 72));
}

void TLstHelp::PrintButtonClick() {
  // The topic prints as every text of the program prints: whole lines, pages as asked.
  QPrinter printer;
  const std::vector<std::string> lines = Lines();
  // Laid out once before the dialog, because the dialog needs the page count and an empty text
  // should not open it.
  const tPrintedText text = LayOutText(printer, lines, 0, HelpList->font());
  if (text.Pages.empty()) {
    platform::ShowMessage("There is nothing to print.");
    return;
  }
  if (!ChoosePrinter(printer, this, {PrintJobName(windowTitle().toStdString()), static_cast<int>(text.Pages.size())}))
    return;
  // The dialog may have changed the paper or its orientation.
  PrintLaidOutText(printer, LayOutText(printer, lines, 0, HelpList->font()));
}

#include "moc_help_screen_form.cpp"
