/*
 * Lays out an empty panel and two buttons in a 480 by 320 window and centres it each time the form
 * is activated; Done closes it and Help only shows a message.
 */
#include "analyses/setup/forms/box_ratio_form.h"

#include <algorithm>
#include <QGuiApplication>
#include <QScreen>

#include "platform/messages.h"

TBoxRatioForm::TBoxRatioForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("BoxRatioForm");
  setWindowTitle("Steering Box Ratio");
  resize(480, 320);
  SteeringInputPanel = new QWidget(this);
  SteeringInputPanel->setObjectName("SteeringInputPanel");
  SteeringInputPanel->setGeometry(8, 8, 368, 300);
  DoneButton = NewBoldButton("DoneButton", "&Done");
  DoneButton->setGeometry(392, 8, 75, 25);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setGeometry(392, 40, 75, 25);
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help button NYI"); });
}

void TBoxRatioForm::FormActivate() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  // The 40 lifts the window 20 pixels above the middle: 320 high on a 1080-high screen, it goes to
  // 360, not 380. On a screen too short for it, max keeps its top edge at 0.
  move((area.width() - width()) / 2, std::max(0, (area.height() - height() - 40) / 2));
}

#include "moc_box_ratio_form.cpp"
