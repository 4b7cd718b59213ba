/*
 * Builds a window around an edit that the subclass supplies and turns its buttons into the answer
 * in Accepted. The constructor places everything once; ActivateWith fills in the texts, so
 * CaptionText and DescripText must be set before it runs. Done and Cancel record their answer
 * first and then close the form.
 */
#include "core/forms/single_input_form.h"

#include <QGridLayout>
#include <QVBoxLayout>

TSingleInputForm::TSingleInputForm(QWidget* parent, QWidget* edit, const Texts& texts)
    : TDialogForm(parent), InputEdit(edit) {
  DescripLabel = new QLabel(this);
  DescripLabel->setObjectName("DescripLabel");
  auto* editLabel = new QLabel(texts.editCaption, this);
  // The buddy link sends the shortcut key marked by & in the caption to the edit.
  editLabel->setBuddy(edit);
  OriginalLabel = new QLabel(this);

  DoneButton = NewBoldButton("DoneButton", "&Done", texts.acceptHint);
  SetEnterButton(DoneButton);
  CancelButton = NewButton("CancelButton", "Cancel", texts.cancelHint);
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(CancelButton);

  auto* grid = new QGridLayout(this);
  grid->addWidget(DescripLabel, 0, 0, 1, 2);
  grid->addWidget(editLabel, 1, 0);
  grid->addWidget(edit, 1, 1);
  grid->addWidget(OriginalLabel, 2, 1);
  grid->setColumnStretch(1, 1);
  // The empty row 3 takes spare height, so the three text rows stay together at the top beside the
  // buttons, which span all four rows.
  grid->setRowStretch(3, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(DoneButton);
  buttons->addWidget(CancelButton);
  buttons->addWidget(HelpButton);
  buttons->addStretch();
  grid->addLayout(buttons, 0, 2, 4, 1);

  connect(DoneButton, &QPushButton::clicked, this, &TSingleInputForm::DoneButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TSingleInputForm::CancelButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TSingleInputForm::HelpButtonClick);
  edit->setFocus();
}

void TSingleInputForm::ActivateWith(const QString& originalText) {
  CentreOnScreen();
  setWindowTitle(QString::fromStdString(CaptionText));
  DescripLabel->setText(QString::fromStdString(DescripText));
  // Closing by the close box passes through neither button handler, so the answer set here is the
  // one that remains.
  Accepted = true;
  OriginalLabel->setText("Original " + originalText);
}

void TSingleInputForm::DoneButtonClick() {
  Accepted = true;
  CloseForm(QDialog::Accepted);
}

void TSingleInputForm::CancelButtonClick() {
  Accepted = false;
  CloseForm(QDialog::Rejected);
}

void TSingleInputForm::HelpButtonClick() { ShowHelpTopic(HelpContext); }

#include "moc_single_input_form.cpp"
