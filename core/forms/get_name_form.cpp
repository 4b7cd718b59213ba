/*
 * Edits one line of text: NameText fills the box on activation, and each later change in the box
 * goes straight back into NameText.
 */
#include "core/forms/get_name_form.h"

TGetNameForm::TGetNameForm(QWidget* parent)
    : TSingleInputForm(parent, new QLineEdit, {"&Name", "Accept name", "Return to original name"}),
      NameEdit(static_cast<QLineEdit*>(InputEdit)) {
  setObjectName("GetNameForm");
  setWindowTitle("Enter a name or text");
  setToolTip("Enter a Name ot string");
  NameEdit->setObjectName("NameEdit");
  OriginalLabel->setObjectName("OriginalNameLabel");
  HelpContext = 1950;
  setFixedSize(348, 134);
  connect(NameEdit, &QLineEdit::textChanged, this, &TGetNameForm::NameEditChange);
}

void TGetNameForm::FormActivate() {
  const QString text = QString::fromStdString(NameText);
  ActivateWith(text);
  // QLineEdit emits textChanged for setText too, so the flag keeps this fill from being taken for
  // typing.
  filling_ = true;
  NameEdit->setText(text);
  filling_ = false;
}

void TGetNameForm::NameEditChange(const QString& text) {
  if (!filling_) NameText = text.toStdString();
}

#include "moc_get_name_form.cpp"
