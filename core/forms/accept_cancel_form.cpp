/*
 * The answer travels in Accepted: the caller sets it before the showing, FormActivate copies it
 * into the hidden boxes, and the button pressed overwrites it before the form closes.
 */
#include "core/forms/accept_cancel_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TAcceptCancelForm::TAcceptCancelForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("AcceptCancelForm");
  setWindowTitle("Accept or Cancel");
  resize(440, 180);
  AcceptButton = NewButton("AcceptButton", "&Accept");
  // TDialogForm finds this button by its object name when the close box or Esc closes the form;
  // under another name CancelButtonClick would not run and Accepted would keep the suggested
  // answer.
  CancelButton = NewButton("CancelButton", "Cancel");
  AcceptCheckBox = new QCheckBox("Accept any changes and Implement the results", this);
  AcceptCheckBox->setObjectName("AcceptCheckBox");
  CancelCheckBox = new QCheckBox("Cancel any changes and do not implement", this);
  CancelCheckBox->setObjectName("CancelCheckBox");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("There are significant differences between ACCEPT and CANCEL.", this));
  layout->addWidget(new QLabel("You should carefully choose rather than closing the form.", this));
  layout->addWidget(AcceptCheckBox);
  layout->addWidget(CancelCheckBox);
  layout->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(AcceptButton);
  buttons->addWidget(CancelButton);
  buttons->addStretch();
  layout->addLayout(buttons);

  connect(AcceptButton, &QPushButton::clicked, this, &TAcceptCancelForm::AcceptButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TAcceptCancelForm::CancelButtonClick);
}

// Runs at each new showing, not in the constructor, because the caller sets Accepted only after
// the form is built.
void TAcceptCancelForm::FormActivate() {
  CentreOnScreen();
  AcceptCheckBox->hide();
  CancelCheckBox->hide();
  AcceptCheckBox->setChecked(Accepted);
  CancelCheckBox->setChecked(!Accepted);
}

void TAcceptCancelForm::AcceptButtonClick() {
  Accepted = true;
  CloseForm(QDialog::Accepted);
}

// The close box clicks this button and then looks whether the form is still visible, so it must
// really close here.
void TAcceptCancelForm::CancelButtonClick() {
  Accepted = false;
  CloseForm(QDialog::Rejected);
}

#include "moc_accept_cancel_form.cpp"
